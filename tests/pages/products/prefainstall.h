// A scratch installation for the precast window's tests: quorva.ini in a
// Windows folder, a catalogue whose line n reads "E<n>", the user's folder
// for var.ini and Var_prefa.lsp, and the window shown and active.
#pragma once

#include "testsupport.h"

#include "pages/products/prefaform.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace prefatest {

// A host path as the program writes it in its settings: /tmp/a/b -> \tmp\a\b.
inline QString windowsForm(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

struct Installation {
    QTemporaryDir dir;
    bool ended = false;

    QString user() const { return dir.path() + QStringLiteral("/vars/dupont"); }
    QString lspPath() const { return user() + QStringLiteral("/Var_prefa.lsp"); }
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

    // Section Var_prefa with "key=value" lines.
    void writeSection(const QStringList &lines)
    {
        testsupport::writeFile(iniPath(), testsupport::crlfLines(QStringList{QStringLiteral("[Var_prefa]")}
                                                                 + lines));
    }

    // Shows the precast window and makes it the active window.
    CPrefaForm *open()
    {
        auto *window = qobject_cast<CPrefaForm *>(forms::show(QStringLiteral("CPrefaForm")));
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
    return window->findChild<T *>(QString::fromUtf8(name));
}

inline QByteArray fixture(const char *name)
{
    return testsupport::readFile(QStringLiteral(QUORVA_TEST_DATA "/prefa/") + QString::fromUtf8(name));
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

// Makes the tab of `w` current and gives it the focus, as a click on the
// tab and then on the control would.
inline bool enter(QWidget *window, QWidget *w)
{
    auto *tabs = control<TabDialog>(window, "SSTab1");
    const int tab = tabs ? tabs->tabOf(w) : -1;
    if (tab >= 0 && tab != tabs->Tab())
        tabs->setTab(tab);
    w->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == w;
}

} // namespace prefatest
