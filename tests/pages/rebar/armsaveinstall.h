// The rebar window's installation (see installation.h) and its fixtures.
#pragma once

#include "installation.h"

#include "pages/rebar/armatureform.h"
#include "shell/catalogue.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QWidget>

namespace armtest {

// Ties the shared test installation to the rebar window: kPage names the form, its AutoLISP file
// and its var.ini section, Installation hands it to PageInstallation, and fixture() reads test
// data from the rebar folder.
inline constexpr testsupport::Page kPage{"CArmatureForm", "VAR_ARM.LSP", "Var_arm"};

struct Installation : testsupport::PageInstallation<CArmatureForm> {
    Installation() : PageInstallation(kPage) {}
};

using testsupport::control;
using testsupport::enter;
using testsupport::lines;

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("rebar", name);
}

} // namespace armtest
