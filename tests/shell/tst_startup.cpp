// Start-up: the path settings of quorva.ini, the escaped AutoLISP path, the
// command-line dispatch and the order in which start-up loads the general
// section and the catalogue of its language.
#include <QtTest>

#include "app/program.h"
#include "pages/general/vargene.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"
#include "testsupport.h"

#include <sys/stat.h>

#include <memory>

using testsupport::MessageBoxRecorder;

namespace {

using testsupport::windowsPath;

using testsupport::numberedCatalogue;

// Every window class of the program, each as a bare window of that class.
void registerDummies()
{
    // The bare windows have no page controls, so the tests can tell which class start-up chose
    // without building the real pages. The factory captures className by value because it is
    // called after this loop has ended.
    for (const WindowClass &w : app::program().windows) {
        const QString className = QLatin1String(w.className);
        forms::registerForm(className, [className] { return new Form(className); });
    }
}

void unregisterDummies()
{
    // Walks the same table as registerDummies, so whatever was registered there is taken out
    // again.
    for (const WindowClass &w : app::program().windows)
        forms::unregisterForm(QLatin1String(w.className));
}

} // namespace

// Runs start-up against an installation in a temporary directory. WINDIR points to that directory,
// so quorva.ini is read from there; it gives the program and variables folders and the user, the
// user's folder gives var.ini, that gives x_lang, and x_lang picks the catalogue before the window
// for the argument is shown. The results land in globals such as QuorvaDir, CurrentUser and
// Legends, which outlive a test. Tests that expect an empty value therefore first store "old" in
// them.
class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // host names a file for the test's own file calls, while win spells the same place as a
    // Windows path, the form in which quorva.ini has to carry it.
    QString host(const QString &relative) const { return m_dir->filePath(relative); }
    QString win(const QString &relative) const { return windowsPath(host(relative)); }

    // Writes to the root of the temporary directory, the one WINDIR names; init must have run
    // first.
    void writeQuorvaIni(const QStringList &lines)
    {
        testsupport::writeFile(host(QStringLiteral("quorva.ini")), testsupport::crlfLines(lines));
    }

    // A whole installation: quorva.ini, a Lang folder with the French and
    // English catalogues, and the user folder "u1".
    void writeInstallation()
    {
        // No var.ini is written, so start-up falls back to FRA unless a test adds one to vars/u1.
        writeQuorvaIni({QStringLiteral("[Chemins]"), QStringLiteral("Quorva=") + win(QStringLiteral("q")),
                        QStringLiteral("Variables=") + win(QStringLiteral("vars")),
                        QStringLiteral("[Users]"), QStringLiteral("actuel=u1")});
        QDir(m_dir->path()).mkpath(QStringLiteral("q/Lang"));
        QDir(m_dir->path()).mkpath(QStringLiteral("vars/u1"));
        // Each catalogue has 20 entries marked with the letter of its language. Entry 1 reads
        // "F1", "E1" or "D1", so one lookup tells which file was loaded.
        testsupport::writeFile(host(QStringLiteral("q/Lang/QuorvaMsg_FRA.txt")),
                               numberedCatalogue(QStringLiteral("F"), 20));
        testsupport::writeFile(host(QStringLiteral("q/Lang/QuorvaMsg_ENG.txt")),
                               numberedCatalogue(QStringLiteral("E"), 20));
        testsupport::writeFile(host(QStringLiteral("q/Lang/QuorvaMsg_DEU.txt")),
                               numberedCatalogue(QStringLiteral("D"), 20));
    }

private slots:
    // Replaces the end of the program by nothing, so closing windows cannot stop the test run. It
    // is set once and holds for the whole class.
    void initTestCase() { forms::setEndHandler([] {}); }

    // Each test starts with every window class registered and leaves none.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Set for every row, since every row has a new directory; a value left from the row before
        // would name a deleted one.
        qputenv("WINDIR", windowsPath(m_dir->path()).toLocal8Bit());
        registerDummies();
    }

    void cleanup()
    {
        // The open windows go first, then their classes, and last the directory, whose files are
        // deleted with it.
        forms::resetForTests();
        unregisterDummies();
        m_dir.reset();
    }

    void aMissingOrEmptyQuorvaIniGivesEmptyPathsWithoutAMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Needed beside content because the first two rows both have empty content: one means no
        // file at all, the other a file of zero bytes.
        QTest::addColumn<bool>("exists");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        // The key Quorva is present but under another section, so a lookup that ignored sections
        // would return C:\Q here.
        QTest::newRow("other sections only") << QByteArray("[Autre]\r\nQuorva=C:\\Q\r\n") << true;
    }
    void aMissingOrEmptyQuorvaIniGivesEmptyPathsWithoutAMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        if (exists)
            testsupport::writeFile(host(QStringLiteral("quorva.ini")), content);
        // With "old" in all five, an empty result proves that the call overwrote the value and did
        // not merely leave it alone.
        QuorvaDir = VariablesDir = CurrentUser = QuorvaVersion = AcadVersion = QStringLiteral("old");
        MessageBoxRecorder boxes;
        ReadPathSettings();
        QCOMPARE(QuorvaDir, QString());
        QCOMPARE(VariablesDir, QString());
        QCOMPARE(CurrentUser, QString());
        QCOMPARE(QuorvaVersion, QString());
        QCOMPARE(AcadVersion, QString());
        QCOMPARE(boxes.requests.size(), 0);
    }

    void theFiveValuesComeFromTheirSectionsAndKeys()
    {
        // Sections stand in another order than elsewhere, and [chemins], QUORVA and
        // no_version_quorva differ in case from the spellings used in the other tests. Neither
        // order nor case may matter to the lookup.
        writeQuorvaIni({QStringLiteral("[VQuorva]"), QStringLiteral("No_version_acad=2000i"),
                        QStringLiteral("no_version_quorva=V 4.2"), QStringLiteral("[chemins]"),
                        QStringLiteral("Variables=D:\\Vars"), QStringLiteral("QUORVA=C:\\Quorva"),
                        QStringLiteral("[Users]"), QStringLiteral("actuel=Dupont")});
        ReadPathSettings();
        QCOMPARE(QuorvaDir, QStringLiteral("C:\\Quorva"));
        QCOMPARE(VariablesDir, QStringLiteral("D:\\Vars"));
        QCOMPARE(CurrentUser, QStringLiteral("Dupont"));
        QCOMPARE(QuorvaVersion, QStringLiteral("V 4.2"));
        QCOMPARE(AcadVersion, QStringLiteral("2000i"));
        // The user's folder is the variables folder, a backslash and the user name.
        QCOMPARE(UserFolder(), QStringLiteral("D:\\Vars\\Dupont"));
    }

    void onlyTheExactWordDefaultMeansNoUserSubFolder_data()
    {
        QTest::addColumn<QString>("actuel");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("userFolder");
        // "Default" is turned into an empty user, yet the separator stays: D:\Vars plus a
        // backslash plus nothing. The rows below differ from it in case or by a suffix and are
        // kept as ordinary user names.
        QTest::newRow("Default") << "Default" << "" << "D:\\Vars\\";
        QTest::newRow("default") << "default" << "default" << "D:\\Vars\\default";
        QTest::newRow("DEFAULT") << "DEFAULT" << "DEFAULT" << "D:\\Vars\\DEFAULT";
        QTest::newRow("Default with a suffix") << "Default2" << "Default2" << "D:\\Vars\\Default2";
        QTest::newRow("empty") << "" << "" << "D:\\Vars\\";
    }
    void onlyTheExactWordDefaultMeansNoUserSubFolder()
    {
        QFETCH(QString, actuel);
        QFETCH(QString, user);
        QFETCH(QString, userFolder);
        writeQuorvaIni({QStringLiteral("[Chemins]"), QStringLiteral("Variables=D:\\Vars"),
                        QStringLiteral("[Users]"), QStringLiteral("actuel=") + actuel});
        ReadPathSettings();
        QCOMPARE(CurrentUser, user);
        QCOMPARE(UserFolder(), userFolder);
    }

    void anEmptyUserLeavesTwoBackslashesBeforeVarIni()
    {
        VariablesDir = QStringLiteral("D:\\Vars");
        CurrentUser.clear();
        // With no user the folder already ends in a backslash, and the caller adds its own before
        // the file name. The C++ literal doubles each one, so the expected path holds two in a row
        // before var.ini.
        QCOMPARE(UserFolder() + QStringLiteral("\\var.ini"), QStringLiteral("D:\\Vars\\\\var.ini"));
        // With both parts empty just the separator is left, which makes the result the root folder
        // and not an empty string.
        VariablesDir.clear();
        QCOMPARE(UserFolder(), QStringLiteral("\\"));
    }

    void aValueOf300CharactersIsCutTo254_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // Must follow the order of the values array in the test below: 0 is QuorvaDir, 4 is
        // AcadVersion.
        QTest::addColumn<int>("value");  // index into the five path values
        QTest::newRow("Quorva") << "Chemins" << "Quorva" << 0;
        QTest::newRow("Variables") << "Chemins" << "Variables" << 1;
        QTest::newRow("actuel") << "Users" << "actuel" << 2;
        QTest::newRow("No_version_quorva") << "VQuorva" << "No_version_quorva" << 3;
        QTest::newRow("No_version_acad") << "VQuorva" << "No_version_acad" << 4;
    }
    void aValueOf300CharactersIsCutTo254()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, value);
        QString longText;
        // The letters run through the alphabet, so the position of the cut can be seen: the last
        // character kept, at index 253, is 't' because 253 % 26 is 19. A text of one repeated
        // letter would hide a value that starts too late.
        for (int i = 0; i < 300; ++i)
            longText += QChar(u'a' + i % 26);
        writeQuorvaIni({QLatin1Char('[') + section + QLatin1Char(']'), key + QLatin1Char('=') + longText});
        ReadPathSettings();
        // Holds pointers to the globals, so that one index from the data row selects the setting
        // to compare.
        const QString *values[] = {&QuorvaDir, &VariablesDir, &CurrentUser, &QuorvaVersion, &AcadVersion};
        QCOMPARE(*values[value], longText.left(254));
    }

    void escapeBackslashesDoublesEveryBackslash_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no backslash") << "notepad.exe" << "notepad.exe";
        QTest::newRow("drive path") << "C:\\WINNT\\EXPLORER.EXE" << "C:\\\\WINNT\\\\EXPLORER.EXE";
        // Leading backslashes count like the others: the three in this path become six.
        QTest::newRow("network path") << "\\\\serveur\\partage" << "\\\\\\\\serveur\\\\partage";
        QTest::newRow("final backslash") << "C:\\Modeles\\" << "C:\\\\Modeles\\\\";
        // Quotes pass through as they are; the function doubles backslashes and does nothing else.
        QTest::newRow("quote unchanged") << "C:\\a \"b\"" << "C:\\\\a \"b\"";
        QTest::newRow("lone backslash") << "\\" << "\\\\";
    }
    void escapeBackslashesDoublesEveryBackslash()
    {
        QFETCH(QString, path);
        QFETCH(QString, escaped);
        // Lets the empty row prove something: LispPath must be overwritten with an empty text, not
        // left as it was.
        LispPath = QStringLiteral("old");
        QString copy = path;
        // Takes the text by reference and delivers the result twice, in the argument itself and in
        // LispPath. A copy is passed to keep the fetched path intact.
        EscapeBackslashes(copy);
        QCOMPARE(LispPath, escaped);
        QCOMPARE(copy, escaped);  // the caller's copy is changed in place
    }

    void theArgumentTextIsComparedWholeAndWithCase_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("form");
        QTest::newRow("VArm") << "VArm" << "CArmatureForm";
        QTest::newRow("VGene") << "VGene" << "CGeneralForm";
        QTest::newRow("VMetal") << "VMetal" << "CMetalForm";
        QTest::newRow("VRipa") << "VRipa" << "CRipaForm";
        QTest::newRow("VPrefa") << "VPrefa" << "CPrefaForm";
        QTest::newRow("VTreil") << "VTreil" << "CTreillisForm";
        QTest::newRow("VMaps") << "VMaps" << "CMapsForm";
        QTest::newRow("VAbout") << "VAbout" << "CAboutForm";
        // From here on no text equals a page word exactly, and the answer is the menu. A
        // difference in case, a blank at either end or a second word is enough.
        QTest::newRow("lower case") << "varm" << "CChoixForm";
        QTest::newRow("upper case") << "VARM" << "CChoixForm";
        QTest::newRow("trailing blank") << "VArm " << "CChoixForm";
        QTest::newRow("leading blank") << " VArm" << "CChoixForm";
        QTest::newRow("two page words") << "VArm VGene" << "CChoixForm";
        QTest::newRow("empty") << "" << "CChoixForm";
        QTest::newRow("word of no page") << "VArmAuto" << "CChoixForm";
        QTest::newRow("window class name") << "CArmatureForm" << "CChoixForm";
    }
    void theArgumentTextIsComparedWholeAndWithCase()
    {
        QFETCH(QString, argument);
        QFETCH(QString, form);
        // First checks the choice by itself, then the same choice through Main, so a failure shows
        // whether the dispatch or the rest of start-up is wrong.
        QCOMPARE(formForArgument(argument, app::program()), form);

        // Main shows that window, and it alone.
        writeInstallation();
        MessageBoxRecorder boxes;
        // The installation has to be in place before this call; without a catalogue start-up would
        // report one message box and the check below would fail.
        Main(argument, app::program());
        QCOMPARE(boxes.requests.size(), 0);
        Form *shown = forms::loaded(form);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        // Goes through the program's whole window table, so a second window opened by mistake is
        // found whichever class it has.
        for (const WindowClass &other : app::program().windows) {
            if (QLatin1String(other.className) != form)
                QVERIFY2(!forms::loaded(QLatin1String(other.className)), other.className);
        }
    }

    // The argument text is every argument after the program's name as given,
    // joined by one blank: an option of Qt's stays part of it.
    void theArgumentTextIsTheCommandLineAsGiven_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("form");
        QTest::newRow("none") << QStringList() << "" << "CChoixForm";
        QTest::newRow("the word") << QStringList{"VArm"} << "VArm" << "CArmatureForm";
        // Joins to the same empty text as no argument at all, and so leads to the menu too.
        QTest::newRow("an empty argument") << QStringList{""} << "" << "CChoixForm";
        // The joined text is compared whole, so "VArm -reverse" is no longer the word VArm and the
        // menu comes up. Dropping the option would wrongly open the reinforcement window.
        QTest::newRow("a word and -reverse") << QStringList{"VArm", "-reverse"} << "VArm -reverse" << "CChoixForm";
        QTest::newRow("-style fusion") << QStringList{"VArm", "-style", "fusion"} << "VArm -style fusion"
                                       << "CChoixForm";
        QTest::newRow("-widgetcount first") << QStringList{"-widgetcount", "VArm"} << "-widgetcount VArm"
                                            << "CChoixForm";
        // The blank belongs to the argument and is not trimmed, so the text differs from "VArm".
        QTest::newRow("blanks kept") << QStringList{"VArm "} << "VArm " << "CChoixForm";
    }
    void theArgumentTextIsTheCommandLineAsGiven()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QFETCH(QString, form);
        // Builds the arguments as a C main receives them, with the program's name first. The list
        // owns the bytes and argv merely points into them, so it is filled completely before the
        // pointers are taken and stays unchanged until the call is done.
        QList<QByteArray> bytes{"quorva"};
        for (const QString &a : arguments)
            bytes << a.toLocal8Bit();
        QList<const char *> argv;
        for (const QByteArray &b : std::as_const(bytes))
            argv << b.constData();
        // The closing null is not part of the count: for VArm and -reverse the count passed is 3,
        // while argv has 4 elements.
        argv << nullptr;
        const QString argumentText = commandLineArguments(int(bytes.size()), argv.constData());
        QCOMPARE(argumentText, text);
        QCOMPARE(formForArgument(argumentText, app::program()), form);
    }

    void startUpLoadsTheCatalogueOfTheLanguageThatVarIniGives_data()
    {
        QTest::addColumn<QByteArray>("varIni");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("entry1");
        // Empty bytes mean that no var.ini is written at all; the language is then FRA.
        QTest::newRow("no var.ini") << QByteArray() << "FRA" << "F1";
        QTest::newRow("ENG") << QByteArray("[Var_gene]\r\nx_lang=ENG\r\n") << "ENG" << "E1";
        // Section and key are written in another case than in the row above and must still be
        // found.
        QTest::newRow("DEU, written as Var_Gene") << QByteArray("[Var_Gene]\r\nX_LANG=DEU\r\n") << "DEU" << "D1";
        QTest::newRow("empty x_lang") << QByteArray("[Var_gene]\r\nx_lang=\r\n") << "FRA" << "F1";
        // Lines end in a lone CR, and another section comes first; a reader that splits at LF
        // alone would see one single line.
        QTest::newRow("CR line ends") << QByteArray("[Var_arm]\rk=1\r[Var_gene]\rx_lang=ENG\r") << "ENG" << "E1";
        QTest::newRow("text after the section's ]")
            << QByteArray("[Var_gene] [ancien]\r\nx_lang=DEU\r\n") << "DEU" << "D1";
    }
    void startUpLoadsTheCatalogueOfTheLanguageThatVarIniGives()
    {
        QFETCH(QByteArray, varIni);
        QFETCH(QString, language);
        QFETCH(QString, entry1);
        writeInstallation();
        if (!varIni.isEmpty())
            testsupport::writeFile(host(QStringLiteral("vars/u1/var.ini")), varIni);
        MessageBoxRecorder boxes;
        Main(QStringLiteral("VGene"), app::program());
        // The language is held both in x_lang and in the loaded general section, and the two must
        // agree.
        QCOMPARE(x_lang, language);
        QCOMPARE(VarGene.value(QStringLiteral("x_lang")), language);
        QCOMPARE(GetLegends(1), entry1);
        // Entries 1 and 20 are the first and the last of the file. The expected text is built from
        // the first letter of entry1, so "E1" gives "E20".
        QCOMPARE(GetLegends(20), entry1.left(1) + QStringLiteral("20"));
        QCOMPARE(boxes.requests.size(), 0);
        QVERIFY(forms::loaded(QStringLiteral("CGeneralForm")));
    }

    void aCopiedOverInstallationIsFoundWithTheNamesWindowsLeft()
    {
        // Every name spelt otherwise than the program spells it, and
        // quorva.ini with CR line ends.
        writeInstallation();
        // The normal spelling is removed first; on a file system that tells case apart both files
        // would otherwise stand side by side, and the test could pass with the wrong one.
        QVERIFY(QFile::remove(host(QStringLiteral("quorva.ini"))));
        testsupport::writeFile(host(QStringLiteral("QUORVA.INI")),
                               "[Chemins]\rQuorva=" + win(QStringLiteral("Q")).toLocal8Bit() + "\rVariables="
                                   + win(QStringLiteral("VARS")).toLocal8Bit() + "\r[Users]\ractuel=u1\r");
        QVERIFY(QDir(m_dir->path()).rename(QStringLiteral("q/Lang"), QStringLiteral("q/lang")));
        // quorva.ini still says u1, so the user's folder too is found under another spelling than
        // the one configured.
        QVERIFY(QDir(m_dir->path()).rename(QStringLiteral("vars/u1"), QStringLiteral("vars/U1")));
        testsupport::writeFile(host(QStringLiteral("vars/U1/Var.ini")), "[Var_gene]\r\nx_lang=eng\r\n");
        MessageBoxRecorder boxes;
        Main(QStringLiteral("VGene"), app::program());
        QCOMPARE(CurrentUser, QStringLiteral("u1"));
        // The value is kept as written in var.ini, not raised to capitals. Finding
        // QuorvaMsg_ENG.txt for it is left to the file lookup, which ignores case.
        QCOMPARE(x_lang, QStringLiteral("eng"));
        QCOMPARE(GetLegends(1), QStringLiteral("E1"));
        QCOMPARE(boxes.requests.size(), 0);
    }

    void aQuorvaIniThatIsNoRegularFileIsReadAsAbsent()
    {
        // Makes a named pipe. Opening one for reading normally blocks until a writer appears, so a
        // reader that does not check the file type first would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(host(QStringLiteral("quorva.ini"))).constData(), 0644), 0);
        QuorvaDir = VariablesDir = QStringLiteral("old");
        ReadPathSettings();
        QCOMPARE(QuorvaDir, QString());
        QCOMPARE(VariablesDir, QString());
    }

    void withoutQuorvaIniTheCatalogueIsLookedForInTheRootLangFolder()
    {
        MessageBoxRecorder boxes;
        Main(QStringLiteral("VGene"), app::program());
        QCOMPARE(QuorvaDir, QString());
        QCOMPARE(x_lang, QStringLiteral("FRA"));
        // An empty QuorvaDir leaves "\Lang" as the folder, a path from the root, to which the file
        // name with the language is added.
        QCOMPARE(catalogueFile(catalogueFolder()), QStringLiteral("\\Lang\\QuorvaMsg_FRA.txt"));
        // The catalogue reports its own failure; start-up goes on.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.at(0).title, QStringLiteral("MainModule"));
        // After the failed load the table holds a single entry, however many an earlier test had
        // loaded into it.
        QCOMPARE(Legends.size(), 1);
        QVERIFY(forms::loaded(QStringLiteral("CGeneralForm")));
    }

    // The toolkit's own texts (message box buttons, file dialog) follow the
    // user's language.
    void theToolkitSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        // Two texts from different translation contexts, one for message box buttons and one for
        // the file dialog, so that a translation covering just one of them is noticed.
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("French") << "fr_FR" << "&Oui" << "Voir dans :";
        QTest::newRow("German") << "de_DE" << "&Ja" << "Suchen in:";
        QTest::newRow("Italian") << "it_IT" << "&Sì" << "Cerca in:";
        QTest::newRow("English") << "en_GB" << "&Yes" << "Look in:";
        // translate returns its source text when no translation is installed, so this row expects
        // English. It also fails if texts of an earlier row are still in force.
        QTest::newRow("no translation") << "C" << "&Yes" << "Look in:";
    }

    void theToolkitSpeaksTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, yes);
        QFETCH(QString, lookIn);
        loadToolkitTranslations(QLocale(locale));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        // Goes back to the untranslated texts, because installed translations belong to the
        // application and would outlast this row.
        loadToolkitTranslations(QLocale::c());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
