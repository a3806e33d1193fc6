// The profile layer reads and writes INI files as the Windows profile
// functions do, hand-edited files included, at Windows paths mapped to the host.
#include <QtTest>

#include "platform/profile.h"
#include "platform/winpath.h"
#include "testsupport.h"

#include <sys/stat.h>

namespace {

// "a|b" -> "a\r\nb\r\n", in the ANSI code page.
QByteArray crlf(const char *lines)
{
    // The last line gets its line end too. Rows that need other line ends, or none at the end,
    // spell out their bytes instead.
    return testsupport::crlfLines(QString::fromLatin1(lines).split(QLatin1Char('|')));
}

// Changes its own copy of the path: "/tmp/x/var.ini" gives "\tmp\x\var.ini", with no drive letter.
QString windowsPath(QString host)
{
    host.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return host;
}

// The arguments of one Document::write() call. A row holds a list of them, applied in order to the
// same document.
struct Write {
    QString section, key, value;
};

} // namespace

// Lets a data column hold a list of writes.
Q_DECLARE_METATYPE(QList<Write>)

class ProfileTest : public QObject {
    Q_OBJECT

private slots:
    void readGivesTheValueAsTheProfileReaderDoes_data();
    void readGivesTheValueAsTheProfileReaderDoes();
    void readOfAFileGoesThroughItsWindowsPath();
    void readOfAMissingFileGivesTheDefault();
    void writeChangesOnlyTheLinesTheProfileWriterChanges_data();
    void writeChangesOnlyTheLinesTheProfileWriterChanges();
    void writeOfAMissingFileCreatesItWithCrLfLines();
    void writeKeepsTheRestOfAnExistingFile();
    void writeInAMissingFolderFailsAndMakesNoFolder();
    void loadOfAPathThatIsNoRegularFileFailsWithItsName_data();
    void loadOfAPathThatIsNoRegularFileFailsWithItsName();
    void windowsPathsReachTheHostWithEveryBackslashASeparator();
    void theWindowsDirectoryIsWindirCutToTheBuffer();
};

// "size" is the size of the caller's buffer, with one place kept for the closing null, and "count"
// is the length expected for the text returned. "def" is the default for a key that is not found.
void ProfileTest::readGivesTheValueAsTheProfileReaderDoes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("def");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    // Only the outer blanks go. The one inside "v 1" stays, hence a count of 3.
    QTest::newRow("blanks around key, = and value dropped")
        << crlf("[S]|  k1  =  v 1  ") << "S" << "k1" << "" << 255 << 3 << "v 1";
    QTest::newRow("double quotes removed") << crlf("[S]|k=\"quoted\"") << "S" << "k" << "" << 255 << 6 << "quoted";
    QTest::newRow("single quotes removed") << crlf("[S]|k='single'") << "S" << "k" << "" << 255 << 6 << "single";
    // Quotes are removed only when the same kind stands at both ends.
    QTest::newRow("unpaired quote stays") << crlf("[S]|k=\"open") << "S" << "k" << "" << 255 << 5 << "\"open";
    QTest::newRow("mixed quotes stay") << crlf("[S]|k=\"mixed'") << "S" << "k" << "" << 255 << 7 << "\"mixed'";
    // Just one pair is taken off: two quotes on each side of x leave one on each side, 3
    // characters in all.
    QTest::newRow("only the outer pair goes") << crlf("[S]|k=\"\"x\"\"") << "S" << "k" << "" << 255 << 3 << "\"x\"";
    QTest::newRow("first key of a name wins") << crlf("[S]|k=1|k=2") << "S" << "k" << "" << 255 << 1 << "1";
    QTest::newRow("names match without case")
        << crlf("[Var_gene]|X_Lang=ENG") << "VAR_GENE" << "x_lang" << "" << 255 << 3 << "ENG";
    QTest::newRow("indented section line") << crlf("  [S]|k=1") << "S" << "k" << "" << 255 << 1 << "1";
    QTest::newRow("line without = is no key") << crlf("[S]|lonely") << "S" << "lonely" << "d" << 255 << 1 << "d";
    QTest::newRow("no comment after =") << crlf("[S]|k=v ;c") << "S" << "k" << "" << 255 << 4 << "v ;c";
    // The key ends at the first "="; a later one belongs to the value.
    QTest::newRow("value holding =") << crlf("[S]|k=a=b") << "S" << "k" << "" << 255 << 3 << "a=b";
    // A key that is present with nothing after "=" gives an empty text and a count of 0. The
    // default is for absent keys only.
    QTest::newRow("empty value is not absent") << crlf("[S]|k=") << "S" << "k" << "dflt" << 255 << 0 << "";
    QTest::newRow("absent key gives default") << crlf("[S]|k=1") << "S" << "x" << "dflt" << 255 << 4 << "dflt";
    QTest::newRow("absent section gives default") << crlf("[S]|k=1") << "T" << "k" << "dflt" << 255 << 4 << "dflt";
    QTest::newRow("empty file gives default") << QByteArray() << "S" << "k" << "dflt" << 255 << 4 << "dflt";
    // A size of 5 leaves room for 4 characters, so "abcdefgh" gives "abcd". The count is the
    // length after the cut, not that of the full value.
    QTest::newRow("value cut to size - 1") << crlf("[S]|k=abcdefgh") << "S" << "k" << "" << 5 << 4 << "abcd";
    // The default is cut by the same rule as a value.
    QTest::newRow("default cut to size - 1") << crlf("[S]") << "S" << "k" << "abcdefgh" << 5 << 4 << "abcd";
    QTest::newRow("value of 300 cut to 254")
        << "[S]\r\nk=" + QByteArray(300, 'x') + "\r\n" << "S" << "k" << "" << 255 << 254 << QString(254, u'x');
    QTest::newRow("key of another section is not read")
        << crlf("[S]|a=1|[T]|k=2") << "S" << "k" << "d" << 255 << 1 << "d";
    // Only the first section of a name is searched. The later "[s]" is not joined to it, so its k
    // stays unseen.
    QTest::newRow("key of a later section of the same name is not read")
        << crlf("[S]|a=1|[T]|b=2|[s]|k=3") << "S" << "k" << "d" << 255 << 1 << "d";
    QTest::newRow("key before any section is not read") << crlf("k=0|[S]|a=1") << "S" << "k" << "d" << 255 << 1 << "d";
    QTest::newRow("comment line is no key") << crlf("[S]|;k=1") << "S" << ";k" << "d" << 255 << 1 << "d";
    QTest::newRow("LF line ends") << QByteArray("[S]\nk=1\nj=22\n") << "S" << "j" << "" << 255 << 2 << "22";
    QTest::newRow("no final line end") << QByteArray("[S]\r\nk=abc") << "S" << "k" << "" << 255 << 3 << "abc";
    // In code page 1252 the byte E9 is e acute and 80 is the euro sign. Names match without case
    // beyond ASCII as well.
    QTest::newRow("ANSI bytes e acute and euro")
        << QByteArray("[S\xe9]\r\nk\xe9=5 \x80\r\n") << QString::fromUtf8("Sé") << QString::fromUtf8("KÉ") << ""
        << 255 << 3 << QString::fromUtf8("5 €");
    QTest::newRow("section name ends at the first ]")
        << crlf("[S] old]|k=1") << "S" << "k" << "" << 255 << 1 << "1";
    QTest::newRow("text after the section's ] is ignored")
        << crlf("[Var_gene] [ancien]|x_lang=ENG") << "VAR_GENE" << "x_lang" << "" << 255 << 3 << "ENG";
    // Without a closing bracket the name runs to the end of the line.
    QTest::newRow("section line without its ]") << crlf("[S|k=1") << "S" << "k" << "" << 255 << 1 << "1";
    QTest::newRow("blanks inside the brackets dropped") << crlf("[ S ]|k=1") << "S" << "k" << "" << 255 << 1 << "1";
    QTest::newRow("CR alone ends a line") << QByteArray("[S]\rk=1\r") << "S" << "k" << "" << 255 << 1 << "1";
    // Each line may end in its own way: here the header of S ends in CR LF, a=1 in CR and k=2 in
    // LF.
    QTest::newRow("CR, LF and CR LF in one file")
        << QByteArray("[T]\rk=0\n[S]\r\na=1\rk=2\nz=3") << "S" << "k" << "" << 255 << 1 << "2";
    QTest::newRow("CR alone before the next section")
        << QByteArray("[S]\ra=1\r[T]\rk=2\r") << "S" << "k" << "d" << 255 << 1 << "d";
    // The three mark bytes stand before the "[", so the line is no section header and k=1 counts
    // as a key before any section.
    QTest::newRow("UTF-8 byte-order mark hides the first section")
        << QByteArray("\xef\xbb\xbf[S]\r\nk=1\r\n") << "S" << "k" << "d" << 255 << 1 << "d";
    // The byte A0 is not one of the blanks trimmed from a value. QString::trimmed() would remove
    // it, so it cannot do this trimming alone.
    QTest::newRow("no-break space is kept") << QByteArray("[S]\r\nk=\xa0v\xa0\r\n") << "S" << "k" << "" << 255 << 3
                                            << QString::fromUtf8("\u00a0v\u00a0");
}

void ProfileTest::readGivesTheValueAsTheProfileReaderDoes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, def);
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(QString, text);

    // No row expects -1, so a read that fails to set the count is noticed.
    int got = -1;
    QCOMPARE(profile::Document::fromBytes(file).read(section, key, def, size, &got), text);
    QCOMPARE(got, count);
}

void ProfileTest::readOfAFileGoesThroughItsWindowsPath()
{
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath("var.ini"), crlf("[Var_gene]|x_lang=DEU"));
    QString out;
    // The literal puts two backslashes before the file name. They become two slashes on the host,
    // which opens the same file.
    const QString path = windowsPath(dir.path()) + QStringLiteral("\\\\var.ini");
    // The result is the length of the text put in out, 3 for "DEU".
    QCOMPARE(profile::GetPrivateProfileString("var_gene", "X_LANG", "FRA", out, 255, path), 3);
    QCOMPARE(out, QStringLiteral("DEU"));
}

void ProfileTest::readOfAMissingFileGivesTheDefault()
{
    QTemporaryDir dir;
    QString out;
    const QString path = windowsPath(dir.filePath("none\\var.ini"));
    QCOMPARE(profile::GetPrivateProfileString("Var_gene", "x_lang", "FRA", out, 255, path), 3);
    QCOMPARE(out, QStringLiteral("FRA"));

    profile::Document ini;
    // A missing file, even in a missing folder, loads as an empty document and is no error.
    QVERIFY(ini.load(path));
    QVERIFY(ini.isEmpty());
}

// Whole files are compared byte by byte, so a change to any line that was not written shows up as
// well.
void ProfileTest::writeChangesOnlyTheLinesTheProfileWriterChanges_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<Write>>("writes");
    QTest::addColumn<QByteArray>("after");

    // The file's spelling "Key" wins over the caller's "KEY", but the blanks of the replaced line
    // are not kept.
    QTest::newRow("replaced in place keeping the key's spelling")
        << crlf("[S]|; note|  Key = old  |z=9") << QList<Write>{{"s", "KEY", "new"}}
        << crlf("[S]|; note|Key=new|z=9");
    // The new line goes after a=1 and before the blank line, so the gap between the sections stays
    // where it was.
    QTest::newRow("new key after the section's last key line")
        << crlf("[S]|a=1||[T]|b=2") << QList<Write>{{"S", "c", "3"}} << crlf("[S]|a=1|c=3||[T]|b=2");
    QTest::newRow("new key in a section spelt otherwise")
        << crlf("[var_gene]|k=1") << QList<Write>{{"Var_Gene", "j", "2"}} << crlf("[var_gene]|k=1|j=2");
    QTest::newRow("new section at the end")
        << crlf("[S]|a=1") << QList<Write>{{"Var_Gene", "k", "v"}} << crlf("[S]|a=1|[Var_Gene]|k=v");
    // The third write finds the a made by the first and replaces it in place, so a stays ahead of
    // b.
    QTest::newRow("writes in order into an empty file")
        << QByteArray() << QList<Write>{{"Var_Arm", "a", "1"}, {"Var_Arm", "b", "2"}, {"Var_Arm", "a", "3"}}
        << crlf("[Var_Arm]|a=3|b=2");
    // Writing adds and removes no quotes, but reading takes one pair off: this value would read
    // back as a bare x.
    QTest::newRow("value written as given, quotes included")
        << crlf("[S]|k=1") << QList<Write>{{"S", "k", "\"x\""}} << crlf("[S]|k=\"x\"");
    QTest::newRow("first key of a name replaced")
        << crlf("[S]|k=1|k=2") << QList<Write>{{"S", "k", "3"}} << crlf("[S]|k=3|k=2");
    // With no key line to follow, the key goes straight after the header, ahead of the comment.
    QTest::newRow("new key in a section without keys goes after its header")
        << crlf("[S]|; only a note|[T]") << QList<Write>{{"S", "k", "1"}} << crlf("[S]|k=1|; only a note|[T]");
    QTest::newRow("comments and blank lines kept byte for byte")
        << QByteArray("; head \t\r\n\r\n[S]\r\n  ;  c1\r\na=1\r\n   \r\n;tail\r\n")
        << QList<Write>{{"S", "a", "2"}, {"S", "b", "3"}}
        << QByteArray("; head \t\r\n\r\n[S]\r\n  ;  c1\r\na=2\r\nb=3\r\n   \r\n;tail\r\n");
    // Only the lines written get CR LF; z=2 between them keeps its LF. The file may therefore end
    // up with mixed line ends, which the reader accepts.
    QTest::newRow("LF lines kept, own lines in CR LF")
        << QByteArray("[S]\na=1\nz=2\n[T]\nb=2\n") << QList<Write>{{"S", "a", "5"}, {"S", "c", "3"}}
        << QByteArray("[S]\na=5\r\nz=2\nc=3\r\n[T]\nb=2\n");
    // The open last line must first be given a line end, or "[T]" would run on after "a=1".
    QTest::newRow("new section after a last line without line end")
        << QByteArray("[S]\r\na=1") << QList<Write>{{"T", "k", "v"}} << crlf("[S]|a=1|[T]|k=v");
    QTest::newRow("new key after a last line without line end")
        << QByteArray("[S]\r\na=1") << QList<Write>{{"S", "k", "v"}} << crlf("[S]|a=1|k=v");
    QTest::newRow("replaced last line without line end")
        << QByteArray("[S]\r\na=1") << QList<Write>{{"S", "A", "2"}} << crlf("[S]|a=2");
    QTest::newRow("section with text after its ] replaced in place")
        << crlf("[Var_gene] [ancien]|x_lang=FRA") << QList<Write>{{"Var_Gene", "x_lang", "ENG"}, {"Var_Gene", "j", "2"}}
        << crlf("[Var_gene] [ancien]|x_lang=ENG|j=2");
    QTest::newRow("section line without its ] kept")
        << crlf("[S|k=1") << QList<Write>{{"S", "k", "2"}} << crlf("[S|k=2");
    QTest::newRow("CR lines kept, own lines in CR LF")
        << QByteArray("[S]\ra=1\rz=2\r[T]\rb=2\r") << QList<Write>{{"S", "a", "5"}, {"S", "c", "3"}}
        << QByteArray("[S]\ra=5\r\nz=2\rc=3\r\n[T]\rb=2\r");
    // A lone CR already ends the last line, so nothing is added before the new header.
    QTest::newRow("new section after a last CR line")
        << QByteArray("[S]\ra=1\r") << QList<Write>{{"T", "k", "v"}} << QByteArray("[S]\ra=1\r[T]\r\nk=v\r\n");
    // The writer uses the first section of the name, like the reader. Changing k in the later
    // "[s]" would have no effect on what is read back.
    QTest::newRow("later section of the same name left alone")
        << crlf("[S]|a=1|[s]|k=1") << QList<Write>{{"S", "k", "2"}} << crlf("[S]|a=1|k=2|[s]|k=1");
    // The section and key are found without case and keep the file's spelling, while the value is
    // encoded back into the ANSI code page.
    QTest::newRow("ANSI bytes e acute and euro")
        << QByteArray("[S\xe9]\r\nk\xe9=1\r\n")
        << QList<Write>{{QString::fromUtf8("SÉ"), QString::fromUtf8("Ké"), QString::fromUtf8("é €")}}
        << QByteArray("[S\xe9]\r\nk\xe9=\xe9 \x80\r\n");
}

void ProfileTest::writeChangesOnlyTheLinesTheProfileWriterChanges()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<Write>, writes);
    QFETCH(QByteArray, after);

    auto ini = profile::Document::fromBytes(before);
    for (const Write &w : writes)
        ini.write(w.section, w.key, w.value);
    QCOMPARE(ini.bytes(), after);
}

void ProfileTest::writeOfAMissingFileCreatesItWithCrLfLines()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(profile::WritePrivateProfileString("Var_Gene", "k", "v", windowsPath(dir.filePath("var.ini")),
                                               &error));
    QCOMPARE(testsupport::readFile(dir.filePath("var.ini")), QByteArray("[Var_Gene]\r\nk=v\r\n"));
}

void ProfileTest::writeKeepsTheRestOfAnExistingFile()
{
    QTemporaryDir dir;
    // Holds LF ends, a comment, a blank line and an open last line, so each of them can be seen to
    // survive the write.
    const QByteArray before("; user's notes\n[Var_gene]\nx_lang=FRA\n\n[Var_arm]\nk=1");
    testsupport::writeFile(dir.filePath("var.ini"), before);
    QVERIFY(profile::WritePrivateProfileString("Var_Gene", "X_Lang", "ENG", windowsPath(dir.filePath("var.ini"))));
    // The line written now ends in CR LF. The last line stays without a line end because nothing
    // is added after it.
    QCOMPARE(testsupport::readFile(dir.filePath("var.ini")),
             QByteArray("; user's notes\n[Var_gene]\nx_lang=ENG\r\n\n[Var_arm]\nk=1"));
}

void ProfileTest::writeInAMissingFolderFailsAndMakesNoFolder()
{
    QTemporaryDir dir;
    const QString path = windowsPath(dir.filePath("nobody\\var.ini"));
    QString error;
    QVERIFY(!profile::WritePrivateProfileString("Var_Gene", "k", "v", path, &error));
    // The error names the host path with its slashes, not the Windows path that was passed in.
    QVERIFY2(error.contains(dir.filePath("nobody/var.ini")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.filePath("nobody")));
}

// A missing file is an empty document, but something else under the file's name is an error. These
// rows cover that second case.
void ProfileTest::loadOfAPathThatIsNoRegularFileFailsWithItsName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
}

// None of them is opened: a FIFO would keep the program waiting for a writer.
void ProfileTest::loadOfAPathThatIsNoRegularFileFailsWithItsName()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString host = dir.filePath("var.ini");
    // Each branch leaves something other than a regular file under the same name. The device is
    // reached through a link, so the check has to judge the link's target.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir("var.ini"));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(host).constData(), 0644), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), host));
    const QString path = windowsPath(host);
    profile::Document ini;
    QString error;
    QVERIFY(!ini.load(path, &error));
    QVERIFY2(error.contains(host), qPrintable(error));
    // A failed load leaves the document empty.
    QVERIFY(ini.isEmpty());
    QString out;
    // Reading has no way to report the failure here: it gives the default "d", whose length is 1.
    QCOMPARE(profile::GetPrivateProfileString("S", "k", "d", out, 255, path), 1);
    QVERIFY(!profile::WritePrivateProfileString("S", "k", "v", path));
    // A write that put a new file in place of the folder, FIFO or link would leave a regular file
    // here.
    QVERIFY(!QFileInfo(host).isFile());
}

void ProfileTest::windowsPathsReachTheHostWithEveryBackslashASeparator()
{
    // Backslashes are replaced one by one and double ones are not merged, hence the two slashes in
    // the result.
    QCOMPARE(winpath::hostPath("\\tmp\\q\\\\var.ini"), QStringLiteral("/tmp/q//var.ini"));
    // Slashes already present, blanks and letters outside ASCII pass through unchanged.
    QCOMPARE(winpath::hostPath("/tmp/a b\\\u00e9.ini"), QStringLiteral("/tmp/a b/\u00e9.ini"));
}

void ProfileTest::theWindowsDirectoryIsWindirCutToTheBuffer()
{
    const QByteArray saved = qgetenv("WINDIR");
    // Remembered apart from the value, so that a variable that was not set is not put back as an
    // empty one.
    const bool wasSet = qEnvironmentVariableIsSet("WINDIR");
    qputenv("WINDIR", "C:\\WINNT");
    QCOMPARE(winpath::windowsDirectory(), QStringLiteral("C:\\WINNT"));
    // A buffer of 4 keeps 3 characters and the closing null, so only the drive and its backslash
    // remain.
    QCOMPARE(winpath::windowsDirectory(4), QStringLiteral("C:\\"));
    qunsetenv("WINDIR");
    // Without the variable the result is empty; no folder is assumed in its place.
    QCOMPARE(winpath::windowsDirectory(), QString());
    if (wasSet)
        qputenv("WINDIR", saved);
}

QTEST_GUILESS_MAIN(ProfileTest)
#include "tst_profile.moc"
