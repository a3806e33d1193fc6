// The rebar window as the user meets it: its captions at load and per tab,
// every stored value in its control, the file pickers, the buttons, and
// pictures of every tab for a look at the captions.
#include "installation.h"

#include "app/program.h"
#include "pages/rebar/armatureform.h"
#include "platform/commondialog.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLocale>
#include <QtTest>

using Installation = testsupport::PageInstallation<CArmatureForm, testsupport::kRebar>;
using testsupport::clickTab;
using testsupport::controlState;
using testsupport::items;

// The tests share one member, inst, which init rebuilds and cleanup drops around every test and
// every data row. Most write a line into var.ini, open the window and compare a control read as
// text by controlState; expected values are often written "name=state", so that a failure names
// its control. File dialogs are answered by a script set in advance, and message boxes are caught
// by a recorder.
class TestArmatureForm : public QObject {
    Q_OBJECT

    std::unique_ptr<Installation> inst;

    QWidget *ctl(CArmatureForm *f, const QString &name) { return f->control(name); }

private slots:
    // Runs once, before the first init. The windows have to be registered before a test can open
    // one or reach the menu and the about window.
    void initTestCase()
    {
        setupApplicationLook();
        registerForms(app::program());
    }

    void init()
    {
        // A row of the default values test switches to the French locale, and Qt's default locale
        // outlives the test that sets it.
        QLocale::setDefault(QLocale::c());
        inst = std::make_unique<Installation>();
        // The folders the window names, as a user's installation spells them.
        QuorvaDir = QStringLiteral("C:\\Quorva");
        // Starts without a script, so a dialog answer set by one test cannot serve the next.
        CommonDialog::setScript({});
    }

    void cleanup()
    {
        // Scripts capture local variables of their test by reference. Those are gone once the test
        // returns, so the script is dropped before anything else here.
        CommonDialog::setScript({});
        forms::resetForTests();
        QCoreApplication::processEvents();
        // The installation goes last, after the windows opened from it have been closed and
        // pending events have run.
        inst.reset();
    }

    void loadCaptionsTheTitlesTheButtonsAndTabZeroOnly()
    {
        CArmatureForm *f = inst->open();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("E453"));
        // Entry i is the catalogue number of the title of tab i, so tab 3 shows "E388".
        const int titles[] = {715, 807, 387, 388, 448, 808, 809, 420, 704};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(f->tabs()->tabCaption(i), QStringLiteral("E%1").arg(titles[i]));
        QCOMPARE(f->tabs()->Tab(), 0);
        QCOMPARE(controlState(ctl(f, "Command2")), QStringLiteral("E520"));
        QCOMPARE(controlState(ctl(f, "cmdAbout")), QStringLiteral("E713"));
        QCOMPARE(controlState(ctl(f, "CmdCancel")), QStringLiteral("E300"));
        QCOMPARE(controlState(ctl(f, "cmdOK")), QStringLiteral("OK"));
        QCOMPARE(controlState(ctl(f, "Cadre5")), QStringLiteral("E453"));
        QCOMPARE(controlState(ctl(f, "Label29")), QStringLiteral("E1955"));
        QCOMPARE(controlState(ctl(f, "Label11(4)")), QStringLiteral("E311"));
        QCOMPARE(controlState(ctl(f, "Frame12")), QStringLiteral("Dossier des barres personnalisées"));
        // The other tabs keep their design captions until chosen.
        QCOMPARE(controlState(ctl(f, "Frame2")), QStringLiteral("Armature"));
        // controlState gives ticked or unticked for a check box, so its text has to be read
        // through caption.
        QCOMPARE(caption(ctl(f, "Check4")), QStringLiteral("Afficher la nappe à côté de la pastille"));
        QCOMPARE(controlState(ctl(f, "Frame19")), QStringLiteral("Représentation des shémas"));
    }

    // Tabs are numbered from 0. An entry names a control and the caption it must have once its tab
    // has been chosen.
    void choosingATabCaptionsItsControls_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("expected");  // control=caption
        QTest::newRow("1 Champ") << 1
            << QStringList{"Frame2=E453", "Label5=E859", "Label18=E855", "Label15=E856", "Label3=E860",
                           "Label6=E858", "Label2=E857", "Frame1=E840", "Label1(0)=E777", "Label7=E842",
                           "Label8(1)=E841", "Label8(0)=32 o", "Frame21=E1884", "Label28=E1885",
                           "Check9=E1886"};
        QTest::newRow("2 Flèche") << 2
            << QStringList{"Frame7(0)=E321", "Label11(0)=E722", "Frame4=E831", "Frame10=E834",
                           "Label4(0)=E837", "Label4(4)=E835"};
        QTest::newRow("3 Marque") << 3
            << QStringList{"Frame7(1)=E321", "Label11(1)=E722", "Frame3=E744", "Frame11=E834",
                           "Label4(1)=E836", "Label4(5)=E835"};
        QTest::newRow("4 Attache") << 4
            << QStringList{"Frame7(2)=E321", "Label11(2)=E722", "Frame5=E829", "Label4(2)=E861"};
        QTest::newRow("5 Raccord") << 5
            << QStringList{"Frame7(3)=E321", "Label11(3)=E722", "Frame6=E828", "Label4(3)=E861"};
        QTest::newRow("6 Pastille") << 6
            << QStringList{"Frame8=E367", "Commande2=E671", "Commande1=E838", "Label30=E2013",
                           "Frame9=E593", "Commande4=E671", "Commande3=E838", "Label16=E839",
                           "Frame7(5)=E321", "Label11(5)=E311", "Etiquette3=E862", "Check3=E820",
                           "Cadre2=E850", "Option1=E851", "Option2=E852", "Cadre3=E295", "Label9=E854",
                           "Label10=E853", "Check2=E813"};
        // The row has no var.ini, so the default Option5 is on and the four layer labels take the
        // catalogue numbers of the Roman set.
        QTest::newRow("7 Nappe, Roman") << 7
            << QStringList{"Check4=E824", "Frame15=E821", "Option22=E822", "Option21=E823", "Frame14=E825",
                           "Option5=E826", "Option6=E827", "Frame13=E814", "Label19=E819", "Frame16=E815",
                           "Label20=E817", "Label24=E816", "Label21=E473", "Label22=E474", "Label23=E475",
                           "Label13(0)=(I,II,III,IV)", "Label13(1)=(1,2,3,4)"};
        QTest::newRow("8 Liste de fers") << 8
            << QStringList{"Frame19=E1875", "Label25=E1876", "Frame20=E1839", "Option9=E1840",
                           "Option10=E1841", "Option11=E1842", "Frame18=E811", "Check5=E812",
                           "Frame17=E755", "Label26=E756", "Label27=E1877", "Option3=15mm", "Option4=20mm",
                           "Check8=Inverser l'ordre d'impression de la liste de fers"};
        QTest::newRow("0 Général again") << 0
            << QStringList{"Cadre5=E453", "Check7=E847", "Check1=E384", "Check6=E382", "Label12=E849",
                           "Label17=E848", "Label29=E1955", "Cadre4=E705", "Frame7(4)=E321",
                           "Label11(4)=E311", "Etiquette4=E844", "Etiquette6=E845", "Command1=Parcourir..."};
    }

    void choosingATabCaptionsItsControls()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, expected);
        CArmatureForm *f = inst->open();
        // Tab 0 is in front after the load, and clicking it there would change nothing. Going to
        // tab 3 first makes the return a real change of tab.
        if (tab == 0)
            clickTab(f, 3);
        clickTab(f, tab);
        for (const QString &pair : expected) {
            // Takes the text before the first "=". The pair is then rebuilt and compared whole, so
            // a failure shows the control's name with its caption.
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + QLatin1Char('=') + caption(ctl(f, name)), pair);
        }
        // A tab change never sets a tab title again.
        f->tabs()->setTabCaption(tab, QStringLiteral("mine"));
        // Leaves for another tab, 2 when tab 1 is tested and 1 otherwise, because coming back has
        // to be a real change. If captioning a tab also set its title, "mine" would be
        // overwritten.
        clickTab(f, tab == 1 ? 2 : 1);
        clickTab(f, tab);
        QCOMPARE(f->tabs()->tabCaption(tab), QStringLiteral("mine"));
    }

    void layerLabelsFollowTheSelectedAlphabet()
    {
        // 0 selects Option6 and the Arabic numerals, which are not the default. A tab change that
        // fell back to the default set would therefore be noticed.
        inst->writeSection({"alpha_napbar=0"});
        CArmatureForm *f = inst->open();
        const QStringList arabic = CArmatureForm::layerLabels(false);
        const char *const labels[] = {"Label20", "Label21", "Label22", "Label23"};
        // The four labels follow the order of layerLabels: index 0 is Label20 and index 3 is
        // Label23.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(controlState(ctl(f, labels[i])), arabic.at(i));
        // Re-captioning tab 7 keeps the set of the selected option.
        clickTab(f, 7);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(controlState(ctl(f, labels[i])), arabic.at(i));
        QTest::mouseClick(ctl(f, "Option5"), Qt::LeftButton);
        const QStringList roman = CArmatureForm::layerLabels(true);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(controlState(ctl(f, labels[i])), roman.at(i));
        // The loops compare the window with the same function it may take its texts from, so two
        // fixed texts check that the function itself gives the right set.
        QCOMPARE(roman.at(0), QStringLiteral("Nappe I - couleur"));
        QCOMPARE(arabic.at(3), QStringLiteral("Nappe 4"));
        QTest::mouseClick(ctl(f, "Option6"), Qt::LeftButton);
        QCOMPARE(controlState(ctl(f, "Label22")), QStringLiteral("Nappe 3"));
    }

    void withoutVarIniEveryControlShowsItsDefault_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("sep");
        QTest::newRow("point") << QLocale::c() << ".";
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France) << ",";
    }

    void withoutVarIniEveryControlShowsItsDefault()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, sep);
        QLocale::setDefault(locale);
        // Another drive than the one set in init, so that Label14 can show "D:\Quorva\Barres" only
        // by building it from QuorvaDir when the window loads.
        QuorvaDir = QStringLiteral("D:\\Quorva");
        CArmatureForm *f = inst->open();
        // Defaults with a fraction appear with the user's separator, so Text3 shows "2.5" or
        // "2,5"; the whole numbers are the same in both rows. A combo box is written as index and
        // text, so "1:Gc2" is its second entry.
        const QStringList expected = {
            "Text2=20", "Text3=2" + sep + "5", "Text10=1" + sep + "5", "Text15=2" + sep + "8",
            "Text14=0" + sep + "2", "Text18=2" + sep + "5", "Text20=1" + sep + "8", "Text1=20",
            "Text41=99", "Text27=10", "Text40=3", "Text29=ARMZONE_", "Text30=1", "Text31=2", "Text32=3",
            "Text33=4", "Text34=1", "Text35=2", "Text36=3", "Text37=4", "Text22=1", "Text23=1",
            "Text4=2", "Text28=3", "Text26=3", "Text5=ARMINF", "Text6=ARMSUP", "Text7=CACHE",
            "Text8=1", "Text12=4", "Text11=6", "Text9=0", "Text13=2", "Text24=7", "Text17=3",
            "Text25=7", "Text16=10", "Text19=2", "Text21=7", "Text38=Liste de fers.dwt",
            "Text39=Lst_Logo_Quorva.dwg", "Label14=D:\\Quorva\\Barres",
            "Option21=on", "Option22=off", "Option5=on", "Option12=on", "Option1=on", "Option2=off",
            "Option3=on", "Option4=off", "Option9=on",
            "Check7=ticked", "Check6=ticked", "Check2=ticked", "Check1=ticked", "Check5=unticked",
            "Check8=unticked", "Check9=unticked", "Check3=unticked", "Check4=unticked",
            "Combo1=1:Gc2", "LstModif1=0:Attentes", "LstModif2=0:5",
        };
        for (const QString &pair : expected) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + QLatin1Char('=') + controlState(ctl(f, name)), pair);
        }
        auto *comments = f->control<QComboBox>(QStringLiteral("LstModif1"));
        // 17 entries, so the last one has index 16. Checking both the count and the last text
        // notices an entry lost or added at the end.
        QCOMPARE(comments->count(), 17);
        QCOMPARE(comments->itemText(16), QStringLiteral("IVème lit"));
        QCOMPARE(items(f->control<QComboBox>(QStringLiteral("LstModif2"))),
                 QStringList({"5", "10", "15", "20", "25", "30", "40", "50"}));
        QCOMPARE(items(f->control<QComboBox>(QStringLiteral("Combo1"))),
                 QStringList({"Gc1", "Gc2", "Gc3", "Gc4", "Gc5", "Gc7", "Gc10", "Gc15"}));
        QVERIFY(!ctl(f, "Text24")->isEnabled());
        QVERIFY(!ctl(f, "Text25")->isEnabled());
    }

    void aStoredValueSetsItsControl_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        // Text boxes take the value as it stands.
        QTest::newRow("zero is not empty") << "epai_dalle=0" << "Text2" << "0";
        // The load puts any text into the box. Whether it is a number is a matter for later, not
        // for this step.
        QTest::newRow("no number checked at load") << "epai_dalle=abc" << "Text2" << "abc";
        QTest::newRow("case kept") << "x_lay_arm_inf=Arm inf" << "Text5" << "Arm inf";
        QTest::newRow("label") << "Path_barre=E:\\Barres" << "Label14" << "E:\\Barres";
        // In capitals.
        QTest::newRow("laye sup") << "laye=sup" << "Option22" << "on";
        QTest::newRow("laye SUP") << "laye=SUP" << "Option22" << "on";
        QTest::newRow("laye inf") << "laye=inf" << "Option21" << "on";
        // The value is compared as a whole word after being put in capitals: "Inférieure" is not
        // INF, so it selects Option22 just as "sup" does.
        QTest::newRow("laye Inférieure") << "laye=Inférieure" << "Option22" << "on";
        // First two in capitals.
        QTest::newRow("deslim inactif") << "deslim=inactif" << "Option2" << "on";
        QTest::newRow("deslim ACTIVE") << "deslim=ACTIVE" << "Option1" << "on";
        // The first two letters are neither IN nor AC, so the default Option1 is taken.
        QTest::newRow("deslim Non takes the default") << "deslim=Non" << "Option1" << "on";
        // As text, with case.
        QTest::newRow("x_empl_bchamp M") << "x_empl_bchamp=M" << "Option13" << "on";
        QTest::newRow("x_empl_bchamp G") << "x_empl_bchamp=G" << "Option14" << "on";
        QTest::newRow("x_empl_bchamp m") << "x_empl_bchamp=m" << "Option12" << "on";
        QTest::newRow("x_aff_arc 2") << "x_aff_arc=2" << "Option11" << "on";
        QTest::newRow("x_aff_arc 1") << "x_aff_arc=1" << "Option10" << "on";
        // The text "02" is not "2". It matches neither special value and falls to Option9.
        QTest::newRow("x_aff_arc 02") << "x_aff_arc=02" << "Option9" << "on";
        // As a number.
        QTest::newRow("alpha 0") << "alpha_napbar=0" << "Option6" << "on";
        QTest::newRow("alpha 2") << "alpha_napbar=2" << "Option6" << "on";
        // Here the number counts and not the text: "01" is 1 and selects Option5, while 2 and
        // letters select Option6.
        QTest::newRow("alpha 01") << "alpha_napbar=01" << "Option5" << "on";
        QTest::newRow("alpha letters") << "alpha_napbar=abc" << "Option6" << "on";
        QTest::newRow("margin 20") << "margepageslistefers=20" << "Option4" << "on";
        QTest::newRow("margin 20 clears 15") << "margepageslistefers=20" << "Option3" << "off";
        QTest::newRow("margin blanks") << "margepageslistefers= 20 " << "Option4" << "on";
        // 17 is neither of the two margins on offer, so the default of 15 stays selected.
        QTest::newRow("margin 17 takes the default") << "margepageslistefers=17" << "Option3" << "on";
        // A check box is unticked only by a value that is zero as a number, so "00" clears it,
        // while 2, -1 and letters such as "oui" tick it.
        QTest::newRow("check 2") << "arond_arm=2" << "Check7" << "ticked";
        QTest::newRow("check -1") << "sor_rem_lst=-1" << "Check5" << "ticked";
        QTest::newRow("check 0") << "x_trich_bar=0" << "Check1" << "unticked";
        QTest::newRow("check 00") << "x_ded_enrob=00" << "Check6" << "unticked";
        QTest::newRow("check letters") << "aff_nappe_barre=oui" << "Check4" << "ticked";
        // The styles.
        QTest::newRow("style gc10") << "x_style_chtxt_arm=gc10" << "Combo1" << "6:Gc10";
        QTest::newRow("style GC15") << "x_style_chtxt_arm=GC15" << "Combo1" << "7:Gc15";
        // Gc6 is not in the list. The combo box then has no selected entry, index -1, and keeps
        // the stored text in its edit field.
        QTest::newRow("style Gc6 stays typed") << "x_style_chtxt_arm=Gc6" << "Combo1" << "-1:Gc6";
        // Lists: the edit field shows the first entry.
        QTest::newRow("list") << "lst_eca_a=a;;b;" << "LstModif2" << "0:a";
        QTest::newRow("list starting with ;") << "lst_comm_a=;x" << "LstModif1" << "0:";
    }

    void aStoredValueSetsItsControl()
    {
        QFETCH(QString, line);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        inst->writeSection({line});
        CArmatureForm *f = inst->open();
        QCOMPARE(controlState(ctl(f, control)), expected);
    }

    // An entry lies between any two separators, before the first and after the last, and empty
    // ones are kept: "Haut;;Bas;" gives four entries, with an empty one in the middle and one at
    // the end.
    void listsSplitOnEverySeparator_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("two texts, two separators, a final one") << "Haut;;Bas;" << QStringList{"Haut", "", "Bas", ""};
        QTest::newRow("one separator") << ";" << QStringList{"", ""};
        QTest::newRow("blanks beside a separator stay") << "a ; b" << QStringList{"a ", " b"};
    }

    void listsSplitOnEverySeparator()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, entries);
        inst->writeSection({"lst_comm_a=" + value});
        CArmatureForm *f = inst->open();
        QCOMPARE(items(f->control<QComboBox>(QStringLiteral("LstModif1"))), entries);
    }

    void theListsAndOtherKeysAreReadWhole()
    {
        // 60 entries of 9 characters and 59 separators make 599 characters, and the zone name has
        // 300. Reading through a short buffer of fixed size would cut both.
        QStringList longList;
        for (int i = 0; i < 60; ++i)
            longList << QStringLiteral("Comment%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString longText(300, QLatin1Char('x'));
        inst->writeSection({"lst_comm_a=" + longList.join(';'), "x_nZoneA=" + longText}, "Var_Arm");
        CArmatureForm *f = inst->open();
        QCOMPARE(items(f->control<QComboBox>(QStringLiteral("LstModif1"))), longList);
        QCOMPARE(controlState(ctl(f, "Text29")), longText);
    }

    void anEmptyQuorvaDirGivesTheBarFolderAlone()
    {
        // Without the folder the separator still stands, so the label shows "\Barres" with nothing
        // before it.
        QuorvaDir.clear();
        CArmatureForm *f = inst->open();
        QCOMPARE(controlState(ctl(f, "Label14")), QStringLiteral("\\Barres"));
    }

    void theTemplatePickerPutsTheChosenPathIntoItsBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::newRow("template") << "Command3" << "Text38" << "E756" << "E1878";
        QTest::newRow("logo") << "Command4" << "Text39" << "E1877" << "E1879";
    }

    void theTemplatePickerPutsTheChosenPathIntoItsBox()
    {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        CArmatureForm *f = inst->open();
        clickTab(f, 8);
        const QString before = controlState(ctl(f, box));
        CommonDialog seen;
        // The script stands in for the user. It copies the dialog as the window prepared it, and
        // false answers as Annuler would.
        CommonDialog::setScript([&](CommonDialog &d) {
            seen = d;
            return false;
        });
        QTest::mouseClick(ctl(f, button), Qt::LeftButton);
        // The dialog starts with the name the box already holds.
        QCOMPARE(seen.FileName, before);
        QCOMPARE(seen.DialogTitle, title);
        QCOMPARE(seen.Filter, filter);
        QCOMPARE(seen.FilterIndex, 1);
        QCOMPARE(seen.Flags, 0);
        QCOMPARE(controlState(ctl(f, box)), before);  // Cancel changes nothing

        // The same button again, this time with a file chosen. The full path goes into the box,
        // not just the name of the file.
        CommonDialog::setScript([](CommonDialog &d) {
            d.FileName = QStringLiteral("C:\\Modeles\\Plan A.dwg");
            return true;
        });
        QTest::mouseClick(ctl(f, button), Qt::LeftButton);
        QCOMPARE(controlState(ctl(f, box)), QStringLiteral("C:\\Modeles\\Plan A.dwg"));
    }

    void parcourirNamesTheFileEvenAfterCancel()
    {
        CArmatureForm *f = inst->open();
        testsupport::MessageBoxRecorder boxes;
        QString title;
        CommonDialog::setScript([&](CommonDialog &d) {
            title = d.DialogTitle;
            return false;
        });
        auto *browse = f->control<QAbstractButton>(QStringLiteral("Command1"));
        browse->click();  // below the visible page: reached by the keyboard only
        QCOMPARE(title, QStringLiteral("Choix du répertoire des modèles de barre"));
        // The message appears although the dialog was cancelled. No file has been chosen so far,
        // so the text ends after the colon.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.at(0).text, QStringLiteral("Vous avez choisi : "));
        QCOMPARE(boxes.requests.at(0).title, QStringLiteral("Sélecteur de fichiers"));
        QCOMPARE(boxes.requests.at(0).kind, msgbox::Kind::Information);

        // The dialog keeps the name of its last use.
        CommonDialog::setScript([](CommonDialog &d) {
            d.FileName = QStringLiteral("C:\\a\\logo.dwg");
            return true;
        });
        clickTab(f, 8);
        QTest::mouseClick(ctl(f, "Command4"), Qt::LeftButton);
        // This script leaves FileName alone, so the name in the next message can come only from
        // the logo picked just before through Command4. The two buttons share the dialog's last
        // name.
        CommonDialog::setScript([](CommonDialog &) { return false; });
        browse->click();
        QCOMPARE(boxes.requests.last().text, QStringLiteral("Vous avez choisi : C:\\a\\logo.dwg"));
        // Parcourir reports a name but does not store it: the bar folder still shows the value it
        // had at load.
        QCOMPARE(controlState(ctl(f, "Label14")), QStringLiteral("C:\\Quorva\\Barres"));
    }

    void choisirReturnsToTheMenuAndTheNextShowLoadsAfresh()
    {
        inst->writeSection({"epai_dalle=30"});
        CArmatureForm *f = inst->open();
        f->control<TextBox>(QStringLiteral("Text2"))->setText(QStringLiteral("99"));
        QTest::mouseClick(ctl(f, "Command2"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!forms::loaded(QStringLiteral("CArmatureForm")));
        Form *menu = forms::loaded(QStringLiteral("CChoixForm"));
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!inst->ended);

        // Three values keep the cases apart: 30 was stored at the first load, 99 was typed and not
        // saved, and 40 is stored now. Only a window loaded again from var.ini shows 40.
        inst->writeSection({"epai_dalle=40"});
        QTest::mouseClick(menu->control(QStringLiteral("CmdChoixArm")), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The window is looked up again, because f points to the one that Choisir unloaded.
        auto *again = forms::loaded<CArmatureForm>(QStringLiteral("CArmatureForm"));
        QVERIFY(again);
        QCOMPARE(controlState(again->control(QStringLiteral("Text2"))), QStringLiteral("40"));
        QCOMPARE(again->tabs()->Tab(), 0);
        QVERIFY(!inst->ended);
    }

    void aProposOpensBesideAndAnnulerEndsWithoutWriting()
    {
        inst->writeSection({"epai_dalle=30"});
        // Read after the section is written and before the window opens, so that the comparison at
        // the end covers everything the window did.
        const QByteArray before = testsupport::readFile(inst->iniPath());
        CArmatureForm *f = inst->open();
        QTest::mouseClick(ctl(f, "cmdAbout"), Qt::LeftButton);
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        QVERIFY(forms::loaded(QStringLiteral("CArmatureForm")));
        QVERIFY(!inst->ended);
        f->control<TextBox>(QStringLiteral("Text2"))->setText(QStringLiteral("99"));
        QTest::mouseClick(ctl(f, "CmdCancel"), Qt::LeftButton);
        QVERIFY(inst->ended);
        QCOMPARE(testsupport::readFile(inst->iniPath()), before);
        QVERIFY(!QFile::exists(inst->lspPath()));
    }

    void escapePressesNothingAndEnterPressesOk()
    {
        CArmatureForm *f = inst->open();
        ctl(f, "Text2")->setFocus();
        QTest::keyClick(ctl(f, "Text2"), Qt::Key_Escape);
        QVERIFY(!inst->ended);
        QVERIFY(forms::loaded(QStringLiteral("CArmatureForm")));
        // Enter is tested through the window's default button, without a key press, so this test
        // does not end the program or write files.
        QCOMPARE(f->defaultButton(), f->control<QAbstractButton>(QStringLiteral("cmdOK")));
    }

    // Pictures of every tab in the French and German sample catalogues, for
    // a look at whether each caption fits its control.
    void rendersEveryTabForALookAtTheCaptions()
    {
        // The folder lies in the source tree, so the pictures remain after the run for someone to
        // look at. The test itself checks only that the catalogues load and the pictures are
        // saved, not that a caption fits.
        const QString out = QStringLiteral(QUORVA_SOURCE_DIR "/artifacts/screens");
        QVERIFY(QDir().mkpath(out));
        for (const char *lang : {"FRA", "DEU", "ENG", "ITA"}) {
            // The language is set before the catalogue is read, and the window opened after both,
            // because captions are taken from the catalogue at load and when a tab is chosen.
            x_lang = QString::fromLatin1(lang);
            QVERIFY(LoadLegends(QStringLiteral(QUORVA_SAMPLE_LANG)) > 0);
            CArmatureForm *f = inst->open();
            for (int tab = 0; tab < 9; ++tab) {
                clickTab(f, tab);
                // Nine tabs in four languages give 36 pictures, with names such as
                // rebar-FRA-tab0.png.
                QVERIFY(f->grab().save(QStringLiteral("%1/rebar-%2-tab%3.png").arg(out, x_lang).arg(tab)));
            }
            // Closes the window, so that the next language opens a new one and does not find this
            // one with its old captions.
            forms::resetForTests();
        }
    }
};

QTEST_MAIN(TestArmatureForm)
#include "tst_armatureform.moc"
