// The general window: its load, tab re-captioning, the language switch, the
// program-path pickers, its buttons and the field rules of its boxes.
#include "installation.h"

#include "app/program.h"
#include "pages/general/generalform.h"
#include "platform/commondialog.h"
#include "platform/messages.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/paths.h"
#include "shell/pictures.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QtTest>

using testsupport::control;
using testsupport::MessageBoxRecorder;

namespace {

// The general window's installation: start-up runs at each open as Main
// runs it, with catalogues FRA and ENG whose entry n reads "F<n>" and "E<n>".
class Install : public testsupport::PageInstallation<CGeneralForm, testsupport::kGeneral> {
public:
    // Files a test puts into the installation before open(), such as the INI lines of
    // writeVarIni(), are read by that start-up; once the window is open, they reach it only if the
    // test reloads them itself.
    Install()
        : PageInstallation({.user = QStringLiteral("jdupont"),
                            .catalogues = {{QStringLiteral("FRA"), QLatin1Char('F')},
                                           {QStringLiteral("ENG"), QLatin1Char('E')}},
                            .startUp = true})
    {
    }
};

// Entry n of the catalogue whose entries begin with `letter` ("F737").
QString entry(QChar letter, int n)
{
    return QString(letter) + QString::number(n);
}

// A control and the number of its caption, kept without the catalogue's letter so that the same
// samples serve F, E and X: {"Frame7", 775} is checked as "F775" at one time and as "E775" after a
// language switch.
struct Captioned {
    const char *control;
    int entry;
};

// A few controls of each tab with the entry their tab gives them.
const Captioned kTabSamples[6][3] = {
    {{"Frame7", 775}, {"Frame6", 782}, {"Frame9", 774}},
    {{"Box5", 788}, {"Check3", 789}, {"Label2", 786}},
    {{"Box3", 738}, {"Option4(3)", 362}, {"Label28", 2004}},
    {{"Frame1", 749}, {"Etiquette1", 635}, {"Label8", 753}},
    {{"Frame8", 757}, {"Option5(3)", 761}, {"Check2", 762}},
    {{"Frame10", 767}, {"Command6", 773}, {"Command5", 772}},
};

} // namespace

// Each test, and each row of a data-driven one, builds its own Install and opens its own window,
// so nothing typed in one carries over to the next. The MessageBoxRecorder is made before open(),
// which lets a test also count messages raised while the window loads.
class TstGeneralForm : public QObject {
    Q_OBJECT

    static TextBox *box(QWidget *form, const QString &name)
    {
        // Gives null when the name is misspelt or belongs to another kind of control. Callers use
        // the result unchecked, so a wrong name stops the test program instead of failing one
        // comparison.
        return form->findChild<TextBox *>(name);
    }

    // Puts the focus into `w`, making its tab current first.
    static void focusInto(CGeneralForm *form, QWidget *w)
    {
        // A negative tab number means that the control lies on no tab, as the guard below assumes;
        // there is then no tab to choose. The tab already current is not chosen again.
        const int t = form->SSTab1()->tabOf(w);
        if (t >= 0 && t != form->SSTab1()->Tab())
            form->SSTab1()->setTab(t);
        // Comes after the tab change because Qt gives the focus at once only to a widget that is
        // showing, and a control on another tab is not.
        w->setFocus(Qt::OtherFocusReason);
        // Work queued by the change of tab or focus is done here, so that callers can type or
        // compare straight away.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Once for the whole run: the tests look windows up by class name, as in
        // forms::show("CGeneralForm"), which needs the program's windows registered first.
        registerForms(app::program());
    }

    void init()
    {
        // The default locale decides the decimal separator the boxes use. With the C locale a
        // default reads "1.5"; a row wanting "1,5" sets its own locale afterwards, before it opens
        // the window.
        QLocale::setDefault(QLocale::c());
        CommonDialog::setScript({});
    }

    // Runs after a failed test too, since a failing QVERIFY or QCOMPARE merely returns from the
    // test function. What a test changed for the whole process must therefore be undone here and
    // not at the end of the test.
    void cleanup()
    {
        forms::resetForTests();
        // The path button test's script holds references to that test's local variables, which are
        // gone by now; it must not stay installed for a later dialog to call.
        CommonDialog::setScript({});
        QLocale::setDefault(QLocale::c());
    }

    void loadMakesTabZeroCurrentWithItsTitlesAndStoredValues()
    {
        Install install;
        // The two colours differ because their boxes run in the opposite order to their keys:
        // el1=5 is expected in Text35 and el2=1 in Text34. Equal values would not show a swap.
        install.writeVarIni(QStringList{QStringLiteral("[Var_gene]"), QStringLiteral("x_tel_bureau=021 555 00 00"),
                                        QStringLiteral("color_niv_tr_el1=5"), QStringLiteral("color_niv_tr_el2=1")});
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        TabDialog *tabs = form->SSTab1();
        QCOMPARE(tabs->Tab(), 0);
        // At load, tabs 2 and 3 take entries 2001 and 2002. After a language switch the same two
        // tabs take 738 and 739, as the language test expects, so the two lists of titles must not
        // be merged.
        const int titles[] = {737, 730, 2001, 2002, 740, 741};
        for (int t = 0; t < 6; ++t)
            QCOMPARE(tabs->tabCaption(t), entry('F', titles[t]));
        QCOMPARE(form->windowTitle(), entry('F', 715));
        QCOMPARE(caption(control(form, "Command7")), entry('F', 520));
        QCOMPARE(caption(control(form, "cmdAbout")), entry('F', 713));
        QCOMPARE(caption(control(form, "CmdCancel")), entry('F', 300));
        // This caption is fixed text and not a catalogue entry, so it stays the same in either
        // language.
        QCOMPARE(caption(control(form, "cmdOK")), QStringLiteral("OK"));
        QCOMPARE(caption(control(form, "Frame7")), entry('F', 775));
        QCOMPARE(box(form, "Val19")->text(), QStringLiteral("021 555 00 00"));
        // The INI lines above have no value for this box, so it shows its default, which does not
        // come from the catalogue: its text has no F and number.
        QCOMPARE(box(form, "Val15")->text(), QStringLiteral("Nom du bureau"));
        QCOMPARE(box(form, "Text35")->text(), QStringLiteral("5"));
        QCOMPARE(box(form, "Text34")->text(), QStringLiteral("1"));
        // No option is stored in the INI lines either, so these are the choices the page makes by
        // itself, one in each of four option groups.
        QVERIFY(control<QAbstractButton>(form, "Option1(1)")->isChecked());
        QVERIFY(control<QAbstractButton>(form, "Option2(0)")->isChecked());
        QVERIFY(control<QAbstractButton>(form, "Option4(4)")->isChecked());
        QVERIFY(control<QAbstractButton>(form, "Option5(0)")->isChecked());
        // The second language option cannot be clicked when the program starts in French; the
        // language test has to reach English another way for this reason.
        QVERIFY(!control(form, "Option5(1)")->isEnabled());
        QVERIFY(boxes.requests.isEmpty());
    }

    // These controls count as visible and stay in the Tab order, and are out of sight merely
    // because they are placed outside the window. Hiding them properly would take them out of the
    // focus chain, as Qt skips hidden widgets.
    void theHiddenControlsLieBeyondTheClientAreaAndTakeTheFocus()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        for (const char *name : {"Text4", "Text19", "Text27", "Text28", "Text3", "Command8", "Command9"}) {
            QWidget *w = control(form, name);
            QVERIFY2(w && visibleProperty(w), name);
            QVERIFY2(!form->rect().intersects(w->geometry()), name);
            QVERIFY2(w->focusPolicy() & Qt::TabFocus, name);
        }
        // The default button is one of the controls out of sight, not OK. Enter pressed in a box
        // therefore does not save and end the program, which enterAndEscapeInABoxDoNothing relies
        // on.
        QCOMPARE(form->defaultButton(), control<QAbstractButton>(form, "Command9"));
        for (int i = 1; i <= 6; ++i) {
            auto *picture = control<PictureControl>(form, qPrintable(QStringLiteral("Image%1").arg(i)));
            QVERIFY(picture);
            // A picture is held by name, so a control can exist and still name a picture that the
            // program does not have; the name is printed on failure.
            QVERIFY2(pictures::has(picture->picture()), qPrintable(picture->picture()));
        }
    }

    void choosingATabRecaptionsItsControlsAndLeavesTheBoxes()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        // Replacing the catalogue behind the open window tells new captions from old: a caption
        // set again reads "X775", one left alone still reads "F775".
        install.writeCatalogue(QStringLiteral("FRA"), QLatin1Char('X'));
        LoadLegends(QuorvaDir + QStringLiteral("\\Lang\\"));
        // Counts down because the window opens on tab 0. Going through the others first makes the
        // choice of tab 0 a real change of tab, so it too sets its captions.
        for (int t = 5; t >= 0; --t) {
            form->SSTab1()->setTab(t);
            for (const Captioned &c : kTabSamples[t])
                QCOMPARE(caption(control(form, c.control)), entry('X', c.entry));
        }
        QCOMPARE(box(form, "Val15")->text(), QStringLiteral("Nom du bureau"));
        QCOMPARE(box(form, "Val20")->text(), QStringLiteral("No de fax"));
        // Choosing a tab captions the controls on it but not the tab headings, which keep the text
        // they got at load, here "F2001".
        QCOMPARE(form->SSTab1()->tabCaption(2), entry('F', 2001));
    }

    // The option is both the index of the language button, as in Option5(0), and the argument of
    // ApplyLanguage; the letter is the one that begins each entry of that language's catalogue.
    void aLanguageOptionReloadsTheCatalogueAndRecaptionsEveryTab_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QChar>("letter");
        QTest::newRow("Français") << 0 << "FRA" << QChar('F');
        QTest::newRow("Anglais") << 1 << "ENG" << QChar('E');
    }

    void aLanguageOptionReloadsTheCatalogueAndRecaptionsEveryTab()
    {
        QFETCH(int, option);
        QFETCH(QString, lang);
        QFETCH(QChar, letter);
        Install install;
        // Starting in the other language shows that every caption changes.
        install.writeVarIni(QStringList{QStringLiteral("[Var_gene]"),
                                        QStringLiteral("x_lang=") + (option == 0 ? "ENG" : "FRA")});
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        // French is chosen by a real click, with the program started in English. For English the
        // program starts in French, where Option5(1) is disabled and would ignore a click, so the
        // handler is called directly.
        if (option == 0) {
            focusInto(form, control(form, "Option5(0)"));
            QTest::mouseClick(control(form, "Option5(0)"), Qt::LeftButton);
        } else {
            form->ApplyLanguage(option);
        }

        QCOMPARE(x_lang, lang);
        // The program's own messages change language with the catalogue.
        QCOMPARE(messages::text(messages::NothingSaved), messages::text(messages::NothingSaved, lang));
        // In the English case the test has chosen no tab and the window opened on tab 0, so it is
        // ApplyLanguage that leaves tab 4 current.
        QCOMPARE(form->SSTab1()->Tab(), 4);
        QCOMPARE(form->windowTitle(), entry(letter, 715));
        QCOMPARE(caption(control(form, "Command7")), entry(letter, 520));
        // The headings are compared before any tab is chosen below: the switch itself must renew
        // them, since choosing a tab does not.
        const int titles[] = {737, 730, 738, 739, 740, 741};
        for (int t = 0; t < 6; ++t)
            QCOMPARE(form->SSTab1()->tabCaption(t), entry(letter, titles[t]));
        for (int t = 0; t < 6; ++t) {
            form->SSTab1()->setTab(t);
            for (const Captioned &c : kTabSamples[t])
                QCOMPARE(caption(control(form, c.control)), entry(letter, c.entry));
        }
        QVERIFY(boxes.requests.isEmpty());
    }

    // The title is the number of the catalogue entry expected as the dialog's title: for Command1
    // the dialog must read "F792". The filter is entry 797 for all six buttons.
    void aPathButtonOpensTheDialogOnItsBoxAndTakesTheChosenFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("title");
        QTest::newRow("Explorer") << "Command1" << "Text11" << 792;
        QTest::newRow("Calculatrice") << "Command2" << "Text12" << 793;
        QTest::newRow("WordPad") << "Command3" << "Text13" << 794;
        QTest::newRow("Bloc-Notes") << "Command4" << "Text14" << 795;
        QTest::newRow("Personnel") << "Command5" << "Text15" << 796;
        QTest::newRow("Acrobat Reader") << "Command6" << "Text18" << 798;
    }

    void aPathButtonOpensTheDialogOnItsBoxAndTakesTheChosenFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, boxName);
        QFETCH(int, title);
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        // Leftovers of an earlier use of the shared dialog. The button must set both again before
        // it opens the dialog, which the expected index 1 and flags 0 show.
        form->CommonDialog1.Flags = 4;
        form->CommonDialog1.FilterIndex = 2;
        box(form, boxName)->setBoxText(QStringLiteral("C:\\WINNT\\EXPLORER.EXE"));
        CommonDialog seen;
        bool choose = true;
        // Stands in for the user at the dialog. The copy is taken before a file is chosen, so it
        // holds what the button passed in; the return value says whether a file was chosen or the
        // dialog cancelled. Because the variables are captured by reference, changing choose later
        // alters this same script.
        CommonDialog::setScript([&](CommonDialog &d) {
            seen = d;
            if (choose)
                d.FileName = QStringLiteral("D:\\Outils\\Mon prog.exe");
            return choose;
        });
        auto *b = form->findChild<QAbstractButton *>(button);
        b->click();
        QCOMPARE(seen.FileName, QStringLiteral("C:\\WINNT\\EXPLORER.EXE"));
        QCOMPARE(seen.DialogTitle, entry('F', title));
        QCOMPARE(seen.Filter, entry('F', 797));
        QCOMPARE(seen.FilterIndex, 1);
        QCOMPARE(seen.Flags, 0);
        QCOMPARE(box(form, boxName)->text(), QStringLiteral("D:\\Outils\\Mon prog.exe"));

        // Second round, cancelled: the dialog opens on the path chosen in the first round, and the
        // box keeps that path.
        choose = false;
        b->click();
        QCOMPARE(seen.FileName, QStringLiteral("D:\\Outils\\Mon prog.exe"));
        QCOMPARE(box(form, boxName)->text(), QStringLiteral("D:\\Outils\\Mon prog.exe"));
        QVERIFY(boxes.requests.isEmpty());
    }

    void choisirUnloadsTheWindowAndShowsTheMenu()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        // Typed but never saved. The window shown again further down is a new one that reads its
        // values afresh, so it has the default 860 and not 999.
        box(form, "Val0")->setBoxText(QStringLiteral("999"));
        control<QAbstractButton>(form, "Command7")->click();
        // Lets an unload that was put off until the event loop runs take place before the loaded
        // windows are looked up.
        QCoreApplication::processEvents();
        QVERIFY(!forms::loaded(QStringLiteral("CGeneralForm")));
        QVERIFY(forms::loaded(QStringLiteral("CChoixForm")));
        QVERIFY(!install.ended);
        auto *again = qobject_cast<CGeneralForm *>(forms::show(QStringLiteral("CGeneralForm")));
        QVERIFY(again);
        QCOMPARE(box(again, "Val0")->text(), QStringLiteral("860"));
    }

    // Only the language follows the user back to the page: the one chosen
    // last is selected again and OK writes it.
    void aLanguageChosenSurvivesAReturnToTheMenu()
    {
        Install install;
        // Starting from English makes the French found later in the window and in both files the
        // result of the click and not of a default.
        install.writeVarIni(QStringList{QStringLiteral("[Var_gene]"), QStringLiteral("x_lang=ENG")});
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        QVERIFY(control<QAbstractButton>(form, "Option5(1)")->isChecked());
        focusInto(form, control(form, "Option5(0)"));
        QTest::mouseClick(control(form, "Option5(0)"), Qt::LeftButton);
        // An ordinary value changed alongside the language, to show the difference: on return the
        // box is back at 860 while the language is still French.
        box(form, "Val0")->setBoxText(QStringLiteral("999"));
        control<QAbstractButton>(form, "Command7")->click();
        QCoreApplication::processEvents();
        auto *menu = forms::loaded(QStringLiteral("CChoixForm"));
        QVERIFY(menu);
        control<QAbstractButton>(menu, "CmdChoixGeneral")->click();
        QCoreApplication::processEvents();

        auto *again = forms::loaded<CGeneralForm>(QStringLiteral("CGeneralForm"));
        QVERIFY(again);
        QCOMPARE(again->windowTitle(), entry('F', 715));
        QVERIFY(control<QAbstractButton>(again, "Option5(0)")->isChecked());
        QVERIFY(!control<QAbstractButton>(again, "Option5(1)")->isChecked());
        QCOMPARE(box(again, "Val0")->text(), QStringLiteral("860"));
        control<QAbstractButton>(again, "cmdOK")->click();
        QVERIFY(install.ended);
        // OK writes the language to two files, the INI file that the program reads back and the
        // AutoLISP file; both must have changed from ENG to FRA.
        QVERIFY(testsupport::lines(testsupport::readFile(install.iniPath())).contains(QStringLiteral("x_lang=FRA")));
        QVERIFY(testsupport::lines(testsupport::readFile(install.lspPath()))
                    .contains(QStringLiteral("(setq x_lang \"FRA\");Langue français ")));
        QVERIFY(boxes.requests.isEmpty());
    }

    void aboutShowsTheAboutBoxBesideTheWindow()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        control<QAbstractButton>(form, "cmdAbout")->click();
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        // The click returns with both windows loaded, and the general window is still the same
        // object, not one built again.
        QCOMPARE(forms::loaded(QStringLiteral("CGeneralForm")), form);
    }

    void cancelEndsTheProgramWritingNothing()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        control<QAbstractButton>(form, "CmdCancel")->click();
        QVERIFY(install.ended);
        // The test writes no file of its own into the user folder, so anything found there would
        // have been saved by the program.
        QVERIFY(install.userFiles().isEmpty());
    }

    void enterAndEscapeInABoxDoNothing()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        TextBox *val1 = box(form, "Val1");
        focusInto(form, val1);
        // Keys are sent to the box and not to the window, so that they take the path of real
        // typing: the box sees them first, and whatever it leaves may reach the default button.
        QTest::keyClick(val1, Qt::Key_Return);
        QTest::keyClick(val1, Qt::Key_Escape);
        QVERIFY(!install.ended);
        QCOMPARE(forms::loaded(QStringLiteral("CGeneralForm")), form);
        QVERIFY(install.userFiles().isEmpty());
        QVERIFY(boxes.requests.isEmpty());
    }

    void theCloseBoxUnloadsTheWindow()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        form->close();
        // As with Command7, the window may go only once pending events have run.
        QCoreApplication::processEvents();
        QVERIFY(!forms::loaded(QStringLiteral("CGeneralForm")));
        QVERIFY(install.userFiles().isEmpty());
    }

    // Each row types a text into a box, leaves it and gives the text expected afterwards. Where a
    // message is expected the text stays as typed, since the user is to correct it.
    void aBoxLeavingTheFocusAppliesItsRule_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("boxName");
        // Used only for the pair Text16 and Text17, whose rules compare the two boxes; for other
        // boxes it is ignored.
        QTest::addColumn<QString>("other");      // the text put in the pair's other box first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("message");
        const QLocale point = QLocale::c();
        const QLocale comma(QLocale::French, QLocale::France);
        QTest::newRow("font emptied") << point << "Text1" << "" << "" << "ARIAL" << false;
        QTest::newRow("layer emptied") << point << "Val4" << "" << "" << "CADRE" << false;
        QTest::newRow("office two blanks") << point << "Val15" << "" << "  " << "  " << false;
        QTest::newRow("office fax emptied") << point << "Val20" << "" << "" << "No de fax" << false;
        QTest::newRow("width emptied") << point << "Val0" << "" << "" << "860" << false;
        // An emptied box gets its default back in the locale's own notation: "1.5" with a point,
        // "1,5" with a comma.
        QTest::newRow("GC1 emptied, point") << point << "Val7" << "" << "" << "1.5" << false;
        QTest::newRow("GC1 emptied, comma") << comma << "Val7" << "" << "" << "1,5" << false;
        QTest::newRow("compression emptied, comma") << comma << "Val6" << "" << "" << "0,7" << false;
        QTest::newRow("offset leading dot") << point << "Val3" << "" << ".5" << "0.5" << false;
        QTest::newRow("offset lone point") << point << "Val3" << "" << "." << "." << true;
        QTest::newRow("obliquing stays negative") << point << "Val5" << "" << "-12" << "-12" << false;
        QTest::newRow("obliquing leading dot") << point << "Val5" << "" << ".5" << "0.5" << false;
        // The sign is dropped and the number written anew, which also removes the trailing zero:
        // "-0.70" becomes "0.7". Obliquing, two rows up, may stay negative.
        QTest::newRow("compression made positive") << point << "Val6" << "" << "-0.70" << "0.7" << false;
        QTest::newRow("GCC height emptied") << point << "Text4" << "" << "" << "3.5" << false;
        // The limit and the replacement differ: 256 is accepted, but anything above it, even
        // 256.5, becomes 255. The size counts and not the sign, so -300 becomes 255 as well.
        QTest::newRow("frame colour 300") << point << "Val2" << "" << "300" << "255" << false;
        QTest::newRow("frame colour 256") << point << "Val2" << "" << "256" << "256" << false;
        QTest::newRow("frame colour 256.5") << point << "Val2" << "" << "256.5" << "255" << false;
        QTest::newRow("frame colour -300") << point << "Val2" << "" << "-300" << "255" << false;
        QTest::newRow("GCC colour emptied") << point << "Text19" << "" << "" << "4" << false;
        QTest::newRow("level colour letters") << point << "Text29" << "" << "abc" << "abc" << true;
        QTest::newRow("level colour blanks") << point << "Text36" << "" << "  " << "  " << true;
        // 1E+39 is beyond the range of a single-precision number, about 3.4E+38. In a colour box
        // it counts as too large and gives 255; the frame length, which has no such limit, keeps
        // it.
        QTest::newRow("level colour 1E+39") << point << "Text29" << "" << "1E+39" << "255" << false;
        QTest::newRow("level font letters") << point << "Text32" << "" << "abc" << "abc" << false;
        QTest::newRow("frame length 1E+39") << point << "Val1" << "" << "1E+39" << "1E+39" << false;
        QTest::newRow("zoom 255 stays") << point << "Text5" << "" << "255" << "255" << false;
        // A zoom box takes up to 255 and otherwise falls back on its own default, which follows
        // its place in the row: Text5 gives 1, Text8 gives 4, Text10 gives 6.
        QTest::newRow("zoom 256 gives 1") << point << "Text5" << "" << "256" << "1" << false;
        QTest::newRow("zoom -300 gives 6") << point << "Text10" << "" << "-300" << "6" << false;
        QTest::newRow("zoom 12.5 stays") << point << "Text7" << "" << "12.5" << "12.5" << false;
        QTest::newRow("zoom 1E+39 gives 4") << point << "Text8" << "" << "1E+39" << "4" << false;
        QTest::newRow("zoom emptied") << point << "Text9" << "" << "" << "5" << false;
        // The start must stay below the end. If not, it becomes the end less one: 10 at 10 gives
        // 9, and 150 above 50 gives 49. With letters as the end there is nothing to compare, so 5
        // stays.
        QTest::newRow("start 5 below 10") << point << "Text16" << "10" << "5" << "5" << false;
        QTest::newRow("start 10 at 10") << point << "Text16" << "10" << "10" << "9" << false;
        QTest::newRow("start 150 above 50") << point << "Text16" << "50" << "150" << "49" << false;
        QTest::newRow("start letters") << point << "Text16" << "10" << "abc" << "abc" << true;
        QTest::newRow("start 5, end letters") << point << "Text16" << "abc" << "5" << "5" << false;
        // The end must lie above the start, or it becomes the start plus one: 3 with start 5 gives
        // 6. A typed 150 is cut to 99, yet an emptied end with start 99 gives 100.
        QTest::newRow("end 3 below 5") << point << "Text17" << "5" << "3" << "6" << false;
        QTest::newRow("end emptied, start 5") << point << "Text17" << "5" << "" << "6" << false;
        QTest::newRow("end 150, start 0") << point << "Text17" << "0" << "150" << "99" << false;
        QTest::newRow("end emptied, start 99") << point << "Text17" << "99" << "" << "100" << false;
        QTest::newRow("object snap has no rule") << point << "Text27" << "" << "abc" << "abc" << false;
        QTest::newRow("path has no rule") << point << "Text11" << "" << "" << "" << false;
    }

    void aBoxLeavingTheFocusAppliesItsRule()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, boxName);
        QFETCH(QString, other);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, message);
        // Set before the window is opened, so that the values loaded and the rules applied later
        // use the same decimal separator.
        QLocale::setDefault(locale);
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        QVERIFY(form);
        // The partner is filled before the box under test gets the focus, because the rule reads
        // it at the moment the box is left.
        if (boxName == QLatin1String("Text16"))
            box(form, "Text17")->setBoxText(other);
        else if (boxName == QLatin1String("Text17"))
            box(form, "Text16")->setBoxText(other);
        // Leave for a button beside the box, on the same tab or under the tabs.
        EXPECT_RULE_ON_LEAVING(install, boxes, form, boxName, typed, expected, message, "cmdAbout", false);
        // A refused text is left selected, so the user's next key replaces it.
        if (message)
            QCOMPARE(box(form, boxName)->selectedText(), typed);
    }

    void enteringABoxWithARuleSelectsItsWholeText()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        for (const char *name : {"Val0", "Text16", "Val15"}) {
            TextBox *b = box(form, name);
            // focusInto gives a reason other than the Tab key, so the selection seen here is the
            // box's own doing and not Qt's usual selecting on Tab.
            focusInto(form, b);
            QCOMPARE(b->selectedText(), b->text());
        }
        // The path boxes and the object-snap boxes have no such behaviour:
        // reached with the Tab key they keep the cursor where it was.
        for (const char *name : {"Text11", "Text18", "Text27", "Text28"}) {
            TextBox *b = box(form, name);
            QVERIFY2(!b->selectAllOnFocus(), name);
            focusInto(form, b);
            b->setBoxText(QStringLiteral("C:\\WINNT\\EXPLORER.EXE"));
            // The focus has to leave the box first, or giving it back would be no change. The tab
            // heading is used because going there keeps the current tab, and with it the box, on
            // screen.
            form->SSTab1()->headerWidget()->setFocus();
            // The Tab reason is the strict case: a plain Qt line edit selects its whole text when
            // reached this way, so the box must actively prevent it.
            b->setFocus(Qt::TabFocusReason);
            QVERIFY2(b->hasFocus(), name);
            QVERIFY2(!b->hasSelectedText(), name);
            QCOMPARE(b->cursorPosition(), 0);
        }
    }

    void theValidationMessageBringsTheFocusBackAcrossTabs()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        TextBox *val3 = box(form, "Val3");
        focusInto(form, val3);
        val3->setText(QStringLiteral("abc"));
        // The user chooses another tab: the box's rule runs first and keeps
        // the user on its tab.
        form->SSTab1()->setTab(3);
        QCoreApplication::processEvents();

        // Exactly one message: neither returning to the first tab nor giving the focus back may
        // run the rule a second time.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(form->SSTab1()->Tab(), 0);
        QCOMPARE(QApplication::focusWidget(), val3);
        QCOMPARE(val3->text(), QStringLiteral("abc"));
    }

    void okWhileTheFocusedBoxFailsItsRuleSavesNothing()
    {
        Install install;
        MessageBoxRecorder boxes;
        CGeneralForm *form = install.open();
        TextBox *text29 = box(form, "Text29");
        focusInto(form, text29);
        text29->setText(QStringLiteral("abc"));
        // Enter would press the default button; a click on OK without the
        // focus moving is what reaches the writer with the box still focused.
        control<QAbstractButton>(form, "cmdOK")->click();

        // click() does not move the focus, so the box was never left and its rule did not run that
        // way. The single message shows that OK checks the focused box itself before it writes.
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY(!install.ended);
        // Tab 2 is where focusInto went to reach the box; the refused OK leaves the user there,
        // with the faulty text in focus.
        QCOMPARE(form->SSTab1()->Tab(), 2);
        QCOMPARE(QApplication::focusWidget(), text29);
        QVERIFY(install.userFiles().isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the test class, with its Q_OBJECT, is declared in a source file and not in a header.
QTEST_MAIN(TstGeneralForm)
#include "tst_generalform.moc"
