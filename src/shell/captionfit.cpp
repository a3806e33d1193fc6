#include "shell/captionfit.h"

#include "platform/tabdialog.h"
#include "shell/framebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <functional>

namespace {

const char *const kDesignFont = "quorvaDesignFont";
const char *const kDesignWrap = "quorvaDesignWrap";
const char *const kFittedFont = "quorvaFittedFont";
const char *const kFittedWrap = "quorvaFittedWrap";
const char *const kIndicatorGap = "quorvaIndicatorGap";
// Below this the caption would no longer be read at a glance; a caption too
// long even there keeps the design size and is cut.
constexpr qreal kSmallestPoints = 6.0;

// The width the style leaves a push button's caption (and the icon beside
// it): the button's width less what the style adds around the contents of a
// button that it sizes to them. Asked without the caption, for which some
// styles give a button a smallest width, which is no margin.
int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    int room = button->width()
        - button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button).width();
    // The button puts this much beside its icon, as it does in its size hint.
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// The design font when `fits` accepts it; otherwise the largest smaller size
// that it accepts, trying the narrower cut of the face first at each size
// (it keeps the letters' height, which reads better than a smaller size);
// then the condensed cut, size by size; the design font again when nothing
// down to the floor is accepted.
QFont fittingFont(const QFont &design, const std::function<bool(const QFont &)> &fits)
{
    if (fits(design) || design.pointSizeF() <= 0)
        return design;
    for (qreal points = design.pointSizeF(); points >= kSmallestPoints; points -= 0.5) {
        for (int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed)}) {
            QFont candidate = design;
            candidate.setPointSizeF(points);
            candidate.setStretch(stretch);
            if (fits(candidate))
                return candidate;
        }
    }
    // A caption that the semi-condensed cut does not bring within its room
    // tries the condensed one before it is cut.
    for (qreal points = design.pointSizeF(); points >= kSmallestPoints; points -= 0.5) {
        QFont candidate = design;
        candidate.setPointSizeF(points);
        candidate.setStretch(QFont::Condensed);
        if (fits(candidate))
            return candidate;
    }
    return design;
}

// A control's design font: as it was built, or as the window's code set it
// since the last fit.
QFont takeDesignFont(QWidget *control)
{
    const QVariant fitted = control->property(kFittedFont);
    if (!fitted.isValid() || fitted.value<QFont>() != control->font())
        control->setProperty(kDesignFont, QVariant::fromValue(control->font()));
    return control->property(kDesignFont).value<QFont>();
}

void setFittedFont(QWidget *control, const QFont &font)
{
    control->setFont(font);
    control->setProperty(kFittedFont, QVariant::fromValue(control->font()));
}

// The same for a label's wrapping.
bool takeDesignWrap(QLabel *label)
{
    const QVariant wrap = label->property(kFittedWrap);
    if (!wrap.isValid() || wrap.toBool() != label->wordWrap())
        label->setProperty(kDesignWrap, label->wordWrap());
    return label->property(kDesignWrap).toBool();
}

void setLabelLook(QLabel *label, const QFont &font, bool wrap)
{
    setFittedFont(label, font);
    label->setWordWrap(wrap);
    label->setProperty(kFittedWrap, wrap);
}

// The margin that Qt keeps around a label's caption within a frame (the
// label's indent): half an "x" of its font. A caption keeps it from the
// control beside it.
int captionMargin(const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2;
}

// The same for a label, unless it sets its own.
int labelMargin(const QLabel *label, const QFont &font)
{
    return label->indent() >= 0 ? label->indent() : captionMargin(font);
}

// Where the room of `container` for its controls ends on the right, in its
// coordinates: inside a frame's lines, inside the tab control's border, else
// at the container's width.
int insideRight(const QWidget *container)
{
    if (const auto *frame = qobject_cast<const FrameBox *>(container))
        return frame->insideRect().right() + 1;
    if (const auto *tabs = qobject_cast<const TabDialog *>(container->parentWidget());
        tabs && tabs->tabOf(container) >= 0)
        return tabs->pageContentsRect().right() + 1;
    return container->width();
}

// Where, in the control's coordinates, its caption must end to stay `margin`
// short of the first control to its right beside the caption's lines
// (`lines`, in the control's coordinates) and of its container's edge. The
// platform sizes labels, check boxes and option buttons to their caption and
// draws it over whatever comes next; the design kept them clear of their
// neighbours for the French captions only. A control that only grazes the
// top or the bottom of the lines, such as a picture above a label, does not
// meet the letters.
int captionReach(const QWidget *control, const QRect &lines, int margin)
{
    const QWidget *container = control->parentWidget();
    if (!container)
        return control->width();
    const QRect box = control->geometry();
    const QRect band = lines.translated(box.topLeft());
    int reach = insideRight(container) - margin;
    for (const QObject *child : container->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w == control || w->isWindow())
            continue;
        const QRect r = w->geometry();
        const int shared = qMin(r.bottom(), band.bottom()) - qMax(r.top(), band.top()) + 1;
        if (r.left() > box.left() && shared > band.height() / 4)
            reach = qMin(reach, r.left() - margin);
    }
    return reach - box.left();
}

// The line of a caption one line high within `control`, as its vertical
// alignment `v` places it.
QRect captionLine(const QWidget *control, Qt::Alignment v, int lineHeight)
{
    const int top = v & Qt::AlignTop ? 0
        : v & Qt::AlignBottom        ? control->height() - lineHeight
                                     : (control->height() - lineHeight) / 2;
    return QRect(0, top, control->width(), lineHeight);
}

bool isRadio(const QAbstractButton *button)
{
    return qobject_cast<const QRadioButton *>(button);
}

// The gap that the style puts between a check box's or option button's
// indicator and its caption.
int indicatorGap(const QAbstractButton *button)
{
    return button->style()->pixelMetric(isRadio(button) ? QStyle::PM_RadioButtonLabelSpacing
                                                        : QStyle::PM_CheckBoxLabelSpacing,
                                        nullptr, button);
}

// Where the style draws the caption of a check box or option button.
QRect toggleContents(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    return button->style()->subElementRect(
        isRadio(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
}

} // namespace

QFont captionFont(const QFont &design, const QString &text, int room, int flags)
{
    if (text.isEmpty())
        return design;
    return fittingFont(design, [&](const QFont &font) {
        return QFontMetrics(font).size(flags, text).width() <= room;
    });
}

void fitButtonCaption(QPushButton *button)
{
    if (!button)
        return;
    const QFont design = takeDesignFont(button);
    const QString text = button->text();
    if (text.isEmpty()) {
        setFittedFont(button, design);
        return;
    }
    const int room = captionRoom(button);
    setFittedFont(button, fittingFont(design, [&](const QFont &font) {
        return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width() <= room;
    }));
}

void fitLabelCaption(QLabel *label)
{
    if (!label)
        return;
    const QFont design = takeDesignFont(label);
    const bool designWrap = takeDesignWrap(label);
    const QString text = label->text();
    const bool shown = !text.isEmpty() && label->pixmap().isNull();
    const bool oneLine = label->height() < 2 * QFontMetrics(design).lineSpacing();
    // Where the caption's lines lie: a one-line caption on its line only,
    // beside which a neighbour that starts lower may reach into the label.
    const QRect lines = oneLine ? captionLine(label, label->alignment() & Qt::AlignVertical_Mask,
                                              QFontMetrics(design).height())
                                : label->rect();
    // The label's margins keep its caption off the part of the label that
    // it must leave free: on the right for a caption that starts at the
    // left, on both sides for a centred one, so that it stays centred.
    const int overlap =
        shown ? qMax(0, label->width() - captionReach(label, lines, labelMargin(label, design))) : 0;
    const bool centred = label->alignment() & Qt::AlignHCenter;
    label->setContentsMargins(centred ? overlap : 0, 0, overlap, 0);
    if (!shown) {
        setLabelLook(label, design, designWrap);
        return;
    }
    const QRect room = label->contentsRect();
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    if (oneLine) {
        const auto onOneLine = [&](const QFont &font) {
            return QFontMetrics(font).size(flags, text).width() <= room.width();
        };
        const QFont font = fittingFont(design, onOneLine);
        setLabelLook(label, font, onOneLine(font) ? false : designWrap);
        return;
    }
    const QFont font = fittingFont(design, [&](const QFont &f) {
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                     flags | Qt::TextWordWrap, text);
        return r.width() <= room.width() && r.height() <= room.height();
    });
    setLabelLook(label, font, designWrap);
}

int toggleCaptionRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    // Asked with a caption: the style then adds, beside the indicator and its
    // spacing, a margin around the caption for the focus frame.
    option.text = QStringLiteral("x");
    return button->width()
        - button->style()->sizeFromContents(isRadio(button) ? QStyle::CT_RadioButton : QStyle::CT_CheckBox,
                                            &option, QSize(0, 0), button).width();
}

void fitToggleCaption(QAbstractButton *button)
{
    if (!button || (!isRadio(button) && !qobject_cast<QCheckBox *>(button)))
        return;
    const QFont design = takeDesignFont(button);
    const QString text = button->text();
    button->setProperty(kIndicatorGap, QVariant());
    // A taller control wraps its caption (wrapcaptions); its fit is the page's.
    if (text.isEmpty() || toggleContents(button).height() >= 2 * QFontMetrics(design).lineSpacing()) {
        setFittedFont(button, design);
        return;
    }
    // The caption ends within the control and before the next control on
    // its line, whose left part the designed box may cover.
    const int reach =
        captionReach(button, captionLine(button, Qt::AlignVCenter, QFontMetrics(design).height()),
                     captionMargin(design));
    const auto fits = [&](const QFont &font) {
        const int room = qMin(toggleCaptionRoom(button), reach - toggleContents(button).left());
        return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width() <= room;
    };
    QFont font = fittingFont(design, fits);
    if (!fits(font)) {
        // No cut fits: the box was designed for a narrower indicator and gap
        // than the style's, as a short caption's often is. The caption comes
        // nearer its indicator, down to half the style's gap so that it still
        // reads apart from it: in the design font where it then fits, else
        // in the largest cut that fits at the nearest.
        if (!qobject_cast<const ToggleStyle *>(button->style()))
            button->setStyle(toggleStyle());
        const int styleGap = indicatorGap(button);
        const int nearest = styleGap / 2;
        int gap = styleGap;
        while (!fits(font) && gap > nearest) {
            button->setProperty(kIndicatorGap, --gap);
            font = gap > nearest ? design : fittingFont(design, fits);
        }
        if (!fits(font))
            button->setProperty(kIndicatorGap, QVariant());
    }
    setFittedFont(button, font);
}

ToggleStyle::ToggleStyle() : QProxyStyle(QApplication::style()->name()) {}

int ToggleStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if ((metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) && widget) {
        const QVariant gap = widget->property(kIndicatorGap);
        if (gap.isValid())
            return gap.toInt();
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QStyle *toggleStyle()
{
    // One for the program's life: widgets do not own their style.
    static QStyle *style = new ToggleStyle;
    return style;
}

void fitButtonCaptions(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        fitButtonCaption(button);
}

void fitTabCaptions(TabDialog *tabs)
{
    if (!tabs)
        return;
    // The header draws the titles; the tab control's own font keeps the
    // height of the tab rows.
    QWidget *header = tabs->headerWidget();
    const QFont design = tabs->font();
    header->setFont(fittingFont(design, [&](const QFont &font) {
        for (int i = 0; i < tabs->tabCount(); ++i) {
            // The header's own test: it cuts a title that its elision changes.
            const QString title = tabs->tabCaption(i);
            if (QFontMetrics(font).elidedText(title, Qt::ElideRight, tabs->tabTitleRect(i).width()) != title)
                return false;
        }
        return true;
    }));
}
