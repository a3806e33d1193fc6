// A page's AutoLISP line table and the one writer that walks it on OK: it
// writes the AutoLISP file and, after each line, the same key into the page's
// var.ini section; both files are replaced whole or not at all.
#pragma once

#include "pages/common/settings.h"

#include <QString>
#include <QStringList>
#include <span>

class QWidget;
struct PageDefinition;

namespace lisp {

enum class Line {
    Literal,       // (setq S V) ;C                    V fixed
    QuotedChoice,  // (setq S "V") ;C                  V fixed
    Bare,          // (setq S T) ;C                    T a number, "." as separator
    Quoted,        // (setq S "T") ;C                  T escaped
    Path,          // (setq S "T") ;C                  T with backslashes doubled
    List,          // (setq S (list "a" "b" ))         after its Comment row; " ;C" with a comment
    Comment,       // ;C                               no key
};

enum class When {
    Always,
    Selected,        // the option button `control` is selected
    CheckZero,       // the check box is unticked
    CheckNotZero,    // ticked or greyed
    CheckTicked,     // ticked
    CheckNotTicked,  // unticked or greyed
    Visible,         // the picture `control` has its Visible property on
};

struct LineRow {
    const char *symbol;
    Line kind;
    When when;
    const char *control;      // the box, list, option, check box or picture
    const char *value;        // V of fixed rows
    const char *comment;      // C, the text after ";"
    const char *gap = " ";    // what stands between ")" and ";"
    const char *key = nullptr;  // the var.ini key when it is not the symbol
};

struct PageFile {
    const char *section;   // as written: "Var_Gene"
    const char *fileName;  // "VAR_GENE.LSP", in UserFolder
    std::span<const settings::SettingRow> settings;  // defaults for unusable values
    std::span<const LineRow> lines;
};

// What an empty list is saved as, in the AutoLISP file and in var.ini; OK
// also adds it to the empty list control.
inline constexpr const char *EmptyListEntry = "Aucun";

// Text for an AutoLISP string: backslash and double quote escaped.
QString lispString(const QString &text);

// The items of a list control (QListWidget, or a ";"-joined value).
QStringList listItems(QWidget *control);

// The AutoLISP file and the var.ini writes, in order, as OK would write them,
// without touching any file. `lines` gets the file's lines (no line ends),
// `writes` the (key, value) pairs.
struct Output {
    QStringList lines;
    QList<QPair<QString, QString>> writes;
};
Output render(QWidget *window, const PageFile &page);

// Every settings page of the program, as the program hands them over once
// at start, before any page shows: an OK also removes what a killed save
// left of the other pages' AutoLISP files in its folder.
void setProgramPages(std::span<const PageDefinition *const> pages);

// The OK of a page: runs the focused box's rule, checks every box behind a
// bare line (a box that fails gets the validation message, its tab and the
// focus; a disabled or hidden one, or one outside the visible area of its
// window or tab, is written with its key's default), then writes both
// files. Returns false, with a message shown and nothing written, when
// anything fails; the caller ends the program on true.
bool save(QWidget *window, const PageFile &page);

} // namespace lisp
