// Reproduces, on this host, how the program reaches Windows paths: the
// Windows directory (GetWindowsDirectoryA) and paths built with backslashes.
#pragma once

#include <QString>

namespace winpath {

// The Windows directory as the platform reports it into a buffer of `size`
// characters: at most size - 1 characters. On this host it is the
// environment variable WINDIR (empty when unset).
QString windowsDirectory(int size = 145);

// The host path for a path as the program builds it: every backslash is taken
// as a separator, so "\tmp\q\\var.ini" opens /tmp/q//var.ini. Forward slashes
// and every other character stay.
QString hostPath(const QString &windowsPath);

} // namespace winpath
