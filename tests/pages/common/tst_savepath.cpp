// OK on a page as the disk and the system may have it: a full disk, a kill
// between the two replacements, a put-back that fails too, temporary files
// left by a killed save, a killed or a running save's lock, something in the
// way of a file, and instances saving into one folder at once.
#include <QtTest>

#include "installation.h"

#include "pages/products/metalform.h"
#include "pages/products/treillisform.h"
#include "platform/atomicfile.h"
#include "platform/profile.h"
#include "platform/textbox.h"

#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::click;
using testsupport::control;
using testsupport::readFile;
using testsupport::windowsPath;
using testsupport::writeFile;

using Installation = testsupport::PageInstallation<CTreillisForm, testsupport::kTreil>;

const QByteArray kOldLisp("(setq rec_min_trans 10) ;ancien\r\n");

// var.ini of about 18 KB: another page's section, then this page's.
QByteArray largeVarIni()
{
    QStringList lines{QStringLiteral("[Var_Arm]")};
    for (int i = 0; lines.join(QStringLiteral("\r\n")).size() < 18000; ++i)
        lines << QStringLiteral("cle_%1=valeur numero %1 d'une autre page").arg(i);
    lines << QStringLiteral("[Var_treil]") << QStringLiteral("rec_min_trans=10");
    return testsupport::crlfLines(lines);
}

// A tmpfs of 64 KiB mounted on a folder for the test's life.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            m_why = QStringLiteral("mounting a small file system needs root");
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
            m_why = QStringLiteral("mount -t tmpfs failed: ") + qt_error_string(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }

    // Fills the disk to the brim with the file "filler", then leaves `pages`
    // pages of 4 KiB free.
    bool fill(int pages) const
    {
        QStringList spare;
        for (int i = 0; i < pages; ++i) {
            spare << m_folder + QStringLiteral("/spare%1").arg(i);
            if (!writeAll(spare.last(), QByteArray(4096, 's')))
                return false;
        }
        writeAll(m_folder + QStringLiteral("/filler"), QByteArray(1 << 20, 'f'));
        for (const QString &s : spare)
            QFile::remove(s);
        return true;
    }

private:
    static bool writeAll(const QString &path, const QByteArray &bytes)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const bool all = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(fd);
        return all;
    }

    QString m_folder;
    QString m_why;
    bool m_mounted = false;
};

// One instance of the program driven through its standard input (savedriver).
class Instance {
public:
    Instance(const char *word, const char *box, const QStringList &options = {})
    {
        m_process.setProgram(QStringLiteral(QUORVA_SAVEDRIVER));
        m_process.setArguments(QStringList{QString::fromLatin1(word), QString::fromLatin1(box)} + options);
        m_process.start();
    }
    ~Instance()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    bool started() { return m_process.waitForStarted(10000); }
    // Sends the line at once (QProcess would wait for the event loop).
    void save(const QString &value)
    {
        m_process.write(value.toLatin1() + '\n');
        m_process.waitForBytesWritten(1000);
    }
    // The next answer, without the time that its OK took (see took()).
    QString answer()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return QStringLiteral("no answer: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
        }
        QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        static const QRegularExpression timed(QStringLiteral("^(\\d+) (.*)$"));
        if (const QRegularExpressionMatch m = timed.match(line); m.hasMatch()) {
            m_took = m.captured(1).toLongLong();
            line = m.captured(2);
        }
        return line;
    }
    // Whether a line comes within `ms` milliseconds.
    bool answersWithin(int ms) { return m_process.canReadLine() || m_process.waitForReadyRead(ms); }
    // Milliseconds from the press of OK to its end, for the last answer.
    qint64 took() const { return m_took; }
    // Whether the process was killed by a signal, once it ended.
    bool killed()
    {
        m_process.waitForFinished(10000);
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess m_process;
    qint64 m_took = -1;
};

QString lispValue(const QByteArray &lsp, const QString &symbol)
{
    for (const QString &line : testsupport::lines(lsp)) {
        const QString head = QStringLiteral("(setq ") + symbol + QLatin1Char(' ');
        if (line.startsWith(head))
            return line.mid(head.size()).section(QLatin1Char(')'), 0, 0);
    }
    return QString();
}

QString iniValue(const QByteArray &ini, const char *section, const char *key)
{
    return profile::Document::fromBytes(ini).read(QString::fromLatin1(section), QString::fromLatin1(key),
                                                  QStringLiteral("<none>"), 255);
}

} // namespace

class SavePathTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { atomicfile::setFaultHook({}); }

    void aFullDiskStopsOkWithBothFilesWhole_data()
    {
        QTest::addColumn<int>("freePages");
        QTest::addColumn<bool>("lispFails");  // otherwise var.ini fails
        // The lock file is empty: it takes no page.
        QTest::newRow("no room") << 0 << false;
        QTest::newRow("room for 8 KB of var.ini") << 2 << false;
        QTest::newRow("room for var.ini only") << 5 << true;
    }

    // The disk fills while OK writes: one message names the file and the
    // system's reason, both files keep their bytes, the window stays with
    // the user's edits, and OK succeeds once there is room again.
    void aFullDiskStopsOkWithBothFilesWhole()
    {
        QFETCH(int, freePages);
        QFETCH(bool, lispFails);
        Installation inst;
        SmallDisk disk(inst.userFolder());
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("no small file system to fill: ") + disk.why()));
        const QByteArray oldIni = largeVarIni();
        writeFile(inst.iniPath(), oldIni);
        writeFile(inst.lspPath(), kOldLisp);
        QWidget *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text1")->setBoxText(QStringLiteral("25"));
        QVERIFY(disk.fill(freePages));

        testsupport::MessageBoxRecorder boxes;
        click(window, "cmdOK");
        QVERIFY(!inst.ended);
        QCOMPARE(boxes.requests.size(), 1);
        const QString failing = lispFails ? inst.lspPath() : inst.iniPath();
        QCOMPARE(boxes.requests[0].text, QStringLiteral("Impossible d'écrire %1 : %2\r\nRien n'a été enregistré.")
                                             .arg(failing, qt_error_string(ENOSPC)));
        QCOMPARE(readFile(inst.iniPath()), oldIni);
        QCOMPARE(readFile(inst.lspPath()), kOldLisp);
        QCOMPARE(inst.userFiles(), QStringList({"VAR_TREI.LSP", "filler", "var.ini"}));
        QVERIFY(window->isVisible());
        QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("25"));

        QVERIFY(QFile::remove(inst.userFolder() + QStringLiteral("/filler")));
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(lispValue(readFile(inst.lspPath()), QStringLiteral("rec_min_trans")), QStringLiteral("25"));
        QCOMPARE(iniValue(readFile(inst.iniPath()), "Var_treil", "rec_min_trans"), QStringLiteral("25"));
        QVERIFY(readFile(inst.iniPath()).startsWith(oldIni.left(18000)));
    }

    // The program is killed between the two replacements: the page then
    // opens with the user's values, and its next OK writes the pair whole
    // and removes what the killed save left.
    void aKillBetweenTheTwoReplacementsKeepsTheUsersValues()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("rec_min_trans=10")});
        writeFile(inst.lspPath(), kOldLisp);
        QWidget *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text1")->setBoxText(QStringLiteral("25"));
        // What the disk holds when the second rename is about to happen.
        QHash<QString, QByteArray> atKill;
        int renames = 0;
        atomicfile::setFaultHook([&](atomicfile::Step step, const QString &path) {
            if (step == atomicfile::Step::Rename && ++renames == 2) {
                for (const QString &name : inst.userFiles())
                    atKill.insert(name, readFile(inst.userFolder() + QLatin1Char('/') + name));
                atKill.insert(QStringLiteral("<renamed next>"), QFileInfo(path).fileName().toLatin1());
            }
            return 0;
        });
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        atomicfile::setFaultHook({});
        const QByteArray savedIni = readFile(inst.iniPath());
        QVERIFY(!atKill.isEmpty());

        // The first rename is done when the second is about to start: the
        // disk as a kill at that moment leaves it. A killed process's lock
        // is Qt's to take over; it is left out here, since this process is
        // alive.
        for (const QString &name : inst.userFiles())
            QFile::remove(inst.userFolder() + QLatin1Char('/') + name);
        QHash<QString, QByteArray> disk = atKill;
        disk.remove(QStringLiteral("<renamed next>"));
        disk.remove(QString::fromLatin1(atomicfile::LockFileName));
        QStringList temporaries;
        for (auto it = disk.cbegin(); it != disk.cend(); ++it) {
            writeFile(inst.userFolder() + QLatin1Char('/') + it.key(), it.value());
            if (!atomicfile::temporaryTarget(it.key()).isEmpty())
                temporaries << it.key();
        }
        QVERIFY2(!temporaries.isEmpty(), qPrintable(QStringList(disk.keys()).join(QLatin1Char(' '))));
        QCOMPARE(atKill.value(QStringLiteral("<renamed next>")), QByteArray("VAR_TREI.LSP"));
        QCOMPARE(disk.value(QStringLiteral("var.ini")), savedIni);

        window = inst.reopen();
        QVERIFY(window);
        QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("25"));
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        QCOMPARE(lispValue(readFile(inst.lspPath()), QStringLiteral("rec_min_trans")), QStringLiteral("25"));
        QCOMPARE(readFile(inst.iniPath()), savedIni);
        QCOMPARE(inst.userFiles(), QStringList({"VAR_TREI.LSP", "var.ini"}));
    }

    void aFailedPutBackSaysWhichFileHoldsTheNewValues_data()
    {
        QTest::addColumn<bool>("putBackFails");
        QTest::addColumn<bool>("iniExisted");
        QTest::addColumn<QString>("user");
        const QString user = QStringLiteral("dupont");
        QTest::newRow("put back") << false << true << user;
        QTest::newRow("put back fails too") << true << true << user;
        QTest::newRow("a new var.ini that cannot be removed") << true << false << user;
        QTest::newRow("put back fails too, Default user") << true << true << QStringLiteral("Default");
    }

    void aFailedPutBackSaysWhichFileHoldsTheNewValues()
    {
        QFETCH(bool, putBackFails);
        QFETCH(bool, iniExisted);
        QFETCH(QString, user);
        Installation inst({.user = user});
        if (iniExisted)
            inst.writeSection({QStringLiteral("rec_min_trans=10")});
        const QByteArray oldIni = readFile(inst.iniPath());
        writeFile(inst.lspPath(), kOldLisp);
        QWidget *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text1")->setBoxText(QStringLiteral("25"));
        atomicfile::setFaultHook([&](atomicfile::Step step, const QString &path) {
            if (step == atomicfile::Step::Rename && QFileInfo(path).fileName() == QLatin1String("VAR_TREI.LSP"))
                return EIO;
            return step == atomicfile::Step::PutBack && putBackFails ? EACCES : 0;
        });
        testsupport::MessageBoxRecorder boxes;
        click(window, "cmdOK");
        QVERIFY(!inst.ended);
        QCOMPARE(boxes.requests.size(), 1);
        QString expected = QStringLiteral("Impossible d'écrire %1 : %2").arg(inst.lspPath(), qt_error_string(EIO));
        if (putBackFails)
            expected += (iniExisted ? QStringLiteral("\r\nL'ancien contenu de %1 n'a pas pu être remis (%2) : "
                                                     "ce fichier contient les nouvelles valeurs.")
                                    : QStringLiteral("\r\n%1, qui n'existait pas, n'a pas pu être supprimé (%2) : "
                                                     "ce fichier contient les nouvelles valeurs."))
                            .arg(inst.iniPath(), qt_error_string(EACCES));
        else
            expected += QStringLiteral("\r\nRien n'a été enregistré.");
        QCOMPARE(boxes.requests[0].text, expected);
        QCOMPARE(readFile(inst.lspPath()), kOldLisp);
        QCOMPARE(iniValue(readFile(inst.iniPath()), "Var_treil", "rec_min_trans"),
                 putBackFails ? QStringLiteral("25") : QStringLiteral("10"));
        if (!putBackFails)
            QCOMPARE(readFile(inst.iniPath()), oldIni);
        QCOMPARE(inst.userFiles(), QStringList({"VAR_TREI.LSP", "var.ini"}));
        QVERIFY(window->isVisible());
    }

    // What a save removes of the entries left in the user's folder: the
    // temporary files of the files OK saves (var.ini and every page's AutoLISP
    // file, in any letter case), when they are regular files. The user's
    // files that only look alike stay, and so does every link, FIFO and
    // folder of that shape.
    void onlyTheTemporaryFilesOfTheSavedFilesGoAtTheNextSave()
    {
        enum Kind { File, HardLinkOfTarget, HardLinkOfUsersFile, SymbolicLink, Fifo, Folder };
        struct Entry {
            const char *name;
            Kind kind;
            bool goes;
        };
        const Entry entries[] = {
            {"var.ini.quorva-new-Ab12Cd", File, true},
            {"VAR_TREI.LSP.quorva-new-xyzXYZ", File, true},
            {"var.ini.quorva-old-000000", File, true},
            // Another page saved here earlier, in the case a copy gave it.
            {"VAR_GENE.LSP.quorva-old-Q1w2E3", File, true},
            {"var_met.lsp.quorva-new-a1B2c3", File, true},
            {"VAR_PREFA.LSP.quorva-old-zzzzzz", File, true},
            {"Var.INI.quorva-new-999999", File, true},
            // The previous content kept while a save renamed the targets: a
            // second name of the target itself until its rename.
            {"VAR_TREI.LSP.quorva-old-KeptOl", HardLinkOfTarget, true},

            {"notes.txt.quorva-new-123456", File, false},
            {"my notes.doc.quorva-old-Zz9Zz9", File, false},
            {"var.ini.bak.quorva-new-Ab12Cd", File, false},
            {"VAR_GENE.LSP.quorva-new-Ab12C", File, false},
            {"var.ini.quorva-new-Ab12Cd.bak", File, false},
            // Ours but for the line break that ends the user's name.
            {"var.ini.quorva-new-123456\n", File, false},
            {"VAR_TREI.LSP.quorva-old-Ab12Cd\r", File, false},
            {"var.ini.quorva-new-Ab_2Cd", File, false},
            {"var.ini.quorva-tmp-Ab12Cd", File, false},
            {"quorva-new-Ab12Cd", File, false},
            {".quorva-new-Ab12Cd", File, false},
            {"var.ini.RJdLIP", File, false},
            {"var.ini.quorva-new-Hard01", HardLinkOfUsersFile, false},
            {"VAR_ARM.LSP.quorva-old-Link01", SymbolicLink, false},
            {"VAR_RIPA.LSP.quorva-new-Fifo01", Fifo, false},
            {"VAR_MAPS.LSP.quorva-old-Dir001", Folder, false},
        };
        Installation inst;
        const QString folder = inst.userFolder() + QLatin1Char('/');
        writeFile(inst.lspPath(), kOldLisp);
        writeFile(folder + QStringLiteral("notes.txt"), "the user's notes");
        QStringList stays{QStringLiteral("VAR_TREI.LSP"), QStringLiteral("notes.txt"), QStringLiteral("var.ini")};
        for (const Entry &e : entries) {
            const QString path = folder + QLatin1String(e.name);
            const QByteArray native = QFile::encodeName(path);
            switch (e.kind) {
            case File: writeFile(path, "x"); break;
            case HardLinkOfTarget: QCOMPARE(::link(QFile::encodeName(inst.lspPath()), native), 0); break;
            case HardLinkOfUsersFile: QCOMPARE(::link(QFile::encodeName(folder + "notes.txt"), native), 0); break;
            case SymbolicLink: QVERIFY(QFile::link(folder + QStringLiteral("notes.txt"), path)); break;
            case Fifo: QCOMPARE(::mkfifo(native.constData(), 0644), 0); break;
            case Folder: QVERIFY(QDir().mkdir(path)); break;
            }
            if (!e.goes)
                stays << QLatin1String(e.name);
        }
        QWidget *window = inst.open();
        QVERIFY(window);
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        stays.sort();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name),
                 stays);
        QCOMPARE(readFile(folder + QStringLiteral("notes.txt")), QByteArray("the user's notes"));
        QVERIFY(QFileInfo(folder + QStringLiteral("VAR_ARM.LSP.quorva-old-Link01")).isSymLink());
        QVERIFY(QFileInfo(folder + QStringLiteral("VAR_MAPS.LSP.quorva-old-Dir001")).isDir());
        QVERIFY(readFile(inst.lspPath()) != kOldLisp);
    }

    void aSaveKilledWithItsLockDoesNotStopTheNext_data()
    {
        QTest::addColumn<QByteArray>("lockContent");  // null: as the killed save left it
        QTest::newRow("empty, as the kill left it") << QByteArray();
        QTest::newRow("garbage") << QByteArrayLiteral("\x00\xff\r\n????\x1b[2J not a lock\n");
        // What an earlier version wrote (QLockFile), naming a process that
        // runs: this test's.
        QTest::newRow("an earlier version's lock, its process running")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\nquorva\n"
                   + QSysInfo::machineHostName().toLocal8Bit() + '\n' + QSysInfo::machineUniqueId() + '\n'
                   + QSysInfo::bootUniqueId() + '\n';
    }

    // A save killed once it took its lock leaves the lock file and a
    // temporary file: the next OK, in another process, goes through at once,
    // whatever the lock file holds, and removes both.
    void aSaveKilledWithItsLockDoesNotStopTheNext()
    {
        QFETCH(QByteArray, lockContent);
        Installation inst;
        inst.writeSection({QStringLiteral("rec_min_trans=10")});
        writeFile(inst.lspPath(), kOldLisp);
        const QString lock = inst.userFolder() + QLatin1Char('/') + QLatin1String(atomicfile::LockFileName);
        {
            Instance killed("VTreil", "Text1", {QStringLiteral("--die-while-saving")});
            QVERIFY(killed.started());
            killed.save(QStringLiteral("25"));
            QVERIFY(killed.killed());
        }
        QVERIFY(QFileInfo(lock).isFile());
        QCOMPARE(QFileInfo(lock).size(), 0);
        QStringList left = inst.userFiles();
        QCOMPARE(left.size(), 4);
        QCOMPARE(atomicfile::temporaryTarget(left.at(3)), QStringLiteral("var.ini"));
        if (!lockContent.isNull())
            writeFile(lock, lockContent);

        Instance next("VTreil", "Text1");
        QVERIFY(next.started());
        next.save(QStringLiteral("30"));
        QCOMPARE(next.answer(), QStringLiteral("ok"));
        QVERIFY2(next.took() < 1000, qPrintable(QString::number(next.took())));
        QCOMPARE(inst.userFiles(), QStringList({"VAR_TREI.LSP", "var.ini"}));
        QCOMPARE(lispValue(readFile(inst.lspPath()), QStringLiteral("rec_min_trans")), QStringLiteral("30"));
        QCOMPARE(iniValue(readFile(inst.iniPath()), "Var_treil", "rec_min_trans"), QStringLiteral("30"));
    }

    // A save that runs is waited for: another process's OK writes nothing
    // while the lock is held, and goes through once it ends.
    void aSaveInProgressIsWaitedFor()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("rec_min_trans=10")});
        const QByteArray oldIni = readFile(inst.iniPath());
        atomicfile::FolderLock running(windowsPath(inst.userFolder()));
        QVERIFY(running.lock());
        Instance waiting("VTreil", "Text1");
        QVERIFY(waiting.started());
        waiting.save(QStringLiteral("25"));
        QVERIFY(!waiting.answersWithin(1500));
        QCOMPARE(readFile(inst.iniPath()), oldIni);
        running.unlock();
        QCOMPARE(waiting.answer(), QStringLiteral("ok"));
        QCOMPARE(iniValue(readFile(inst.iniPath()), "Var_treil", "rec_min_trans"), QStringLiteral("25"));
        QCOMPARE(inst.userFiles(), QStringList({"VAR_TREI.LSP", "var.ini"}));
    }

    // A save that fails keeps no lock while its message is on screen: a
    // second instance saving another page into the folder meanwhile goes
    // through at once.
    void aFailureMessageOnScreenHoldsNoLock()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("rec_min_trans=10")});
        writeFile(inst.lspPath(), kOldLisp);
        QVERIFY(QFile::setPermissions(inst.lspPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        Instance failing("VTreil", "Text1", {QStringLiteral("--show-boxes")});
        Instance other("VMetal", "Text1");
        QVERIFY(failing.started());
        QVERIFY(other.started());
        failing.save(QStringLiteral("25"));
        const QString message = QStringLiteral("Impossible d'écrire %1 : le fichier est en lecture seule "
                                               "Rien n'a été enregistré.")
                                    .arg(inst.lspPath());
        QCOMPARE(failing.answer(), QStringLiteral("box: ") + message);
        QVERIFY(!QFileInfo::exists(inst.userFolder() + QLatin1Char('/') + QLatin1String(atomicfile::LockFileName)));

        other.save(QStringLiteral("Couche2"));
        QCOMPARE(other.answer(), QStringLiteral("ok"));
        QVERIFY2(other.took() < 1000, qPrintable(QString::number(other.took())));
        QCOMPARE(iniValue(readFile(inst.iniPath()), "Var_metal", "xm_lay_metal"), QStringLiteral("Couche2"));

        failing.save(QString());  // presses the box's OK
        QCOMPARE(failing.answer(), QStringLiteral("failed: ") + message);
        QCOMPARE(readFile(inst.lspPath()), kOldLisp);
        QCOMPARE(iniValue(readFile(inst.iniPath()), "Var_treil", "rec_min_trans"), QStringLiteral("10"));
    }

    void somethingInTheWayStopsOkNamingIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");  // 0 folder, 1 FIFO, 2 dangling link, 3 link to a file
        QTest::addColumn<QString>("message");  // %1 the entry's path
        QTest::addColumn<QString>("user");
        const QString write = QStringLiteral("Impossible d'écrire %1 : ");
        const QString read = QStringLiteral("Impossible de lire %1 : ");
        const QString lock = QString::fromLatin1(atomicfile::LockFileName);
        const QString folder = QStringLiteral("c'est un dossier");
        const QString other = QStringLiteral("ce n'est pas un fichier ordinaire");
        const QString user = QStringLiteral("dupont");
        // The Default user's folder ends with a backslash, which the
        // program's paths below it keep: the message names the host path.
        const QString byDefault = QStringLiteral("Default");
        QTest::newRow("a folder as the lock") << lock << 0 << write + folder << user;
        QTest::newRow("a FIFO as the lock") << lock << 1 << write + other << user;
        QTest::newRow("a dangling link as the lock") << lock << 2 << write + other << user;
        QTest::newRow("a link to a file as the lock") << lock << 3 << write + other << user;
        QTest::newRow("a folder as var.ini") << QStringLiteral("var.ini") << 0 << read + folder << user;
        QTest::newRow("a FIFO as var.ini") << QStringLiteral("var.ini") << 1 << read + other << user;
        QTest::newRow("a folder as the Default user's lock") << lock << 0 << write + folder << byDefault;
        QTest::newRow("a folder as the Default user's var.ini") << QStringLiteral("var.ini") << 0 << read + folder
                                                                << byDefault;
    }

    // Something that no save can write or lock stands where OK needs a
    // file: one message names it, nothing is written, nothing is left and
    // the window stays open.
    void somethingInTheWayStopsOkNamingIt()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, user);
        Installation inst({.user = user});
        const QString folder = inst.userFolder() + QLatin1Char('/');
        const QString path = folder + name;
        writeFile(folder + QStringLiteral("notes.txt"), "the user's notes");
        switch (kind) {
        case 0: QVERIFY(QDir().mkdir(path)); break;
        case 1: QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); break;
        case 2: QVERIFY(QFile::link(folder + QStringLiteral("nothing"), path)); break;
        case 3: QVERIFY(QFile::link(folder + QStringLiteral("notes.txt"), path)); break;
        }
        QWidget *window = inst.open();
        QVERIFY(window);
        testsupport::MessageBoxRecorder boxes;
        click(window, "cmdOK");
        QVERIFY(!inst.ended);
        QVERIFY(window->isVisible());
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].text, message.arg(path) + QStringLiteral("\r\nRien n'a été enregistré."));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name),
                 QStringList({QStringLiteral("notes.txt"), name}));
        QCOMPARE(QFileInfo(path).isSymLink(), kind >= 2);
        QCOMPARE(readFile(folder + QStringLiteral("notes.txt")), QByteArray("the user's notes"));
    }

    void twoInstancesSavingAtOnceKeepEachOthersValues_data()
    {
        QTest::addColumn<bool>("samePage");
        QTest::newRow("two pages") << false;
        QTest::newRow("one page twice") << true;
    }

    // Two processes press OK at the same moment, round after round: both
    // sections hold their page's new values every time, and each AutoLISP
    // file agrees with its section.
    void twoInstancesSavingAtOnceKeepEachOthersValues()
    {
        QFETCH(bool, samePage);
        Installation inst;  // quorva.ini, the catalogue and WINDIR for both
        Instance treil("VTreil", "Text1");
        Instance other(samePage ? "VTreil" : "VMetal", "Text1");
        QVERIFY(treil.started());
        QVERIFY(other.started());
        const QString metalLsp = inst.userFolder() + QStringLiteral("/VAR_MET.LSP");
        for (int round = 1; round <= 100; ++round) {
            const QString mine = QString::number(1000 + round);
            const QString theirs = samePage ? QString::number(2000 + round) : QStringLiteral("Couche%1").arg(round);
            treil.save(mine);
            other.save(theirs);
            QCOMPARE(treil.answer(), QStringLiteral("ok"));
            QCOMPARE(other.answer(), QStringLiteral("ok"));
            const QByteArray ini = readFile(inst.iniPath());
            const QString inTreil = iniValue(ini, "Var_treil", "rec_min_trans");
            QCOMPARE(lispValue(readFile(inst.lspPath()), QStringLiteral("rec_min_trans")), inTreil);
            if (samePage) {
                QVERIFY2(inTreil == mine || inTreil == theirs, qPrintable(inTreil));
            } else {
                QCOMPARE(inTreil, mine);
                QCOMPARE(iniValue(ini, "Var_metal", "xm_lay_metal"), theirs);
                QCOMPARE(lispValue(readFile(metalLsp), QStringLiteral("xm_lay_metal")),
                         QLatin1Char('"') + theirs + QLatin1Char('"'));
            }
        }
        QCOMPARE(inst.userFiles(),
                 samePage ? QStringList({"VAR_TREI.LSP", "var.ini"})
                          : QStringList({"VAR_MET.LSP", "VAR_TREI.LSP", "var.ini"}));
    }
};

QTEST_MAIN(SavePathTest)
#include "tst_savepath.moc"
