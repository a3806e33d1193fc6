// A scratch installation for the steel window's tests: quorva.ini in a
// Windows folder, a catalogue whose line n reads "E<n>", the user's folder
// for var.ini and VAR_MET.LSP, and the window shown and active.
#pragma once

#include "testsupport.h"

#include "pages/products/metalform.h"
#include "pages/products/varmetal.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace metaltest {

// A host path as the program's settings spell it: /tmp/a/b -> \tmp\a\b.
inline QString windowsForm(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

struct Installation {
    QTemporaryDir dir;
    bool ended = false;

    QString user() const { return dir.path() + QStringLiteral("/vars/martin"); }
    QString lspPath() const { return user() + QStringLiteral("/VAR_MET.LSP"); }
    QString iniPath() const { return user() + QStringLiteral("/var.ini"); }

    Installation()
    {
        const QString root = dir.path();
        QDir().mkpath(root + QStringLiteral("/Windows"));
        QDir().mkpath(root + QStringLiteral("/quorva/Lang"));
        QDir().mkpath(user());
        testsupport::writeFile(root + QStringLiteral("/Windows/quorva.ini"),
                               testsupport::crlfLines({
                                   QStringLiteral("[Chemins]"),
                                   QStringLiteral("Quorva=") + windowsForm(root + QStringLiteral("/quorva")),
                                   QStringLiteral("Variables=") + windowsForm(root + QStringLiteral("/vars")),
                                   QStringLiteral("[Users]"),
                                   QStringLiteral("actuel=martin"),
                               }));
        QStringList catalogue;
        for (int n = 1; n <= 2000; ++n)
            catalogue << QStringLiteral("0000 E%1").arg(n);
        testsupport::writeFile(root + QStringLiteral("/quorva/Lang/QuorvaMsg_FRA.txt"),
                               testsupport::crlfLines(catalogue));
        qputenv("WINDIR", windowsForm(root + QStringLiteral("/Windows")).toLocal8Bit());
        forms::resetForTests();
        registerForms();
        ReadPathSettings();
        x_lang = QStringLiteral("FRA");
        LoadLegends(QuorvaDir + QStringLiteral("\\Lang\\"));
        forms::setEndHandler([this] { ended = true; });
    }

    ~Installation()
    {
        forms::resetForTests();
        QLocale::setDefault(QLocale::c());
    }

    // Section Var_metal with "key=value" lines.
    void writeSection(const QStringList &lines)
    {
        testsupport::writeFile(iniPath(), testsupport::crlfLines(QStringList{QStringLiteral("[Var_metal]")} + lines));
    }

    // Shows the steel window as the command word does and makes it active.
    CMetalForm *open()
    {
        auto *window = qobject_cast<CMetalForm *>(forms::show(QStringLiteral("CMetalForm")));
        if (!window)
            return nullptr;
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }
};

template <class T = QWidget> T *control(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromUtf8(name)) : nullptr;
}

inline QString boxText(QWidget *window, const char *name)
{
    auto *box = control<TextBox>(window, name);
    return box ? box->text() : QStringLiteral("<missing>");
}

inline QByteArray fixture(const char *name)
{
    return testsupport::readFile(QStringLiteral(QUORVA_TEST_DATA "/metal/") + QString::fromUtf8(name));
}

inline QStringList lines(const QByteArray &bytes)
{
    QStringList out = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace metaltest
