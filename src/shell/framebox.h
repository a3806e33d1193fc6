// The frame container of the windows: its caption sits on the frame's top
// line, which runs through the middle of the caption's height and is broken
// around the text, so the room inside even a small frame starts right below
// the caption's middle, where the design placed its first control.
#pragma once

#include <QGroupBox>

class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(const QString &title, QWidget *parent = nullptr);

    // Where the top line runs, in pixels from the frame's top.
    int lineY() const;
    // Where the caption is drawn; empty without a caption. A caption wider
    // than the frame is drawn in a smaller or narrower cut of the frame's
    // font (captionFont), on one line as always.
    QRect captionRect() const;
    QFont captionDrawFont() const;
    // The room inside the frame's lines.
    QRect insideRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
