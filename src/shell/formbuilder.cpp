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
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

QWidget *containerFor(QWidget *window, const char *parent)
{
    if (!parent || !*parent)
        return window;
    const QString spec = QString::fromUtf8(parent);
    const qsizetype colon = spec.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        QWidget *w = findControl(window, spec);
        Q_ASSERT_X(w, "buildControls", qPrintable(spec));
        return w ? w : window;
    }
    auto *tabs = qobject_cast<TabDialog *>(findControl(window, spec.left(colon)));
    Q_ASSERT_X(tabs, "buildControls", qPrintable(spec));
    if (!tabs)
        return window;
    return tabs->page(spec.mid(colon + 1).toInt());
}

// Option buttons placed straight on a tab control exclude each other across
// all its tabs, as they share one container there.
QButtonGroup *tabGroup(QWidget *page)
{
    TabDialog *tabs = qobject_cast<TabDialog *>(page->parentWidget());
    if (!tabs)
        return nullptr;
    auto *group = tabs->findChild<QButtonGroup *>(QStringLiteral("__options"),
                                                 Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(tabs);
        group->setObjectName(QStringLiteral("__options"));
    }
    return group;
}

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
        auto *l = new QLabel(text, parent);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case Ctl::Frame:
        return new FrameBox(text, parent);
    case Ctl::Option: {
        auto *o = new QRadioButton(text, parent);
        if (QButtonGroup *g = tabGroup(parent))
            g->addButton(o);
        return o;
    }
    case Ctl::Check:
        return new QCheckBox(text, parent);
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
        c->setInsertPolicy(QComboBox::NoInsert);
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
    for (const ControlRow &row : rows) {
        QWidget *parent = containerFor(window, row.parent);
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
        if (row.kind == Ctl::Label)
            fitLabelCaption(qobject_cast<QLabel *>(w));
        if (row.kind == Ctl::Check || row.kind == Ctl::Option)
            fitToggleCaption(qobject_cast<QAbstractButton *>(w));
    }
}

QWidget *findControl(const QWidget *window, const QString &name)
{
    return window->findChild<QWidget *>(name);
}

void setCaption(QWidget *control, const QString &text)
{
    if (auto *b = qobject_cast<QAbstractButton *>(control)) {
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
            if (auto *tabs = qobject_cast<TabDialog *>(findControl(window, name.left(colon))))
                tabs->setTabCaption(name.mid(colon + 1).toInt(), text);
            continue;
        }
        setCaption(findControl(window, name), text);
    }
}
