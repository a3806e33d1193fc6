#include "pages/common/settings.h"

#include "pages/common/listeditor.h"
#include "platform/numberformat.h"
#include "platform/profile.h"
#include "shell/formbuilder.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "platform/textbox.h"

namespace settings {

QString SettingDefault::value() const
{
    switch (kind) {
    case DefaultKind::Text:
        return QString::fromUtf8(text);
    case DefaultKind::Whole:
        // The number is held as a double, and the cast drops any fraction: 25 gives "25", with no
        // decimal sign.
        return QString::number(qint64(number));
    case DefaultKind::Real:
        return numfmt::numberText(number);
    case DefaultKind::Composed:
        // The function runs at each call, so a composed default follows the state of the program
        // at that moment.
        return composed ? composed() : QString();
    case DefaultKind::None:
        break;
    }
    return QString();
}

Values loadSection(const QString &section, std::span<const SettingRow> rows)
{
    profile::Document ini;
    ini.load(UserFolder() + QStringLiteral("\\var.ini"));
    Values values;
    for (const SettingRow &row : rows) {
        const QString key = QString::fromUtf8(row.key);
        // Read whole: a box takes a longer text than the platform's 255
        // characters and OK writes it whole, so it must come back whole.
        const QString read = ini.read(section, key, QString(), std::numeric_limits<int>::max());
        values.insert(key, read.isEmpty() ? row.def.value() : read);
    }
    return values;
}

const SettingRow *find(std::span<const SettingRow> rows, const QString &key)
{
    // The first match wins. The pointer leads into the caller's table and is valid only as long as
    // that table is.
    for (const SettingRow &row : rows) {
        if (key.compare(QString::fromUtf8(row.key), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

const Choice *matchChoice(const SettingRow &row, const QString &value)
{
    // Choices are tried in table order. One with a null value takes whatever reaches it, so it has
    // to stand last: a choice after it is never looked at.
    for (const Choice &c : row.choices) {
        if (!c.value)
            return &c;
        const QString v = QString::fromUtf8(c.value);
        if (row.fill == Fill::TextChoice) {
            if (value == v)
                return &c;
        } else if (row.fill == Fill::CapitalsChoice) {
            // Only the stored value is raised to capitals, so the table must spell its values in
            // capitals to match at all.
            if (value.toUpper() == v)
                return &c;
        } else if (row.fill == Fill::FirstTwoChoice) {
            // A stored "french" is cut to "fr" and raised to "FR"; the table value must be those
            // two capitals.
            if (value.left(2).toUpper() == v)
                return &c;
        } else {
            const auto a = numfmt::toDouble(value);
            if (a && *a == v.toDouble())
                return &c;
        }
    }
    return nullptr;
}

namespace {

// The value read as a number, as the option groups read theirs ("1.0" and
// " 1" tick), then taken as a whole number the way the platform rounds: to
// the nearest, a half to the even one.
int checkState(const QString &value)
{
    const auto n = numfmt::toDouble(value);
    if (!n)
        return 0;  // no number shows unticked
    const double whole = std::nearbyint(*n);
    return whole == 1 ? 1 : whole == 2 ? 2 : 0;
}

} // namespace

void fillControls(QWidget *window, std::span<const SettingRow> rows, const Values &values)
{
    for (const SettingRow &row : rows) {
        const QString value = values.value(QString::fromUtf8(row.key));
        switch (row.fill) {
        case Fill::Text: {
            QWidget *w = namedControl(window, row.control, "settings");
            if (auto *t = qobject_cast<TextBox *>(w))
                t->setBoxText(value);
            else if (auto *c = qobject_cast<QComboBox *>(w))
                c->setEditText(value);
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(value);
            else if (w)
                setCaption(w, value);  // a label shows the value as its caption
            break;
        }
        case Fill::NumberChoice:
        case Fill::TextChoice:
        case Fill::CapitalsChoice:
        case Fill::FirstTwoChoice: {
            const Choice *c = matchChoice(row, value);
            if (!c)
                c = matchChoice(row, row.def.value());
            if (c) {
                if (auto *b = qobject_cast<QAbstractButton *>(
                        namedControl(window, c->control, "settings")))
                    b->setChecked(true);
            }
            break;
        }
        case Fill::CheckState:
            if (auto *c = qobject_cast<QCheckBox *>(namedControl(window, row.control, "settings"))) {
                const int s = checkState(value);
                if (s == 2)
                    c->setTristate(true);
                c->setCheckState(s == 0 ? Qt::Unchecked : s == 1 ? Qt::Checked : Qt::PartiallyChecked);
            }
            break;
        case Fill::CheckNonZero:
            if (auto *c = qobject_cast<QCheckBox *>(namedControl(window, row.control, "settings"))) {
                // Only the number 0 unticks: 00 too, and a text that is no
                // number ticks like any other non-zero value.
                const auto n = numfmt::toDouble(value);
                c->setCheckState(n && *n == 0 ? Qt::Unchecked : Qt::Checked);
            }
            break;
        case Fill::ComboEntry:
            if (auto *c = qobject_cast<QComboBox *>(namedControl(window, row.control, "settings"))) {
                const QString wanted = value.toUpper();
                int index = -1;
                for (int i = 0; i < c->count() && index < 0; ++i) {
                    if (c->itemText(i).toUpper() == wanted)
                        index = i;
                }
                if (index >= 0) {
                    c->setCurrentIndex(index);
                } else {
                    // Kept as typed so that OK writes it back unchanged.
                    c->setCurrentIndex(-1);
                    c->setEditText(value);
                }
            }
            break;
        case Fill::ListSplit:
            if (auto *c = qobject_cast<QComboBox *>(namedControl(window, row.control, "settings")))
                listeditor::splitInto(c, value);
            break;
        case Fill::None:
            break;
        }
    }
}

} // namespace settings
