// The precast window: captions, what the load puts into the controls, the
// arrow, joint and orientation pickers with their sketches, the field rules
// and the comment list.
#include "installation.h"

#include "app/program.h"
#include "pages/common/symbolpicker.h"
#include "pages/products/prefaform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using Installation = testsupport::PageInstallation<CPrefaForm, testsupport::kPrefa>;
using testsupport::control;
using testsupport::enter;
using testsupport::items;

namespace {

// False means hidden or not found, so a mistyped name looks like a hidden control. isHidden
// reports the control's own state: one that merely sits on a tab that is not current still counts
// as shown, which isVisible would deny.
bool shown(QWidget *window, const QString &name)
{
    QWidget *w = window->findChild<QWidget *>(name);
    return w && !w->isHidden();
}

// What the arrow sketch shows for each type, element by element.
QStringList arrowElements()
{
    // The names come in the order in which arrowShows sorts them: the fill lines, the closing
    // side, the mark with its dimensions and boxes, then the parts that stay for every type. The
    // pictures are left out, since verifyArrowType checks those by pairs.
    return {"Line1(0)", "Line1(1)", "Line1(2)", "Line1(3)", "Line1(4)", "Line1(5)", "Line6(0)",
            "Line6(1)", "Line7(7)", "Line7(8)", "Line7(9)", "Line7(2)", "Line7(19)", "Line7(20)",
            "Text1", "Text3", "Line6(4)", "Line6(5)", "Line7(0)", "Line7(1)", "Line7(3)", "Line7(4)",
            "Line7(5)", "Line7(18)"};
}

// Types 4 to 6 repeat types 1 to 3 without the mark. Types 1 and 4 have an open head, 2 and 5 a
// closed one, 3 and 6 a closed and filled one. Type 5, for example, shows Line6(0) but neither the
// Line1 lines nor Text1.
bool arrowShows(int type, const QString &element)
{
    if (element.startsWith(QLatin1String("Line1(")))
        return type == 3 || type == 6;
    if (element == QLatin1String("Line6(0)"))
        return type != 1 && type != 4;
    if (element == QLatin1String("Line6(1)") || element.startsWith(QLatin1String("Text"))
        || QStringList{"Line7(7)", "Line7(8)", "Line7(9)", "Line7(2)", "Line7(19)", "Line7(20)"}.contains(element))
        return type <= 3;
    return true;  // the head's sides and the length and width dimensions
}

// Checks the whole arrow state, hidden parts included, so leftovers of the previous type are
// caught. A failed comparison returns from this helper only: the test is marked as failed, but the
// caller goes on.
void verifyArrowType(QWidget *window, int type)
{
    for (int k = 1; k <= 6; ++k) {
        // Type k owns the pair Image(k+2): type 4 has Image6. Index 0 is the picture of the chosen
        // state and index 1 that of the unchosen one, so exactly one of each pair is in view.
        const QString pair = QStringLiteral("Image%1").arg(k + 2);
        QCOMPARE(shown(window, pair + "(0)"), k == type);
        QCOMPARE(shown(window, pair + "(1)"), k != type);
    }
    for (const QString &e : arrowElements()) {
        if (shown(window, e) != arrowShows(type, e))
            QFAIL(qPrintable(QStringLiteral("type %1: %2").arg(type).arg(e)));
    }
}

// The joint counterpart of verifyArrowType, with the pairs Image9 to Image11 for styles 1 to 3.
void verifyJoint(QWidget *window, int style)
{
    for (int k = 1; k <= 3; ++k) {
        const QString pair = QStringLiteral("Image%1").arg(k + 8);
        QCOMPARE(shown(window, pair + "(0)"), k == style);
        QCOMPARE(shown(window, pair + "(1)"), k != style);
    }
    QCOMPARE(shown(window, "Line5(2)"), style == 1);
    QCOMPARE(shown(window, "Line5(3)"), style == 1);
    // The shape numbers run against the styles: style 2 shows Shape2, but style 3 shows Shape1.
    QCOMPARE(shown(window, "Shape2"), style == 2);
    QCOMPARE(shown(window, "Shape1"), style == 3);
    // The dimension lines belong to no style and have to stay whichever one is chosen.
    for (const char *dim : {"Line7(28)", "Line7(29)", "Line7(30)"})
        QVERIFY(shown(window, dim));
}

void clickPicture(CPrefaForm *window, const QString &name)
{
    QWidget *picture = window->findChild<QWidget *>(name);
    QVERIFY(picture);
    // The picture's tab is made current first, because a mouse click is meant for a widget on
    // screen and the pickers sit on different tabs.
    window->tabs()->setTab(window->tabs()->tabOf(picture));
    QTest::mouseClick(picture, Qt::LeftButton);
}

} // namespace

class PrefaFormTest : public QObject {
    Q_OBJECT

private slots:
    void theCommandWordAndTheMenuButtonOpenThePrecastWindow()
    {
        Installation inst;
        QCOMPARE(formForArgument(QStringLiteral("VPrefa"), app::program()), QStringLiteral("CPrefaForm"));
        // The menu is opened directly because its button is what is tested here. inst.open() would
        // go straight to the precast window.
        Form *menu = forms::show(QStringLiteral("CChoixForm"));
        QVERIFY(menu);
        control<QAbstractButton>(menu, "CmdChoixPrefa")->click();
        QVERIFY(forms::loaded<CPrefaForm>(QStringLiteral("CPrefaForm")));
        // The menu has to be gone once the precast window is loaded: one takes the place of the
        // other.
        QVERIFY(!forms::loaded(QStringLiteral("CChoixForm")));
    }

    void theLoadCaptionsTheButtonsTabTitlesAndTabZeroOnly()
    {
        Installation inst;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Armature préfabriquée"));
        QCOMPARE(caption(control(window, "Command1")), QStringLiteral("E520"));
        QCOMPARE(caption(control(window, "cmdAbout")), QStringLiteral("E713"));
        QCOMPARE(caption(control(window, "cmdOK")), QStringLiteral("OK"));
        QCOMPARE(caption(control(window, "CmdCancel")), QStringLiteral("E300"));
        TabDialog *tabs = window->tabs();
        QCOMPARE(tabs->Tab(), 0);
        const QStringList titles = {"E715", "E387", "E808", "E809"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs->tabCaption(i), titles.at(i));
        QCOMPARE(caption(control(window, "Frame4")), QStringLiteral("E1954"));
        QCOMPARE(caption(control(window, "Option4")), QStringLiteral("E1974"));
        QCOMPARE(caption(control(window, "Label3")), QStringLiteral("E656"));
        // Tabs 1 to 3 keep their design captions until they become current.
        QCOMPARE(caption(control(window, "Frame1")), QStringLiteral("Type de flèche"));
        QCOMPARE(caption(control(window, "Commande2")), QStringLiteral("Ajouter"));
        // A marker. If coming back to tab 0 captioned the titles again, this text would be
        // overwritten by E715, and the check further down would fail.
        tabs->setTabCaption(0, QStringLiteral("changed"));
        // Tab 3 is visited before 1 and 2. Frame1 still has its design caption afterwards, which
        // shows that a tab captions its own controls and not those of the tabs passed over.
        tabs->setTab(3);
        QCOMPARE(caption(control(window, "Frame3")), QStringLiteral("E367"));
        QCOMPARE(caption(control(window, "Commande2")), QStringLiteral("E671"));
        QCOMPARE(caption(control(window, "Commande1")), QStringLiteral("E838"));
        QCOMPARE(caption(control(window, "Label10")), QStringLiteral("E853"));
        QCOMPARE(caption(control(window, "Frame1")), QStringLiteral("Type de flèche"));
        tabs->setTab(0);
        QCOMPARE(tabs->tabCaption(0), QStringLiteral("changed"));
        tabs->setTab(1);
        QCOMPARE(caption(control(window, "Frame1")), QStringLiteral("E831"));
        QCOMPARE(caption(control(window, "Label11(2)")), QStringLiteral("E722"));
        tabs->setTab(2);
        QCOMPARE(caption(control(window, "Frame2")), QStringLiteral("E828"));
        QCOMPARE(caption(control(window, "Label4(3)")), QStringLiteral("E861"));
    }

    // The stored word has to match exactly, case included. Option2 is both the option of the first
    // word and the fallback, so another spelling, an unknown word and an empty value end up there.
    void theStoredBrandSelectsItsOptionWithCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("option");
        QTest::newRow("EGCOTEC") << "EGCOTEC" << "Option2";
        QTest::newRow("EBEA") << "EBEA" << "Option3";
        QTest::newRow("COMAX") << "COMAX" << "Option4";
        QTest::newRow("other case") << "ebea" << "Option2";
        QTest::newRow("other word") << "ACME" << "Option2";
        QTest::newRow("empty") << "" << "Option2";
    }

    void theStoredBrandSelectsItsOptionWithCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, option);
        Installation inst;
        inst.writeSection({QStringLiteral("ch_prefa=") + stored});
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // The loop looks at the three buttons, so the test also fails if a second one is checked
        // beside the expected one.
        for (const char *name : {"Option2", "Option3", "Option4"})
            QCOMPARE(control<QRadioButton>(window, name)->isChecked(), option == QLatin1String(name));
    }

    // Origine stands for the number zero, however it is written. An empty value counts as zero,
    // but text that is no number does not, so "haut" selects the other orientation.
    void theStoredOrientationShowsOrigineOnlyForZero_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("origine");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("0.0") << "0.0" << true;
        QTest::newRow("missing") << "" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("not a number") << "haut" << false;
    }

    void theStoredOrientationShowsOrigineOnlyForZero()
    {
        QFETCH(QString, stored);
        QFETCH(bool, origine);
        Installation inst;
        inst.writeSection({QStringLiteral("choi_mod_num_f=") + stored});
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        QCOMPARE(shown(window, "Image16(0)"), origine);
        QCOMPARE(shown(window, "Image16(1)"), !origine);
        QCOMPARE(shown(window, "Image17(0)"), !origine);
        QCOMPARE(shown(window, "Image17(1)"), origine);
        // Clicks the unchosen picture of the other orientation, which is the one in view. Across
        // the rows, the switch is therefore tried in both directions.
        clickPicture(window, origine ? "Image17(1)" : "Image16(1)");
        QCOMPARE(shown(window, "Image16(0)"), !origine);
        QCOMPARE(shown(window, "Image17(0)"), origine);
    }

    // A stored style that no picture has takes the key's default, so OK
    // always writes one line: 6 for the arrow, 2 for the joint.
    void theStoredStylesSetTheArrowAndJointPickers_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("arrowType");
        QTest::addColumn<QString>("joint");
        QTest::addColumn<int>("jointStyle");
        QTest::newRow("missing") << "" << 6 << "" << 2;
        QTest::newRow("1 1") << "1" << 1 << "1" << 1;
        QTest::newRow("2 2") << "2" << 2 << "2" << 2;
        QTest::newRow("3 3") << "3" << 3 << "3" << 3;
        // The style is read as a number, so 3.0 picks style 3.
        QTest::newRow("4 3.0") << "4" << 4 << "3.0" << 3;
        QTest::newRow("5") << "5" << 5 << "2" << 2;
        QTest::newRow("6") << "6" << 6 << "1" << 1;
        // Values just outside the ranges: 0 and 7 for the arrow, 4 and -1 for the joint. They take
        // the defaults and are not moved to the nearest valid style, since arrow 0 gives 6 and not
        // 1.
        QTest::newRow("0 4") << "0" << 6 << "4" << 2;
        QTest::newRow("7 -1") << "7" << 6 << "-1" << 2;
        QTest::newRow("not numbers") << "pleine" << 6 << "croix" << 2;
    }

    void theStoredStylesSetTheArrowAndJointPickers()
    {
        QFETCH(QString, arrow);
        QFETCH(int, arrowType);
        QFETCH(QString, joint);
        QFETCH(int, jointStyle);
        Installation inst;
        // Both keys are written in each row. The arrow and the joint have to be set independently
        // of each other, also when just one of them falls back.
        inst.writeSection({QStringLiteral("xf_typ_fl=") + arrow, QStringLiteral("xf_typ_ra=") + joint});
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        verifyArrowType(window, arrowType);
        verifyJoint(window, jointStyle);
    }

    // Type 3 then 4 hides the fill, the closing side, the mark with its
    // dimensions and boxes at once; type 1 brings the mark back only. The
    // hidden boxes keep their texts.
    void clickingAnArrowPictureChoosesItsType()
    {
        Installation inst;
        // Neither value is the default of its box (0 for Text1, 6 for Text3), so a reset while the
        // boxes are hidden would be noticed.
        inst.writeSection({QStringLiteral("xf_ep_bfl=0.3"), QStringLiteral("xf_la_bfl=5")});
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // The steps go back and forth between types with and without the mark. Image3(0) is the
        // picture of the type already chosen: clicking it must leave type 1 in place rather than
        // switch it off.
        const struct { const char *picture; int type; } clicks[] = {
            {"Image5(1)", 3}, {"Image6(1)", 4}, {"Image3(1)", 1}, {"Image3(0)", 1}, {"Image7(1)", 5},
            {"Image4(1)", 2}, {"Image8(1)", 6},
        };
        for (const auto &c : clicks) {
            clickPicture(window, QString::fromLatin1(c.picture));
            verifyArrowType(window, c.type);
            // From type 4 upwards the mark's boxes are hidden, and this is where their texts are
            // at risk.
            if (c.type >= 4) {
                QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("0.3"));
                QCOMPARE(control<TextBox>(window, "Text3")->text(), QStringLiteral("5"));
            }
        }
        // The public method must leave the same state as a click. The last click chose type 6, so
        // going to 2 has real work to do: the fill goes, the mark comes back and the closing side
        // stays.
        window->SelectArrowType(2);
        verifyArrowType(window, 2);
    }

    // A type without mark hides the mark's boxes, which moves the focus out
    // of the box that has it: when that box fails its rule the click does
    // nothing but the rule. A type that keeps the box leaves the focus and
    // runs no rule.
    void anArrowPictureClickThatWouldHideAFailingBoxDoesNothingButTheRule_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("type");      // the type chosen afterwards
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("kept");  // the box's text afterwards
        QTest::newRow("Text1 abc, type 4") << "Text1" << "abc" << "Image6(1)" << 1 << 1 << "abc";
        QTest::newRow("Text3 abc, type 6") << "Text3" << "abc" << "Image8(1)" << 1 << 1 << "abc";
        // Type 2 still has the mark, so Text1 stays in view with the focus. The bad text raises no
        // message yet and the type does change.
        QTest::newRow("Text1 abc, type 2 keeps the box") << "Text1" << "abc" << "Image4(1)" << 2 << 0 << "abc";
        // A negative number does not fail the rule: the sign is dropped, the box is left normally
        // and type 5 goes through.
        QTest::newRow("Text1 -2, type 5") << "Text1" << "-2" << "Image7(1)" << 5 << 0 << "2";
    }

    void anArrowPictureClickThatWouldHideAFailingBoxDoesNothingButTheRule()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, picture);
        QFETCH(int, type);
        QFETCH(int, messages);
        QFETCH(QString, kept);
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // The window opens with type 6, where the mark's boxes are hidden. Type 1 brings them into
        // view, so that the box can take the focus and the row has a known type to fall back on.
        clickPicture(window, QStringLiteral("Image3(1)"));
        verifyArrowType(window, 1);
        auto *text = control<TextBox>(window, box.toLatin1());
        QVERIFY(enter(window, text));
        // The text goes in after the box has the focus, so its rule has not run on it yet when the
        // picture is clicked.
        text->setBoxText(typed);
        clickPicture(window, picture);
        QCOMPARE(boxes.requests.size(), messages);
        verifyArrowType(window, type);
        QCOMPARE(text->text(), kept);
        // With types 1 to 3 the box is still there and must have kept the focus. After a message
        // its whole text is selected, ready to be typed over; without one, nothing is selected.
        if (type <= 3) {
            QCOMPARE(QApplication::focusWidget(), text);
            QCOMPARE(text->selectedText(), messages ? kept : QString());
        }
        QCOMPARE(boxes.requests.size(), messages);
    }

    void clickingAJointPictureChoosesItsStyle()
    {
        Installation inst;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // Starting from the default style 2, each style is chosen once. The second click falls on
        // the picture of the style already chosen and must change nothing.
        const struct { const char *picture; int style; } clicks[] = {
            {"Image9(1)", 1}, {"Image9(0)", 1}, {"Image11(1)", 3}, {"Image10(1)", 2},
        };
        for (const auto &c : clicks) {
            clickPicture(window, QString::fromLatin1(c.picture));
            verifyJoint(window, c.style);
        }
    }

    void theBoxesShowTheStoredValuesAndTheDefaults_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("length point") << false << "" << "Text4" << "3.5";
        QTest::newRow("length comma") << true << "" << "Text4" << "3,5";
        QTest::newRow("width comma") << true << "" << "Text2" << "1,2";
        // This is the value for a key that is absent at load. It differs from what the same box
        // gets when the user empties it, which is 1 in the rule rows below, so the two defaults
        // have to be kept apart.
        QTest::newRow("block colour default") << false << "" << "Text9" << "2";
        QTest::newRow("factor") << false << "" << "Text8" << "1";
        QTest::newRow("joint width") << false << "" << "Text6" << "2";
        QTest::newRow("joint colour") << false << "" << "Text7" << "7";
        QTest::newRow("mark thickness") << false << "" << "Text1" << "0";
        QTest::newRow("layer empty") << false << "" << "Text10" << "Prefa_";
        QTest::newRow("layer stored") << false << "xf_lay_prefa=PREFA_DALLE" << "Text10" << "PREFA_DALLE";
        // The profile reader trims the blanks around a value.
        QTest::newRow("layer blanks") << false << "xf_lay_prefa=  " << "Text10" << "Prefa_";
        QTest::newRow("no check at load") << false << "xf_color_fl=rouge" << "Text5" << "rouge";
        // Defaults are formatted for the locale, as 3,5 is under a comma, but a stored text is
        // shown untouched: 4.5 keeps its point.
        QTest::newRow("stored kept as read") << true << "xf_lg_fl=4.5" << "Text4" << "4.5";
    }

    void theBoxesShowTheStoredValuesAndTheDefaults()
    {
        QFETCH(bool, comma);
        QFETCH(QString, stored);
        QFETCH(QString, box);
        QFETCH(QString, text);
        // The locale has to be in place before the window opens, because the defaults are turned
        // into text during the load.
        if (comma)
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Installation inst;
        inst.writeSection({stored});
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        QCOMPARE(control<TextBox>(window, box.toLatin1())->text(), text);
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus_data()
    {
        // A row reads: decimal comma or not, box, typed text, text afterwards, message or not. The
        // sign goes before the leading point is looked at, so -.25 ends as 0.25. Under a comma .5
        // becomes 0,5, while ,5 is already a number there and stays. Text that is still no number,
        // such as .5x, is left as typed and reported. Text10 holds a name and takes any text that
        // is not empty.
        testsupport::addRuleRows({
            // what an emptied box gets
            {false, "Text1", "", "0", false},
            {false, "Text2", "", "1.2", false},
            {true, "Text2", "", "1,2", false},
            {false, "Text3", "", "6", false},
            {true, "Text4", "", "3,5", false},
            {false, "Text5", "", "2", false},
            {false, "Text6", "", "2", false},
            {false, "Text7", "", "7", false},
            {false, "Text8", "", "1", false},
            {false, "Text9", "", "1", false},
            {false, "Text10", "", "Prefa_", false},
            // blanks are not empty
            {false, "Text10", "  ", "  ", false},
            {false, "Text4", "  ", "  ", true},
            // a leading point in the real boxes, not in the colour boxes
            {false, "Text8", ".5", "0.5", false},
            {false, "Text9", ".5", "0.5", false},
            {false, "Text6", "-.25", "0.25", false},
            {false, "Text5", ".5", ".5", false},
            {false, "Text7", ".5", ".5", false},
            {true, "Text2", ".5", "0,5", false},
            {true, "Text9", ".5x", ".5x", true},
            {true, "Text2", ",5", ",5", false},
            // the sign goes; colours have no limit
            {false, "Text3", "-4", "4", false},
            {true, "Text4", "-2,5", "2,5", false},
            {false, "Text5", "-3", "3", false},
            {false, "Text5", "300", "300", false},
            {false, "Text7", "12.5", "12.5", false},
            {false, "Text9", "1000", "1000", false},
            {false, "Text1", "1E+39", "1E+39", false},
            {false, "Text1", "0.50", "0.50", false},
            // not numbers
            {false, "Text1", "abc", "abc", true},
            {false, "Text7", "rouge", "rouge", true},
            {false, "Text9", "bleu", "bleu", true},
            {false, "Text10", "abc", "abc", false},
        });
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus()
    {
        const testsupport::RuleCase c = testsupport::fetchRuleCase();
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // The mark's boxes are hidden with the default arrow type.
        window->SelectArrowType(1);
        EXPECT_RULE_ON_LEAVING(inst, boxes, window, c.box, c.typed, c.result, c.reported, "cmdOK", true);
    }

    // Every separator makes an item, the empty ones and the blanks kept; the
    // edit field shows the first item.
    void theStoredCommentListIsSplitOnEverySemicolon_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("default") << "" << QStringList{"Attentes", "B. dalle", "B. radier", "Voir A-A", "Extérieur"};
        // Five separators give six items. The first, the third and the last are empty, and the
        // blanks in "b " and " c" survive.
        QTest::newRow("edges") << ";a;;b ; c;" << QStringList{"", "a", "", "b ", " c", ""};
        QTest::newRow("one") << "Aucun" << QStringList{"Aucun"};
    }

    void theStoredCommentListIsSplitOnEverySemicolon()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        Installation inst;
        inst.writeSection({QStringLiteral("lst_comm_f=") + stored});
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        auto *list = control<QComboBox>(window, "LstModif1");
        QCOMPARE(items(list), expected);
        QCOMPARE(list->currentText(), expected.first());
        // Effacer can be used as soon as the list has an item, even when that item is an empty
        // text.
        QVERIFY(control<QWidget>(window, "Commande1")->isEnabled());
    }

    // Ajouter refuses a text holding ";" (it would load back as two items)
    // and takes any other text as it is; Effacer after typing removes nothing
    // and brings the first item back.
    void theCommentButtonsAddAnyTextAndRemoveTheSelectedItem()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("lst_comm_f=a;b")});
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // The comment list sits on tab 3, which has to be current before the list can take the
        // focus and the typed keys.
        window->tabs()->setTab(3);
        auto *list = control<QComboBox>(window, "LstModif1");
        auto *add = control<QAbstractButton>(window, "Commande2");
        auto *clear = control<QAbstractButton>(window, "Commande1");
        QVERIFY(enter(window, list));
        // The field still shows the first item. Selecting it makes the typed text replace it
        // instead of being added to it.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("x;y"));
        add->click();
        QCOMPARE(boxes.requests.size(), 1);
        // The refusal leaves the list as it was: neither "x;y" nor its two halves are added.
        QCOMPARE(items(list), (QStringList{"a", "b"}));
        QVERIFY(boxes.requests.at(0).text.contains(QStringLiteral("sépare les entrées")));
        // Emptied here so that the check at the end covers the remaining steps, none of which may
        // raise a message.
        boxes.requests.clear();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("x y"));
        add->click();
        // Typing changes the field, so it no longer stands for a selected item. Effacer then has
        // nothing to remove and goes back to the first item, and the list keeps its three entries.
        QTest::keyClicks(list->lineEdit(), QStringLiteral("z"));
        clear->click();
        QCOMPARE(items(list), (QStringList{"a", "b", "x y"}));
        QCOMPARE(list->currentText(), QStringLiteral("a"));
        // Three clicks for three items. Each removes the selected one and has to leave another
        // selected, or the next click would do nothing.
        clear->click();
        clear->click();
        clear->click();
        QVERIFY(items(list).isEmpty());
        QVERIFY(!clear->isEnabled());
        // Ajouter takes whatever the field holds after the list has been emptied, without a
        // message. The new item is what makes Effacer usable again.
        add->click();
        QVERIFY(clear->isEnabled());
        QVERIFY(boxes.requests.isEmpty());
    }

    void enterInABoxOrTheCommentListRunsAnnuler_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("box") << "Text10";
        QTest::newRow("comment list") << "LstModif1";
    }

    void enterInABoxOrTheCommentListRunsAnnuler()
    {
        QFETCH(QString, focus);
        Installation inst;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        // The comment list is tried beside a plain box because an editable combo box handles Enter
        // in a way of its own, which must not keep the key from reaching Annuler.
        QWidget *w = control(window, focus.toLatin1());
        QVERIFY(enter(window, w));
        // The key goes to the widget that really has the focus, which for a combo box can be its
        // inner edit field and not the combo itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(inst.ended);
        QVERIFY(!QFile::exists(inst.lspPath()));
        QVERIFY(!QFile::exists(inst.iniPath()));
    }
};

QTEST_MAIN(PrefaFormTest)
#include "tst_prefaform.moc"
