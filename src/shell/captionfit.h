// Captions that must fit controls of a fixed design size: the windows keep
// their twips sizes whatever the language, so a button whose caption is too
// wide draws it in a smaller size of its own font rather than cutting it.
#pragma once

#include <QFont>
#include <QProxyStyle>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class TabDialog;
class QWidget;

// Every fitted caption keeps the margin that the style gives its control
// when it sizes the control to its caption.

// Gives `button` its design font back, then, when the caption does not fit
// within the button's face less the style's margin, the largest smaller size
// of that font in which it does (down to a floor where it stays legible).
void fitButtonCaption(QPushButton *button);

// fitButtonCaption for every push button under `window`.
void fitButtonCaptions(QWidget *window);

// The same for a label, whose caption must show whole within the label and
// keep the label's margin from the control beside it on the right and from
// its container's edge (a frame's lines, the tab control's border): a label
// one line high (as most are) shows it on one line, in its design font or
// else the largest smaller or narrower cut in which it fits; a taller label
// wraps it, in the largest such font in which every line shows. A caption
// too long even in the smallest keeps the design font and wraps. The
// label's contents margins are the fit's.
void fitLabelCaption(QLabel *label);

// The same for a check box or option button one line high: its caption on
// one line beside the indicator, within the control and the margin short of
// the next control on its line and of its container's edge. A caption that
// fits in no cut, as a short one in a box narrower than the style's
// indicator and gap need, comes nearer its indicator (down to half the
// style's gap) through ToggleStyle. A taller control is left as it is.
void fitToggleCaption(QAbstractButton *button);

// The application's style, but for the gap between a check box's or option
// button's indicator and its caption that fitToggleCaption narrowed.
class ToggleStyle : public QProxyStyle {
    Q_OBJECT

public:
    ToggleStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
};

// The one ToggleStyle that fitToggleCaption gives the controls it needs.
QStyle *toggleStyle();

// The width that the style gives the caption of a check box or option
// button, beside its indicator.
int toggleCaptionRoom(const QAbstractButton *button);

// The same for the titles of a tab control, whose tabs share its width: one
// font for all of them, the largest in which every title fits the room that
// its tab gives it. Call it again after changing a title.
void fitTabCaptions(TabDialog *tabs);

// The font in which `text` (drawn with the text `flags`, e.g.
// Qt::TextShowMnemonic) fits `room` pixels: `design` when it already does,
// otherwise the largest smaller or narrower cut of it that does, down to the
// same floor as the buttons; `design` when none does.
QFont captionFont(const QFont &design, const QString &text, int room, int flags = 0);
