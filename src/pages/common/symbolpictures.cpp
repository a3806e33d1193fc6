/*
 * Draws the picker symbols as strokes and fills on a small grid and registers each one under a
 * name, in a plain and a greyed form. A paint request enters through the registered closure, goes
 * to paintPair, which fits the grid to the control, and ends in drawSymbol, which chooses the
 * drawing routine by pair number. The routines work in grid units and leave the scaling to the
 * transform already set on the painter.
 */
#include "pages/common/symbolpictures.h"

#include "shell/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace symbolpictures {
namespace {

// Symbols are drawn on a 21 x 21 grid, the size the pictures were designed
// at, and scaled to the control, so they stay sharp on any screen.
constexpr qreal kGrid = 21;

enum class Head { Open, Closed, Filled };

void arrow(QPainter &p, Head head, bool mark, const QColor &ink)
{
    // The arrow points left: its tip is at x = 4 and the shaft runs from the back of the head, x =
    // 15, to 19, so no line crosses an empty head.
    const QPointF tip(4, 10.5), upper(15, 6), lower(15, 15);
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(15, 10.5), QPointF(19, 10.5));
    // The polyline leaves the back of the head open, while the polygon below joins lower to upper
    // again.
    if (head == Head::Open) {
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({upper, tip, lower}));
    } else {
        p.setBrush(head == Head::Filled ? QBrush(ink) : QBrush(Qt::NoBrush));
        p.drawPolygon(QPolygonF({upper, tip, lower}));
    }
    // The mark is an upright stroke through the tip, 7.5 units up and down from the arrow's axis
    // at 10.5.
    if (mark) {
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4, 3), QPointF(4, 18));
    }
}

enum class Stick { Bar, EmptyCircle, FilledCircle };

void stick(QPainter &p, Stick kind, const QColor &ink)
{
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The stem is drawn first: it shows through the empty circle, which has no fill, and
    // disappears under the filled one.
    p.drawLine(QPointF(10.5, 2), QPointF(10.5, 19));
    switch (kind) {
    case Stick::Bar:
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6, 14), QPointF(15, 7));
        break;
    case Stick::EmptyCircle:
        p.drawEllipse(QPointF(10.5, 10.5), 4.5, 4.5);
        break;
    case Stick::FilledCircle:
        p.setBrush(ink);
        p.drawEllipse(QPointF(10.5, 10.5), 4, 4);
        break;
    }
}

enum class Joint { Cross, EmptyCircle, FilledCircle };

void joint(QPainter &p, Joint kind, const QColor &ink)
{
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Joint::Cross:
        p.drawLine(QPointF(5, 5), QPointF(16, 16));
        p.drawLine(QPointF(16, 5), QPointF(5, 16));
        break;
    case Joint::EmptyCircle:
        p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
        break;
    case Joint::FilledCircle:
        p.setBrush(ink);
        p.drawEllipse(QPointF(10.5, 10.5), 5.5, 5.5);
        break;
    }
}

// A number bubble holding the digit 1, upright or lying on its side.
void bubble(QPainter &p, bool upright, const QColor &ink)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 10.5), 8, 8);
    drawBubbleDigit(p, upright, ink);
}

} // namespace

void drawBubbleDigit(QPainter &p, bool upright, const QColor &ink)
{
    // The origin moves to the grid's centre before the turn, so the digit rotates about the middle
    // of its bubble. Save and restore keep this shift, the turn and the pen from the caller's
    // later drawing.
    p.save();
    p.translate(10.5, 10.5);
    if (!upright)
        p.rotate(-90);
    // The digit as strokes: a serif, the stem and a foot.
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(-2.5, -2.5), QPointF(0.5, -5), QPointF(0.5, 4.5)}));
    p.drawLine(QPointF(-2.5, 4.5), QPointF(3.5, 4.5));
    p.restore();
}

void drawSymbol(QPainter &p, int pair, const QColor &ink)
{
    // Pairs 10 to 12 and 13 to 15 share the same three joints. A number outside 1 to 17 draws
    // nothing.
    switch (pair) {
    case 1: arrow(p, Head::Open, true, ink); break;
    case 2: arrow(p, Head::Closed, true, ink); break;
    case 3: arrow(p, Head::Filled, true, ink); break;
    case 4: arrow(p, Head::Open, false, ink); break;
    case 5: arrow(p, Head::Closed, false, ink); break;
    case 6: arrow(p, Head::Filled, false, ink); break;
    case 7: stick(p, Stick::Bar, ink); break;
    case 8: stick(p, Stick::EmptyCircle, ink); break;
    case 9: stick(p, Stick::FilledCircle, ink); break;
    case 10: case 13: joint(p, Joint::Cross, ink); break;
    case 11: case 14: joint(p, Joint::EmptyCircle, ink); break;
    case 12: case 15: joint(p, Joint::FilledCircle, ink); break;
    case 16: bubble(p, false, ink); break;
    case 17: bubble(p, true, ink); break;
    }
}

namespace {

void paintPair(QPainter &p, const QRectF &r, int pair, bool embossed)
{
    // The arrows fill their control; the other symbols keep their own size.
    const QTransform grid = pair <= 6 ? pictures::stretchedGrid(r, kGrid, kGrid)
                                      : pictures::centredGrid(r, kGrid, kGrid);
    pictures::paintOnButtonFace(p, r, grid, embossed,
                                [pair](QPainter &p, const QColor &ink) { drawSymbol(p, pair, ink); });
}

} // namespace

QString name(int pair, int index)
{
    // Pair 3 gives ArmSymbol3 for index 0 and ArmSymbol3.grey for any other index.
    return QStringLiteral("ArmSymbol%1%2").arg(pair).arg(index == 0 ? "" : ".grey");
}

void registerAll()
{
    // Registers 17 x 2 = 34 names. The closures hold pair and index by value, as they are called
    // after the loops have ended, and the upper bound has to follow the cases of drawSymbol.
    for (int pair = 1; pair <= 17; ++pair) {
        for (int index = 0; index < 2; ++index) {
            pictures::registerPicture(name(pair, index), [pair, index](QPainter &p, const QRectF &r) {
                paintPair(p, r, pair, index == 1);
            });
        }
    }
}

} // namespace symbolpictures
