// The Quorva settings editor: started by the add-on with one page word.
#include "pages/general/vargene.h"
#include "platform/messages.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt ends with a page about its platform plugins; the
// user is told in one line what is missing instead.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsServer = platform.isEmpty() || platform.startsWith("xcb")
                             || platform.startsWith("wayland");
    return needsServer && qEnvironmentVariableIsEmpty("DISPLAY")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        // Reading the settings needs no display: the line is in the user's
        // language, as every message of the program.
        ReadPathSettings();
        LoadVarGene();
        std::fputs((messages::text(messages::NoDisplay) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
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
