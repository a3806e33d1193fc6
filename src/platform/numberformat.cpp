// Reproduces the platform's numeric conversions in the user's regional number format.
#include "platform/numberformat.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace numfmt {
namespace {

// The platform's conversions tell a text that is no number from a number
// they cannot hold; Qt's conversions report both as a plain failure, so the
// syntax is checked here first.
const QRegularExpression &numberSyntax(QChar separator)
{
    static QChar builtFor;
    static QRegularExpression re;
    if (re.pattern().isEmpty() || builtFor != separator) {
        const QString sep = QRegularExpression::escape(QString(separator));
        re.setPattern(QStringLiteral("^[ \\t]*[+-]?([0-9]+(%1[0-9]*)?|%1[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$")
                          .arg(sep));
        builtFor = separator;
    }
    return re;
}

// The number in the form QLocale::c() reads: no blanks, "." as separator.
QString cForm(const QString &text, QChar sep)
{
    QString t = text.trimmed();
    if (sep != QLatin1Char('.'))
        t.replace(sep, QLatin1Char('.'));
    return t;
}

} // namespace

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

bool looksNumeric(const QString &text)
{
    return numberSyntax(decimalSeparator()).match(text).hasMatch();
}

std::optional<double> toDouble(const QString &text)
{
    return toDouble(text, decimalSeparator());
}

std::optional<double> toDouble(const QString &text, QChar separator)
{
    if (!numberSyntax(separator).match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(cForm(text, separator), &ok);
    if (ok)
        return value;
    // Qt fails a value too small for a double as well; the platform reads it as 0.
    if (value == 0)
        return 0.0;
    return std::nullopt;
}

Conversion toSingle(const QString &text)
{
    if (!looksNumeric(text))
        return Conversion::NotANumber;
    const auto value = toDouble(text);
    if (!value || std::fabs(*value) > FLT_MAX)
        return Conversion::OutOfRange;
    return Conversion::Ok;
}

QString numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Upper case 'G' writes the exponent as the platform does ("1E+20") in
    // every locale; 0 + value turns -0 into 0.
    return locale.toString(0.0 + value, 'G', 15);
}

QString lispNumber(const QString &text)
{
    if (!looksNumeric(text))
        return text;
    // AutoLISP reads a number only as an optional "-", digits, and "." with
    // digits after it: "+5" and "5." are no numbers to it, and a real written
    // as "5." must stay a real ("5.0"), not become the integer 5.
    QString t = cForm(text, decimalSeparator());
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const qsizetype start = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.mid(start).startsWith(QLatin1Char('.')))
        t.insert(start, QLatin1Char('0'));
    qsizetype end = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (end < 0)
        end = t.size();
    if (t.at(end - 1) == QLatin1Char('.'))
        t.insert(end, QLatin1Char('0'));
    return t;
}

} // namespace numfmt
