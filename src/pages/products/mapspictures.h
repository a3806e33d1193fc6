// The pictures of the Maps window's pickers: the six field arrows and the
// three attachment symbols, each as a selected picture (black) and its
// greyed, embossed twin (the clickable picture).
#pragma once

#include <QString>

namespace mapspictures {

// Registers every picture with pictures::registerPicture (through
// pictures::registerOnce).
void registerAll();

// The picture names of pair `pair` (1 to 9: Image1 to Image9 of the window):
// index 0 the selected picture, index 1 the clickable one.
QString name(int pair, int index);

} // namespace mapspictures
