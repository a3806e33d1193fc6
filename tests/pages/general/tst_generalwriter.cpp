// OK of the general window: VAR_GENE.LSP and section Var_Gene of var.ini as
// the add-on reads them, written whole or not at all, with numbers AutoLISP
// can read and strings it cannot be fooled by.
#include "installation.h"

#include "app/program.h"
#include "pages/general/generalform.h"
#include "platform/ansi.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QtTest>

using testsupport::control;
using testsupport::MessageBoxRecorder;

namespace {

// The general window's installation: start-up runs at each open as Main
// runs it. `variablesKey` false leaves quorva.ini without its Variables key.
class Install : public testsupport::PageInstallation<CGeneralForm, testsupport::kGeneral> {
public:
    // The user name set here is the folder name that the drive-letter test spells out as
    // C:/Vars/jdupont, so the two must change together.
    explicit Install(bool variablesKey = true)
        : PageInstallation({.user = QStringLiteral("jdupont"), .variablesKey = variablesKey, .startUp = true})
    {
    }
};

} // namespace

// Each window test works through an Install of its own: prepare var.ini if needed, open the form,
// press OK, then read back what is on disk. `install.ended` tells an accepted OK from a refused
// one, where the window stays loaded.
class TstGeneralWriter : public QObject {
    Q_OBJECT

    static void pressOk(QWidget *form)
    {
        // click() alone leaves the focus where it was. Moving it to the button first, as a mouse
        // click would, means that a later check for focus on a faulty box can pass only if OK
        // itself put it there.
        auto *ok = control<QAbstractButton>(form, "cmdOK");
        ok->setFocus();
        ok->click();
    }

    // Serves for both files, since both are ANSI with CRLF line ends. The CRLF closing the last
    // line yields one empty item, which is dropped: "a\r\nb\r\n" splits into three items and
    // returns two. Just one is dropped, so a surplus blank line at the end still shows in a line
    // count.
    static QStringList lspLines(const QByteArray &bytes)
    {
        QStringList lines = ansi::decode(bytes).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any form is opened; init() does not repeat it for each test.
        registerForms(app::program());
    }

    void init()
    {
        // The default locale belongs to the whole process and decides which separator a number may
        // have. Tests start with the decimal point, and a row that needs the comma switches it
        // afterwards.
        QLocale::setDefault(QLocale::c());
    }

    // Runs after a failed test as well. A refused OK leaves its form loaded and a comma row leaves
    // the French locale set; either would reach the next row if it were not undone here.
    void cleanup()
    {
        forms::resetForTests();
        QLocale::setDefault(QLocale::c());
    }

    void theGeneralWordAndTheMenuOpenTheGeneralWindow()
    {
        // Two links are checked apart: the word leads to the form's name, and that name is known
        // to the forms registry.
        QCOMPARE(formForArgument(QStringLiteral("VGene"), app::program()), QStringLiteral("CGeneralForm"));
        QVERIFY(forms::isRegistered(QStringLiteral("CGeneralForm")));
    }

    // Each row gives the text typed and the whole line expected in either file. Bureau "A\B"
    // becomes Bureau \"A\\B\" in the LSP, a backslash before each quote and each backslash, while
    // var.ini keeps the text as typed.
    void quotedTextsAreEscapedForAutoLispAndStoredRaw_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stored");
        QTest::newRow("quoted value") << "Val15" << "Bureau \"A\\B\""
                                      << "(setq x_nom_bureau \"Bureau \\\"A\\\\B\\\"\") ;Nom de votre bureau"
                                      << "x_nom_bureau=Bureau \"A\\B\"";
        // A backslash at the end is the awkward case. Written as it stands, "3\" would escape the
        // closing quote and AutoLISP would read on past the end of the line; doubled, it is a
        // string of two characters.
        QTest::newRow("level colour") << "Text29" << "3\\"
                                      << "(setq color_niv_tr_pl1 \"3\\\\\") ;Couleur du rond pour niveau en plan"
                                      << "color_niv_tr_pl1=3\\";
        QTest::newRow("path") << "Text15" << "D:\\a \"b\".exe"
                              << "(setq path_win5 \"D:\\\\a \\\"b\\\".exe\") ;Emplacement d'un programme personnel"
                              << "path_win5=D:\\a \"b\".exe";
    }

    void quotedTextsAreEscapedForAutoLispAndStoredRaw()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, stored);
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        // The bytes made by toLatin1() live until the end of this statement, long enough for the
        // lookup. Keeping the pointer in a variable for later use would leave it dangling.
        control<TextBox>(form, box.toLatin1().constData())->setBoxText(typed);
        pressOk(form);

        QVERIFY(install.ended);
        // The list's contains() matches whole lines, so a missing escape, a stray character or a
        // changed trailing text fails the row.
        QVERIFY(lspLines(testsupport::readFile(install.lspPath())).contains(line));
        QVERIFY(lspLines(testsupport::readFile(install.iniPath())).contains(stored));
    }

    // The rows cover different ways of not being a number: digits followed by letters, a comma
    // while the locale uses the point, plain letters, and a value past the largest double, about
    // 1.8E+308. `tab` is the tab that holds the box.
    void aNonNumberBehindABareLineStopsOkOnItsBox_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("tab");
        QTest::newRow("frame width, tab 0") << "cadre_usery=12abc" << "Val0" << 0;
        QTest::newRow("comma under a point, tab 1") << "x_ht_gc2=2,5" << "Val8" << 1;
        QTest::newRow("position end, tab 4") << "x_val_fin_new_barre=zz" << "Text17" << 4;
        QTest::newRow("beyond a double, tab 1") << "x_ht_gc2=1E+400" << "Val8" << 1;
    }

    void aNonNumberBehindABareLineStopsOkOnItsBox()
    {
        QFETCH(QString, stored);
        QFETCH(QString, box);
        QFETCH(int, tab);
        Install install;
        // These exact bytes are kept so that var.ini can be compared with them after the refused
        // OK.
        const QByteArray before = testsupport::crlfLines({QStringLiteral("[Var_gene]"), stored});
        install.writeVarIni(before);
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        // No row expects tab 5, so the expected tab can be in front only because OK brought it
        // there.
        form->SSTab1()->setTab(5);
        pressOk(form);

        QVERIFY(!install.ended);
        // Asking the form for its focus widget also works when the window is not the active one,
        // as can happen in an unattended run.
        QCOMPARE(form->focusWidget(), control(form, box.toLatin1().constData()));
        EXPECT_OK_STOPPED_ON_BOX(install, boxes, form, box.toLatin1().constData(), tab, before);
    }

    // Text4, Text19, Text27 and Text28 lie outside the client area, where
    // nobody can correct them: a stored value that is no number never stops
    // OK, and both files get the key's default.
    void aNonNumberOutsideTheClientAreaIsWrittenAsItsDefault_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        QTest::newRow("Text27") << false << "osmocfg1=x"
                                << "(setq osmocfg1 0) ;Valeur de sauvegarde pour cfg accorchobj 1" << "osmocfg1=0";
        QTest::newRow("Text28") << false << "osmocfg2=1,5"
                                << "(setq osmocfg2 0) ;Valeur de sauvegarde pour cfg accorchobj 2" << "osmocfg2=0";
        QTest::newRow("Text4") << false << "x_ht_gcc=abc" << "(setq x_ht_gcc 3.5) ;Hauteur du style GCC"
                               << "x_ht_gcc=3.5";
        // With a comma as separator the stored 3.5 is no number, so the default is used. The LSP
        // line keeps the point, which AutoLISP requires, while var.ini gets 3,5 in the user's
        // format.
        QTest::newRow("Text4 under a comma") << true << "x_ht_gcc=3.5" << "(setq x_ht_gcc 3.5) ;Hauteur du style GCC"
                                             << "x_ht_gcc=3,5";
        QTest::newRow("Text19") << false << "x_color_gcc=bleu" << "(setq x_color_gcc 4) ;Couleur du style GCC"
                                << "x_color_gcc=4";
    }

    void aNonNumberOutsideTheClientAreaIsWrittenAsItsDefault()
    {
        QFETCH(bool, comma);
        QFETCH(QString, stored);
        QFETCH(QString, line);
        QFETCH(QString, written);
        // Set before open(), so that loading and writing both work under the comma.
        if (comma)
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Install install;
        install.writeVarIni(testsupport::crlfLines({QStringLiteral("[Var_gene]"), stored}));
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        pressOk(form);

        // The default replaces the value silently, with no message to the user.
        QCOMPARE(boxes.requests.size(), 0);
        QVERIFY(install.ended);
        QVERIFY(lspLines(testsupport::readFile(install.lspPath())).contains(line));
        QVERIFY(lspLines(testsupport::readFile(install.iniPath())).contains(written));
    }

    void aStoredUnitMatchingNoOptionWritesTheDefaultsLine_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        // The LSP comment names the unit, so number and wording must both come from the default: 3
        // matches no option and gives 1 with "cm".
        QTest::newRow("model space 3") << "x_def_ounit=3"
                                       << "(setq x_def_ounit 1) ;L'unité par défaut de l'espace objet est le cm"
                                       << "x_def_ounit=1";
        QTest::newRow("paper space letters") << "x_def_punit=abc"
                                             << "(setq x_def_punit 0) ;L'unité par défaut de l'espace papier est le mm"
                                             << "x_def_punit=0";
        // 01 is compared as a number and selects option 1; the files then hold the option's own
        // value, 1, and not the stored spelling.
        QTest::newRow("model space 01 is 1") << "x_def_ounit=01"
                                             << "(setq x_def_ounit 1) ;L'unité par défaut de l'espace objet est le cm"
                                             << "x_def_ounit=1";
    }

    void aStoredUnitMatchingNoOptionWritesTheDefaultsLine()
    {
        QFETCH(QString, stored);
        QFETCH(QString, line);
        QFETCH(QString, written);
        Install install;
        install.writeVarIni(QStringList{QStringLiteral("[Var_gene]"), stored});
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        pressOk(form);

        QVERIFY(install.ended);
        const QStringList lines = lspLines(testsupport::readFile(install.lspPath()));
        // 66 is also the number of keys in kDefaults of tst_vargene.cpp. A unit that fits no
        // option must not cost the file its line.
        QCOMPARE(lines.size(), 66);
        QVERIFY(lines.contains(line));
        QVERIFY(lspLines(testsupport::readFile(install.iniPath())).contains(written));
    }

    // The message names quorva.ini where it was looked for, and says
    // whether the file or its key is missing.
    void withoutAVariablesFolderOkWritesNothingAndTheWindowStays_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("why");
        QTest::newRow("no key") << true << "ne donne pas la clé \"Variables\" de la section [Chemins]";
        QTest::newRow("no file") << false << "est introuvable";
    }
    void withoutAVariablesFolderOkWritesNothingAndTheWindowStays()
    {
        QFETCH(bool, fileThere);
        QFETCH(QString, why);
        Install install(false);
        // Removed after the installation is laid out and before open(), because start-up looks for
        // the file at each open.
        if (!fileThere)
            QVERIFY(QFile::remove(install.root() + QStringLiteral("/Windows/quorva.ini")));
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        // Confirms the starting condition: start-up found no Variables folder, so OK has nowhere
        // to write.
        QVERIFY(VariablesDir.isEmpty());
        pressOk(form);

        // Without the file the catalogue's box came first, at the load.
        QCOMPARE(boxes.requests.size(), fileThere ? 1 : 2);
        // OK's message is the last one, whether or not a box appeared at the load.
        const QString text = boxes.requests.last().text;
        const QString paths = install.root() + QStringLiteral("/Windows/quorva.ini");
        QVERIFY2(text.contains(paths + QLatin1Char(' ') + why), qPrintable(text));
        QVERIFY(!install.ended);
        QCOMPARE(forms::loaded(QStringLiteral("CGeneralForm")), form);
        // Neither file may be left behind, not even one of the two.
        QVERIFY(install.userFiles().isEmpty());
    }

    // Where drive letters mean nothing to the file system, "C:/Vars" is a relative path. The test
    // creates just that folder under the current one, so a write that took the path as relative
    // would succeed and be noticed.
    void aVariablesFolderWithADriveLetterIsAMissingFolderWhateverTheCurrentOne()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        // "C:" as a folder of the current one, with the user's folder in it.
        const QString start = QDir::currentPath();
        QDir::setCurrent(install.root());
        QVERIFY(QDir().mkpath(QStringLiteral("C:/Vars/jdupont")));
        // Assigned after open(), as start-up runs at each open and could replace it.
        VariablesDir = QStringLiteral("C:\\Vars");
        pressOk(form);
        // Put back before the checks below, since a failed check leaves the function at once.
        QDir::setCurrent(start);

        QCOMPARE(boxes.requests.size(), 1);
        // The text after the colon is left out of the comparison; the path must be complete, with
        // user folder and file name.
        QVERIFY2(boxes.requests.first().text.startsWith(QStringLiteral("Impossible d'écrire C:/Vars/jdupont/var.ini : ")),
                 qPrintable(boxes.requests.first().text));
        QVERIFY(!install.ended);
        QCOMPARE(forms::loaded(QStringLiteral("CGeneralForm")), form);
        // isEmpty() is also true for a folder that does not exist, which is why the result of
        // mkpath() is checked above.
        QVERIFY(QDir(install.root() + QStringLiteral("/C:/Vars/jdupont")).isEmpty());
    }

    void okWritesTheControlsAsTheUserLeftThem()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        control<QAbstractButton>(form, "Option2(2)")->setChecked(true);
        control<QAbstractButton>(form, "Option4(6)")->setChecked(true);
        control<QCheckBox>(form, "Check3")->setCheckState(Qt::Checked);
        control<QCheckBox>(form, "Check1")->setCheckState(Qt::Unchecked);
        // Text35 feeds color_niv_tr_el1 and Text34 color_niv_tr_el2, against the order of their
        // numbers. Two different values make a swap visible.
        control<TextBox>(form, "Text35")->setBoxText(QStringLiteral("5"));
        control<TextBox>(form, "Text34")->setBoxText(QStringLiteral("1"));
        control<TextBox>(form, "Val2")->setBoxText(QStringLiteral("3"));
        pressOk(form);

        QVERIFY(install.ended);
        const QStringList lines = lspLines(testsupport::readFile(install.lspPath()));
        // Indexes count from 0, so this is the third line. Checking by index fixes the order of
        // the LSP lines as well as their content, and value() gives an empty string past the end,
        // so a short file fails without a crash.
        QCOMPARE(lines.value(2), QStringLiteral("(setq cadre_couleur 3) ;Couleur du double cadre"));
        QCOMPARE(lines.value(6), QStringLiteral("(setq x_def_punit 2) ;L'unité par défaut de l'espace papier est le m"));
        // An option's index is not its stored value: Option4(6) writes 3.
        QCOMPARE(lines.value(44), QStringLiteral("(setq x_chttt 3) ;Commande Autocad aprés choix du style - Texte paragraphe"));
        QCOMPARE(lines.value(49), QStringLiteral("(setq color_niv_tr_el1 \"5\") ;Couleur de la marque pleine pour niveau en elev"));
        QCOMPARE(lines.value(50), QStringLiteral("(setq color_niv_tr_el2 \"1\") ;Couleur de la marque vide pour niveau en elev"));
        // The words after the dash follow the state of the control, so an unticked box must change
        // both the 0 and the text.
        QCOMPARE(lines.value(57), QStringLiteral("(setq affilogoQVX 0) ;Affichage du logo quorva lors du chagement des modules - Inactif"));
        QCOMPARE(lines.value(59), QStringLiteral("(setq x_chtlay 1) ;Layers à utiliser après l'appel de la commande - Layers courant"));
    }
};

// Supplies a main() with a QApplication, which widgets need. The .moc include below it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstGeneralWriter)
#include "tst_generalwriter.moc"
