// Numbers follow the user's regional format: the conversions tell a text that
// is no number from a number out of range, and number texts use the user's
// decimal separator.
#include <QtTest>

#include "platform/numberformat.h"

using numfmt::Conversion;

// Needed for the Conversion column of the data table and for fetching it back.
Q_DECLARE_METATYPE(numfmt::Conversion)

namespace {
// Fixed locales instead of the system's, so the expected texts hold on any machine. This one
// writes 1.5 and kComma writes 1,5.
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::French, QLocale::France);
} // namespace

// The numfmt functions called here take no locale: they follow QLocale's default. Each test
// therefore sets the default first and calls them afterwards.
class NumberFormatTest : public QObject {
    Q_OBJECT

private slots:
    // The default locale belongs to the whole process. Going back to the C locale after each row
    // keeps one row's separator out of the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theDecimalSeparatorIsTheDefaultLocales();
    void conversionsTellNoNumberFromANumberOutOfRange_data();
    void conversionsTellNoNumberFromANumberOutOfRange();
    void numberTextHasFifteenDigitsTheUsersSeparatorAndNoGrouping_data();
    void numberTextHasFifteenDigitsTheUsersSeparatorAndNoGrouping();
    void lispNumberWritesTheOneFormAutoLispReads_data();
    void lispNumberWritesTheOneFormAutoLispReads();
};

// Changes the locale twice in one run, so a separator remembered from the first call would fail
// the second comparison.
void NumberFormatTest::theDecimalSeparatorIsTheDefaultLocales()
{
    QLocale::setDefault(kComma);
    QCOMPARE(numfmt::decimalSeparator(), QLatin1Char(','));
    QLocale::setDefault(kPoint);
    QCOMPARE(numfmt::decimalSeparator(), QLatin1Char('.'));
}

void NumberFormatTest::conversionsTellNoNumberFromANumberOutOfRange_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Conversion>("single");
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<double>("value");

    // Rows for texts that are no number. The 0.0 only fills the column and is never compared.
    const auto no = [](const char *name, const QLocale &l, const char *text) {
        QTest::newRow(name) << l << QString::fromUtf8(text) << Conversion::NotANumber << false << 0.0;
    };
    no("letters", kPoint, "abc");
    no("empty", kPoint, "");
    no("blanks", kPoint, "  ");
    no("lone point", kPoint, ".");
    no("two points", kPoint, "1.2.3");
    no("comma under point", kPoint, "1,5");
    // Group separators are refused, not skipped: "1,234.5" must not become 1234.5.
    no("grouping", kPoint, "1,234.5");
    no("sign alone", kPoint, "-");
    no("exponent alone", kPoint, "1e");
    no("inner blank", kPoint, "1 2");
    // There is no falling back to the point: under a comma locale "1.5" is no number at all.
    no("point under comma", kComma, "1.5");
    no("lone comma", kComma, ",");
    no("letters under comma", kComma, "abc");
    no("leading point under comma", kComma, ".5");

    // Rows for texts that convert both to single and to double.
    const auto yes = [](const char *name, const QLocale &l, const char *text, double v) {
        QTest::newRow(name) << l << QString::fromUtf8(text) << Conversion::Ok << true << v;
    };
    yes("leading point", kPoint, ".5", 0.5);
    yes("signed leading point", kPoint, "-.5", -0.5);
    yes("trailing point", kPoint, "5.", 5);
    yes("negative", kPoint, "-2.50", -2.5);
    yes("blanks around", kPoint, " 12 ", 12);
    yes("exponent", kPoint, "1e5", 1e5);
    yes("exponent with sign", kPoint, "-1E+2", -100);
    yes("plus sign", kPoint, "+3", 3);
    // Just under the largest float, about 3.4028E+38, so it still fits.
    yes("largest single", kPoint, "3.4E+38", 3.4e38);
    // Too small is treated differently from too large: 1E-400 lies below the smallest double and
    // gives 0 with Ok, not OutOfRange.
    yes("too small gives 0", kPoint, "1E-400", 0);
    yes("comma", kComma, "1,5", 1.5);
    yes("leading comma", kComma, ",5", 0.5);
    yes("signed leading comma", kComma, "-,5", -0.5);
    yes("negative under comma", kComma, "-2,50", -2.5);
    yes("blanks around under comma", kComma, " 12,25 ", 12.25);

    QTest::newRow("beyond single") << kPoint << "1E+39" << Conversion::OutOfRange << true << 1e39;
    QTest::newRow("beyond single under comma") << kComma << "-1,5E+39" << Conversion::OutOfRange << true << -1.5e39;
    QTest::newRow("beyond double") << kPoint << "1E+400" << Conversion::OutOfRange << false << 0.0;
    QTest::newRow("beyond double under comma") << kComma << "-1E+400" << Conversion::OutOfRange << false << 0.0;
}

void NumberFormatTest::conversionsTellNoNumberFromANumberOutOfRange()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(Conversion, single);
    QFETCH(bool, isDouble);
    QFETCH(double, value);

    QLocale::setDefault(locale);
    // A number out of range still looks numeric; only NotANumber makes this false.
    QCOMPARE(numfmt::looksNumeric(text), single != Conversion::NotANumber);
    QCOMPARE(numfmt::toSingle(text), single);
    const auto d = numfmt::toDouble(text);
    QCOMPARE(d.has_value(), isDouble);
    // An empty optional must not be dereferenced. QCOMPARE allows doubles a tiny relative
    // difference, but an expected 0 has to be met exactly.
    if (d)
        QCOMPARE(*d, value);
}

// The values are doubles and the expected texts are exact, exponent form included.
void NumberFormatTest::numberTextHasFifteenDigitsTheUsersSeparatorAndNoGrouping_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("trailing zero dropped") << kPoint << 2.50 << "2.5";
    QTest::newRow("whole number") << kPoint << 20.0 << "20";
    QTest::newRow("no grouping") << kPoint << 1234567.5 << "1234567.5";
    QTest::newRow("fifteen digits") << kPoint << 1.0 / 3 << "0.333333333333333";
    // The double sum is 0.30000000000000004. Rounded to fifteen significant digits it is 0.3,
    // which hides the binary error from the user.
    QTest::newRow("sum rounded") << kPoint << 0.1 + 0.2 << "0.3";
    // Fifteen whole digits are still written out in full, while 1E+20 in the next row needs the
    // exponent form.
    QTest::newRow("fifteen whole digits") << kPoint << 123456789012345.0 << "123456789012345";
    QTest::newRow("very large") << kPoint << 1e20 << "1E+20";
    // The exponent carries a sign and at least two digits: 1E-05, not 1E-5.
    QTest::newRow("very small") << kPoint << 1e-5 << "1E-05";
    // The sign of a negative zero is dropped, so the user never sees "-0".
    QTest::newRow("negative zero") << kPoint << -0.0 << "0";
    QTest::newRow("comma") << kComma << 0.7 << "0,7";
    QTest::newRow("comma, trailing zero dropped") << kComma << 2.50 << "2,5";
    QTest::newRow("comma, no grouping") << kComma << -1234567.5 << "-1234567,5";
    QTest::newRow("comma, very large") << kComma << 2.5e20 << "2,5E+20";
}

void NumberFormatTest::numberTextHasFifteenDigitsTheUsersSeparatorAndNoGrouping()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    QLocale::setDefault(locale);
    QCOMPARE(numfmt::numberText(value), text);
}

// lispNumber() turns text into text, without rewriting the value: "-2.50" keeps its last zero and
// "1e5" its small e. The locale decides how the input is read; a converted number has a point.
void NumberFormatTest::lispNumberWritesTheOneFormAutoLispReads_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lisp");

    QTest::newRow("leading point") << kPoint << ".5" << "0.5";
    QTest::newRow("signed leading point") << kPoint << "-.5" << "-0.5";
    QTest::newRow("plain") << kPoint << "-2.50" << "-2.50";
    QTest::newRow("blanks trimmed") << kPoint << " 12 " << "12";
    QTest::newRow("exponent kept") << kPoint << "1e5" << "1e5";
    // A text that is no number comes back untouched, blanks included, whereas the blanks around a
    // number are trimmed.
    QTest::newRow("no number unchanged") << kPoint << " abc " << " abc ";
    QTest::newRow("comma under point unchanged") << kPoint << "1,5" << "1,5";
    QTest::newRow("comma") << kComma << "1,5" << "1.5";
    QTest::newRow("leading comma") << kComma << ",5" << "0.5";
    QTest::newRow("signed leading comma") << kComma << "-,5" << "-0.5";
    QTest::newRow("comma, blanks trimmed") << kComma << " 12,25 " << "12.25";
    // Unchanged because "1.5" is no number under a comma locale, not because it was converted.
    QTest::newRow("point under comma unchanged") << kComma << "1.5" << "1.5";
    QTest::newRow("lone comma unchanged") << kComma << "," << ",";
    // AutoLISP reads neither a leading "+" nor a trailing point; a real
    // written "5." stays a real.
    QTest::newRow("plus dropped") << kPoint << "+5" << "5";
    QTest::newRow("plus before a leading point") << kPoint << "+.5" << "0.5";
    QTest::newRow("trailing point") << kPoint << "5." << "5.0";
    QTest::newRow("signed trailing point") << kPoint << "-5." << "-5.0";
    // The steps add up: " +12. " is trimmed to "+12.", loses its plus and gets a zero after the
    // point, giving "12.0".
    QTest::newRow("plus and trailing point") << kPoint << " +12. " << "12.0";
    // The added zero belongs right after the point, before the exponent, and not at the end of the
    // text.
    QTest::newRow("trailing point before exponent") << kPoint << "5.e3" << "5.0e3";
    QTest::newRow("leading point before exponent") << kPoint << "-.5E-2" << "-0.5E-2";
    QTest::newRow("plus with exponent") << kPoint << "+1E+20" << "1E+20";
    QTest::newRow("trailing comma") << kComma << "5," << "5.0";
    QTest::newRow("plus and leading comma") << kComma << "+,5" << "0.5";
    // Here the plus goes, the comma becomes a point and the zero is put before the exponent:
    // "+2,e5" gives "2.0e5".
    QTest::newRow("plus, trailing comma, exponent") << kComma << "+2,e5" << "2.0e5";
    // A whole number written without a separator gets no point added.
    QTest::newRow("zero") << kPoint << "0" << "0";
}

void NumberFormatTest::lispNumberWritesTheOneFormAutoLispReads()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, lisp);

    QLocale::setDefault(locale);
    QCOMPARE(numfmt::lispNumber(text), lisp);
}

QTEST_GUILESS_MAIN(NumberFormatTest)
#include "tst_numberformat.moc"
