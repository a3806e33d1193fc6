#include "pages/common/wrapcaptions.h"

#include "shell/captionfit.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>

namespace {

// Draws the caption of a check box or option button with word wrap, centred
// beside the indicator, within the room the style gives it; everything else
// is the application style's, with the gap beside the indicator that the
// caption's fit gave the control.
class WrappingStyle : public ToggleStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_CheckBoxLabel || element == CE_RadioButtonLabel) {
            const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            if (button && button->icon.isNull()) {
                QRect lines = button->rect;
                if (const auto *control = qobject_cast<const QAbstractButton *>(widget))
                    lines.setWidth(qMin(lines.width(), toggleCaptionRoom(control)));
                drawItemText(painter, lines,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                             button->palette, button->state & State_Enabled, button->text,
                             QPalette::WindowText);
                return;
            }
        }
        ToggleStyle::drawControl(element, option, painter, widget);
    }
};

QStyle *wrappingStyle()
{
    // One for the program's life: widgets do not own their style.
    static QStyle *style = new WrappingStyle;
    return style;
}

} // namespace

void wrapButtonCaptions(QWidget *window)
{
    for (QCheckBox *c : window->findChildren<QCheckBox *>())
        c->setStyle(wrappingStyle());
    for (QRadioButton *o : window->findChildren<QRadioButton *>())
        o->setStyle(wrappingStyle());
}
