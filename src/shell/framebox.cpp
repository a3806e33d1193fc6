#include "shell/framebox.h"

#include "shell/captionfit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// The caption starts this far from the frame's left edge, and the line
// stops this far before it and resumes this far after it.
constexpr int kCaptionLeft = 8;
constexpr int kLineGap = 2;

} // namespace

FrameBox::FrameBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

int FrameBox::lineY() const
{
    // The design font decides it, whatever cut the caption is drawn in, so
    // every frame of a window draws its line at the same height.
    return QFontMetrics(font()).height() / 2;
}

QFont FrameBox::captionDrawFont() const
{
    return captionFont(font(), title(), width() - 2 * kCaptionLeft,
                       Qt::TextShowMnemonic);
}

QRect FrameBox::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics(captionDrawFont());
    const int room = qMax(0, width() - 2 * kCaptionLeft);
    const int textWidth = qMin(metrics.size(Qt::TextShowMnemonic, title()).width(), room);
    // A little deeper than the font's height: low glyphs such as "_" reach
    // below it in some faces, and the text is cut at this rectangle.
    const QFontMetrics design(font());
    return QRect(kCaptionLeft, 0, textWidth, design.height() + design.descent());
}

QRect FrameBox::insideRect() const
{
    // Each side is two lines, the shadow and the light one.
    const int top = lineY();
    return QRect(2, top + 2, width() - 4, height() - top - 4);
}

// Drawn by hand: the styles draw a group box's line below its title.
void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    const int top = lineY();

    // The etched edge of the platform's frames: a shadow rectangle with a
    // light one a pixel to the right and below it.
    QRegion clip(rect());
    if (caption.isValid())
        clip -= caption.adjusted(-kLineGap, 0, kLineGap, 0);
    painter.setClipRegion(clip);
    const int w = width() - 2;
    const int h = height() - top - 2;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, top, w, h);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(1, top + 1, w, h);
    painter.setClipping(false);

    if (caption.isValid()) {
        painter.setFont(captionDrawFont());
        style()->drawItemText(&painter, caption,
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                              palette(), isEnabled(), title(), QPalette::WindowText);
    }
}
