#include "shell/formbuilder.h"

#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "shell/captionfit.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/framebox.h"
#include "shell/pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Option buttons exclude each other within their container only: the
// window, a frame, a picture box, or the tab control as a whole (buttons
// placed straight on its tabs share one group across all of them). Qt's own
// exclusion takes in every option among the descendants of the parent, so a
// window's options would mix with those of its frames; each container gets
// its group instead.
QButtonGroup *optionGroup(QWidget *container);

// The platform's Tab key stops in an option group only at its selected
// option (at its first one while none is selected), and the arrow keys move
// the selection within the group. Qt stops at the group's first option
// instead, so a space bar there would change the choice the user only meant
// to pass: each group gives the Tab stop to its selected option alone.
// Options that take no focus at all are left so. A disabled option takes no
// focus: while the selected one is disabled, the stop is at the group's first
// enabled option, so that the keyboard still reaches the choices left.
void moveTabStopToSelected(QButtonGroup *group)
{
    const QList<QAbstractButton *> buttons = group->buttons();
    QAbstractButton *stop = group->checkedButton();
    if (!stop || !stop->isEnabled()) {
        const auto enabled = std::find_if(buttons.begin(), buttons.end(),
                                          [](const QAbstractButton *b) { return b->isEnabled(); });
        stop = enabled != buttons.end() ? *enabled : nullptr;
    }
    for (QAbstractButton *b : buttons) {
        if (b->focusPolicy() != Qt::NoFocus)
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QButtonGroup *optionGroup(QWidget *container)
{
    QWidget *owner = container;
    if (auto *tabs = qobject_cast<TabDialog *>(container->parentWidget()); tabs && tabs->tabOf(container) >= 0)
        owner = tabs;
    auto *group = owner->findChild<QButtonGroup *>(QStringLiteral("__options"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(owner);
        group->setObjectName(QStringLiteral("__options"));
        QObject::connect(group, &QButtonGroup::buttonToggled, group,
                         [group] { moveTabStopToSelected(group); });
    }
    return group;
}

// The platform's check box: the whole rectangle of the control takes the
// click, caption area included, and a click ticks or unticks it; the greyed
// state comes only from a value set by code, and a click leaves it ticked.
class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

// The platform's arrow keys in an option group: Down and Right select the
// group's next option, Up and Left the previous one, in the group's order
// (that of the control table), wrapping at the ends and skipping the options
// that are disabled or not shown. The option gets the focus, then the click
// that selecting it by the mouse would give, so that the page's handlers
// follow. Qt moves to the nearest option in the key's direction instead,
// which stops at a row's end and does nothing across it.
void selectAdjacentOption(QAbstractButton *from, int step)
{
    QButtonGroup *group = from->group();
    if (!group)
        return;
    const QList<QAbstractButton *> buttons = group->buttons();
    const qsizetype count = buttons.size();
    const qsizetype at = buttons.indexOf(from);
    for (qsizetype n = 1; n <= count; ++n) {
        QAbstractButton *b = buttons.at(((at + step * n) % count + count) % count);
        if (!b->isEnabled() || !b->isVisible())
            continue;
        if (b == from && b->isChecked())
            return;
        // The platform shows the focus cues once the keyboard moves within a
        // window; Qt only after the Tab key.
        b->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        const QPointer<QAbstractButton> target(b);
        b->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (target)
            target->click();
        return;
    }
}

// The platform's option button takes the click on its whole rectangle too,
// and the arrow keys move the selection within its group.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *event) override
    {
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        default:
            QRadioButton::keyPressEvent(event);
            return;
        }
        event->accept();
        selectAdjacentOption(this, step);
    }
    void changeEvent(QEvent *event) override
    {
        QRadioButton::changeEvent(event);
        if (event->type() == QEvent::EnabledChange && group())
            moveTabStopToSelected(group());
    }
};

QWidget *create(const ControlRow &row, QWidget *parent)
{
    const QString text = QString::fromUtf8(row.caption ? row.caption : "");
    switch (row.kind) {
    case Ctl::Button: {
        auto *b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        return b;
    }
    case Ctl::TextBox: {
        auto *t = new TextBox(parent);
        t->setBoxText(text);
        return t;
    }
    case Ctl::Label: {
        // Captions come from the catalogue and from quorva.ini as plain text:
        // a "<b>" or "&lt;" in them is shown, never taken as markup.
        auto *l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Ctl::Frame:
        return new FrameBox(text, parent);
    case Ctl::Option: {
        auto *o = new OptionButton(text, parent);
        QButtonGroup *group = optionGroup(parent);
        group->addButton(o);
        moveTabStopToSelected(group);
        return o;
    }
    case Ctl::Check:
        return new CheckBox(text, parent);
    case Ctl::Picture:
    case Ctl::Image: {
        auto *p = new PictureControl(parent);
        p->setPicture(text);
        p->setBorder(row.flags & ctlflag::Border);
        return p;
    }
    case Ctl::Line:
        return new ShapeControl((row.w < 0) != (row.h < 0) ? ShapeControl::LineBottomLeft
                                                           : ShapeControl::LineTopLeft,
                                parent);
    case Ctl::Shape:
        return new ShapeControl(ShapeControl::Rectangle, parent);
    case Ctl::Combo: {
        auto *c = new QComboBox(parent);
        c->setEditable(true);
        // The edit field is an ANSI box too: a pasted line break or a
        // character outside the code page would go into var.ini and the
        // AutoLISP file as it is and break their lines.
        c->setLineEdit(new TextBox(c));
        // Its entries too, however they come (a list loaded from var.ini):
        // the writers put them into the AutoLISP file as they stand.
        auto cleanEntries = [c](int first, int last) {
            for (int i = first; i <= last; ++i) {
                const QString text = c->itemText(i);
                const QString clean = TextBox::cleaned(text);
                if (clean.size() != text.size())
                    c->setItemText(i, clean);
            }
        };
        QObject::connect(c->model(), &QAbstractItemModel::rowsInserted, c,
                         [cleanEntries](const QModelIndex &, int first, int last) { cleanEntries(first, last); });
        QObject::connect(c->model(), &QAbstractItemModel::dataChanged, c,
                         [cleanEntries](const QModelIndex &from, const QModelIndex &to) {
                             cleanEntries(from.row(), to.row());
                         });
        c->setInsertPolicy(QComboBox::NoInsert);
        // The platform's combo box does not complete what is typed from its
        // list: a "G" would become the first entry that starts with it.
        c->setCompleter(nullptr);
        c->setEditText(text);
        return c;
    }
    case Ctl::List:
        return new QListWidget(parent);
    case Ctl::Tabs: {
        const QStringList parts = text.split(QLatin1Char('|'));
        const int perRow = parts.value(0).toInt();
        auto *tabs = new TabDialog(int(parts.size()) - 1, perRow > 0 ? perRow : 99, parent);
        for (int i = 1; i < parts.size(); ++i)
            tabs->setTabCaption(i - 1, parts.at(i));
        return tabs;
    }
    }
    return new QWidget(parent);
}

} // namespace

void buildControls(QWidget *window, std::span<const ControlRow> rows)
{
    QList<QWidget *> besides;
    for (const ControlRow &row : rows) {
        QWidget *parent = containerOf(window, row.parent);
        if (!parent) {
            reportTableError(window, "controls", QString::fromUtf8(row.parent));
            parent = window;
        }
        QWidget *w = create(row, parent);
        w->setObjectName(QString::fromUtf8(row.name));
        if (row.kind == Ctl::Line) {
            QRect r = twips::rect(row.x, row.y, row.w, row.h).normalized();
            r.setWidth(qMax(1, r.width()));
            r.setHeight(qMax(1, r.height()));
            w->setGeometry(r);
        } else {
            w->setGeometry(twips::rect(row.x, row.y, row.w, row.h));
        }
        if (row.flags & ctlflag::Disabled)
            w->setEnabled(false);
        if (row.flags & ctlflag::Hidden)
            w->setVisible(false);
        if (row.flags & ctlflag::NoFocus)
            w->setFocusPolicy(Qt::NoFocus);
        if (row.flags & ctlflag::Bold) {
            QFont f = w->font();
            f.setBold(true);
            w->setFont(f);
        }
        if (auto *o = qobject_cast<QRadioButton *>(w); o && (row.flags & ctlflag::Selected))
            o->setChecked(true);
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            if (row.flags & ctlflag::Grey) {
                c->setTristate(true);
                c->setCheckState(Qt::PartiallyChecked);
            } else if (row.flags & ctlflag::Selected) {
                c->setChecked(true);
            }
        }
        if (row.flags & ctlflag::Default) {
            if (auto *form = qobject_cast<Form *>(window))
                form->setDefaultButton(qobject_cast<QAbstractButton *>(w));
        }
        if (row.kind == Ctl::Label || row.kind == Ctl::Check || row.kind == Ctl::Option)
            besides.append(w);
        if (row.kind == Ctl::Button)
            fitButtonCaption(qobject_cast<QPushButton *>(w));
    }
    // A label's, check box's or option button's caption keeps clear of the
    // controls beside it, which may come after it in the table.
    for (QWidget *w : std::as_const(besides)) {
        if (auto *label = qobject_cast<QLabel *>(w))
            fitLabelCaption(label);
        else
            fitToggleCaption(qobject_cast<QAbstractButton *>(w));
    }
}

// Searches the whole tree below the window, so controls inside frames and tab pages are found
// without naming their container.
QWidget *findControl(const QWidget *window, const QString &name)
{
    return window->findChild<QWidget *>(name);
}

QWidget *containerOf(QWidget *window, const char *parent)
{
    if (!parent || !*parent)
        return window;
    const QString place = QString::fromUtf8(parent);
    const qsizetype colon = place.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return findControl(window, place);
    auto *tabs = qobject_cast<TabDialog *>(findControl(window, place.left(colon)));
    return tabs ? tabs->page(place.mid(colon + 1).toInt()) : nullptr;
}

namespace {

TableErrorHandler &tableErrorHandler()
{
    static TableErrorHandler handler;
    return handler;
}

} // namespace

void setTableErrorHandler(TableErrorHandler handler)
{
    tableErrorHandler() = std::move(handler);
}

void reportTableError(const QWidget *window, const char *table, const QString &name)
{
    const QString report = QStringLiteral("%1: a row of the %2 table names \"%3\", which is not there")
                               .arg(window ? window->objectName() : QString(), QString::fromUtf8(table), name);
    if (const TableErrorHandler &handler = tableErrorHandler())
        handler(report);
    else
        qWarning("%s", qPrintable(report));
}

QWidget *namedControl(const QWidget *window, const char *name, const char *table)
{
    if (!name)
        return nullptr;
    QWidget *w = findControl(window, QString::fromUtf8(name));
    if (!w)
        reportTableError(window, table, QString::fromUtf8(name));
    return w;
}

void chainTabOrder(QWidget *window, std::span<const char *const> names)
{
    QWidget *previous = nullptr;
    for (const char *name : names) {
        QWidget *w = namedControl(window, name, "tab order");
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void setCaption(QWidget *control, const QString &text)
{
    if (auto *p = qobject_cast<QPushButton *>(control)) {
        p->setText(text);
        fitButtonCaption(p);
    } else if (auto *b = qobject_cast<QAbstractButton *>(control)) {
        b->setText(text);
        fitToggleCaption(b);
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->setText(text);
        fitLabelCaption(l);
    }
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(text);
    else if (auto *t = qobject_cast<TextBox *>(control))
        t->setBoxText(text);
    else if (auto *c = qobject_cast<QComboBox *>(control))
        c->setEditText(text);
    else if (control)
        control->setWindowTitle(text);
}

QString caption(const QWidget *control)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *g = qobject_cast<const QGroupBox *>(control))
        return g->title();
    if (auto *t = qobject_cast<const QLineEdit *>(control))
        return t->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    return control ? control->windowTitle() : QString();
}

void applyCaptions(QWidget *window, std::span<const CaptionRow> rows)
{
    for (const CaptionRow &row : rows) {
        const QString name = QString::fromUtf8(row.control);
        const QString text = GetLegends(row.entry);
        if (name.isEmpty()) {
            window->setWindowTitle(text);
            continue;
        }
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            auto *tabs = qobject_cast<TabDialog *>(findControl(window, name.left(colon)));
            const int tab = name.mid(colon + 1).toInt();
            if (tabs && tab >= 0 && tab < tabs->tabCount())
                tabs->setTabCaption(tab, text);
            else
                reportTableError(window, "captions", name);
            continue;
        }
        setCaption(namedControl(window, row.control, "captions"), text);
    }
}
