// Reproduces the user's regional number format as the platform's numeric
// conversions use it (decimal separator from the system locale, via QLocale's
// default locale), and the number text that the field rules write.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace numfmt {

QChar decimalSeparator();

enum class Conversion { Ok, NotANumber, OutOfRange };

// A plain decimal number in the user's format: optional blanks around it, an
// optional sign, digits with at most one decimal separator (".5" and "5."
// included), an optional exponent. No thousands separators.
bool looksNumeric(const QString &text);

// Conversion to single precision: NotANumber when the text is no number,
// OutOfRange when it is one beyond the range of a float.
Conversion toSingle(const QString &text);

// Conversion to double precision; empty when the text is no number or is
// beyond the range of a double.
std::optional<double> toDouble(const QString &text);
// The same with `separator` as the decimal separator, whatever the user's.
std::optional<double> toDouble(const QString &text, QChar separator);

// At most 15 significant digits in the user's format: the user's decimal
// separator, no grouping, no trailing zeros, exponent form only for very
// large or very small values.
QString numberText(double value);

// The text of a box that holds a number, in the one form AutoLISP reads: an
// optional "-", digits, optionally "." and digits, an optional exponent.
// "." is the separator, a leading "+" goes, a leading or trailing separator
// gets a 0 (".5" -> "0.5", "5." -> "5.0"). Returns the text unchanged when it
// is no number.
QString lispNumber(const QString &text);

} // namespace numfmt
