#include "shell/startup.h"

#include "pages/general/vargene.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace {

const PageWord kPageWords[] = {
    {"VArm", "CArmatureForm"},
    {"VGene", "CGeneralForm"},
    {"VMetal", "CMetalForm"},
    {"VRipa", "CRipaForm"},
    {"VPrefa", "CPrefaForm"},
    {"VTreil", "CTreillisForm"},
    {"VMaps", "CMapsForm"},
    {"VAbout", "CAboutForm"},
};

} // namespace

std::span<const PageWord> pageWords()
{
    return kPageWords;
}

QString formForArgument(const QString &argumentText)
{
    for (const PageWord &w : kPageWords) {
        if (argumentText == QLatin1String(w.word)) {
            const QString form = QLatin1String(w.form);
            return forms::isRegistered(form) ? form : QStringLiteral("CChoixForm");
        }
    }
    return QStringLiteral("CChoixForm");
}

QString commandLineArguments(int argc, const char *const *argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args.join(QLatin1Char(' '));
}

QString catalogueFolder()
{
    return QuorvaDir + QStringLiteral("\\Lang\\");
}

void Main(const QString &argumentText)
{
    ReadPathSettings();
    LoadVarGene();
    LoadLegends(catalogueFolder());
    forms::show(formForArgument(argumentText));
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
