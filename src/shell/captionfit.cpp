#include "shell/captionfit.h"

#include "platform/tabdialog.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <functional>

namespace {

const char *const kDesignFont = "quorvaDesignFont";
// Below this the caption would no longer be read at a glance; a caption too
// long even there keeps the design size and is cut.
constexpr qreal kSmallestPoints = 6.0;
// Pixels kept free on each side of the caption inside the button's face.
constexpr int kSideRoom = 2;

QFont designFont(QPushButton *button)
{
    const QVariant stored = button->property(kDesignFont);
    if (stored.isValid())
        return stored.value<QFont>();
    const QFont font = button->font();
    button->setProperty(kDesignFont, QVariant::fromValue(font));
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
// the design font again when nothing down to the floor is accepted.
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
            if (!fits(font, tabs->tabCaption(i), tabs->tabRect(i).width() - 2 * kTabTextMargin))
                return false;
        }
        return true;
    }));
}
