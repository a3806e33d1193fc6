// The field rules of the rebar window's boxes, driven through the focus as
// the user leaves a box.
#include "installation.h"

#include "pages/common/fieldrules.h"
#include "pages/rebar/armatureform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

using Installation = testsupport::PageInstallation<CArmatureForm, testsupport::kRebar>;
using testsupport::control;
using testsupport::enter;

namespace {

TabDialog *tabsOf(QWidget *window)
{
    return control<TabDialog>(window, "SSTab1");
}

// Leaves the box for the OK button, which a focus move alone does not press.
void leave(QWidget *window)
{
    // The events are processed here so that the rule's effects, such as the focus coming back, are
    // in place when the caller checks them.
    control(window, "cmdOK")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

} // namespace

// The tests build their own installation and window, put a text into a box, move the focus or
// press Enter, then check the text, the recorded messages and where the focus ended. Text that a
// rule can repair is changed silently; text it cannot repair stays as typed, gives a message and
// holds the focus.
class ArmRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the edges of each kind of rule. A real box drops the sign and rewrites the
    // number, "-2.50" to "2.5", yet leaves "12.50" alone. A colour box drops the sign before it
    // applies its limit, so "-300" ends as 255; 256 stays, while 256.5 becomes 255. Two spaces are
    // an error in the real box Text12 but are kept in the text box Text29.
    void eachBoxAppliesItsRuleWhenItLosesTheFocus_data()
    {
        // The columns are: decimal comma in use, box, typed text, text after leaving, and whether
        // a message is expected. The first one matters for defaults and for leading points: an
        // emptied Text10 gives "1.5" with a point and "1,5" with a comma, and ".5" in Text1
        // becomes "0.5" in the first case but is reported in the second.
        testsupport::addRuleRows({
            // real boxes: default, leading point, sign
            {false, "Text1", "", "20", false},
            {false, "Text1", ".5", "0.5", false},
            {false, "Text1", ".", ".", true},
            {false, "Text1", "-2.50", "2.5", false},
            {false, "Text1", "12.50", "12.50", false},
            {false, "Text9", "", "0", false},
            {false, "Text10", "", "1.5", false},
            {true, "Text10", "", "1,5", false},
            {true, "Text1", ".5", ".5", true},
            {true, "Text1", ",5", ",5", false},
            {false, "Text11", "", "6", false},
            {false, "Text12", "", "4", false},
            {false, "Text12", "1E+39", "1E+39", false},
            {false, "Text12", "  ", "  ", true},
            {false, "Text14", "", "0.2", false},
            {false, "Text15", "", "2.8", false},
            {true, "Text15", "", "2,8", false},
            {false, "Text16", "", "10", false},
            {false, "Text18", "", "2.5", false},
            {false, "Text20", "", "1.8", false},
            {false, "Text22", "", "1", false},
            {false, "Text22", "-.5", "0.5", false},
            {false, "Text41", "", "99", false},
            {false, "Text41", "abc", "abc", true},
            // signed real boxes keep their sign
            {false, "Text2", "", "20", false},
            {false, "Text2", "-5", "-5", false},
            {false, "Text2", ".5", "0.5", false},
            {false, "Text3", "", "2.5", false},
            {true, "Text3", "", "2,5", false},
            {false, "Text23", "", "1", false},
            {false, "Text23", "-1", "-1", false},
            {false, "Text23", "x", "x", true},
            // number boxes: no upper limit
            {false, "Text4", "", "2", false},
            {false, "Text4", "300", "300", false},
            {false, "Text4", "-3", "3", false},
            {false, "Text28", "", "3", false},
            {false, "Text28", "abc", "abc", true},
            {false, "Text30", "", "1", false},
            {false, "Text30", "abc", "abc", true},
            {false, "Text31", "", "2", false},
            {false, "Text32", "", "3", false},
            {false, "Text33", "", "4", false},
            {false, "Text33", "-7", "7", false},
            // colour boxes
            {false, "Text8", "", "1", false},
            {false, "Text13", "", "2", false},
            {false, "Text13", "300", "255", false},
            {false, "Text13", "256", "256", false},
            {false, "Text13", "256.5", "255", false},
            {false, "Text13", "-300", "255", false},
            {false, "Text13", "1E+39", "255", false},
            {false, "Text17", "", "3", false},
            {false, "Text19", "", "2", false},
            {false, "Text21", "", "7", false},
            {false, "Text21", "rouge", "rouge", true},
            {false, "Text26", "", "3", false},
            {false, "Text26", "-4", "4", false},
            {false, "Text26", "300", "255", false},
            {false, "Text26", "abc", "abc", true},
            // diameter boxes: a leading point gives 6
            {false, "Text27", "", "10", false},
            {false, "Text27", ".5", "6", false},
            {false, "Text27", ".", "6", false},
            {false, "Text27", ".ab", "6", false},
            {false, "Text27", "-8", "8", false},
            {false, "Text27", "abc", "abc", true},
            {true, "Text27", ".5", "6", false},
            {false, "Text40", "", "3", false},
            {false, "Text40", ".5", "6", false},
            // text boxes: only the empty text changes
            {false, "Text5", "", "ARMINF", false},
            {false, "Text6", "", "ARMSUP", false},
            {false, "Text7", "", "CACHE", false},
            {false, "Text29", "", "ARMZONE_", false},
            {false, "Text29", "  ", "  ", false},
            {false, "Text34", "", "1", false},
            {false, "Text34", "abc", "abc", false},
            {false, "Text35", "", "2", false},
            {false, "Text36", "", "3", false},
            {false, "Text37", "", "4", false},
            {false, "Text38", "", "Liste de fers.dwt", false},
            {false, "Text39", "", "Lst_Logo_Quorva.dwg", false},
        });
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus()
    {
        const testsupport::RuleCase c = testsupport::fetchRuleCase();
        Installation inst;
        // Created before the window opens, so that messages are recorded from the start.
        testsupport::MessageBoxRecorder boxes;
        EXPECT_RULE_ON_LEAVING(inst, boxes, inst.open(), c.box, c.typed, c.result, c.reported, "cmdOK", true);
    }

    void theDisabledBoxesHaveNoRuleAndEveryOtherBoxHasOne()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        // The boxes are numbered without a gap, and a missing one fails the test with its number.
        // A box added after Text41 is covered only if this bound is raised with it.
        for (int n = 1; n <= 41; ++n) {
            auto *b = control<TextBox>(window, qPrintable(QStringLiteral("Text%1").arg(n)));
            QVERIFY2(b, qPrintable(QString::number(n)));
            const bool disabled = n == 24 || n == 25;
            // Checked in both directions: an enabled box without a rule fails, and so does a
            // disabled box that has one.
            QCOMPARE(fieldrules::bindingOf(b) == nullptr, disabled);
            QCOMPARE(b->isEnabled(), !disabled);
        }
    }

    // Leaving a failing box by choosing another tab brings its tab back.
    void aFailingBoxOnAnotherTabTakesItsTabAndTheFocusBack_data()
    {
        QTest::addColumn<QString>("box");
        // The index of the tab the user moves to. The box's own tab is not in the row; the test
        // reads it from the window.
        QTest::addColumn<int>("otherTab");
        QTest::newRow("Text30 on Nappe") << "Text30" << 0;
        QTest::newRow("Text13 on Flèche") << "Text13" << 8;
        QTest::newRow("Text2 on Général") << "Text2" << 6;
    }

    void aFailingBoxOnAnotherTabTakesItsTabAndTheFocusBack()
    {
        QFETCH(QString, box);
        QFETCH(int, otherTab);
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *b = control<TextBox>(window, box.toLatin1());
        QVERIFY(b);
        QVERIFY(enter(window, b));
        // Read once the box has the focus and its page is therefore showing. After the switch
        // below it could no longer be told from the current tab.
        const int ownTab = tabsOf(window)->Tab();
        b->setBoxText(QStringLiteral("abc"));
        // the user chooses another tab: the box loses the focus as its page
        // goes, or when a box of the new tab is clicked
        tabsOf(window)->setTab(otherTab);
        QCoreApplication::processEvents();
        // If changing the tab already took the focus away, the message has been recorded and the
        // focus must not be moved again, because exactly one message is expected. Otherwise a
        // click on the new tab is imitated.
        if (boxes.requests.isEmpty()) {
            for (auto *t : window->findChildren<TextBox *>())
                if (tabsOf(window)->tabOf(t) == otherTab && t->isEnabled()) {
                    t->setFocus(Qt::MouseFocusReason);
                    break;
                }
            QCoreApplication::processEvents();
        }
        // One message, the original tab, the focus in the box and the typed text untouched: the
        // user can correct the entry where it was made.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(tabsOf(window)->Tab(), ownTab);
        QCOMPARE(QApplication::focusWidget(), b);
        QCOMPARE(b->text(), QStringLiteral("abc"));
    }

    // The box the focus was going to runs no rule for the move back, so two
    // invalid boxes give one message, not an endless exchange.
    void twoInvalidBoxesGiveOneMessageAndNoLoop()
    {
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *first = control<TextBox>(window, "Text30");
        auto *second = control<TextBox>(window, "Text31");
        QVERIFY(first && second);
        QVERIFY(enter(window, first));
        first->setBoxText(QStringLiteral("abc"));
        // Both texts are invalid for their boxes, so if the second box were checked when the focus
        // is taken back from it, it would give a message of its own.
        second->setBoxText(QStringLiteral("xyz"));
        second->setFocus(Qt::MouseFocusReason);
        // The wait keeps the event loop running, so a late second message would be counted below.
        QTest::qWait(50);  // time for what should not come
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(QApplication::focusWidget(), first);
        // The second box keeps its invalid text, because its rule has not run yet.
        QCOMPARE(second->text(), QStringLiteral("xyz"));
        // once the first box is corrected the second one is checked in turn
        first->setBoxText(QStringLiteral("5"));
        // "5" satisfies the first box, so this time the focus stays in the second box and the
        // count remains at one.
        second->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), second);
        // Now the second box is really left: its "xyz" brings the second message, and the focus
        // returns to it instead of staying on OK.
        leave(window);
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(QApplication::focusWidget(), second);
    }

    // Enter presses OK from inside the box before the box has lost the focus:
    // the box's rule runs first, so its default is what gets saved.
    void enterInAnEmptiedBoxSavesItsDefault_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("box");
        // Line is expected in the Lisp file, key in the ini file. The two write numbers
        // differently: with a decimal comma, Text3 is saved as 2.5 in the Lisp file and as 2,5 in
        // the ini file. Text1 is quoted in the Lisp file but not in the ini file.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::newRow("quoted") << false << "Text1"
                                << QString::fromUtf8("(setq x_ec_def \"20\") ;Ecartement par défaut")
                                << "x_ec_def=20";
        QTest::newRow("bare, comma") << true << "Text3"
                                     << "(setq enrob_arm 2.5) ;Enrobage des armatures" << "enrob_arm=2,5";
        QTest::newRow("colour") << false << "Text21"
                                << "(setq x_color_ra 7) ;Couleur du raccord de la sortie des pastilles"
                                << "x_color_ra=7";
    }

    void enterInAnEmptiedBoxSavesItsDefault()
    {
        QFETCH(bool, comma);
        QFETCH(QString, box);
        QFETCH(QString, line);
        QFETCH(QString, key);
        // The default locale belongs to the whole process, so each row sets it, including those
        // that use a point; otherwise the French one would carry over from the comma row to the
        // next. It is set before the window opens so that the whole run uses it.
        QLocale::setDefault(comma ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *b = control<TextBox>(window, box.toLatin1());
        QVERIFY(enter(window, b));
        QTest::keyClick(b, Qt::Key_Delete);  // the whole text is selected
        // Makes sure the box is really empty, since the default is put in only for an empty text.
        QCOMPARE(b->text(), QString());
        // The key goes to the box, which still has the focus, so nothing but Enter itself can set
        // off the rule.
        QTest::keyClick(b, Qt::Key_Return);
        // An empty box is not an error: its default goes in without a message, and OK then carries
        // on to the end of the program.
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(inst.ended);
        const QString lsp = QString::fromLatin1(testsupport::readFile(inst.lspPath()));
        // The file is read as Latin-1, and the expected line takes the same way so that accented
        // letters compare equal. The line end is part of the search, so nothing may follow the
        // comment. On failure the whole file is printed.
        QVERIFY2(lsp.contains(QString::fromLatin1(line.toLatin1()) + QStringLiteral("\r\n")), qPrintable(lsp));
        const QString ini = QString::fromLatin1(testsupport::readFile(inst.iniPath()));
        // With a line end on both sides the entry must fill its line: "x_ec_def=20" does not match
        // "x_ec_def=200" or a longer name ending the same way.
        QVERIFY2(ini.contains(QStringLiteral("\r\n") + key + QStringLiteral("\r\n")), qPrintable(ini));
    }

    void enterInABoxThatFailsItsRuleSavesNothing()
    {
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *b = control<TextBox>(window, "Text13");
        QVERIFY(enter(window, b));
        b->setBoxText(QStringLiteral("bleu"));
        // The same key as in the test above, but "bleu" is not a number: the rule fails before OK
        // can save, and the text stays for the user to correct.
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, "Text13", -1, QByteArray());
        QCOMPARE(b->text(), QStringLiteral("bleu"));
    }
};

// A slot whose name ends in _data is not a test of its own: Qt Test calls it to fill the rows,
// then runs the slot of the same name once for each row.
QTEST_MAIN(ArmRulesTest)
#include "tst_armrules.moc"
