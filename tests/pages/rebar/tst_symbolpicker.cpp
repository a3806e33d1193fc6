// The symbol pickers: the state of each stored value and of each click, the
// sketch elements each state shows, read whatever tab is current; and the
// same picker over another page's control names.
#include "installation.h"

#include "app/program.h"
#include "pages/common/symbolpicker.h"
#include "pages/rebar/armatureform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/pictures.h"
#include "shell/startup.h"

#include <QLocale>
#include <QPainter>
#include <QtTest>

using Installation = testsupport::PageInstallation<CArmatureForm, testsupport::kRebar>;
using testsupport::clickTab;
using testsupport::controlState;

namespace {

// Checks the five symbol pickers of the rebar form, in which a stored value selects one pair of
// pictures and so decides which sketch elements are visible. The lists here name those elements,
// and kPickers ties them to a picker's key, pairs and tab. Data rows give a stored value, or a
// stored value and a click, with the expected pair and elements; the test writes the section,
// opens the form and leaves the comparison to verifyState(). The last tests cover text in hidden
// boxes, the drawings themselves, and a SymbolPicker built on a bare widget with its own table.
const QStringList kArrowSwitched = {"Line6(0)", "Line1(0)", "Line1(1)", "Line1(2)", "Line1(3)", "Line1(4)",
                                    "Line1(5)", "Line6(1)", "Line7(2)", "Line7(7)", "Line7(8)", "Line7(9)",
                                    "Line7(19)", "Line7(20)", "Text9", "Text11"};
// Elements no arrow value hides. They are not in kArrowSwitched, so verifyState() does not look at
// them and the stored value test checks them itself.
const QStringList kArrowAlways = {"Line6(4)", "Line6(5)", "Line7(0)", "Line7(3)", "Line7(18)", "Line7(1)",
                                  "Line7(4)", "Line7(5)", "Text10", "Text12"};
// kFill, kMark and Line6(0) together make up the 16 names of kArrowSwitched. Arrow values 1 to 3
// show kMark and 4 to 6 do not: value 3 shows all three groups, value 6 only kFill and Line6(0).
const QStringList kFill = {"Line1(0)", "Line1(1)", "Line1(2)", "Line1(3)", "Line1(4)", "Line1(5)"};
const QStringList kMark = {"Line6(1)", "Line7(2)", "Line7(7)", "Line7(8)", "Line7(9)",
                           "Line7(19)", "Line7(20)", "Text9", "Text11"};

// Shape6 belongs to value 1, Shape3 and Line7(6) to value 2, and the four lines other than
// Line7(6) to value 3. Text14 is shared by values 2 and 3.
const QStringList kMarkSwitched = {"Line2(7)", "Line7(11)", "Line7(14)", "Line7(13)", "Shape3", "Line7(6)",
                                   "Shape6", "Text14"};
// The two lines form the cross of value 1, Shape1 is the circle of value 2 and Shape4 the disc of
// value 3. kJointSwitched follows the same pattern.
const QStringList kAttachSwitched = {"Line5(0)", "Line5(1)", "Shape1", "Shape4"};
const QStringList kJointSwitched = {"Line5(3)", "Line5(2)", "Shape2", "Shape5"};

// What the tests need to know of one picker. key is its name in the stored section, and pairs
// holds picture names without the (0) or (1) suffix. switched must list all elements the picker
// can show or hide, since verifyState() checks no others. tab is the index to click before its
// pictures can be clicked.
struct PickerInfo {
    const char *key;
    QStringList pairs;
    QStringList switched;
    int tab;
};

// The arrow picker must stay first, as info() falls back on entry 0. The last picker switches no
// sketch element, so only its pictures and selectedPair() tell its state.
const PickerInfo kPickers[] = {
    {"x_typ_fl", {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}, kArrowSwitched, 2},
    {"x_typ_ma", {"Image7", "Image8", "Image9"}, kMarkSwitched, 3},
    {"x_typ_ac", {"Image10", "Image11", "Image12"}, kAttachSwitched, 4},
    {"x_typ_ra", {"Image13", "Image14", "Image15"}, kJointSwitched, 5},
    {"choi_mod_num", {"Image16", "Image17"}, {}, 6},
};

// Finds a picker by its exact key. An unknown key gives the arrow picker, so a key misspelt in a
// data row would be checked against the arrow's pictures.
const PickerInfo &info(const QString &key)
{
    for (const PickerInfo &p : kPickers) {
        if (key == QLatin1String(p.key))
            return p;
    }
    return kPickers[0];
}

// Lets a data row write kMark + "Line6(0)". It works on a copy, so the shared constant stays as it
// is for the other rows.
QStringList operator+(const QStringList &a, const char *b)
{
    QStringList r = a;
    r << QString::fromLatin1(b);
    return r;
}

} // namespace

class TestSymbolPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<Installation> inst;

    // Checks that `pair` is the picker's state: its selected picture shown,
    // every other pair's clickable one, and exactly `shown` of the switched
    // sketch elements visible. Visible properties, whatever tab is current.
    void verifyState(CArmatureForm *f, const QString &key, const QString &pair, const QStringList &shown)
    {
        const PickerInfo &p = info(key);
        for (const QString &other : p.pairs) {
            const bool chosen = other == pair;
            // Suffix (0) is the selected picture and (1) its clickable twin, and exactly one of
            // the two is visible. For the mark with Image8 chosen these are Image8(0), Image7(1)
            // and Image9(1).
            QCOMPARE(visibleProperty(f->control(other + "(0)")), chosen);
            QCOMPARE(visibleProperty(f->control(other + "(1)")), !chosen);
        }
        // Goes through switched and not through shown, so that an element left visible by mistake
        // is found too. A name in shown that is missing from switched would go unnoticed.
        for (const QString &e : p.switched) {
            QWidget *w = f->control(e);
            QVERIFY2(w, qPrintable(e));
            // The loop hides which element failed, so the message names the picker, the pair and
            // the element.
            QVERIFY2(visibleProperty(w) == shown.contains(e), qPrintable(key + ' ' + pair + ' ' + e));
        }
        QCOMPARE(f->picker(key)->selectedPair(), pair);
    }

private slots:
    void initTestCase()
    {
        registerForms(app::program());
    }

    void init()
    {
        // The default locale is shared by the whole process; setting it here keeps the results
        // independent of the machine's settings.
        QLocale::setDefault(QLocale::c());
        inst = std::make_unique<Installation>();
    }

    void cleanup()
    {
        forms::resetForTests();
        QCoreApplication::processEvents();
        // Comes after the forms are reset and the queued events have run, so that those still find
        // the Installation.
        inst.reset();
    }

    void aStoredValueGivesItsPairAndSketch_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QStringList>("shown");
        // The arrow: open, closed, filled; with the mark (1 to 3) or without.
        QTest::newRow("arrow 1") << "x_typ_fl" << "1" << "Image1" << kMark;
        QTest::newRow("arrow 2") << "x_typ_fl" << "2" << "Image2" << kMark + "Line6(0)";
        QTest::newRow("arrow 3") << "x_typ_fl" << "3" << "Image3" << kArrowSwitched;
        QTest::newRow("arrow 4: only the sides and dimensions") << "x_typ_fl" << "4" << "Image4" << QStringList();
        QTest::newRow("arrow 5") << "x_typ_fl" << "5" << "Image5" << QStringList{"Line6(0)"};
        QTest::newRow("arrow 6") << "x_typ_fl" << "6" << "Image6" << kFill + "Line6(0)";
        // Read as the number 4: blanks around it and a leading zero do not matter.
        QTest::newRow("arrow 04 with blanks") << "x_typ_fl" << " 04 " << "Image4" << QStringList();
        // Out of range, zero and letters all end at the picker's default, which for the arrow is
        // value 3 with every switched element shown.
        QTest::newRow("arrow 7 takes the default") << "x_typ_fl" << "7" << "Image3" << kArrowSwitched;
        QTest::newRow("arrow 0 takes the default") << "x_typ_fl" << "0" << "Image3" << kArrowSwitched;
        QTest::newRow("arrow letters take the default") << "x_typ_fl" << "abc" << "Image3" << kArrowSwitched;
        // The mark numbers its pictures against its values.
        QTest::newRow("mark 1 filled circle") << "x_typ_ma" << "1" << "Image9" << QStringList{"Shape6"};
        // Value v selects picture 10 - v: 1 gives Image9, 2 gives Image8 and 3 gives Image7.
        QTest::newRow("mark 2 empty circle") << "x_typ_ma" << "2" << "Image8"
                                             << QStringList{"Shape3", "Line7(6)", "Text14"};
        QTest::newRow("mark 3 bar") << "x_typ_ma" << "3" << "Image7"
                                    << QStringList{"Line2(7)", "Line7(11)", "Line7(14)", "Line7(13)", "Text14"};
        QTest::newRow("mark 9 takes the default") << "x_typ_ma" << "9" << "Image7"
                                    << QStringList{"Line2(7)", "Line7(11)", "Line7(14)", "Line7(13)", "Text14"};
        QTest::newRow("attachment 1 cross") << "x_typ_ac" << "1" << "Image10" << QStringList{"Line5(0)", "Line5(1)"};
        QTest::newRow("attachment 2 circle") << "x_typ_ac" << "2" << "Image11" << QStringList{"Shape1"};
        QTest::newRow("attachment 3 disc") << "x_typ_ac" << "3" << "Image12" << QStringList{"Shape4"};
        QTest::newRow("attachment 4 takes the default") << "x_typ_ac" << "4" << "Image10"
                                                        << QStringList{"Line5(0)", "Line5(1)"};
        QTest::newRow("joint 1 cross") << "x_typ_ra" << "1" << "Image13" << QStringList{"Line5(3)", "Line5(2)"};
        QTest::newRow("joint 2 circle") << "x_typ_ra" << "2" << "Image14" << QStringList{"Shape2"};
        QTest::newRow("joint 3 disc") << "x_typ_ra" << "3" << "Image15" << QStringList{"Shape5"};
        // Defaults differ between pickers: 3 for the arrow and the mark, 1 for the attachment, 2
        // for the joint.
        QTest::newRow("joint 0 takes the default") << "x_typ_ra" << "0" << "Image14" << QStringList{"Shape2"};
        // Every orientation but 0 is vertical.
        QTest::newRow("orientation 0") << "choi_mod_num" << "0" << "Image16" << QStringList();
        QTest::newRow("orientation 1") << "choi_mod_num" << "1" << "Image17" << QStringList();
        QTest::newRow("orientation 5") << "choi_mod_num" << "5" << "Image17" << QStringList();
        // Letters do not fall back on 0 here, unlike a picker with a default value: whatever is
        // not 0 gives Image17.
        QTest::newRow("orientation letters") << "choi_mod_num" << "x" << "Image17" << QStringList();
    }

    void aStoredValueGivesItsPairAndSketch()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, pair);
        QFETCH(QStringList, shown);
        // The value is written unchanged, so the blanks of " 04 " reach the loading code.
        inst->writeSection({key + '=' + value});
        CArmatureForm *f = inst->open();
        QCOMPARE(f->tabs()->Tab(), 0);  // read from another tab than the picker's
        verifyState(f, key, pair, shown);
        if (key == QLatin1String("x_typ_fl")) {
            for (const QString &e : kArrowAlways)
                QVERIFY2(visibleProperty(f->control(e)), qPrintable(e));
        }
    }

    void aClickOnAPictureChoosesItsPair_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("clicked");  // picture name
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QStringList>("shown");
        // The clicked picture is a (1) picture because the stored value selects another pair. Here
        // value 4 shows none of the switched elements, and the click has to bring up kMark and
        // Line6(0).
        QTest::newRow("arrow 4 then 2") << "x_typ_fl" << "4" << "Image2(1)" << "Image2" << kMark + "Line6(0)";
        QTest::newRow("arrow 3 then 4") << "x_typ_fl" << "3" << "Image4(1)" << "Image4" << QStringList();
        QTest::newRow("arrow 4 then 1") << "x_typ_fl" << "4" << "Image1(1)" << "Image1" << kMark;
        QTest::newRow("arrow 1 then 6") << "x_typ_fl" << "1" << "Image6(1)" << "Image6" << kFill + "Line6(0)";
        // The only row to click a (0) picture, the one visible for the pair already chosen; the
        // state must stay as it was.
        QTest::newRow("the selected picture changes nothing") << "x_typ_fl" << "5" << "Image5(0)" << "Image5"
                                                              << QStringList{"Line6(0)"};
        // Moves between two states with no element in common: the four bar lines and Text14 must
        // go and Shape6 appear.
        QTest::newRow("mark bar then filled circle") << "x_typ_ma" << "3" << "Image9(1)" << "Image9"
                                                     << QStringList{"Shape6"};
        QTest::newRow("mark then empty circle") << "x_typ_ma" << "1" << "Image8(1)" << "Image8"
                                                << QStringList{"Shape3", "Line7(6)", "Text14"};
        QTest::newRow("attachment disc") << "x_typ_ac" << "1" << "Image12(1)" << "Image12" << QStringList{"Shape4"};
        QTest::newRow("joint cross") << "x_typ_ra" << "2" << "Image13(1)" << "Image13"
                                     << QStringList{"Line5(3)", "Line5(2)"};
        QTest::newRow("orientation vertical") << "choi_mod_num" << "0" << "Image17(1)" << "Image17" << QStringList();
        QTest::newRow("orientation back") << "choi_mod_num" << "1" << "Image16(1)" << "Image16" << QStringList();
    }

    void aClickOnAPictureChoosesItsPair()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, clicked);
        QFETCH(QString, pair);
        QFETCH(QStringList, shown);
        inst->writeSection({key + '=' + stored});
        CArmatureForm *f = inst->open();
        // The form opens on tab 0, where the picker's pictures are not on screen and could not be
        // clicked.
        clickTab(f, info(key).tab);
        QWidget *picture = f->control(clicked);
        // isVisible() is meant here, not the Visible property: the click needs a picture that is
        // really on screen.
        QVERIFY(picture->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton);
        verifyState(f, key, pair, shown);
        // The picker reads the same from another tab.
        clickTab(f, 0);
        verifyState(f, key, pair, shown);
    }

    void hiddenBoxesKeepTheirText()
    {
        inst->writeSection({"x_typ_fl=4", "x_ep_bfl=0.7", "x_la_bfl=8"});
        CArmatureForm *f = inst->open();
        QVERIFY(!visibleProperty(f->control("Text9")));
        QCOMPARE(controlState(f->control("Text9")), QStringLiteral("0.7"));
        QCOMPARE(controlState(f->control("Text11")), QStringLiteral("8"));
        f->SelectArrowType(1);
        QVERIFY(visibleProperty(f->control("Text9")));
        QCOMPARE(controlState(f->control("Text9")), QStringLiteral("0.7"));
    }

    void everyPictureIsDrawnWithItsGreyedTwin()
    {
        CArmatureForm *f = inst->open();
        // The five pickers have 6 + 3 + 3 + 3 + 2 = 17 pairs, numbered without a gap.
        for (int pair = 1; pair <= 17; ++pair) {
            auto *on = qobject_cast<PictureControl *>(f->control(QStringLiteral("Image%1(0)").arg(pair)));
            auto *off = qobject_cast<PictureControl *>(f->control(QStringLiteral("Image%1(1)").arg(pair)));
            // qobject_cast gives null for a missing control as well as for one of another class,
            // so both cases stop here before picture() is called.
            QVERIFY(on && off);
            QVERIFY(pictures::has(on->picture()));
            QVERIFY(pictures::has(off->picture()));
            // The two differ, and both stay sharp when drawn twice as large.
            QImage a(42, 42, QImage::Format_ARGB32), b(42, 42, QImage::Format_ARGB32);
            // A new QImage has undefined pixels; without the fill, the comparison below could find
            // a difference that was never drawn.
            a.fill(Qt::transparent);
            b.fill(Qt::transparent);
            QPainter pa(&a), pb(&b);
            pictures::paint(on->picture(), pa, QRectF(0, 0, 42, 42));
            pictures::paint(off->picture(), pb, QRectF(0, 0, 42, 42));
            // Ends the painting before the images are compared.
            pa.end();
            pb.end();
            QVERIFY(a != b);
            bool black = false;
            for (int y = 0; y < 42 && !black; ++y)
                for (int x = 0; x < 42 && !black; ++x)
                    black = qGray(a.pixel(x, y)) < 30;
            QVERIFY2(black, qPrintable(on->picture()));
        }
    }

    // The product pages name the same arrow picker differently: pairs Image3
    // to Image8 and their own sketch elements.
    void thePickerWorksOverAnotherPagesNames()
    {
        // Two pairs and two sketch elements are enough: one element tied to a single pair, one
        // shared by both.
        static const ControlRow rows[] = {
            {Ctl::Frame, "Frame1", nullptr, "Type de flèche", 0, 0, 2000, 1200},
            {Ctl::Image, "Image3(0)", "Frame1", "ArmSymbol1", 120, 240, 375, 375},
            {Ctl::Image, "Image3(1)", "Frame1", "ArmSymbol1.grey", 120, 240, 375, 375},
            {Ctl::Image, "Image4(0)", "Frame1", "ArmSymbol2", 600, 240, 375, 375},
            {Ctl::Image, "Image4(1)", "Frame1", "ArmSymbol2.grey", 600, 240, 375, 375},
            {Ctl::Label, "Line6(0)", nullptr, "", 0, 1300, 10, 10},
            {Ctl::TextBox, "Text1", nullptr, "0.5", 0, 1400, 600, 300},
        };
        // Gives the pairs with their values, then the elements with the pairs that show them, then
        // the default value. Line6(0) shows for Image4 only, Text1 for both.
        static const PickerTable table = {
            {{"Image3", "1"}, {"Image4", "2"}},
            {{"Line6(0)", {"Image4"}}, {"Text1", {"Image3", "Image4"}}},
            "2",
        };
        QWidget page;
        buildControls(&page, rows);
        page.show();
        SymbolPicker picker(&page, table);
        QCOMPARE(picker.selectedPair(), QString());  // the design shows every picture
        // 8 is the value of no pair, so the default 2 applies; it selects Image4, which shows
        // Line6(0).
        picker.applyStored(QStringLiteral("8"));
        QCOMPARE(picker.selectedValue(), QStringLiteral("2"));
        QVERIFY(visibleProperty(page.findChild<QWidget *>("Line6(0)")));
        // Created after applyStored(), so the count covers the click alone.
        QSignalSpy spy(&picker, &SymbolPicker::selected);
        // Image4 is selected, so Image3 shows its (1) picture. The click must give one signal,
        // hide Line6(0) and leave Text1 visible.
        QTest::mouseClick(page.findChild<QWidget *>("Image3(1)"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(picker.selectedValue(), QStringLiteral("1"));
        QVERIFY(!visibleProperty(page.findChild<QWidget *>("Line6(0)")));
        QVERIFY(visibleProperty(page.findChild<QWidget *>("Text1")));
    }
};

QTEST_MAIN(TestSymbolPicker)
#include "tst_symbolpicker.moc"
