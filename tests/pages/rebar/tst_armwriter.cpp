// OK of the rebar window: VAR_ARM.LSP and section Var_Arm of var.ini, byte
// for byte, from the window's controls.
#include "installation.h"

#include "pages/rebar/armatureform.h"
#include "pages/rebar/vararm.h"
#include "platform/ansi.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using Installation = testsupport::PageInstallation<CArmatureForm, testsupport::kRebar>;
using testsupport::control;
using testsupport::lines;

class ArmWriterTest : public QObject {
    Q_OBJECT

private:
    static void pressOk(QWidget *window) { testsupport::click(window, "cmdOK"); }

private:
    // The controls the line table reads, without the window: boxes, options,
    // check boxes, the selected pictures of the pickers and the two lists.
    struct BareWindow {
        QWidget window;
        explicit BareWindow(const QMap<QString, QString> &texts, const QStringList &on)
        {
            for (int n = 1; n <= 41; ++n) {
                auto *box = new TextBox(&window);
                box->setObjectName(QStringLiteral("Text%1").arg(n));
                box->setBoxText(texts.value(box->objectName()));
            }
            for (int n = 1; n <= 22; ++n) {
                auto *b = new QRadioButton(&window);
                b->setAutoExclusive(false);
                b->setObjectName(QStringLiteral("Option%1").arg(n));
                b->setChecked(on.contains(b->objectName()));
            }
            for (int n = 1; n <= 9; ++n) {
                auto *c = new QCheckBox(&window);
                c->setObjectName(QStringLiteral("Check%1").arg(n));
                c->setChecked(on.contains(c->objectName()));
            }
            for (int n = 1; n <= 17; ++n) {
                auto *l = new QLabel(&window);
                l->setObjectName(QStringLiteral("Image%1(0)").arg(n));
                l->setHidden(!on.contains(QStringLiteral("Image%1").arg(n)));
            }
            auto *style = new QComboBox(&window);
            style->setObjectName(QStringLiteral("Combo1"));
            style->addItems({QStringLiteral("Gc1"), QStringLiteral("Gc2")});
            style->setCurrentIndex(1);
            for (const char *name : {"LstModif1", "LstModif2"}) {
                auto *list = new QComboBox(&window);
                list->setEditable(true);
                list->setObjectName(QString::fromUtf8(name));
                list->addItems(texts.value(QString::fromUtf8(name)).split(QLatin1Char(';')));
            }
            window.show();
        }
    };

    static QMap<QString, QString> defaultTexts()
    {
        const char *pairs[][2] = {
            {"Text1", "20"}, {"Text41", "99"}, {"Text27", "10"}, {"Text40", "3"}, {"Text22", "1"},
            {"Text23", "1"}, {"Text2", "20"}, {"Text3", "2.5"}, {"Text4", "2"}, {"Text28", "3"},
            {"Text5", "ARMINF"}, {"Text6", "ARMSUP"}, {"Text7", "CACHE"}, {"Text8", "1"},
            {"Text12", "4"}, {"Text10", "1.5"}, {"Text11", "6"}, {"Text9", "0"}, {"Text13", "2"},
            {"Text24", "7"}, {"Text17", "3"}, {"Text25", "7"}, {"Text26", "3"}, {"Text16", "10"},
            {"Text15", "2.8"}, {"Text14", "0.2"}, {"Text19", "2"}, {"Text18", "2.5"}, {"Text21", "7"},
            {"Text20", "1.8"}, {"Text29", "ARMZONE_"}, {"Text30", "1"}, {"Text31", "2"},
            {"Text32", "3"}, {"Text33", "4"}, {"Text34", "1"}, {"Text35", "2"}, {"Text36", "3"},
            {"Text37", "4"}, {"Text38", "Liste de fers.dwt"}, {"Text39", "Lst_Logo_Quorva.dwg"},
            {"LstModif1", "Attentes;Chainage;Epingle;Etriers;Extérieur;Inférieur;Inf.+Sup.;"
                          "Intérieur;Int.+Ext.;Montage;Supérieur;Rép.inf.;Rép.sup.;Ier lit;"
                          "IIème lit;IIIème lit;IVème lit"},
            {"LstModif2", "5;10;15;20;25;30;40;50"},
        };
        QMap<QString, QString> texts;
        for (const auto &p : pairs)
            texts.insert(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
        return texts;
    }

    static QStringList defaultChoices()
    {
        return QStringLiteral("Option5 Option21 Option12 Option1 Option3 Option9 Check7 Check6 Check2 "
                              "Check1 Image3 Image7 Image10 Image14 Image16")
            .split(QLatin1Char(' '));
    }

private slots:
    void theLineTableGivesTheDefaultFileFromTheControlsAlone()
    {
        BareWindow w(defaultTexts(), defaultChoices());
        const lisp::Output out = lisp::render(&w.window, rebarPage.file);
        QByteArray lsp;
        for (const QString &line : out.lines)
            lsp += ansi::encode(line) + "\r\n";
        COMPARE_GOLDEN(lsp, Installation::dataFile("defaults.lsp"));
        QByteArray ini = "[Var_Arm]\r\n";
        for (const auto &[key, value] : out.writes)
            ini += ansi::encode(key + QLatin1Char('=') + value) + "\r\n";
        COMPARE_GOLDEN(ini, Installation::dataFile("defaults-point.var.ini"));
    }

    // Several visible selected pictures of one picker (a stored value none
    // of its pictures has): a line and a key for each, in table order.
    void aPickerWithoutAStateWritesEachVisibleSelectedPicture()
    {
        QStringList choices = defaultChoices();
        choices << QStringLiteral("Image1") << QStringLiteral("Image6");
        BareWindow w(defaultTexts(), choices);
        const lisp::Output out = lisp::render(&w.window, rebarPage.file);
        QCOMPARE(out.lines.filter(QStringLiteral("(setq x_typ_fl ")).size(), 3);
        QStringList written;
        for (const auto &[key, value] : out.writes)
            if (key == QStringLiteral("x_typ_fl"))
                written << value;
        QCOMPARE(written, QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6")}));
    }

    void anEmptyListIsSavedAsAucunAndTheListThenHoldsIt()
    {
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *comments = control<QComboBox>(window, "LstModif1");
        auto *spacings = control<QComboBox>(window, "LstModif2");
        QVERIFY(comments && spacings);
        comments->clear();
        spacings->clear();
        pressOk(window);
        QVERIFY(inst.ended);
        const QStringList lsp = lines(testsupport::readFile(inst.lspPath()));
        QCOMPARE(lsp.mid(lsp.size() - 4),
                 QStringList({QString::fromUtf8(";Liste des commantaires proposés"),
                              QStringLiteral("(setq lst_comm_a (list \"Aucun\" ))"),
                              QStringLiteral(";Liste des ecartements proposés"),
                              QStringLiteral("(setq lst_eca_a (list \"Aucun\" ))")}));
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        QVERIFY(ini.contains("\r\nlst_comm_a=Aucun\r\n"));
        QVERIFY(ini.contains("\r\nlst_eca_a=Aucun\r\n"));
    }

    // This page counts a greyed box as not ticked (the general page does not).
    void aCheckBoxInAnyStateButTickedWritesItsNotTickedRow_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("line");
        QTest::newRow("ticked") << int(Qt::Checked)
                                << "(setq arond_arm 1) ;Dessin de l'arrondi de la barre - Actif";
        QTest::newRow("greyed") << int(Qt::PartiallyChecked)
                                << "(setq arond_arm 0) ;Dessin de l'arrondi de la barre - Inactif";
        QTest::newRow("unticked") << int(Qt::Unchecked)
                                  << "(setq arond_arm 0) ;Dessin de l'arrondi de la barre - Inactif";
    }

    void aCheckBoxInAnyStateButTickedWritesItsNotTickedRow()
    {
        QFETCH(int, state);
        QFETCH(QString, line);
        Installation inst;
        QWidget *window = inst.open();
        QVERIFY(window);
        auto *check = control<QCheckBox>(window, "Check7");
        QVERIFY(check);
        check->setTristate(true);
        check->setCheckState(Qt::CheckState(state));
        const lisp::Output out = lisp::render(window, rebarPage.file);
        QVERIFY2(out.lines.contains(line), qPrintable(out.lines.join(QLatin1Char('\n'))));
        QCOMPARE(out.lines.filter(QStringLiteral("(setq arond_arm ")).size(), 1);
        QVERIFY(out.writes.contains({QStringLiteral("arond_arm"), line.mid(16, 1)}));
    }

    // A box the user can reach that holds no number stops OK on its tab;
    // nothing is written.
    void aReachableBareBoxHoldingNoNumberStopsOkOnItsTab()
    {
        Installation inst;
        testsupport::writeFile(inst.iniPath(), "[Var_arm]\r\nx_color_ra=rouge\r\n");
        testsupport::MessageBoxRecorder boxes;
        QWidget *window = inst.open();
        QVERIFY(window);
        pressOk(window);
        EXPECT_OK_STOPPED_ON_BOX(inst, boxes, window, "Text21", 5, QByteArray("[Var_arm]\r\nx_color_ra=rouge\r\n"));
    }
};

QTEST_MAIN(ArmWriterTest)
#include "tst_armwriter.moc"
