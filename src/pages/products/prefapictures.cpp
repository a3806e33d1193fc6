#include "pages/products/prefapictures.h"

#include "shell/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <functional>

namespace prefapictures {
namespace {

// Symbols are drawn on the 21 x 21 grid of the pictures' design and scaled
// to the control, so they stay sharp on any screen.
constexpr qreal kGrid = 21;

using Symbol = std::function<void(QPainter &, const QColor &)>;

// The field arrow, pointing left: open, closed (outlined) or filled head,
// with or without the mark across its tip.
Symbol arrow(int type)
{
    return [type](QPainter &p, const QColor &ink) {
        const QPointF tip(4, 10.5), upper(15, 6), lower(15, 15);
        p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(15, 10.5), QPointF(19, 10.5));
        const int head = (type - 1) % 3;  // 0 open, 1 closed, 2 filled
        if (head == 0) {
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({upper, tip, lower}));
        } else {
            p.setBrush(head == 2 ? QBrush(ink) : QBrush(Qt::NoBrush));
            p.drawPolygon(QPolygonF({upper, tip, lower}));
        }
        if (type <= 3) {
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(4, 3), QPointF(4, 18));
        }
    };
}

// The joint at the outputs of the number bubbles: cross, empty circle,
// filled disc.
Symbol joint(int type)
{
    return [type](QPainter &p, const QColor &ink) {
        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        if (type == 1) {
            p.drawLine(QPointF(5, 5), QPointF(16, 16));
            p.drawLine(QPointF(16, 5), QPointF(5, 16));
        } else {
            if (type == 3)
                p.setBrush(ink);
            p.drawEllipse(QPointF(10.5, 10.5), type == 3 ? 5.5 : 6, type == 3 ? 5.5 : 6);
        }
    };
}

// A number bubble holding the digit 1, upright or lying on its side.
Symbol bubble(bool upright)
{
    return [upright](QPainter &p, const QColor &ink) {
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10.5, 10.5), 8, 8);
        p.translate(10.5, 10.5);
        if (!upright)
            p.rotate(-90);
        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(QPolygonF({QPointF(-2.5, -2.5), QPointF(0.5, -5), QPointF(0.5, 4.5)}));
        p.drawLine(QPointF(-2.5, 4.5), QPointF(3.5, 4.5));
    };
}

void paintSymbol(QPainter &p, const QRectF &r, const Symbol &symbol, bool embossed)
{
    const QPalette palette = QGuiApplication::palette();
    p.fillRect(r, palette.color(QPalette::Button));
    const qreal side = qMin(r.width(), r.height());
    p.save();
    p.translate(r.center() - QPointF(side / 2, side / 2));
    p.scale(side / kGrid, side / kGrid);
    if (embossed) {
        // As a disabled symbol: a white shadow one grid pixel down and right
        // under the symbol in the shadow grey.
        p.save();
        p.translate(1, 1);
        symbol(p, palette.color(QPalette::Light));
        p.restore();
        p.save();
        symbol(p, palette.color(QPalette::Dark));
        p.restore();
    } else {
        symbol(p, Qt::black);
    }
    p.restore();
}

void add(const QString &symbolName, const Symbol &symbol)
{
    for (int index = 0; index < 2; ++index) {
        pictures::registerPicture(name(symbolName, index), [symbol, index](QPainter &p, const QRectF &r) {
            paintSymbol(p, r, symbol, index == 1);
        });
    }
}

} // namespace

QString name(const QString &symbol, int index)
{
    return QStringLiteral("Prefa") + symbol + (index == 0 ? QString() : QStringLiteral(".grey"));
}

void registerAll()
{
    for (int type = 1; type <= 6; ++type)
        add(QStringLiteral("Arrow%1").arg(type), arrow(type));
    for (int type = 1; type <= 3; ++type)
        add(QStringLiteral("Joint%1").arg(type), joint(type));
    add(QStringLiteral("Bubble0"), bubble(false));
    add(QStringLiteral("Bubble1"), bubble(true));
}

} // namespace prefapictures
