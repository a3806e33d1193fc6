// The program's pictures, drawn by code so that they stay crisp at any screen
// scale: each picture is a painter function registered under a name.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <functional>

class QPainter;

namespace pictures {

using Painter = std::function<void(QPainter &, const QRectF &)>;

void registerPicture(const QString &name, Painter painter);
// Runs `registrar`, which registers a set of pictures, the first time it is
// asked for only: each window asks for its pictures whenever it is created.
void registerOnce(void (*registrar)());
// `name` paints what `target` paints, as it is registered when painted.
void registerAlias(const QString &name, const QString &target);
bool has(const QString &name);
// Paints the named picture into `r`; an unknown name paints nothing.
void paint(const QString &name, QPainter &p, const QRectF &r);

// The named picture as a window icon, drawn at each size that title bars and
// task lists ask for.
QIcon icon(const QString &name);

// The symbol pictures of the pickers: a symbol drawn in one colour on the
// grid of its design, placed on a button face.
using Ink = std::function<void(QPainter &, const QColor &)>;

// The grid of gridW x gridH design pixels stretched over `r`.
QTransform stretchedGrid(const QRectF &r, qreal gridW, qreal gridH);
// A square grid of `grid` design pixels over the largest centred square of
// `r`, no larger than `largest` pixels.
QTransform centredGrid(const QRectF &r, qreal grid, qreal largest = 1e9);

// Fills `r` with the button face and draws `symbol` through `grid`: in black,
// or embossed as the platform draws a disabled picture (in the shadow grey
// over a light copy one design pixel down and to the right), which is how a
// picker shows the symbols offered for clicking.
void paintOnButtonFace(QPainter &p, const QRectF &r, const QTransform &grid, bool embossed,
                       const Ink &symbol);

} // namespace pictures

// A picture box or image control: paints its picture (by name), optionally
// with a sunken border; a picture box also holds other controls.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget *parent = nullptr);
    void setPicture(const QString &name) { m_picture = name; update(); }
    QString picture() const { return m_picture; }
    void setBorder(bool on) { m_border = on; update(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_picture;
    bool m_border = false;
};

// A drawn line or rectangle of a sketch.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    enum Kind { LineTopLeft, LineBottomLeft, Rectangle };
    explicit ShapeControl(Kind kind, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
};
