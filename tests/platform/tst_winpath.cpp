// Windows paths on this host: names found without regard to letter case, as
// on Windows, drive letters that name no file here, and the one form in
// which messages show a path.
#include <QtTest>

#include "platform/winpath.h"
#include "testsupport.h"

using testsupport::windowsPath;

// Builds small trees of files in temporary folders and checks which host path winpath makes of a
// Windows one. hostPath() gives the path to open, and keeps doubled separators and relative paths
// as they are; shownPath() gives the tidied, absolute form for messages. Tests that depend on the
// current folder change it for the whole process, so they put it back before their first check, as
// a failed check leaves the function at once.
class WinPathTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // m_dir lives as long as the test object and is shared by its tests, so files made by one are
    // still there for the next.
    QString host(const QString &relative) const { return m_dir.filePath(relative); }

    // Creates the parent folders first, since writing a file does not. A failed check in here
    // leaves only this helper, not the test that called it.
    void makeFile(const QString &relative)
    {
        QVERIFY(QDir().mkpath(QFileInfo(host(relative)).path()));
        testsupport::writeFile(host(relative), "x");
    }

private slots:
    void aNameIsFoundWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("files");  // relative to the scratch folder
        QTest::addColumn<QString>("asked");      // as the program builds it, below the scratch folder
        QTest::addColumn<QString>("found");

        QTest::newRow("exact name") << QStringList{"var.ini"} << "\\var.ini" << "var.ini";
        QTest::newRow("file spelt otherwise") << QStringList{"Var.ini"} << "\\var.ini" << "Var.ini";
        // The exact name wins even though the other one sorts first, as capitals come before small
        // letters.
        QTest::newRow("exact name beside one spelt otherwise")
            << QStringList{"Var.ini", "var.ini"} << "\\var.ini" << "var.ini";
        // None of the three matches exactly, so the order of names decides: "VAR.ini" comes before
        // "Var.ini" because A sorts before a, and both come before "var.INI". Without a fixed
        // order the result would depend on how the folder happens to be listed.
        QTest::newRow("first in name order of several")
            << QStringList{"var.INI", "Var.ini", "VAR.ini"} << "\\var.ini" << "VAR.ini";
        // Each part of the path is matched on its own, folders as well as the file.
        QTest::newRow("folder and file spelt otherwise")
            << QStringList{"Quorva/lang/QuorvaMsg_ENG.txt"} << "\\QUORVA\\Lang\\QuorvaMsg_eng.txt"
            << "Quorva/lang/QuorvaMsg_ENG.txt";
        // A file about to be created has no match, so its name stays as asked, but it must go into
        // the existing folder and not into a second one spelt differently.
        QTest::newRow("new file in a folder spelt otherwise")
            << QStringList{"Variables/old.lsp"} << "\\variables\\VAR_GENE.LSP" << "Variables/VAR_GENE.LSP";
        // Lang exists in the scratch folder, but not below Absent. Once a part is missing nothing
        // further is looked up, so LANG is not turned into Lang.
        QTest::newRow("the rest stays as written after a missing folder")
            << QStringList{"Lang/a.txt"} << "\\Absent\\LANG\\A.txt" << "Absent/LANG/A.txt";
        // The empty part between the two separators is carried over and the search goes on behind
        // it.
        QTest::newRow("two backslashes kept") << QStringList{"Vars/Var.ini"} << "\\vars\\\\var.ini"
                                               << "Vars//Var.ini";
        QTest::newRow("forward slashes too") << QStringList{"Vars/Var.ini"} << "/VARS/VAR.INI" << "Vars/Var.ini";
        QTest::newRow("non-ASCII letters") << QStringList{QString::fromUtf8("Écran/é.txt")}
                                           << QString::fromUtf8("\\éCRAN\\É.TXT")
                                           << QString::fromUtf8("Écran/é.txt");
    }
    void aNameIsFoundWithoutRegardToCase()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        // A new folder for each row, because the rows use names that differ only in case and would
        // be found in place of one another.
        QTemporaryDir dir;
        for (const QString &f : files) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(f)).path()));
            testsupport::writeFile(dir.filePath(f), "x");
        }
        QCOMPARE(winpath::hostPath(windowsPath(dir.path()) + asked), dir.path() + QLatin1Char('/') + found);
    }

    void aRelativePathIsFoundFromTheCurrentFolder()
    {
        makeFile(QStringLiteral("rel/Var.ini"));
        const QString start = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The answer stays relative: the spelling is corrected, but the current folder is not put
        // in front.
        const QString found = winpath::hostPath(QStringLiteral("REL\\var.ini"));
        QDir::setCurrent(start);
        QCOMPARE(found, QStringLiteral("rel/Var.ini"));
    }

    void aDriveLetterNamesNoFileWhateverTheCurrentFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("backslashes") << "C:\\Program Files\\outil.exe";
        QTest::newRow("forward slashes") << "C:/Program Files/outil.exe";
        QTest::newRow("lower-case letter") << "c:\\Program Files\\outil.exe";
        QTest::newRow("folder only") << "C:\\Program Files";
    }
    void aDriveLetterNamesNoFileWhateverTheCurrentFolder()
    {
        QFETCH(QString, path);
        // What the path would reach if its drive letter were a folder here.
        QTemporaryDir dir;
        // On this host "C:" is a legal folder name, so a path with its separators merely turned
        // round would reach these files. Both letter cases are made because hosts may tell them
        // apart.
        QVERIFY(QDir().mkpath(dir.filePath("C:/Program Files")));
        QVERIFY(QDir().mkpath(dir.filePath("c:/Program Files")));
        testsupport::writeFile(dir.filePath("C:/Program Files/outil.exe"), "x");
        testsupport::writeFile(dir.filePath("c:/Program Files/outil.exe"), "x");
        const QString start = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The mapping and both attempts run while the folder holding the decoys is current;
        // elsewhere they would miss them and prove nothing.
        const QString mapped = winpath::hostPath(path);
        // Looked up before the file is opened, since opening for writing creates a missing file.
        const bool reached = QFileInfo::exists(mapped);
        QFile file(mapped);
        const bool created = file.open(QIODevice::WriteOnly);
        QDir::setCurrent(start);
        QVERIFY2(!reached, qPrintable(mapped));
        QVERIFY2(!created, qPrintable(mapped));
        // An absolute result cannot depend on the current folder.
        QVERIFY(QDir::isAbsolutePath(mapped));
    }

    void aMessageShowsThePathAsTheHostHasIt_data()
    {
        // As the program builds it: "@" the scratch folder as a Windows path,
        // "#" as the host path (the Windows directory is one).
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");  // "@" the scratch folder as the host has it
        QTest::newRow("backslashes") << "@\\Variables\\var.ini" << "@/Variables/var.ini";
        // Here doubled separators become one, while hostPath() keeps them.
        QTest::newRow("two backslashes side by side, as for the Default user")
            << "@\\Variables\\\\var.ini" << "@/Variables/var.ini";
        QTest::newRow("a folder with its closing backslash") << "@\\Variables\\" << "@/Variables";
        QTest::newRow("the Windows directory and a backslash") << "#/windows\\quorva.ini" << "@/windows/quorva.ini";
        QTest::newRow("a name spelt otherwise, as found") << "@\\VARIABLES\\VAR.INI" << "@/Variables/var.ini";
        // A relative path is completed with the current folder, which the test sets to the scratch
        // folder.
        QTest::newRow("relative, from the current folder") << "Variables\\\\var.ini" << "@/Variables/var.ini";
        // Only the separators are tidied; the drive letter stays and no current folder is put in
        // front.
        QTest::newRow("a drive letter, as written") << "C:\\Quorva\\\\Variables\\" << "C:/Quorva/Variables";
        QTest::newRow("a network path") << "\\\\serveur\\partage\\var.ini" << "/serveur/partage/var.ini";
        // The closing separator is dropped elsewhere, but the root consists of nothing else and
        // must keep it.
        QTest::newRow("the root") << "\\" << "/";
    }
    // Every message names a file or folder in the one form the user finds it
    // in on this host, whatever the program's own form of the path.
    void aMessageShowsThePathAsTheHostHasIt()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        makeFile(QStringLiteral("Variables/var.ini"));
        const QString start = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The marks are replaced here because the folder's name is not known when the rows are
        // written.
        path.replace(QLatin1Char('@'), windowsPath(m_dir.path())).replace(QLatin1Char('#'), m_dir.path());
        const QString got = winpath::shownPath(path);
        QDir::setCurrent(start);
        QCOMPARE(got, shown.replace(QLatin1Char('@'), m_dir.path()));
    }
};

// No window is needed, so this creates only a QCoreApplication and the test runs without a
// display.
QTEST_GUILESS_MAIN(WinPathTest)
#include "tst_winpath.moc"
