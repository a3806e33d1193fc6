// The Maps window: its load, its tab captions, the field rules of its boxes
// and the two pickers with their sketches.
#include "installation.h"

#include "app/program.h"
#include "pages/common/fieldrules.h"
#include "pages/products/mapsform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

using Installation = testsupport::PageInstallation<CMapsForm, testsupport::kMaps>;
using testsupport::control;
using testsupport::clickTab;
using testsupport::enter;

namespace {

// Which of `names` have their Visible property on, as one text.
QString shown(QWidget *window, const QStringList &names)
{
    // The names come back in the order of `names`, joined by single spaces, so an expected text
    // must list its controls in that same order. When none is on, the result is an empty string.
    QStringList on;
    for (const QString &name : names) {
        QWidget *w = window->findChild<QWidget *>(name);
        // A control that isn't found gives a marker text instead of being skipped. Skipped, it
        // would look the same as a hidden one, and a misspelt name could pass.
        if (!w)
            return QStringLiteral("<missing %1>").arg(name);
        // The property is read rather than the state on screen, because tests look at pictures and
        // sketches of tabs that are not current.
        if (visibleProperty(w))
            on << name;
    }
    return on.join(QLatin1Char(' '));
}

// Expected for the filled types 3 and 6 only.
const QStringList kFill = {"Line1(0)", "Line1(1)", "Line1(2)", "Line1(3)", "Line1(4)", "Line1(5)"};
// The mark and its two boxes, expected for types 1 to 3 and hidden for 4 to 6.
const QStringList kMark = {"Line6(10)", "Line7(16)", "Line7(14)", "Line7(15)", "Line7(23)",
                           "Line7(12)", "Line7(13)", "Text6", "Text8"};
// Parts of the arrow sketch that stay on whatever the type, kept out of kArrowSwitched so that
// they are compared on their own.
const QStringList kArrowFixed = {"Line6(7)", "Line6(8)", "Line7(11)", "Line7(17)", "Line7(21)",
                                 "Line7(22)", "Line7(28)", "Line7(29)", "Text7", "Text9"};

// Lists both pictures of each pair, pair by pair with (0) before (1). chosenState follows the same
// pair order, so the two can be compared as texts.
QStringList pictures(int first, int last)
{
    QStringList out;
    for (int k = first; k <= last; ++k)
        out << QStringLiteral("Image%1(0)").arg(k) << QStringLiteral("Image%1(1)").arg(k);
    return out;
}

// The pictures of a picker with pair `chosen` chosen.
QString chosenState(int first, int last, int chosen)
{
    // Exactly one picture of each pair is on: (0) for the chosen pair, (1) for the others. For
    // example, chosenState(7, 9, 8) gives "Image7(1) Image8(0) Image9(1)".
    QStringList on;
    for (int k = first; k <= last; ++k)
        on << QStringLiteral("Image%1(%2)").arg(k).arg(k == chosen ? 0 : 1);
    return on.join(QLatin1Char(' '));
}

// The arrow sketch as type k shows it.
QString arrowSketch(int k)
{
    // Three independent conditions build the list, in the order of kArrowSwitched. Type 3 has the
    // fill, Line6(0) and the mark; type 6 the fill and Line6(0); type 5 Line6(0) alone; type 1 the
    // mark alone; type 4 nothing, which gives an empty text.
    QStringList on;
    if (k == 3 || k == 6)
        on << kFill;
    if (k != 1 && k != 4)
        on << QStringLiteral("Line6(0)");
    if (k <= 3)
        on << kMark;
    return on.join(QLatin1Char(' '));
}

// All the controls that arrowSketch can name, in its order. It must stay below kFill and kMark,
// since constants of one source file are initialised in the order of their definition.
const QStringList kArrowSwitched = kFill + QStringList{"Line6(0)"} + kMark;

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows of the
// slot it is named after. Each test makes its own Installation, so no row depends on what an
// earlier one stored or clicked.
class MapsFormTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensCaptionedOnTabZeroWithTheFocusOnAnnuler()
    {
        Installation inst;
        CMapsForm *window = inst.open();
        QVERIFY(window);
        // The program argument that leads to this window is checked along with the window itself.
        QCOMPARE(formForArgument(QStringLiteral("VMaps"), app::program()), QStringLiteral("CMapsForm"));
        QCOMPARE(QApplication::focusWidget(), control(window, "CmdCancel"));
        QCOMPARE(window->windowTitle(), QStringLiteral("E804"));
        QCOMPARE(window->tabs()->Tab(), 0);
        const QStringList titles = {"E1283", "E1284", "E387", "E448"};
        for (int tab = 0; tab < 4; ++tab)
            QCOMPARE(window->tabs()->tabCaption(tab), titles.at(tab));
        QCOMPARE(caption(control(window, "Command1")), QStringLiteral("E520"));
        QCOMPARE(caption(control(window, "cmdAbout")), QStringLiteral("E713"));
        QCOMPARE(caption(control(window, "CmdCancel")), QStringLiteral("E300"));
        QCOMPARE(caption(control(window, "cmdOK")), QStringLiteral("OK"));
        QCOMPARE(caption(control(window, "Label3")), QStringLiteral("E1288"));
        // The other tabs keep their design captions until they become current.
        QCOMPARE(caption(control(window, "Label5")), QStringLiteral("Couleur des barres (no)"));
        QCOMPARE(caption(control(window, "Frame3")), QStringLiteral("Type de flèche"));
        QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("1.5"));
        // The boxes follow Annuler in the focus order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(window, "Text1"));
        // The only sizable page: it can be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
    }

    void aTabChangeCaptionsTheControlsOfTheNewTabOnly_data()
    {
        // Each row names a tab, some of its controls and the captions they must have once that tab
        // has been clicked. The two lists are matched by position.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("1") << 1 << QStringList{"Label5", "Label2", "Label1", "Label6"}
                           << QStringList{"E1287", "E857", "E1286", "E1285"};
        QTest::newRow("2") << 2 << QStringList{"Frame3", "Frame7(0)", "Label11(0)", "Label4(0)"}
                           << QStringList{"E831", "E321", "E722", "E861"};
        QTest::newRow("3") << 3 << QStringList{"Frame4", "Frame7(2)", "Label11(2)", "Label4(2)"}
                           << QStringList{"E829", "E321", "E722", "E861"};
    }

    void aTabChangeCaptionsTheControlsOfTheNewTabOnly()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, captions);
        Installation inst;
        CMapsForm *window = inst.open();
        QVERIFY(window);
        // The title is overwritten before the click, so that a tab change that captioned the
        // titles again would show up as a lost "titre".
        window->tabs()->setTabCaption(tab, QStringLiteral("titre"));
        clickTab(window, tab);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(caption(control(window, controls.at(i).toLatin1())), captions.at(i));
        QCOMPARE(window->tabs()->tabCaption(tab), QStringLiteral("titre"));
        // A control of a tab that was never current: Frame4 of tab 3 when tab 1 is tested,
        // otherwise Label5 of tab 1. Its design caption does not start with E, while the captions
        // set on a tab change do.
        const char *otherTab = tab == 1 ? "Frame4" : "Label5";
        QVERIFY(!caption(control(window, otherTab)).startsWith(QLatin1Char('E')));
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus_data()
    {
        // Each row gives the decimal comma setting, the box, the typed text, the text left in the
        // box and whether an error is reported. In the colour boxes the sign goes before the limit
        // applies: -300 becomes 300, then 255, while 256 is kept. Text8 has no such limit and
        // keeps 300. Only an empty text takes the default: spaces stay as typed, accepted in Text3
        // but reported in Text12.
        testsupport::addRuleRows({
            {false, "Text1", "", "1.5", false},
            {true, "Text1", "", "1,5", false},
            {false, "Text1", ".25", "0.25", false},
            {true, "Text1", ".25", "0,25", false},  // the point stands for the separator
            {true, "Text1", ".", ".", true},
            {false, "Text1", "-0.5", "0.5", false},
            {false, "Text2", "", "3", false},
            {false, "Text2", "300", "255", false},
            {false, "Text2", "256", "256", false},
            {false, "Text2", "-300", "255", false},
            {false, "Text2", "-12", "12", false},
            {false, "Text2", "rouge", "rouge", true},
            {false, "Text3", "", "Cache", false},
            {false, "Text3", "  ", "  ", false},
            {false, "Text3", "abc", "abc", false},
            {false, "Text4", "", "7", false},
            {false, "Text4", "999", "255", false},
            {false, "Text5", "", "1", false},
            {false, "Text6", "", "0", false},
            {false, "Text7", "", "4", false},
            {false, "Text7", ".5", "0.5", false},
            {false, "Text8", "", "6", false},
            {false, "Text8", "300", "300", false},
            {false, "Text9", "", "6", false},
            {false, "Text9", "abc", "abc", true},
            {false, "Text10", "", "3", false},
            {false, "Text10", "257", "255", false},
            {false, "Text11", "", "6", false},
            {false, "Text11", "-2", "2", false},
            {false, "Text12", "", "6", false},
            {false, "Text12", " ", " ", true},
        });
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus()
    {
        const testsupport::RuleCase c = testsupport::fetchRuleCase();
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        // Opened after the recorder exists, so that the recorder is in place for the whole life of
        // the window.
        CMapsForm *window = inst.open();
        EXPECT_RULE_ON_LEAVING(inst, boxes, window, c.box, c.typed, c.result, c.reported, "cmdOK", true);
        // Every other box keeps its loaded text.
        if (c.box != QStringLiteral("Text1"))
            QCOMPARE(control<TextBox>(window, "Text1")->text(), c.comma ? QStringLiteral("1,5") : QStringLiteral("1.5"));
    }

    // A stored type chooses its pair and sketch; a value that is no type (or
    // no number) takes the default, type 1, so OK always writes one line.
    void theStoredArrowTypeChoosesItsPairAndSketch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("type");
        for (int k = 1; k <= 6; ++k)
            QTest::addRow("%d", k) << QString::number(k) << k;
        // "6.0" must choose type 6, so the stored text is compared as a number and not character
        // by character.
        QTest::newRow("6.0") << "6.0" << 6;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("7") << "7" << 1;
        QTest::newRow("abc") << "abc" << 1;
        // Here the section holds the line "xm_typ_fl=" with nothing after the sign.
        QTest::newRow("missing") << "" << 1;
    }

    void theStoredArrowTypeChoosesItsPairAndSketch()
    {
        QFETCH(QString, stored);
        QFETCH(int, type);
        Installation inst;
        // The section is written before the window opens, because the window takes its values
        // while loading. 0.3 and 7 differ from the defaults 0 and 6 of Text6 and Text8, so finding
        // them later proves that they were read.
        inst.writeSection({QStringLiteral("xm_typ_fl=") + stored, QStringLiteral("xm_ep_bfl=0.3"),
                           QStringLiteral("xm_la_bfl=7")});
        CMapsForm *window = inst.open();
        QVERIFY(window);
        QCOMPARE(shown(window, pictures(1, 6)), chosenState(1, 6, type));
        QCOMPARE(shown(window, kArrowSwitched), arrowSketch(type));
        // Compared with the full list: no type may hide a fixed part.
        QCOMPARE(shown(window, kArrowFixed), kArrowFixed.join(QLatin1Char(' ')));
        // A hidden mark box keeps its value.
        QCOMPARE(control<TextBox>(window, "Text6")->text(), QStringLiteral("0.3"));
        QCOMPARE(control<TextBox>(window, "Text8")->text(), QStringLiteral("7"));
    }

    // The state depends on the last click alone, whichever picture of the
    // pair was clicked, and nothing else of the window moves.
    void eachArrowClickGivesItsTypesStateWhateverCameBefore()
    {
        Installation inst;
        CMapsForm *window = inst.open();
        QVERIFY(window);
        // The arrow pictures and Text9 are on tab 2, which has to be current before the box can
        // take the focus and the pictures can be clicked as a user would.
        window->tabs()->setTab(2);
        auto *length = control<TextBox>(window, "Text9");
        // The focus is put in a box first, so that each click can be checked for leaving it there.
        QVERIFY(enter(window, length));
        // Every type is visited. 3 then 4 goes from the full sketch to the empty one, and the
        // repeated 1 clicks a pair that is already chosen, which must change nothing.
        for (int k : {3, 4, 1, 1, 6, 2, 5}) {
            const QString pair = QStringLiteral("Image%1").arg(k);
            // The visible picture of the pair: the selected one once chosen.
            const bool chosen = visibleProperty(control(window, (pair + QStringLiteral("(0)")).toLatin1()));
            // The first click, on type 3, goes to Image3(1) because type 1 is chosen on opening.
            // The second click on type 1 goes to Image1(0), its selected picture.
            QWidget *picture = control(window, (pair + QStringLiteral("(%1)").arg(chosen ? 0 : 1)).toLatin1());
            QTest::mouseClick(picture, Qt::LeftButton);
            QCOMPARE(shown(window, pictures(1, 6)), chosenState(1, 6, k));
            QCOMPARE(shown(window, kArrowSwitched), arrowSketch(k));
            QCOMPARE(window->tabs()->Tab(), 2);
            QCOMPARE(QApplication::focusWidget(), length);
        }
    }

    void theStoredAttachmentStyleChoosesItsPairAndSymbol_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("style");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("3") << "3" << 3;
        // A number that is no style falls back to style 1, as it does for the arrow types.
        QTest::newRow("7") << "7" << 1;
    }

    void theStoredAttachmentStyleChoosesItsPairAndSymbol()
    {
        QFETCH(QString, stored);
        QFETCH(int, style);
        Installation inst;
        inst.writeSection({QStringLiteral("xm_typ_ac=") + stored});
        CMapsForm *window = inst.open();
        QVERIFY(window);
        const QStringList symbols = {"Line5(2)", "Line5(3)", "Shape1", "Shape2"};
        // Indexed by style minus one, with the names in the order of `symbols`. Style 1 needs two
        // lines, the others one shape.
        const QString expected[] = {"Line5(2) Line5(3)", "Shape1", "Shape2"};
        const QStringList dimension = {"Line7(0)", "Line7(1)", "Line7(2)", "Text11"};
        // The attachment pairs follow the six arrow pairs, so style 1 is Image7 and style 3 is
        // Image9.
        QCOMPARE(shown(window, pictures(7, 9)), chosenState(7, 9, style + 6));
        QCOMPARE(shown(window, symbols), expected[style - 1]);
        // A click on another pair switches to it; the width dimension stays.
        window->tabs()->setTab(3);
        // Steps to another style and wraps round: 1 gives 2, 2 gives 3, 3 gives 1. The pair
        // clicked is therefore never the chosen one, and its (1) picture is the one showing.
        const int next = style % 3 + 1;
        QTest::mouseClick(control(window, QStringLiteral("Image%1(1)").arg(next + 6).toLatin1()), Qt::LeftButton);
        QCOMPARE(shown(window, pictures(7, 9)), chosenState(7, 9, next + 6));
        QCOMPARE(shown(window, symbols), expected[next - 1]);
        QCOMPARE(shown(window, dimension), dimension.join(QLatin1Char(' ')));
    }

    void aProposOpensTheAboutWindowBesideThisOne()
    {
        Installation inst;
        CMapsForm *window = inst.open();
        QVERIFY(window);
        QTest::mouseClick(control(window, "cmdAbout"), Qt::LeftButton);
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        // The same window object must still be loaded, not a new one opened in its place.
        QCOMPARE(forms::loaded(QStringLiteral("CMapsForm")), window);
        QVERIFY(!inst.ended);
    }

    void choisirDiscardsTheEditsAndTheMenuOpensTheWindowAfresh()
    {
        Installation inst;
        // Neither value is a default (6 for the length, type 1), so seeing them again later proves
        // a fresh read of the section.
        inst.writeSection({QStringLiteral("xm_lg_fl=8"), QStringLiteral("xm_typ_fl=5")});
        CMapsForm *window = inst.open();
        QVERIFY(window);
        // Both edits are made without OK, so they exist only in the open window.
        control<TextBox>(window, "Text9")->setBoxText(QStringLiteral("12"));
        window->SelectArrowType(2);
        QTest::mouseClick(control(window, "Command1"), Qt::LeftButton);
        QVERIFY(!inst.ended);
        // The old window is gone from here on, so `window` must not be used again until it is
        // assigned the new one.
        QVERIFY(!forms::loaded(QStringLiteral("CMapsForm")));
        QWidget *menu = forms::loaded(QStringLiteral("CChoixForm"));
        QVERIFY(menu);
        control<QAbstractButton>(menu, "CmdChoixMaps")->click();
        window = qobject_cast<CMapsForm *>(forms::loaded(QStringLiteral("CMapsForm")));
        QVERIFY(window);
        // 12 or type 2 here would mean that the edits had outlived the window or had been stored.
        QCOMPARE(control<TextBox>(window, "Text9")->text(), QStringLiteral("8"));
        QCOMPARE(shown(window, pictures(1, 6)), chosenState(1, 6, 5));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(MapsFormTest)
#include "tst_mapsform.moc"
