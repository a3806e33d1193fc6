#include "shell/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <set>

namespace pictures {
namespace {
QHash<QString, Painter> &table()
{
    // Made at the first call, so the table is there whichever code registers first.
    static QHash<QString, Painter> t;
    return t;
}
} // namespace

void registerPicture(const QString &name, Painter painter)
{
    table().insert(name, std::move(painter));
}

void registerOnce(void (*registrar)())
{
    static std::set<void (*)()> done;
    if (done.insert(registrar).second)
        registrar();
}

void registerAlias(const QString &name, const QString &target)
{
    // Only the target's name is kept, so the target may be registered after its alias. Aliases
    // must not form a ring: paint would call itself without end.
    registerPicture(name, [target](QPainter &p, const QRectF &r) { paint(target, p, r); });
}

bool has(const QString &name)
{
    return table().contains(name);
}

void paint(const QString &name, QPainter &p, const QRectF &r)
{
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    (*it)(p, r);
    p.restore();
}

QIcon icon(const QString &name)
{
    QIcon out;
    if (!has(name))
        return out;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(name, p, QRectF(0, 0, side, side));
        p.end();
        out.addPixmap(pixmap);
    }
    return out;
}

QTransform stretchedGrid(const QRectF &r, qreal gridW, qreal gridH)
{
    QTransform t;
    t.translate(r.left(), r.top());
    // A grid of 32 x 32 over a 64 x 16 rectangle at (10, 20) scales by 2 and 0.5, so grid point
    // (16, 16) lands on (42, 28).
    t.scale(r.width() / gridW, r.height() / gridH);
    return t;
}

QTransform centredGrid(const QRectF &r, qreal grid, qreal largest)
{
    // For a 100 x 40 rectangle at the origin, a grid of 16 and a largest of 32, the side is 32,
    // the corner (34, 4) and the scale 2.
    const qreal side = qMin(qMin(r.width(), r.height()), largest);
    QTransform t;
    t.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    t.scale(side / grid, side / grid);
    return t;
}

void paintOnButtonFace(QPainter &p, const QRectF &r, const QTransform &grid, bool embossed,
                       const Ink &symbol)
{
    const QPalette palette = QGuiApplication::palette();
    p.fillRect(r, palette.color(QPalette::Button));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The grid is combined with the painter's present transform, not put in its place. The face is
    // filled before this because `r` is not in grid units.
    p.setWorldTransform(grid, true);
    if (embossed) {
        p.save();
        p.translate(1, 1);
        symbol(p, palette.color(QPalette::Light));
        p.restore();
        p.save();
        symbol(p, palette.color(QPalette::Dark));
        p.restore();
    } else {
        p.save();
        symbol(p, Qt::black);
        p.restore();
    }
    p.restore();
}

} // namespace pictures

PictureControl::PictureControl(QWidget *parent) : QWidget(parent) {}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRectF r = rect();
    if (m_border) {
        QStyleOptionFrame opt;
        opt.initFrom(this);
        opt.frameShape = QFrame::Panel;
        opt.state |= QStyle::State_Sunken;
        opt.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
        r.adjust(2, 2, -2, -2);
    }
    pictures::paint(m_picture, p, r);
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit clicked();
    QWidget::mousePressEvent(event);
}

ShapeControl::ShapeControl(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // A horizontal or vertical line is a widget one pixel high or wide: its
    // ends are the corners of the whole rectangle, not of a shrunk one.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_kind) {
    case LineTopLeft:
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    case LineBottomLeft:
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    case Rectangle:
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    }
}
