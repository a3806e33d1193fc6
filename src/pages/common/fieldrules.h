// Field rules: what a text box does when it gains the focus (select its whole
// text) and when it loses it to another control of its window (put its
// default back when emptied, report a non-number, normalise the number).
// Each page binds its boxes from one table of bindings.
#pragma once

#include <QString>
#include <cmath>
#include <span>

class QWidget;
class TextBox;

namespace fieldrules {

// A default put back into an emptied box: a fixed text, or a real number
// written as number text at that moment (2.5 reads 2,5 under a comma).
struct RuleDefault {
    const char *text = "";
    double real = NAN;
    constexpr RuleDefault() = default;
    // Not explicit, so that a row of a rule table writes its default as it
    // reads: {"Text4", Rule::Number, "2"}, {"Val7", Real, 1.5}.
    constexpr RuleDefault(const char *t) : text(t) {}  // NOLINT(google-explicit-constructor)
    constexpr RuleDefault(double r) : real(r) {}       // NOLINT(google-explicit-constructor)
    QString value() const;
};

struct RuleContext;
// A page's own rule, made of the steps below; returns false when its numeric
// test failed (the engine then shows the validation message and takes the
// focus back).
using CustomRule = bool (*)(RuleContext &);

enum class Rule {
    TextDefault,  // empty check only
    Number,       // empty, numeric test, absolute value
    Real,         // empty, leading dot, numeric test, absolute value
    SignedReal,   // empty, leading dot, numeric test
    PointReal,    // as Real, the leading point read as the decimal point in
                  // every number format (".5" gives "0,5" under a comma)
    Colour,       // empty, numeric test, absolute value, above 256 gives "255"
    Limited,      // empty, numeric test, absolute value, above `limit` gives `cap`
    Custom,       // the binding's `custom` function
};

struct RuleBinding {
    const char *box;
    Rule rule;
    RuleDefault def;
    double limit = 0;
    const char *cap = nullptr;
    CustomRule custom = nullptr;
    const char *other = nullptr;  // the second box of a pair rule
};

struct RuleContext {
    QWidget *window;
    TextBox *box;
    const RuleBinding &binding;
    QString text;  // the text as the steps leave it; written back to the box
};

// The steps, in the order rules run them.
bool stepEmpty(QString &text, const RuleDefault &def);   // true when it put the default
// A text that begins with "." becomes its number: read in the user's format
// (`anyFormat` false: ".5" stays under a comma), or with that point as the
// decimal separator whatever the format (`anyFormat` true).
void stepLeadingDot(QString &text, bool anyFormat = false);
bool stepNumericTest(const QString &text);               // false: not a number
void stepSign(QString &text);
void stepLimit(QString &text, double limit, const QString &cap);

// Runs the standard rule `rule` on ctx.text; false when the numeric test failed.
bool runSteps(RuleContext &ctx, Rule rule);

// Whether `text` may stand as a bare AutoLISP number: the numeric test passes
// (a number beyond single precision passes, as it does in the rules) and a
// double holds it (1E+400 is no number to AutoLISP).
bool isNumber(const QString &text);

// Binds the boxes of `window` to their rules and turns on select-all on focus.
// The table must outlive the window.
void bind(QWidget *window, std::span<const RuleBinding> bindings);

// The binding of a box, or nullptr.
const RuleBinding *bindingOf(const QWidget *box);

// Runs the rule of the box that has the focus in `window`, as if it lost the
// focus (OK runs it first, since Enter can press OK from inside a box).
// Returns false when its numeric test failed; the message was shown and the
// box keeps the focus.
bool runFocusedRule(QWidget *window);

// Shows the validation message (entries 790 and 791), makes the tab of `box`
// current and gives it the focus, without running the rule of the box that
// loses the focus for that move.
void reportNotANumber(QWidget *box);

} // namespace fieldrules
