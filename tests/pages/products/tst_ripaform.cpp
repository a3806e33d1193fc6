// The De-Dudo window: what its load shows, its three pickers and their
// sketches, its captions, its field rules, the comment list and the return
// to the menu.
#include "installation.h"

#include "pages/common/symbolpicker.h"
#include "pages/products/ripaform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QtTest>

using Installation = testsupport::PageInstallation<CRipaForm, testsupport::kRipa>;
using testsupport::clickPair;
using testsupport::control;
using testsupport::items;
using testsupport::showTabOf;

namespace {

// The arrow pictures' pairs, type 1 to 6.
const char *const kArrowPairs[] = {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};

// The elements that the arrow picker switches, and the types that show them.
struct Switched {
    // The object name of one control. It is looked up as it stands and doubles as the failure
    // message, so a failing check names the control.
    const char *element;
    // Types from 1 up. The control must be visible for the types listed and hidden for every other
    // type of the same picker.
    QList<int> shownWith;
};
// Type 3 appears in every row, so it shows all of these elements. Type 4 appears in none, so it
// hides them all, and type 5 leaves only Line6(0).
const Switched kArrowElements[] = {
    {"Line1(0)", {3, 6}}, {"Line1(1)", {3, 6}}, {"Line1(2)", {3, 6}}, {"Line1(3)", {3, 6}},
    {"Line1(4)", {3, 6}}, {"Line1(5)", {3, 6}}, {"Line6(0)", {2, 3, 5, 6}}, {"Line6(1)", {1, 2, 3}},
    {"Line7(7)", {1, 2, 3}}, {"Line7(8)", {1, 2, 3}}, {"Line7(9)", {1, 2, 3}}, {"Line7(2)", {1, 2, 3}},
    {"Line7(19)", {1, 2, 3}}, {"Line7(20)", {1, 2, 3}}, {"Text1", {1, 2, 3}}, {"Text3", {1, 2, 3}},
};
// Never switched: the arrowhead's sides, the length and width dimensions.
const char *const kArrowFixed[] = {"Line6(4)", "Line6(5)", "Line7(0)", "Line7(1)", "Line7(3)",
                                   "Line7(4)", "Line7(5)", "Line7(18)", "Text2", "Text4", "Text5"};

// In type order like kArrowPairs: the tests index with type - 1, so Image10 at index 1 is joint
// type 2. Reordering the entries would change what the stored-value rows expect.
const char *const kJointPairs[] = {"Image9", "Image10", "Image11"};
// The numbers in the names do not follow the types: Shape2 belongs to type 2, but Shape1 belongs
// to type 3.
const Switched kJointElements[] = {
    {"Line5(2)", {1}}, {"Line5(3)", {1}}, {"Shape2", {2}}, {"Shape1", {3}},
};

bool shown(QWidget *window, const QString &name)
{
    // A name that finds no widget counts as not shown. isHidden() tells whether the control itself
    // was hidden, not whether its page is in front, so controls on a tab that is not current can
    // still count as shown.
    QWidget *w = window->findChild<QWidget *>(name);
    return w && !w->isHidden();
}

bool shown(QWidget *window, const char *name)
{
    // Lets the tables and literals pass plain names; the QString overload does the lookup.
    return shown(window, QString::fromUtf8(name));
}

// The chosen pair of a picker as the writer reads it: every pair whose
// selected picture is visible, and every clickable picture hidden.
QStringList chosen(QWidget *window, std::initializer_list<const char *> pairs)
{
    QStringList out;
    for (const char *pair : pairs) {
        const QString p = QString::fromUtf8(pair);
        // The two pictures of a pair are tested independently, so a half-switched pair leaves one
        // entry instead of two. With only Image8 picked the result is "Image8", "Image8 grey
        // hidden"; with two pairs picked it has four entries.
        if (shown(window, p + QStringLiteral("(0)")))
            out << p;
        if (!shown(window, p + QStringLiteral("(1)")))
            out << p + QStringLiteral(" grey hidden");
    }
    return out;
}

QStringList arrowChosen(QWidget *w)
{
    // The six names of kArrowPairs, written out because chosen() takes an initializer list, which
    // an array does not convert to. A new arrow type has to be added in both places.
    return chosen(w, {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"});
}
QStringList jointChosen(QWidget *w)
{
    return chosen(w, {"Image9", "Image10", "Image11"});
}
QStringList blockChosen(QWidget *w)
{
    return chosen(w, {"Image1", "Image2"});
}

QStringList pickedAs(const QString &pair)
{
    // What chosen() returns when exactly this pair is picked. Comparing for equality therefore
    // also proves that every other pair of the picker has its selected picture hidden and its
    // clickable one visible.
    return {pair, pair + QStringLiteral(" grey hidden")};
}

// QVERIFY2 returns from this helper only. After a failure the test is marked as failed, but the
// calling test function goes on with its next line.
void verifyArrowSketch(QWidget *window, int type)
{
    // The comparison works both ways: an element visible with a type outside its list fails just
    // like one missing with a type inside it.
    for (const Switched &e : kArrowElements)
        QVERIFY2(shown(window, e.element) == e.shownWith.contains(type), e.element);
    for (const char *fixed : kArrowFixed)
        QVERIFY2(shown(window, fixed), fixed);
}

void verifyJointSketch(QWidget *window, int type)
{
    for (const Switched &e : kJointElements)
        QVERIFY2(shown(window, e.element) == e.shownWith.contains(type), e.element);
    // These three lines must stay visible whatever the joint type; only the elements of
    // kJointElements change.
    for (const char *fixed : {"Line7(28)", "Line7(29)", "Line7(30)"})
        QVERIFY2(shown(window, fixed), fixed);
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, so the two must be renamed together. Each test builds its own Installation and
// opens its own window, and no test relies on edits made by another.
class RipaFormTest : public QObject {
    Q_OBJECT

private slots:
    void anEmptySectionShowsTheDefaults_data()
    {
        // The same defaults are expected under both locales; only the decimal sign of the two
        // fractional values differs.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("length");
        QTest::newRow("point") << QLocale::c() << "1.2" << "3.5";
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France) << "1,2" << "3,5";
    }

    void anEmptySectionShowsTheDefaults()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, width);
        QFETCH(QString, length);
        // Set before the window opens, because the load turns the defaults into text with the
        // decimal sign of the default locale.
        QLocale::setDefault(locale);
        Installation inst;
        // The section exists but holds none of the keys the other tests store, which makes the
        // load fall back on its defaults.
        inst.writeSection({QStringLiteral("autre=1")});
        CRipaForm *window = inst.open();
        QVERIFY(window);
        // The entry at index n - 1 belongs to box Textn: "0" is Text1 and the last "2" is Text9.
        const QStringList expected = {QStringLiteral("0"), width, QStringLiteral("6"), length,
                                      QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("7"),
                                      QStringLiteral("1"), QStringLiteral("2")};
        for (int n = 1; n <= 9; ++n) {
            auto *box = window->findChild<TextBox *>(QStringLiteral("Text%1").arg(n));
            QVERIFY(box);
            QCOMPARE(box->text(), expected.at(n - 1));
            // Text9 is the one box of the nine that must be disabled.
            QCOMPARE(box->isEnabled(), n != 9);
        }
        // Image8 is the sixth arrow pair and Image10 the second joint pair, so the default types
        // are 6 and 2, the same ones an unusable stored value leads to.
        QCOMPARE(arrowChosen(window), pickedAs(QStringLiteral("Image8")));
        verifyArrowSketch(window, 6);
        QCOMPARE(jointChosen(window), pickedAs(QStringLiteral("Image10")));
        verifyJointSketch(window, 2);
        QCOMPARE(blockChosen(window), pickedAs(QStringLiteral("Image2")));
        auto *list = control<QComboBox>(window, "LstModif1");
        QCOMPARE(items(list), QStringList({QStringLiteral("Attentes"), QStringLiteral("B. dalle"),
                                           QStringLiteral("B. radier"), QStringLiteral("Voir A-A"),
                                           QString::fromUtf8("Extérieur")}));
        QCOMPARE(list->currentText(), QStringLiteral("Attentes"));
        // Enabled because the default list has items; removing the last item disables this button.
        QVERIFY(control<QAbstractButton>(window, "Commande1")->isEnabled());
        QCOMPARE(window->tabs()->Tab(), 0);
        QCOMPARE(QApplication::focusWidget(), control(window, "CmdCancel"));
    }

    void theDrawingTypeIsTheSlabBlockOnlyForExactlyRIPAD_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pair");
        // The comparison is case-sensitive and takes the whole word: "ripad" and "RIPAA" both fall
        // through to Image2, just like an unrelated text.
        QTest::newRow("RIPAD") << "RIPAD" << "Image1";
        QTest::newRow("ripad") << "ripad" << "Image2";
        QTest::newRow("Ripad") << "Ripad" << "Image2";
        QTest::newRow("RIPAA") << "RIPAA" << "Image2";
        QTest::newRow("other") << "X" << "Image2";
        QTest::newRow("missing") << "" << "Image2";
    }

    void theDrawingTypeIsTheSlabBlockOnlyForExactlyRIPAD()
    {
        QFETCH(QString, stored);
        QFETCH(QString, pair);
        Installation inst;
        // The empty text of the "missing" row stands for no stored key at all, so nothing is
        // written to the section for that row.
        if (!stored.isEmpty())
            inst.writeSection({QStringLiteral("bloc_ty_ri=") + stored});
        CRipaForm *window = inst.open();
        QVERIFY(window);
        QCOMPARE(blockChosen(window), pickedAs(pair));
    }

    // Compared as numbers; a value that is no type takes the default, so
    // OK writes one line (the engine's rule for every picker).
    void theStoredArrowAndJointTypesAreComparedAsNumbers_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("arrowType");
        QTest::addColumn<QString>("joint");
        QTest::addColumn<int>("jointType");
        // The first three rows cover joint types 1 to 3 and, with the two after them, arrow types
        // 1 to 5; type 6 comes with the leading zero row. The joint value "1" in the rows for 4
        // and 5 is only there to complete them.
        QTest::newRow("1 and 1") << "1" << 1 << "1" << 1;
        QTest::newRow("2 and 3") << "2" << 2 << "3" << 3;
        QTest::newRow("3 and 2") << "3" << 3 << "2" << 2;
        QTest::newRow("4") << "4" << 4 << "1" << 1;
        QTest::newRow("5") << "5" << 5 << "1" << 1;
        // A comparison of texts would find no type for "06" or "2.0" and give the defaults. Read
        // as numbers they are 6 and 2.
        QTest::newRow("leading zero") << "06" << 6 << "03" << 3;
        QTest::newRow("decimals") << "2.0" << 2 << "1.0" << 1;
        // The arrow types end at 6 and the joint types at 3, so 7 gives the default arrow 6 and 4
        // gives the default joint 2.
        QTest::newRow("outside") << "7" << 6 << "4" << 2;
        QTest::newRow("zero") << "0" << 6 << "0" << 2;
        QTest::newRow("no number") << "abc" << 6 << "x" << 2;
    }

    void theStoredArrowAndJointTypesAreComparedAsNumbers()
    {
        QFETCH(QString, arrow);
        QFETCH(int, arrowType);
        QFETCH(QString, joint);
        QFETCH(int, jointType);
        Installation inst;
        inst.writeSection({QStringLiteral("xr_typ_fl=") + arrow, QStringLiteral("xr_typ_ra=") + joint});
        CRipaForm *window = inst.open();
        QVERIFY(window);
        // The expected types start at 1 and the table at 0, so a new row must stay within 1 to 6
        // for the arrow and 1 to 3 for the joint.
        QCOMPARE(arrowChosen(window), pickedAs(QString::fromUtf8(kArrowPairs[arrowType - 1])));
        verifyArrowSketch(window, arrowType);
        QCOMPARE(jointChosen(window), pickedAs(QString::fromUtf8(kJointPairs[jointType - 1])));
        verifyJointSketch(window, jointType);
    }

    void aClickOnAnArrowPictureChoosesItsTypeWhateverCameBefore_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("type");
        // All 36 ordered pairs, including those where both clicks hit the same type, since an
        // element left over from the previous type shows up only in certain transitions.
        for (int before = 1; before <= 6; ++before) {
            for (int type = 1; type <= 6; ++type)
                QTest::addRow("%d then %d", before, type) << before << type;
        }
    }

    // The boxes of the mark keep their texts while hidden.
    void aClickOnAnArrowPictureChoosesItsTypeWhateverCameBefore()
    {
        QFETCH(int, before);
        QFETCH(int, type);
        Installation inst;
        CRipaForm *window = inst.open();
        QVERIFY(window);
        // The first click sets the starting type. Without it every row would start from the
        // default type 6.
        clickPair(window, QString::fromUtf8(kArrowPairs[before - 1]));
        clickPair(window, QString::fromUtf8(kArrowPairs[type - 1]));
        QCOMPARE(arrowChosen(window), pickedAs(QString::fromUtf8(kArrowPairs[type - 1])));
        verifyArrowSketch(window, type);
        // Types 4 to 6 hide Text1 and Text3, so here the texts are checked on hidden boxes too:
        // switching the sketch must not clear the load defaults "0" and "6".
        QCOMPARE(control<TextBox>(window, "Text1")->text(), QStringLiteral("0"));
        QCOMPARE(control<TextBox>(window, "Text3")->text(), QStringLiteral("6"));
        QCOMPARE(window->tabs()->Tab(), 1);
        // The picker is found by the same key that stores the type in the section, and it gives
        // the type as text, "4" for type 4.
        QCOMPARE(window->picker(QStringLiteral("xr_typ_fl"))->selectedValue(), QString::number(type));
    }

    void aClickOnAJointPictureChoosesItsType_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("type");
        // Nine rows, again including a second click on the type already chosen.
        for (int before = 1; before <= 3; ++before) {
            for (int type = 1; type <= 3; ++type)
                QTest::addRow("%d then %d", before, type) << before << type;
        }
    }

    void aClickOnAJointPictureChoosesItsType()
    {
        QFETCH(int, before);
        QFETCH(int, type);
        Installation inst;
        CRipaForm *window = inst.open();
        QVERIFY(window);
        clickPair(window, QString::fromUtf8(kJointPairs[before - 1]));
        clickPair(window, QString::fromUtf8(kJointPairs[type - 1]));
        QCOMPARE(jointChosen(window), pickedAs(QString::fromUtf8(kJointPairs[type - 1])));
        verifyJointSketch(window, type);
    }

    void aClickOnADrawingPictureChoosesItsBlock()
    {
        Installation inst;
        CRipaForm *window = inst.open();
        QVERIFY(window);
        // Image2 is the default here, so this first click is a real change.
        clickPair(window, QStringLiteral("Image1"));
        QCOMPARE(blockChosen(window), pickedAs(QStringLiteral("Image1")));
        // Clicking the chosen pair again must leave it chosen; a pair does not toggle off.
        clickPair(window, QStringLiteral("Image1"));
        QCOMPARE(blockChosen(window), pickedAs(QStringLiteral("Image1")));
        clickPair(window, QStringLiteral("Image2"));
        QCOMPARE(blockChosen(window), pickedAs(QStringLiteral("Image2")));
    }

    // Load: the buttons, the title, the four tab titles and tab 0's labels;
    // the other tabs' controls keep their design captions until their tab
    // is chosen, and a tab change never touches a tab title.
    void eachTabIsCaptionedWhenItBecomesCurrent_data()
    {
        // The three lists run in parallel: controls.at(i) has the caption design.at(i) before its
        // tab is chosen and entries.at(i) afterwards. A row needs the same number of entries in
        // each list.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QStringList>("entries");
        // The rows start at tab 1 because tab 0 is captioned during the load and has no earlier
        // state to observe after opening.
        QTest::newRow("Flèche") << 1 << QStringList{"Frame1", "Frame7(0)", "Label11(2)", "Label4(0)"}
                                << QStringList{QString::fromUtf8("Type de flèche"), "Valeurs", "mm papier",
                                               "No de couleur"}
                                << QStringList{"E831", "E321", "E722", "E861"};
        QTest::newRow("Raccord") << 2 << QStringList{"Frame2", "Frame7(1)", "Label11(0)", "Label4(3)"}
                                 << QStringList{"Type de raccord", "Valeurs", "mm papier", "No de couleur"}
                                 << QStringList{"E828", "E321", "E722", "E861"};
        QTest::newRow("Pastille") << 3 << QStringList{"Frame3", "Commande2", "Commande1", "Etiquette5"}
                                  << QStringList{"Commentaire", "Ajouter", "Effacer", "Facteur d'insertion"}
                                  << QStringList{"E367", "E671", "E838", "E862"};
    }

    void eachTabIsCaptionedWhenItBecomesCurrent()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, design);
        QFETCH(QStringList, entries);
        Installation inst;
        CRipaForm *window = inst.open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("E714"));
        QCOMPARE(caption(control(window, "Command1")), QStringLiteral("E520"));
        QCOMPARE(caption(control(window, "cmdAbout")), QStringLiteral("E713"));
        QCOMPARE(caption(control(window, "CmdCancel")), QStringLiteral("E300"));
        QCOMPARE(caption(control(window, "cmdOK")), QStringLiteral("OK"));
        const QStringList titles = {"E715", "E387", "E808", "E809"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(window->tabs()->tabCaption(i), titles.at(i));
        QCOMPARE(caption(control(window, "Label1")), QStringLiteral("E1430"));
        QCOMPARE(caption(control(window, "Label4(1)")), QStringLiteral("E861"));
        // Has to run before setTab() below, which replaces these design captions.
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(caption(window->findChild<QWidget *>(controls.at(i))), design.at(i));

        // The title is changed first so that a rewrite during the tab change would show: "renamed"
        // would be overwritten.
        window->tabs()->setTabCaption(tab, QStringLiteral("renamed"));
        window->tabs()->setTab(tab);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(caption(window->findChild<QWidget *>(controls.at(i))), entries.at(i));
        QCOMPARE(window->tabs()->tabCaption(tab), QStringLiteral("renamed"));
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus_data()
    {
        // Each row gives comma locale or not, box, typed text, text after leaving, and whether a
        // message is expected. Empty text becomes the box's default, a minus sign is dropped
        // ("-2.5" gives "2.5") and a leading point gets a zero in the locale's sign (".5" gives
        // "0,5"), while ",5" stays as typed. Blanks are not empty: "  " is reported and, like
        // every reported text, left in the box.
        testsupport::addRuleRows({
            {false, "Text1", "", "0", false},
            {false, "Text1", ".5", "0.5", false},
            {true, "Text1", ".5", "0,5", false},
            {true, "Text4", ".25", "0,25", false},
            {true, "Text1", ",5", ",5", false},
            {false, "Text2", "", "1.2", false},
            {true, "Text2", "", "1,2", false},
            {false, "Text3", "", "6", false},
            {false, "Text3", "abc", "abc", true},
            {false, "Text3", "  ", "  ", true},
            {false, "Text4", "", "3.5", false},
            {true, "Text4", "", "3,5", false},
            {false, "Text4", "-2.5", "2.5", false},
            {false, "Text5", "", "2", false},
            {false, "Text5", "300", "300", false},
            {false, "Text5", "rouge", "rouge", true},
            {false, "Text6", "", "2", false},
            {true, "Text6", "-1,5", "1,5", false},
            {false, "Text7", "", "7", false},
            {false, "Text7", "-3", "3", false},
            {false, "Text7", "1000", "1000", false},
            {false, "Text8", "", "1", false},
            {false, "Text8", "-.5", "0.5", false},
            {false, "Text8", "x", "x", true},
        }, "comma", "point");
    }

    void eachBoxAppliesItsRuleWhenItLosesTheFocus()
    {
        const testsupport::RuleCase c = testsupport::fetchRuleCase();
        Installation inst;
        // An arrow type with mark, so that its boxes Text1 and Text3 show.
        inst.writeSection({QStringLiteral("xr_typ_fl=1")});
        // Created before the window, which is opened only by the inst.open() in the macro's
        // arguments, so messages are recorded from the load on.
        testsupport::MessageBoxRecorder boxes;
        EXPECT_RULE_ON_LEAVING(inst, boxes, inst.open(), c.box, c.typed, c.result, c.reported, "cmdOK", true);
    }

    void theStoredCommentListIsSplitAtEverySemicolon_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("items");
        // The number of items is the number of semicolons plus one: "a;;b" gives three, the middle
        // one empty. Empty items at either end are kept and blanks are not trimmed.
        QTest::newRow("two side by side") << "a;;b" << QStringList{"a", "", "b"};
        QTest::newRow("ends with ;") << "a;b;" << QStringList{"a", "b", ""};
        QTest::newRow("begins with ;") << ";a" << QStringList{"", "a"};
        QTest::newRow("blanks stay") << "a ; b" << QStringList{"a ", " b"};
        QTest::newRow("one item") << "seul" << QStringList{"seul"};
    }

    void theStoredCommentListIsSplitAtEverySemicolon()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, items);
        Installation inst;
        inst.writeSection({QStringLiteral("lst_comm_r=") + stored});
        CRipaForm *window = inst.open();
        QVERIFY(window);
        auto *list = control<QComboBox>(window, "LstModif1");
        // Qualified because the local variable items, declared by QFETCH, hides the function of
        // the same name.
        QCOMPARE(testsupport::items(list), items);
        // The first item is current even when it is empty, as with ";a".
        QCOMPARE(list->currentText(), items.first());
    }

    // Ajouter refuses a text holding ";" (it would load back as two items)
    // and appends any other text as it stands; Effacer
    // removes the selected item and selects the first; a typed text selects
    // nothing, so Effacer then only brings the first item back.
    void ajouterAndEffacerEditTheList()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("lst_comm_r=a;b")});
        CRipaForm *window = inst.open();
        QVERIFY(window);
        auto *list = control<QComboBox>(window, "LstModif1");
        auto *add = control<QAbstractButton>(window, "Commande2");
        auto *clear = control<QAbstractButton>(window, "Commande1");
        // The window opens on tab 0, so the list's page is brought forward before keys are sent to
        // its line edit.
        showTabOf(window, list);

        {
            // The inner block limits the recorder to the one refused addition; the later clicks
            // run without it.
            testsupport::MessageBoxRecorder boxes;
            // The current item's text stands in the edit field, so it is selected first and the
            // typed text replaces it instead of joining it.
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), QStringLiteral("x;z"));
            add->click();
            QCOMPARE(boxes.requests.size(), 1);
            QCOMPARE(items(list), QStringList({"a", "b"}));
            QVERIFY(boxes.requests.at(0).text.contains(QStringLiteral("sépare les entrées")));
        }
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("x y"));
        // The same text is added twice on purpose: duplicates are kept, and the added text stays
        // in the field for the second click.
        add->click();
        add->click();
        QCOMPARE(items(list), QStringList({"a", "b", "x y", "x y"}));
        QCOMPARE(list->currentText(), QStringLiteral("x y"));

        clear->click();  // nothing selected after typing
        QCOMPARE(items(list), QStringList({"a", "b", "x y", "x y"}));
        QCOMPARE(list->currentText(), QStringLiteral("a"));
        // The previous click made "a" the selected item, so this one does remove it and "b"
        // becomes the first.
        clear->click();
        QCOMPARE(items(list), QStringList({"b", "x y", "x y"}));
        QCOMPARE(list->currentText(), QStringLiteral("b"));
        // Three clicks for the three items left: "b", then "x y" twice. Each removal selects the
        // new first item, so no selection is needed in between.
        clear->click();
        clear->click();
        clear->click();
        QCOMPARE(list->count(), 0);
        QVERIFY(!clear->isEnabled());
        // An empty text is accepted as an item, giving a list of one empty string rather than an
        // empty list, and that is enough to enable the button again.
        list->setEditText(QString());
        add->click();
        QCOMPARE(items(list), QStringList({""}));
        QVERIFY(clear->isEnabled());
    }

    // The return to the menu discards the edits; the menu's De-Dudo button
    // loads var.ini again.
    void choisirThenTheMenuButtonShowsVarIniAgain()
    {
        Installation inst;
        // The stored values differ from the edits below (5 against 9, type 1 against Image6, which
        // is type 4), so the final checks can tell a fresh load from kept edits.
        inst.writeSection({QStringLiteral("xr_lg_fl=5"), QStringLiteral("xr_typ_fl=1")});
        CRipaForm *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text4")->setBoxText(QStringLiteral("9"));
        clickPair(window, QStringLiteral("Image6"));
        control<QAbstractButton>(window, "Command1")->click();
        QVERIFY(!inst.ended);
        // The form is unloaded from here on, so the old window pointer must not be used again
        // until it is fetched anew after the menu's button.
        QVERIFY(!forms::loaded(QStringLiteral("CRipaForm")));
        QWidget *menu = forms::loaded(QStringLiteral("CChoixForm"));
        QVERIFY(menu);
        control<QAbstractButton>(menu, "CmdChoixRipa")->click();
        window = forms::loaded<CRipaForm>(QStringLiteral("CRipaForm"));
        QVERIFY(window);
        QCOMPARE(control<TextBox>(window, "Text4")->text(), QStringLiteral("5"));
        // Image3 is the pair of the stored type 1, not the Image6 clicked before leaving.
        QCOMPARE(arrowChosen(window), pickedAs(QStringLiteral("Image3")));
    }

    void aProposShowsTheAboutWindowBesideThisOne()
    {
        Installation inst;
        CRipaForm *window = inst.open();
        QVERIFY(window);
        control<QAbstractButton>(window, "cmdAbout")->click();
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        // The same window object as before the click: it was neither unloaded nor loaded a second
        // time.
        QCOMPARE(forms::loaded(QStringLiteral("CRipaForm")), window);
        QVERIFY(window->isVisible());
        QVERIFY(!inst.ended);
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RipaFormTest)
#include "tst_ripaform.moc"
