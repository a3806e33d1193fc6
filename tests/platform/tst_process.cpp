// Starting a program by its path and the test whether a file exists.
#include "platform/process.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A shell script that leaves a file named `marker` when it runs.
    void writeScript(const QString &name, const QString &marker)
    {
        // The marker is named by its full path, so the script works whatever its working directory
        // is, and the quotes keep blanks in that path together.
        testsupport::writeFile(path(name), "#!/bin/sh\ntouch '" + path(marker).toUtf8() + "'\n");
        // Adds the owner's right to execute to the rights the file already has; without it the
        // system refuses to start the script.
        QFile::setPermissions(path(name), QFile::permissions(path(name)) | QFile::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A one-byte file without the right to execute. It serves both as a file that exists and
        // as one that cannot be started.
        testsupport::writeFile(path(QStringLiteral("Msinfo32.exe")), "x");
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("MSinfo")));
    }

    void fileExistsFindsFilesOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("file") << QStringLiteral("/Msinfo32.exe") << true;
        // The backslash is joined to a host path, so fileExists has to map separators before it
        // looks.
        QTest::newRow("file through backslashes") << QStringLiteral("\\Msinfo32.exe") << true;
        QTest::newRow("folder") << QStringLiteral("/MSinfo") << false;
        QTest::newRow("missing") << QStringLiteral("/absent.exe") << false;
        // The blank is part of the name: trimming it would find the file and wrongly give true.
        QTest::newRow("trailing blank") << QStringLiteral("/Msinfo32.exe ") << false;
    }

    void fileExistsFindsFilesOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QCOMPARE(process::fileExists(m_dir.path() + name), exists);
        QVERIFY(!process::fileExists(QString()));
    }

    void startingAMissingProgramFailsWithTheSystemsReason()
    {
        QString reason;
        QVERIFY(!process::startProgram(path(QStringLiteral("absent.exe")), &reason));
        // The text must hold the system's message for a missing file, not a general one.
        QVERIFY2(reason.contains(QStringLiteral("No such file")), qPrintable(reason));
        QVERIFY(!process::startProgram(path(QStringLiteral("absent.exe"))));  // no reason wanted
    }

    void startingAFolderOrAFileThatIsNoProgramFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << QStringLiteral("MSinfo");
        QTest::newRow("data file") << QStringLiteral("Msinfo32.exe");
    }

    void startingAFolderOrAFileThatIsNoProgramFails()
    {
        QFETCH(QString, name);
        QString reason;
        QVERIFY(!process::startProgram(path(name), &reason));
        QVERIFY(!reason.isEmpty());
    }

    void aProgramStartsWithoutWaiting()
    {
        // Filled beforehand to show that a successful start leaves the reason alone instead of
        // clearing it.
        QString reason = QStringLiteral("untouched");
        QVERIFY(process::startProgram(QStringLiteral("/bin/true"), &reason));
        QCOMPARE(reason, QStringLiteral("untouched"));
    }

    void thePathIsTakenWholeWithItsBlanks()
    {
        // Were the path split on its blank, "mon" would run instead.
        writeScript(QStringLiteral("mon outil"), QStringLiteral("whole-ran"));
        // This script must exist as well, or a split path would merely fail to start and leave no
        // trace.
        writeScript(QStringLiteral("mon"), QStringLiteral("split-ran"));
        QString reason;
        QVERIFY2(process::startProgram(path(QStringLiteral("mon outil")), &reason), qPrintable(reason));
        // startProgram returns before the script has run, so the marker is polled for. The check
        // for the other marker comes after this wait, when a script has had time to run.
        QTRY_VERIFY(QFile::exists(path(QStringLiteral("whole-ran"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("split-ran"))));
    }
};

QTEST_MAIN(ProcessTest)
#include "tst_process.moc"
