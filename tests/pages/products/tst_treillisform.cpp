// The welded-mesh window: what it shows on load, its pictures, option
// groups, tab captions, field rules and buttons.
#include "installation.h"

#include "pages/common/fieldrules.h"
#include "pages/products/treillisform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QtTest>

using Installation = testsupport::PageInstallation<CTreillisForm, testsupport::kTreil>;
using testsupport::click;
using testsupport::clickTab;
using testsupport::control;

namespace {

// Gives false for a control that is not found as well as for one that is off, so a negative check
// means something only beside a positive one on the same name.
bool isOn(QWidget *window, const char *option)
{
    auto *o = control<QAbstractButton>(window, option);
    return o && o->isChecked();
}

// The position in this array is the value stored under ch_artec, and it does not follow the option
// numbers: 0 is Option2, 1 is Option1, 3 is Option6, 5 is Option8, 8 is Option11 and 9 is
// Option12. Changing the order changes the lists that meshTypesOn returns and breaks the
// comparisons below.
const char *const kMeshTypes[] = {"Option2", "Option1", "Option5", "Option6", "Option7",
                                  "Option8", "Option9", "Option10", "Option11", "Option12"};

// The mesh-type options that are on, in the order of their values.
QStringList meshTypesOn(QWidget *window)
{
    // Two names can be on together, because the types 0 to 7 and the pair Option11 and Option12
    // exclude each other only among themselves.
    QStringList on;
    for (const char *o : kMeshTypes) {
        if (isOn(window, o))
            on << QString::fromLatin1(o);
    }
    return on;
}

// Which of Image1(0), Image1(1), Image2(0), Image2(1) have their Visible
// property on, as "0101".
QString pictureStates(QWidget *window)
{
    // One digit per picture in a fixed order. The tests meet two states: "1001" for the normal
    // orientation, with Image1(0) and Image2(1) on, and "0110" for the upright one, with Image1(1)
    // and Image2(0) on.
    QString s;
    for (const char *p : {"Image1(0)", "Image1(1)", "Image2(0)", "Image2(1)"})
        s += visibleProperty(control(window, p)) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Clicks an option button on its round mark, as the user does.
void clickOption(QWidget *window, const char *name)
{
    QWidget *o = control(window, name);
    // The option's tab must already be in front, so callers use clickTab first. A failure here
    // leaves only this helper: it is recorded, but the calling test runs on.
    QVERIFY2(o && o->isVisible(), name);
    // Qt's option button reacts on its mark and its label, not on its full width, so a click in
    // the middle of a wide button with a short caption could miss. Six pixels from the left edge
    // at half height lands on the mark.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
}

} // namespace

// The tests share no state: each builds its own Installation, writes a var.ini section first if it
// needs stored values, and only then opens the window, since the controls take their values at
// load. Results are read from the controls through the helpers above, or from the two files after
// the program has ended.
class TreillisFormTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensOnPastilleWithTheFocusOnAnnulerAndEnterEndsWritingNothing()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        QCOMPARE(control<TabDialog>(window, "SSTab1")->Tab(), 0);
        QCOMPARE(QApplication::focusWidget(), control(window, "CmdCancel"));
        // The key goes to whatever has the focus, as a real key press would, so the result depends
        // on the focus checked just above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(inst.ended);
        // The installation starts without either file, so their absence shows that nothing was
        // written.
        QVERIFY(!QFile::exists(inst.lspPath()));
        QVERIFY(!QFile::exists(inst.iniPath()));
    }

    void enterInABoxChoosesOk()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *box = control<TextBox>(window, "Text3");
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Makes sure the focus has really moved. If it were still on Annuler, the test would not
        // be about a box at all.
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(inst.ended);
        // Nothing was edited, so OK has to produce the default file byte for byte. The file's
        // existence also tells OK from Annuler, which writes nothing.
        QCOMPARE(testsupport::readFile(inst.lspPath()), Installation::dataFile("defaults.lsp"));
    }

    void theTabKeyFollowsTheWindowsOrder()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        const QStringList expected = {"CmdCancel", "Text3",    "Text1",    "Text2",    "Option4",  "Option3",
                                      "Check1",    "cmdOK",    "cmdAbout", "SSTab1",   "Command1", "Option11",
                                      "Option12",  "Option10", "Option9",  "Option1",  "Option2",  "Option5",
                                      "Option6",   "Option7",  "Option8"};
        // The focus of the tab dialog sits on its header widget, which therefore stands for SSTab1
        // in the chain below.
        QWidget *header = control<TabDialog>(window, "SSTab1")->headerWidget();
        QStringList chain;
        QWidget *w = control(window, "CmdCancel");
        // Qt's focus chain is a ring without an end. The walk stops once all 21 expected names are
        // found, or after 200 steps if one is absent, and the comparison then fails on a shorter
        // list.
        for (int i = 0; i < 200 && chain.size() < expected.size(); ++i, w = w->nextInFocusChain()) {
            const QString name = w == header ? QStringLiteral("SSTab1") : w->objectName();
            // Widgets outside the expected list are passed over, and a name counts at its first
            // appearance, so only the relative order of the listed controls is tested.
            if (expected.contains(name) && !chain.contains(name))
                chain << name;
        }
        QCOMPARE(chain, expected);
    }

    void withoutVarIniTheWindowShowsEveryDefault()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        QCOMPARE(pictureStates(window), QStringLiteral("1001"));
        QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("30"));
        QCOMPARE(control<TextBox>(window, "Text2")->text(), QStringLiteral("50"));
        QCOMPARE(control<TextBox>(window, "Text3")->text(), QStringLiteral("1"));
        // The default type 5 shows as Option8, and Option11 of the pair is on beside it. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(meshTypesOn(window), (QStringList{"Option8", "Option11"}));
        QVERIFY(isOn(window, "Option3"));
        QVERIFY(!isOn(window, "Option4"));
        QVERIFY(control<QCheckBox>(window, "Check1")->isChecked());
    }

    // A value from 0 to 7 turns on its own option and Option11 with it. 8 turns on Option11 alone
    // and 9 Option12 alone, so after those two no type from 0 to 7 is chosen.
    void theStoredMeshTypeTurnsItsOptionsOn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("on");
        QTest::newRow("0") << "0" << QStringList{"Option2", "Option11"};
        QTest::newRow("3") << "3" << QStringList{"Option6", "Option11"};
        QTest::newRow("7") << "7" << QStringList{"Option10", "Option11"};
        QTest::newRow("8") << "8" << QStringList{"Option11"};
        QTest::newRow("9") << "9" << QStringList{"Option12"};
        // Read as the default type 5.
        QTest::newRow("10") << "10" << QStringList{"Option8", "Option11"};
        QTest::newRow("abc") << "abc" << QStringList{"Option8", "Option11"};
    }

    void theStoredMeshTypeTurnsItsOptionsOn()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, on);
        Installation inst;
        inst.writeSection({QStringLiteral("ch_artec=") + stored});
        QWidget *window = inst.open();
        QVERIFY(window);
        QCOMPARE(meshTypesOn(window), on);
    }

    void anciennesVersionsTurnsTreillisStandardOffAndLeavesTheHiddenTypeOn()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("ch_artec=3")});
        QWidget *window = inst.open();
        QVERIFY(window);
        clickTab(window, 2);
        clickOption(window, "Option12");
        // Type 3, which is Option6, stays on while the pair changes from Option11 to Option12: the
        // click reaches one group and leaves the other as it was.
        QCOMPARE(meshTypesOn(window), (QStringList{"Option6", "Option12"}));
        clickOption(window, "Option11");
        QCOMPARE(meshTypesOn(window), (QStringList{"Option6", "Option11"}));
    }

    void theLayerOptionsExcludeEachOther()
    {
        Installation inst;
        // Starts from the layer that is not the default, so that the click on Option3 has
        // something to change.
        inst.writeSection({QStringLiteral("layere=Sup")});
        QWidget *window = inst.open();
        QVERIFY(window);
        QVERIFY(isOn(window, "Option4"));
        clickTab(window, 3);
        clickOption(window, "Option3");
        QVERIFY(isOn(window, "Option3"));
        QVERIFY(!isOn(window, "Option4"));
        // The layer options form a third group, so choosing one leaves the mesh type at its
        // defaults.
        QCOMPARE(meshTypesOn(window), (QStringList{"Option8", "Option11"}));
    }

    void clickingAPictureSelectsItsPair()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        // From "1001" a click on Image2(1) gives "0110". The next click, on Image2(0), which is on
        // by then, changes nothing, so a click sets a state and does not simply toggle it.
        // Image1(1) then leads back to "1001".
        QTest::mouseClick(control(window, "Image2(1)"), Qt::LeftButton);
        QCOMPARE(pictureStates(window), QStringLiteral("0110"));
        QTest::mouseClick(control(window, "Image2(0)"), Qt::LeftButton);  // the pair already chosen
        QCOMPARE(pictureStates(window), QStringLiteral("0110"));
        QTest::mouseClick(control(window, "Image1(1)"), Qt::LeftButton);
        QCOMPARE(pictureStates(window), QStringLiteral("1001"));
    }

    void aStoredOrientationOtherThanZeroSelectsTheUprightPair()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("choi_mod_tnum=3")});
        QWidget *window = inst.open();
        QVERIFY(window);
        QCOMPARE(pictureStates(window), QStringLiteral("0110"));
    }

    void theLoadCaptionsTheTabsAndTab0AndEachTabCaptionsItsControlsWhenChosen()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *tabs = control<TabDialog>(window, "SSTab1");
        QCOMPARE(window->windowTitle(), QStringLiteral("E688"));
        QCOMPARE((QStringList{tabs->tabCaption(0), tabs->tabCaption(1), tabs->tabCaption(2), tabs->tabCaption(3)}),
                 (QStringList{"E809", "E968", "E388", "E315"}));
        // A caption of E and a number comes from the loaded catalogue, while a French text is
        // still the one of the design, so the two forms show which controls have been captioned so
        // far.
        auto text = [window](const char *name) { return caption(control(window, name)); };
        QCOMPARE(text("Command1"), QStringLiteral("E520"));
        QCOMPARE(text("cmdAbout"), QStringLiteral("E713"));
        QCOMPARE(text("CmdCancel"), QStringLiteral("E300"));
        QCOMPARE(text("cmdOK"), QStringLiteral("OK"));
        QCOMPARE(text("Cadre2"), QStringLiteral("E457"));
        QCOMPARE(text("Label1(0)"), QStringLiteral("E854"));
        QCOMPARE(text("Label1(1)"), QStringLiteral("E853"));
        QCOMPARE(text("Etiquette5"), QStringLiteral("E862"));
        // Until their tab comes to the front, the other tabs keep the design.
        QCOMPARE(text("Etiquette1"), QStringLiteral("Transversal [cm]"));
        QCOMPARE(text("Option11"), QStringLiteral("Treillis standard"));
        QCOMPARE(text("Option8"), QStringLiteral("Artec 500"));
        QCOMPARE(text("Frame1"), QStringLiteral("Nappe"));

        clickTab(window, 1);
        QCOMPARE(text("Etiquette1"), QStringLiteral("E977"));
        QCOMPARE(text("Etiquette3"), QStringLiteral("E978"));
        clickTab(window, 2);
        QCOMPARE(text("Option11"), QStringLiteral("E975"));
        QCOMPARE(text("Option8"), QStringLiteral("E975"));
        QCOMPARE(text("Option12"), QStringLiteral("E2150"));
        QCOMPARE(text("Option10"), QStringLiteral("E1971"));
        QCOMPARE(text("Option6"), QStringLiteral("E851"));
        // Frame1 belongs to tab 3 and still has its design text after tabs 1 and 2 were chosen,
        // which shows that a tab captions its own controls and no others.
        QCOMPARE(text("Frame1"), QStringLiteral("Nappe"));
        clickTab(window, 3);
        QCOMPARE(text("Frame1"), QStringLiteral("E420"));
        QCOMPARE(text("Option4"), QStringLiteral("E822"));
        QCOMPARE(text("Option3"), QStringLiteral("E823"));
        QCOMPARE(text("Check1"), QStringLiteral("E976"));
        QCOMPARE(tabs->tabCaption(3), QStringLiteral("E315"));
        QCOMPARE(text("cmdOK"), QStringLiteral("OK"));
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus_data()
    {
        // A row holds whether the decimal separator is a comma, the box, the typed text, the text
        // after leaving, and whether a message is expected. Text3 gains a leading zero, ".5"
        // becoming "0.5" or "0,5", while Text1 keeps ",5" as typed. A minus sign is dropped, "-60"
        // becoming "60". Text that is no number, such as "abc" or blanks, stays in the box and is
        // reported.
        testsupport::addRuleRows({
            {false, "Text1", "", "30", false},
            {false, "Text2", "", "50", false},
            {false, "Text3", "", "1", false},
            {true, "Text3", "", "1", false},
            {false, "Text3", ".5", "0.5", false},
            {true, "Text3", ".5", "0,5", false},
            {true, "Text1", ",5", ",5", false},
            {false, "Text2", "-60", "60", false},
            {true, "Text2", "-2,5", "2,5", false},
            {false, "Text1", "1E+39", "1E+39", false},
            {false, "Text1", "9999", "9999", false},
            {false, "Text1", "abc", "abc", true},
            {false, "Text3", "  ", "  ", true},
        });
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus()
    {
        const testsupport::RuleCase c = testsupport::fetchRuleCase();
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        EXPECT_RULE_ON_LEAVING(inst, boxes, inst.open(), c.box, c.typed, c.result, c.reported, "cmdOK", true);
    }

    void choisirGoesBackToTheMenuAndTheWindowLoadsAfreshNextTime()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text1")->setBoxText(QStringLiteral("77"));
        // Written while the window is open, with a value different from the 77 just typed. The
        // reopened window can show 40 only by reading var.ini again; 77 would mean that the old
        // window had come back.
        inst.writeSection({QStringLiteral("rec_min_trans=40")});
        click(window, "Command1");
        QCoreApplication::processEvents();
        QVERIFY(!forms::loaded(QStringLiteral("CTreillisForm")));
        QVERIFY(forms::loaded(QStringLiteral("CChoixForm")));
        QVERIFY(!inst.ended);
        QVERIFY(!QFile::exists(inst.lspPath()));
        window = inst.open();
        QVERIFY(window);
        QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("40"));
    }

    void aProposLeavesTheWindowOpenAndOkStillWrites()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        click(window, "cmdAbout");
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        // Comparing the pointers shows that it is the same window, not one unloaded and loaded
        // again.
        QCOMPARE(forms::loaded(QStringLiteral("CTreillisForm")), window);
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        QCOMPARE(testsupport::readFile(inst.lspPath()), Installation::dataFile("defaults.lsp"));
    }

    void theHiddenControlsLieOutsideWhatTheWindowShows()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *tabs = control<TabDialog>(window, "SSTab1");
        // These options keep their state out of sight and still take part in load and OK, so their
        // position is tested and not a hidden flag.
        for (const char *o : {"Option1", "Option2", "Option5", "Option6", "Option7", "Option8", "Option9", "Option10"})
            QVERIFY2(!window->rect().intersects(control(window, o)->geometry()), o);
        QWidget *check = control(window, "Check1");
        QVERIFY(!tabs->page(3)->rect().intersects(check->geometry()));
    }
};

QTEST_MAIN(TreillisFormTest)
#include "tst_treillisform.moc"
