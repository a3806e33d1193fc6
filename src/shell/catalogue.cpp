#include "shell/catalogue.h"

#include "platform/ansi.h"
#include "platform/messagebox.h"
#include "platform/winpath.h"

#include <QFile>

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
    QFile f(winpath::hostPath(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    QList<QByteArray> lines = all.split('\n');
    if (!all.isEmpty() && all.endsWith('\n'))
        lines.removeLast();  // the line end of the last line starts no entry
    if (all.isEmpty())
        return false;        // the table may not be left without entries
    out.clear();
    out.reserve(lines.size());
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = ansi::decode(line);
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
