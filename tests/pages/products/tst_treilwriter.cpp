// The welded-mesh page's OK: VAR_TREI.LSP and section Var_Treil of var.ini,
// as the window's controls hold them.
#include "installation.h"

#include "pages/common/lispwriter.h"
#include "pages/products/treillisform.h"
#include "pages/products/vartreil.h"
#include "platform/textbox.h"

#include <QFile>
#include <QtTest>

using Installation = testsupport::PageInstallation<CTreillisForm, testsupport::kTreil>;
using testsupport::click;
using testsupport::control;

namespace {

// The lines of `symbol` that OK would write, and the value var.ini would keep.
QStringList linesOf(const lisp::Output &out, const QString &symbol)
{
    QStringList lines;
    for (const QString &line : out.lines) {
        // The blank after the symbol ends the name, so a longer symbol that begins the same way
        // does not match.
        if (line.startsWith(QStringLiteral("(setq ") + symbol + QLatin1Char(' ')))
            lines << line;
    }
    return lines;
}

QString lastWrite(const lisp::Output &out, const QString &key)
{
    // Keeps the last value written for the key, since a later write replaces an earlier one. The
    // result is an empty string if the key is not written.
    QString value;
    for (const auto &[k, v] : out.writes) {
        if (k == key)
            value = v;
    }
    return value;
}

} // namespace

// The tests reach the output in two ways. Most press OK and read the files, which also covers the
// closing of the program; the table of stored values calls lisp::render on the open window and
// inspects the lines and key writes in memory. Expected files come from the test data, and line
// ends are part of the comparison.
class TreilWriterTest : public QObject {
    Q_OBJECT

private slots:
    // The default window has type 5 and Option11 on, so the first OK writes ch_artec twice, 5 and
    // then 8, and var.ini keeps 8. The second load reads 8, which chooses no type from 0 to 7, and
    // the line for type 5 is no longer written.
    void aSecondOkWithoutChangeWritesTheMeshTypeOnce()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        window = inst.reopen();
        QVERIFY(window);
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        QStringList expected = QString::fromLatin1(Installation::dataFile("defaults.lsp")).split(QStringLiteral("\r\n"));
        // Apart from this one line the second file must equal the first.
        expected.removeAll(QStringLiteral("(setq ch_artec 5) ;Utilise le type Artec 500"));
        QCOMPARE(QString::fromLatin1(testsupport::readFile(inst.lspPath())).split(QStringLiteral("\r\n")), expected);
        QCOMPARE(testsupport::readFile(inst.iniPath()), Installation::dataFile("defaults.var.ini"));
    }

    // key and stored make up the one line of var.ini. lines are the AutoLISP lines expected for
    // that key, in order, and kept is the value var.ini holds afterwards.
    void eachStoredValueWritesItsLinesAndItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("kept");
        const QString pair8 = QStringLiteral("(setq ch_artec 8) ;Utilise le type Artec 500");
        const QString pair9 = QStringLiteral("(setq ch_artec 9) ;Utilise les anciennes versions");
        // The index in hidden equals the type value, which hidden[5] below relies on.
        struct Type { const char *value, *line; };
        const Type hidden[] = {
            {"0", "(setq ch_artec 0) ;Utilise le type Artec standard"},
            {"1", "(setq ch_artec 1) ;Utilise le type Artec plus"},
            {"2", "(setq ch_artec 2) ;Utilise le type Forwa"},
            {"3", "(setq ch_artec 3) ;Utilise le type Bimatte"},
            {"4", "(setq ch_artec 4) ;Utilise le type Static"},
            {"5", "(setq ch_artec 5) ;Utilise le type Artec 500"},
            {"6", "(setq ch_artec 6) ;Utilise le type Topar-M"},
            {"7", "(setq ch_artec 7) ;Utilise le type ATM"},
        };
        // A type 0 to 7 comes before the line of the pair, which var.ini keeps.
        for (const Type &t : hidden)
            QTest::addRow("ch_artec %s", t.value)
                << "ch_artec" << t.value << QStringList{QString::fromUtf8(t.line), pair8} << "8";
        // 8 and 9 choose an option of the pair and no other type, so a single line is written.
        QTest::newRow("ch_artec 8") << "ch_artec" << "8" << QStringList{pair8} << "8";
        QTest::newRow("ch_artec 9") << "ch_artec" << "9" << QStringList{pair9} << "9";
        // A value that names no type is read as the default type 5.
        const QString type5 = QString::fromUtf8(hidden[5].line);
        for (const char *other : {"10", "abc", "05", "5.0"})
            QTest::addRow("ch_artec '%s'", other) << "ch_artec" << other << QStringList{type5, pair8} << "8";

        const QString inf = QStringLiteral("(setq layere \"Inf\") ;Nappe de treillis choisie pour le pose des plaques");
        const QString sup = QStringLiteral("(setq layere \"Sup\") ;Nappe de treillis choisie pour le pose des plaques");
        // Inf is recognised in any mix of capitals, but only as the whole word: "Inferieure" below
        // falls to Sup, like every other text in that row.
        for (const char *v : {"Inf", "inf", "INF"})
            QTest::addRow("layere %s", v) << "layere" << v << QStringList{inf} << "Inf";
        for (const char *v : {"Sup", "sup", "xyz", "Inferieure"})
            QTest::addRow("layere '%s'", v) << "layere" << v << QStringList{sup} << "Sup";

        const QString normal = QStringLiteral("(setq choi_mod_tnum 0) ;Orientation du numéro de la pastille - Normale");
        const QString upright =
            QStringLiteral("(setq choi_mod_tnum 1) ;Orientation du numéro de la pastille - Horizontale");
        // The orientation is compared as a number, so "00" and "0.0" count as 0 and are saved as a
        // plain 0.
        for (const char *v : {"0", "00", "0.0"})
            QTest::addRow("choi_mod_tnum %s", v) << "choi_mod_tnum" << v << QStringList{normal} << "0";
        // Any other number, and text that is no number, selects orientation 1 and is saved as 1; a
        // stored 7 does not survive OK.
        for (const char *v : {"1", "7", "-1", "abc"})
            QTest::addRow("choi_mod_tnum %s", v) << "choi_mod_tnum" << v << QStringList{upright} << "1";

        const QString off = QStringLiteral("(setq cotat_tr 0) ;Cotation entre plaque - Inactive");
        const QString on = QStringLiteral("(setq cotat_tr 1) ;Cotation entre plaque - Active");
        for (const char *v : {"0", "00"})
            QTest::addRow("cotat_tr %s", v) << "cotat_tr" << v << QStringList{off} << "0";
        for (const char *v : {"1", "5", "abc"})
            QTest::addRow("cotat_tr %s", v) << "cotat_tr" << v << QStringList{on} << "1";

        QTest::newRow("rec_min_trans 45") << "rec_min_trans" << "45"
            << QStringList{QStringLiteral("(setq rec_min_trans 45) ;Recouvrement minimum entre plaques transversalement")}
            << "45";
        // The exponent form goes into both files as it stands and is not turned into 1000.
        QTest::newRow("rec_min_long 1E+3") << "rec_min_long" << "1E+3"
            << QStringList{QStringLiteral("(setq rec_min_long 1E+3) ;Recouvrement minimum entre plaques longitudinalement")}
            << "1E+3";
        QTest::newRow("fact_ins_tpast 2.5") << "fact_ins_tpast" << "2.5"
            << QStringList{QStringLiteral("(setq fact_ins_tpast 2.5) ;Facteur d'insertion du bloc de la pastille")}
            << "2.5";
    }

    void eachStoredValueWritesItsLinesAndItsKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QStringList, lines);
        QFETCH(QString, kept);
        Installation inst;
        inst.writeSection({key + QLatin1Char('=') + stored});
        QWidget *window = inst.open();
        QVERIFY(window);
        // Renders from the controls without pressing OK, so the program does not end and the order
        // of lines and writes can be examined directly.
        const lisp::Output out = lisp::render(window, treilPage.file);
        QCOMPARE(linesOf(out, key), lines);
        QCOMPARE(lastWrite(out, key), kept);
        // The file has 7 lines when ch_artec takes one of them. A stored 3 gives two such lines,
        // so 7 + (2 - 1) = 8 are expected, while a stored 8 or 9 leaves 7.
        QCOMPARE(out.lines.size(), 7 + (linesOf(out, QStringLiteral("ch_artec")).size() - 1));
    }

    // The AutoLISP file gets "." whatever the user's separator, and a number
    // in the one form AutoLISP reads; var.ini the box text as typed.
    void boxTextsAreWrittenBareWithAPoint_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        // A decimal comma becomes a point. "+5" loses its sign and becomes 5, and "5." becomes
        // 5.0, so a number typed with a separator keeps a decimal part. With the comma both happen
        // at once: "+5," becomes 5.0.
        QTest::newRow(". 2.5") << false << "2.5" << "(setq fact_ins_tpast 2.5) ;Facteur d'insertion du bloc de la pastille";
        QTest::newRow(", 2,5") << true << "2,5" << "(setq fact_ins_tpast 2.5) ;Facteur d'insertion du bloc de la pastille";
        QTest::newRow(". 0.75") << false << "0.75" << "(setq fact_ins_tpast 0.75) ;Facteur d'insertion du bloc de la pastille";
        // Only the form AutoLISP reads: no leading "+", no trailing point.
        QTest::newRow(". +5") << false << "+5" << "(setq fact_ins_tpast 5) ;Facteur d'insertion du bloc de la pastille";
        QTest::newRow(". 5.") << false << "5." << "(setq fact_ins_tpast 5.0) ;Facteur d'insertion du bloc de la pastille";
        QTest::newRow(", +5,") << true << "+5," << "(setq fact_ins_tpast 5.0) ;Facteur d'insertion du bloc de la pastille";
    }

    void boxTextsAreWrittenBareWithAPoint()
    {
        QFETCH(bool, comma);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        // Set before the window is opened, because the boxes are filled and read with the user's
        // separator. The point rows set their locale too, so they do not inherit the comma of an
        // earlier row.
        QLocale::setDefault(comma ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text3")->setBoxText(typed);
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        const QStringList lines = QString::fromLatin1(testsupport::readFile(inst.lspPath())).split(QStringLiteral("\r\n"));
        // The insertion factor stands on the fourth line. value gives an empty string if the file
        // is shorter, so the comparison fails without reading past the end.
        QCOMPARE(lines.value(3), line);
        // In the comma row var.ini has to hold "2,5" while the AutoLISP line holds 2.5.
        QVERIFY(testsupport::readFile(inst.iniPath()).contains("\r\nfact_ins_tpast=" + typed.toLatin1() + "\r\n"));
    }

    // A box that the user left holding a non-number, reached without its
    // rule running, stops OK on its own tab.
    void aBoxHoldingNoNumberStopsOkOnItsTab()
    {
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *box = control<TextBox>(window, "Text2");
        // The text is set from code while the focus is elsewhere, so the check made on leaving a
        // box has no occasion to run and OK is the first to meet "abc".
        box->setBoxText(QStringLiteral("abc"));
        click(window, "cmdOK");
        EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, "Text2", 1, QByteArray());
    }

    void annulerWritesNothing()
    {
        Installation inst;
        testsupport::writeFile(inst.iniPath(), Installation::dataFile("stored.var.ini"));
        QWidget *window = inst.open();
        QVERIFY(window);
        // The unsaved 99 makes a stray write visible, since the file on disk has to keep its
        // stored bytes.
        control<TextBox>(window, "Text1")->setBoxText(QStringLiteral("99"));
        click(window, "CmdCancel");
        QVERIFY(inst.ended);
        EXPECT_NOTHING_WRITTEN(inst, Installation::dataFile("stored.var.ini"));
    }
};

QTEST_MAIN(TreilWriterTest)
#include "tst_treilwriter.moc"
