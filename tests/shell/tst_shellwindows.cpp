// The formwork and bar-list windows: their buttons, the file dialog of
// "Récapitulation", their borders; and the shell's window table.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "app/program.h"
#include "testsupport.h"

#include "platform/commondialog.h"
#include "platform/tabdialog.h"
#include "platform/twips.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/startup.h"

// Drives the shell's windows through the forms registry by class name. A test shows a window,
// clicks or types into a control looked up by its name, and then reads the outcome from three
// places: what forms::loaded still returns, the ended flag, and the message boxes a recorder
// caught. The windows and the Legends table are set up once for the whole run, while the end
// handler, the open forms and the dialog script are renewed around every data row. A test that
// edits Legends therefore has to put the entry back itself.
class TestShellWindows : public QObject {
    Q_OBJECT

    bool ended = false;

    // Returns null when forms::show gives no window, so callers check the result. A window that
    // does not become active in time costs just a warning here: a test that depends on focus has
    // to wait for that focus itself.
    Form *showActive(const QString &className)
    {
        Form *form = forms::show(className);
        if (form) {
            QApplication::setActiveWindow(form);
            if (!QTest::qWaitForWindowActive(form))
                qWarning("window not active");
        }
        return form;
    }

    // QVERIFY2 returns from this helper, not from the test that called it. A misspelt button name
    // is recorded as a failure, yet the caller's next lines still run.
    void click(Form *form, const QString &button)
    {
        auto *b = form->control<QAbstractButton>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        registerForms(app::program());
        Legends.clear();
        // Entry n sits at index n - 1 and its text names its own number, so entry 715 is
        // Legends[714] and reads "E715". A caption taken from the wrong entry shows at once which
        // one it came from.
        for (int n = 1; n <= 2000; ++n)
            Legends.append(Legend{QStringLiteral("0000"), QStringLiteral("E%1").arg(n)});
    }

    void init()
    {
        ended = false;
        // The handler just records the request, so a button that ends the program leaves the test
        // process running and the checks after the click can look at the result.
        forms::setEndHandler([this] { ended = true; });
    }

    void cleanup()
    {
        forms::resetForTests();
        // Replaces the script of the finished test, whose lambda may hold references to that
        // test's local variables and must not be called after it.
        CommonDialog::setScript({});
        QCoreApplication::processEvents();
    }

    void theShellRegistersItsFourWindows()
    {
        for (const char *name : {"CChoixForm", "CAboutForm", "CCoffrageForm", "CListeFersForm"})
            QVERIFY2(forms::isRegistered(QLatin1String(name)), name);
    }

    void buttonsEndTheProgramOrNot_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        // Serves twice: it selects how long to wait after the click, and it gives the expected
        // state of both the flag and the window.
        QTest::addColumn<bool>("ends");
        QTest::newRow("formwork OK") << "CCoffrageForm" << "cmdOK" << true;
        QTest::newRow("formwork Annuler") << "CCoffrageForm" << "CmdCancel" << true;
        QTest::newRow("bar list OK does nothing") << "CListeFersForm" << "Command3" << false;
        QTest::newRow("bar list Annuler") << "CListeFersForm" << "Command4" << true;
        QTest::newRow("bar list Armature does nothing") << "CListeFersForm" << "Command6" << false;
        QTest::newRow("bar list Avec erreur does nothing") << "CListeFersForm" << "Command13" << false;
    }

    void buttonsEndTheProgramOrNot()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, ends);
        Form *form = showActive(window);
        QVERIFY(form);
        testsupport::MessageBoxRecorder boxes;
        click(form, button);
        // The end may come after the click has returned, so the positive case polls until the flag
        // is set. The negative case has no event to wait for and allows a short fixed time
        // instead.
        if (ends)
            QTRY_VERIFY(ended);
        else
            QTest::qWait(10);  // nor does the program end a moment later
        QCOMPARE(ended, ends);
        // The two states exclude each other: a window that ended the program is no longer loaded,
        // one that did not is still there.
        QCOMPARE(forms::loaded(window) != nullptr, !ends);
        QVERIFY(boxes.requests.isEmpty());
    }

    void choisirReturnsToTheMenuCaptionedAfresh_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("formwork") << "CCoffrageForm";
        QTest::newRow("bar list") << "CListeFersForm";
    }

    void choisirReturnsToTheMenuCaptionedAfresh()
    {
        QFETCH(QString, window);
        Form *form = showActive(window);
        QVERIFY(form);
        // Changed after the window is shown but before the click. The menu has to read entry 715
        // when it comes up; a caption taken earlier would still say "E715".
        Legends[715 - 1].Text = QStringLiteral("Général 2");
        click(form, QStringLiteral("Command1"));
        Form *menu = forms::loaded(QStringLiteral("CChoixForm"));
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(caption(menu->control(QStringLiteral("CmdChoixGeneral"))), QStringLiteral("Général 2"));
        // The menu must exist as soon as the click returns, but the window left behind may go a
        // little later, so its removal is polled for.
        QTRY_VERIFY(!forms::loaded(window));
        QTest::qWait(10);  // time for what should not come
        QVERIFY(!ended);
        // Legends is filled once, in initTestCase, so later tests would otherwise meet the changed
        // caption.
        Legends[715 - 1].Text = QStringLiteral("E715");
    }

    void aproposShowsTheBoxBesideTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("formwork") << "CCoffrageForm" << "cmdAbout";
        QTest::newRow("bar list") << "CListeFersForm" << "Command2";
    }

    void aproposShowsTheBoxBesideTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        Form *form = showActive(window);
        QVERIFY(form);
        click(form, button);
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm"))->isVisible());
        QTest::qWait(10);  // time for what should not come
        // Compares the pointers: the window must be the very object that was clicked, not one
        // closed and loaded again.
        QCOMPARE(forms::loaded(window), form);
        QVERIFY(form->isVisible());
    }

    void recapitulationReportsTheDialogsFileNameChosenOrNot()
    {
        Form *form = showActive(QStringLiteral("CListeFersForm"));
        QVERIFY(form);
        QStringList seen;
        QString answer;  // empty: the user cancels
        // Captures by reference, so changing answer between clicks steers the same script: cancel,
        // then choose, then cancel again.
        CommonDialog::setScript([&](CommonDialog &d) {
            // Each call adds four strings, which makes twelve after three clicks. The check below
            // looks at the first four, the state in which the dialog is first opened.
            seen << d.DialogTitle << d.Filter << QString::number(d.FilterIndex) << QString::number(d.Flags);
            if (answer.isEmpty())
                return false;
            // Set only when a file is chosen. On a cancel FileName is left as the window handed it
            // over, which is why the third box can repeat the second one's name.
            d.FileName = answer;
            return true;
        });
        testsupport::MessageBoxRecorder boxes;
        const QString recap = QStringLiteral("Command5");

        click(form, recap);  // cancelled on first use: no name yet
        answer = QStringLiteral("C:\\Gabarits\\Récap A4.dwg");
        click(form, recap);
        answer.clear();
        click(form, recap);  // cancelled: the name of the last choice stays

        QCOMPARE(seen.mid(0, 4), (QStringList{
                     QStringLiteral("Coix du fichiers gabarit pages de la liste - Récapitulation"),
                     QStringLiteral("Textes (*.DWG)|*.dwg|Tous (*.*)|*.*"), QStringLiteral("1"),
                     QStringLiteral("0")}));
        // One box for each click, cancelled or not. After the first cancel its text ends right
        // behind the colon and blank.
        QCOMPARE(boxes.requests.size(), 3);
        const QStringList texts{QStringLiteral("Vous avez choisi : "),
                                QStringLiteral("Vous avez choisi : C:\\Gabarits\\Récap A4.dwg"),
                                QStringLiteral("Vous avez choisi : C:\\Gabarits\\Récap A4.dwg")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(boxes.requests.at(i).kind, msgbox::Kind::Information);
            QCOMPARE(boxes.requests.at(i).title, QStringLiteral("Sélecteur de fichiers"));
            QCOMPARE(boxes.requests.at(i).text, texts.at(i));
        }
        QCOMPARE(forms::loaded(QStringLiteral("CListeFersForm")), form);
        QVERIFY(!ended);
    }

    void enterInABoxPressesTheDefaultButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ends");
        QTest::newRow("formwork: Annuler") << "CCoffrageForm" << true;
        QTest::newRow("bar list has none") << "CListeFersForm" << false;
    }

    void enterInABoxPressesTheDefaultButton()
    {
        QFETCH(QString, window);
        QFETCH(bool, ends);
        Form *form = showActive(window);
        QVERIFY(form);
        QWidget *box = form->control(QStringLiteral("Text1"));
        QVERIFY(box);
        // The focus has to be in a text box, because a focused command button would take Enter for
        // itself, and the window's default button would not be tried.
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
        if (ends)
            QTRY_VERIFY(ended);
        else
            QTest::qWait(10);  // nor does the program end a moment later
        QCOMPARE(ended, ends);
    }

    // The button that Enter presses wears the default look: the focused
    // command button, else the window's default button; no other does.
    void theButtonThatEnterPressesLooksDefault_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("looksDefault");
        QTest::newRow("menu, on Quitter") << "CChoixForm" << "CmdChoixQuitter" << "CmdChoixQuitter";
        QTest::newRow("menu, on A propos") << "CChoixForm" << "CmdChoixAbout" << "CmdChoixAbout";
        QTest::newRow("menu, on an unseen button") << "CChoixForm" << "CmdChoixMaps" << "CmdChoixMaps";
        // With the focus in a box the look falls to the window's default button, here CmdCancel,
        // the same one that Enter presses in the test above.
        QTest::newRow("formwork, in a box") << "CCoffrageForm" << "Text1" << "CmdCancel";
        QTest::newRow("formwork, on OK") << "CCoffrageForm" << "cmdOK" << "cmdOK";
        QTest::newRow("formwork, on Annuler") << "CCoffrageForm" << "CmdCancel" << "CmdCancel";
    }

    void theButtonThatEnterPressesLooksDefault()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, looksDefault);
        Form *form = forms::show(window);
        QVERIFY(form);
        // Stricter than showActive: without an active window the focus check below could not
        // succeed, so the test stops here.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget *target = form->control(focus);
        QVERIFY2(target, qPrintable(focus));
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QStringList shown;
        // Gathers every push button that looks default. Comparing the whole list with one name
        // fails both when no button has the look and when two have it.
        for (QPushButton *b : form->findChildren<QPushButton *>()) {
            if (b->isDefault())
                shown.append(b->objectName());
            // Qt lets an autoDefault button in a dialog become the default by itself on focus,
            // which would mix with the look the window manages.
            QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
        }
        QCOMPARE(shown, QStringList{looksDefault});
    }

    void windowsHaveTheirBorders_data()
    {
        QTest::addColumn<QString>("window");
        // Sizes are in twips, 1440 to the inch, and are converted before the comparison; at 96
        // dots per inch 4425 twips make 295 pixels.
        QTest::addColumn<QSize>("clientTwips");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("minMax");
        QTest::newRow("menu") << "CChoixForm" << QSize(4425, 3210) << true << false;
        QTest::newRow("About") << "CAboutForm" << QSize(4920, 4080) << true << false;
        QTest::newRow("formwork") << "CCoffrageForm" << QSize(7815, 4545) << false << false;
        QTest::newRow("bar list") << "CListeFersForm" << QSize(10125, 5535) << false << true;
    }

    void windowsHaveTheirBorders()
    {
        QFETCH(QString, window);
        QFETCH(QSize, clientTwips);
        QFETCH(bool, fixed);
        QFETCH(bool, minMax);
        Form *form = forms::show(window);
        QVERIFY(form);
        QCOMPARE(form->size(), QSize(twips::toPixels(clientTwips.width()),
                                     twips::toPixels(clientTwips.height())));
        // A window cannot be resized when its smallest and largest sizes are equal. This is
        // separate from the title bar buttons: the formwork window can be resized but has neither
        // minimize nor maximize.
        QCOMPARE(form->minimumSize() == form->maximumSize(), fixed);
        QCOMPARE(bool(form->windowFlags() & Qt::WindowMinimizeButtonHint), minMax);
        QCOMPARE(bool(form->windowFlags() & Qt::WindowMaximizeButtonHint), minMax);
    }

    void tabsCarryTheirTitles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("titles");
        // These titles are expected although Legends holds "E1", "E2" and so on, so they do not
        // come from the catalogue.
        QTest::newRow("formwork") << "CCoffrageForm"
                                  << QStringList{"Niveaux", "Arret béton", "Axes", "Coupe", "Marquage", "Ombre"};
        QTest::newRow("bar list") << "CListeFersForm" << QStringList{"Gabarits", "Dimensions", "Divers"};
    }

    void tabsCarryTheirTitles()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, titles);
        Form *form = forms::show(window);
        QVERIFY(form);
        auto *tabs = form->control<TabDialog>(QStringLiteral("SSTab1"));
        QVERIFY(tabs);
        QStringList got;
        for (int i = 0; i < tabs->tabCount(); ++i)
            got << tabs->tabCaption(i);
        // Compares the whole list, so a missing, extra or reordered tab fails as well as a wrong
        // title.
        QCOMPARE(got, titles);
    }
};

QTEST_MAIN(TestShellWindows)
#include "tst_shellwindows.moc"
