// A page's settings table and the one loader and filler that walk it: each
// row is a var.ini key with its default and the control that shows it.
#pragma once

#include <QHash>
#include <QString>
#include <span>
#include <vector>

class QWidget;

namespace settings {

enum class DefaultKind { Text, Whole, Real, Composed, None };

struct SettingDefault {
    DefaultKind kind = DefaultKind::None;
    const char *text = "";
    double number = 0;
    QString (*composed)() = nullptr;
    // The default as a settings value: a real in the user's number format.
    QString value() const;
};

inline SettingDefault text(const char *t) { return {DefaultKind::Text, t}; }
inline SettingDefault whole(long long n) { return {DefaultKind::Whole, "", double(n)}; }
inline SettingDefault real(double r) { return {DefaultKind::Real, "", r}; }
inline SettingDefault composed(QString (*f)()) { return {DefaultKind::Composed, "", 0, f}; }
inline SettingDefault none() { return {}; }

// How a stored value sets its control.
enum class Fill {
    Text,          // the box (or combo) shows the value
    NumberChoice,  // option group: the value compared as a number
    TextChoice,    // option group: compared as text, with case
    CheckState,    // check box: the value as a whole number, 0 / 1 / 2 greyed
    CapitalsChoice,  // option group: the value in capitals compared as text
    FirstTwoChoice,  // option group: its first two characters in capitals
    CheckNonZero,  // check box: ticked unless the value is the number 0 (never greyed)
    ComboEntry,    // combo box: selects the entry equal to the value in capitals;
                   // a value matching no entry stays in the edit field
    ListSplit,     // combo box: the value split on ";" into its entries
    None,          // the page fills this control itself
};

struct Choice {
    const char *value;    // nullptr: every value that no earlier choice takes
    const char *control;  // the option button selected for that value
};

struct SettingRow {
    const char *key;
    SettingDefault def;
    const char *control;
    Fill fill = Fill::Text;
    std::vector<Choice> choices = {};
};

// Settings values of one section, by key (case as the table spells it).
using Values = QHash<QString, QString>;

// Reads every key of `section` from UserFolder\var.ini, whole, with an empty
// default; an empty result takes the row's default.
Values loadSection(const QString &section, std::span<const SettingRow> rows);

// Fills each row's control from `values`. A choice group whose value matches
// none of its choices selects the choice of the key's default, so the file
// always gets the setting.
void fillControls(QWidget *window, std::span<const SettingRow> rows, const Values &values);

// The row of `key` (compared without regard to case), or nullptr.
const SettingRow *find(std::span<const SettingRow> rows, const QString &key);

// The choice that `value` selects in a group row, or nullptr.
const Choice *matchChoice(const SettingRow &row, const QString &value);

} // namespace settings
