// Reproduces starting a program by its path without waiting for it, and the
// platform's test whether a file exists.
#pragma once

#include <QString>

namespace process {

// Starts the program at the exact path (no shell, no splitting on blanks)
// and returns at once; on failure `error` gets the system's reason.
bool startProgram(const QString &path, QString *error = nullptr);

// Whether a file exists at a path as the program builds it (see winpath).
bool fileExists(const QString &path);

} // namespace process
