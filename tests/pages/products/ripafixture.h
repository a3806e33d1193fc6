// The De-Dudo window's installation (see installation.h), its fixtures and
// the clicks on its pickers as a user makes them.
#pragma once

#include "installation.h"

#include "pages/products/ripaform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace ripatest {

inline constexpr testsupport::Page kPage{"CRipaForm", "VAR_RIPA.LSP", "Var_ripa"};

struct Installation : testsupport::PageInstallation<CRipaForm> {
    Installation() : PageInstallation(kPage) {}
};

using testsupport::control;
using testsupport::items;
using testsupport::lines;

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("ripa", name);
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
