// The message catalogue: entry n is line n of the file of the language,
// characters 6 onward, trimmed of blanks; a catalogue that cannot be loaded
// asks whether to debug and leaves one blank entry.
#include <QtTest>

#include "platform/winpath.h"
#include "shell/catalogue.h"
#include "testsupport.h"

#include <climits>
#include <memory>
#include <sys/stat.h>

using testsupport::MessageBoxRecorder;

namespace {

// Compared whole against the message box, so the wording, the accents and the CR LF between its
// two lines all have to match what a failed load shows.
const QString kLoadFailureText = QStringLiteral(
    "Une erreur non gérée est survenue dans la procédure LoadLegends().\r\n"
    "Voulez-vous déboguer le code maintenant ?");

using testsupport::windowsPath;

using testsupport::numberedCatalogue;

} // namespace

// Each test writes catalogue files into its own scratch folder, sets the global x_lang to a
// language code, calls LoadLegends and then checks its result, the global table Legends and the
// lookups through GetLegends. Legends is not reset between tests, so a test has to load, or fail
// to load, before it looks at an entry. Message boxes go to a recorder or handler, which answers
// them and keeps the requests for checking.
class CatalogueTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Tests create files under this host path; LoadLegends gets the same place as a Windows path
    // through windowsPath.
    QString host(const QString &relative) const { return m_dir->filePath(relative); }
    // The Lang folder as the program names it, with its final backslash.
    QString langFolder() const { return windowsPath(host(QStringLiteral("Lang"))) + QLatin1Char('\\'); }

    // The code goes into the file name unchanged and the bytes are written as given, so a row
    // controls its line ends and its ANSI characters exactly.
    void writeCatalogue(const QString &code, const QByteArray &bytes)
    {
        testsupport::writeFile(host(QStringLiteral("Lang/QuorvaMsg_") + code + QStringLiteral(".txt")), bytes);
    }

    // A QCOMPARE that fails in here returns from this helper only: the calling test is marked as
    // failed but goes on with its next line.
    void verifyLoadFailureDialog(const msgbox::Request &r)
    {
        QCOMPARE(r.kind, msgbox::Kind::CriticalYesNo);
        QCOMPARE(r.title, QStringLiteral("MainModule"));
        QCOMPARE(r.text, kLoadFailureText);
    }

private slots:
    // Qt Test runs this before each data row, not just once per test function, so no row sees the
    // files of another. Tests that need another language set x_lang after it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir(m_dir->path()).mkpath(QStringLiteral("Lang"));
        x_lang = QStringLiteral("FRA");
    }

    // Runs after a failed row too. The handler has to go because yesTriesTheLoadAgain installs a
    // lambda that refers to its own local variables, which no longer exist once the test has
    // returned.
    void cleanup()
    {
        msgbox::setHandler({});
        m_dir.reset();
    }

    void eachLineIsTheEntryOfItsNumber_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");

        const QByteArray outOfOrder = "0715 G\xe9n\xe9ral\r\n0002 Deux\r\n0001 Trois\r\n";
        QTest::newRow("codes out of order, line 1") << outOfOrder << 3 << 1 << QStringLiteral("Général");
        QTest::newRow("codes out of order, line 3") << outOfOrder << 3 << 3 << "Trois";
        // Characters 1 to 4 are the number and character 5, here a semicolon, is dropped whatever
        // it is; the remaining "  mot  " is trimmed to "mot".
        QTest::newRow("separator skipped, blanks trimmed") << QByteArray("0001;  mot  \r\n") << 1 << 1 << "mot";
        QTest::newRow("any separator") << QByteArray("0001xtexte\r\n") << 1 << 1 << "texte";
        QTest::newRow("inner blanks stay") << QByteArray("0001 un  deux \r\n") << 1 << 1 << "un  deux";
        // Tabs must survive at both ends. QString::trimmed() strips tabs as well as blanks, so it
        // would not pass this row.
        QTest::newRow("only blanks are trimmed") << QByteArray("0001 \tx\t\r\n") << 1 << 1 << "\tx\t";
        // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
        // tells the two decodings apart; the other two letters are the same in both.
        QTest::newRow("ANSI text") << QByteArray("0001 \x80 \xe0 \xff\r\n") << 1 << 1 << QStringLiteral("€ à ÿ");

        // Five characters of prefix and 295 letters make 300. The expected entry holds 255
        // characters, numbers 6 to 260 of the line, so the last 40 letters are cut off.
        QByteArray longLine = "0001 ";
        for (int i = 0; i < 295; ++i)
            longLine += char('a' + i % 26);
        QTest::newRow("300 characters") << longLine + "\r\n" << 1 << 1
                                        << QString::fromLatin1(longLine.mid(5, 255));

        // Six lines, of which 2 to 5 have no text. Each must still take its place in the table: if
        // one were dropped, "F" would move from entry 6 to a lower one.
        const QByteArray shortLines = "0001 A\r\n0003\r\n\r\n0004 \r\n0005     \r\n0006 F\r\n";
        QTest::newRow("4-character line") << shortLines << 6 << 2 << "";
        QTest::newRow("empty line") << shortLines << 6 << 3 << "";
        QTest::newRow("5-character line") << shortLines << 6 << 4 << "";
        QTest::newRow("line of blanks") << shortLines << 6 << 5 << "";
        QTest::newRow("numbering goes on after short lines") << shortLines << 6 << 6 << "F";
        QTest::newRow("last line without line end") << QByteArray("0001 A\r\n0002 B") << 2 << 2 << "B";
        // One line end makes one blank entry, and the load succeeds. A file of zero bytes has no
        // line at all and counts as a failed load, as the "empty file" row further down shows.
        QTest::newRow("a lone empty line") << QByteArray("\r\n") << 1 << 1 << "";
        QTest::newRow("CR alone ends a line") << QByteArray("0001 A\r0002 B\r") << 2 << 2 << "B";
        QTest::newRow("CR, LF and CR LF in one file")
            << QByteArray("0001 A\n0002 B\r0003 C\r\n0004 D") << 4 << 3 << "C";
        QTest::newRow("CR then CR LF: an empty line between")
            << QByteArray("0001 A\r\r\n0003 C\r\n") << 3 << 3 << "C";
    }
    void eachLineIsTheEntryOfItsNumber()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        QFETCH(int, entry);
        QFETCH(QString, text);
        writeCatalogue(QStringLiteral("FRA"), file);
        MessageBoxRecorder boxes;
        // A successful load returns the number of entries, which is also the size of Legends.
        // Entries count from 1 while the list counts from 0, so entry n is Legends.at(n - 1).
        QCOMPARE(LoadLegends(langFolder()), count);
        QCOMPARE(Legends.size(), count);
        QCOMPARE(GetLegends(entry), text);
        QCOMPARE(boxes.requests.size(), 0);
    }

    void theFolderMayLackItsFinalBackslash_data()
    {
        QTest::addColumn<bool>("finalBackslash");
        QTest::newRow("with") << true;
        QTest::newRow("without") << false;
    }
    void theFolderMayLackItsFinalBackslash()
    {
        QFETCH(bool, finalBackslash);
        writeCatalogue(QStringLiteral("ENG"), numberedCatalogue(QStringLiteral("E"), 7));
        x_lang = QStringLiteral("ENG");
        QString folder = langFolder();
        if (!finalBackslash)
            folder.chop(1);
        // The expected path has exactly one backslash before the file name in both rows, so it is
        // added when missing and not doubled when present.
        QCOMPARE(catalogueFile(folder), langFolder() + QStringLiteral("QuorvaMsg_ENG.txt"));
        QCOMPARE(LoadLegends(folder), 7);
        QCOMPARE(GetLegends(7), QStringLiteral("E7"));
    }

    void aFullCatalogueOf2150LinesLoadsEveryEntry()
    {
        writeCatalogue(QStringLiteral("FRA"), numberedCatalogue(QStringLiteral("F"), 2150));
        QCOMPARE(LoadLegends(langFolder()), 2150);
        QCOMPARE(GetLegends(294), QStringLiteral("F294"));
        QCOMPARE(GetLegends(2150), QStringLiteral("F2150"));
        QCOMPARE(GetLegends(2151), QString());
    }

    // Loads a long catalogue and then a short one. Entries 4 and 2150 existed after the first load
    // and must be empty after the second, so the table is replaced and not merely overwritten from
    // the start.
    void aSecondLoadReplacesEveryEntry()
    {
        writeCatalogue(QStringLiteral("FRA"), numberedCatalogue(QStringLiteral("F"), 2150));
        writeCatalogue(QStringLiteral("DEU"), numberedCatalogue(QStringLiteral("D"), 3));
        QCOMPARE(LoadLegends(langFolder()), 2150);
        x_lang = QStringLiteral("DEU");
        QCOMPARE(LoadLegends(langFolder()), 3);
        QCOMPARE(Legends.size(), 3);
        QCOMPARE(GetLegends(1), QStringLiteral("D1"));
        QCOMPARE(GetLegends(3), QStringLiteral("D3"));
        QCOMPARE(GetLegends(4), QString());
        QCOMPARE(GetLegends(2150), QString());
    }

    void theLanguageCodeIsUsedAsItIs()
    {
        // No case is folded: "eng" names its own file.
        writeCatalogue(QStringLiteral("eng"), numberedCatalogue(QStringLiteral("e"), 2));
        x_lang = QStringLiteral("eng");
        QCOMPARE(catalogueFile(langFolder()), langFolder() + QStringLiteral("QuorvaMsg_eng.txt"));
        QCOMPARE(LoadLegends(langFolder()), 2);
        QCOMPARE(GetLegends(2), QStringLiteral("e2"));
    }

    void folderAndFileAreFoundWithoutRegardToCase()
    {
        // A copied-over installation: "lang" for Lang, "eng" for the ENG file.
        QDir(m_dir->path()).mkpath(QStringLiteral("Quorva/lang"));
        // On a case-sensitive file system both parts of the requested path differ from the disk:
        // Lang against lang, and QuorvaMsg_eng.txt against QuorvaMsg_ENG.txt. The search has to
        // ignore case at each step of the path, not just in the last name.
        testsupport::writeFile(host(QStringLiteral("Quorva/lang/QuorvaMsg_ENG.txt")),
                               numberedCatalogue(QStringLiteral("E"), 3));
        x_lang = QStringLiteral("eng");
        MessageBoxRecorder boxes;
        QCOMPARE(LoadLegends(windowsPath(host(QStringLiteral("Quorva"))) + QStringLiteral("\\Lang")), 3);
        QCOMPARE(GetLegends(3), QStringLiteral("E3"));
        QCOMPARE(boxes.requests.size(), 0);
    }

    void aCataloguePathThatIsNoFileHereAsksToDebugWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("drive letter") << "drive";
    }
    void aCataloguePathThatIsNoFileHereAsksToDebugWithoutWaiting()
    {
        QFETCH(QString, kind);
        const QString file = host(QStringLiteral("Lang/QuorvaMsg_FRA.txt"));
        QString folder = langFolder();
        const QString start = QDir::currentPath();
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading blocks until something opens it for writing, and nothing
            // does here. The load must notice that this is no regular file before it opens it, or
            // the test hangs.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else {
            // The drive letter is no folder of the current one.
            QDir(m_dir->path()).mkpath(QStringLiteral("C:/Quorva/Lang"));
            // On the host "C:" is an ordinary folder name, so this catalogue is real and loadable.
            // It would be found if C:\Quorva\Lang were simply turned into the relative path
            // C:/Quorva/Lang, which is why the scratch folder becomes the current one.
            testsupport::writeFile(host(QStringLiteral("C:/Quorva/Lang/QuorvaMsg_FRA.txt")),
                                   numberedCatalogue(QStringLiteral("F"), 3));
            QDir::setCurrent(m_dir->path());
            folder = QStringLiteral("C:\\Quorva\\Lang\\");
        }
        MessageBoxRecorder boxes;
        const int loaded = LoadLegends(folder);
        // Restored before the first QCOMPARE, because a failing comparison returns at once and
        // would leave the process in a folder that cleanup() deletes.
        QDir::setCurrent(start);
        QCOMPARE(loaded, -1);
        QCOMPARE(boxes.requests.size(), 1);
        verifyLoadFailureDialog(boxes.requests.at(0));
        QCOMPARE(Legends.size(), 1);
    }

    void aCatalogueThatCannotBeLoadedAsksToDebugAndLeavesOneBlankEntry_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("folder");      // relative to the scratch folder
        QTest::addColumn<QString>("otherFile");   // a file that an unsafe code would reach
        QTest::addColumn<QByteArray>("content");  // of the catalogue of `code`, if any
        QTest::newRow("missing file") << "ITA" << "Lang" << "" << QByteArray();
        QTest::newRow("missing folder") << "FRA" << "Absent" << "" << QByteArray();
        // QByteArray("") is empty but not null, so the isNull() check in the test writes a file of
        // zero bytes; the rows with QByteArray() write no file for their code.
        QTest::newRow("empty file") << "FRA" << "Lang" << "" << QByteArray("");
        QTest::newRow("empty code") << "" << "Lang" << "" << QByteArray();
        // With this code the path is Lang\QuorvaMsg_X\..\..\evil.txt: up from QuorvaMsg_X to Lang,
        // up again to the scratch folder, where the test puts evil.txt.
        QTest::newRow("code with backslashes") << "X\\..\\..\\evil" << "Lang" << "evil.txt" << QByteArray();
        QTest::newRow("code with slashes") << "X/../../evil" << "Lang" << "evil.txt" << QByteArray();
        QTest::newRow("code with two points") << "ENG.." << "Lang" << "Lang/QuorvaMsg_ENG...txt" << QByteArray();
    }
    void aCatalogueThatCannotBeLoadedAsksToDebugAndLeavesOneBlankEntry()
    {
        QFETCH(QString, code);
        QFETCH(QString, folder);
        QFETCH(QString, otherFile);
        QFETCH(QByteArray, content);
        // A loaded catalogue first, to show that nothing of it is left.
        writeCatalogue(QStringLiteral("DEU"), numberedCatalogue(QStringLiteral("D"), 5));
        x_lang = QStringLiteral("DEU");
        QCOMPARE(LoadLegends(langFolder()), 5);

        x_lang = code;
        if (!content.isNull())
            writeCatalogue(code, content);
        const QString winFolder = windowsPath(host(folder)) + QLatin1Char('\\');
        if (!otherFile.isEmpty()) {
            // The host resolves ".." only through folders that exist, so QuorvaMsg_X has to be
            // there for the path to lead to the other file.
            QDir(m_dir->path()).mkpath(QStringLiteral("Lang/QuorvaMsg_X"));
            testsupport::writeFile(host(otherFile), numberedCatalogue(QStringLiteral("X"), 5));
            // Without the check of the code the file would be read.
            QVERIFY(QFile::exists(winpath::hostPath(catalogueFile(winFolder))));
        }
        MessageBoxRecorder boxes;
        QCOMPARE(LoadLegends(winFolder), -1);
        QCOMPARE(boxes.requests.size(), 1);
        verifyLoadFailureDialog(boxes.requests.at(0));
        // The earlier five entries are gone, but the table is not left empty: one blank entry
        // remains, and GetLegends gives the empty text for it as for entry 2, which lies outside.
        QCOMPARE(Legends.size(), 1);
        QCOMPARE(Legends.at(0).Text.trimmed(), QString());
        QCOMPARE(GetLegends(1), QString());
        QCOMPARE(GetLegends(2), QString());
    }

    void yesTriesTheLoadAgain()
    {
        // The first dialog is answered Yes once the file is there; the load
        // then succeeds without a second dialog.
        writeCatalogue(QStringLiteral("DEU"), numberedCatalogue(QStringLiteral("D"), 5));
        x_lang = QStringLiteral("DEU");
        QCOMPARE(LoadLegends(langFolder()), 5);
        x_lang = QStringLiteral("ENG");
        QList<msgbox::Request> requests;
        QStringList entry1DuringDialog;
        // The handler acts while LoadLegends is waiting for its answer. It writes the missing file
        // before it returns Yes, so the second attempt finds four entries.
        msgbox::setHandler([&](const msgbox::Request &r) {
            requests.append(r);
            entry1DuringDialog << GetLegends(1) + QLatin1Char('/') + QString::number(Legends.size());
            writeCatalogue(QStringLiteral("ENG"), numberedCatalogue(QStringLiteral("E"), 4));
            return msgbox::Answer::Yes;
        });
        QCOMPARE(LoadLegends(langFolder()), 4);
        QCOMPARE(requests.size(), 1);
        verifyLoadFailureDialog(requests.at(0));
        // "/1" means an empty entry 1 in a table of size 1. The table is therefore already cleared
        // when the dialog appears; with the German catalogue still in place this would read
        // "D1/5".
        QCOMPARE(entry1DuringDialog, QStringList({QStringLiteral("/1")}));
        QCOMPARE(GetLegends(4), QStringLiteral("E4"));
    }

    void theDialogComesBackAsLongAsTheCauseRemains()
    {
        x_lang = QStringLiteral("ENG");
        MessageBoxRecorder boxes;
        // No ENG file is ever written, so each Yes leads to another failure and another dialog.
        // The No ends the loop: three requests, and -1 as the result.
        boxes.answers = {msgbox::Answer::Yes, msgbox::Answer::Yes, msgbox::Answer::No};
        QCOMPARE(LoadLegends(langFolder()), -1);
        QCOMPARE(boxes.requests.size(), 3);
        for (const msgbox::Request &r : std::as_const(boxes.requests))
            verifyLoadFailureDialog(r);
        QCOMPARE(Legends.size(), 1);
    }

    void anEntryOutsideTheTableGivesTheEmptyTextWithoutADialog_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("entry");
        QTest::newRow("entry 0") << true << 0;
        QTest::newRow("negative") << true << -1;
        // With INT_MIN, subtracting 1 to get a list index overflows a signed int, so the range has
        // to be checked on the entry number itself.
        QTest::newRow("smallest") << true << INT_MIN;
        QTest::newRow("one beyond") << true << 4;
        QTest::newRow("largest") << true << INT_MAX;
        // After a failed load the table holds one blank entry, which makes 2 the first number
        // outside it.
        QTest::newRow("after a failed load, entry 2") << false << 2;
        QTest::newRow("after a failed load, entry 790") << false << 790;
    }
    void anEntryOutsideTheTableGivesTheEmptyTextWithoutADialog()
    {
        QFETCH(bool, loaded);
        QFETCH(int, entry);
        if (loaded) {
            writeCatalogue(QStringLiteral("FRA"), numberedCatalogue(QStringLiteral("F"), 3));
            QCOMPARE(LoadLegends(langFolder()), 3);
        } else {
            // This recorder takes the dialog of the failed load and ends with the block. The one
            // created after it therefore counts only what GetLegends might ask.
            MessageBoxRecorder failure;
            x_lang = QStringLiteral("ITA");
            QCOMPARE(LoadLegends(langFolder()), -1);
        }
        MessageBoxRecorder boxes;
        QCOMPARE(GetLegends(entry), QString());
        QCOMPARE(boxes.requests.size(), 0);
    }
};

// Supplies main(), which runs the private slots as tests. The moc file is included below it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same translation
// unit.
QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
