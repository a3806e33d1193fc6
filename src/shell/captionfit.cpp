#include "shell/captionfit.h"

#include "platform/tabdialog.h"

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
// Below this the caption would no longer be read at a glance; a caption too
// long even there keeps the design size and is cut.
constexpr qreal kSmallestPoints = 6.0;
// Pixels kept free on each side of the caption inside the button's face.
constexpr int kSideRoom = 2;

QFont designFont(QWidget *control)
{
    const QVariant stored = control->property(kDesignFont);
    if (stored.isValid())
        return stored.value<QFont>();
    const QFont font = control->font();
    control->setProperty(kDesignFont, QVariant::fromValue(font));
    return font;
}

// The width the style leaves for the caption (and the icon beside it).
int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room - 2 * kSideRoom;
}

bool fits(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).horizontalAdvance(text) <= room;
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
    const QFont design = designFont(button);
    const QString text = button->text();
    const int room = captionRoom(button);
    if (text.isEmpty()) {
        button->setFont(design);
        return;
    }
    button->setFont(fittingFont(design, [&](const QFont &font) { return fits(font, text, room); }));
}

namespace {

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

} // namespace

void fitLabelCaption(QLabel *label)
{
    if (!label)
        return;
    const QFont design = takeDesignFont(label);
    const bool designWrap = takeDesignWrap(label);
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) {
        setLabelLook(label, design, designWrap);
        return;
    }
    const QRect room = label->contentsRect();
    const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
    const bool oneLine = room.height() < 2 * QFontMetrics(design).lineSpacing();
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

void fitToggleCaption(QAbstractButton *button)
{
    const bool radio = qobject_cast<QRadioButton *>(button);
    if (!button || (!radio && !qobject_cast<QCheckBox *>(button)))
        return;
    const QFont design = takeDesignFont(button);
    const QString text = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = text;
    const QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    // A taller control wraps its caption (wrapcaptions); its fit is the page's.
    if (text.isEmpty() || room.height() >= 2 * QFontMetrics(design).lineSpacing()) {
        setFittedFont(button, design);
        return;
    }
    setFittedFont(button, fittingFont(design, [&](const QFont &font) {
        return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width() <= room.width();
    }));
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
    // Each title has its tab's width less a small margin on each side, as the
    // header leaves it before cutting a title short.
    constexpr int kTabTextMargin = 4;
    header->setFont(fittingFont(design, [&](const QFont &font) {
        for (int i = 0; i < tabs->tabCount(); ++i) {
            // The header's own test: it cuts a title that its elision changes.
            const QString title = tabs->tabCaption(i);
            const int room = tabs->tabRect(i).width() - 2 * kTabTextMargin;
            if (QFontMetrics(font).elidedText(title, Qt::ElideRight, room) != title)
                return false;
        }
        return true;
    }));
}
