// OK of the De-Dudo window: VAR_RIPA.LSP and section Var_Ripa of var.ini,
// byte for byte, from the window's controls; Annuler and Enter write nothing.
#include "installation.h"

#include "pages/products/ripaform.h"
#include "pages/products/varripa.h"
#include "platform/textbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QtTest>

using Installation = testsupport::PageInstallation<CRipaForm, testsupport::kRipa>;
using testsupport::clickPair;
using testsupport::control;
using testsupport::items;
using testsupport::lines;
using testsupport::showTabOf;

// The tests work from the outside: a fresh Installation per test, controls found by name, then the
// files on disk compared as exact bytes or whole lines. Where OK or Annuler should end the
// program, inst.ended is checked before the files are read, so a window that stayed open fails
// there and not as a wrong file. A _data slot supplies the rows for the slot of the same name.
class RipaWriterTest : public QObject {
    Q_OBJECT

private:
    static void pressOk(QWidget *window) { testsupport::click(window, "cmdOK"); }

private slots:
    // list is what the user tries to add, line the last line of the AutoLISP file, stored the
    // value after lst_comm_r= in var.ini, and nextLoad what the combo box shows when the window is
    // opened again.
    void theCommentListIsSavedAndLoadsBackSplit_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("nextLoad");
        const QStringList defaults = {QStringLiteral("Attentes"), QStringLiteral("B. dalle"),
                                      QStringLiteral("B. radier"), QStringLiteral("Voir A-A"),
                                      QString::fromUtf8("Extérieur")};
        // A list without items is saved as the word Aucun, and that word then loads back as an
        // ordinary item, so an emptied list does not come back empty.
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
        // The load has already filled the combo box; without this the comparison with added would
        // also see those entries.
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
        // One message per refused item: the row with "a;b" and "c" adds one of two and expects 2 -
        // 1 = 1 box, the other rows expect none.
        QCOMPARE(boxes.requests.size(), int(list.size() - added.size()));
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QCOMPARE(lsp.size(), 14);
        QCOMPARE(lsp.last(), line);
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        // The line break before the key and the one after the value pin the whole value, and
        // endsWith also requires the list to be the last key of the file.
        QVERIFY2(ini.endsWith(("\r\nlst_comm_r=" + stored + "\r\n").toLatin1()), ini.constData());

        // Reopening makes the list come from var.ini and not from the combo box filled above.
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
        // isHidden reads the widget's own flag. isVisible would also be false for a box whose tab
        // is merely not in front, and would prove nothing here.
        QVERIFY(control(window, "Text1")->isHidden());
        QVERIFY(control(window, "Text3")->isHidden());
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        // Comparing the filtered list with a list of one also proves that the type is set on a
        // single line.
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
        // The bad text comes from var.ini, so the box holds it without the user having typed in it
        // or left it.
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
        // The tab comes to the front first, because a widget on a hidden page does not get the
        // keyboard focus until it is shown.
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        // An unsaved edit, so that a window writing its contents on the way out would change the
        // stored bytes.
        box->setBoxText(QStringLiteral("9"));
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            control<QAbstractButton>(window, "CmdCancel")->click();
        QVERIFY(inst.ended);
        EXPECT_NOTHING_WRITTEN(inst, oldIni);
    }
};

QTEST_MAIN(RipaWriterTest)
#include "tst_ripawriter.moc"
