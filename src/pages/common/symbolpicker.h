// A choice shown as pairs of stacked pictures: pair "ImageN" is the selected
// picture "ImageN(0)" (black symbol) over the clickable one "ImageN(1)"
// (greyed symbol) at the same place. Choosing a pair shows its selected
// picture, the clickable picture of every other pair, and switches the
// elements of the preview sketch that depend on the choice. The choice lives
// in the pictures' Visible properties only, which OK reads back.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

struct PickerPair {
    const char *pair;   // "Image3": the pictures "Image3(0)" and "Image3(1)"
    const char *value;  // the stored value, a number
};

// A sketch element that only some choices show; elements shown whatever the
// choice are not listed and never touched.
struct PickerSketchElement {
    const char *element;
    std::vector<const char *> shownWith;  // the pairs that show it
};

struct PickerTable {
    std::vector<PickerPair> pairs;  // in the order OK reads them
    std::vector<PickerSketchElement> sketch;
    const char *defaultValue;       // the key's default
    // The pair that every value matching no pair selects; nullptr: the pair
    // of the key's default.
    const char *otherPair = nullptr;
    // Stored values compared as text, exactly and with case, instead of as
    // numbers (a picker of names such as block names).
    bool compareAsText = false;
};

class SymbolPicker : public QObject {
    Q_OBJECT
public:
    // Wires the clicks of every picture of `table` under `window`; the table
    // must outlive the window.
    SymbolPicker(QWidget *window, const PickerTable &table, QObject *parent = nullptr);

    // Puts the picker in the state of `pair` and switches its sketch.
    void select(const QString &pair);
    // Puts the picker in the state of its k-th pair (from 1, in table order).
    void selectNth(int k);
    // The state of the stored `value`, compared as a number with the pairs'
    // values in the user's number format (as text with compareAsText).
    void applyStored(const QString &value);

    // The selected pair, read from the pictures whatever tab is current:
    // empty while no pair or more than one shows its selected picture.
    QString selectedPair() const;
    QString selectedValue() const;

    const PickerTable &table() const { return m_table; }

signals:
    void selected(const QString &pair);

private:
    // A click on a picture of `pair`.
    void click(const QString &pair);
    // Whether choosing `pair` hides `w` (or a container of it).
    bool hides(const QString &pair, const QWidget *w) const;
    QWidget *control(const QString &name) const;
    QString pairOfValue(const QString &value) const;

    QWidget *m_window;
    const PickerTable &m_table;
};
