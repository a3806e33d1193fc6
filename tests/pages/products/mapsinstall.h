// The Maps window's installation (see installation.h) and its fixtures.
#pragma once

#include "installation.h"

#include "pages/products/mapsform.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTest>

namespace mapstest {

inline constexpr testsupport::Page kPage{"CMapsForm", "VAR_MAPS.LSP", "Var_maps"};

struct Installation : testsupport::PageInstallation<CMapsForm> {
    Installation() : PageInstallation(kPage) {}
};

using testsupport::control;
using testsupport::lines;

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("maps", name);
}

} // namespace mapstest
