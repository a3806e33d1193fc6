// The pictures of the precast window's pickers, drawn by code: for each
// symbol a black one on the grey face (the selected picture) and its greyed,
// embossed twin (the clickable picture).
#pragma once

#include <QString>

namespace prefapictures {

// Registers every picture with pictures::registerPicture (through
// pictures::registerOnce).
void registerAll();

// The picture names: `symbol` "Arrow1" to "Arrow6", "Joint1" to "Joint3",
// "Bubble0" (digit on its side), "Bubble1" (upright); index 0 the selected
// picture, index 1 the clickable one.
QString name(const QString &symbol, int index);

} // namespace prefapictures
