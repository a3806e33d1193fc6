// Reading the add-on's text files (var.ini, quorva.ini, the catalogues) as
// the platform's readers do: whole, and split into lines at CR LF, LF or CR.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace textfile {

enum class Status {
    Read,        // the bytes are the whole file
    Absent,      // nothing of that name
    Unreadable,  // not a regular file (folder, FIFO, device), or the read failed
};

// Reads the file at a path as the program builds it (see winpath). Only a
// regular file is opened: a FIFO or a device would leave the program waiting
// for a writer, and a folder has no text. `reason` gets the system's reason
// for Unreadable.
Status read(const QString &path, QByteArray *bytes, QString *reason = nullptr);

// One line and the end that closes it, kept so the text can be put back
// byte for byte.
struct Line {
    QByteArray text;
    QByteArray end;  // "\r\n", "\n", "\r", or empty for a last line without one
};

// CR LF, LF and CR alone each end a line; an empty text after the last line
// end is no line.
QList<Line> lines(const QByteArray &bytes);

} // namespace textfile
