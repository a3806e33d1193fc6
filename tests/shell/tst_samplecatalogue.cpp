// The catalogues the sample installation ships, as generated at build time
// from tools/catalogue/entries.tsv.
#include <QtTest>

#include "shell/catalogue.h"
#include "testsupport.h"

namespace {

const QStringList kLanguages = {QStringLiteral("FRA"), QStringLiteral("ENG"),
                                QStringLiteral("DEU"), QStringLiteral("ITA")};

QString cataloguePath(const QString &lang)
{
    return QStringLiteral(QUORVA_SAMPLE_LANG "/QuorvaMsg_%1.txt").arg(lang);
}

// The lines of a file without their CR LF; empty if the file is missing.
QList<QByteArray> crlfSplit(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(1);  // the CR, checked separately
    return lines;
}

} // namespace

class TestSampleCatalogue : public QObject {
    Q_OBJECT

private slots:
    void languages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("cancel");  // entry 300
        for (const auto &[lang, cancel] :
             {std::pair{"FRA", "Annuler"}, {"ENG", "Cancel"}, {"DEU", "Abbrechen"}, {"ITA", "Annulla"}})
            QTest::newRow(lang) << QString::fromLatin1(lang) << QString::fromLatin1(cancel);
    }

    void everyLineEndsInCrLfAndTheFileCoversEveryEntryTheWindowsUse_data() { languages_data(); }
    void everyLineEndsInCrLfAndTheFileCoversEveryEntryTheWindowsUse()
    {
        QFETCH(QString, lang);
        const QByteArray bytes = testsupport::readFile(cataloguePath(lang));
        QVERIFY2(!bytes.isEmpty(), qPrintable(cataloguePath(lang) + " is missing or empty"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QVERIFY(crlfSplit(bytes).size() >= 2150);
    }

    void allFourCataloguesHaveTheSameNumberOfLines()
    {
        const qsizetype french = crlfSplit(testsupport::readFile(cataloguePath("FRA"))).size();
        QVERIFY(french >= 2150);
        for (const QString &lang : kLanguages)
            QCOMPARE(crlfSplit(testsupport::readFile(cataloguePath(lang))).size(), french);
    }

    // Entries are found by line number alone, so a code that does not match
    // its line, or a missing blank line for an unused number, shifts every
    // later caption.
    void lineNCarriesCodeNOrIsEmpty_data() { languages_data(); }
    void lineNCarriesCodeNOrIsEmpty()
    {
        QFETCH(QString, lang);
        const QList<QByteArray> lines = crlfSplit(testsupport::readFile(cataloguePath(lang)));
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.at(0).isEmpty(), "entry 1 has no row and must be an empty line");
        QVERIFY2(lines.at(2148).isEmpty(), "entry 2149 has no row and must be an empty line");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray &l = lines.at(i);
            if (l.isEmpty())
                continue;
            const QByteArray code = QByteArray::number(i + 1).rightJustified(4, '0');
            QVERIFY2(l.startsWith(code + ' ') && l.size() > 5,
                     qPrintable(QStringLiteral("line %1 of %2: \"%3\"").arg(i + 1).arg(lang, QString::fromLatin1(l))));
        }
    }

    void frenchGeneralIsWrittenInWindows1252()
    {
        const QList<QByteArray> lines = crlfSplit(testsupport::readFile(cataloguePath("FRA")));
        QVERIFY(lines.size() >= 715);
        QCOMPARE(lines.at(714), QByteArray("0715 G\xE9n\xE9ral"));
    }

    // Read back through the program's own loader, so that the language columns
    // land in the right files and the texts come out as the windows get them.
    void theProgramReadsEachLanguagesTextsFromItsFile_data() { languages_data(); }
    void theProgramReadsEachLanguagesTextsFromItsFile()
    {
        QFETCH(QString, lang);
        QFETCH(QString, cancel);
        testsupport::MessageBoxRecorder boxes;
        x_lang = lang;
        QVERIFY(LoadLegends(QStringLiteral(QUORVA_SAMPLE_LANG)) >= 2150);
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(GetLegends(300), cancel);
        QCOMPARE(GetLegends(1), QString());
        // A filter entry reaches the file dialog as description/pattern pairs.
        const QStringList filter = GetLegends(797).split(QLatin1Char('|'));
        QCOMPARE(filter.size() % 2, 0);
        QVERIFY(filter.contains(QStringLiteral("*.exe")));
    }
};

QTEST_GUILESS_MAIN(TestSampleCatalogue)
#include "tst_samplecatalogue.moc"
