#include "pages/common/fieldrules.h"

#include "platform/messagebox.h"
#include "platform/numberformat.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>

namespace fieldrules {
namespace {

struct Watcher {
    QHash<const QWidget *, const RuleBinding *> bindings;
    // Set while a rule runs and while it reports and takes the focus back:
    // the control that had or was about to get the focus then runs no rule
    // for that move, or two invalid boxes would throw the focus back and
    // forth with message after message.
    bool quiet = false;
};

Watcher &watcher()
{
    static Watcher w;
    return w;
}

// Runs the rule of `box`; false when its numeric test failed.
bool runRule(TextBox *box)
{
    const RuleBinding *b = bindingOf(box);
    if (!b)
        return true;
    RuleContext ctx{box->window(), box, *b, box->text()};
    const bool ok = b->rule == Rule::Custom && b->custom ? b->custom(ctx) : runSteps(ctx, b->rule);
    if (ctx.text != box->text())
        box->setBoxText(ctx.text);
    return ok;
}

// Swallows the mouse press or wheel turn whose focus change ran a rule that
// failed: it is delivered right after the focus change returns, to the
// control that took the focus or to a child of it. It then does nothing: a
// button never goes down, so its click (OK saving, a page button) does not
// follow the message; a tab header does not change the tab, a combo box's
// list does not open nor does the wheel step its choice, a check box or an
// option keeps its state.
class PressSwallower : public QObject {
public:
    explicit PressSwallower(QWidget *window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
        // Once the event loop turns again the press has been, or will not
        // be, delivered.
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick
            && event->type() != QEvent::Wheel)
            return false;
        auto *target = qobject_cast<QWidget *>(watched);
        if (!target || target->window() != m_window)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        // Accepted, or Qt hands a wheel turn on to the parents.
        event->accept();
        return true;
    }

private:
    QWidget *m_window;
};

void onFocusChanged(QWidget *old, QWidget *now)
{
    Watcher &w = watcher();
    // A window losing the activation (now is null, or in another window)
    // is no move to another control of the window.
    if (w.quiet || forms::programEnding() || !old || !now)
        return;
    auto *box = qobject_cast<TextBox *>(old);
    if (!box || !w.bindings.contains(box) || now->window() != old->window())
        return;
    const QScopedValueRollback<bool> quiet(w.quiet, true);
    if (runRule(box))
        return;
    // Read before the message, which the user closes with the button up. A
    // mouse focus change without a button down comes from the wheel: Qt
    // gives the focus to a combo box under a turning wheel before the turn.
    const bool pressing = QGuiApplication::mouseButtons() != Qt::NoButton
        || box->lastFocusOutReason() == Qt::MouseFocusReason;
    const QPointer<QWidget> window(box->window());
    reportNotANumber(box);
    if (pressing && window)
        new PressSwallower(window);
}

void ensureWatcher()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &onFocusChanged);
}

} // namespace

QString RuleDefault::value() const
{
    return std::isnan(real) ? QString::fromUtf8(text) : numfmt::numberText(real);
}

bool stepEmpty(QString &text, const RuleDefault &def)
{
    if (!text.isEmpty())
        return false;
    text = def.value();
    return true;
}

void stepLeadingDot(QString &text, bool anyFormat)
{
    // The point itself, whatever the user's separator; a text that does not
    // convert stays and meets the numeric test.
    if (!text.startsWith(QLatin1Char('.')))
        return;
    const auto v = anyFormat ? numfmt::toDouble(text, QLatin1Char('.')) : numfmt::toDouble(text);
    if (v)
        text = numfmt::numberText(*v);
}

bool stepNumericTest(const QString &text)
{
    return numfmt::toSingle(text) != numfmt::Conversion::NotANumber;
}

void stepSign(QString &text)
{
    if (const auto v = numfmt::toDouble(text); v && *v < 0)
        text = numfmt::numberText(std::fabs(*v));
}

void stepLimit(QString &text, double limit, const QString &cap)
{
    const auto v = numfmt::toDouble(text);
    if (!v || *v > limit)
        text = cap;
}

bool isNumber(const QString &text)
{
    // The rules let a number beyond single precision pass; a bare value must
    // also be one that AutoLISP, whose reals are doubles, can read.
    return stepNumericTest(text) && numfmt::toDouble(text).has_value();
}

bool runSteps(RuleContext &ctx, Rule rule)
{
    const RuleBinding &b = ctx.binding;
    stepEmpty(ctx.text, b.def);
    if (rule == Rule::TextDefault || rule == Rule::Custom)
        return true;
    if (rule == Rule::Real || rule == Rule::SignedReal || rule == Rule::PointReal)
        stepLeadingDot(ctx.text, rule == Rule::PointReal);
    if (!stepNumericTest(ctx.text))
        return false;
    if (rule != Rule::SignedReal)
        stepSign(ctx.text);
    if (rule == Rule::Colour)
        stepLimit(ctx.text, 256, QStringLiteral("255"));
    else if (rule == Rule::Limited)
        stepLimit(ctx.text, b.limit, QString::fromUtf8(b.cap ? b.cap : ""));
    return true;
}

void bind(QWidget *window, std::span<const RuleBinding> bindings)
{
    ensureWatcher();
    Watcher &w = watcher();
    for (const RuleBinding &b : bindings) {
        auto *box = qobject_cast<TextBox *>(namedControl(window, b.box, "rules"));
        if (b.other)
            namedControl(window, b.other, "rules");
        if (!box)
            continue;
        box->setSelectAllOnFocus(true);
        w.bindings.insert(box, &b);
        QObject::connect(box, &QObject::destroyed, qApp,
                         [box] { watcher().bindings.remove(box); });
    }
}

const RuleBinding *bindingOf(const QWidget *box)
{
    return watcher().bindings.value(box, nullptr);
}

bool runFocusedRule(QWidget *window)
{
    auto *box = qobject_cast<TextBox *>(window->focusWidget());
    if (!box || !bindingOf(box))
        return true;
    if (runRule(box))
        return true;
    reportNotANumber(box);
    return false;
}

void reportNotANumber(QWidget *box)
{
    const QScopedValueRollback<bool> quiet(watcher().quiet, true);
    const QPointer<QWidget> target(box);
    msgbox::information(GetLegends(790), GetLegends(791));
    if (forms::programEnding() || !target)
        return;
    // Every tab control around the box shows the box's tab first, so that
    // the focus can go back to it.
    for (QWidget *p = target->parentWidget(); p; p = p->parentWidget()) {
        if (auto *tabs = qobject_cast<TabDialog *>(p)) {
            const int t = tabs->tabOf(target);
            if (t >= 0 && t != tabs->Tab())
                tabs->setTab(t);
        }
    }
    target->setFocus(Qt::OtherFocusReason);
    // The box that kept the focus gains none, yet it shows its text selected
    // as after any validation message, whenever its window is active again.
    // The platform's combo box selects its edit field whenever it gains the
    // focus, so a list that refused a typed entry shows it selected too and
    // what is typed next replaces it.
    if (auto *textBox = qobject_cast<TextBox *>(target.data()); textBox && textBox->selectAllOnFocus())
        textBox->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(target.data()); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace fieldrules
