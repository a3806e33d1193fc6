// Reproduces the Windows profile functions GetPrivateProfileStringA and
// WritePrivateProfileStringA on INI files in the ANSI code page.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "platform/textfile.h"

namespace profile {

// An INI file held in memory. Reads and writes follow the profile functions
// (names match without regard to case, the first key of a name wins, a
// replaced line keeps its key's spelling, a new key goes after the section's
// last key line, a new section at the end, every other byte is kept), so a
// batch of writes can be applied here and the file replaced once.
// The file is split into its lines once, when it is loaded; reads and writes
// then find their section and key through an index, so the cost of a load and
// its reads and writes grows with the file, not with keys times the file.
class Document {
public:
    Document() = default;
    static Document fromBytes(const QByteArray &bytes);

    // Loads the file at a path as the program builds it (see winpath).
    // A missing file gives an empty document and true; a path that exists but
    // cannot be read, or is no regular file (a folder, a FIFO, a device),
    // gives an empty document, false and the reason, and is never waited on.
    bool load(const QString &path, QString *error = nullptr);

    // GetPrivateProfileStringA: the key's value or `def` when the section or
    // key is absent, cut to size - 1 characters; `count` gets the length.
    QString read(const QString &section, const QString &key, const QString &def,
                 int size, int *count = nullptr) const;

    // WritePrivateProfileStringA with a value: replace, add key, or add section.
    void write(const QString &section, const QString &key, const QString &value);

    QByteArray bytes() const;
    bool isEmpty() const { return m_head.isEmpty() && m_sections.isEmpty(); }

private:
    using Line = textfile::Line;
    // A section line and the lines up to the next one.
    struct Section {
        Line header;
        QList<Line> lines;
        qsizetype lastKey = -1;           // the last key line in `lines`, -1 for none
        QHash<QString, qsizetype> keys;   // case-folded key -> its first line in `lines`
    };

    void parse(const QByteArray &bytes);
    Line *lastLine();

    QList<Line> m_head;                   // the lines before the first section line
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index;    // case-folded name -> its first section
};

// The text to write so that a read gives `value` back as it is. The reader
// drops the blanks around a value and one pair of quotes around it, so a
// value that begins or ends with a blank, or stands between two like quotes,
// is written between double quotes, which the reader takes off again; any
// other value is written as it is.
QString storedValue(const QString &value);

// GetPrivateProfileStringA on a file: `out` gets the text, the result is the
// count of characters copied (a missing file gives the default).
int GetPrivateProfileString(const QString &section, const QString &key, const QString &def,
                            QString &out, int size, const QString &path);

// WritePrivateProfileStringA on a file: returns false when the file cannot be
// written (its folder is missing, it is read-only...); no folder is made.
// The file is replaced atomically.
bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &path, QString *error = nullptr);

} // namespace profile
