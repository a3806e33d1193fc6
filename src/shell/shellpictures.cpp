#include "shell/shellpictures.h"

#include "shell/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace shellpictures {
namespace {

const QColor kConcrete(0xc8, 0xc4, 0xbc);
const QColor kConcreteEdge(0x6e, 0x6a, 0x64);
const QColor kSteel(0x8b, 0x2e, 0x1e);
const QColor kInk(0x1f, 0x3a, 0x5f);

// A beam section: concrete, one stirrup, two top bars and three bottom bars.
void beamSection(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kConcreteEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(r);
    // Cover, stirrup and bars all follow the width, so the cover is equal on the four sides even
    // when the section is taller than wide. A width of 100 gives a cover of 14, a stirrup 72 wide
    // drawn 3 thick, and bars of 13.
    const qreal cover = r.width() * 0.14;
    const QRectF stirrup = r.adjusted(cover, cover, -cover, -cover);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSteel, qMax(1.0, r.width() * 0.03)));
    p.drawRoundedRect(stirrup, cover * 0.5, cover * 0.5);
    const qreal d = r.width() * 0.13;
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    auto bar = [&](qreal x, qreal y) { p.drawEllipse(QPointF(x, y), d / 2, d / 2); };
    // Bar centres lie 0.6 of a diameter inside the stirrup line. With bars of 13 that is 7.8, so a
    // bar's edge comes within 1.3 of the line and touches the stirrup's 3-wide stroke.
    const qreal left = stirrup.left() + d * 0.6, right = stirrup.right() - d * 0.6;
    bar(left, stirrup.top() + d * 0.6);
    bar(right, stirrup.top() + d * 0.6);
    const qreal bottom = stirrup.bottom() - d * 0.6;
    bar(left, bottom);
    bar((left + right) / 2, bottom);
    bar(right, bottom);
}

void menuBanner(QPainter &p, const QRectF &r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    sky.setColorAt(1, QColor(0xdc, 0xe3, 0xea));
    p.fillRect(r, sky);
    const qreal h = r.height() * 0.8;
    // In a banner 100 high the section is 52 by 80, starts 20 from the left and leaves 10 above
    // and below.
    const QRectF section(r.left() + r.height() * 0.2, r.top() + r.height() * 0.1, h * 0.65, h);
    beamSection(p, section);
    QFont f = p.font();
    f.setBold(true);
    f.setItalic(true);
    // The lower bound also keeps the size above zero in a very flat rectangle, since a font takes
    // no pixel size of zero or less.
    f.setPixelSize(qMax(8, int(r.height() * 0.5)));
    p.setFont(f);
    p.setPen(kInk);
    // The text begins 0.3 of the height after the section. With a banner 400 by 100 at the origin,
    // the section ends at 72 and the text area runs from 102 to 400.
    const QRectF textArea(section.right() + r.height() * 0.3, r.top(),
                          r.right() - section.right() - r.height() * 0.3, r.height());
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorva"));
}

// A slab on its length: concrete band, bottom bars in section, top bar along.
void aboutBanner(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(0xf4, 0xf6, 0xf8));
    // The slab starts a quarter of the way down, exactly where the caption's rectangle below ends,
    // so the two do not overlap. If one share changes, the other must follow.
    const QRectF slab = r.adjusted(r.width() * 0.03, r.height() * 0.25, -r.width() * 0.03,
                                   -r.height() * 0.2);
    p.setPen(QPen(kConcreteEdge, 1.5));
    p.setBrush(kConcrete);
    p.drawRect(slab);
    const qreal d = slab.height() * 0.18;
    p.setPen(QPen(kSteel, qMax(1.0, d * 0.5)));
    p.drawLine(QPointF(slab.left() + d, slab.top() + d), QPointF(slab.right() - d, slab.top() + d));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    const int bars = 12;
    for (int i = 0; i < bars; ++i) {
        // The half puts each bar in the middle of one of twelve equal strips: in a slab 240 wide
        // the first stands at 10 from its left edge and the last at 230.
        const qreal x = slab.left() + slab.width() * (i + 0.5) / bars;
        p.drawEllipse(QPointF(x, slab.bottom() - d * 1.2), d / 2, d / 2);
    }
    QFont f = p.font();
    f.setPixelSize(qMax(7, int(r.height() * 0.18)));
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(r.left(), r.top(), r.width(), r.height() * 0.25), Qt::AlignCenter,
               QStringLiteral("Béton armé"));
}

// The small pictures: the add-on's drawing objects, one per picture.
void aboutIcon(int n, QPainter &p, const QRectF &box)
{
    // The margin of 12% on each side leaves room for strokes that reach past `r`. A box of 50
    // gives a drawing area of 38 and a pen of about 3.
    const QRectF r = box.adjusted(box.width() * 0.12, box.height() * 0.12, -box.width() * 0.12,
                                  -box.height() * 0.12);
    const qreal pen = qMax(1.0, r.width() * 0.08);
    p.setPen(QPen(kSteel, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    switch (n) {
    case 1:  // bar in section
        p.setBrush(kSteel);
        p.drawEllipse(c, r.width() * 0.3, r.width() * 0.3);
        break;
    case 2:  // stirrup
        p.drawRoundedRect(r.adjusted(r.width() * 0.15, 0, -r.width() * 0.15, 0), 3, 3);
        break;
    case 3: {  // bar with hooks
        // The path goes down the left hook, along the bottom and up the right hook. As one path,
        // its corners get the round joins of the pen.
        QPainterPath path(QPointF(r.left(), r.top() + r.height() * 0.3));
        path.lineTo(r.left(), r.bottom());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.right(), r.top() + r.height() * 0.3);
        p.drawPath(path);
        break;
    }
    case 4:  // welded mesh
        p.setPen(QPen(kSteel, qMax(1.0, pen * 0.6)));
        // The shares 0, 1/3, 2/3 and 1 give four wires each way, the outer ones on the edges of
        // `r`.
        for (int i = 0; i <= 3; ++i) {
            const qreal t = i / 3.0;
            p.drawLine(QPointF(r.left() + r.width() * t, r.top()),
                       QPointF(r.left() + r.width() * t, r.bottom()));
            p.drawLine(QPointF(r.left(), r.top() + r.height() * t),
                       QPointF(r.right(), r.top() + r.height() * t));
        }
        break;
    case 5: {  // steel I profile
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        const qreal fl = r.height() * 0.18, web = r.width() * 0.18;
        p.drawRect(QRectF(r.left(), r.top(), r.width(), fl));
        p.drawRect(QRectF(r.left(), r.bottom() - fl, r.width(), fl));
        // The web runs the full height and overlaps both flanges; without a pen and in one colour,
        // no seam shows.
        p.drawRect(QRectF(c.x() - web / 2, r.top(), web, r.height()));
        break;
    }
    case 6: {  // level symbol
        p.setPen(QPen(kInk, pen));
        // The triangle's tip and the line below share the height 0.65, so the symbol stands on its
        // line.
        const QPolygonF tri({QPointF(c.x() - r.width() * 0.3, r.top() + r.height() * 0.2),
                             QPointF(c.x() + r.width() * 0.3, r.top() + r.height() * 0.2),
                             QPointF(c.x(), r.top() + r.height() * 0.65)});
        p.drawPolygon(tri);
        p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.65),
                   QPointF(r.right(), r.top() + r.height() * 0.65));
        break;
    }
    case 7: {  // section mark
        p.setPen(QPen(kInk, pen));
        p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
        // The brush is set for the two arrowheads, whose tips lie on the ends of the line and
        // point outwards.
        p.setBrush(kInk);
        const qreal a = r.width() * 0.22;
        p.drawPolygon(QPolygonF({QPointF(r.left(), c.y()), QPointF(r.left() + a, c.y() - a),
                                 QPointF(r.left() + a, c.y() + a)}));
        p.drawPolygon(QPolygonF({QPointF(r.right(), c.y()), QPointF(r.right() - a, c.y() - a),
                                 QPointF(r.right() - a, c.y() + a)}));
        break;
    }
    case 8:  // dimension line
        p.setPen(QPen(kInk, qMax(1.0, pen * 0.6)));
        p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
        p.drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
        p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
        // Both ticks slant the same way and cross the dimension line exactly at its ends. They
        // pass the end by 0.05 of the width, which the margin of 12% takes up.
        p.drawLine(QPointF(r.left() + r.width() * 0.2, c.y() - r.height() * 0.2),
                   QPointF(r.left() - r.width() * 0.05, c.y() + r.height() * 0.05));
        p.drawLine(QPointF(r.right() + r.width() * 0.05, c.y() - r.height() * 0.05),
                   QPointF(r.right() - r.width() * 0.2, c.y() + r.height() * 0.2));
        break;
    // Number 9 comes here, and so would a number outside 1 to 8.
    default: {  // bent-up bar
        QPainterPath path(QPointF(r.left(), r.bottom()));
        path.lineTo(r.left() + r.width() * 0.3, r.bottom());
        path.lineTo(r.left() + r.width() * 0.7, r.top());
        path.lineTo(r.right(), r.top());
        p.drawPath(path);
        break;
    }
    }
}

// The level mark of the formwork sketches: a slab edge with its level symbol.
void formworkLevel(QPainter &p, const QRectF &r)
{
    const QRectF slab(r.left() + r.width() * 0.05, r.top() + r.height() * 0.55, r.width() * 0.9,
                      r.height() * 0.2);
    p.setPen(QPen(kConcreteEdge, 1.2));
    p.setBrush(kConcrete);
    p.drawRect(slab);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    const qreal s = r.height() * 0.15;
    // The triangle stands with its tip on the slab's top edge. For a height of 100, `s` is 15, the
    // tip is at 55, the triangle's upper side at 40 and the label's baseline at 34.
    const QPointF tip(r.left() + r.width() * 0.2, slab.top());
    p.drawPolygon(QPolygonF({tip, QPointF(tip.x() - s, tip.y() - s), QPointF(tip.x() + s, tip.y() - s)}));
    p.drawLine(QPointF(tip.x() - s, tip.y() - s), QPointF(tip.x() + 4 * s, tip.y() - s));
    QFont f = p.font();
    f.setPixelSize(qMax(7, int(s * 1.2)));
    p.setFont(f);
    p.drawText(QPointF(tip.x() + s * 1.3, tip.y() - s * 1.4), QStringLiteral("+0.00"));
}

// The window icons of the product pages: the product's own drawing object on
// a concrete tile, so that it reads at 16 pixels.
void windowIcon(QPainter &p, const QRectF &r, int drawing)
{
    const QRectF tile = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kConcreteEdge, 1.0));
    p.setBrush(kConcrete.lighter(112));
    p.drawRoundedRect(tile, r.width() * 0.12, r.width() * 0.12);
    aboutIcon(drawing, p, r);
}

// The Maps export: a folded plan sheet with its placing field.
void mapsIcon(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    const QRectF sheet = r.adjusted(w * 0.1, h * 0.14, -w * 0.1, -h * 0.14);
    p.setPen(QPen(kInk, qMax(1.0, w * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf4, 0xf6, 0xf8));
    const qreal fold = sheet.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const qreal x = sheet.left() + fold * i, lift = (i % 2) ? h * 0.06 : 0;
        p.drawPolygon(QPolygonF({QPointF(x, sheet.top() + lift), QPointF(x + fold, sheet.top() + h * 0.06 - lift),
                                 QPointF(x + fold, sheet.bottom() - lift),
                                 QPointF(x, sheet.bottom() - h * 0.06 + lift)}));
    }
    p.setPen(QPen(kSteel, qMax(1.0, w * 0.07), Qt::SolidLine, Qt::RoundCap));
    const QRectF field = sheet.adjusted(w * 0.14, h * 0.18, -w * 0.14, -h * 0.18);
    p.setBrush(Qt::NoBrush);
    p.drawRect(field);
    p.drawLine(field.topLeft(), field.bottomRight());
}

} // namespace

void registerAll()
{
    pictures::registerPicture(QLatin1String(MenuBanner), menuBanner);
    pictures::registerPicture(QLatin1String(AboutBanner), aboutBanner);
    for (int n = 1; n <= 9; ++n) {
        pictures::registerPicture(QLatin1String(AboutIconPrefix) + QString::number(n),
                                  [n](QPainter &p, const QRectF &r) { aboutIcon(n, p, r); });
    }
    pictures::registerPicture(QLatin1String(FormworkLevel), formworkLevel);
    pictures::registerPicture(QLatin1String(MetalIcon),
                              [](QPainter &p, const QRectF &r) { windowIcon(p, r, 5); });
    pictures::registerPicture(QLatin1String(TreillisIcon),
                              [](QPainter &p, const QRectF &r) { windowIcon(p, r, 4); });
    pictures::registerPicture(QLatin1String(MapsIcon), mapsIcon);
}

void setWindowIcon(QWidget *window, const char *name)
{
    pictures::registerOnce(registerAll);
    window->setWindowIcon(pictures::icon(QLatin1String(name)));
}

} // namespace shellpictures
