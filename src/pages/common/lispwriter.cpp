#include "pages/common/lispwriter.h"

#include "pages/common/fieldrules.h"
#include "pages/common/pagedefinition.h"
#include "platform/ansi.h"
#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/numberformat.h"
#include "platform/profile.h"
#include "platform/winpath.h"
#include "shell/formbuilder.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace lisp {
namespace {

std::span<const PageDefinition *const> programPages;

QWidget *control(QWidget *window, const char *name)
{
    return namedControl(window, name, "lines");
}

QString controlText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return caption(w);
}

bool condition(QWidget *window, const LineRow &row)
{
    QWidget *w = control(window, row.control);
    // A control that is missing or is no check box leaves this null, which makes all four check
    // tests false, the negative ones included: the row is then dropped. A greyed box passes both
    // CheckNotZero and CheckNotTicked.
    const auto *check = qobject_cast<QCheckBox *>(w);
    switch (row.when) {
    case When::Always:
        return true;
    case When::Selected:
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->isChecked();
        return false;
    case When::CheckZero:
        return check && check->checkState() == Qt::Unchecked;
    case When::CheckNotZero:
        return check && check->checkState() != Qt::Unchecked;
    case When::CheckTicked:
        return check && check->checkState() == Qt::Checked;
    case When::CheckNotTicked:
        return check && check->checkState() != Qt::Checked;
    case When::Visible:
        return visibleProperty(w);
    }
    return false;
}

QString keyOf(const LineRow &row)
{
    // The result is empty when a row has neither key nor symbol; render then records no var.ini
    // value for it.
    return QString::fromUtf8(row.key ? row.key : row.symbol);
}

// The text a bare line writes: the box's number, or the key's default when the
// box holds none (only a box the user cannot reach gets this far).
QString bareText(const PageFile &page, const LineRow &row, const QString &text)
{
    if (fieldrules::isNumber(text))
        return text;
    // The page's settings table supplies the default under the same key that var.ini uses; a key
    // without a row there falls to 0, so the setq always has a value.
    if (const auto *s = settings::find(page.settings, keyOf(row)))
        return s->def.value();
    return QStringLiteral("0");
}

// Whether some part of `w` lies inside what its window shows: each frame,
// tab page and finally the window's client area cuts off what lies outside it.
bool insideVisibleArea(const QWidget *w)
{
    QRect r = w->geometry();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= p->rect();
        if (r.isEmpty())
            return false;
        if (p->isWindow())
            break;
        r.translate(p->pos());
    }
    return true;
}

// Whether the user can reach `w` to correct it: a disabled or hidden box, or
// one that lies outside its window's or tab's visible area, is written with
// its key's default instead of stopping OK.
bool userCanCorrect(const QWidget *w)
{
    return w && w->isEnabled() && visibleProperty(w) && insideVisibleArea(w);
}

} // namespace

QString lispString(const QString &text)
{
    QString out = text;
    // Backslashes must be doubled before quotes are escaped, or the backslash put before each
    // quote would be doubled too. For example, a\b"c becomes a\\b\"c.
    out.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    out.replace(QLatin1String("\""), QLatin1String("\\\""));
    return out;
}

QStringList listItems(QWidget *w)
{
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    const QString text = controlText(w);
    // Splitting an empty text would give one empty item, so it is turned into no items here. Empty
    // entries inside a text are kept: a;;b gives three.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
}

Output render(QWidget *window, const PageFile &page)
{
    Output out;
    for (const LineRow &row : page.lines) {
        // A dropped row gives neither a line nor a var.ini value. Several rows can therefore share
        // one symbol, each tied to a different option button, and only the selected one is
        // written.
        if (!condition(window, row))
            continue;
        const QString s = QString::fromUtf8(row.symbol ? row.symbol : "");
        // With the default gap and the comment C this reads ") ;C"; a null comment leaves nothing
        // after the semicolon.
        const QString tail = QLatin1Char(')') + QString::fromUtf8(row.gap) + QLatin1Char(';')
                             + QString::fromUtf8(row.comment);
        const QString v = QString::fromUtf8(row.value ? row.value : "");
        QString value;   // what stands after the symbol
        QString stored;  // what var.ini gets
        QWidget *w = control(window, row.control);
        switch (row.kind) {
        case Line::Comment:
            out.lines << QLatin1Char(';') + QString::fromUtf8(row.comment);
            continue;
        case Line::Literal:
            value = v;
            stored = v;
            break;
        case Line::QuotedChoice:
            value = QLatin1Char('"') + v + QLatin1Char('"');
            stored = v;
            break;
        case Line::Bare:
            stored = controlText(w);
            // The two texts can differ: with a comma as the separator, 2,5 stays 2,5 for var.ini
            // while the AutoLISP line gets a point. When the box holds no number, both take the
            // default from bareText.
            value = numfmt::lispNumber(bareText(page, row, stored));
            if (!fieldrules::isNumber(stored))
                stored = bareText(page, row, stored);
            break;
        case Line::Quoted:
            stored = controlText(w);
            value = QLatin1Char('"') + lispString(stored) + QLatin1Char('"');
            break;
        case Line::Path: {
            stored = controlText(w);
            QString copy = stored;
            // This call must come before LispPath is read below, since the value is taken from
            // there and not from the copy. Passing a copy keeps the control's own text for
            // var.ini.
            EscapeBackslashes(copy);
            value = QLatin1Char('"') + QString(LispPath).replace(QLatin1String("\""), QLatin1String("\\\""))
                    + QLatin1Char('"');
            break;
        }
        case Line::List: {
            // An empty list is saved as its one entry "Aucun" in both files.
            QStringList items = listItems(w);
            // The substitution happens before either text is built, so both files get the same
            // entry.
            if (items.isEmpty())
                items << QString::fromUtf8(EmptyListEntry);
            QString list = QStringLiteral("(list ");
            for (const QString &item : items)
                list += QLatin1Char('"') + lispString(item) + QStringLiteral("\" ");
            list += QLatin1Char(')');
            value = list;
            // Items a and b give (list "a" "b" ) in the AutoLISP line and a;b in var.ini, the form
            // that listItems splits again.
            stored = items.join(QLatin1Char(';'));
            break;
        }
        }
        // A list line without a comment closes with "))" and nothing after.
        const bool bareList = row.kind == Line::List && !row.comment;
        out.lines << QStringLiteral("(setq ") + s + QLatin1Char(' ') + value
                         + (bareList ? QStringLiteral(")") : tail);
        // Comment rows never get here, as they continue from inside the switch.
        const QString key = keyOf(row);
        if (!key.isEmpty())
            out.writes.append({key, stored});
    }
    return out;
}

void setProgramPages(std::span<const PageDefinition *const> pages)
{
    programPages = pages;
}

bool save(QWidget *window, const PageFile &page)
{
    if (!fieldrules::runFocusedRule(window))
        return false;
    for (const LineRow &row : page.lines) {
        if (row.kind != Line::Bare)
            continue;
        QWidget *w = control(window, row.control);
        if (userCanCorrect(w) && !fieldrules::isNumber(controlText(w))) {
            fieldrules::reportNotANumber(w);
            return false;
        }
    }
    const QString title = window->windowTitle();
    if (VariablesDir.isEmpty()) {
        // Named with its folder: the user has to find the file to mend it,
        // and a missing file is told apart from a missing key.
        const QString paths = GetWindowsDir() + QStringLiteral("\\quorva.ini");
        const messages::Id why = QFileInfo(winpath::hostPath(paths)).isFile() ? messages::VariablesKeyMissing
                                                                               : messages::PathsFileMissing;
        msgbox::information(messages::text(why).arg(winpath::shownPath(paths)) + QLatin1Char(' ')
                                + messages::text(messages::NothingSaved),
                            title);
        return false;
    }
    const Output out = render(window, page);
    const QString folder = UserFolder();
    const QString iniPath = folder + QStringLiteral("\\var.ini");
    QString error;
    // Two pages may save at once: var.ini is read for the merge and both
    // files are replaced under one lock, or one page's section would be lost.
    atomicfile::FolderLock lock(folder);
    // The lock ends before any message shows: the user may leave a message
    // on screen for as long as they like, and another page saving into this
    // folder meanwhile would wait for it and then be refused.
    auto refuse = [&lock, &title](const QString &message) {
        lock.unlock();
        msgbox::information(message, title);
        return false;
    };
    const QString nothingSaved = QStringLiteral("\r\n") + messages::text(messages::NothingSaved);
    if (!lock.lock(&error))
        return refuse(error + nothingSaved);
    // The leftovers of every file that an OK replaces here, whichever page
    // it was: var.ini and each page's AutoLISP file; no other file.
    QStringList saved{QStringLiteral("var.ini"), QString::fromUtf8(page.fileName)};
    for (const PageDefinition *other : programPages)
        saved << QString::fromUtf8(other->file.fileName);
    lock.removeLeftovers(saved);
    profile::Document ini;
    if (!ini.load(iniPath, &error))
        return refuse(error + nothingSaved);
    const QString section = QString::fromUtf8(page.section);
    // A box holding blanks at an end or a text between quotes would lose
    // them at the next load; they are written so that the load gives them back.
    for (const auto &[key, value] : out.writes)
        ini.write(section, key, profile::storedValue(value));
    QByteArray lsp;
    for (const QString &line : out.lines)
        lsp += ansi::encode(line) + "\r\n";
    const QString lspPath = folder + QLatin1Char('\\') + QString::fromUtf8(page.fileName);
    // var.ini goes first: should the program die between the two, the page
    // opens next time with the user's values (the add-on still loading the
    // previous AutoLISP file), and its next OK writes the pair again. The
    // other order would show the old values and write them back over the
    // new AutoLISP file.
    QStringList leftNew;
    if (!atomicfile::replaceFiles({{iniPath, ini.bytes()}, {lspPath, lsp}}, &error, &leftNew))
        return refuse(leftNew.isEmpty() ? error + nothingSaved : error);
    // An empty list control gets the entry it was saved as, so the window
    // shows what the files hold; only once they are written, since on a
    // failure the window keeps what the user left in it.
    for (const LineRow &row : page.lines) {
        if (row.kind != Line::List)
            continue;
        QWidget *w = control(window, row.control);
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->count() == 0)
            combo->addItem(QString::fromUtf8(EmptyListEntry));
        else if (auto *list = qobject_cast<QListWidget *>(w); list && list->count() == 0)
            list->addItem(QString::fromUtf8(EmptyListEntry));
    }
    return true;
}

} // namespace lisp
