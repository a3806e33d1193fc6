#include "pages/common/sketch.h"

#include "platform/twips.h"
#include "shell/formbuilder.h"

#include <QPainter>

namespace {

QPointF px(int x, int y)
{
    // Keep the fraction of a pixel: short strokes stay where they were drawn.
    const qreal unit = twips::toPixels(1440) / 1440.0;
    return QPointF(x * unit, y * unit);
}

} // namespace

SketchElement::SketchElement(const SketchRow &row, QWidget *parent)
    : QWidget(parent), m_kind(row.kind), m_width(qMax(1, row.width))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QString::fromUtf8(row.name));
    QPointF a = px(row.x1, row.y1);
    QPointF b = row.kind == SketchRow::Line ? px(row.x2, row.y2) : px(row.x1 + row.x2, row.y1 + row.y2);
    const QRectF box = QRectF(a, b).normalized();
    const qreal margin = row.kind == SketchRow::Line ? m_width / 2 + 1 : 1;
    const QRect area = box.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    setGeometry(area);
    m_a = a - area.topLeft();
    m_b = b - area.topLeft();
}

void SketchElement::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    if (m_kind == SketchRow::Line) {
        // Wide pens end round, as the platform draws them: the fill lines of
        // the arrowhead then close up.
        p.setPen(QPen(ink, m_width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(m_a, m_b);
        return;
    }
    // A circle's border lies inside its box; a border as wide as the radius
    // fills it.
    QRectF r = QRectF(m_a, m_b).normalized();
    if (m_width * 2 >= qMin(r.width(), r.height())) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(r);
        return;
    }
    p.setPen(QPen(ink, m_width));
    p.drawEllipse(r.adjusted(m_width / 2, m_width / 2, -m_width / 2, -m_width / 2));
}

void buildSketch(QWidget *window, std::span<const SketchRow> rows)
{
    for (const SketchRow &row : rows) {
        QWidget *parent = containerOf(window, row.parent);
        if (!parent) {
            reportTableError(window, "sketch", QString::fromUtf8(row.parent));
            continue;
        }
        auto *e = new SketchElement(row, parent);
        e->lower();
    }
}
