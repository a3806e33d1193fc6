#include "pages/common/listeditor.h"

#include "pages/common/fieldrules.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/numberformat.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace listeditor {
namespace {

// The combo box keeps the list's selection here: Qt keeps its current index
// while the user types, but a typed text no longer stands for an entry.
constexpr const char *kSelected = "listIndex";

void setSelected(QComboBox *combo, int index)
{
    combo->setProperty(kSelected, index);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

void splitInto(QComboBox *combo, const QString &value)
{
    combo->clear();
    // Split by hand rather than with a trimming or skipping split: every
    // separator makes an entry, the empty ones too.
    QString current;
    for (const QChar ch : value) {
        if (ch == QLatin1Char(';')) {
            combo->addItem(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    combo->addItem(current);
    setSelected(combo, 0);
    combo->setEditText(combo->itemText(0));
}

int selectedIndex(const QComboBox *combo)
{
    const QVariant v = combo->property(kSelected);
    const int index = v.isValid() ? v.toInt() : combo->currentIndex();
    return index < combo->count() ? index : -1;
}

} // namespace listeditor

ListEditor::ListEditor(QWidget *window, const ListEditorRow &row) : QObject(window), m_row(row)
{
    m_list = qobject_cast<QComboBox *>(findControl(window, QString::fromUtf8(row.list)));
    m_add = qobject_cast<QAbstractButton *>(findControl(window, QString::fromUtf8(row.addButton)));
    m_clear = qobject_cast<QAbstractButton *>(findControl(window, QString::fromUtf8(row.clearButton)));
    Q_ASSERT_X(m_list && m_add && m_clear, "ListEditor", row.list);
    if (!m_list || !m_add || !m_clear)
        return;
    connect(m_list, &QComboBox::activated, this,
            [this](int index) { m_list->setProperty("listIndex", index); });
    if (QLineEdit *edit = m_list->lineEdit()) {
        connect(edit, &QLineEdit::textEdited, this,
                [this](const QString &) { m_list->setProperty("listIndex", -1); });
    }
    connect(m_add, &QAbstractButton::clicked, this, &ListEditor::Ajouter);
    connect(m_clear, &QAbstractButton::clicked, this, &ListEditor::Effacer);
}

void ListEditor::Effacer()
{
    const int index = listeditor::selectedIndex(m_list);
    const QString typed = m_list->currentText();
    if (index >= 0) {
        m_list->removeItem(index);
        m_list->setProperty("listIndex", -1);
    }
    if (m_list->count() > 0) {
        m_list->setProperty("listIndex", 0);
        m_list->setCurrentIndex(0);
        m_list->setEditText(m_list->itemText(0));
    } else {
        // The last entry went: the edit field keeps nothing of it.
        m_list->setEditText(index >= 0 ? QString() : typed);
    }
    m_clear->setEnabled(listeditor::selectedIndex(m_list) >= 0);
}

void ListEditor::Ajouter()
{
    const QString text = m_list->currentText();
    // The list is saved as its entries joined by ";", so an entry holding one
    // would come back as two at the next load: it is refused, with the reason.
    if (m_row.refuseSeparator && text.contains(QLatin1Char(';'))) {
        const QPointer<QComboBox> list(m_list);
        msgbox::information(messages::text(messages::EntryHoldsSeparator), m_list->window()->windowTitle());
        if (list && !forms::programEnding())
            list->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_row.numeric && numfmt::toSingle(text) == numfmt::Conversion::NotANumber) {
        fieldrules::reportNotANumber(m_list);
        return;
    }
    // Adding an entry must not move the selection or change the edit field,
    // which Qt does when the list was empty.
    const int selected = listeditor::selectedIndex(m_list);
    m_list->addItem(text);
    m_list->setProperty("listIndex", selected);
    if (selected >= 0)
        m_list->setCurrentIndex(selected);
    m_list->setEditText(text);
    m_clear->setEnabled(true);
}

void connectListEditors(QWidget *window, std::span<const ListEditorRow> rows)
{
    for (const ListEditorRow &row : rows)
        new ListEditor(window, row);
}
