#include "pages/products/ripapictures.h"

#include "pages/common/symbolpictures.h"
#include "shell/pictures.h"

#include <QPainter>

namespace ripapictures {
namespace {

// The block pictures are drawn on the 66 x 36 grid of their design size and
// scaled to the control.
constexpr qreal kGridW = 66, kGridH = 36;

// The De-Dudo block: a U-shaped bar seen end on, with a dot for the bar in
// each of its bottom corners. The slab block has parallel legs, the
// starter-bar block legs that converge.
void block(QPainter &p, bool converging, const QColor &ink)
{
    const qreal top = 6, bottom = 29, left = 16, right = 50;
    const qreal lean = converging ? 9 : 0;
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(left + lean, top), QPointF(left, bottom), QPointF(right, bottom),
                              QPointF(right - lean, top)}));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(left + 4, bottom - 3.5), 2.5, 2.5);
    p.drawEllipse(QPointF(right - 4, bottom - 3.5), 2.5, 2.5);
}

void paintBlock(QPainter &p, const QRectF &r, bool converging, bool embossed)
{
    pictures::paintOnButtonFace(p, r, pictures::stretchedGrid(r, kGridW, kGridH), embossed,
                                [converging](QPainter &p, const QColor &ink) { block(p, converging, ink); });
}

// The arrows and joints are the rebar page's symbols, under this page's
// names.
void alias(const QString &symbol, int armPair)
{
    pictures::registerOnce(symbolpictures::registerAll);
    for (int index = 0; index < 2; ++index) {
        pictures::registerAlias(name(symbol, index), symbolpictures::name(armPair, index));
    }
}

} // namespace

QString name(const QString &symbol, int index)
{
    return QStringLiteral("Ripa%1%2").arg(symbol, index == 0 ? QString() : QStringLiteral(".grey"));
}

void registerAll()
{
    for (int index = 0; index < 2; ++index) {
        pictures::registerPicture(name(QStringLiteral("Slab"), index), [index](QPainter &p, const QRectF &r) {
            paintBlock(p, r, false, index == 1);
        });
        pictures::registerPicture(name(QStringLiteral("Starter"), index),
                                  [index](QPainter &p, const QRectF &r) { paintBlock(p, r, true, index == 1); });
    }
    for (int type = 1; type <= 6; ++type)
        alias(QStringLiteral("Arrow%1").arg(type), type);
    for (int type = 1; type <= 3; ++type)
        alias(QStringLiteral("Joint%1").arg(type), 12 + type);
}

} // namespace ripapictures
