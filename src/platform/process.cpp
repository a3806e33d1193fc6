// Reproduces starting a program by its path without waiting for it, and the
// directory lookup that tells whether a file exists.
#include "platform/process.h"

#include "platform/winpath.h"

#include <QFileInfo>
#include <QProcess>

namespace process {

bool startProgram(const QString &path, QString *error)
{
    // The member startDetached, unlike the static one, leaves the system's
    // reason in errorString() when the program cannot be started.
    QProcess starter;
    starter.setProgram(winpath::hostPath(path));
    if (starter.startDetached())
        return true;
    if (error)
        *error = starter.errorString();
    return false;
}

bool fileExists(const QString &path)
{
    // A directory lookup of a path finds files only, not folders.
    const QFileInfo info(winpath::hostPath(path));
    return info.exists() && !info.isDir();
}

} // namespace process
