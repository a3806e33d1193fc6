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
//
// Names are found without regard to letter case, as on Windows: a component
// whose exact name does not exist in its folder becomes the entry of that
// folder whose name matches it without case (the first in name order when
// several do), so an existing Var.ini is read and replaced under its own name
// instead of a new var.ini beside it. A component that matches nothing stays
// as written, and so does the rest of the path.
//
// A path with a drive letter ("C:\...", "C:/...") names a file of a Windows
// volume, which this host does not have. It is never taken relative to the
// current folder: it is placed where no file can be, so every lookup, read,
// write or start of it fails as in a missing folder.
QString hostPath(const QString &windowsPath);

// Whether the path starts with a drive letter ("C:").
bool hasDriveLetter(const QString &path);

} // namespace winpath
