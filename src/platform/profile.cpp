// Reproduces the Windows profile functions GetPrivateProfileStringA and
// WritePrivateProfileStringA on INI files in the ANSI code page.
#include "platform/profile.h"

#include "platform/ansi.h"
#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "platform/winpath.h"

namespace profile {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The profile functions trim with the C library's blanks of the ANSI code
// page; QByteArray::trimmed would also take LF, and QString::trimmed the
// no-break space (byte 0xA0), which they keep.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QString decoded(QByteArrayView text)
{
    return ansi::decode(text.toByteArray());
}

// Names match without regard to case: the index holds them folded.
QString folded(const QString &name)
{
    return name.toCaseFolded();
}

// The first line of a name is the one the profile functions find.
void insertFirst(QHash<QString, qsizetype> &index, const QString &name, qsizetype at)
{
    if (!index.contains(name))
        index.insert(name, at);
}

// What the profile functions see in a line of text.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;   // the section's or the key's name as the file spells it
    QString value;  // a key's value, blanks and one pair of quotes removed
};

// The code page has one byte per character and every character that counts
// here is ASCII, so a line is cut up as bytes and only its name (and, when
// asked, its value) is decoded: the whole file is parsed on each load.
Parsed parseLine(const QByteArray &bytes, bool withValue = true)
{
    Parsed line;
    const QByteArrayView text = trimBlanks(bytes);
    if (text.startsWith('[')) {
        // The name ends at the first "]", or with the line when it has none.
        const qsizetype close = text.indexOf(']', 1);
        line.kind = Parsed::Section;
        line.name = decoded(trimBlanks(text.sliced(1, (close < 0 ? text.size() : close) - 1)));
        return line;
    }
    if (text.startsWith(';'))
        return line;
    const qsizetype eq = text.indexOf('=');
    if (eq < 0)
        return line;
    line.kind = Parsed::Key;
    line.name = decoded(trimBlanks(text.first(eq)));
    if (!withValue)
        return line;
    QByteArrayView value = trimBlanks(text.sliced(eq + 1));
    if (value.size() >= 2) {
        const char q = value.front();
        if ((q == '"' || q == '\'') && value.back() == q)
            value = value.sliced(1, value.size() - 2);
    }
    line.value = decoded(value);
    return line;
}

} // namespace

void Document::parse(const QByteArray &bytes)
{
    *this = Document();
    for (Line &raw : textfile::lines(bytes)) {
        const Parsed parsed = parseLine(raw.text, false);
        Line line = std::move(raw);
        if (parsed.kind == Parsed::Section) {
            // Only the first section of a name counts, as with the profile functions.
            insertFirst(m_index, folded(parsed.name), m_sections.size());
            m_sections.append(Section{std::move(line), {}, -1, {}});
            continue;
        }
        if (m_sections.isEmpty()) {
            m_head.append(std::move(line));  // a key before any section is never read
            continue;
        }
        Section &section = m_sections.back();
        if (parsed.kind == Parsed::Key) {
            section.lastKey = section.lines.size();
            insertFirst(section.keys, folded(parsed.name), section.lines.size());
        }
        section.lines.append(std::move(line));
    }
}

Document::Line *Document::lastLine()
{
    if (!m_sections.isEmpty()) {
        Section &last = m_sections.back();
        return last.lines.isEmpty() ? &last.header : &last.lines.back();
    }
    return m_head.isEmpty() ? nullptr : &m_head.back();
}

Document Document::fromBytes(const QByteArray &bytes)
{
    Document d;
    d.parse(bytes);
    return d;
}

bool Document::load(const QString &path, QString *error)
{
    QByteArray bytes;
    QString reason;
    const textfile::Status status = textfile::read(path, &bytes, &reason);
    parse(bytes);
    if (status != textfile::Status::Unreadable)
        return true;
    if (error)
        *error = messages::text(messages::CannotRead).arg(winpath::shownPath(path), reason);
    return false;
}

QString Document::read(const QString &section, const QString &key, const QString &def,
                       int size, int *count) const
{
    QString value = def;
    if (const auto s = m_index.constFind(folded(section)); s != m_index.cend()) {
        const Section &found = m_sections.at(*s);
        if (const auto k = found.keys.constFind(folded(key)); k != found.keys.cend())
            value = parseLine(found.lines.at(*k).text).value;
    }
    value.truncate(qMax(0, size - 1));
    if (count)
        *count = int(value.size());
    return value;
}

void Document::write(const QString &section, const QString &key, const QString &value)
{
    Line added{ansi::encode(key) + '=' + ansi::encode(value), kLineEnd};
    const auto s = m_index.constFind(folded(section));
    if (s == m_index.cend()) {
        if (Line *last = lastLine(); last && last->end.isEmpty())
            last->end = kLineEnd;
        m_index.insert(folded(section), m_sections.size());
        Section created{Line{'[' + ansi::encode(section) + ']', kLineEnd}, {}, 0, {}};
        created.keys.insert(folded(key), 0);
        created.lines.append(std::move(added));
        m_sections.append(std::move(created));
        return;
    }
    Section &found = m_sections[*s];
    if (const auto k = found.keys.constFind(folded(key)); k != found.keys.cend()) {
        // The line is written again as key=value with the key as the file spells it.
        Line &line = found.lines[*k];
        line.text = ansi::encode(parseLine(line.text, false).name) + '=' + ansi::encode(value);
        line.end = kLineEnd;
        return;
    }
    // A new key follows the section's last key, so comments and blank lines
    // that close the section stay where the user put them; no key line
    // follows it, so the index of every key line stays as it is.
    Line &anchor = found.lastKey < 0 ? found.header : found.lines[found.lastKey];
    if (anchor.end.isEmpty())
        anchor.end = kLineEnd;
    found.lastKey += 1;
    found.lines.insert(found.lastKey, std::move(added));
    found.keys.insert(folded(key), found.lastKey);
}

QByteArray Document::bytes() const
{
    QByteArray out;
    auto put = [&out](const Line &line) {
        out += line.text;
        out += line.end;
    };
    for (const Line &line : m_head)
        put(line);
    for (const Section &section : m_sections) {
        put(section.header);
        for (const Line &line : section.lines)
            put(line);
    }
    return out;
}

QString storedValue(const QString &value)
{
    if (value.isEmpty())
        return value;
    const QChar first = value.front();
    const QChar last = value.back();
    auto blank = [](QChar c) { return c.unicode() < 0x80 && isBlank(char(c.unicode())); };
    const bool quoted = value.size() >= 2 && first == last
                        && (first == QLatin1Char('"') || first == QLatin1Char('\''));
    if (!blank(first) && !blank(last) && !quoted)
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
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
