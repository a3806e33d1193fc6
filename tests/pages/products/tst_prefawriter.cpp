// OK of the precast window: Var_prefa.lsp and section Var_Prefa of var.ini,
// byte for byte, from the window's controls; Annuler, Choisir and a refused
// write leave both files alone.
#include "prefainstall.h"

#include "pages/common/lispwriter.h"
#include "pages/common/symbolpicker.h"
#include "pages/products/savevarprefa.h"
#include "platform/textbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QtTest>

using namespace prefatest;

class PrefaWriterTest : public QObject {
    Q_OBJECT

private:
    static void click(QWidget *window, const char *button)
    {
        auto *b = control<QAbstractButton>(window, button);
        QVERIFY(b);
        b->click();
    }

private slots:
    void okAtOnceWithoutVarIniWritesEveryDefault_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("ini");
        QTest::newRow("point") << QLocale::c() << "defaults-point.var.ini";
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France) << "defaults-comma.var.ini";
    }

    void okAtOnceWithoutVarIniWritesEveryDefault()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, ini);
        QLocale::setDefault(locale);
        Installation inst;
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        click(window, "cmdOK");
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(inst.ended);
        // The AutoLISP file is the same under both formats: AutoLISP reads
        // only "." as the decimal point; var.ini keeps the boxes' texts.
        QCOMPARE(lines(testsupport::readFile(inst.lspPath())), lines(fixture("defaults.Var_prefa.lsp")));
        QCOMPARE(testsupport::readFile(inst.lspPath()), fixture("defaults.Var_prefa.lsp"));
        QCOMPARE(lines(testsupport::readFile(inst.iniPath())), lines(fixture(ini.toLatin1())));
        QCOMPARE(testsupport::readFile(inst.iniPath()), fixture(ini.toLatin1()));
    }

    // A brand in other letter case, an orientation of 2, arrow type 4 (its
    // hidden mark box holding no number), a joint style no picture has, a
    // colour above 255, a layer with a quote and a backslash, a list with
    // empty and blank-edged items, a missing key, a foreign key and foreign
    // sections.
    void storedValuesAreWrittenBackAsTheWindowHoldsThem()
    {
        Installation inst;
        testsupport::writeFile(inst.iniPath(), fixture("stored.var.ini"));
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        click(window, "cmdOK");
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(inst.ended);
        QCOMPARE(lines(testsupport::readFile(inst.lspPath())), lines(fixture("stored.Var_prefa.lsp")));
        QCOMPARE(testsupport::readFile(inst.lspPath()), fixture("stored.Var_prefa.lsp"));
        QCOMPARE(lines(testsupport::readFile(inst.iniPath())), lines(fixture("stored-expected.var.ini")));
        QCOMPARE(testsupport::readFile(inst.iniPath()), fixture("stored-expected.var.ini"));
    }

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

        inst.ended = false;
        forms::resetForTests();
        forms::setEndHandler([&inst] { inst.ended = true; });
        window = inst.open();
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
        const lisp::Output out = lisp::render(window, prefaPageFile());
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
        QCOMPARE(testsupport::readFile(inst.iniPath()), before);
        QVERIFY(!QFile::exists(inst.lspPath()));
        if (button == QStringLiteral("Command1")) {
            QVERIFY(!forms::loaded(QStringLiteral("CPrefaForm")));
            QVERIFY(forms::loaded(QStringLiteral("CChoixForm")));
        }
    }

    // Refused even as root: a file without write permission bits.
    void aReadOnlyLispFileLeavesBothFilesWholeAndTheWindowOpen()
    {
        Installation inst;
        inst.writeSection({QStringLiteral("xf_lg_fl=9")});
        testsupport::writeFile(inst.lspPath(), "(setq old 1)\r\n");
        QFile::setPermissions(inst.lspPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        testsupport::MessageBoxRecorder boxes;
        CPrefaForm *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text4")->setBoxText(QStringLiteral("5"));
        click(window, "cmdOK");
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY(!inst.ended);
        QCOMPARE(forms::loaded(QStringLiteral("CPrefaForm")), window);
        QCOMPARE(control<TextBox>(window, "Text4")->text(), QStringLiteral("5"));
        QCOMPARE(testsupport::readFile(inst.lspPath()), QByteArray("(setq old 1)\r\n"));
        QCOMPARE(testsupport::readFile(inst.iniPath()), ini);
        QFile::setPermissions(inst.lspPath(), QFile::ReadOwner | QFile::WriteOwner);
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
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY(!inst.ended);
        QCOMPARE(window->tabs()->Tab(), 2);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, "Text7"));
        QVERIFY(!QFile::exists(inst.lspPath()));
        QVERIFY(!QFile::exists(inst.iniPath()));
    }
};

QTEST_MAIN(PrefaWriterTest)
#include "tst_prefawriter.moc"
