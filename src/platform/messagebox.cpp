// Reproduces the platform's message boxes: the system-modal information box
// with an OK button and the critical box with Yes and No.
#include "platform/messagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace msgbox {
namespace {

Handler &handler()
{
    static Handler h;
    return h;
}

// The box's title is drawn on its frame beside the window's icon and
// buttons; the platform widens a box whose text is shorter than its title so
// that the title shows whole. Qt adds a fixed allowance to the title's width
// that the frame buttons of a window manager overrun, so the box's layout
// gets a row as wide as the title in the platform's caption font (the dialog
// font in bold) with room for three buttons, each as wide as the style's
// title bars are high, on either side of it: many window managers centre the
// title on the bar, with the buttons at one end.
void widenToTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid || box.windowTitle().isEmpty())
        return;
    QFont caption = box.font();
    caption.setBold(true);
    const int buttons = 3 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const QMargins margins = grid->contentsMargins();
    const int width = QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + 2 * buttons
        - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

Answer show(const Request &request)
{
    if (handler())
        return handler()(request);

    const bool yesNo = request.kind == Kind::CriticalYesNo;
    QMessageBox box(yesNo ? QMessageBox::Critical : QMessageBox::Information, request.title,
                    request.text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Catalogue texts such as "<< Choix" must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // Qt has no system-modal box; application-modal is the closest: it
    // blocks every window of the program until answered.
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    widenToTitle(box);
    const int result = box.exec();
    if (!yesNo)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace msgbox
