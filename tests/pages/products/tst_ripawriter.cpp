// OK of the De-Dudo window: VAR_RIPA.LSP and section Var_Ripa of var.ini,
// byte for byte, from the window's controls; Annuler and Enter write nothing.
#include "ripafixture.h"

#include "pages/products/varripa.h"

#include <QAbstractButton>
#include <QtTest>

using namespace ripatest;

class RipaWriterTest : public QObject {
    Q_OBJECT

private:
    static void pressOk(QWidget *window) { testsupport::click(window, "cmdOK"); }

private slots:
    void okAtOnceWithoutVarIniWritesEveryDefault_data()
    {
        testsupport::addLocaleRows("defaults-point.var.ini", "defaults-comma.var.ini");
    }

    // The AutoLISP file is the same under both formats: "." is the only
    // decimal separator AutoLISP reads; var.ini keeps the boxes' texts.
    void okAtOnceWithoutVarIniWritesEveryDefault()
    {
        const QByteArray ini = fixture(testsupport::fetchLocaleRow());
        Installation inst;
        OK_AT_ONCE_WRITES_GOLDEN(inst, fixture("defaults.VAR_RIPA.LSP"), ini);
    }

    // A foreign key and the other sections stay; "ripad" is not the slab
    // block; an arrow type with a leading zero is still type 2; a joint type
    // outside 1 to 3 takes the default; a colour above 255 and the disabled
    // block colour go back as stored; the list keeps its empty items, with
    // its quote and backslash escaped in the AutoLISP string only.
    void storedValuesAreWrittenBackAsTheWindowHoldsThem()
    {
        Installation inst;
        inst.writeVarIni(fixture("stored.var.ini"));
        OK_AT_ONCE_WRITES_GOLDEN(inst, fixture("stored.VAR_RIPA.LSP"), fixture("stored-expected.var.ini"));
    }

    void theCommentListIsSavedAndLoadsBackSplit_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("nextLoad");
        const QStringList defaults = {QStringLiteral("Attentes"), QStringLiteral("B. dalle"),
                                      QStringLiteral("B. radier"), QStringLiteral("Voir A-A"),
                                      QString::fromUtf8("Extérieur")};
        QTest::newRow("emptied") << QStringList() << "(setq lst_comm_r (list \"Aucun\" ))"
                                 << "Aucun" << QStringList{QStringLiteral("Aucun")};
        QTest::newRow("one empty item") << QStringList{QString()} << "(setq lst_comm_r (list \"\" ))"
                                        << "" << defaults;
        // Ajouter refuses an item holding ";", which would load back as two.
        QTest::newRow("item holding ;") << QStringList{QStringLiteral("a;b"), QStringLiteral("c")}
                                        << "(setq lst_comm_r (list \"c\" ))"
                                        << "c"
                                        << QStringList{QStringLiteral("c")};
    }

    void theCommentListIsSavedAndLoadsBackSplit()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, line);
        QFETCH(QString, stored);
        QFETCH(QStringList, nextLoad);
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *combo = control<QComboBox>(window, "LstModif1");
        QVERIFY(combo);
        combo->clear();
        // Through "Ajouter", as the user builds the list.
        QStringList added;
        for (const QString &item : list) {
            combo->setEditText(item);
            control<QAbstractButton>(window, "Commande2")->click();
            if (!item.contains(QLatin1Char(';')))
                added << item;
        }
        QCOMPARE(items(combo), added);
        QCOMPARE(boxes.requests.size(), int(list.size() - added.size()));
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QCOMPARE(lsp.size(), 14);
        QCOMPARE(lsp.last(), line);
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        QVERIFY2(ini.endsWith(("\r\nlst_comm_r=" + stored + "\r\n").toLatin1()), ini.constData());

        window = inst.reopen();
        QVERIFY(window);
        QCOMPARE(items(control<QComboBox>(window, "LstModif1")), nextLoad);
    }

    // Types 4 to 6 hide the mark's boxes; their texts are still written.
    void anArrowTypeWithoutMarkStillWritesTheMarkBoxes()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("xr_la_bfl=4.5"), QStringLiteral("xr_ep_bfl=0.25")});
        QWidget *window = inst.open();
        QVERIFY(window);
        clickPair(window, QStringLiteral("Image7"));
        QVERIFY(control(window, "Text1")->isHidden());
        QVERIFY(control(window, "Text3")->isHidden());
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QCOMPARE(lsp.filter(QStringLiteral("(setq xr_typ_fl ")),
                 QStringList{QString::fromUtf8("(setq xr_typ_fl 5) ;Style de la fléche des champ - < fermée sans marque")});
        QVERIFY(lsp.contains(QString::fromUtf8("(setq xr_la_bfl 4.5) ;Largeur de la marque fléche")));
        QVERIFY(lsp.contains(QString::fromUtf8("(setq xr_ep_bfl 0.25) ;Epaisseur de la marque fléche")));
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        QVERIFY(ini.contains("\r\nxr_typ_fl=5\r\n"));
        QVERIFY(ini.contains("\r\nxr_la_bfl=4.5\r\n"));
        QVERIFY(ini.contains("\r\nxr_ep_bfl=0.25\r\n"));
    }

    // A reachable box holding no number stops OK on its tab; nothing is
    // written.
    void aBareBoxHoldingNoNumberStopsOkOnItsTab()
    {
        Installation inst;
        const QByteArray oldIni = "[Var_ripa]\r\nxr_color_ra=rouge\r\n";
        testsupport::writeFile(inst.iniPath(), oldIni);
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        pressOk(window);
        EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, "Text7", 2, oldIni);
    }

    void annulerAndEnterEndTheProgramWithoutWriting_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Annuler") << false;
        QTest::newRow("Enter in a box") << true;
    }

    void annulerAndEnterEndTheProgramWithoutWriting()
    {
        QFETCH(bool, enter);
        Installation inst;
        const QByteArray oldIni = "[Var_ripa]\r\nxr_lg_fl=5\r\n";
        testsupport::writeFile(inst.iniPath(), oldIni);
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *box = control<TextBox>(window, "Text4");
        showTabOf(window, box);
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        box->setBoxText(QStringLiteral("9"));
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            control<QAbstractButton>(window, "CmdCancel")->click();
        QVERIFY(inst.ended);
        EXPECT_NOTHING_WRITTEN(inst, oldIni);
    }

    // The file carries no write permission bit: refused whoever runs the
    // program, both old files stay whole and the window stays with its text.
    void aReadOnlyLispFileLeavesBothFilesWholeAndTheWindowOpen()
    {
        Installation inst;
        EXPECT_READ_ONLY_KEEPS_FILES(inst, inst.lspPath(), "(setq xr_lg_fl 5) ;ancien\r\n",
                                     "[Var_ripa]\r\nxr_lg_fl=5\r\n", "Text4", QStringLiteral("7"), nullptr);
    }
};

QTEST_MAIN(RipaWriterTest)
#include "tst_ripawriter.moc"
