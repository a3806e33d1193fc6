// Controls built from a window's control table: the edit field of a combo
// box holds only what the add-on's ANSI files can carry.
#include <QtTest>

#include "shell/formbuilder.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

class TestFormBuilder : public QObject {
    Q_OBJECT

private slots:
    void comboEditFieldDropsLineBreaksAndCharactersOutsideTheCodePage_data();
    void comboEditFieldDropsLineBreaksAndCharactersOutsideTheCodePage();
};

void TestFormBuilder::comboEditFieldDropsLineBreaksAndCharactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");
    // A line break would start a line of its own in var.ini ("[Var_Gene]"
    // here) and cut the AutoLISP string in two.
    QTest::newRow("line breaks") << QStringLiteral("Note\r\n[Var_Gene]\nx_lang=ENG")
                                 << QStringLiteral("Note[Var_Gene]x_lang=ENG");
    QTest::newRow("outside the code page") << QStringLiteral("a\u03A9b\u4E2D") << QStringLiteral("ab");
    QTest::newRow("code page kept") << QStringLiteral("\"\\\u20AC\u00E9;x")
                                    << QStringLiteral("\"\\\u20AC\u00E9;x");
}

void TestFormBuilder::comboEditFieldDropsLineBreaksAndCharactersOutsideTheCodePage()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    static const ControlRow rows[] = {
        {Ctl::Combo, "LstModif1", nullptr, "", 120, 240, 2175, 315},
    };
    QWidget window;
    buildControls(&window, rows);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("LstModif1"));
    QVERIFY(combo && combo->lineEdit());

    QGuiApplication::clipboard()->setText(pasted);
    combo->lineEdit()->selectAll();
    combo->lineEdit()->paste();
    QCOMPARE(combo->currentText(), held);

    combo->lineEdit()->clear();
    combo->lineEdit()->insert(pasted);
    QCOMPARE(combo->currentText(), held);
}

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
