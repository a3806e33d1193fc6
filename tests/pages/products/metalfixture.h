// The steel window's installation (see installation.h) and its fixtures.
#pragma once

#include "installation.h"

#include "pages/products/metalform.h"
#include "pages/products/varmetal.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace metaltest {

// Opens the steel window on its own test installation and reads its boxes and data files. A test
// builds an Installation, calls open() and hands the returned window to boxText() or control().
inline constexpr testsupport::Page kPage{"CMetalForm", "VAR_MET.LSP", "Var_metal"};

struct Installation : testsupport::PageInstallation<CMetalForm> {
    Installation() : PageInstallation(kPage) {}
};

using testsupport::control;
using testsupport::lines;

inline QString boxText(QWidget *window, const char *name)
{
    auto *box = control<TextBox>(window, name);
    // A failed lookup gives a text that differs from the expected ones, so the comparison reports
    // it.
    return box ? box->text() : QStringLiteral("<missing>");
}

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("metal", name);
}

} // namespace metaltest
