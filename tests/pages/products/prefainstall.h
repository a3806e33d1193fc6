// The precast window's installation (see installation.h) and its fixtures.
#pragma once

#include "installation.h"

#include "pages/products/prefaform.h"
#include "platform/tabdialog.h"
#include "shell/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace prefatest {

// Ties the precast window to its page constants, so that a test reaches its installation, the
// "prefa" data files and the shared helpers for controls and lines through this one namespace.
inline constexpr testsupport::Page kPage{"CPrefaForm", "Var_prefa.lsp", "Var_prefa"};

struct Installation : testsupport::PageInstallation<CPrefaForm> {
    Installation() : PageInstallation(kPage) {}
};

using testsupport::control;
using testsupport::enter;
using testsupport::items;
using testsupport::lines;

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("prefa", name);
}

} // namespace prefatest
