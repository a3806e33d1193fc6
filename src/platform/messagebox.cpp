// Reproduces the platform's message boxes: the system-modal information box
// with an OK button and the critical box with Yes and No.
#include "platform/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace msgbox {
namespace {

Handler &handler()
{
    static Handler h;
    return h;
}

// The platform's box without a Cancel button (Yes and No) must be answered
// with one of its buttons: Escape does nothing, nor does the close box of its
// title bar, which the platform greys. Qt would take No for the Escape button
// and close the box with it. The window manager is asked to leave the close
// box out (openbox keeps it whatever a window asks), and a close request is
// refused all the same.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
               QWidget *parent, bool mustAnswer)
        : QMessageBox(icon, title, text, buttons, parent), m_mustAnswer(mustAnswer)
    {
        // Qt has no system-modal box; application-modal is the closest: it
        // blocks every window of the program until answered. Set after the
        // window flags, it would give them the close box back.
        setWindowModality(Qt::ApplicationModal);
        if (m_mustAnswer)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_mustAnswer && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        if (m_mustAnswer) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_mustAnswer;
};

} // namespace

Answer show(const Request &request)
{
    if (handler())
        return handler()(request);

    const bool yesNo = request.kind == Kind::CriticalYesNo;
    MessageBox box(yesNo ? QMessageBox::Critical : QMessageBox::Information, request.title,
                   request.text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                   QApplication::activeWindow(), yesNo);
    // Catalogue texts such as "<< Choix" must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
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
