// Replacing files all or nothing, where the platform's own writes empty a
// file first and leave it truncated when a write fails part-way.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace atomicfile {

struct Replacement {
    QString path;      // as the program builds it (see winpath)
    QByteArray bytes;  // the whole new content
};

// Writes each content to a temporary file in the target's folder, flushes
// it, then renames them over the targets in order. If anything fails the
// targets already renamed get their previous content back, so every target
// keeps either its old or its new content whole. A target that exists without
// any write permission bit counts as read-only (as the Windows read-only
// attribute does, whoever runs the program) and is refused.
// On failure `error` names the file and the system's reason.
bool replaceFiles(const QList<Replacement> &files, QString *error = nullptr);

inline bool replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr)
{
    return replaceFiles({Replacement{path, bytes}}, error);
}

} // namespace atomicfile
