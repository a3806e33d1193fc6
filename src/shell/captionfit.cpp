#include "shell/captionfit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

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

} // namespace

void fitButtonCaption(QPushButton *button)
{
    if (!button)
        return;
    const QFont design = designFont(button);
    const QString text = button->text();
    const int room = captionRoom(button);
    QFont font = design;
    if (!text.isEmpty() && !fits(design, text, room) && design.pointSizeF() > 0) {
        // The narrower cut of the face first, at each size: it keeps the
        // letters' height, which reads better than a smaller size.
        bool found = false;
        for (qreal points = design.pointSizeF(); !found && points >= kSmallestPoints; points -= 0.5) {
            for (int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed)}) {
                QFont candidate = design;
                candidate.setPointSizeF(points);
                candidate.setStretch(stretch);
                if (fits(candidate, text, room)) {
                    font = candidate;
                    found = true;
                    break;
                }
            }
        }
    }
    button->setFont(font);
}

void fitButtonCaptions(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        fitButtonCaption(button);
}
