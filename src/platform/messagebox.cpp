// Reproduces the platform's message boxes: the system-modal information box
// with an OK button and the critical box with Yes and No.
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace msgbox {
namespace {

Handler &handler()
{
    static Handler h;
    return h;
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
