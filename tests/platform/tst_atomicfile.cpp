// Files are replaced all or nothing: every target keeps its old or its new
// content whole, whatever fails.
#include <QtTest>

#include "platform/atomicfile.h"
#include "testsupport.h"

#include <sys/stat.h>

#include <thread>

namespace {

using testsupport::windowsPath;

// Runs atomicfile against real files in temporary folders, then checks the returned error and what
// the disk holds: contents, permissions, links and the folder listing, where a forgotten temporary
// file would show. Failures come either from the file system (a missing folder, a read-only file,
// a FIFO) or from a fault hook that makes a chosen step report an errno value. The hook is state
// shared by the whole process, so it is reset after each test. The last two tests cover
// FolderLock, first with two locks on one folder, then with a thread that releases a lock while
// another is waited for.
constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

const QByteArray kOldLisp("(setq old 1)\r\n");
const QByteArray kOldIni("[Var_Arm]\r\nold=1\r\n");

// A folder holding an old var.ini and AutoLISP file.
struct TwoFiles {
    // Must stay declared before ini and lsp: members are initialised in declaration order, and
    // both paths are built from dir.
    QTemporaryDir dir;
    QString ini = dir.filePath("var.ini");
    QString lsp = dir.filePath("VAR_ARM.LSP");
    TwoFiles()
    {
        testsupport::writeFile(ini, kOldIni);
        testsupport::writeFile(lsp, kOldLisp);
    }
    bool replace(QString *error, QStringList *leftNew = nullptr) const
    {
        // The order matters to the tests: var.ini comes first, so a fault on renaming the AutoLISP
        // file strikes when var.ini already has its new content and has to be put back.
        return atomicfile::replaceFiles({{windowsPath(ini), QByteArray(20000, 'i')},
                                         {windowsPath(lsp), "(setq new 2)\r\n"}},
                                        error, leftNew);
    }
    // Hidden files are included so that a leftover temporary file with a dot name would show. The
    // sort is case-sensitive, which puts VAR_ARM.LSP before var.ini.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class AtomicFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyTargetGetsItsNewContentAndNoTemporaryFileStays();
    void aReplacedFileKeepsItsPermissions();
    void aMissingFolderFailsNamingTheFileAndIsNotMade();
    void aReadOnlyTargetIsRefusedAndLeftWhole();
    void aTargetThatIsNoRegularFileIsRefusedBeforeAnythingIsWritten();
    void aLaterFailureGivesEarlierTargetsTheirOldContent_data();
    void aLaterFailureGivesEarlierTargetsTheirOldContent();
    void aFailedWriteOrFlushReplacesNothing_data();
    void aFailedWriteOrFlushReplacesNothing();
    void aFailedPutBackNamesTheFileLeftWithItsNewContent();
    void aSymbolicLinkStaysALinkWhateverHappens_data();
    void aSymbolicLinkStaysALinkWhateverHappens();
    void aHeldLockIsWaitedForThenRefused();
    void aLockTakenAsItsOwnerEndsIsTheFileTheNameGives();

    // Qt Test calls this after each test function and data row, failed ones included. The hooks
    // capture locals of the test by reference, so none may stay set once that test has returned.
    void cleanup() { atomicfile::setFaultHook({}); }
};

void AtomicFileTest::everyTargetGetsItsNewContentAndNoTemporaryFileStays()
{
    QTemporaryDir dir;
    // The old text has 35 bytes and the new one 12, so writing in place without truncating would
    // leave a tail that the comparison below catches. var.ini does not exist yet, which covers a
    // target that has to be created.
    testsupport::writeFile(dir.filePath("VAR_ARM.LSP"), "old lisp, longer than the new one\r\n");
    QString error;
    QVERIFY2(atomicfile::replaceFiles({{windowsPath(dir.filePath("VAR_ARM.LSP")), "(setq a 1)\r\n"},
                                       {windowsPath(dir.filePath("var.ini")), "[Var_Arm]\r\na=1\r\n"}},
                                      &error),
             qPrintable(error));
    QCOMPARE(testsupport::readFile(dir.filePath("VAR_ARM.LSP")), QByteArray("(setq a 1)\r\n"));
    QCOMPARE(testsupport::readFile(dir.filePath("var.ini")), QByteArray("[Var_Arm]\r\na=1\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"VAR_ARM.LSP", "var.ini"}));
}

void AtomicFileTest::aReplacedFileKeepsItsPermissions()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("var.ini");
    testsupport::writeFile(file, "old");
    // This is mode 0664. Under the common umask 022 a newly made file gets 0644, so the group's
    // write right survives only if it is carried over. Qt reports the owner's and the current
    // user's rights as separate flags, and both are set for the exact comparison.
    const QFile::Permissions mode = kReadOnly | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup;
    QVERIFY(QFile::setPermissions(file, mode));
    QVERIFY(atomicfile::replaceFile(windowsPath(file), "new"));
    QCOMPARE(QFile::permissions(file), mode);
}

void AtomicFileTest::aMissingFolderFailsNamingTheFileAndIsNotMade()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nobody/var.ini");
    QString error;
    QVERIFY(!atomicfile::replaceFile(windowsPath(path), "x", &error));
    // The call gets the windowsPath form, but the message must name the file by its host path, as
    // the user's system shows it.
    QVERIFY2(error.startsWith(QStringLiteral("Impossible d'écrire ") + path + QStringLiteral(" : ")),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.filePath("nobody")));
}

void AtomicFileTest::aReadOnlyTargetIsRefusedAndLeftWhole()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("var.ini");
    testsupport::writeFile(file, "[Var_Arm]\r\na=1\r\n");
    // On POSIX a rename needs write rights on the folder, not on the file it replaces, so this
    // mode alone would not stop one. The refusal has to be asked for explicitly.
    QVERIFY(QFile::setPermissions(file, kReadOnly));
    QString error;
    QVERIFY(!atomicfile::replaceFile(windowsPath(file), "new", &error));
    QVERIFY2(error.contains(file) && error.contains(QStringLiteral("lecture seule")), qPrintable(error));
    QCOMPARE(testsupport::readFile(file), QByteArray("[Var_Arm]\r\na=1\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"var.ini"});
}

void AtomicFileTest::aTargetThatIsNoRegularFileIsRefusedBeforeAnythingIsWritten()
{
    // A FIFO as the second target: its old content is never read (that
    // would wait for a writer), and the first target is never touched.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("var.ini");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QString error;
    QVERIFY(!atomicfile::replaceFiles({{windowsPath(dir.filePath("VAR_GENE.LSP")), "(setq a 1)\r\n"},
                                       {windowsPath(fifo), "[Var_Gene]\r\n"}},
                                      &error));
    QVERIFY2(error.startsWith(QStringLiteral("Impossible d'écrire ") + fifo + QStringLiteral(" : ")),
             qPrintable(error));
    // A FIFO exists but is not a regular file, so both conditions together show that it was not
    // swapped for an ordinary file.
    QVERIFY(!QFileInfo(fifo).isFile() && QFileInfo::exists(fifo));
    // QDir::System is needed for the FIFO to be listed at all. VAR_GENE.LSP did not exist before,
    // so its absence here shows that the first target was not created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"var.ini"});
}

void AtomicFileTest::aLaterFailureGivesEarlierTargetsTheirOldContent_data()
{
    QTest::addColumn<bool>("firstExisted");
    QTest::addColumn<bool>("secondReadOnly"); // otherwise its folder is missing

    QTest::newRow("second in a missing folder") << true << false;
    QTest::newRow("second read-only") << true << true;
    // With no earlier file, giving back the old state means that the first target must be gone
    // again, not left empty.
    QTest::newRow("first new, second in a missing folder") << false << false;
    QTest::newRow("first new, second read-only") << false << true;
}

void AtomicFileTest::aLaterFailureGivesEarlierTargetsTheirOldContent()
{
    QFETCH(bool, firstExisted);
    QFETCH(bool, secondReadOnly);

    QTemporaryDir dir;
    const QString first = dir.filePath("VAR_ARM.LSP");
    const QByteArray old("(setq old 1)\r\n");
    if (firstExisted)
        testsupport::writeFile(first, old);
    QString second = dir.filePath("missing/var.ini");
    if (secondReadOnly) {
        second = dir.filePath("var.ini");
        testsupport::writeFile(second, "[Var_Arm]\r\n");
        QVERIFY(QFile::setPermissions(second, kReadOnly));
    }

    QString error;
    QVERIFY(!atomicfile::replaceFiles({{windowsPath(first), "(setq new 2)\r\n"}, {windowsPath(second), "x"}},
                                      &error));
    QVERIFY2(error.contains(second), qPrintable(error));
    // Covers both cases: a first target that existed is still there, and one that did not has been
    // removed.
    QCOMPARE(QFileInfo::exists(first), firstExisted);
    if (firstExisted)
        QCOMPARE(testsupport::readFile(first), old);
    if (secondReadOnly)
        QCOMPARE(testsupport::readFile(second), QByteArray("[Var_Arm]\r\n"));
    // The expected names are added in the order the sorted listing gives them. With a new first
    // target and a read-only second one the list is just var.ini; with a missing folder instead it
    // is empty.
    QStringList left;
    if (firstExisted)
        left << "VAR_ARM.LSP";
    if (secondReadOnly)
        left << "var.ini";
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
}

void AtomicFileTest::aFailedWriteOrFlushReplacesNothing_data()
{
    // The step travels as an int because a test column needs a type known to Qt's meta-type
    // system, which int is without any declaration.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("target");  // 0 var.ini, 1 the AutoLISP file
    QTest::addColumn<int>("errnum");
    QTest::newRow("disk full writing var.ini") << int(atomicfile::Step::Write) << 0 << ENOSPC;
    QTest::newRow("disk full writing the AutoLISP file") << int(atomicfile::Step::Write) << 1 << ENOSPC;
    QTest::newRow("flush of var.ini fails") << int(atomicfile::Step::Sync) << 0 << EIO;
    // A full disk may be reported only when the data is flushed, after the writes themselves
    // succeeded, hence ENOSPC at this step too.
    QTest::newRow("flush of the AutoLISP file fails") << int(atomicfile::Step::Sync) << 1 << ENOSPC;
}

// Every byte is on the disk before a target is replaced: a write or a flush
// that fails leaves both targets as they were.
void AtomicFileTest::aFailedWriteOrFlushReplacesNothing()
{
    QFETCH(int, step);
    QFETCH(int, target);
    QFETCH(int, errnum);
    TwoFiles f;
    const QString failing = target == 0 ? f.ini : f.lsp;
    // Returning 0 lets the step go on; another value makes it fail with that errno. Comparing
    // QFileInfo objects matches the file even when the path is spelled differently.
    atomicfile::setFaultHook([&](atomicfile::Step s, const QString &path) {
        return int(s) == step && QFileInfo(path) == QFileInfo(failing) ? errnum : 0;
    });
    QString error;
    // Starts with an entry so that the emptiness check below proves that the call clears the list,
    // rather than leaving it untouched.
    QStringList leftNew{"not cleared"};
    QVERIFY(!f.replace(&error, &leftNew));
    QCOMPARE(error, QStringLiteral("Impossible d'écrire %1 : %2").arg(failing, qt_error_string(errnum)));
    QVERIFY(leftNew.isEmpty());
    QCOMPARE(testsupport::readFile(f.ini), kOldIni);
    QCOMPARE(testsupport::readFile(f.lsp), kOldLisp);
    QCOMPARE(f.files(), QStringList({"VAR_ARM.LSP", "var.ini"}));
}

void AtomicFileTest::aFailedPutBackNamesTheFileLeftWithItsNewContent()
{
    TwoFiles f;
    // Two faults in a row: the AutoLISP file cannot be renamed once var.ini is already replaced,
    // then putting var.ini back fails as well. The two errno values differ so that the message
    // shows which error belongs to which file.
    atomicfile::setFaultHook([&](atomicfile::Step s, const QString &path) {
        if (s == atomicfile::Step::Rename && QFileInfo(path) == QFileInfo(f.lsp))
            return EACCES;
        return s == atomicfile::Step::PutBack ? EIO : 0;
    });
    QString error;
    QStringList leftNew;
    QVERIFY(!f.replace(&error, &leftNew));
    // The list gives paths in the windowsPath form that the caller passed in, while the message
    // below uses host paths.
    QCOMPARE(leftNew, QStringList{windowsPath(f.ini)});
    QCOMPARE(error, QStringLiteral("Impossible d'écrire %1 : %2\r\nL'ancien contenu de %3 n'a pas pu être remis "
                                   "(%4) : ce fichier contient les nouvelles valeurs.")
                        .arg(f.lsp, qt_error_string(EACCES), f.ini, qt_error_string(EIO)));
    QCOMPARE(testsupport::readFile(f.ini), QByteArray(20000, 'i'));
    QCOMPARE(testsupport::readFile(f.lsp), kOldLisp);
    // Even when the put-back fails, no temporary file or saved copy may stay in the folder.
    QCOMPARE(f.files(), QStringList({"VAR_ARM.LSP", "var.ini"}));
}

void AtomicFileTest::aSymbolicLinkStaysALinkWhateverHappens_data()
{
    QTest::addColumn<bool>("pointeeExists");
    QTest::addColumn<bool>("secondFails");
    QTest::newRow("replaced") << true << false;
    QTest::newRow("put back") << true << true;
    QTest::newRow("dangling, replaced") << false << false;
    // The hardest row: the replacement creates shared.ini through the link, and undoing it must
    // remove that file again while the link stays dangling.
    QTest::newRow("dangling, put back") << false << true;
}

// var.ini may be a link to a shared file elsewhere: the file it points to is
// replaced, or put back, and the link stays as it is.
void AtomicFileTest::aSymbolicLinkStaysALinkWhateverHappens()
{
    QFETCH(bool, pointeeExists);
    QFETCH(bool, secondFails);
    TwoFiles f;
    QTemporaryDir shared;
    const QString pointee = shared.filePath("shared.ini");
    if (pointeeExists)
        testsupport::writeFile(pointee, kOldIni);
    // The old var.ini has to go first, since QFile::link does not overwrite an existing name.
    QVERIFY(QFile::remove(f.ini));
    QVERIFY(QFile::link(pointee, f.ini));
    if (secondFails) {
        atomicfile::setFaultHook([&](atomicfile::Step s, const QString &path) {
            return s == atomicfile::Step::Rename && QFileInfo(path) == QFileInfo(f.lsp) ? EACCES : 0;
        });
    }

    QString error;
    QCOMPARE(f.replace(&error), !secondFails);
    // symLinkTarget() is empty for anything but a link, so this fails both when the link became a
    // regular file and when it points elsewhere. It also works for a dangling link.
    QCOMPARE(QFileInfo(f.ini).symLinkTarget(), pointee);
    if (secondFails) {
        QCOMPARE(QFileInfo::exists(pointee), pointeeExists);
        if (pointeeExists)
            QCOMPARE(testsupport::readFile(pointee), kOldIni);
        QCOMPARE(testsupport::readFile(f.lsp), kOldLisp);
    } else {
        QCOMPARE(testsupport::readFile(pointee), QByteArray(20000, 'i'));
    }
    // shared.ini is expected unless it was missing at the start and the save failed. The listing
    // also shows that no temporary file stays in the folder the link leads to.
    QCOMPARE(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden),
             pointeeExists || !secondFails ? QStringList{"shared.ini"} : QStringList());
    // QDir::System keeps a dangling link in the listing; without it, var.ini would be left out in
    // the row where shared.ini is removed again.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             QStringList({"VAR_ARM.LSP", "var.ini"}));
}

// The lock of a save that runs is never taken over: another save waits for
// it, and is refused once its wait is over.
void AtomicFileTest::aHeldLockIsWaitedForThenRefused()
{
    QTemporaryDir dir;
    // As UserFolder() gives it for the Default user: a backslash at its end.
    const QString folder = windowsPath(dir.path()) + QLatin1Char('\\');
    const QString lockFile = dir.filePath(QLatin1String(atomicfile::LockFileName));
    atomicfile::FolderLock running(folder);
    QVERIFY(running.lock());
    atomicfile::FolderLock waiting(folder, 300);
    QElapsedTimer timer;
    timer.start();
    QString error;
    QVERIFY(!waiting.lock(&error));
    // The refusal may not come before the 300 ms given to the lock have passed. The timer starts
    // before lock() is called, so it covers the whole wait.
    QVERIFY2(timer.elapsed() >= 300, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(error, QStringLiteral("Impossible d'écrire dans %1 : un autre enregistrement y est en cours "
                                   "(quorva-save.lock).")
                        .arg(dir.path()));
    // The refused attempt must leave the running save its lock and its lock file.
    QVERIFY(running.held());
    QVERIFY(QFileInfo(lockFile).isFile());
    running.unlock();
    QVERIFY(!QFileInfo::exists(lockFile));
    // A lock object that was refused can be tried again, and succeeds once the folder is free.
    QVERIFY(waiting.lock());
}

// A save waiting on the lock file while its owner ends holds a file that its
// owner removes: the lock it then takes is the one a third save finds.
void AtomicFileTest::aLockTakenAsItsOwnerEndsIsTheFileTheNameGives()
{
    QTemporaryDir dir;
    const QString folder = windowsPath(dir.path());
    atomicfile::FolderLock first(folder);
    QVERIFY(first.lock());
    // Releases the lock about 200 ms later, while the main thread is already waiting in
    // second.lock(). The thread uses first by reference, so it must be joined before first goes
    // out of scope.
    std::thread ending([&first] {
        QThread::msleep(200);
        first.unlock();
    });
    atomicfile::FolderLock second(folder);
    // The result is kept and checked only after join(): a failing QVERIFY returns at once, and
    // destroying a thread that is still joinable ends the whole program.
    const bool taken = second.lock();
    ending.join();
    QVERIFY(taken);
    QVERIFY(QFileInfo(dir.filePath(QLatin1String(atomicfile::LockFileName))).isFile());
    atomicfile::FolderLock third(folder, 100);
    // Had the second lock been taken on the file that its owner removed, this one would create a
    // new file under the same name and succeed, and two saves would run at once.
    QVERIFY(!third.lock());
}

// Starts a QCoreApplication without a GUI, so the test needs no display. The .moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomicfile.moc"
