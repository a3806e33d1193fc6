// The symbols of the pickers, drawn by code: the rebar window's pairs, whose
// arrows, joints, attachments and number bubbles the product windows show
// too. For each symbol a black one on the grey face (the selected picture)
// and its greyed, embossed twin (the clickable picture).
#pragma once

#include <QString>

class QColor;
class QPainter;

namespace symbolpictures {

// Registers the rebar window's pairs with pictures::registerPicture (through
// pictures::registerOnce).
void registerAll();

// The picture names of the rebar window's pair `pair` (1 to 17): index 0 the
// selected picture, index 1 the clickable one.
QString name(int pair, int index);

// Draws the symbol of pair `pair` in `ink` on the 21 x 21 grid of the
// pictures' design, for windows that fit the same symbols differently.
void drawSymbol(QPainter &p, int pair, const QColor &ink);

// The digit 1 of a number bubble, centred on the 21 x 21 grid: upright, or
// turned a quarter turn to the left so that it reads upwards.
void drawBubbleDigit(QPainter &p, bool upright, const QColor &ink);

} // namespace symbolpictures
