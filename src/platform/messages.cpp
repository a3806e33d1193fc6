// The program's own sentences in the add-on's four languages.
#include "platform/messages.h"

#include <iterator>

namespace messages {
namespace {

// One row per message, in the order of Id; the French texts are the
// program's first wording and are matched by the tests byte for byte.
constexpr Row kRows[] = {
    {EntryHoldsSeparator,
     "Une entrée ne peut pas contenir \";\" : ce caractère sépare les entrées enregistrées de la liste. "
     "L'entrée n'a pas été ajoutée.",
     "An entry cannot contain \";\": this character separates the entries of the list when it is saved. "
     "The entry was not added.",
     "Ein Eintrag darf kein „;“ enthalten: Dieses Zeichen trennt beim Speichern die Einträge der Liste. "
     "Der Eintrag wurde nicht hinzugefügt.",
     "Una voce non può contenere \";\": questo carattere separa le voci dell'elenco quando viene salvato. "
     "La voce non è stata aggiunta."},
    {NameNotStorable,
     "Le nom \"%1\" contient un caractère que les fichiers de réglages ne peuvent pas enregistrer. "
     "Choisissez un autre fichier ou renommez celui-ci.",
     "The name \"%1\" contains a character that the settings files cannot store. "
     "Choose another file or rename this one.",
     "Der Name „%1“ enthält ein Zeichen, das die Einstellungsdateien nicht speichern können. "
     "Wählen Sie eine andere Datei aus, oder benennen Sie diese Datei um.",
     "Il nome \"%1\" contiene un carattere che i file delle impostazioni non possono memorizzare. "
     "Scegliere un altro file o rinominare questo file."},
    {CannotRead,
     "Impossible de lire %1 : %2",
     "Cannot read %1: %2",
     "%1 kann nicht gelesen werden: %2",
     "Impossibile leggere %1: %2"},
    {CannotWrite,
     "Impossible d'écrire %1 : %2",
     "Cannot write %1: %2",
     "%1 kann nicht geschrieben werden: %2",
     "Impossibile scrivere %1: %2"},
    {FileReadOnly,
     "le fichier est en lecture seule",
     "the file is read-only",
     "die Datei ist schreibgeschützt",
     "il file è di sola lettura"},
    {FileIsFolder,
     "c'est un dossier",
     "it is a folder",
     "es handelt sich um einen Ordner",
     "si tratta di una cartella"},
    {FileNotRegular,
     "ce n'est pas un fichier ordinaire",
     "it is not a regular file",
     "es handelt sich um keine normale Datei",
     "non si tratta di un file normale"},
    {OldContentNotPutBack,
     "L'ancien contenu de %1 n'a pas pu être remis (%2) : ce fichier contient les nouvelles valeurs.",
     "The previous content of %1 could not be restored (%2): this file holds the new values.",
     "Der vorherige Inhalt von %1 konnte nicht wiederhergestellt werden (%2): "
     "Diese Datei enthält die neuen Werte.",
     "Impossibile ripristinare il contenuto precedente di %1 (%2): questo file contiene i nuovi valori."},
    {NewFileNotRemoved,
     "%1, qui n'existait pas, n'a pas pu être supprimé (%2) : ce fichier contient les nouvelles valeurs.",
     "%1, which did not exist before, could not be deleted (%2): this file holds the new values.",
     "%1 war vorher nicht vorhanden und konnte nicht gelöscht werden (%2): "
     "Diese Datei enthält die neuen Werte.",
     "Impossibile eliminare %1, che prima non esisteva (%2): questo file contiene i nuovi valori."},
    {SaveInProgress,
     "Impossible d'écrire dans %1 : un autre enregistrement y est en cours (%2).",
     "Cannot write to %1: another save is in progress there (%2).",
     "In %1 kann nicht geschrieben werden: Dort läuft bereits ein anderer Speichervorgang (%2).",
     "Impossibile scrivere in %1: è già in corso un altro salvataggio (%2)."},
    {VariablesKeyMissing,
     "Le dossier des variables n'est pas défini : %1 ne donne pas la clé \"Variables\" de la section [Chemins].",
     "The variables folder is not defined: %1 has no key \"Variables\" in the section [Chemins].",
     "Der Variablenordner ist nicht festgelegt: %1 enthält im Abschnitt [Chemins] keinen Schlüssel „Variables“.",
     "La cartella delle variabili non è definita: %1 non contiene la chiave \"Variables\" nella sezione "
     "[Chemins]."},
    {PathsFileMissing,
     "Le dossier des variables n'est pas défini : %1 est introuvable.",
     "The variables folder is not defined: %1 cannot be found.",
     "Der Variablenordner ist nicht festgelegt: %1 wurde nicht gefunden.",
     "La cartella delle variabili non è definita: impossibile trovare %1."},
    {NothingSaved,
     "Rien n'a été enregistré.",
     "Nothing was saved.",
     "Es wurde nichts gespeichert.",
     "Non è stato salvato nulla."},
    {NoDisplay,
     "Quorva a besoin d'un affichage : lancez-le depuis un bureau, ou sous xvfb-run "
     "(ni DISPLAY ni WAYLAND_DISPLAY n'est défini).",
     "Quorva needs a display: start it from a desktop, or under xvfb-run "
     "(neither DISPLAY nor WAYLAND_DISPLAY is set).",
     "Quorva benötigt eine Anzeige: Starten Sie es auf einem Desktop oder mit xvfb-run "
     "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).",
     "Quorva richiede un display: avviarlo da un desktop o con xvfb-run "
     "(non è impostata né DISPLAY né WAYLAND_DISPLAY)."},
};

// Runs at compile time and compares each row's id with its position, because text() takes
// kRows[id] directly instead of searching. With the rows of CannotRead (2) and CannotWrite (3)
// swapped, index 2 would hold id 3 and the result would be false; unchecked, a failed read would
// be reported as a failed write.
constexpr bool oneRowPerMessageInOrder()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].id != Id(i))
            return false;
    }
    // The loop alone cannot notice rows missing at the end: 13 rows with ids 0 to 12 would pass
    // it. kRows takes its size from its initialiser, so the count has to be compared with
    // MessageCount as well.
    return std::size(kRows) == MessageCount;
}
// An Id added without its row, or in another place than its row, stops the build here. Only ids
// are checked: a text left out of a row would be a null pointer and still compile.
static_assert(oneRowPerMessageInOrder(), "a row per message, in the order of Id");

// Holds the language shared by setLanguage(), which assigns through the reference, and the
// one-argument text(). As a local static it is built on first use, so a call made while other
// globals are being initialised still finds it constructed.
QString &currentLanguage()
{
    // Starts as a null string, which equals none of the codes tested in text(), hence French until
    // a language is set.
    static QString code;
    return code;
}

} // namespace

// The span points into the static table and copies nothing, so it stays valid for the whole run
// and can be indexed by Id just as kRows is.
std::span<const Row> rows()
{
    return kRows;
}

// The code is stored unchecked; an unknown one shows its effect only at lookup, as French. Strings
// already returned by text() keep their language.
void setLanguage(const QString &code)
{
    currentLanguage() = code;
}

// The placeholders come back unfilled. A caller with two arguments should pass both to one arg()
// call, as Document::load does: in chained calls, a path containing "%2" would itself be filled in
// by the second.
QString text(Id id, const QString &language)
{
    // There is no bounds check: MessageCount is a count, not a message, and would index one past
    // the last row.
    const Row &row = kRows[id];
    // Compares the whole code, ignoring case only: "eng" matches ENG, while "EN" or "ENG " with a
    // blank does not.
    auto is = [&language](const char *code) {
        return language.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
    };
    // FRA needs no test, since it ends in the last branch with every unmatched code. For "deu" the
    // first test fails, the second holds, and row.deu is taken.
    const char *chosen = is("ENG") ? row.eng : is("DEU") ? row.deu : is("ITA") ? row.ita : row.fra;
    // The literals contain accented letters and German quotation marks in several bytes each, so
    // they must be decoded as UTF-8; read as Latin-1, "é" would become two characters.
    return QString::fromUtf8(chosen);
}

// The language is looked up at each call, so a change applies from the next message on.
QString text(Id id)
{
    return text(id, currentLanguage());
}

} // namespace messages
