// The list editors of the pages: an editable combo box of proposed entries
// (comments, spacings) with an "Effacer" button that removes the selected
// entry and an "Ajouter" button that appends the typed text. The stored form
// is the entries joined by ";", so Ajouter refuses a text holding one, and
// says why.
#pragma once

#include <QObject>
#include <QString>
#include <span>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace listeditor {

// Fills `combo` with the entries of `value` split on ";" (n separators give
// n + 1 entries, empty ones included, nothing trimmed) and selects the first.
void splitInto(QComboBox *combo, const QString &value);

// The entry the user picked from the list, or -1 once the edit field has been
// typed into (what "Effacer" removes).
int selectedIndex(const QComboBox *combo);

} // namespace listeditor

// One list editor of a page: the combo box, its two buttons and what
// "Ajouter" accepts.
struct ListEditorRow {
    const char *list;      // the editable combo box
    const char *addButton;  // "Ajouter"
    const char *clearButton;  // "Effacer"
    bool numeric = false;     // the text must read as a number (else the validation message)
    bool refuseSeparator = true;  // a text holding ";" would load back as two entries
};

// Wires one editor; it lives as long as its window.
class ListEditor : public QObject {
    Q_OBJECT
public:
    ListEditor(QWidget *window, const ListEditorRow &row);

    QComboBox *list() const { return m_list; }

    void Effacer();
    void Ajouter();

private:
    QComboBox *m_list = nullptr;
    QAbstractButton *m_add = nullptr;
    QAbstractButton *m_clear = nullptr;
    ListEditorRow m_row;
};

// Wires every editor of `rows` under `window`.
void connectListEditors(QWidget *window, std::span<const ListEditorRow> rows);
