// The small preview sketches of the pages: lines and circles drawn at their
// place in twips, with their width in pixels. Each element is a control of
// its own, named as the handlers know it ("Line6(0)", "Shape3"), so that a
// choice can show or hide it.
#pragma once

#include <QWidget>
#include <span>

struct SketchRow {
    enum Kind { Line, Circle };
    Kind kind;
    const char *name;
    const char *parent;  // as in a control table: a frame, "SSTab1:2", nullptr
    int x1, y1;          // Line: start point; Circle: top left
    int x2, y2;          // Line: end point; Circle: width and height
    int width = 1;       // pen width in pixels
};

// A drawn line or circle whose pen may be wider than its box would allow:
// the control is grown by the pen so that thick strokes are not cut.
class SketchElement : public QWidget {
    Q_OBJECT
public:
    SketchElement(const SketchRow &row, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SketchRow::Kind m_kind;
    QPointF m_a, m_b;  // in the control's pixels
    qreal m_width;
};

// Creates the elements of `rows` under `window`, below the other controls of
// their container (the boxes set on a sketch stay readable).
void buildSketch(QWidget *window, std::span<const SketchRow> rows);
