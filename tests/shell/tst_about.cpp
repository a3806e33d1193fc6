// The About box: version lines from quorva.ini, the system-information
// button and how the box closes.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "testsupport.h"

#include "shell/aboutform.h"
#include "shell/catalogue.h"
#include "shell/choixform.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/paths.h"

namespace {

using testsupport::windowsPath;

} // namespace

// Opens the About box through the form registry, as the program does, and checks its captions, its
// tool button and what closing it leads to. The box takes its state when it loads, so a test
// writes quorva.ini and installs the tool before it calls showAbout(). The current folder, the
// WINDIR variable and the tool's path belong to the whole process: init() sets up a new scratch
// folder for each test, and cleanup() restores the folder and the path.
class TestAbout : public QObject {
    Q_OBJECT

    bool ended = false;
    // A pointer, so that init() can swap in a new folder for each test; the reset deletes the
    // previous one with its files.
    QScopedPointer<QTemporaryDir> scratch;
    QString startDir;
    // The tool's path as the program defines it, saved before a test replaces the static member.
    QString platformToolPath;

    // Gives null when the form cannot be shown or is of another type, which callers check before
    // use.
    CAboutForm *showAbout()
    {
        auto *about = qobject_cast<CAboutForm *>(forms::show(QStringLiteral("CAboutForm")));
        if (about) {
            // The keyboard test sends its key to the focus widget, and there is one only when a
            // window of the program is active. A failure to become active is only a warning, as
            // the other tests can do without it.
            QApplication::setActiveWindow(about);
            if (!QTest::qWaitForWindowActive(about))
                qWarning("About box not active");
        }
        return about;
    }

    // The path section comes first, so the caller's lines must bring their own section header. An
    // empty list leaves the version section out.
    void writeQuorvaIni(const QStringList &versionLines)
    {
        testsupport::writeFile(scratch->filePath(QStringLiteral("quorva.ini")),
                               testsupport::crlfLines(QStringList{QStringLiteral("[Chemins]"),
                                                                  QStringLiteral("Quorva=\\q")}
                                                      + versionLines));
        // The settings are read again only after the file has been written, so the new content is
        // in force before a box loads.
        ReadPathSettings();
    }

    // The tool at a path of the scratch folder, blanks included, which the
    // box then starts.
    QString installTool(const QByteArray &content, QFileDevice::Permissions permissions)
    {
        // The blanks in two folder names matter: a command line split at them would look for a
        // program called "Fichiers".
        const QString host =
            scratch->filePath(QStringLiteral("Fichiers Communs/Microsoft Shared/MSinfo/Msinfo32.exe"));
        QDir().mkpath(QFileInfo(host).path());
        testsupport::writeFile(host, content);
        // The permissions decide whether the system can start the file; without the execute right
        // it exists but will not run.
        QFile::setPermissions(host, permissions);
        CAboutForm::SysInfoPath = windowsPath(host);
        return host;
    }

private slots:
    void initTestCase()
    {
        // Both values are taken once, before init() and the tests change them.
        startDir = QDir::currentPath();
        platformToolPath = CAboutForm::SysInfoPath;
        // forms::show() finds a form by name, so both must be registered before the first test
        // asks for one.
        forms::registerForm(QStringLiteral("CAboutForm"), [] { return new CAboutForm; });
        forms::registerForm(QStringLiteral("CChoixForm"), [] { return new CChoixForm; });
        Legends.clear();
        // Each legend spells its own number, so a caption shows which legend was used: "E698" is
        // legend 698. A wrong number in the form appears directly in the comparison.
        for (int n = 1; n <= 1000; ++n)
            Legends.append(Legend{QStringLiteral("0000"), QStringLiteral("E%1").arg(n)});
    }

    void init()
    {
        ended = false;
        // Replaces the end of the program with a flag, so a test can see that it was asked for
        // while the test run carries on.
        forms::setEndHandler([this] { ended = true; });
        scratch.reset(new QTemporaryDir);
        QVERIFY(scratch->isValid());
        // Makes the scratch folder the Windows directory. This must come before the ini file is
        // written, as writing it also reads the settings.
        qputenv("WINDIR", windowsPath(scratch->path()).toLocal8Bit());
        QDir::setCurrent(scratch->path());
        // Starts every test without version lines; those that need some write the file again.
        writeQuorvaIni({});
    }

    void cleanup()
    {
        // Closes what the test left open, so that a form still loaded does not count as another
        // window in the next test.
        forms::resetForTests();
        QCoreApplication::processEvents();
        // Leaves the scratch folder before the next init() deletes it.
        QDir::setCurrent(startDir);
        // The path is static and would otherwise send the next test to a tool in a deleted folder.
        CAboutForm::SysInfoPath = platformToolPath;
    }

    void loadCaptionsTheBox()
    {
        CAboutForm *about = showAbout();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(caption(about->control(QStringLiteral("Command1"))), QStringLiteral("E698"));
        QCOMPARE(caption(about->control(QStringLiteral("txt_about(4)"))), QStringLiteral("E700"));
        QCOMPARE(caption(about->control(QStringLiteral("cmdOK"))), QStringLiteral("OK"));
    }

    void versionLinesFollowQuorvaIni_data()
    {
        QTest::addColumn<QStringList>("ini");
        QTest::addColumn<QString>("quorvaLine");
        QTest::addColumn<QString>("acadLine");
        QTest::addColumn<QString>("quorvaAfter");
        QTest::addColumn<QString>("acadAfter");
        // The lines shown are a legend followed by the version: "E702" and "3.2" give "E702 3.2".
        QTest::newRow("both given")
            << QStringList{"[VQuorva]", "No_version_quorva=3.2", "No_version_acad=2021"}
            << "E702 3.2" << "E703 2021" << "3.2" << "2021";
        // An empty value counts like a missing one and gives the same defaults, 2020 and 202x.
        QTest::newRow("both empty")
            << QStringList{"[VQuorva]", "No_version_quorva=", "No_version_acad="}
            << "E702 2020" << "E703 202x" << "2020" << "202x";
        QTest::newRow("section absent") << QStringList{} << "E702 2020" << "E703 202x" << "2020"
                                        << "202x";
        // Each version falls back on its own: V5 is used while the other keeps its default.
        QTest::newRow("only the add-on's")
            << QStringList{"[VQuorva]", "No_version_quorva=V5"}
            << "E702 V5" << "E703 202x" << "V5" << "202x";
    }

    void versionLinesFollowQuorvaIni()
    {
        QFETCH(QStringList, ini);
        QFETCH(QString, quorvaLine);
        QFETCH(QString, acadLine);
        QFETCH(QString, quorvaAfter);
        QFETCH(QString, acadAfter);
        writeQuorvaIni(ini);
        CAboutForm *about = showAbout();
        QVERIFY(about);
        QCOMPARE(caption(about->control(QStringLiteral("txt_about(8)"))), quorvaLine);
        QCOMPARE(caption(about->control(QStringLiteral("txt_about(9)"))), acadLine);
        // The load also writes the versions it settled on to the globals, defaults included, so
        // later readers find no empty value.
        QCOMPARE(QuorvaVersion, quorvaAfter);
        QCOMPARE(AcadVersion, acadAfter);
    }

    void systemInformationCannotBePressedWithoutTheTool()
    {
        // No tool is installed here, so the path is still the program's own, with a drive letter
        // that leads to no file on this host.
        CAboutForm *about = showAbout();
        QVERIFY(about);
        auto *info = about->control<QAbstractButton>(QStringLiteral("Command1"));
        QVERIFY(info->isVisible());
        QVERIFY(!info->isEnabled());
        // Installing the tool afterwards changes nothing: the test is made at load.
        installTool("#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        testsupport::MessageBoxRecorder boxes;
        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(!info->isEnabled());
        // A disabled button swallows the click, so the handler does not run and no message
        // appears.
        QVERIFY(boxes.requests.isEmpty());
    }

    void theToolsDriveLetterIsNeverAFolderOfTheCurrentOne()
    {
        // "C:" as a folder of the current one, holding a program at the
        // rest of the tool's path.
        const QString marker = scratch->filePath(QStringLiteral("started"));
        // Turns the tool's path into a relative one below the current folder, so that "C:" becomes
        // an ordinary folder there. The script leaves a marker file if it is ever run.
        QString relative = platformToolPath;
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString host = QDir::current().filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(host).path()));
        testsupport::writeFile(host, "#!/bin/sh\ntouch '" + marker.toLocal8Bit() + "'\n");
        QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        CAboutForm *about = showAbout();
        QVERIFY(about);
        auto *info = about->control<QAbstractButton>(QStringLiteral("Command1"));
        QVERIFY(!info->isEnabled());
        // Nor does the handler start it, were it reached.
        testsupport::MessageBoxRecorder boxes;
        // Called directly because the disabled button would stop a click. The handler has to cope
        // by itself, and answers with one message.
        about->Command1_Click();
        QCOMPARE(boxes.requests.size(), 1);
        // A started process runs beside the test, so checking for the marker at once would miss
        // it.
        QTest::qWait(200);  // time for what should not come
        QVERIFY(!QFile::exists(marker));
    }

    void systemInformationStartsTheToolAtItsExactPath()
    {
        const QString marker = scratch->filePath(QStringLiteral("started"));
        // The script writes $0, the path it was started by, so the marker proves which file ran
        // and that its blanks survived.
        installTool("#!/bin/sh\necho \"$0\" > '" + marker.toLocal8Bit() + "'\n",
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        CAboutForm *about = showAbout();
        QVERIFY(about);
        auto *info = about->control<QAbstractButton>(QStringLiteral("Command1"));
        QVERIFY(info->isEnabled());
        testsupport::MessageBoxRecorder boxes;
        QTest::mouseClick(info, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(marker));
        // The shell creates the marker before echo fills it, so its existence alone does not mean
        // it can be read yet.
        QTRY_VERIFY(!testsupport::readFile(marker).isEmpty());
        QVERIFY(testsupport::readFile(marker).contains("Fichiers Communs/Microsoft Shared/MSinfo/Msinfo32.exe"));
        QVERIFY(boxes.requests.isEmpty());
        // Starting the tool leaves the same box open.
        QCOMPARE(forms::loaded(QStringLiteral("CAboutForm")), about);
    }

    void systemInformationThatWillNotStartShowsTheReason()
    {
        // There, but not a program the system can start.
        installTool("not a program", QFile::ReadOwner | QFile::WriteOwner);
        CAboutForm *about = showAbout();
        QVERIFY(about);
        auto *info = about->control<QAbstractButton>(QStringLiteral("Command1"));
        // The test at load asks only whether the file exists, not whether it can run, so the
        // button is enabled and the failure shows up at the click.
        QVERIFY(info->isEnabled());
        testsupport::MessageBoxRecorder boxes;
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.at(0).kind, msgbox::Kind::Information);
        QCOMPARE(boxes.requests.at(0).title, QStringLiteral("E698"));
        // The wording comes from the system and varies, so the test asks only that there is some.
        QVERIFY(!boxes.requests.at(0).text.isEmpty());
        QCOMPARE(forms::loaded(QStringLiteral("CAboutForm")), about);
        QVERIFY(info->isEnabled());
        QVERIFY(!ended);
    }

    void okAsTheOnlyWindowEndsTheProgram()
    {
        CAboutForm *about = showAbout();
        QVERIFY(about);
        // Return goes to whichever control has the focus, so this also checks that the box can be
        // closed from the keyboard as it opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!forms::loaded(QStringLiteral("CAboutForm")));
        // The form is gone at once, but the end may be asked for later from the event loop, hence
        // the wait.
        QTRY_VERIFY(ended);
    }

    void okBesideTheMenuClosesOnlyTheBox()
    {
        // The menu is opened first, so the box is not the last window when it closes.
        Form *menu = forms::show(QStringLiteral("CChoixForm"));
        CAboutForm *about = showAbout();
        QVERIFY(menu && about);
        QTest::mouseClick(about->control<QAbstractButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!forms::loaded(QStringLiteral("CAboutForm")));
        // Runs the event loop, so that an end asked for with a delay would be seen by the check
        // below.
        QTest::qWait(10);  // time for what should not come
        QCOMPARE(forms::loaded(QStringLiteral("CChoixForm")), menu);
        QVERIFY(menu->isVisible());
        QVERIFY(!ended);
    }

    void reopenedBoxRunsItsLoadAgain()
    {
        // Keeps a second window open; otherwise closing the first box would end the program.
        QVERIFY(forms::show(QStringLiteral("CChoixForm")));
        writeQuorvaIni({"[VQuorva]", "No_version_quorva=1.0"});
        // A QPointer turns null when its form is destroyed, so the wait below knows when the old
        // box is really gone. The second show must then build a new box and load it, which the
        // changed version line proves.
        const QPointer<CAboutForm> first = showAbout();
        QVERIFY(first);
        QTest::mouseClick(first->control<QAbstractButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QTRY_VERIFY(!first);
        writeQuorvaIni({"[VQuorva]", "No_version_quorva=2.0"});
        CAboutForm *about = showAbout();
        QVERIFY(about);
        QCOMPARE(caption(about->control(QStringLiteral("txt_about(8)"))), QStringLiteral("E702 2.0"));
    }
};

// The box and the simulated input need a full QApplication.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
