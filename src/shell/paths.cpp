/*
 * Reads the program's folders, user and version numbers from quorva.ini into globals and builds
 * paths from them.
 */
#include "shell/paths.h"

#include "platform/profile.h"
#include "platform/winpath.h"

QString QuorvaDir;
QString VariablesDir;
QString CurrentUser;
QString QuorvaVersion;
QString AcadVersion;
QString LispPath;

QString GetWindowsDir()
{
    return winpath::windowsDirectory(145);
}

void ReadPathSettings()
{
    const QString path = GetWindowsDir() + QStringLiteral("\\quorva.ini");
    profile::Document ini;
    ini.load(path);
    auto read = [&ini](const char *section, const char *key) {
        return ini.read(QLatin1String(section), QLatin1String(key), QString(), 255);
    };
    QuorvaDir = read("Chemins", "Quorva");
    VariablesDir = read("Chemins", "Variables");
    CurrentUser = read("Users", "actuel");
    // "Default" counts as no user, so UserFolder then ends in a bare backslash.
    if (CurrentUser == QLatin1String("Default"))
        CurrentUser.clear();
    QuorvaVersion = read("VQuorva", "No_version_quorva");
    AcadVersion = read("VQuorva", "No_version_acad");
}

QString UserFolder()
{
    return VariablesDir + QLatin1Char('\\') + CurrentUser;
}

void EscapeBackslashes(QString &path)
{
    // C:\A becomes C:\\A. A second call on the same string doubles again, so each path may pass
    // here only once.
    path.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    LispPath = path;
}
