// One instance of the program for the tests of instances saving into one
// folder: started with a page word and the name of one of its text boxes, it
// reads lines from its standard input and, for each, types the line into the
// box of the page, started as the program starts it, and presses OK; then it
// answers with the milliseconds that OK took, and "ok" or "failed: " and the
// message shown.
//   --show-boxes        a message is the real modal box: once it is on
//                       screen the driver answers "box: " and its text, and
//                       presses the box's button when the next line comes
//   --die-while-saving  the process kills itself (SIGKILL) as its first save
//                       starts writing, its lock taken
#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/textbox.h"
#include "shell/forms.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <iostream>
#include <string>

namespace {

std::string oneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList args = QApplication::arguments().mid(1);
    const bool showBoxes = args.removeAll(QStringLiteral("--show-boxes")) > 0;
    const bool die = args.removeAll(QStringLiteral("--die-while-saving")) > 0;
    if (args.size() != 2) {
        std::cerr << "usage: savedriver PAGEWORD BOX [--show-boxes] [--die-while-saving]\n";
        return 2;
    }
    const QString word = args[0];
    const QString box = args[1];
    registerForms();
    QString shown;
    if (!showBoxes) {
        msgbox::setHandler([&shown](const msgbox::Request &request) {
            shown += request.text;
            return msgbox::Answer::Ok;
        });
    }
    if (die) {
        atomicfile::setFaultHook([](atomicfile::Step step, const QString &) {
            if (step == atomicfile::Step::Write)
                std::raise(SIGKILL);
            return 0;
        });
    }
    bool ended = false;
    forms::setEndHandler([&ended] { ended = true; });

    // Looks for the real box while OK runs; its button is pressed from the
    // next line, read as it comes, the box's own event loop running.
    QTimer boxWatch;
    boxWatch.setInterval(5);
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!message || !message->isVisible())
            return;
        boxWatch.stop();
        shown += message->text();
        std::cout << "box: " << oneLine(message->text()) << std::endl;
        auto *next = new QSocketNotifier(0, QSocketNotifier::Read, message);
        QObject::connect(next, &QSocketNotifier::activated, message, [message, next] {
            next->setEnabled(false);
            std::string ignored;
            std::getline(std::cin, ignored);
            message->defaultButton()->click();
        });
    });

    // The page is made ready before each line is read, so that the
    // instances' OK run as close together as the lines come.
    std::string line;
    for (;;) {
        forms::resetForTests();
        ended = false;
        shown.clear();
        Main(word);
        QCoreApplication::processEvents();
        QWidget *window = forms::loaded(formForArgument(word));
        auto *edit = window ? window->findChild<TextBox *>(box) : nullptr;
        auto *ok = window ? window->findChild<QAbstractButton *>(QStringLiteral("cmdOK")) : nullptr;
        if (!std::getline(std::cin, line))
            break;
        if (!edit || !ok) {
            std::cout << "0 failed: no window or no box" << std::endl;
            continue;
        }
        edit->setBoxText(QString::fromStdString(line));
        QElapsedTimer took;
        took.start();
        if (showBoxes)
            boxWatch.start();
        ok->click();
        boxWatch.stop();
        std::cout << took.elapsed() << ' ';
        if (ended && shown.isEmpty())
            std::cout << "ok" << std::endl;
        else
            std::cout << "failed: " << oneLine(shown) << std::endl;
    }
    return 0;
}
