/*
 * Takes a run of the program from its command line to its first window. The argument text is made
 * here; Main then reads the path settings, runs the program's own loader, loads the legends and
 * shows the window whose word equals that text, or else the menu. Window classes have to be
 * registered before Main, since it shows them by name.
 */
#include "shell/startup.h"

#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

void registerForms(const Program &program)
{
    for (const WindowClass &w : program.windows)
        forms::registerForm(QString::fromLatin1(w.className), w.create);
}

QString formForArgument(const QString &argumentText, const Program &program)
{
    for (const WindowClass &w : program.windows) {
        if (w.word && argumentText == QLatin1String(w.word))
            return QLatin1String(w.className);
    }
    return QStringLiteral("CChoixForm");
}

QString commandLineArguments(int argc, const char *const *argv)
{
    QStringList args;
    // argv[0] is skipped. Arguments "a" and "b" give "a b", which is compared as one word.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args.join(QLatin1Char(' '));
}

QString catalogueFolder()
{
    return QuorvaDir + QStringLiteral("\\Lang\\");
}

void Main(const QString &argumentText, const Program &program)
{
    ReadPathSettings();
    if (program.loadStartUpSettings)
        program.loadStartUpSettings();
    LoadLegends(catalogueFolder());
    forms::show(formForArgument(argumentText, program));
}

void setupApplicationLook()
{
    // The windows were laid out in twips for an 8-point sans-serif face.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(7.5);
    QApplication::setFont(f);
    loadToolkitTranslations(QLocale::system());
}

void loadToolkitTranslations(const QLocale &locale)
{
    // The pointer clears itself when the application deletes its child translator, so a later call
    // does not delete it twice.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}
