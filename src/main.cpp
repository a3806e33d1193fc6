// The Quorva settings editor: started by the add-on with one page word.
#include "shell/startup.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when a handler ends it or its last window is unloaded;
    // a page that replaces the menu leaves no window for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    setupApplicationLook();
    registerForms();
    // The add-on passes the page word as the whole argument text.
    Main(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
    return QApplication::exec();
}
