// Controls built from a window's control table, as the platform's controls
// behave: the edit field of a combo box holds only what the add-on's ANSI
// files can carry and completes nothing; options exclude each other within
// their container; check boxes take a click anywhere in their rectangle and
// never grey by a click; Enter presses the focused command button, else the
// window's default button; the arrow keys move the selection within an
// option group, in its order, wrapping at its ends. A label shows its caption as written, markup and
// entities included.
#include <QtTest>

#include "platform/tabdialog.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Options straight on the window, in a frame of the window, straight on two
// tabs, in a frame on a tab; a check box, a combo box, a box and two buttons.
const ControlRow kWindow[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "3|Zero|Un|Deux", 0, 0, 6000, 3000},
    {Ctl::Option, "OnTab0a", "SSTab1:0", "a", 120, 720, 1200, 255, ctlflag::Selected},
    {Ctl::Option, "OnTab0b", "SSTab1:0", "b", 120, 1020, 1200, 255},
    {Ctl::Option, "OnTab1", "SSTab1:1", "c", 120, 720, 1200, 255},
    {Ctl::Frame, "FrameT", "SSTab1:0", "Cadre", 1500, 720, 2000, 1000},
    {Ctl::Option, "InFrameTa", "FrameT", "d", 120, 240, 1200, 255, ctlflag::Selected},
    {Ctl::Option, "InFrameTb", "FrameT", "e", 120, 540, 1200, 255},
    {Ctl::Check, "Check1", "SSTab1:0", "Ecrire", 120, 1800, 5000, 255},
    {Ctl::Combo, "Combo1", "SSTab1:0", "", 120, 2200, 1500, 315},
    {Ctl::TextBox, "Text1", "SSTab1:0", "", 1800, 2200, 1500, 285},
    {Ctl::Frame, "FrameW", nullptr, "Nappe", 120, 3100, 2000, 900},
    {Ctl::Option, "InFrameWa", "FrameW", "f", 120, 240, 1200, 255, ctlflag::Selected},
    {Ctl::Option, "InFrameWb", "FrameW", "g", 120, 540, 1200, 255},
    {Ctl::Button, "cmdOK", nullptr, "OK", 2400, 3200, 975, 375, ctlflag::Default},
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 3500, 3200, 975, 375},
    // Never seen, right of the client area.
    {Ctl::Option, "OnWindowA", nullptr, "h", 9000, 240, 1200, 255, ctlflag::Selected},
    {Ctl::Option, "OnWindowB", nullptr, "i", 9000, 540, 1200, 255},
};

class Window : public Form {
public:
    Window() : Form(QStringLiteral("CTestForm"))
    {
        setClientSizeTwips(6000, 4200);
        buildControls(this, kWindow);
    }
    template <class T = QWidget> T *get(const char *name) const { return control<T>(QString::fromUtf8(name)); }
    bool on(const char *name) const { return get<QRadioButton>(name)->isChecked(); }
    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

} // namespace

class TestFormBuilder : public QObject {
    Q_OBJECT

private slots:
    void comboDropsControlCharactersAndCharactersOutsideTheCodePage_data();
    void comboDropsControlCharactersAndCharactersOutsideTheCodePage();
    void comboEditFieldCompletesNothing();
    void optionsExcludeEachOtherWithinTheirContainerOnly_data();
    void optionsExcludeEachOtherWithinTheirContainerOnly();
    void tabReachesEveryGroupAfterAnOptionOfTheWindowWasSelected();
    void tabStopsInAGroupOnlyAtItsSelectedOption();
    void arrowKeysSelectTheAdjacentOptionInTheGroupsOrder_data();
    void arrowKeysSelectTheAdjacentOptionInTheGroupsOrder();
    void aClickTicksOrUnticksTheCheckBoxAnywhereInItsRectangle_data();
    void aClickTicksOrUnticksTheCheckBoxAnywhereInItsRectangle();
    void enterPressesTheFocusedCommandButtonElseTheDefaultButton_data();
    void enterPressesTheFocusedCommandButtonElseTheDefaultButton();
    void aLabelShowsItsCaptionAsWritten_data();
    void aLabelShowsItsCaptionAsWritten();
};

void TestFormBuilder::comboDropsControlCharactersAndCharactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");
    // A line break would start a line of its own in var.ini ("[Var_Gene]"
    // here) and cut the AutoLISP string in two.
    QTest::newRow("line breaks") << QStringLiteral("Note\r\n[Var_Gene]\nx_lang=ENG")
                                 << QStringLiteral("Note[Var_Gene]x_lang=ENG");
    // A NUL would end the text for the add-on's reader; no other control
    // character but tab belongs in a name or a comment either.
    QTest::newRow("NUL and other control characters")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01\x08" "c\x1b\x1f\x7f")
        << QStringLiteral("abc\x7f");
    QTest::newRow("tab kept") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("outside the code page") << QStringLiteral("a\u03A9b\u4E2D") << QStringLiteral("ab");
    QTest::newRow("code page kept") << QStringLiteral("\"\\\u20AC\u00E9;x")
                                    << QStringLiteral("\"\\\u20AC\u00E9;x");
}

void TestFormBuilder::comboDropsControlCharactersAndCharactersOutsideTheCodePage()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    static const ControlRow rows[] = {
        {Ctl::Combo, "LstModif1", nullptr, "", 120, 240, 2175, 315},
    };
    QWidget window;
    buildControls(&window, rows);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("LstModif1"));
    QVERIFY(combo && combo->lineEdit());

    QGuiApplication::clipboard()->setText(pasted);
    combo->lineEdit()->selectAll();
    combo->lineEdit()->paste();
    QCOMPARE(combo->currentText(), held);

    combo->lineEdit()->clear();
    combo->lineEdit()->insert(pasted);
    QCOMPARE(combo->currentText(), held);

    // Loaded from var.ini: the edit text, and the entries of a list.
    combo->setEditText(pasted);
    QCOMPARE(combo->currentText(), held);
    combo->addItem(QStringLiteral("first"));
    combo->addItem(pasted);
    combo->insertItem(0, pasted);
    QCOMPARE(combo->itemText(0), held);
    QCOMPARE(combo->itemText(2), held);
    combo->setItemText(1, pasted);
    QCOMPARE(combo->itemText(1), held);
}

void TestFormBuilder::comboEditFieldCompletesNothing()
{
    Window w;
    QVERIFY(w.showActive());
    auto *combo = w.get<QComboBox>("Combo1");
    combo->addItems({QStringLiteral("Gc1"), QStringLiteral("Gc2"), QStringLiteral("Gc10")});
    combo->setFocus();
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("G"));
    QCOMPARE(combo->currentText(), QStringLiteral("G"));
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("c1"));
    QCOMPARE(combo->currentText(), QStringLiteral("Gc1"));
}

void TestFormBuilder::optionsExcludeEachOtherWithinTheirContainerOnly_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("on");
    const QStringList design = {"OnTab0a", "InFrameTa", "InFrameWa", "OnWindowA"};
    // The tab control is one container for the options on all its tabs.
    QTest::newRow("another tab") << "OnTab1" << QStringList{"OnTab1", "InFrameTa", "InFrameWa", "OnWindowA"};
    QTest::newRow("same tab") << "OnTab0b" << QStringList{"OnTab0b", "InFrameTa", "InFrameWa", "OnWindowA"};
    QTest::newRow("frame on a tab") << "InFrameTb" << QStringList{"OnTab0a", "InFrameTb", "InFrameWa", "OnWindowA"};
    QTest::newRow("frame of the window") << "InFrameWb" << QStringList{"OnTab0a", "InFrameTa", "InFrameWb", "OnWindowA"};
    // The window's own options hold none of its frames' or tabs'.
    QTest::newRow("the window") << "OnWindowB" << QStringList{"OnTab0a", "InFrameTa", "InFrameWa", "OnWindowB"};
    QTest::newRow("the selected one again") << "OnWindowA" << design;
}

void TestFormBuilder::optionsExcludeEachOtherWithinTheirContainerOnly()
{
    QFETCH(QString, clicked);
    QFETCH(QStringList, on);
    Window w;
    const QStringList all = {"OnTab0a", "OnTab0b", "OnTab1", "InFrameTa", "InFrameTb",
                             "InFrameWa", "InFrameWb", "OnWindowA", "OnWindowB"};
    w.get<QRadioButton>(clicked.toUtf8().constData())->click();
    QStringList found;
    for (const QString &o : all) {
        if (w.on(o.toUtf8().constData()))
            found << o;
    }
    QCOMPARE(found, on);
}

void TestFormBuilder::tabReachesEveryGroupAfterAnOptionOfTheWindowWasSelected()
{
    Window w;
    QVERIFY(w.showActive());
    // The space bar on an option of the window that the Tab key reached.
    w.get("OnWindowB")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.get("OnWindowB"), Qt::Key_Space);
    QVERIFY(w.on("OnWindowB"));
    QVERIFY(!w.on("OnWindowA"));
    QVERIFY(w.on("InFrameWa"));
    QVERIFY(w.on("InFrameTa"));
    QStringList reached;
    for (int i = 0; i < 30; ++i) {
        QWidget *f = QApplication::focusWidget();
        QTest::keyClick(f, Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(reached.contains(QStringLiteral("InFrameWa")), qPrintable(reached.join(' ')));
    QVERIFY2(reached.contains(QStringLiteral("InFrameTa")), qPrintable(reached.join(' ')));
    QVERIFY2(reached.contains(QStringLiteral("OnTab0a")), qPrintable(reached.join(' ')));
}

void TestFormBuilder::tabStopsInAGroupOnlyAtItsSelectedOption()
{
    Window w;
    // Selected as a loaded value selects them: none of them has had the focus.
    for (const char *loaded : {"OnTab0b", "InFrameTb", "InFrameWb", "OnWindowB"})
        w.get<QRadioButton>(loaded)->setChecked(true);
    QVERIFY(w.showActive());
    w.get("cmdOK")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    const QString all = reached.join(' ');
    for (const char *selected : {"OnTab0b", "InFrameTb", "InFrameWb", "OnWindowB"})
        QVERIFY2(reached.contains(QString::fromUtf8(selected)), qPrintable(all));
    // The options not selected are passed, so a space bar never changes a
    // choice the user only tabbed through.
    for (const char *passed : {"OnTab0a", "InFrameTa", "InFrameWa", "OnWindowA"})
        QVERIFY2(!reached.contains(QString::fromUtf8(passed)), qPrintable(all));
    // Only the controls of the current tab are walked.
    auto *tabs = w.get<TabDialog>("SSTab1");
    for (const QString &name : reached)
        QVERIFY2(tabs->tabOf(w.control(name)) <= 0, qPrintable(name));

    // An arrow selects the group's next option, which then holds its Tab stop.
    w.get("InFrameWb")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.get("InFrameWb"), Qt::Key_Up);
    QVERIFY(w.on("InFrameWa"));
    QCOMPARE(QApplication::focusWidget(), w.get("InFrameWa"));
}

namespace {

// Option groups as the pages lay them out: a row, a column holding a
// disabled and a hidden option, two by two with the table's order across the
// rows, and options straight on two tabs (one group for the tab control).
const ControlRow kGroups[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "2|Zero|Un", 0, 0, 6000, 3600},
    {Ctl::Frame, "Row", "SSTab1:0", "mm cm m", 120, 720, 2700, 555},
    {Ctl::Option, "mm", "Row", "mm", 120, 270, 795, 255},
    {Ctl::Option, "cm", "Row", "cm", 960, 270, 795, 255, ctlflag::Selected},
    {Ctl::Option, "m", "Row", "m", 1800, 270, 795, 255},
    {Ctl::Frame, "Column", "SSTab1:0", "Colonne", 3000, 720, 2000, 1600},
    {Ctl::Option, "C0", "Column", "C0", 120, 240, 1500, 255, ctlflag::Selected},
    {Ctl::Option, "C1", "Column", "C1", 120, 510, 1500, 255, ctlflag::Disabled},
    {Ctl::Option, "C2", "Column", "C2", 120, 780, 1500, 255, ctlflag::Hidden},
    {Ctl::Option, "C3", "Column", "C3", 120, 1050, 1500, 255},
    {Ctl::Option, "C4", "Column", "C4", 120, 1320, 1500, 255},
    {Ctl::Frame, "Grid", "SSTab1:0", "Deux par deux", 120, 1500, 2700, 900},
    {Ctl::Option, "G0", "Grid", "G0", 120, 270, 1200, 255, ctlflag::Selected},
    {Ctl::Option, "G1", "Grid", "G1", 1380, 270, 1200, 255},
    {Ctl::Option, "G2", "Grid", "G2", 120, 570, 1200, 255},
    {Ctl::Option, "G3", "Grid", "G3", 1380, 570, 1200, 255},
    {Ctl::Option, "T0a", "SSTab1:0", "T0a", 120, 2600, 1200, 255, ctlflag::Selected},
    {Ctl::Option, "T1", "SSTab1:1", "T1", 120, 720, 1200, 255},
    {Ctl::Option, "T0b", "SSTab1:0", "T0b", 1500, 2600, 1200, 255},
};

} // namespace

void TestFormBuilder::arrowKeysSelectTheAdjacentOptionInTheGroupsOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("to");
    const int down = Qt::Key_Down, up = Qt::Key_Up, left = Qt::Key_Left, right = Qt::Key_Right;
    QTest::newRow("row, down") << "cm" << QList<int>{down} << "m";
    QTest::newRow("row, right past the end") << "cm" << QList<int>{right, right} << "mm";
    QTest::newRow("row, up past the start") << "cm" << QList<int>{up, up} << "m";
    QTest::newRow("row, left") << "cm" << QList<int>{left} << "mm";
    QTest::newRow("column, down past disabled and hidden") << "C0" << QList<int>{down} << "C3";
    QTest::newRow("column, right") << "C0" << QList<int>{right} << "C3";
    QTest::newRow("column, up past the start") << "C0" << QList<int>{up} << "C4";
    QTest::newRow("column, down past the end") << "C0" << QList<int>{down, down, down} << "C0";
    QTest::newRow("column, up past disabled and hidden") << "C3" << QList<int>{up} << "C0";
    QTest::newRow("two by two, down goes by the order") << "G0" << QList<int>{down} << "G1";
    QTest::newRow("two by two, left from the first") << "G0" << QList<int>{left} << "G3";
    QTest::newRow("two by two, up from the last row") << "G2" << QList<int>{up} << "G1";
    QTest::newRow("tabs, past the option of the hidden tab") << "T0a" << QList<int>{down} << "T0b";
    QTest::newRow("tabs, back past it") << "T0b" << QList<int>{down} << "T0a";
}

void TestFormBuilder::arrowKeysSelectTheAdjacentOptionInTheGroupsOrder()
{
    QFETCH(QString, from);
    QFETCH(QList<int>, keys);
    QFETCH(QString, to);
    Form w(QStringLiteral("CGroupsForm"));
    w.setClientSizeTwips(6000, 3600);
    buildControls(&w, kGroups);
    auto *start = w.control<QRadioButton>(from);
    start->setChecked(true);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The page's handlers follow the keys as they follow clicks.
    QStringList clicked;
    for (QRadioButton *o : w.findChildren<QRadioButton *>())
        connect(o, &QRadioButton::clicked, &w, [&clicked, o] { clicked << o->objectName(); });
    start->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(w.windowHandle(), Qt::Key(key));
    auto *target = w.control<QRadioButton>(to);
    QVERIFY(target->isChecked());
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(clicked.size(), keys.size());
    QCOMPARE(clicked.last(), to);
    for (QAbstractButton *other : target->group()->buttons())
        QCOMPARE(other->isChecked(), other == target);
}

void TestFormBuilder::aClickTicksOrUnticksTheCheckBoxAnywhereInItsRectangle_data()
{
    QTest::addColumn<int>("loaded");  // the state code put it in: 0, 1, 2 (greyed)
    QTest::addColumn<int>("where");   // 0 the tick mark, 1 right of the caption, 2 the space bar
    QTest::addColumn<QList<int>>("states");
    const QList<int> fromUnticked = {1, 0, 1};
    const QList<int> fromTicked = {0, 1, 0};
    for (int where : {0, 1, 2}) {
        const char *how = where == 0 ? "on the tick mark" : where == 1 ? "right of the caption" : "space bar";
        QTest::addRow("unticked, %s", how) << 0 << where << fromUnticked;
        QTest::addRow("ticked, %s", how) << 1 << where << fromTicked;
        // Greyed only from a loaded value: a click ticks it and never greys it again.
        QTest::addRow("greyed, %s", how) << 2 << where << fromUnticked;
    }
}

void TestFormBuilder::aClickTicksOrUnticksTheCheckBoxAnywhereInItsRectangle()
{
    QFETCH(int, loaded);
    QFETCH(int, where);
    QFETCH(QList<int>, states);
    Window w;
    QVERIFY(w.showActive());
    auto *check = w.get<QCheckBox>("Check1");
    if (loaded == 2)
        check->setTristate(true);
    // The platform's values: 0 unticked, 1 ticked, 2 greyed.
    const Qt::CheckState qtState[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    check->setCheckState(qtState[loaded]);
    const QPoint at = where == 0 ? QPoint(6, check->height() / 2)
                                 : QPoint(check->width() - 10, check->height() / 2);
    QList<int> seen;
    for (int i = 0; i < states.size(); ++i) {
        if (where == 2) {
            check->setFocus(Qt::TabFocusReason);
            QTest::keyClick(check, Qt::Key_Space);
        } else {
            QTest::mouseClick(check, Qt::LeftButton, {}, at);
        }
        seen << int(std::find(std::begin(qtState), std::end(qtState), check->checkState()) - qtState);
    }
    QCOMPARE(seen, states);
}

void TestFormBuilder::enterPressesTheFocusedCommandButtonElseTheDefaultButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("the default button") << "cmdOK" << "cmdOK";
    QTest::newRow("another command button") << "CmdCancel" << "CmdCancel";
    QTest::newRow("text box") << "Text1" << "cmdOK";
    QTest::newRow("check box") << "Check1" << "cmdOK";
    QTest::newRow("option") << "OnTab0b" << "cmdOK";
    QTest::newRow("option outside the client area") << "OnWindowB" << "cmdOK";
    QTest::newRow("combo box") << "Combo1" << "cmdOK";
    QTest::newRow("tab headers") << "SSTab1" << "cmdOK";
}

void TestFormBuilder::enterPressesTheFocusedCommandButtonElseTheDefaultButton()
{
    QFETCH(QString, focused);
    QFETCH(QString, pressed);
    Window w;
    QVERIFY(w.showActive());
    QStringList presses;
    for (const char *b : {"cmdOK", "CmdCancel"}) {
        connect(w.get<QPushButton>(b), &QPushButton::clicked, &w,
                [&presses, b] { presses << QString::fromUtf8(b); });
    }
    QWidget *target = w.get(focused.toUtf8().constData());
    target->setFocus(Qt::TabFocusReason);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus == target || focus->focusProxy() == target || target->focusProxy() == focus);
    const bool optionOn = w.on("OnTab0b");
    const bool windowOptionOn = w.on("OnWindowB");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(focus, key);
    QCOMPARE(presses, (QStringList{pressed, pressed}));
    // Enter neither ticks nor selects.
    QCOMPARE(w.get<QCheckBox>("Check1")->checkState(), Qt::Unchecked);
    QCOMPARE(w.on("OnTab0b"), optionOn);
    QCOMPARE(w.on("OnWindowB"), windowOptionOn);
}

void TestFormBuilder::aLabelShowsItsCaptionAsWritten_data()
{
    QTest::addColumn<QString>("text");
    // A catalogue text or a version value is plain text: what looks like a
    // tag or an entity in it is part of what the user reads.
    QTest::newRow("tags") << QStringLiteral("Cotes <a> et <b> du fer");
    QTest::newRow("entity") << QStringLiteral("Version &lt;Quorva&gt;");
    QTest::newRow("whole text in a tag") << QStringLiteral("<i>Diamètre</i>");
}

void TestFormBuilder::aLabelShowsItsCaptionAsWritten()
{
    QFETCH(QString, text);
    static const ControlRow rows[] = {
        {Ctl::Label, "Label1", nullptr, "", 120, 120, 8000, 255},
    };
    QWidget window;
    window.resize(700, 100);
    buildControls(&window, rows);
    auto *label = window.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    setCaption(label, text);
    QCOMPARE(label->text(), text);

    // The ink reaches as far as the whole text does in the label's font.
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label->render(&image);
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                right = x;
                break;
            }
        }
    }
    const int advance = QFontMetrics(label->font()).horizontalAdvance(text);
    QVERIFY2(right >= advance * 9 / 10 && right <= advance + 8,
             qPrintable(QStringLiteral("ink to %1 px, text %2 px wide").arg(right).arg(advance)));
}

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
