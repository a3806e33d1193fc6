// Controls built from a window's control table: a combo box, its edit field
// and its entries, holds only what the add-on's ANSI files can carry.
#include <QtTest>

#include "shell/formbuilder.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

class TestFormBuilder : public QObject {
    Q_OBJECT

private slots:
    void comboDropsControlCharactersAndCharactersOutsideTheCodePage_data();
    void comboDropsControlCharactersAndCharactersOutsideTheCodePage();
};

void TestFormBuilder::comboDropsControlCharactersAndCharactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");
    // A line break would start a line of its own in var.ini ("[Var_Gene]"
    // here) and cut the AutoLISP string in two.
    QTest::newRow("line breaks") << QStringLiteral("Note\r\n[Var_Gene]\nx_lang=ENG")
                                 << QStringLiteral("Note[Var_Gene]x_lang=ENG");
    // A NUL would end the text for the add-on's reader; no other control
    // character but tab belongs in a name or a comment either.
    QTest::newRow("NUL and other control characters")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01\x08" "c\x1b\x1f\x7f")
        << QStringLiteral("abc\x7f");
    QTest::newRow("tab kept") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("outside the code page") << QStringLiteral("a\u03A9b\u4E2D") << QStringLiteral("ab");
    QTest::newRow("code page kept") << QStringLiteral("\"\\\u20AC\u00E9;x")
                                    << QStringLiteral("\"\\\u20AC\u00E9;x");
}

void TestFormBuilder::comboDropsControlCharactersAndCharactersOutsideTheCodePage()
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

    // Loaded from var.ini: the edit text, and the entries of a list.
    combo->setEditText(pasted);
    QCOMPARE(combo->currentText(), held);
    combo->addItem(QStringLiteral("first"));
    combo->addItem(pasted);
    combo->insertItem(0, pasted);
    QCOMPARE(combo->itemText(0), held);
    QCOMPARE(combo->itemText(2), held);
    combo->setItemText(1, pasted);
    QCOMPARE(combo->itemText(1), held);
}

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
