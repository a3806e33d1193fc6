// Reproduces the Windows directory and Windows-style paths on this host.
#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

namespace winpath {

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).unicode() < 0x80
           && path.at(0).isLetter();
}

namespace {

// A broken symbolic link is an entry too: it keeps its exact name.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The entry of `folder` named `name` without regard to case, the first in
// name order when several are; empty when none is.
QString entryWithoutCase(const QString &folder, const QString &name)
{
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot,
                                               QDir::NoSort);
    QString found;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found))
            found = entry;
    }
    return found;
}

// The host's file system compares names with case and Windows does not, so
// the lookup is made here, one component at a time.
QString withNamesAsFound(const QString &path)
{
    if (path.isEmpty() || entryExists(path))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString done;  // the components found so far
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            done += QLatin1Char('/');
        const QString folder = done;
        const QString &name = parts.at(i);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
            || entryExists(done + name)) {
            done += name;
            continue;
        }
        const QString found = entryWithoutCase(folder, name);
        if (found.isEmpty())
            return done + parts.mid(i).join(QLatin1Char('/'));
        done += found;
    }
    return done;
}

} // namespace

QString windowsDirectory(int size)
{
    const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("WINDIR"));
    return dir.left(qMax(0, size - 1));
}

QString hostPath(const QString &windowsPath)
{
    QString p = windowsPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // /dev/null is no folder on any host: whatever lies "under" it fails with
    // the system's own error, for every reader and writer alike.
    if (hasDriveLetter(p))
        return QStringLiteral("/dev/null/") + p;
    return withNamesAsFound(p);
}

QString shownPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    // cleanPath takes repeated separators as one and drops the last one.
    return QDir::cleanPath(hasDriveLetter(path) ? QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                                : QDir().absoluteFilePath(hostPath(path)));
}

} // namespace winpath
