// Field rules: the steps of each rule under a point and a comma decimal
// separator, and the rules as the user meets them, run when a box loses the
// focus to another control of its window.
#include <QtTest>

#include "pages/common/fieldrules.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <tuple>
#include <vector>

using fieldrules::Rule;
using fieldrules::RuleBinding;
using fieldrules::RuleDefault;
using testsupport::MessageBoxRecorder;

// The rule is a column of the data tables and travels in a QVariant, from which QFETCH takes it by
// its metatype.
Q_DECLARE_METATYPE(fieldrules::Rule)

namespace {

// Says which passes of rules_data take a case: Both gives two test rows, one per decimal
// separator, and the other two values give one.
enum Where { Both, PointOnly, CommaOnly };

// One text left in a box under one rule, and what has to come of it. Two tests run the same cases,
// one on the steps alone and one through the Tab key. Where `message` is true, `output` repeats
// `input`: a refused text stays as the user typed it.
struct RuleCase {
    const char *name;
    Where where;
    Rule rule;
    const char *def;  // "#" stands for the decimal separator; "real:2.5" is a real default
    // Turned by withSeparator, like `output`: "-2#50" is entered as "-2.50" in one pass and
    // "-2,50" in the other, and "2#5" is expected as "2.5" or "2,5".
    const char *input;
    const char *output;
    bool message;
};

// "#" stands for the user's decimal separator; a literal "." or "," stays.
const RuleCase kCases[] = {
    {"text, emptied", Both, Rule::TextDefault, "CADRE1", "", "CADRE1", false},
    {"text, two blanks", Both, Rule::TextDefault, "CADRE1", "  ", "  ", false},
    {"text, letters", Both, Rule::TextDefault, "CADRE1", "abc", "abc", false},
    {"text, empty default", Both, Rule::TextDefault, "", "", "", false},

    {"number, emptied", Both, Rule::Number, "860", "", "860", false},
    {"number, blanks", Both, Rule::Number, "860", "  ", "  ", true},
    {"number, 300 stays", Both, Rule::Number, "860", "300", "300", false},
    {"number, -3", Both, Rule::Number, "860", "-3", "3", false},
    {"number, letters", Both, Rule::Number, "860", "abc", "abc", true},
    {"number, digits then letters", Both, Rule::Number, "860", "12abc", "12abc", true},
    {"number, 12#50 not rewritten", Both, Rule::Number, "860", "12#50", "12#50", false},
    {"number, -2#50", Both, Rule::Number, "860", "-2#50", "2#5", false},
    {"number, 0", Both, Rule::Number, "860", "0", "0", false},
    {"number, exponent", Both, Rule::Number, "860", "-1E+2", "100", false},
    {"number, point under a comma", CommaOnly, Rule::Number, "860", "2.5", "2.5", true},
    {"number, comma under a point", PointOnly, Rule::Number, "860", "2,5", "2,5", true},

    {"real, emptied, real default", Both, Rule::Real, "real:2.5", "", "2#5", false},
    {"real, emptied, text default", Both, Rule::Real, "0#7", "", "0#7", false},
    {"real, .5", PointOnly, Rule::Real, "1", ".5", "0.5", false},
    {"real, .5 under a comma", CommaOnly, Rule::Real, "1", ".5", ".5", true},
    {"real, ,5 under a comma", CommaOnly, Rule::Real, "1", ",5", ",5", false},
    {"real, lone point", Both, Rule::Real, "1", ".", ".", true},
    {"real, point and letters", Both, Rule::Real, "1", ".abc", ".abc", true},
    {"real, .50 rewritten", PointOnly, Rule::Real, "1", ".50", "0.5", false},
    {"real, -2#50", Both, Rule::Real, "1", "-2#50", "2#5", false},
    {"real, -#5", Both, Rule::Real, "1", "-#5", "0#5", false},
    {"real, 2#50 stays", Both, Rule::Real, "1", "2#50", "2#50", false},
    {"real, 1E+39 beyond single", Both, Rule::Real, "1", "1E+39", "1E+39", false},
    {"real, blanks", Both, Rule::Real, "1", "   ", "   ", true},
    {"real, letters", Both, Rule::Real, "1", "x", "x", true},

    // The leading point read as the decimal point in every format.
    {"point real, .5", Both, Rule::PointReal, "1", ".5", "0#5", false},
    {"point real, .50 rewritten", Both, Rule::PointReal, "1", ".50", "0#5", false},
    {"point real, .5E1", Both, Rule::PointReal, "1", ".5E1", "5", false},
    {"point real, lone point", Both, Rule::PointReal, "1", ".", ".", true},
    {"point real, point and letters", Both, Rule::PointReal, "1", ".5x", ".5x", true},
    {"point real, .5,3 under a comma", CommaOnly, Rule::PointReal, "1", ".5,3", ".5,3", true},
    {"point real, ,5 under a comma", CommaOnly, Rule::PointReal, "1", ",5", ",5", false},
    {"point real, -.5 under a comma", CommaOnly, Rule::PointReal, "1", "-.5", "-.5", true},
    {"point real, -2#50", Both, Rule::PointReal, "1", "-2#50", "2#5", false},
    {"point real, emptied", Both, Rule::PointReal, "real:1.5", "", "1#5", false},

    {"signed, -5 stays", Both, Rule::SignedReal, "0", "-5", "-5", false},
    {"signed, -2#50 stays", Both, Rule::SignedReal, "0", "-2#50", "-2#50", false},
    {"signed, .5", PointOnly, Rule::SignedReal, "0", ".5", "0.5", false},
    {"signed, -.5 not rewritten", PointOnly, Rule::SignedReal, "0", "-.5", "-.5", false},
    {"signed, emptied", Both, Rule::SignedReal, "real:-1.5", "", "-1#5", false},
    {"signed, letters", Both, Rule::SignedReal, "0", "abc", "abc", true},

    {"colour, emptied", Both, Rule::Colour, "7", "", "7", false},
    {"colour, 300", Both, Rule::Colour, "7", "300", "255", false},
    {"colour, 256 stays", Both, Rule::Colour, "7", "256", "256", false},
    {"colour, 256#5", Both, Rule::Colour, "7", "256#5", "255", false},
    {"colour, -300", Both, Rule::Colour, "7", "-300", "255", false},
    {"colour, -3", Both, Rule::Colour, "7", "-3", "3", false},
    {"colour, 1E+39", Both, Rule::Colour, "7", "1E+39", "255", false},
    {"colour, 0", Both, Rule::Colour, "7", "0", "0", false},
    {"colour, letters", Both, Rule::Colour, "7", "rouge", "rouge", true},
    {"colour, .5 not rewritten", PointOnly, Rule::Colour, "7", ".5", ".5", false},

    {"limited, above", Both, Rule::Limited, "10", "150", "99", false},
    {"limited, at the limit", Both, Rule::Limited, "10", "99", "99", false},
    {"limited, negative above", Both, Rule::Limited, "10", "-150", "99", false},
    {"limited, below", Both, Rule::Limited, "10", "50#5", "50#5", false},
    {"limited, letters", Both, Rule::Limited, "10", "abc", "abc", true},
};

// The binding that the test window gives to Text1, and its default's text.
RuleBinding g_binding{"Text1", Rule::Number, RuleDefault("0")};
// Owns the bytes of the last text default. makeDefault passes on a bare pointer, which has to stay
// good after it returns; the next text default replaces the bytes, so one such default is in use
// at a time.
QByteArray g_defText;
std::vector<RuleBinding> g_pair;

// CRuleForm, CPairForm and COtherForm share this layout and differ in their bindings: a rule on
// Text1, on both boxes, on none. The tests count on Tab going from Text1 to Text2.
const ControlRow kRuleWindow[] = {
    {Ctl::TextBox, "Text1", nullptr, "", 100, 100, 1500, 300},
    {Ctl::TextBox, "Text2", nullptr, "", 100, 500, 1500, 300},
    {Ctl::Button, "Command1", nullptr, "OK", 100, 900, 1500, 400},
};

const RuleBinding kTabBindings[] = {
    {"Text0", Rule::Number, RuleDefault("1")},
    {"Text2", Rule::Number, RuleDefault("2")},
};

// Text0 lies on tab 0 and Text2 on tab 2, at the same place; tab 1 is empty. The button lies
// outside the tab control.
const ControlRow kTabWindow[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "3|Zero|Un|Deux", 100, 100, 5000, 2500},
    {Ctl::TextBox, "Text0", "SSTab1:0", "", 300, 800, 1500, 300},
    {Ctl::TextBox, "Text2", "SSTab1:2", "", 300, 800, 1500, 300},
    {Ctl::Button, "Command1", nullptr, "OK", 100, 2800, 1500, 400},
};

// A box with a rule on tab 2 beside the other kinds of control a press can
// reach: the headers, a combo box, a check box, two options of the window.
const RuleBinding kPressBindings[] = {{"Text2", Rule::Number, RuleDefault("2")}};

// Option1 starts selected and Option2 does not, so a press on Option2 that got through would be
// seen in its state.
const ControlRow kPressWindow[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "3|Zero|Un|Deux", 100, 100, 5000, 2500},
    {Ctl::TextBox, "Text2", "SSTab1:2", "", 300, 800, 1500, 300},
    {Ctl::Combo, "Combo1", "SSTab1:2", "", 300, 1300, 1500, 315},
    {Ctl::Check, "Check1", "SSTab1:2", "Case", 300, 1800, 1500, 300},
    {Ctl::Option, "Option1", nullptr, "Un", 100, 2800, 1500, 300, ctlflag::Selected},
    {Ctl::Option, "Option2", nullptr, "Deux", 1700, 2800, 1500, 300},
};

class TestForm : public Form {
public:
    TestForm(const QString &name, std::span<const ControlRow> rows, std::span<const RuleBinding> bindings)
        : Form(name)
    {
        setClientSizeTwips(6000, 3600);
        buildControls(this, rows);
        // The bindings name their controls, so the controls have to exist by now.
        fieldrules::bind(this, bindings);
    }
};

// Reads the default locale at the time of the call, so QLocale::setDefault has to come first.
// Under the French locale "12#50" becomes "12,50"; under the C locale, "12.50".
QString withSeparator(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('#'), QLocale().decimalPoint());
}

RuleDefault makeDefault(const char *def)
{
    if (qstrncmp(def, "real:", 5) == 0)
        return RuleDefault(QByteArray(def + 5).toDouble());
    g_defText = withSeparator(def).toUtf8();
    return RuleDefault(g_defText.constData());
}

} // namespace

// The tests share the forms registered once in initTestCase, the two binding variables above and
// Qt's default locale. A test of CRuleForm or CPairForm sets the binding first, then shows the
// window by name, then moves the focus as a user would.
class FieldRulesTest : public QObject {
    Q_OBJECT

    // Shows a window and makes it the active one, as the user has it.
    Form *showActive(const QString &name)
    {
        // Failure is returned as nullptr instead of being checked here, because QVERIFY leaves its
        // function with a bare return and cannot stand in one that returns a pointer. The callers
        // check the pointer.
        Form *f = forms::show(name);
        if (!f)
            return nullptr;
        QApplication::setActiveWindow(f);
        // A widget gets the focus only in the active window, and activation may arrive later
        // through the event loop; without the wait the next setFocus could pass without a focus
        // change.
        if (!QTest::qWaitForWindowActive(f))
            return nullptr;
        return f;
    }

    // Gives `box` the focus through a focus change and puts `text` into it.
    static void enter(TextBox *box, const QString &text)
    {
        // The focus comes first: the text then enters a box that is already being edited, and the
        // next focus change is the first one to judge it.
        box->setFocus(Qt::OtherFocusReason);
        box->setBoxText(text);
    }

    // The legends loaded by initTestCase spell their own number, so E790 and E791 tell which two
    // were used, the one as text and the other as title. A failed QCOMPARE leaves only this
    // helper; the calling test runs on, marked as failed.
    static void verifyValidationMessage(const msgbox::Request &r)
    {
        QCOMPARE(r.kind, msgbox::Kind::Information);
        QCOMPARE(r.text, QStringLiteral("E790"));
        QCOMPARE(r.title, QStringLiteral("E791"));
    }

private slots:
    void initTestCase()
    {
        // The folder is deleted at the end of this function, so the catalogue has to be loaded
        // within it. The 790th entry reads "E790"; 800 entries are enough to reach the two legends
        // that the message uses.
        QTemporaryDir dir;
        QStringList lines;
        for (int n = 1; n <= 800; ++n)
            lines << QStringLiteral("0000 E%1").arg(n);
        testsupport::writeFile(dir.filePath(QStringLiteral("QuorvaMsg_ENG.txt")), testsupport::crlfLines(lines));
        x_lang = QStringLiteral("ENG");
        // The path is given with backslashes, as catalogueFolder gives it. The count returned has
        // to equal the number of entries written.
        QCOMPARE(LoadLegends(dir.path().replace(QLatin1Char('/'), QLatin1Char('\\'))), 800);

        forms::setEndHandler([] {});
        // The span looks at the global g_binding and is made each time the factory runs, so a new
        // window takes the binding as the test has just set it.
        forms::registerForm(QStringLiteral("CRuleForm"), [] {
            return new TestForm(QStringLiteral("CRuleForm"), kRuleWindow, std::span(&g_binding, 1));
        });
        forms::registerForm(QStringLiteral("CPairForm"), [] {
            return new TestForm(QStringLiteral("CPairForm"), kRuleWindow, g_pair);
        });
        forms::registerForm(QStringLiteral("CTabForm"), [] {
            return new TestForm(QStringLiteral("CTabForm"), kTabWindow, kTabBindings);
        });
        forms::registerForm(QStringLiteral("CPressForm"), [] {
            return new TestForm(QStringLiteral("CPressForm"), kPressWindow, kPressBindings);
        });
        forms::registerForm(QStringLiteral("COtherForm"), [] {
            return new TestForm(QStringLiteral("COtherForm"), kRuleWindow, {});
        });
    }

    void cleanup()
    {
        // Qt Test calls this after each data row. The next row needs a window of its own, because
        // a window gets its binding when it is created.
        forms::resetForTests();
        // Rows run under the French locale would otherwise leave the comma to tests that set no
        // locale.
        QLocale::setDefault(QLocale::c());
    }

    // Qt Test takes a slot whose name ends in _data for a data function, not for a test, so this
    // one runs only through the two functions that call it. Each case gives a row per locale it
    // applies to: "number, 0" gives "point: number, 0" and "comma: number, 0".
    void rules_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("def");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("message");
        const QLocale point = QLocale::c();
        const QLocale comma(QLocale::French, QLocale::France);
        for (const auto &[locale, where, tag] : {std::tuple{point, PointOnly, "point"},
                                                 std::tuple{comma, CommaOnly, "comma"}}) {
            // Needed while the rows are built, since withSeparator reads the default locale. All
            // rows are built before the first one runs, so each also carries its locale for the
            // test to set again.
            QLocale::setDefault(locale);
            for (const RuleCase &c : kCases) {
                if (c.where != Both && c.where != where)
                    continue;
                // The default keeps its "#" or "real:" here; makeDefault resolves it when the row
                // runs.
                QTest::addRow("%s: %s", tag, c.name)
                    << locale << c.rule << QString::fromUtf8(c.def) << withSeparator(c.input)
                    << withSeparator(c.output) << c.message;
            }
        }
        QLocale::setDefault(QLocale::c());
    }

    void theStepsGiveTheTextAndReportANonNumber_data() { rules_data(); }
    // Runs the steps of a rule on a bare text, with no window: the context gets two null pointers,
    // the binding and the text itself.
    void theStepsGiveTheTextAndReportANonNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(Rule, rule);
        QFETCH(QString, def);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(bool, message);
        QLocale::setDefault(locale);
        // 99 and "99" are the limit for Rule::Limited, as a number and as a text: 150 gives "99"
        // and 50#5 stays. Rows of the other rules carry it too.
        const RuleBinding binding{"Text1", rule, makeDefault(def.toUtf8().constData()), 99, "99"};
        fieldrules::RuleContext ctx{nullptr, nullptr, binding, input};
        const bool ok = fieldrules::runSteps(ctx, rule);
        QCOMPARE(ctx.text, output);
        QCOMPARE(!ok, message);
    }

    void leavingABoxWithTabAppliesItsRule_data() { rules_data(); }
    // Here the rule is reached by a focus change: Tab leaves Text1, the rule rewrites the text or
    // reports, and a refused box has the focus back by the time keyClick returns. Text2 has no
    // rule in this window, so the one possible message comes from Text1.
    void leavingABoxWithTabAppliesItsRule()
    {
        QFETCH(QLocale, locale);
        QFETCH(Rule, rule);
        QFETCH(QString, def);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(bool, message);
        QLocale::setDefault(locale);
        g_binding = RuleBinding{"Text1", rule, makeDefault(def.toUtf8().constData()), 99, "99"};
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CRuleForm"));
        QVERIFY(f);
        auto *text1 = f->control<TextBox>(QStringLiteral("Text1"));
        auto *text2 = f->control<TextBox>(QStringLiteral("Text2"));
        enter(text1, input);
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(text1->text(), output);
        QCOMPARE(boxes.requests.size(), message ? 1 : 0);
        if (message) {
            verifyValidationMessage(boxes.requests.at(0));
            QCOMPARE(QApplication::focusWidget(), text1);
            // The box taken back selects its whole text again.
            QCOMPARE(text1->selectedText(), input);
        } else {
            QCOMPARE(QApplication::focusWidget(), text2);
        }
    }

    void clickingAButtonWhileTheBoxFailsItsRuleDoesNotClickIt()
    {
        g_binding = RuleBinding{"Text1", Rule::Number, RuleDefault("0")};
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CRuleForm"));
        QVERIFY(f);
        auto *text1 = f->control<TextBox>(QStringLiteral("Text1"));
        auto *ok = f->control<QPushButton>(QStringLiteral("Command1"));
        int clicks = 0;
        connect(ok, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        enter(text1, QStringLiteral("abc"));
        // The press moves the focus off Text1, which runs the rule; "abc" fails, the focus goes
        // back, and the release that follows must not count as a click.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(clicks, 0);
        QCOMPARE(QApplication::focusWidget(), text1);
        // Once the box holds a number the same click goes through.
        text1->setBoxText(QStringLiteral("5"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(boxes.requests.size(), 1);
    }

    void enteringABoxSelectsItsWholeText_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Tab key") << false;
        QTest::newRow("mouse click") << true;
    }
    void enteringABoxSelectsItsWholeText()
    {
        QFETCH(bool, byMouse);
        g_binding = RuleBinding{"Text1", Rule::Real, RuleDefault(2.5)};
        Form *f = showActive(QStringLiteral("CRuleForm"));
        QVERIFY(f);
        auto *text1 = f->control<TextBox>(QStringLiteral("Text1"));
        auto *text2 = f->control<TextBox>(QStringLiteral("Text2"));
        text1->setBoxText(QStringLiteral("12.50"));
        // Showing the window may have given Text1 the focus already; it has to be elsewhere for
        // the next step to be an entry.
        text2->setFocus(Qt::OtherFocusReason);
        // The mouse case is the harder one: a press in a line edit normally sets the cursor and
        // drops the selection, so selecting on the focus change alone would not last.
        if (byMouse)
            QTest::mouseClick(text1, Qt::LeftButton, {}, QPoint(4, text1->height() / 2));
        else
            QTest::keyClick(text2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(text1->selectedText(), QStringLiteral("12.50"));
        // Typing replaces the whole value.
        QTest::keyClicks(text1, QStringLiteral("7"));
        QCOMPARE(text1->text(), QStringLiteral("7"));
    }

    void twoBoxesHoldingNonNumbersGiveOneMessagePerMove()
    {
        // The danger is two failing boxes that pass the focus to and fro: Text1 takes it back from
        // Text2, which thereby loses it while holding a non-number too. The count may rise by one
        // per refused move: Tab makes it 1, setFocus 2, and leaving Text2 with "xyz" 3.
        g_pair = {RuleBinding{"Text1", Rule::Number, RuleDefault("1")},
                  RuleBinding{"Text2", Rule::Colour, RuleDefault("2")}};
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CPairForm"));
        QVERIFY(f);
        auto *text1 = f->control<TextBox>(QStringLiteral("Text1"));
        auto *text2 = f->control<TextBox>(QStringLiteral("Text2"));
        text2->setBoxText(QStringLiteral("xyz"));
        enter(text1, QStringLiteral("abc"));

        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(QApplication::focusWidget(), text1);
        QTest::qWait(20);  // nothing more comes from the event loop
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(QApplication::focusWidget(), text1);

        // Each new move out of the box runs its rule again, once.
        text2->setFocus(Qt::MouseFocusReason);
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(text1->text(), QStringLiteral("abc"));
        QCOMPARE(text2->text(), QStringLiteral("xyz"));

        // Once the first box is right, the second one's rule runs when it is left.
        text1->setBoxText(QStringLiteral("-4"));
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(text1->text(), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(boxes.requests.size(), 2);
        QTest::keyClick(text2, Qt::Key_Tab);
        QCOMPARE(boxes.requests.size(), 3);
        QCOMPARE(QApplication::focusWidget(), text2);
        text2->setBoxText(QStringLiteral("300"));
        QTest::keyClick(text2, Qt::Key_Tab);
        QCOMPARE(text2->text(), QStringLiteral("255"));
        QCOMPARE(boxes.requests.size(), 3);
    }

    void noRuleRunsWhenTheWindowIsDeactivated()
    {
        g_binding = RuleBinding{"Text1", Rule::Number, RuleDefault("1")};
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CRuleForm"));
        QVERIFY(f);
        auto *text1 = f->control<TextBox>(QStringLiteral("Text1"));
        enter(text1, QStringLiteral("abc"));
        // Text1 loses the focus here because another window becomes active, not by a move inside
        // its own, so "abc" has to stay without a message.
        QVERIFY(showActive(QStringLiteral("COtherForm")));
        QCOMPARE(boxes.requests.size(), 0);
        QCOMPARE(text1->text(), QStringLiteral("abc"));
        // Coming back gives the box the focus again, still without a rule.
        QVERIFY(showActive(QStringLiteral("CRuleForm")));
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(boxes.requests.size(), 0);
        // ...and it runs at the next move inside the window.
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(boxes.requests.size(), 1);
    }

    void noRuleRunsWhileTheProgramEnds()
    {
        g_binding = RuleBinding{"Text1", Rule::TextDefault, RuleDefault("D")};
        g_pair = {RuleBinding{"Text1", Rule::Number, RuleDefault("1")},
                  RuleBinding{"Text2", Rule::Number, RuleDefault("1")}};
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CPairForm"));
        QVERIFY(f);
        enter(f->control<TextBox>(QStringLiteral("Text1")), QStringLiteral("abc"));
        f->control<TextBox>(QStringLiteral("Text2"))->setBoxText(QStringLiteral("xyz"));
        bool ended = false;
        forms::setEndHandler([&ended] { ended = true; });
        forms::EndProgram();
        // The handler refers to the local `ended`, so it has to be replaced before this function
        // returns; a failed check below would return at once.
        forms::setEndHandler([] {});
        QVERIFY(ended);
        QVERIFY(!forms::loaded(QStringLiteral("CPairForm")));
        QCOMPARE(boxes.requests.size(), 0);
    }

    void theFocusedRuleRunsWithoutAFocusChange_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("output");
        QTest::newRow("number") << "-3" << true << "3";
        QTest::newRow("emptied") << "" << true << "1";
        QTest::newRow("not a number") << "abc" << false << "abc";
    }
    // Asks for the rule while the focus stays where it is. "-3" passes and becomes "3", an empty
    // text becomes the default "1", and "abc" gives false and one message.
    void theFocusedRuleRunsWithoutAFocusChange()
    {
        QFETCH(QString, input);
        QFETCH(bool, passes);
        QFETCH(QString, output);
        g_binding = RuleBinding{"Text1", Rule::Number, RuleDefault("1")};
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CRuleForm"));
        QVERIFY(f);
        auto *text1 = f->control<TextBox>(QStringLiteral("Text1"));
        enter(text1, input);
        QCOMPARE(fieldrules::runFocusedRule(f), passes);
        QCOMPARE(text1->text(), output);
        QCOMPARE(boxes.requests.size(), passes ? 0 : 1);
        QCOMPARE(QApplication::focusWidget(), text1);
        // With the focus on a button there is no rule to run.
        text1->setBoxText(QStringLiteral("7"));
        // "7" lets the box be left without a message. "abc" is put into it after the focus has
        // gone, so a pass shows that the rule of an unfocused box is not run.
        f->control<QPushButton>(QStringLiteral("Command1"))->setFocus();
        boxes.requests.clear();
        text1->setBoxText(QStringLiteral("abc"));
        QVERIFY(fieldrules::runFocusedRule(f));
        QCOMPARE(boxes.requests.size(), 0);
    }

    void leavingABoxForTheTabControlKeepsItsTabWhenTheRuleTakesTheFocusBack_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("tab clicked") << true;
        QTest::newRow("tab made current by code") << false;
    }
    void leavingABoxForTheTabControlKeepsItsTabWhenTheRuleTakesTheFocusBack()
    {
        QFETCH(bool, byMouse);
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CTabForm"));
        QVERIFY(f);
        auto *tabs = f->control<TabDialog>(QStringLiteral("SSTab1"));
        auto *text0 = f->control<TextBox>(QStringLiteral("Text0"));
        auto *text2 = f->control<TextBox>(QStringLiteral("Text2"));
        // A box on a hidden tab cannot take the focus, so its tab is made current first.
        tabs->setTab(2);
        enter(text2, QStringLiteral("abc"));
        // Text0 would give a second message if its rule ran when the tab changed.
        text0->setBoxText(QStringLiteral("xyz"));
        QCOMPARE(QApplication::focusWidget(), text2);

        if (byMouse) {
            QWidget *header = tabs->headerWidget();
            // The tab's rectangle is relative to the tab control and the click to the header,
            // hence the subtraction.
            QTest::mouseClick(header, Qt::LeftButton, {}, tabs->tabRect(0).center() - header->pos());
        } else {
            // Changing the tab by code sends no press, so the rule has to be reached through the
            // tab change itself.
            tabs->setTab(0);
        }
        QCOMPARE(boxes.requests.size(), 1);
        verifyValidationMessage(boxes.requests.at(0));
        QCOMPARE(tabs->Tab(), 2);
        QVERIFY(text2->isVisible());
        QCOMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(text0->text(), QStringLiteral("xyz"));

        // Once the box is right the tab changes, and the box of the new tab
        // runs no rule by merely being shown.
        text2->setBoxText(QStringLiteral("5"));
        if (byMouse) {
            QWidget *header = tabs->headerWidget();
            QTest::mouseClick(header, Qt::LeftButton, {}, tabs->tabRect(0).center() - header->pos());
        } else {
            tabs->setTab(0);
        }
        QCOMPARE(tabs->Tab(), 0);
        QCOMPARE(boxes.requests.size(), 1);
    }

    // The message is a window of its own: while it shows, the page is not
    // the active window, and once it closes the page becomes active again
    // only when the window system says so, after the press that brought the
    // message has been delivered. A press that made the box fail its rule
    // does nothing else, whether the page is active again by then or not.
    void aPressWhoseFocusChangeFailsTheRuleDoesNothingElse_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("activeAgainAtOnce");
        for (const char *target : {"tab header", "combo arrow", "check box", "option"}) {
            QTest::addRow("%s, window active again later", target) << target << false;
            QTest::addRow("%s, window active again at once", target) << target << true;
        }
    }
    void aPressWhoseFocusChangeFailsTheRuleDoesNothingElse()
    {
        QFETCH(QString, target);
        QFETCH(bool, activeAgainAtOnce);
        // A real window plays the message, so that the page truly stops being active in the middle
        // of the press.
        QWidget message;
        QList<msgbox::Request> requests;
        msgbox::setHandler([&](const msgbox::Request &r) {
            requests.append(r);
            message.show();
            message.activateWindow();
            // QVERIFY contains a bare return, which a lambda that returns an Answer cannot hold;
            // the inner lambda returns nothing.
            [&] { QVERIFY(QTest::qWaitForWindowActive(&message)); }();
            message.hide();
            if (activeAgainAtOnce) {
                QWidget *page = forms::loaded(QStringLiteral("CPressForm"));
                page->activateWindow();
                [&] { QVERIFY(QTest::qWaitForWindowActive(page)); }();
            }
            return msgbox::Answer::Ok;
        });
        // The handler refers to `message` and `requests`. The guard is declared after them, so it
        // runs before they are destroyed, also when a failed check returns early.
        const auto restore = qScopeGuard([] { msgbox::setHandler({}); });

        Form *f = showActive(QStringLiteral("CPressForm"));
        QVERIFY(f);
        auto *tabs = f->control<TabDialog>(QStringLiteral("SSTab1"));
        auto *text2 = f->control<TextBox>(QStringLiteral("Text2"));
        auto *combo = f->control<QComboBox>(QStringLiteral("Combo1"));
        // A combo box without entries would have no list to open, and the check below would pass
        // for the wrong reason.
        combo->addItems({QStringLiteral("Gc1"), QStringLiteral("Gc2")});
        auto *check = f->control<QCheckBox>(QStringLiteral("Check1"));
        auto *option2 = f->control<QRadioButton>(QStringLiteral("Option2"));
        tabs->setTab(2);
        enter(text2, QStringLiteral("abc"));

        if (target == QLatin1String("tab header")) {
            QWidget *header = tabs->headerWidget();
            QTest::mousePress(header, Qt::LeftButton, {}, tabs->tabRect(0).center() - header->pos());
            QTest::mouseRelease(header, Qt::LeftButton, {}, tabs->tabRect(0).center() - header->pos());
        } else if (target == QLatin1String("combo arrow")) {
            // Only a press is sent, near the right edge where the arrow is, because a press is
            // enough to open the list.
            QTest::mousePress(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
        } else if (target == QLatin1String("check box")) {
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        } else {
            QTest::mouseClick(option2, Qt::LeftButton, {}, QPoint(6, option2->height() / 2));
        }
        QCOMPARE(requests.size(), 1);
        verifyValidationMessage(requests.at(0));
        // In the late case the focus was given back to a window that was not active; it has to be
        // in Text2 once the window is active again.
        if (!activeAgainAtOnce) {
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
        }
        QCOMPARE(tabs->Tab(), 2);
        QVERIFY(!combo->view()->isVisible());
        QVERIFY(!check->isChecked());
        QVERIFY(!option2->isChecked());
        QCOMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(text2->selectedText(), QStringLiteral("abc"));
        // Becoming active again must not have run the rule a second time.
        QCOMPARE(requests.size(), 1);
    }

    void takingTheFocusBackToABoxOfAnotherTabMakesThatTabCurrent()
    {
        MessageBoxRecorder boxes;
        Form *f = showActive(QStringLiteral("CTabForm"));
        QVERIFY(f);
        auto *tabs = f->control<TabDialog>(QStringLiteral("SSTab1"));
        auto *text0 = f->control<TextBox>(QStringLiteral("Text0"));
        auto *text2 = f->control<TextBox>(QStringLiteral("Text2"));
        text2->setBoxText(QStringLiteral("abc"));
        // Tab 0 is current and its box, which holds no number either, has
        // the focus when the rule of the box of tab 2 reports.
        enter(text0, QStringLiteral("xyz"));
        QCOMPARE(tabs->Tab(), 0);
        // Called directly, as no focus change leaves Text2 here. Text0 loses the focus with "xyz"
        // in it when Text2 takes it, yet the count below has to be 1.
        fieldrules::reportNotANumber(text2);
        QCOMPARE(boxes.requests.size(), 1);
        verifyValidationMessage(boxes.requests.at(0));
        // The tab has to change as well, because a box on a hidden tab cannot take the focus.
        QCOMPARE(tabs->Tab(), 2);
        QVERIFY(text2->isVisible());
        QVERIFY(!text0->isVisible());
        QCOMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(text2->selectedText(), QStringLiteral("abc"));
        QCOMPARE(text0->text(), QStringLiteral("xyz"));

        // A move to a control outside the tab control keeps the tab.
        f->control<QPushButton>(QStringLiteral("Command1"))->setFocus();
        // Leaving Text2 runs its rule on "abc", which gives the second message.
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(tabs->Tab(), 2);
    }
};

// Widgets need a QApplication, which this macro makes before it runs the tests. The class has
// Q_OBJECT in a .cpp file, so its moc output is included below.
QTEST_MAIN(FieldRulesTest)
#include "tst_fieldrules.moc"
