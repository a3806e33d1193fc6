// What every page's OK shares, page by page from the program's list of
// pages: without var.ini it writes every default, in either number format;
// on a stored var.ini it writes the values back and keeps the rest of the
// file; a file that cannot be replaced leaves both old files whole and the
// window open with what was typed.
#include "installation.h"

#include "app/program.h"
#include "pages/common/pagedefinition.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QtTest>

namespace {

enum class Golden {
    DefaultsLsp,
    DefaultsPointIni,  // var.ini under the "." format
    DefaultsCommaIni,  // and under ","
    StoredIni,         // what var.ini holds before OK
    StoredLsp,         // what OK writes from it
    StoredExpectedIni,
};

// The golden files of each page, in the data folder that its page of the
// tests names (installation.h). What each stored var.ini holds:
// - general: stored values of every kind, other sections and a foreign key;
// - rebar: backslashed paths, a quote and a backslash in a quoted box, a list
//   with empty entries, chosen options and pictures, a deslim that matches
//   no button, a disabled and a hidden box holding no number, a foreign key
//   and Path_barre that OK leaves alone;
// - steel: an empty value written as its default, a drawing type other than
//   0 as 1, the missing keys joining the section;
// - De-Dudo: "ripad", which is not the slab block; an arrow type with a
//   leading zero, still type 2; a joint type outside 1 to 3; a colour above
//   255 and the disabled block colour written back as stored; a list with
//   empty items, its quote and backslash escaped in the AutoLISP string only;
// - precast: a brand in other letter case, an orientation of 2, arrow type 4
//   (its hidden mark box holding no number), a joint style no picture has, a
//   colour above 255, a layer with a quote and a backslash, a list with empty
//   and blank-edged items, a missing key;
// - welded mesh: a key of its own, an empty value written as its default;
// - Maps: empty values, a prefixed key under its plain AutoLISP name, a quote
//   and a backslash in the linetype, an arrow type outside 1 to 6, a colour
//   above 255 never left;
// and every one foreign keys and sections that stay where they were.
QByteArray goldenFile(const PageDefinition &page, Golden which)
{
    // The same names in every page's folder (testsupport.h), in the order of Golden.
    static const char *const kNames[] = {"defaults.lsp", "defaults-point.var.ini", "defaults-comma.var.ini",
                                         "stored.var.ini", "stored.lsp", "stored-expected.var.ini"};
    for (const testsupport::Page *p : testsupport::kPages) {
        if (qstrcmp(p->window, page.windowClass) != 0)
            continue;
        const char *name = kNames[int(which)];
        // A page that writes no real number has one var.ini for both formats.
        if ((which == Golden::DefaultsPointIni || which == Golden::DefaultsCommaIni)
            && !QFileInfo::exists(QStringLiteral(QUORVA_TEST_DATA "/%1/%2").arg(p->folder, name)))
            name = "defaults.var.ini";
        return testsupport::dataFile(p->folder, name);
    }
    return QByteArray();
}

const PageDefinition *pageOf(const QByteArray &word)
{
    for (const PageDefinition *page : app::pages()) {
        if (word == page->word)
            return page;
    }
    return nullptr;
}

testsupport::InstallationOptions options(const QString &user)
{
    testsupport::InstallationOptions o;
    o.user = user;
    o.catalogues = {{QStringLiteral("FRA"), QLatin1Char('F')}, {QStringLiteral("ENG"), QLatin1Char('E')},
                    {QStringLiteral("DEU"), QLatin1Char('D')}, {QStringLiteral("ITA"), QLatin1Char('I')}};
    o.startUp = true;
    return o;
}

// The page's installation, started as Main starts the program: the path
// settings, the general section (which names the language), its catalogue.
class PageInstallation : public testsupport::Installation {
public:
    explicit PageInstallation(const PageDefinition &page, const QString &user = QStringLiteral("dupont"))
        : Installation({page.windowClass, page.file.fileName, page.readSection}, options(user))
    {
    }
};

// OK as the general page's tests press it: the button takes the focus first.
void focusThenClickOk(QWidget *window)
{
    auto *ok = testsupport::control<QAbstractButton>(window, "cmdOK");
    ok->setFocus();
    ok->click();
}

} // namespace

class PageWritersTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The AutoLISP file is the same under both formats: AutoLISP reads only
    // "." as the decimal point; var.ini keeps the boxes' texts. The "," rows
    // run without a user sub-folder ("Default"). One replacement per file:
    // no temporary file is left beside them.
    void okAtOnceWithoutVarIniWritesEveryDefault_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("comma");
        for (const PageDefinition *page : app::pages()) {
            QTest::addRow("%s point", page->word) << QByteArray(page->word) << false;
            QTest::addRow("%s comma, no user", page->word) << QByteArray(page->word) << true;
        }
    }
    void okAtOnceWithoutVarIniWritesEveryDefault()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, comma);
        const PageDefinition *page = pageOf(word);
        QVERIFY(page);
        if (comma)
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        PageInstallation inst(*page, comma ? QStringLiteral("Default") : QStringLiteral("dupont"));
        OK_AT_ONCE_WRITES_GOLDEN(inst, goldenFile(*page, Golden::DefaultsLsp),
                                 goldenFile(*page, comma ? Golden::DefaultsCommaIni : Golden::DefaultsPointIni));
        QCOMPARE(inst.userFiles(), (QStringList{QLatin1String(page->file.fileName), QStringLiteral("var.ini")}));
    }

    void storedValuesAreWrittenBackAndTheRestOfVarIniStays_data()
    {
        QTest::addColumn<QByteArray>("word");
        for (const PageDefinition *page : app::pages())
            QTest::newRow(page->word) << QByteArray(page->word);
    }
    void storedValuesAreWrittenBackAndTheRestOfVarIniStays()
    {
        QFETCH(QByteArray, word);
        const PageDefinition *page = pageOf(word);
        QVERIFY(page);
        PageInstallation inst(*page);
        inst.writeVarIni(goldenFile(*page, Golden::StoredIni));
        OK_AT_ONCE_WRITES_GOLDEN(inst, goldenFile(*page, Golden::StoredLsp),
                                 goldenFile(*page, Golden::StoredExpectedIni));
    }

    // The file carries no write permission bit: refused whoever runs the
    // program, both old files stay whole and the window keeps what was typed.
    void aReadOnlyFileLeavesBothOldFilesWholeAndTheWindowOpen_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("iniLocked");  // else the AutoLISP file
        QTest::addColumn<QByteArray>("oldLsp");
        QTest::addColumn<QByteArray>("oldIni");  // empty: the page's stored var.ini
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("VGene var.ini") << QByteArray("VGene") << true << QByteArray("(setq cadre_usery 900) ;old\r\n")
                                       << QByteArray("[Var_gene]\r\ncadre_usery=900\r\n") << QByteArray("Val1")
                                       << "1700";
        QTest::newRow("VGene VAR_GENE.LSP") << QByteArray("VGene") << false
                                            << QByteArray("(setq cadre_usery 900) ;old\r\n")
                                            << QByteArray("[Var_gene]\r\ncadre_usery=900\r\n") << QByteArray("Val1")
                                            << "1700";
        QTest::newRow("VArm") << QByteArray("VArm") << false << QByteArray("(setq x_ec_def \"15\") ;ancien\r\n")
                              << QByteArray("[Var_arm]\r\nx_ec_def=15\r\n") << QByteArray("Text1") << "25";
        QTest::newRow("VMetal") << QByteArray("VMetal") << false << QByteArray("(setq xm_co_metal 4) ;ancien\r\n")
                                << QByteArray("[Var_metal]\r\nxm_co_metal=4\r\n") << QByteArray("Text5") << "9";
        QTest::newRow("VRipa") << QByteArray("VRipa") << false << QByteArray("(setq xr_lg_fl 5) ;ancien\r\n")
                               << QByteArray("[Var_ripa]\r\nxr_lg_fl=5\r\n") << QByteArray("Text4") << "7";
        QTest::newRow("VPrefa") << QByteArray("VPrefa") << false << QByteArray("(setq old 1)\r\n")
                                << QByteArray("[Var_prefa]\r\nxf_lg_fl=9\r\n") << QByteArray("Text4") << "5";
        QTest::newRow("VTreil") << QByteArray("VTreil") << false
                                << QByteArray("(setq rec_min_trans 10) ;ancien\r\n")
                                << QByteArray("[Var_treil]\r\nrec_min_trans=10\r\n") << QByteArray("Text1") << "25";
        QTest::newRow("VMaps") << QByteArray("VMaps") << false << QByteArray("(setq ancien 1)\r\n") << QByteArray()
                               << QByteArray("Text1") << "3.5";
    }
    void aReadOnlyFileLeavesBothOldFilesWholeAndTheWindowOpen()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, iniLocked);
        QFETCH(QByteArray, oldLsp);
        QFETCH(QByteArray, oldIni);
        QFETCH(QByteArray, box);
        QFETCH(QString, typed);
        const PageDefinition *page = pageOf(word);
        QVERIFY(page);
        if (oldIni.isEmpty())
            oldIni = goldenFile(*page, Golden::StoredIni);
        PageInstallation inst(*page);
        const bool general = word == "VGene";
        EXPECT_READ_ONLY_KEEPS_FILES(inst, iniLocked ? inst.iniPath() : inst.lspPath(), oldLsp, oldIni,
                                     box.constData(), typed, general ? focusThenClickOk : nullptr);
    }
};

QTEST_MAIN(PageWritersTest)
#include "tst_pagewriters.moc"
