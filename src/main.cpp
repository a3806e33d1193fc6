// The Quorva settings editor: started by the add-on with one page word.
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The page word is compared on the command line as the add-on gave it,
    // so Qt is handed the program's name alone: it takes out and acts on
    // none of its own options (-style, -reverse...). Qt is set up through
    // its environment variables.
    const QString argumentText = commandLineArguments(argc, argv);
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    // The program ends when a handler ends it or its last window is unloaded;
    // a page that replaces the menu leaves no window for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    setupApplicationLook();
    registerForms();
    Main(argumentText);
    return QApplication::exec();
}
