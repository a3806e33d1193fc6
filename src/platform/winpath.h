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

// The path as a message names it to the user, in one form for every message:
// the host path that hostPath() opens, its names as found, with one "/"
// between components (two backslashes side by side, as UserFolder() leaves
// them for the Default user, are one separator on this host) and none at the
// end. A relative path is shown from the current folder, which the user does
// not know. A path with a drive letter names no file of this host: it is
// shown as written, its separators turned to "/".
QString shownPath(const QString &path);

// Whether the path starts with a drive letter ("C:").
bool hasDriveLetter(const QString &path);

} // namespace winpath
