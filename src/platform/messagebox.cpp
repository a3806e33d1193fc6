// Reproduces the platform's message boxes: the system-modal information box
// with an OK button and the critical box with Yes and No, whose text Ctrl+C
// copies.
#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>

namespace msgbox {
namespace {

Handler &handler()
{
    static Handler h;
    return h;
}

// What Ctrl+C puts on the clipboard, as the platform's boxes give it: the
// title, the text and the buttons between dashed lines, so that a user can
// paste a message into a report. Lines end as this host's text does.
QString copiedText(const QMessageBox &box, const QString &text)
{
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton *button : box.buttons()) {
        static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
        buttons += QString(button->text()).replace(mnemonic, QStringLiteral("\\1")) + QStringLiteral("   ");
    }
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return rule + box.windowTitle() + QLatin1Char('\n') + rule + body + QLatin1Char('\n') + rule + buttons
           + QLatin1Char('\n') + rule;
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
    const QShortcut copy(QKeySequence::Copy, &box, [&box, &request] {
        QGuiApplication::clipboard()->setText(copiedText(box, request.text));
    });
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
