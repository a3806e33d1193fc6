/*
 * Builds a throwaway installation on disk, runs one page's window against it and checks the files,
 * messages and focus that result. The constructor writes the files and sets WINDIR before the
 * program's settings and catalogue are loaded; open() then shows the page, and the check functions
 * work on that window. They take the test's file and line and return false at the first failure.
 * The loaded forms, the end handler, WINDIR, x_lang and the default locale belong to the whole
 * process, so two Installation objects alive together would disturb each other.
 */
#include "app/program.h"
#include "installation.h"

#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

// The checks below report at the test's own line and stop the helper, whose
// macro then returns from the test function.
#define H_VERIFY(cond)                                                                                          \
    do {                                                                                                        \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, "", file, line))                                    \
            return false;                                                                                       \
    } while (false)
// The message is evaluated even when the condition holds, so it must be a valid expression in both
// cases.
#define H_VERIFY2(cond, message)                                                                                \
    do {                                                                                                        \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, (message), file, line))                             \
            return false;                                                                                       \
    } while (false)
#define H_COMPARE(actual, expected)                                                                             \
    do {                                                                                                        \
        if (!QTest::qCompare((actual), (expected), #actual, #expected, file, line))                             \
            return false;                                                                                       \
    } while (false)

namespace testsupport {

namespace {

// Enough entries for every caption and message the pages use.
constexpr int kCatalogueEntries = 2200;

// Returns true once the button was found and clicked. click() does nothing on a disabled button,
// so callers judge OK by its effects.
bool pressOk(QWidget *window, const char *file, int line)
{
    auto *ok = control<QAbstractButton>(window, "cmdOK");
    H_VERIFY(ok);
    ok->click();
    return true;
}

} // namespace

// "Default" becomes an empty m_user, which userFolder() reads as the shared folder, while
// quorva.ini below still gets the name itself. m_dir is declared first among the private members,
// so root() is usable throughout the body.
Installation::Installation(const Page &page, const InstallationOptions &options)
    : m_page(page)
    , m_user(options.user == QLatin1String("Default") ? QString() : options.user)
    , m_letter(options.catalogues.value(0).second)
    , m_startUp(options.startUp)
{
    const QString r = root();
    QDir().mkpath(r + QStringLiteral("/Windows"));
    QDir().mkpath(r + QStringLiteral("/quorva/Lang"));
    QDir().mkpath(userFolder());
    QStringList ini{QStringLiteral("[Chemins]"),
                    QStringLiteral("Quorva=") + windowsPath(r + QStringLiteral("/quorva"))};
    // Without the key the files still go under /vars: userFolder() does not look at this option.
    if (options.variablesKey)
        ini << QStringLiteral("Variables=") + windowsPath(r + QStringLiteral("/vars"));
    ini << QStringLiteral("[Users]") << QStringLiteral("actuel=") + options.user;
    writeFile(r + QStringLiteral("/Windows/quorva.ini"), crlfLines(ini));
    for (const auto &[lang, letter] : options.catalogues)
        writeCatalogue(lang, letter);
    // Set before ReadPathSettings(), which has to find this quorva.ini and not one of the machine.
    qputenv("WINDIR", windowsPath(r + QStringLiteral("/Windows")).toLocal8Bit());

    forms::resetForTests();
    registerForms(app::program());
    ReadPathSettings();
    x_lang = QStringLiteral("FRA");
    LoadLegends(catalogueFolder());
    // Set after resetForTests(), the same order as in reopen(). The handler captures this, so the
    // destructor has to replace it.
    forms::setEndHandler([this] { ended = true; });
}

// Unloads the windows while their folder still exists, as m_dir is destroyed only after this body.
// The empty handler drops the captured this, and the C locale undoes what fetchRuleCase() may have
// set, so the next test starts from the same state.
Installation::~Installation()
{
    forms::resetForTests();
    forms::setEndHandler([] {});
    QLocale::setDefault(QLocale::c());
}

QString Installation::userFolder() const
{
    // User "dupont" gives root/vars/dupont; "Default", stored as empty, gives root/vars.
    return m_user.isEmpty() ? root() + QStringLiteral("/vars") : root() + QStringLiteral("/vars/") + m_user;
}

// With the default letter E, entry(790) is "E790".
QString Installation::entry(int n) const
{
    return QString(m_letter) + QString::number(n);
}

void Installation::writeSection(const QStringList &lines, const QString &section) const
{
    // For kMetal and no section named, the first line written is [Var_metal].
    const QString name = section.isEmpty() ? QString::fromLatin1(m_page.section) : section;
    writeVarIni(QStringList{QLatin1Char('[') + name + QLatin1Char(']')} + lines);
}

void Installation::writeCatalogue(const QString &lang, QChar letter) const
{
    writeFile(root() + QStringLiteral("/quorva/Lang/QuorvaMsg_") + lang + QStringLiteral(".txt"),
              numberedCatalogue(QString(letter), kCatalogueEntries));
}

QStringList Installation::userFiles() const
{
    // Hidden files are listed too, so a leftover whose name starts with a dot is seen. Subfolders
    // are not listed.
    return QDir(userFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

Form *Installation::open()
{
    // The constructor has already loaded paths and legends, but a test may have rewritten the
    // files since. The legends come last because the folder and the language depend on the two
    // calls before.
    if (m_startUp) {
        ReadPathSettings();
        app::program().loadStartUpSettings();
        LoadLegends(catalogueFolder());
    }
    Form *window = forms::show(QString::fromLatin1(m_page.window));
    if (!window)
        return nullptr;
    // QApplication::focusWidget() reports a widget only while a window of the program is active,
    // and the focus checks rely on it. Null therefore means either no window or one that never
    // became active.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// The files stay as the last run left them. The old window is unloaded, so pointers to it must not
// be used afterwards.
Form *Installation::reopen()
{
    forms::resetForTests();
    ended = false;
    forms::setEndHandler([this] { ended = true; });
    return open();
}

bool compareGolden(const QByteArray &actual, const QByteArray &golden, const char *what, const char *file,
                   int line)
{
    // An empty golden copy fails at once; otherwise an empty output would match it.
    H_VERIFY2(!golden.isEmpty(), qPrintable(QStringLiteral("no golden file for %1").arg(QLatin1String(what))));
    H_COMPARE(lines(actual), lines(golden));
    H_COMPARE(actual, golden);
    return true;
}

bool okAtOnceWritesTheGoldenFiles(Installation &inst, const QByteArray &lspGolden, const QByteArray &iniGolden,
                                  const char *file, int line)
{
    // Recording starts before open(), so a message raised while the page loads fails the test too.
    MessageBoxRecorder boxes;
    QWidget *window = inst.open();
    H_VERIFY(window);
    if (!pressOk(window, file, line))
        return false;
    H_VERIFY(boxes.requests.isEmpty());
    H_VERIFY(inst.ended);
    if (!compareGolden(readFile(inst.lspPath()), lspGolden, inst.page().lispFile, file, line))
        return false;
    return compareGolden(readFile(inst.iniPath()), iniGolden, "var.ini", file, line);
}

bool expectReadOnlyKeepsFiles(Installation &inst, const QString &locked, const QByteArray &oldLsp,
                              const QByteArray &oldIni, const char *box, const QString &typed,
                              const std::function<void(QWidget *)> &press, const char *file, int line)
{
    writeFile(inst.lspPath(), oldLsp);
    writeFile(inst.iniPath(), oldIni);
    H_VERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    MessageBoxRecorder boxes;
    QWidget *window = inst.open();
    auto *edit = control<TextBox>(window, box);
    // No check may return between locking the file and restoring its permissions. A missing box is
    // therefore skipped here and reported later, and pressOk()'s result can be ignored because its
    // failure is already recorded.
    if (edit) {
        edit->setBoxText(typed);
        if (press)
            press(window);
        else
            pressOk(window, file, line);
    }
    // Restored before the first check that can return, so a failing test does not leave the file
    // locked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    H_VERIFY(window);
    H_VERIFY2(edit, box);
    H_VERIFY(!inst.ended);
    H_COMPARE(boxes.requests.size(), 1);
    const QString name = QFileInfo(locked).fileName();
    H_VERIFY2(boxes.requests[0].text.contains(name), qPrintable(boxes.requests[0].text));
    H_COMPARE(readFile(inst.lspPath()), oldLsp);
    H_COMPARE(readFile(inst.iniPath()), oldIni);
    // The same window must still be loaded; this is checked before window and edit are used again.
    H_COMPARE(static_cast<QWidget *>(forms::loaded(QString::fromLatin1(inst.page().window))), window);
    H_VERIFY(window->isVisible());
    H_COMPARE(edit->text(), typed);
    return true;
}

bool expectOkStoppedOnBox(const Installation &inst, const MessageBoxRecorder &boxes, QWidget *window,
                          const char *box, int tab, const QByteArray &iniBefore, const char *file, int line)
{
    H_VERIFY(window);
    H_VERIFY(!inst.ended);
    H_COMPARE(static_cast<QWidget *>(forms::loaded(QString::fromLatin1(inst.page().window))), window);
    // The count comes first, since the next lines index the list.
    H_COMPARE(boxes.requests.size(), 1);
    H_COMPARE(boxes.requests[0].text, inst.entry(790));
    H_COMPARE(boxes.requests[0].title, inst.entry(791));
    // Tab 0 is a real tab and is checked; a negative value also suits pages without SSTab1.
    if (tab >= 0) {
        auto *tabs = control<TabDialog>(window, "SSTab1");
        H_VERIFY(tabs);
        H_COMPARE(tabs->Tab(), tab);
    }
    QWidget *b = control(window, box);
    H_VERIFY2(b, box);
    H_COMPARE(QApplication::focusWidget(), b);
    return expectNothingWritten(inst, iniBefore, file, line);
}

bool expectNothingWritten(const Installation &inst, const QByteArray &iniBefore, const char *file, int line)
{
    H_VERIFY(!QFile::exists(inst.lspPath()));
    // Null, not empty, means that no var.ini may exist; an empty but non-null array is compared
    // with the file's content. The macros' do-while form lets this if and else stand without
    // braces.
    if (iniBefore.isNull())
        H_VERIFY(!QFile::exists(inst.iniPath()));
    else
        H_COMPARE(readFile(inst.iniPath()), iniBefore);
    return true;
}

void addRuleRows(std::initializer_list<RuleRow> rows, const char *comma, const char *point)
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("reported");
    // A row under "," that types 1,5 into box X is named ", X '1,5'". The values must follow the
    // order of the columns above.
    for (const RuleRow &r : rows)
        QTest::addRow("%s %s '%s'", r.comma ? comma : point, r.box, r.typed)
            << r.comma << QString::fromUtf8(r.box) << QString::fromUtf8(r.typed) << QString::fromUtf8(r.result)
            << r.reported;
}

RuleCase fetchRuleCase()
{
    QFETCH(bool, comma);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, reported);
    // Only QLocale objects made by default from now on follow this, so fetch the row before
    // opening the page.
    QLocale::setDefault(comma ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
    // Filled by position in RuleCase's order, where comma comes last, unlike in the table's
    // columns.
    return {box, typed, result, reported, comma};
}

// The recorder is the caller's and is not cleared here, so it must hold no earlier message when
// the rule is tried.
bool expectRuleOnLeaving(const Installation &inst, const MessageBoxRecorder &boxes, QWidget *window,
                         const QString &box, const QString &typed, const QString &result, bool reported,
                         const char *leaveTo, bool selectedOnEntry, const char *file, int line)
{
    H_VERIFY(window);
    auto *b = window->findChild<TextBox *>(box);
    H_VERIFY2(b, qPrintable(box));
    QWidget *next = control(window, leaveTo);
    H_VERIFY2(next, leaveTo);
    H_VERIFY(enter(window, b));
    if (selectedOnEntry)
        H_COMPARE(b->selectedText(), b->text());
    b->setBoxText(typed);
    next->setFocus(Qt::TabFocusReason);
    // Lets events posted by the focus change run before the text and the focus are read.
    QCoreApplication::processEvents();
    H_COMPARE(b->text(), result);
    H_VERIFY(!inst.ended);
    if (reported) {
        H_COMPARE(boxes.requests.size(), 1);
        H_COMPARE(boxes.requests[0].text, inst.entry(790));
        H_COMPARE(boxes.requests[0].title, inst.entry(791));
        H_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b));
        // An empty box passes this, as both strings are then empty.
        H_COMPARE(b->selectedText(), b->text());
    } else {
        H_VERIFY(boxes.requests.isEmpty());
        H_COMPARE(QApplication::focusWidget(), next);
    }
    return true;
}

} // namespace testsupport
