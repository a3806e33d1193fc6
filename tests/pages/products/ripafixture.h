// A scratch installation for the De-Dudo window's tests: quorva.ini in a
// Windows folder, a catalogue whose line n reads "E<n>", the user's folder
// for var.ini and VAR_RIPA.LSP, and the window shown and active as a user
// would have it.
#pragma once

#include "testsupport.h"

#include "pages/products/ripaform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace ripatest {

// A host path as the program writes it in its settings: /tmp/a/b -> \tmp\a\b.
inline QString windowsForm(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

struct Installation {
    QTemporaryDir dir;
    bool ended = false;

    QString user() const { return dir.path() + QStringLiteral("/vars/dupont"); }
    QString lspPath() const { return user() + QStringLiteral("/VAR_RIPA.LSP"); }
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
                                   QStringLiteral("actuel=dupont"),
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

    // Section Var_ripa with "key=value" lines.
    void writeSection(const QStringList &lines)
    {
        testsupport::writeFile(iniPath(), testsupport::crlfLines(QStringList{QStringLiteral("[Var_ripa]")} + lines));
    }

    // Shows the De-Dudo window and makes it the active window.
    CRipaForm *open()
    {
        auto *window = qobject_cast<CRipaForm *>(forms::show(QStringLiteral("CRipaForm")));
        if (!window)
            return nullptr;
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

    // Ends this showing and opens the window again, as a new start would.
    CRipaForm *reopen()
    {
        forms::resetForTests();
        ended = false;
        forms::setEndHandler([this] { ended = true; });
        return open();
    }
};

template <class T = QWidget> T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromUtf8(name));
}

inline QByteArray fixture(const char *name)
{
    return testsupport::readFile(QStringLiteral(QUORVA_TEST_DATA "/ripa/") + QString::fromUtf8(name));
}

inline QStringList lines(const QByteArray &bytes)
{
    QStringList out = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

inline QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Makes the tab of `w` current, as a click on its title would.
inline void showTabOf(QWidget *window, QWidget *w)
{
    auto *tabs = control<TabDialog>(window, "SSTab1");
    const int tab = tabs->tabOf(w);
    if (tab >= 0 && tab != tabs->Tab())
        tabs->setTab(tab);
    QCoreApplication::processEvents();
}

// Clicks the picture that the user sees of pair `pair`: its selected
// picture when the pair is chosen, else its clickable one.
inline void clickPair(QWidget *window, const QString &pair)
{
    QWidget *on = window->findChild<QWidget *>(pair + QStringLiteral("(0)"));
    QWidget *off = window->findChild<QWidget *>(pair + QStringLiteral("(1)"));
    QWidget *target = !off->isHidden() ? off : on;
    showTabOf(window, target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

} // namespace ripatest
