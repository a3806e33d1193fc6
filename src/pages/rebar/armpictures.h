// The pictures of the rebar window's symbol pickers, drawn by code: for each
// symbol a black one on the grey face (the selected picture) and its greyed,
// embossed twin (the clickable picture).
#pragma once

#include <QString>

class QColor;
class QPainter;

namespace armpictures {

// Registers every picture with pictures::registerPicture; safe to call again.
void registerAll();

// The picture names of pair `pair` (1 to 17): index 0 the selected picture,
// index 1 the clickable one.
QString name(int pair, int index);

// Draws the symbol of pair `pair` in `ink` on the 21 x 21 grid of the
// pictures' design, for windows that fit the same symbols differently.
void drawSymbol(QPainter &p, int pair, const QColor &ink);

} // namespace armpictures
