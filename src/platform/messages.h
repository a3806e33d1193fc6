// The sentences the program writes itself, beyond the add-on's catalogue (whose
// files come with the add-on and hold none of them): one table, a row per
// message in the add-on's four languages, looked up in the user's language.
#pragma once

#include <QString>

#include <span>

namespace messages {

// Arguments are written %1, %2... and stand in every language. A file or a
// folder is given as winpath::shownPath() names it, the one form in which
// every message shows a path.
enum Id {
    EntryHoldsSeparator,     // Ajouter refuses an entry holding ";"
    NameNotStorable,         // %1 the chosen file's name
    CannotRead,              // %1 the file, %2 the reason
    CannotWrite,             // %1 the file, %2 the reason
    FileReadOnly,            // a reason
    FileIsFolder,            // a reason
    FileNotRegular,          // a reason
    OldContentNotPutBack,    // %1 the file, %2 the system's reason
    NewFileNotRemoved,       // %1 the file, %2 the system's reason
    SaveInProgress,          // %1 the folder, %2 the lock file's name
    VariablesKeyMissing,     // %1 quorva.ini
    PathsFileMissing,        // %1 quorva.ini
    NothingSaved,
    NoDisplay,
    MessageCount
};

struct Row {
    Id id;
    // UTF-8, in the order of the add-on's language codes.
    const char *fra;
    const char *eng;
    const char *deu;
    const char *ita;
};

// Every message, in the order of Id.
std::span<const Row> rows();

// The language of every later lookup: the user's language code (x_lang),
// handed over whenever it is set.
void setLanguage(const QString &code);

// The text of `id` in `language`: FRA, ENG, DEU or ITA in any letter case (as
// the catalogue file of that code is found); French for any other code.
QString text(Id id, const QString &language);

// The text of `id` in the language set last (French before any).
QString text(Id id);

} // namespace messages
