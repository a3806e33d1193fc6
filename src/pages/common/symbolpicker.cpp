/*
 * Runs a choice among pairs of pictures and keeps no state of its own, because the visibility of
 * the pictures is the state. Clicks, stored values and pair numbers all lead to select, which
 * shows and hides the pictures and the sketch elements and then emits selected. The getters go the
 * other way and work out the pair and its value from what is visible. Both directions walk the
 * table given at construction, whose order decides between equal values.
 */
#include "pages/common/symbolpicker.h"

#include "pages/common/fieldrules.h"
#include "platform/numberformat.h"
#include "shell/formbuilder.h"
#include "shell/pictures.h"

#include <algorithm>

namespace {

QString pictureName(const char *pair, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(pair)).arg(index);
}

bool shownWith(const PickerSketchElement &e, const QString &pair)
{
    return std::any_of(e.shownWith.begin(), e.shownWith.end(),
                       [&](const char *p) { return pair == QString::fromUtf8(p); });
}

} // namespace

SymbolPicker::SymbolPicker(QWidget *window, const PickerTable &table, QObject *parent)
    : QObject(parent ? parent : window), m_window(window), m_table(table)
{
    for (const PickerPair &p : m_table.pairs) {
        const QString pair = QString::fromUtf8(p.pair);
        // Both pictures of a pair get the same handler, so a press on the picture already selected
        // goes through click too.
        for (int index = 0; index < 2; ++index) {
            const QByteArray name = pictureName(p.pair, index).toUtf8();
            if (auto *picture = qobject_cast<PictureControl *>(namedControl(m_window, name.constData(), "pickers")))
                connect(picture, &PictureControl::clicked, this, [this, pair] { click(pair); });
        }
    }
    for (const PickerSketchElement &e : m_table.sketch)
        namedControl(m_window, e.element, "pickers");
}

QWidget *SymbolPicker::control(const QString &name) const
{
    return findControl(m_window, name);
}

void SymbolPicker::select(const QString &pair)
{
    // The two pictures of a pair get opposite flags. A name matching no pair, such as an empty
    // one, hides each selected picture and shows each clickable one, and selectedPair then returns
    // empty.
    for (const PickerPair &p : m_table.pairs) {
        const bool chosen = pair == QString::fromUtf8(p.pair);
        if (QWidget *on = control(pictureName(p.pair, 0)))
            on->setVisible(chosen);
        if (QWidget *off = control(pictureName(p.pair, 1)))
            off->setVisible(!chosen);
    }
    for (const PickerSketchElement &e : m_table.sketch) {
        const bool shown = shownWith(e, pair);
        if (QWidget *w = control(QString::fromUtf8(e.element)))
            w->setVisible(shown);
    }
    // Emitted last, so that listeners read the finished state, and also when the pair was already
    // the selected one.
    emit selected(pair);
}

void SymbolPicker::click(const QString &pair)
{
    // A picture takes no focus, but a choice that hides the focused box (an
    // arrow type without mark hides the mark's boxes) moves the focus on, and
    // the box's rule runs for that move. It runs first, as for a press on a
    // button: when it fails, the click does nothing but the rule.
    QWidget *focus = m_window->focusWidget();
    if (focus && hides(pair, focus) && !fieldrules::runFocusedRule(m_window))
        return;
    select(pair);
}

bool SymbolPicker::hides(const QString &pair, const QWidget *w) const
{
    // Looks ahead in the table instead of at the screen, since select has not run yet when click
    // asks.
    for (const PickerSketchElement &e : m_table.sketch) {
        const bool shown = shownWith(e, pair);
        const QWidget *element = control(QString::fromUtf8(e.element));
        if (!shown && element && (element == w || element->isAncestorOf(w)))
            return true;
    }
    return false;
}

void SymbolPicker::selectNth(int k)
{
    // With k = 1 the first pair is taken; 0, a negative number or one past the end changes nothing
    // and emits nothing.
    if (k >= 1 && std::size_t(k) <= m_table.pairs.size())
        select(QString::fromUtf8(m_table.pairs[std::size_t(k) - 1].pair));
}

QString SymbolPicker::pairOfValue(const QString &value) const
{
    if (m_table.compareAsText) {
        for (const PickerPair &p : m_table.pairs) {
            if (value == QString::fromUtf8(p.value))
                return QString::fromUtf8(p.pair);
        }
        return QString();
    }
    const auto n = numfmt::toDouble(value);
    if (!n)
        return QString();
    for (const PickerPair &p : m_table.pairs) {
        if (*n == QString::fromUtf8(p.value).toDouble())
            return QString::fromUtf8(p.pair);
    }
    return QString();
}

void SymbolPicker::applyStored(const QString &value)
{
    QString pair = pairOfValue(value);
    // A picker in no state would give OK one line per pair: an unknown value
    // takes the other pair, or the default's, as an option group does.
    if (pair.isEmpty())
        pair = m_table.otherPair ? QString::fromUtf8(m_table.otherPair)
                                 : pairOfValue(QString::fromUtf8(m_table.defaultValue));
    // When the fallback finds no pair either, the pictures stay as they are.
    if (!pair.isEmpty())
        select(pair);
}

QString SymbolPicker::selectedPair() const
{
    QString found;
    for (const PickerPair &p : m_table.pairs) {
        if (visibleProperty(control(pictureName(p.pair, 0)))) {
            if (!found.isEmpty())
                return QString();
            found = QString::fromUtf8(p.pair);
        }
    }
    return found;
}

QString SymbolPicker::selectedValue() const
{
    // Gives the table's text for the pair, so an unknown stored value reads back as that of the
    // pair that replaced it.
    const QString pair = selectedPair();
    for (const PickerPair &p : m_table.pairs) {
        if (pair == QString::fromUtf8(p.pair))
            return QString::fromUtf8(p.value);
    }
    return QString();
}
