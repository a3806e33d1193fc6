#include "shell/catalogue.h"

#include "platform/ansi.h"
#include "platform/messagebox.h"
#include "platform/textfile.h"

QVector<Legend> Legends;
QString x_lang;

namespace {

// The language code goes into a file name: one that could leave the Lang
// folder is treated as naming no catalogue.
bool safeLanguageCode(const QString &code)
{
    return !code.contains(QLatin1Char('\\')) && !code.contains(QLatin1Char('/'))
           && !code.contains(QLatin1String(".."));
}

bool readCatalogue(const QString &path, QVector<Legend> &out)
{
    QByteArray all;
    if (textfile::read(path, &all) != textfile::Status::Read || all.isEmpty())
        return false;  // the table may not be left without entries
    const QList<textfile::Line> lines = textfile::lines(all);
    out.clear();
    out.reserve(lines.size());
    for (const textfile::Line &line : lines) {
        const QString text = ansi::decode(line.text);
        out.append(Legend{text.left(4), text.mid(5, 255)});
    }
    return true;
}

} // namespace

QString catalogueFile(QString folder)
{
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return folder + QStringLiteral("QuorvaMsg_") + x_lang + QStringLiteral(".txt");
}

int LoadLegends(QString folder)
{
    const QString path = catalogueFile(folder);
    for (;;) {
        // The table is never left without an entry, not even while the
        // failure dialog is open.
        Legends = {Legend{}};
        QVector<Legend> table;
        if (safeLanguageCode(x_lang) && readCatalogue(path, table)) {
            Legends = table;
            return Legends.size();
        }
        // There is no debugger to stop in: Yes tries the load again.
        const bool retry = msgbox::criticalYesNo(
            QStringLiteral("Une erreur non gérée est survenue dans la procédure LoadLegends().\r\n"
                           "Voulez-vous déboguer le code maintenant ?"),
            QStringLiteral("MainModule"));
        if (!retry)
            return -1;
    }
}

QString GetLegends(int n)
{
    if (n < 1 || n > Legends.size())
        return QString();
    // Only blanks are trimmed, as the platform's Trim does.
    QString t = Legends.at(n - 1).Text;
    qsizetype b = 0, e = t.size();
    while (b < e && t.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && t.at(e - 1) == QLatin1Char(' '))
        --e;
    return t.mid(b, e - b);
}
