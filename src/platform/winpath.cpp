// Reproduces the Windows directory and Windows-style paths on this host.
#include "platform/winpath.h"

#include <QProcessEnvironment>

namespace winpath {

QString windowsDirectory(int size)
{
    const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("WINDIR"));
    return dir.left(qMax(0, size - 1));
}

QString hostPath(const QString &windowsPath)
{
    QString p = windowsPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

} // namespace winpath
