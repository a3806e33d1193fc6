// Reproduces the platform's message boxes: the system-modal information box
// with an OK button and the critical box with Yes and No, whose text Ctrl+C
// copies.
#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>
#include <QSpacerItem>
#include <QStyle>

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
    MessageBox box(yesNo ? QMessageBox::Critical : QMessageBox::Information, request.title,
                   request.text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                   QApplication::activeWindow(), yesNo);
    // Catalogue texts such as "<< Choix" must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const QShortcut copy(QKeySequence::Copy, &box, [&box, &request] {
        QGuiApplication::clipboard()->setText(copiedText(box, request.text));
    });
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
