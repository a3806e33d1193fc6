// Reproduces the file-open dialog of the Common Dialog control, shown as
// Qt's own file dialog so that it looks and behaves the same on every host.
#include "platform/commondialog.h"

#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/textbox.h"
#include "platform/winpath.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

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
QStringList qtPatterns(const QString &pattern)
{
    QStringList out;
    for (const QString &p : windowsPatterns(pattern))
        out.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    return out.isEmpty() ? QStringList{QStringLiteral("*")} : out;
}

// Qt's file dialog, matching as the platform does: names in any letter case.
// Each Qt name filter ends with its real patterns, which Qt matches, in a
// group that the dialog does not show: it lists the descriptions as they
// stand (Qt would otherwise show "Tous (*)" for "*.*").
class FileOpenDialog : public QFileDialog {
public:
    FileOpenDialog(QWidget *parent, const QString &title) : QFileDialog(parent, title)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::HideNameFilterDetails);
        setFilter(filter() & ~QDir::CaseSensitive);
    }

    // The chosen file: the name typed into the name box when Qt would misread
    // it (see accept), otherwise Qt's choice.
    QString chosenFile() const
    {
        if (!m_typed.isEmpty())
            return m_typed;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.constFirst();
    }

    void accept() override
    {
        QLineEdit *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        // Qt reads a double quote as its several-files syntax, and takes a
        // backslash for a letter of the name; the user means one file, and
        // a Windows path ("C:\Modeles\plan.dwg", "Logos\logo.dwg").
        const bool windowsStyle = typed.contains(QLatin1Char('\\')) || winpath::hasDriveLetter(typed);
        if (windowsStyle && winpath::hasDriveLetter(typed)) {
            // A drive names a volume that this host does not have: without
            // the flag that asks for an existing file, the platform's dialog
            // returns the name as typed.
            if (fileMode() == QFileDialog::AnyFile) {
                m_typed = typed;
                QDialog::accept();
                return;
            }
        } else if (windowsStyle || typed.contains(QLatin1Char('"'))) {
            QString name = typed;
            if (windowsStyle) {
                const QString slashed = QString(typed).replace(QLatin1Char('\\'), QLatin1Char('/'));
                name = winpath::hostPath(QDir::isAbsolutePath(slashed)
                                             ? typed
                                             : directory().absolutePath() + QLatin1Char('/') + typed);
            }
            const QFileInfo info(QDir(directory()).absoluteFilePath(name));
            if (info.isDir()) {
                // As the platform's dialog does: into the folder, with an
                // empty name box and nothing of the previous folder selected
                // (Qt keeps the entry that the typing selected).
                setDirectory(info.absoluteFilePath());
                if (edit)
                    edit->clear();
                for (QAbstractItemView *view : findChildren<QAbstractItemView *>()) {
                    if (view->selectionModel())
                        view->selectionModel()->clearSelection();
                }
                return;
            }
            if (info.exists() || fileMode() == QFileDialog::AnyFile) {
                m_typed = info.absoluteFilePath();
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

    // Every way of choosing (Open, Enter, a double click) ends here.
    void done(int result) override
    {
        // The chosen name goes into ANSI text boxes and files, which would
        // drop a character outside the code page (or a control character)
        // and so name another file: the dialog refuses it with the reason
        // and stays open, so that the user can choose again.
        if (result == QDialog::Accepted) {
            const QString file = chosenFile();
            if (TextBox::cleaned(file) != file) {
                m_typed.clear();
                msgbox::information(messages::text(messages::NameNotStorable).arg(QFileInfo(file).fileName()),
                                    windowTitle());
                return;
            }
        }
        QFileDialog::done(result);
    }

private:
    QString m_typed;
};

} // namespace

QList<CommonDialog::NameFilter> CommonDialog::filters() const
{
    QList<NameFilter> out;
    if (Filter.isEmpty())
        return out;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    // A description without its pattern (an odd last part) is no filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // An empty description shows the pattern in its place.
        const QString description = parts.at(i).trimmed();
        out.append({description.isEmpty() ? parts.at(i + 1).trimmed() : description,
                    qtPatterns(parts.at(i + 1))});
    }
    return out;
}

QStringList CommonDialog::nameFilters() const
{
    QStringList out;
    for (const NameFilter &f : filters())
        out.append(f.description + QStringLiteral(" (") + f.patterns.join(QLatin1Char(' '))
                   + QLatin1Char(')'));
    return out;
}

bool CommonDialog::ShowOpen(QWidget *parent)
{
    if (script())
        return script()(*this);

    FileOpenDialog dialog(parent, DialogTitle);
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

    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return false;
    FileName = dialog.chosenFile();
    // A typed name of an existing file in another letter case names that
    // file, as on the platform: it comes back as the file is spelled.
    if (!winpath::hasDriveLetter(FileName) && !QFileInfo::exists(FileName))
        FileName = winpath::hostPath(FileName);
    // The control reports the filter in use when the dialog closed.
    qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen < 0) {  // the dialog names the filter by its description
        const QList<NameFilter> described = this->filters();
        for (qsizetype i = 0; chosen < 0 && i < described.size(); ++i) {
            if (described.at(i).description == dialog.selectedNameFilter())
                chosen = i;
        }
    }
    if (chosen >= 0)
        FilterIndex = int(chosen) + 1;
    return true;
}

void CommonDialog::setScript(Script s)
{
    script() = std::move(s);
}
