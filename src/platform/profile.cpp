// Reproduces the Windows profile functions GetPrivateProfileStringA and
// WritePrivateProfileStringA on INI files in the ANSI code page.
#include "platform/profile.h"

#include "platform/ansi.h"
#include "platform/atomicfile.h"
#include "platform/winpath.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace profile {
namespace {

// The profile functions trim with the C library's blanks of the ANSI code
// page; QString::trimmed would also take the no-break space (byte 0xA0),
// which they keep.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\v' || u == u'\f';
}

QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the file as byte offsets: [start, textEnd) is its text without
// the line end, [textEnd, end) its line end ("\r\n", "\n" or nothing on a
// last line).
struct Line {
    qsizetype start = 0;
    qsizetype textEnd = 0;
    qsizetype end = 0;
    enum Kind { Other, Section, Key } kind = Other;
    QString name;   // the section's or the key's name as the file spells it
    QString value;  // a key's value, blanks and one pair of quotes removed
};

Line parseLine(const QByteArray &bytes, qsizetype start)
{
    Line line;
    line.start = start;
    qsizetype nl = bytes.indexOf('\n', start);
    line.end = nl < 0 ? bytes.size() : nl + 1;
    line.textEnd = nl < 0 ? bytes.size() : nl;
    if (line.textEnd > start && bytes.at(line.textEnd - 1) == '\r')
        --line.textEnd;

    const QString text = trimBlanks(ansi::decode(bytes.mid(start, line.textEnd - start)));
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Line::Section;
            line.name = trimBlanks(text.mid(1, close - 1));
        }
        return line;
    }
    if (text.startsWith(QLatin1Char(';')))
        return line;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return line;
    line.kind = Line::Key;
    line.name = trimBlanks(text.left(eq));
    line.value = trimBlanks(text.mid(eq + 1));
    if (line.value.size() >= 2) {
        const QChar q = line.value.front();
        if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && line.value.back() == q)
            line.value = line.value.mid(1, line.value.size() - 2);
    }
    return line;
}

QList<Line> parse(const QByteArray &bytes)
{
    QList<Line> lines;
    for (qsizetype at = 0; at < bytes.size();) {
        lines.append(parseLine(bytes, at));
        at = lines.back().end;
    }
    return lines;
}

// Where a section lies: its header line and the line after its last line.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
};

// Only the first section of a name counts, as with the profile functions.
SectionRange findSection(const QList<Line> &lines, const QString &section)
{
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(lines[i].name, section))
            range.header = i;
    }
    if (range.header >= 0)
        range.end = lines.size();
    return range;
}

qsizetype findKey(const QList<Line> &lines, const SectionRange &range, const QString &key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == Line::Key && sameName(lines[i].name, key))
            return i;
    }
    return -1;
}

} // namespace

Document Document::fromBytes(const QByteArray &bytes)
{
    Document d;
    d.m_bytes = bytes;
    return d;
}

bool Document::load(const QString &path, QString *error)
{
    m_bytes.clear();
    const QString host = winpath::hostPath(path);
    const QFileInfo info(host);
    if (!info.exists())
        return true;
    QFile file(host);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error) {
            const QString reason = info.isDir() ? QStringLiteral("c'est un dossier") : file.errorString();
            *error = QStringLiteral("Impossible de lire %1 : %2").arg(path, reason);
        }
        return false;
    }
    m_bytes = file.readAll();
    return true;
}

QString Document::read(const QString &section, const QString &key, const QString &def,
                       int size, int *count) const
{
    QString value = def;
    const QList<Line> lines = parse(m_bytes);
    const SectionRange range = findSection(lines, section);
    if (range.header >= 0) {
        if (const qsizetype k = findKey(lines, range, key); k >= 0)
            value = lines[k].value;
    }
    value.truncate(qMax(0, size - 1));
    if (count)
        *count = int(value.size());
    return value;
}

void Document::write(const QString &section, const QString &key, const QString &value)
{
    const QList<Line> lines = parse(m_bytes);
    const SectionRange range = findSection(lines, section);
    if (range.header < 0) {
        if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n'))
            m_bytes += "\r\n";
        m_bytes += '[' + ansi::encode(section) + "]\r\n" + ansi::encode(key) + '='
                   + ansi::encode(value) + "\r\n";
        return;
    }
    if (const qsizetype k = findKey(lines, range, key); k >= 0) {
        const Line &line = lines[k];
        m_bytes.replace(line.start, line.end - line.start,
                        ansi::encode(line.name) + '=' + ansi::encode(value) + "\r\n");
        return;
    }
    // A new key follows the section's last key, so comments and blank lines
    // that close the section stay where the user put them.
    qsizetype after = range.header;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == Line::Key)
            after = i;
    }
    const Line &anchor = lines[after];
    QByteArray added = ansi::encode(key) + '=' + ansi::encode(value) + "\r\n";
    if (anchor.textEnd == anchor.end)
        added.prepend("\r\n");
    m_bytes.insert(anchor.end, added);
}

QByteArray Document::bytes() const
{
    return m_bytes;
}

int GetPrivateProfileString(const QString &section, const QString &key, const QString &def,
                            QString &out, int size, const QString &path)
{
    Document ini;
    ini.load(path);
    int count = 0;
    out = ini.read(section, key, def, size, &count);
    return count;
}

bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &path, QString *error)
{
    Document ini;
    if (!ini.load(path, error))
        return false;
    ini.write(section, key, value);
    return atomicfile::replaceFile(path, ini.bytes(), error);
}

} // namespace profile
