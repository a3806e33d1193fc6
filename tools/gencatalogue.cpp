// Writes the sample message catalogues from tools/catalogue/entries.tsv:
//   gencatalogue <entries.tsv> <outdir>
// One file per language, QuorvaMsg_<LANG>.txt, in the layout the program
// reads: line n is entry n, "NNNN" + blank + text, Windows-1252, CR LF.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>

#include "platform/ansi.h"

namespace {

const QStringList kLanguages = {QStringLiteral("FRA"), QStringLiteral("ENG"),
                                QStringLiteral("DEU"), QStringLiteral("ITA")};

// The windows ask for numbers up to 2150, so every catalogue is at least that
// long even when the table ends earlier.
constexpr int kMinimumLines = 2150;
// The code field has four digits.
constexpr int kHighestEntry = 9999;
// The program keeps the first 255 characters of a text and drops the rest.
constexpr int kMaxText = 255;

struct Row {
    int line = 0;            // line of the table, for messages
    QStringList texts;       // one per language, in kLanguages order
};

void fail(const QString &message)
{
    std::fprintf(stderr, "gencatalogue: %s\n", qPrintable(message));
}

// Why a text cannot go into a catalogue line, or an empty string if it can.
QString textProblem(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("the text is empty");
    if (text.size() > kMaxText)
        return QStringLiteral("the text has %1 characters, more than %2").arg(text.size()).arg(kMaxText);
    for (QChar c : text) {
        // Control characters are representable bytes but would break the
        // one-entry-per-line layout or show as garbage in a caption.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return QStringLiteral("the text holds the control character U+%1")
                .arg(c.unicode(), 4, 16, QLatin1Char('0'));
        if (!ansi::representable(c))
            return QStringLiteral("Windows-1252 has no byte for '%1' (U+%2)")
                .arg(c).arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return {};
}

bool readTable(const QString &path, QMap<int, Row> &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    QStringList lines = content.split(QLatin1Char('\n'));

    const QString header = QStringLiteral("entry\t") + kLanguages.join(QLatin1Char('\t'));
    bool ok = true;
    bool headerSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString l = lines[i];
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        const int lineNo = i + 1;
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(lineNo);
        if (!headerSeen) {
            if (l != header) {
                fail(where + QStringLiteral("the first line must be the header \"entry, FRA, ENG, DEU, ITA\" separated by tabs"));
                return false;
            }
            headerSeen = true;
            continue;
        }
        if (l.isEmpty())
            continue;  // the final newline, or a spacer line
        const QStringList fields = l.split(QLatin1Char('\t'));
        if (fields.size() != 1 + kLanguages.size()) {
            fail(where + QStringLiteral("expected %1 tab-separated fields, found %2")
                             .arg(1 + kLanguages.size()).arg(fields.size()));
            ok = false;
            continue;
        }
        bool isNumber = !fields[0].isEmpty();
        for (QChar c : fields[0])
            isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int n = isNumber ? fields[0].toInt() : 0;
        if (!isNumber || n < 1 || n > kHighestEntry) {
            fail(where + QStringLiteral("\"%1\" is not an entry number from 1 to %2")
                             .arg(fields[0]).arg(kHighestEntry));
            ok = false;
            continue;
        }
        if (rows.contains(n)) {
            fail(where + QStringLiteral("entry %1 is already given on line %2").arg(n).arg(rows[n].line));
            ok = false;
            continue;
        }
        Row row;
        row.line = lineNo;
        for (int k = 0; k < kLanguages.size(); ++k) {
            const QString problem = textProblem(fields[1 + k]);
            if (!problem.isEmpty()) {
                fail(where + QStringLiteral("entry %1, %2: %3").arg(n).arg(kLanguages[k], problem));
                ok = false;
            }
            row.texts.append(fields[1 + k]);
        }
        rows.insert(n, row);
    }
    if (!headerSeen) {
        fail(path + QStringLiteral(": the table is empty"));
        return false;
    }
    return ok;
}

bool writeCatalogue(const QString &path, const QMap<int, Row> &rows, int language, int lineCount)
{
    QByteArray bytes;
    for (int n = 1; n <= lineCount; ++n) {
        const auto it = rows.constFind(n);
        if (it != rows.constEnd()) {
            bytes += QByteArray::number(n).rightJustified(4, '0');
            bytes += ' ';
            bytes += ansi::encode(it->texts[language]);
        }
        bytes += "\r\n";
    }
    // A half-written catalogue would look complete to the build; write beside
    // it and rename only when everything is on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gencatalogue <entries.tsv> <outdir>\n");
        return 2;
    }
    const QString tablePath = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);

    QMap<int, Row> rows;
    if (!readTable(tablePath, rows))
        return 1;

    if (!QDir().mkpath(outDir)) {
        fail(QStringLiteral("cannot create the folder %1").arg(outDir));
        return 1;
    }
    const int lineCount = qMax(kMinimumLines, rows.isEmpty() ? 0 : rows.lastKey());
    for (int k = 0; k < kLanguages.size(); ++k) {
        const QString path = QDir(outDir).filePath(QStringLiteral("QuorvaMsg_%1.txt").arg(kLanguages[k]));
        if (!writeCatalogue(path, rows, k, lineCount))
            return 1;
    }
    return 0;
}
