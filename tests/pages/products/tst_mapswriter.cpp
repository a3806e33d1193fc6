// OK of the Maps window: VAR_MAPS.LSP and section Var_Maps of var.ini, byte
// for byte, from the window's controls.
#include "installation.h"

#include "pages/common/symbolpicker.h"
#include "pages/products/mapsform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"

#include <QAbstractButton>
#include <QFile>
#include <QtTest>

using Installation = testsupport::PageInstallation<CMapsForm, testsupport::kMaps>;
using testsupport::control;
using testsupport::lines;

// The tests set up stored values, open the window, act on its controls and press a button. They
// read the two files only after checking that the program has ended, since that is when OK has
// finished writing.
class MapsWriterTest : public QObject {
    Q_OBJECT

private:
    static void press(QWidget *window, const char *button) { testsupport::click(window, button); }

    // A failed QVERIFY marks the test as failed but returns from this helper only, so the calling
    // test carries on with its next line.
    static void clickPicture(QWidget *window, const QString &name)
    {
        QWidget *picture = window->findChild<QWidget *>(name);
        QVERIFY(picture);
        QTest::mouseClick(picture, Qt::LeftButton);
    }

private slots:
    // Each picture gives exactly one style line and the key's value; the
    // arrow mark's boxes, hidden for types 4 to 6, still give theirs.
    void eachPictureClickedWritesItsOneStyleLine_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const char *arrows[] = {"ouverte avec marque", "fermée avec marque", "pleine avec marque",
                                "ouverte sans marque", "fermée sans marque", "pleine sans marque"};
        for (int k = 1; k <= 6; ++k) {
            // Both pictures of an arrow pair must lead to the same line and value, so `index`
            // appears in the picture's name only.
            for (int index = 0; index < 2; ++index) {
                QTest::addRow("Image%d(%d)", k, index)
                    << QStringLiteral("Image%1(%2)").arg(k).arg(index)
                    << QStringLiteral("(setq x_typ_fl %1) ;Style de la fléche des champ - < %2")
                           .arg(k)
                           .arg(QString::fromUtf8(arrows[k - 1]))
                    << "xm_typ_fl" << QString::number(k);
            }
        }
        const char *attachments[] = {"croix", "rond vide", "rond plein"};
        // The style written counts from 1 while the pictures go on from the arrows: k = 2 clicks
        // Image8(1) and expects the value 2.
        for (int k = 1; k <= 3; ++k) {
            QTest::addRow("Image%d(1)", k + 6)
                << QStringLiteral("Image%1(1)").arg(k + 6)
                << QStringLiteral("(setq x_typ_ac %1) ;Style d'accrochage - %2")
                       .arg(k)
                       .arg(QString::fromUtf8(attachments[k - 1]))
                << "xm_typ_ac" << QString::number(k);
        }
    }

    void eachPictureClickedWritesItsOneStyleLine()
    {
        QFETCH(QString, picture);
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Installation inst;
        // The stored types are 3 and 2, so most rows change a type, while those of Image3 and
        // Image8 click a pair that is already chosen. The mark sizes are not defaults, so they can
        // be recognised in the output.
        inst.writeSection({QStringLiteral("xm_typ_fl=3"), QStringLiteral("xm_typ_ac=2"),
                           QStringLiteral("xm_ep_bfl=0.3"), QStringLiteral("xm_la_bfl=7")});
        CMapsForm *window = inst.open();
        QVERIFY(window);
        // The sixth character is the picture's number: "Image8(1)" gives 8, hence tab 3. This
        // holds for one-digit numbers only.
        window->tabs()->setTab(picture.mid(5, 1).toInt() <= 6 ? 2 : 3);
        clickPicture(window, picture);
        press(window, "cmdOK");
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        // The search starts at 6, just past "(setq ", and finds the space after the symbol. For
        // x_typ_fl that is position 14, which leaves "(setq x_typ_fl".
        const QString symbol = line.left(line.indexOf(QLatin1Char(' '), 6));
        // Comparing with a one-element list checks the text and also that no second line sets this
        // symbol. The added space keeps out longer symbols with the same beginning.
        QCOMPARE(lsp.filter(symbol + QLatin1Char(' ')), QStringList{line});
        // The number of lines must not depend on the types chosen.
        QCOMPARE(lsp.size(), 14);
        QVERIFY(lsp.contains(QStringLiteral("(setq x_ep_bfl 0.3) ;Epaisseur de la marque de la fléche")));
        QVERIFY(lsp.contains(QStringLiteral("(setq x_la_bfl 7) ;Largeur de la marque d'arrêt")));
        const QStringList ini = lines(testsupport::readFile(inst.iniPath()));
        QVERIFY(ini.contains(key + QLatin1Char('=') + value));
        QVERIFY(ini.contains(QStringLiteral("xm_ep_bfl=0.3")));
        QVERIFY(ini.contains(QStringLiteral("xm_la_bfl=7")));
    }

    void okWritesTheBoxesAsTheFieldRulesLeftThem()
    {
        Installation inst;
        CMapsForm *window = inst.open();
        QVERIFY(window);
        // Text2 and Text3 are on tab 1, which must be current for them to take the focus.
        window->tabs()->setTab(1);
        auto *colour = control<TextBox>(window, "Text2");
        colour->setFocus();
        colour->setBoxText(QStringLiteral("-300"));
        auto *linetype = control<TextBox>(window, "Text3");
        // Moving the focus here makes Text2 lose it, which runs its rule: -300 loses its sign and
        // is cut to 255. Text3 still has its rule to come when Return is pressed.
        linetype->setFocus();
        linetype->setBoxText(QString());
        // Enter from inside the box runs OK, which runs the box's rule first.
        QTest::keyClick(linetype, Qt::Key_Return);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QVERIFY(lsp.contains(QStringLiteral("(setq maps_color_barre 255) ;Couleur de la barre d'armature")));
        // The line type is a text and is quoted in the LSP file, unlike the colour number; var.ini
        // has both without quotes.
        QVERIFY(lsp.contains(QStringLiteral("(setq maps_tl_sup \"Cache\") ;Type de ligne nappe sup")));
        const QStringList ini = lines(testsupport::readFile(inst.iniPath()));
        QVERIFY(ini.contains(QStringLiteral("maps_color_barre=255")));
        QVERIFY(ini.contains(QStringLiteral("maps_tl_sup=Cache")));
    }

    void annulerEndsTheProgramAndWritesNothing()
    {
        Installation inst;
        // The same fixture is stored before opening and used for the check at the end, so the edit
        // to Text1 must leave no trace in it.
        testsupport::writeFile(inst.iniPath(), Installation::dataFile("stored.var.ini"));
        CMapsForm *window = inst.open();
        QVERIFY(window);
        control<TextBox>(window, "Text1")->setBoxText(QStringLiteral("9"));
        press(window, "CmdCancel");
        QVERIFY(inst.ended);
        EXPECT_NOTHING_WRITTEN(inst, Installation::dataFile("stored.var.ini"));
    }
};

// The class has to be complete above this line, because the generated main() creates one.
QTEST_MAIN(MapsWriterTest)
#include "tst_mapswriter.moc"
