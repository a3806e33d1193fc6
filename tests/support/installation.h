// A scratch installation of the add-on for the page tests: quorva.ini in a
// Windows folder that WINDIR names, the add-on folder with catalogues whose
// line n reads "<letter><n>", the user's folder for var.ini and the page's
// AutoLISP file, and the window shown and active as a user would have it.
// Also the checks that every page's OK and field rules share.
#pragma once

#include "testsupport.h"

#include "shell/forms.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

class QWidget;

namespace testsupport {

// What a page's tests need to know of it.
struct Page {
    const char *window;    // the class name forms::show takes
    const char *lispFile;  // the AutoLISP file OK writes into the user's folder
    const char *section;   // the var.ini section as the tests spell it
    const char *folder = nullptr;  // its folder of golden files (dataFile)
};

// The settings pages as their tests spell them.
inline constexpr Page kGeneral{"CGeneralForm", "VAR_GENE.LSP", "Var_gene", "general"};
inline constexpr Page kRebar{"CArmatureForm", "VAR_ARM.LSP", "Var_arm", "rebar"};
inline constexpr Page kMetal{"CMetalForm", "VAR_MET.LSP", "Var_metal", "metal"};
inline constexpr Page kRipa{"CRipaForm", "VAR_RIPA.LSP", "Var_ripa", "ripa"};
inline constexpr Page kPrefa{"CPrefaForm", "Var_prefa.lsp", "Var_prefa", "prefa"};
inline constexpr Page kTreil{"CTreillisForm", "VAR_TREI.LSP", "Var_treil", "treil"};
inline constexpr Page kMaps{"CMapsForm", "VAR_MAPS.LSP", "Var_maps", "maps"};
inline constexpr const Page *kPages[] = {&kGeneral, &kRebar, &kMetal, &kRipa, &kPrefa, &kTreil, &kMaps};

struct InstallationOptions {
    // quorva.ini's current user; "Default" keeps var.ini beside the user
    // folders, as the add-on does for that name.
    QString user = QStringLiteral("dupont");
    // false leaves quorva.ini without its Variables key.
    bool variablesKey = true;
    // The catalogues written, each with the letter its entries begin with;
    // the first is the French one the window starts with.
    QList<QPair<QString, QChar>> catalogues{{QStringLiteral("FRA"), QLatin1Char('E')}};
    // true: each open runs start-up as Main does first, on the files as they
    // are then: the path settings, the general section (which names the
    // language) and its catalogue.
    bool startUp = false;
};

class Installation {
public:
    // Writes the installation, then starts as Main does before a page
    // shows: the paths, x_lang "FRA" and its catalogue; the program's end
    // only sets `ended`.
    explicit Installation(const Page &page, const InstallationOptions &options = {});
    ~Installation();
    Installation(const Installation &) = delete;
    Installation &operator=(const Installation &) = delete;

    bool ended = false;

    QString root() const { return m_dir.path(); }
    QString userFolder() const;
    QString iniPath() const { return userFolder() + QStringLiteral("/var.ini"); }
    QString lspPath() const { return userFolder() + QLatin1Char('/') + QLatin1String(m_page.lispFile); }
    const Page &page() const { return m_page; }

    // Entry n of the French catalogue, as a caption or a message shows it.
    QString entry(int n) const;

    void writeVarIni(const QByteArray &bytes) const { writeFile(iniPath(), bytes); }
    void writeVarIni(const QStringList &lines) const { writeVarIni(crlfLines(lines)); }
    // var.ini holding one section (the page's unless named) of "key=value" lines.
    void writeSection(const QStringList &lines, const QString &section = QString()) const;
    void writeCatalogue(const QString &lang, QChar letter) const;

    // The files of the user's folder, by name.
    QStringList userFiles() const;

    // Shows the page's window and makes it the active window.
    Form *open();
    // Unloads every window and opens the page again, as a new start would.
    Form *reopen();

private:
    QTemporaryDir m_dir;
    Page m_page;
    QString m_user;
    QChar m_letter;
    bool m_startUp;
};

// The installation of page P, whose window class is W, with the golden
// files of its folder: PageInstallation<CMapsForm, kMaps>.
template <class W, const Page &P> class PageInstallation : public Installation {
public:
    explicit PageInstallation(const InstallationOptions &options = {}) : Installation(P, options) {}
    W *open() { return qobject_cast<W *>(Installation::open()); }
    W *reopen() { return qobject_cast<W *>(Installation::reopen()); }

    // A golden file of the page's folder: dataFile("stored.lsp").
    static QByteArray dataFile(const char *name) { return testsupport::dataFile(P.folder, name); }
};

// Compares a written file with its golden copy: line by line first, so that
// a failure names the first differing line, then byte for byte (CR LF and
// the last line end included).
bool compareGolden(const QByteArray &actual, const QByteArray &golden, const char *what, const char *file,
                   int line);

// Presses OK (cmdOK) at once: no message, the program ends, and the
// AutoLISP file and var.ini equal their golden copies.
bool okAtOnceWritesTheGoldenFiles(Installation &inst, const QByteArray &lspGolden, const QByteArray &iniGolden,
                                  const char *file, int line);

// The file `locked` (the AutoLISP file or var.ini) carries no write
// permission bit, so the write is refused whoever runs the program: `box`
// takes `typed`, `press` runs OK, and then one message names the file, both
// old files stay whole and the window stays open with the text typed.
bool expectReadOnlyKeepsFiles(Installation &inst, const QString &locked, const QByteArray &oldLsp,
                              const QByteArray &oldIni, const char *box, const QString &typed,
                              const std::function<void(QWidget *)> &press, const char *file, int line);

// After OK met a box holding no number: one "not a number" message, the
// box's tab current (tab < 0: not checked), the focus in the box, the
// program still running, no AutoLISP file and var.ini as it was (null: none).
bool expectOkStoppedOnBox(const Installation &inst, const MessageBoxRecorder &boxes, QWidget *window,
                          const char *box, int tab, const QByteArray &iniBefore, const char *file, int line);

// After Annuler or a return to the menu: no AutoLISP file, var.ini as it was
// (null: none).
bool expectNothingWritten(const Installation &inst, const QByteArray &iniBefore, const char *file, int line);

// One field rule as the user meets it: the box entered (its tab made
// current) shows its whole text selected (when `selectedOnEntry`), takes `typed`, and the focus moves
// to `leaveTo`; the box then holds `result`. A reported case gives one "not
// a number" message and keeps the focus in the box with its text selected;
// any other leaves no message and the focus where it went. The program
// never ends.

// A row of a page's table of field rules: under the "," (French) or "."
// locale, `typed` into `box` leaves `result`, with a message or not.
struct RuleRow {
    bool comma;
    const char *box, *typed, *result;
    bool reported;
};
struct RuleCase {
    QString box, typed, result;
    bool reported = false;
    bool comma = false;
};
// Adds the columns comma, box, typed, result, reported and one row per
// rule, named "<comma|point> <box> '<typed>'".
void addRuleRows(std::initializer_list<RuleRow> rows, const char *comma = ",", const char *point = ".");
// The current row of such a table, its locale made the default.
RuleCase fetchRuleCase();

bool expectRuleOnLeaving(const Installation &inst, const MessageBoxRecorder &boxes, QWidget *window,
                         const QString &box, const QString &typed, const QString &result, bool reported,
                         const char *leaveTo, bool selectedOnEntry, const char *file, int line);

} // namespace testsupport

#define COMPARE_GOLDEN(actual, golden)                                                                          \
    do {                                                                                                        \
        if (!testsupport::compareGolden((actual), (golden), #actual, __FILE__, __LINE__))                       \
            return;                                                                                             \
    } while (false)

#define OK_AT_ONCE_WRITES_GOLDEN(inst, lspGolden, iniGolden)                                                    \
    do {                                                                                                        \
        if (!testsupport::okAtOnceWritesTheGoldenFiles((inst), (lspGolden), (iniGolden), __FILE__, __LINE__))   \
            return;                                                                                             \
    } while (false)

#define EXPECT_READ_ONLY_KEEPS_FILES(inst, locked, oldLsp, oldIni, box, typed, press)                           \
    do {                                                                                                        \
        if (!testsupport::expectReadOnlyKeepsFiles((inst), (locked), (oldLsp), (oldIni), (box), (typed),       \
                                                   (press), __FILE__, __LINE__))                                \
            return;                                                                                             \
    } while (false)

#define EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, box, tab, iniBefore)                                      \
    do {                                                                                                        \
        if (!testsupport::expectOkStoppedOnBox((inst), (boxes), (window), (box), (tab), (iniBefore), __FILE__,  \
                                               __LINE__))                                                       \
            return;                                                                                             \
    } while (false)

#define EXPECT_NOTHING_WRITTEN(inst, iniBefore)                                                                 \
    do {                                                                                                        \
        if (!testsupport::expectNothingWritten((inst), (iniBefore), __FILE__, __LINE__))                        \
            return;                                                                                             \
    } while (false)

#define EXPECT_RULE_ON_LEAVING(inst, boxes, window, box, typed, result, reported, leaveTo, selectedOnEntry)     \
    do {                                                                                                        \
        if (!testsupport::expectRuleOnLeaving((inst), (boxes), (window), (box), (typed), (result), (reported), \
                                              (leaveTo), (selectedOnEntry), __FILE__, __LINE__))                \
            return;                                                                                             \
    } while (false)
