// OK of the precast window: Var_prefa.lsp and section Var_Prefa of var.ini,
// byte for byte, from the window's controls; Annuler and Choisir leave both
// files alone.
#include "installation.h"

#include "pages/common/lispwriter.h"
#include "pages/common/symbolpicker.h"
#include "pages/products/prefaform.h"
#include "pages/products/varprefa.h"
#include "platform/textbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QtTest>

using Installation = testsupport::PageInstallation<CPrefaForm, testsupport::kPrefa>;
using testsupport::control;
using testsupport::items;
using testsupport::lines;

class PrefaWriterTest : public QObject {
    Q_OBJECT

private:
    static void click(QWidget *window, const char *button) { testsupport::click(window, button); }

private slots:
    // What OK writes is what the next load shows: a vertical orientation, a
    // layer, a comma decimal, and the emptied list saved as "Aucun".
    void aSavedWindowLoadsBackAsItWasSaved()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Installation inst;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        window->picker(QStringLiteral("choi_mod_num_f"))->select(QStringLiteral("Image17"));
        control<TextBox>(window, "Text10")->setBoxText(QStringLiteral("Plan préfa"));
        control<TextBox>(window, "Text4")->setBoxText(QStringLiteral("4,25"));
        auto *list = control<QComboBox>(window, "LstModif1");
        list->clear();
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QVERIFY(lsp.contains(QStringLiteral("(setq xf_lg_fl 4.25) ;Longueur de la fl\xe9" "che")));
        QCOMPARE(lsp.last(), QStringLiteral("(setq lst_comm_f (list \"Aucun\" ))"));

        window = inst.reopen();
        QVERIFY(window);
        QVERIFY(!control<QWidget>(window, "Image17(0)")->isHidden());
        QVERIFY(control<QWidget>(window, "Image16(0)")->isHidden());
        QCOMPARE(control<TextBox>(window, "Text10")->text(), QStringLiteral("Plan préfa"));
        QCOMPARE(control<TextBox>(window, "Text4")->text(), QStringLiteral("4,25"));
        QCOMPARE(items(control<QComboBox>(window, "LstModif1")), QStringList{QStringLiteral("Aucun")});
    }

    // One empty item: a Lisp list of one empty string and an empty value,
    // which the next load replaces by the default list.
    void aListOfOneEmptyItemIsSavedEmptyAndLoadsAsTheDefault()
    {
        Installation inst;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        auto *list = control<QComboBox>(window, "LstModif1");
        list->clear();
        list->addItem(QString());
        const lisp::Output out = lisp::render(window, prefaPage.file);
        QCOMPARE(out.lines.last(), QStringLiteral("(setq lst_comm_f (list \"\" ))"));
        QCOMPARE(out.writes.last(), qMakePair(QStringLiteral("lst_comm_f"), QString()));
        click(window, "cmdOK");
        QVERIFY(inst.ended);
        forms::resetForTests();
        window = inst.open();
        QVERIFY(window);
        QCOMPARE(control<QComboBox>(window, "LstModif1")->count(), 5);
    }

    void annulerAndChoisirWriteNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Annuler") << "CmdCancel";
        QTest::newRow("Choisir") << "Command1";
    }

    void annulerAndChoisirWriteNothing()
    {
        QFETCH(QString, button);
        Installation inst;
        inst.writeSection({QStringLiteral("xf_lg_fl=9")});
        const QByteArray before = testsupport::readFile(inst.iniPath());
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text4")->setBoxText(QStringLiteral("5"));
        click(window, button.toLatin1());
        QCOMPARE(inst.ended, button == QStringLiteral("CmdCancel"));
        EXPECT_NOTHING_WRITTEN(inst, before);
        if (button == QStringLiteral("Command1")) {
            QVERIFY(!forms::loaded(QStringLiteral("CPrefaForm")));
            QVERIFY(forms::loaded(QStringLiteral("CChoixForm")));
        }
    }

    // A visible box that holds no number at OK: the message, its tab and the
    // focus, and nothing written.
    void okRefusesAVisibleBoxHoldingNoNumber()
    {
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text7")->setBoxText(QStringLiteral("rouge"));
        click(window, "cmdOK");
        EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, "Text7", 2, QByteArray());
    }
};

QTEST_MAIN(PrefaWriterTest)
#include "tst_prefawriter.moc"
