// A scratch installation for the welded-mesh window's tests: quorva.ini in a
// Windows folder, a catalogue whose line n reads "E<n>", and the user's
// folder for var.ini and VAR_TREI.LSP.
#pragma once

#include "testsupport.h"

#include "pages/products/treillisform.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace treiltest {

// A host path as the program's settings spell it: /tmp/a/b -> \tmp\a\b.
inline QString windowsForm(const QString &hostPath)
{
    return QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

struct Installation {
    QTemporaryDir dir;
    bool ended = false;

    QString user() const { return dir.path() + QStringLiteral("/vars/martin"); }
    QString lspPath() const { return user() + QStringLiteral("/VAR_TREI.LSP"); }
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
        for (int n = 1; n <= 2200; ++n)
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

    // var.ini with section Var_treil holding `lines` ("key=value").
    void writeSection(const QStringList &lines) const
    {
        testsupport::writeFile(iniPath(), testsupport::crlfLines(QStringList{QStringLiteral("[Var_treil]")} + lines));
    }

    // Shows the welded-mesh window and makes it the active window.
    CTreillisForm *open() const
    {
        auto *window = qobject_cast<CTreillisForm *>(forms::show(QStringLiteral("CTreillisForm")));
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

inline bool isOn(QWidget *window, const char *option)
{
    auto *o = control<QAbstractButton>(window, option);
    return o && o->isChecked();
}

inline void click(QWidget *window, const char *button)
{
    auto *b = control<QAbstractButton>(window, button);
    QVERIFY2(b, button);
    b->click();
    QCoreApplication::processEvents();
}

// Chooses tab `index` by clicking its title, as the user does.
inline void clickTab(QWidget *window, int index)
{
    auto *tabs = control<TabDialog>(window, "SSTab1");
    QVERIFY(tabs);
    QWidget *header = tabs->headerWidget();
    QTest::mouseClick(header, Qt::LeftButton, {}, tabs->tabRect(index).center() - header->pos());
    QCOMPARE(tabs->Tab(), index);
}

inline QByteArray fixture(const char *name)
{
    return testsupport::readFile(QStringLiteral(QUORVA_TEST_DATA "/treil/") + QString::fromUtf8(name));
}

} // namespace treiltest
