// The welded-mesh window's installation (see installation.h), its fixtures
// and the clicks the tests make.
#pragma once

#include "installation.h"

#include "pages/products/treillisform.h"
#include "platform/tabdialog.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

namespace treiltest {

inline constexpr testsupport::Page kPage{"CTreillisForm", "VAR_TREI.LSP", "Var_treil"};

struct Installation : testsupport::PageInstallation<CTreillisForm> {
    Installation() : PageInstallation(kPage) {}
};

using testsupport::click;
using testsupport::control;

inline bool isOn(QWidget *window, const char *option)
{
    auto *o = control<QAbstractButton>(window, option);
    return o && o->isChecked();
}

// Chooses tab `index` by clicking its title, as the user does.
inline void clickTab(QWidget *window, int index)
{
    testsupport::clickTab(control<TabDialog>(window, "SSTab1"), index);
}

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("treil", name);
}

} // namespace treiltest
