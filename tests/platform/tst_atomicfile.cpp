// Files are replaced all or nothing: every target keeps its old or its new
// content whole, whatever fails.
#include <QtTest>

#include "platform/atomicfile.h"
#include "testsupport.h"

#include <sys/stat.h>

namespace {

using testsupport::windowsPath;

constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

} // namespace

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
};

void AtomicFileTest::everyTargetGetsItsNewContentAndNoTemporaryFileStays()
{
    QTemporaryDir dir;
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
    const QFile::Permissions mode = kReadOnly | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup;
    QVERIFY(QFile::setPermissions(file, mode));
    QVERIFY(atomicfile::replaceFile(windowsPath(file), "new"));
    QCOMPARE(QFile::permissions(file), mode);
}

void AtomicFileTest::aMissingFolderFailsNamingTheFileAndIsNotMade()
{
    QTemporaryDir dir;
    const QString path = windowsPath(dir.filePath("nobody/var.ini"));
    QString error;
    QVERIFY(!atomicfile::replaceFile(path, "x", &error));
    QVERIFY2(error.startsWith(QStringLiteral("Impossible d'écrire ") + path + QStringLiteral(" : ")),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.filePath("nobody")));
}

void AtomicFileTest::aReadOnlyTargetIsRefusedAndLeftWhole()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("var.ini");
    testsupport::writeFile(file, "[Var_Arm]\r\na=1\r\n");
    QVERIFY(QFile::setPermissions(file, kReadOnly));
    const QString path = windowsPath(file);
    QString error;
    QVERIFY(!atomicfile::replaceFile(path, "new", &error));
    QVERIFY2(error.contains(path) && error.contains(QStringLiteral("lecture seule")), qPrintable(error));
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
    QVERIFY2(error.startsWith(QStringLiteral("Impossible d'écrire ") + windowsPath(fifo) + QStringLiteral(" : ")),
             qPrintable(error));
    QVERIFY(!QFileInfo(fifo).isFile() && QFileInfo::exists(fifo));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"var.ini"});
}

void AtomicFileTest::aLaterFailureGivesEarlierTargetsTheirOldContent_data()
{
    QTest::addColumn<bool>("firstExisted");
    QTest::addColumn<bool>("secondReadOnly"); // otherwise its folder is missing

    QTest::newRow("second in a missing folder") << true << false;
    QTest::newRow("second read-only") << true << true;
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
    QVERIFY2(error.contains(windowsPath(second)), qPrintable(error));
    QCOMPARE(QFileInfo::exists(first), firstExisted);
    if (firstExisted)
        QCOMPARE(testsupport::readFile(first), old);
    if (secondReadOnly)
        QCOMPARE(testsupport::readFile(second), QByteArray("[Var_Arm]\r\n"));
    QStringList left;
    if (firstExisted)
        left << "VAR_ARM.LSP";
    if (secondReadOnly)
        left << "var.ini";
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
}

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomicfile.moc"
