// A scratch installation for the general page's tests: quorva.ini in a
// Windows directory, a user folder, catalogues whose entry n reads "<letter>n",
// and the start-up steps that the general window relies on.
#pragma once

#include <QtTest>

#include "pages/general/generalform.h"
#include "pages/general/vargene.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace generaltest {

inline QString windowsPath(QString host)
{
    host.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return host;
}

// Entry n of the catalogue of `lang` reads letter + n ("F737").
inline QString entry(QChar letter, int n)
{
    return QString(letter) + QString::number(n);
}

class Install {
public:
    // `user` "Default" leaves the user folder empty; `variables` false leaves
    // quorva.ini without its Variables key.
    explicit Install(const QString &user = QStringLiteral("jdupont"), bool variables = true)
        : m_user(user == QLatin1String("Default") ? QString() : user)
    {
        const QString root = m_dir.path();
        QDir().mkpath(root + QStringLiteral("/windows"));
        QDir().mkpath(root + QStringLiteral("/quorva/Lang"));
        QDir().mkpath(userHost());
        QStringList ini{QStringLiteral("[Chemins]"),
                        QStringLiteral("Quorva=") + windowsPath(root + QStringLiteral("/quorva"))};
        if (variables)
            ini << QStringLiteral("Variables=") + windowsPath(root + QStringLiteral("/vars"));
        ini << QStringLiteral("[Users]") << QStringLiteral("actuel=") + user;
        testsupport::writeFile(root + QStringLiteral("/windows/quorva.ini"), testsupport::crlfLines(ini));
        qputenv("WINDIR", windowsPath(root + QStringLiteral("/windows")).toLocal8Bit());
        writeCatalogue(QStringLiteral("FRA"), QLatin1Char('F'));
        writeCatalogue(QStringLiteral("ENG"), QLatin1Char('E'));
    }

    QString userHost() const { return m_dir.path() + QStringLiteral("/vars/") + m_user; }
    QString iniPath() const { return userHost() + QStringLiteral("/var.ini"); }
    QString lspPath() const { return userHost() + QStringLiteral("/VAR_GENE.LSP"); }

    void writeVarIni(const QByteArray &bytes) const { testsupport::writeFile(iniPath(), bytes); }
    void writeVarIni(const QStringList &lines) const { writeVarIni(testsupport::crlfLines(lines)); }

    void writeCatalogue(const QString &lang, QChar letter) const
    {
        QStringList lines;
        for (int n = 1; n <= 2100; ++n)
            lines << QStringLiteral("0000 ") + entry(letter, n);
        testsupport::writeFile(m_dir.path() + QStringLiteral("/quorva/Lang/QuorvaMsg_") + lang
                                   + QStringLiteral(".txt"),
                               testsupport::crlfLines(lines));
    }

    // Start-up as Main runs it, then the general window, shown and active.
    CGeneralForm *start() const
    {
        ReadPathSettings();
        LoadVarGene();
        LoadLegends(QuorvaDir + QStringLiteral("\\Lang\\"));
        auto *form = qobject_cast<CGeneralForm *>(forms::show(QStringLiteral("CGeneralForm")));
        if (form) {
            QApplication::setActiveWindow(form);
            if (!QTest::qWaitForWindowActive(form))
                qWarning("the general window did not become active");
        }
        return form;
    }

    // The files of the user folder, by name.
    QStringList userFiles() const
    {
        return QDir(userHost()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
    QString m_user;
};

inline QByteArray fixture(const char *name)
{
    return testsupport::readFile(QStringLiteral(QUORVA_TEST_DATA "/general/") + QLatin1String(name));
}

template <class T = QWidget> T *child(QWidget *form, const char *name)
{
    return form->findChild<T *>(QString::fromUtf8(name));
}

} // namespace generaltest
