// The general section of var.ini: every key read whole as it is stored, an
// empty result taking the key's default (a real default in the user's number
// format), and each kind of control set from its value.
#include <QtTest>

#include "pages/general/vargene.h"
#include "platform/messages.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/paths.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QRadioButton>
#include <memory>

namespace {

using testsupport::windowsPath;

// One expected row of the settings table, kept apart from generalSettings() so that a changed key,
// order or default there shows up as a failure.
struct ExpectedDefault {
    const char *key;
    const char *value;  // with "." where a real default shows the decimal separator
    // Marks the values whose point is a decimal separator. Without it the comparison would also
    // turn the point in C:\WINNT\EXPLORER.EXE into a comma. Whole numbers such as "4" leave it
    // false, as they have no separator to show.
    bool real = false;
};

// The keys in the order the loader reads them, with their defaults.
const ExpectedDefault kDefaults[] = {
    {"osmocfg1", "0"}, {"osmocfg2", "0"}, {"cadre_usery", "860"}, {"cadre_userx", "1600"},
    {"cadre_couleur", "2"}, {"cadre_decal", "5"}, {"cadre_layer", "CADRE1"}, {"x_def_ounit", "1"},
    {"x_def_punit", "0"}, {"x_incli", "0"}, {"x_compress", "0.7", true}, {"x_ht_gc1", "1.5", true},
    {"x_ht_gc2", "2.5", true}, {"x_ht_gc3", "3.5", true}, {"x_ht_gc4", "4"}, {"x_ht_gc5", "5"},
    {"x_ht_gc7", "7"}, {"x_ht_gc10", "10"}, {"x_ht_gc15", "15"}, {"x_ht_gcc", "3.5", true},
    {"x_color_gcc", "4"}, {"x_chtlay", "0"}, {"color_niv_tr_pl1", "3"}, {"color_niv_tr_cp1", "2"},
    {"color_niv_tr_cp2", "2"}, {"color_niv_tr_pl2", "3"}, {"color_niv_tr_el1", "3"},
    {"color_niv_tr_el2", "3"}, {"X_style_niv", "ARIAL"}, {"color_niv_txt", "6"}, {"x_ht_niv", "3"},
    {"color_niv_att", "7"}, {"fact_niv_ins", "1"}, {"x_nom_bureau", "Nom du bureau"},
    {"x_adresse_bureau", "Adresse du bureau"}, {"x_code_bureau", "N postal"},
    {"x_lieu_bureau", "Ville"}, {"x_tel_bureau", "No de téléphone"}, {"x_fax_bureau", "No de fax"},
    {"x_style_txt1", "ROMANS"}, {"x_style_txt2", "ROMANS"}, {"x_style_txt3", "ROMANS"},
    {"x_style_txt4", "ROMANS"}, {"x_style_txt5", "ROMANS"}, {"x_style_txt7", "ROMANS"},
    {"x_style_txt10", "ROMANS"}, {"x_style_txt15", "ROMANS"}, {"x_style_cot", "ROMANS"},
    {"x_val_deb_new_barre", "0"}, {"x_val_fin_new_barre", "99"}, {"x_chttt", "2"},
    {"x_lang", "FRA"}, {"affilogoQVX", "1"}, {"AffiProfil", "1"}, {"x_color_zm10", "1"},
    {"x_color_zm20", "2"}, {"x_color_zm50", "3"}, {"x_color_zm100", "4"}, {"x_color_zm200", "5"},
    {"x_color_zm500", "6"}, {"Path_Win1", "C:\\WINNT\\EXPLORER.EXE"},
    {"Path_Win2", "C:\\WINNT\\SYSTEM32\\CALC.EXE"},
    {"Path_Win3", "C:\\PROGRAM FILES\\WINDOWS NT\\ACCESSOIRES\\WORDPAD.EXE"},
    {"Path_Win4", "C:\\WINNT\\NOTEPAD.EXE"},
    {"Path_Win6", "C:\\PROGRAM FILES\\ADOBE\\ACROBAT\\READER.EXE"}, {"Path_Win5", ""},
};

// The controls of the general window that the table sets, in their frames.
const ControlRow kControls[] = {
    {Ctl::TextBox, "Val0", nullptr, "", 0, 0, 900, 300},
    {Ctl::TextBox, "Val6", nullptr, "", 0, 300, 900, 300},
    {Ctl::Frame, "Frame5", nullptr, "", 1000, 0, 1500, 1200},
    {Ctl::Option, "Option1(0)", "Frame5", "mm", 100, 200, 1000, 250},
    {Ctl::Option, "Option1(1)", "Frame5", "cm", 100, 500, 1000, 250},
    {Ctl::Option, "Option1(2)", "Frame5", "m", 100, 800, 1000, 250},
    {Ctl::Frame, "Box4", nullptr, "", 2600, 0, 1500, 1500},
    {Ctl::Option, "Option4(3)", "Box4", "Aucun", 100, 200, 1000, 250},
    {Ctl::Option, "Option4(4)", "Box4", "Texte dynamique", 100, 500, 1000, 250, ctlflag::Selected},
    {Ctl::Option, "Option4(5)", "Box4", "Texte sur une ligne", 100, 800, 1000, 250},
    {Ctl::Option, "Option4(6)", "Box4", "Texte paragraphe", 100, 1100, 1000, 250},
    {Ctl::Frame, "Frame8", nullptr, "", 4200, 0, 1500, 1500},
    {Ctl::Option, "Option5(0)", "Frame8", "Français", 100, 200, 1000, 250, ctlflag::Selected},
    {Ctl::Option, "Option5(1)", "Frame8", "Anglais", 100, 500, 1000, 250, ctlflag::Disabled},
    {Ctl::Option, "Option5(2)", "Frame8", "Allemand", 100, 800, 1000, 250, ctlflag::Disabled},
    {Ctl::Option, "Option5(3)", "Frame8", "Italien", 100, 1100, 1000, 250, ctlflag::Disabled},
    {Ctl::Check, "Check1", nullptr, "", 0, 1600, 1000, 250},
    {Ctl::Check, "Check2", nullptr, "", 0, 1900, 1000, 250},
    {Ctl::Check, "Check3", nullptr, "", 0, 2200, 1000, 250},
};

} // namespace

// The loader works through globals: VariablesDir and CurrentUser lead it to var.ini, and it fills
// VarGene and x_lang. Each test therefore sets up the folder and the globals, calls LoadVarGene(),
// and then looks at the map or at controls filled from it.
class VarGeneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // The path must agree with the VariablesDir and CurrentUser that init() sets. Bytes are taken
    // rather than text, so that a row decides its own line ends and ANSI characters.
    void writeVarIni(const QByteArray &bytes)
    {
        testsupport::writeFile(m_dir->filePath(QStringLiteral("vars/u1/var.ini")), bytes);
    }

private slots:
    void init()
    {
        // init() runs before each data row too, so a var.ini written by one row is not there for
        // the next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The user's folder exists even when a test writes no var.ini, so those tests cover a
        // missing file and not a missing folder.
        QDir(m_dir->path()).mkpath(QStringLiteral("vars/u1"));
        // LoadVarGene() takes no argument, so the folder and the user must be in place before it
        // is called.
        VariablesDir = windowsPath(m_dir->filePath(QStringLiteral("vars")));
        CurrentUser = QStringLiteral("u1");
        // Emptied so that a value loaded by an earlier row cannot make a later one pass.
        VarGene.clear();
        x_lang.clear();
    }

    void cleanup()
    {
        // The locale and the message language are both process-wide. The second changes with each
        // load, even in tests that never mention it, so both are put back here.
        QLocale::setDefault(QLocale::c());
        messages::setLanguage(QString());
        // Destroying the QTemporaryDir deletes the folder from disk.
        m_dir.reset();
    }

    void withoutVarIniEveryKeyTakesItsDefault_data()
    {
        // United States English shares the point with the C locale; French has the comma and is
        // the row where the real defaults change.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point") << QLocale::c();
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France);
    }
    void withoutVarIniEveryKeyTakesItsDefault()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        LoadVarGene();
        const auto rows = generalSettings();
        // Checked before the loop, which uses one index for both tables and would run past the end
        // of kDefaults if the settings had more rows.
        QCOMPARE(rows.size(), std::size(kDefaults));
        // The same count in the map means that no key is missing and no extra one was added.
        QCOMPARE(VarGene.size(), qsizetype(std::size(kDefaults)));
        for (size_t i = 0; i < rows.size(); ++i) {
            const ExpectedDefault &e = kDefaults[i];
            // Comparing by position also fixes the order of the settings.
            QCOMPARE(QString::fromUtf8(rows[i].key), QString::fromUtf8(e.key));
            QString expected = QString::fromUtf8(e.value);
            // With French, x_ht_gc1 is expected as "1,5", while x_ht_gc4 stays "4".
            if (e.real)
                expected.replace(QLatin1Char('.'), locale.decimalPoint());
            QCOMPARE(VarGene.value(QString::fromUtf8(e.key)), expected);
        }
        // The language is held twice, in the map and in x_lang, and the default must reach both.
        QCOMPARE(x_lang, QStringLiteral("FRA"));
    }

    void aStoredValueIsTakenAsItIs_data()
    {
        QTest::addColumn<QByteArray>("varIni");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QString longValue;
        // The letters run through the alphabet instead of repeating one, so a shifted or shortened
        // value differs. The last index, 299, gives 299 % 26 = 13, the letter N.
        for (int i = 0; i < 300; ++i)
            longValue += QChar(u'A' + i % 26);

        // A key that is present but empty counts as absent and takes 860. The next row is its
        // counterpart: "0" is a value and must not be replaced.
        QTest::newRow("empty value takes the default") << QByteArray("[Var_gene]\r\ncadre_usery=\r\n") << "cadre_usery" << "860";
        QTest::newRow("0 stays 0") << QByteArray("[Var_gene]\r\ncadre_usery=0\r\n") << "cadre_usery" << "0";
        // Loading does not judge numbers: abc reaches the map, and from there the box.
        QTest::newRow("not a number stays") << QByteArray("[Var_gene]\r\ncadre_usery=abc\r\n") << "cadre_usery" << "abc";
        // Just the defaults are put in the user's format; a stored real keeps its own digits, here
        // the trailing zero.
        QTest::newRow("a real is not reformatted") << QByteArray("[Var_gene]\r\nx_compress=0.50\r\n") << "x_compress" << "0.50";
        // The default of Path_Win5 is itself empty, so the result stays empty. QString compares
        // null and empty as equal, so either satisfies the row.
        QTest::newRow("empty text default") << QByteArray("[Var_gene]\r\nPath_Win5=\r\n") << "Path_Win5" << "";
        QTest::newRow("text default 99") << QByteArray("[Var_gene]\r\nx_val_fin_new_barre=\r\n") << "x_val_fin_new_barre" << "99";
        QTest::newRow("300 characters load whole")
            << QByteArray("[Var_gene]\r\nx_nom_bureau=") + longValue.toLatin1() + "\r\n"
            << "x_nom_bureau" << longValue;
        // Byte E9 is é in the ANSI code page. The literal is split after it because the a of "ans"
        // is a hexadecimal digit, which the compiler would otherwise take into the escape.
        QTest::newRow("ANSI text") << QByteArray("[Var_gene]\r\nx_lieu_bureau=Orl\xe9" "ans\r\n") << "x_lieu_bureau" << QStringLiteral("Orléans");
        // Section and keys are spelled here in another letter case than in the settings. They must
        // still be found, and the map must hold them under the settings' spelling, such as
        // Path_Win1 for path_win1.
        const QByteArray written = "[Var_Gene]\r\npath_win1=D:\\Outils\\x.exe\r\naffiprofil=0\r\nX_LANG=ENG\r\n";
        QTest::newRow("section Var_Gene, path_win1") << written << "Path_Win1" << "D:\\Outils\\x.exe";
        QTest::newRow("section Var_Gene, affiprofil") << written << "AffiProfil" << "0";
        QTest::newRow("section Var_Gene, X_LANG") << written << "x_lang" << "ENG";
        QTest::newRow("other keys keep their defaults") << written << "Path_Win2" << "C:\\WINNT\\SYSTEM32\\CALC.EXE";
        // Letter case is ignored in names but kept in values: eng is not turned into ENG.
        QTest::newRow("lower-case language kept") << QByteArray("[Var_gene]\r\nx_lang=eng\r\n") << "x_lang" << "eng";
        // The key exists in the file, but under another section, so x_lang keeps FRA.
        QTest::newRow("another section is not read") << QByteArray("[Var_arm]\r\nx_lang=ENG\r\n") << "x_lang" << "FRA";
    }
    void aStoredValueIsTakenAsItIs()
    {
        QFETCH(QByteArray, varIni);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeVarIni(varIni);
        LoadVarGene();
        QCOMPARE(VarGene.value(key), value);
        QCOMPARE(x_lang, VarGene.value(QStringLiteral("x_lang")));
        // The program's own messages take the same language.
        QCOMPARE(messages::text(messages::NothingSaved), messages::text(messages::NothingSaved, x_lang));
    }

    void anEmptyUserReadsVarIniBesideTheUserFolders()
    {
        // UserFolder + "\var.ini" then holds two backslashes side by side.
        CurrentUser.clear();
        // CADRE9 differs from the default CADRE1, so the check can pass only if this file was
        // read.
        testsupport::writeFile(m_dir->filePath(QStringLiteral("vars/var.ini")),
                               "[Var_gene]\r\ncadre_layer=CADRE9\r\n");
        LoadVarGene();
        QCOMPARE(VarGene.value(QStringLiteral("cadre_layer")), QStringLiteral("CADRE9"));
    }

    void eachValueSetsItsControl_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // null: the key is absent
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");  // option: "on"; check box: 0/1/2; box: its text

        // The first rows show that units are matched as numbers: 01 selects the same button as 1
        // would. A value that fits no button, 3 or abc, falls back to the button of the default, 1
        // for cm.
        QTest::newRow("unit 2 selects m") << "x_def_ounit" << "2" << "Option1(2)" << "on";
        QTest::newRow("unit 01 selects cm") << "x_def_ounit" << "01" << "Option1(1)" << "on";
        QTest::newRow("unit 0 selects mm") << "x_def_ounit" << "0" << "Option1(0)" << "on";
        QTest::newRow("unit 3 selects the default's cm") << "x_def_ounit" << "3" << "Option1(1)" << "on";
        QTest::newRow("unit abc selects the default's cm") << "x_def_ounit" << "abc" << "Option1(1)" << "on";
        // The buttons of Option4 do not follow the order of their values: 0 is (3), 1 is (5), 2 is
        // (4) and 3 is (6). An absent key takes the default 2 and so selects (4).
        QTest::newRow("x_chttt absent") << "x_chttt" << QString() << "Option4(4)" << "on";
        QTest::newRow("x_chttt 0 selects Aucun") << "x_chttt" << "0" << "Option4(3)" << "on";
        QTest::newRow("x_chttt 1") << "x_chttt" << "1" << "Option4(5)" << "on";
        QTest::newRow("x_chttt 3") << "x_chttt" << "3" << "Option4(6)" << "on";
        // A disabled button can still be checked from code, so a stored language is shown even if
        // the user could not choose it.
        QTest::newRow("ENG selects the disabled Anglais") << "x_lang" << "ENG" << "Option5(1)" << "on";
        QTest::newRow("ITA") << "x_lang" << "ITA" << "Option5(3)" << "on";
        // Unlike section and key names, the language value is matched with its letter case. As eng
        // fits no button, the default FRA is shown, although the map still holds eng.
        QTest::newRow("eng keeps Français") << "x_lang" << "eng" << "Option5(0)" << "on";
        QTest::newRow("x_chtlay 1 ticks") << "x_chtlay" << "1" << "Check3" << "1";
        QTest::newRow("x_chtlay absent") << "x_chtlay" << QString() << "Check3" << "0";
        QTest::newRow("AffiProfil 0") << "AffiProfil" << "0" << "Check2" << "0";
        QTest::newRow("AffiProfil 2 greys") << "AffiProfil" << "2" << "Check2" << "2";
        QTest::newRow("AffiProfil absent ticks") << "AffiProfil" << QString() << "Check2" << "1";
        // A check box differs from an option group here: 7 fits no state and unticks the box,
        // although the default of affilogoQVX is 1.
        QTest::newRow("affilogoQVX 7 unticks") << "affilogoQVX" << "7" << "Check1" << "0";
        QTest::newRow("box shows abc") << "cadre_usery" << "abc" << "Val0" << "abc";
        QTest::newRow("box shows the default") << "cadre_usery" << QString() << "Val0" << "860";
    }
    void eachValueSetsItsControl()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        // A null value means that no var.ini is written at all, so the key's default comes into
        // play.
        if (!value.isNull())
            writeVarIni("[Var_gene]\r\n" + key.toLatin1() + '=' + value.toLatin1() + "\r\n");
        LoadVarGene();
        QWidget window;
        buildControls(&window, kControls);
        // kControls holds a part of the window's controls, so the fill also meets settings whose
        // control is not in this window and has to pass over them.
        settings::fillControls(&window, generalSettings(), VarGene);
        QWidget *w = findControl(&window, control);
        QVERIFY(w);
        // The type of the control decides what is compared. For an option, "on" is a mere label
        // and the checked state is tested directly.
        if (auto *o = qobject_cast<QRadioButton *>(w)) {
            QVERIFY(o->isChecked());
            // ...and no other button of its group.
            for (QRadioButton *other : o->parentWidget()->findChildren<QRadioButton *>())
                QCOMPARE(other->isChecked(), other == o);
        } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
            // Qt numbers its states differently from var.ini: Checked is 2 and PartiallyChecked is
            // 1. The states are therefore mapped by name to 0, 1 and 2, where a cast would swap
            // ticked and greyed.
            const int state = c->checkState() == Qt::Unchecked ? 0 : c->checkState() == Qt::Checked ? 1 : 2;
            QCOMPARE(QString::number(state), expected);
        } else {
            QCOMPARE(qobject_cast<TextBox *>(w)->text(), expected);
        }
    }

    // A check box reads its value as a number, as the option groups do, in
    // the user's format, then as a whole number.
    void aCheckBoxValueIsReadAsANumber_data()
    {
        // One value is tried on a check box and on an option group, to show that both read it
        // alike and differ only when it fits nothing: the box is then unticked, the group shows
        // its default, button 1.
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("state");  // 0 unticked, 1 ticked, 2 greyed
        QTest::addColumn<int>("unit");   // the button of Option1 the same value selects
        QTest::newRow("1.0 ticks") << false << "1.0" << 1 << 1;
        QTest::newRow("1,0 ticks under a comma") << true << "1,0" << 1 << 1;
        QTest::newRow("blank before 1 ticks") << false << " 1" << 1 << 1;
        QTest::newRow("01 ticks") << false << "01" << 1 << 1;
        QTest::newRow("2.0 greys") << false << "2.0" << 2 << 2;
        QTest::newRow("2,00 greys under a comma") << true << "2,00" << 2 << 2;
        // This row tells a real zero from a failed reading: 0.0 selects button 0, whereas letters
        // give the same unticked box but button 1.
        QTest::newRow("0.0 unticks") << false << "0.0" << 0 << 0;
        // Under a comma, "1.0" cannot be read, so the box is unticked. Button 1 is selected here
        // as the default and not because of the 1 in the text.
        QTest::newRow("1.0 under a comma is no number") << true << "1.0" << 0 << 1;
        QTest::newRow("letters untick") << false << "oui" << 0 << 1;
        // 3 is a valid number but neither a check state nor a unit, so it ends like the letters.
        QTest::newRow("3 unticks") << false << "3" << 0 << 1;
    }
    void aCheckBoxValueIsReadAsANumber()
    {
        QFETCH(bool, comma);
        QFETCH(QString, value);
        QFETCH(int, state);
        QFETCH(int, unit);
        if (comma)
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The same text goes to both keys, so a single load and fill covers the box and the group.
        writeVarIni("[Var_gene]\r\nx_chtlay=" + value.toLatin1() + "\r\nx_def_ounit=" + value.toLatin1()
                    + "\r\n");
        LoadVarGene();
        QWidget window;
        buildControls(&window, kControls);
        settings::fillControls(&window, generalSettings(), VarGene);
        // Indexed by the number var.ini uses, 0, 1 or 2, which is not the order of Qt's own
        // values.
        const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        QCOMPARE(qobject_cast<QCheckBox *>(findControl(&window, QStringLiteral("Check3")))->checkState(),
                 states[state]);
        auto *option = qobject_cast<QRadioButton *>(findControl(&window, QStringLiteral("Option1(%1)").arg(unit)));
        QVERIFY(option->isChecked());
    }

    void aRealDefaultShowsTheUsersSeparatorInItsBox()
    {
        // Has to come before LoadVarGene(), because the default is put in the user's format while
        // loading and not when the box is filled.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        LoadVarGene();
        QWidget window;
        buildControls(&window, kControls);
        settings::fillControls(&window, generalSettings(), VarGene);
        // Val6 shows x_compress, whose default 0.7 must appear with the comma.
        QCOMPARE(findControl(&window, QStringLiteral("Val6"))->property("text").toString(), QStringLiteral("0,7"));
    }
};

// The tests create widgets, so main() must set up a QApplication, as this macro does when Qt
// Widgets is in use.
QTEST_MAIN(VarGeneTest)
#include "tst_vargene.moc"
