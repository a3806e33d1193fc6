// OK of the steel window: VAR_MET.LSP and section Var_Metal of var.ini,
// byte for byte, from the window's controls; and what leaves both untouched.
#include "installation.h"

#include "pages/products/metalform.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QtTest>

using Installation = testsupport::PageInstallation<CMetalForm, testsupport::kMetal>;
using testsupport::boxText;
using testsupport::control;
using testsupport::lines;

namespace {

// Presses OK and checks nothing itself, because OK may also be stopped by a bad colour. Each
// caller decides whether the program had to end or the window had to stay.
void pressOk(QWidget *window)
{
    testsupport::click(window, "cmdOK");
}

} // namespace

class TestMetalWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplicationLook(); }

    // Only the state of Check1 reaches the files, not the stored number: 2 and -1 both tick the
    // box at load and come out as 1. The last two rows show that a click overrides what was
    // stored.
    void theDrawingTypeIsWrittenAsZeroOrOne_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("line");
        const QString perElement =
            QString::fromUtf8("(setq xm_typ_layer 0) ;Type de dessin du métal - une couche par élément");
        const QString single = QString::fromUtf8("(setq xm_typ_layer 1) ;Type de dessin du métal - une couche unique");
        QTest::newRow("0 kept") << "0" << false << perElement;
        QTest::newRow("1 kept") << "1" << false << single;
        QTest::newRow("2 becomes 1") << "2" << false << single;
        QTest::newRow("-1 becomes 1") << "-1" << false << single;
        QTest::newRow("0 then ticked") << "0" << true << single;
        QTest::newRow("1 then unticked") << "1" << true << perElement;
    }

    void theDrawingTypeIsWrittenAsZeroOrOne()
    {
        QFETCH(QString, stored);
        QFETCH(bool, click);
        QFETCH(QString, line);
        Installation inst;
        inst.writeSection({QStringLiteral("xm_typ_layer=") + stored});
        QWidget *window = inst.open();
        QVERIFY(window);
        if (click) {
            auto *check = control<QCheckBox>(window, "Check1");
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        }
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        // One line for the drawing type and one for each of the twelve boxes. In the tests below
        // the line of a box sits at the index of its number: Text3 at 3, Text4 at 4, Text7 at 7.
        QCOMPARE(lsp.size(), 13);
        QCOMPARE(lsp.first(), line);
        // Character 19 of the line is the digit: "(setq " takes 6 characters, the name 12 and the
        // blank one. The line ends on both sides make the match cover a whole ini line, so a
        // longer value or a bare line feed fails.
        QVERIFY(testsupport::readFile(inst.iniPath()).contains("\r\nxm_typ_layer=" + line.mid(19, 1).toLatin1() + "\r\n"));
    }

    void hiddenLayerBoxesAreStillWrittenWithWhatTheyHold()
    {
        Installation inst;
        inst.writeSection({"xm_typ_layer=0"});
        QWidget *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text3")->setBoxText(QStringLiteral("Mes traits"));
        // Text set from code does not pass through the rule for leaving a box, so the empty name
        // stays empty instead of turning into Metal_cache.
        control<TextBox>(window, "Text4")->setBoxText(QString());
        auto *check = control<QCheckBox>(window, "Check1");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!visibleProperty(control(window, "Text3")));
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QCOMPARE(lsp.at(3), QStringLiteral("(setq xm_lay_vu \"Mes traits\") ;Nom de la couche des traits vus"));
        // An empty name is written as an empty AutoLISP string, not as the default, and the line
        // itself is kept.
        QCOMPARE(lsp.at(4), QString::fromUtf8("(setq xm_lay_cach \"\") ;Nom de la couche des traits cachés"));
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        QVERIFY(ini.contains("\r\nxm_lay_vu=Mes traits\r\n"));
        QVERIFY(ini.contains("\r\nxm_lay_cach=\r\n"));
    }

    void aColourIsWrittenBareAsTyped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inFile");
        const QLocale fr(QLocale::French, QLocale::France);
        QTest::newRow("300, no limit") << QLocale::c() << "300" << "300";
        QTest::newRow("2.5 under a point") << QLocale::c() << "2.5" << "2.5";
        // The two files differ on purpose here: the LISP line needs a decimal point, while the ini
        // file keeps the text with its comma, as the user typed it.
        QTest::newRow("2,5 under a comma") << fr << "2,5" << "2.5";
        QTest::newRow("300 under a comma") << fr << "300" << "300";
    }

    void aColourIsWrittenBareAsTyped()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, inFile);
        QLocale::setDefault(locale);
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *box = control<TextBox>(window, "Text7");
        // The box gets the focus before its text, so the value sits in a box the user is still
        // working in when OK is pressed.
        box->setFocus(Qt::TabFocusReason);
        box->setText(typed);
        // Enter in the box would press Annuler: OK is clicked from the box.
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QCOMPARE(lsp.at(7), QStringLiteral("(setq xm_co_vu %1) ;Couleur de la couche des traits vus").arg(inFile));
        QVERIFY(testsupport::readFile(inst.iniPath()).contains("\r\nxm_co_vu=" + typed.toLatin1() + "\r\n"));
    }

    // A colour loaded as it stands that holds no number, never left by the
    // focus, is caught at OK: its box gets the message and the focus.
    void aColourHoldingNoNumberStopsOkAndNothingIsWritten_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a word") << QLocale::c() << "rouge";
        QTest::newRow("2,5 under a point") << QLocale::c() << "2,5";
        // Numbers to the rules, beyond what an AutoLISP real holds.
        QTest::newRow("1e400, beyond a double") << QLocale::c() << "1e400";
        // Well-formed under a decimal comma, but a double ends near 1.8E+308, so -1.5E+309 cannot
        // be held. It needs the French locale, otherwise the row would fail on its comma and prove
        // nothing about the range.
        QTest::newRow("-1,5E+309 under a comma") << QLocale(QLocale::French, QLocale::France) << "-1,5E+309";
    }

    void aColourHoldingNoNumberStopsOkAndNothingIsWritten()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QLocale::setDefault(locale);
        Installation inst;
        inst.writeSection({QStringLiteral("xm_co_cach=") + stored});
        // Taken after the section is written and before the window opens, so it holds the bad
        // colour. Any rewriting by OK would show up as a difference.
        const QByteArray before = testsupport::readFile(inst.iniPath());
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        pressOk(window);
        // The refused text stays in the box unchanged, for the user to correct.
        QCOMPARE(boxText(window, "Text8"), stored);
        EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, "Text8", -1, before);
    }

    void annulerWritesNothing()
    {
        Installation inst;
        inst.writeSection({"xm_co_metal=4"});
        const QByteArray before = testsupport::readFile(inst.iniPath());
        QWidget *window = inst.open();
        QVERIFY(window);
        // A colour other than the stored 4 is put in first. Without a change, a wrongly written
        // file could have the same value and go unnoticed.
        control<TextBox>(window, "Text5")->setBoxText(QStringLiteral("9"));
        control<QAbstractButton>(window, "CmdCancel")->click();
        QVERIFY(inst.ended);
        EXPECT_NOTHING_WRITTEN(inst, before);
    }
};

QTEST_MAIN(TestMetalWriter)
#include "tst_metalwriter.moc"
