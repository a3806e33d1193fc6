// Reproduces the file-open dialog of the Common Dialog control, shown as
// Qt's own file dialog so that it looks and behaves the same on every host.
#include "platform/commondialog.h"

#include "platform/winpath.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The control's flag that makes the dialog refuse a name that is not an
// existing file; without it a typed name is returned as it stands.
constexpr int FileMustExist = 0x1000;

CommonDialog::Script &script()
{
    static CommonDialog::Script s;
    return s;
}

// "*.txt;*.TXT" -> {"*.txt", "*.TXT"}.
QStringList windowsPatterns(const QString &patterns)
{
    QStringList out;
    for (const QString &p : patterns.split(QLatin1Char(';'))) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

// Qt's patterns for the platform's: "*.*" matches every name there, names
// without an extension included, which Qt writes "*".
QString qtPatterns(const QStringList &patterns)
{
    QStringList out;
    for (const QString &p : patterns)
        out.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    return out.isEmpty() ? QStringLiteral("*") : out.join(QLatin1Char(' '));
}

// One pair "description|pattern" as a Qt name filter. Qt takes the last
// parenthesised group of a filter as its patterns, so a description that
// already ends with its own patterns ("Textes (*.DWG)" for "*.dwg") has that
// group replaced by the real patterns instead of showing them twice.
QString nameFilter(const QString &description, const QString &pattern)
{
    const QStringList patterns = windowsPatterns(pattern);
    const QString qt = qtPatterns(patterns);
    const QString desc = description.trimmed();
    if (desc.isEmpty())
        return qt;
    static const QRegularExpression trailingGroup(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch m = trailingGroup.match(desc);
    if (m.hasMatch()) {
        // The description may list them with blanks or commas: "(*.jpg, *.png)".
        QString group = m.captured(2);
        group.replace(QLatin1Char(','), QLatin1Char(';')).replace(QLatin1Char(' '), QLatin1Char(';'));
        const QStringList shown = windowsPatterns(group);
        bool same = shown.size() == patterns.size();
        for (int i = 0; same && i < shown.size(); ++i)
            same = shown.at(i).compare(patterns.at(i), Qt::CaseInsensitive) == 0;
        if (same)
            return m.captured(1).trimmed() + QStringLiteral(" (") + qt + QLatin1Char(')');
    }
    return desc + QStringLiteral(" (") + qt + QLatin1Char(')');
}

} // namespace

QStringList CommonDialog::nameFilters() const
{
    QStringList out;
    if (Filter.isEmpty())
        return out;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    // A description without its pattern (an odd last part) is no filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out.append(nameFilter(parts.at(i), parts.at(i + 1)));
    return out;
}

bool CommonDialog::ShowOpen(QWidget *parent)
{
    if (script())
        return script()(*this);

    QFileDialog dialog(parent, DialogTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode((Flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);

    const QStringList filters = nameFilters();
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An index outside the list selects the first filter, as the
        // platform does.
        const int index = FilterIndex >= 1 && FilterIndex <= filters.size() ? FilterIndex - 1 : 0;
        dialog.selectNameFilter(filters.at(index));
    }

    // A file name with a folder opens the dialog in that folder; otherwise
    // the initial folder is used, and the name is proposed in it.
    const QString name = winpath::hostPath(FileName);
    const QFileInfo info(name);
    const bool nameHasFolder = name.contains(QLatin1Char('/'));
    if (nameHasFolder)
        dialog.setDirectory(info.path());
    else if (!InitDir.isEmpty())
        dialog.setDirectory(winpath::hostPath(InitDir));
    if (!name.isEmpty())
        dialog.selectFile(nameHasFolder ? info.fileName() : name);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    // The control reports the filter in use when the dialog closed.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        FilterIndex = int(chosen) + 1;
    return true;
}

void CommonDialog::setScript(Script s)
{
    script() = std::move(s);
}
