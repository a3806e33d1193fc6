// One instance of the program for the tests of two instances saving at once:
// started with a page word and the name of one of its text boxes, it reads
// lines from its standard input and, for each, types the line into the box
// of the page, started as the program starts it, and presses OK; then it
// answers "ok", or "failed: " and the message shown.
#include "app/program.h"
#include "platform/messagebox.h"
#include "platform/textbox.h"
#include "shell/forms.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 3) {
        std::cerr << "usage: savedriver PAGEWORD BOX\n";
        return 2;
    }
    const QString word = QString::fromLocal8Bit(argv[1]);
    const QString box = QString::fromLocal8Bit(argv[2]);
    registerForms(app::program());
    QString shown;
    msgbox::setHandler([&shown](const msgbox::Request &request) {
        shown += request.text;
        return msgbox::Answer::Ok;
    });
    bool ended = false;
    forms::setEndHandler([&ended] { ended = true; });

    // The page is made ready before each line is read, so that the two
    // instances' OK run as close together as the lines come.
    std::string line;
    for (;;) {
        forms::resetForTests();
        ended = false;
        shown.clear();
        Main(word, app::program());
        QCoreApplication::processEvents();
        QWidget *window = forms::loaded(formForArgument(word, app::program()));
        auto *edit = window ? window->findChild<TextBox *>(box) : nullptr;
        auto *ok = window ? window->findChild<QAbstractButton *>(QStringLiteral("cmdOK")) : nullptr;
        if (!std::getline(std::cin, line))
            break;
        if (!edit || !ok) {
            std::cout << "failed: no window or no box" << std::endl;
            continue;
        }
        edit->setBoxText(QString::fromStdString(line));
        ok->click();
        if (ended && shown.isEmpty())
            std::cout << "ok" << std::endl;
        else
            std::cout << "failed: " << shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toStdString()
                      << std::endl;
    }
    return 0;
}
