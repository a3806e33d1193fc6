// The general window's installation (see installation.h): catalogues FRA and
// ENG whose entry n reads "F<n>" and "E<n>", and the start-up steps the
// general window relies on.
#pragma once

#include "installation.h"

#include <QtTest>

#include "pages/general/generalform.h"
#include "pages/general/vargene.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"

#include <QDir>
#include <QFile>

namespace generaltest {

inline constexpr testsupport::Page kPage{"CGeneralForm", "VAR_GENE.LSP", "Var_gene"};

// Entry n of the catalogue whose entries begin with `letter` ("F737").
inline QString entry(QChar letter, int n)
{
    return QString(letter) + QString::number(n);
}

inline testsupport::InstallationOptions options(const QString &user, bool variables)
{
    testsupport::InstallationOptions o;
    o.user = user;
    o.variablesKey = variables;
    o.catalogues = {{QStringLiteral("FRA"), QLatin1Char('F')}, {QStringLiteral("ENG"), QLatin1Char('E')}};
    return o;
}

class Install : public testsupport::PageInstallation<CGeneralForm> {
public:
    // `user` "Default" leaves the user folder empty; `variables` false leaves
    // quorva.ini without its Variables key.
    explicit Install(const QString &user = QStringLiteral("jdupont"), bool variables = true)
        : PageInstallation(kPage, options(user, variables))
    {
    }

    // Start-up as Main runs it, then the general window, shown and active.
    CGeneralForm *start() { return open(); }

protected:
    void beforeOpen() override
    {
        ReadPathSettings();
        LoadVarGene();
        LoadLegends(QuorvaDir + QStringLiteral("\\Lang\\"));
    }
};

inline QByteArray fixture(const char *name)
{
    return testsupport::dataFile("general", name);
}

template <class T = QWidget> T *child(QWidget *form, const char *name)
{
    return form->findChild<T *>(QString::fromUtf8(name));
}

} // namespace generaltest
