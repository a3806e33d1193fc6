// The program's own messages: each one in the add-on's four languages with
// the same arguments, French worded as it always was, and the text chosen by
// the user's language code.
#include <QtTest>

#include "platform/messages.h"

#include <QRegularExpression>

namespace {

// Ties a message to its row name and its expected wording. The table is searched by id, so the
// order of its entries does not matter.
struct French {
    messages::Id id;
    const char *name;
    const char *text;
};

// The French wording the program has always shown.
const French kFrench[] = {
    {messages::EntryHoldsSeparator, "entry holding ;",
     "Une entrée ne peut pas contenir \";\" : ce caractère sépare les entrées enregistrées de la liste. "
     "L'entrée n'a pas été ajoutée."},
    {messages::NameNotStorable, "name not storable",
     "Le nom \"%1\" contient un caractère que les fichiers de réglages ne peuvent pas enregistrer. "
     "Choisissez un autre fichier ou renommez celui-ci."},
    {messages::CannotRead, "cannot read", "Impossible de lire %1 : %2"},
    {messages::CannotWrite, "cannot write", "Impossible d'écrire %1 : %2"},
    {messages::FileReadOnly, "read-only", "le fichier est en lecture seule"},
    {messages::FileIsFolder, "folder", "c'est un dossier"},
    {messages::FileNotRegular, "not regular", "ce n'est pas un fichier ordinaire"},
    {messages::OldContentNotPutBack, "old content not put back",
     "L'ancien contenu de %1 n'a pas pu être remis (%2) : ce fichier contient les nouvelles valeurs."},
    {messages::NewFileNotRemoved, "new file not removed",
     "%1, qui n'existait pas, n'a pas pu être supprimé (%2) : ce fichier contient les nouvelles valeurs."},
    {messages::SaveInProgress, "save in progress",
     "Impossible d'écrire dans %1 : un autre enregistrement y est en cours (%2)."},
    {messages::VariablesKeyMissing, "no Variables key",
     "Le dossier des variables n'est pas défini : %1 ne donne pas la clé \"Variables\" de la section [Chemins]."},
    {messages::PathsFileMissing, "no quorva.ini", "Le dossier des variables n'est pas défini : %1 est introuvable."},
    {messages::NothingSaved, "nothing saved", "Rien n'a été enregistré."},
    {messages::NoDisplay, "no display",
     "Quorva a besoin d'un affichage : lancez-le depuis un bureau, ou sous xvfb-run "
     "(ni DISPLAY ni WAYLAND_DISPLAY n'est défini)."},
};

// The argument markers of a text, sorted: "%2 ... %1" gives "%1", "%2".
QStringList markers(const QString &text)
{
    // Takes all the digits after the percent sign, so "%12" is one marker and not "%1" followed by
    // a 2.
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found << m.captured();
    // Sorting lets a translation use its arguments in another order. Repeated markers stay in the
    // list, so a text using %1 twice does not match one using it once.
    found.sort();
    return found;
}

} // namespace

// QtTest keeps column values by meta type, so the id has to be declared as one. The macro must
// stand outside any namespace.
Q_DECLARE_METATYPE(messages::Id)

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each data row. The chosen language outlives a test function, so
    // without the reset one row's language would reach the next.
    void cleanup() { messages::setLanguage(QString()); }

    // QtTest pairs a slot with its data slot by name: the one ending in _data runs first and fills
    // the table. Rename both together.
    void everyMessageHasItsFrenchAndThreeTranslationsWithItsArguments_data();
    void everyMessageHasItsFrenchAndThreeTranslationsWithItsArguments();
    void theLanguageCodeChoosesTheText_data();
    void theLanguageCodeChoosesTheText();
};

// The rows come from the program's own message list and not from kFrench, so a newly added message
// is tested even before its wording is entered here.
void MessagesTest::everyMessageHasItsFrenchAndThreeTranslationsWithItsArguments_data()
{
    QTest::addColumn<messages::Id>("id");
    QTest::addColumn<QString>("french");  // null: no wording on record
    for (const messages::Row &row : messages::rows()) {
        const auto known = std::find_if(std::begin(kFrench), std::end(kFrench),
                                        [&row](const French &f) { return f.id == row.id; });
        // A message without an entry still gets a row, named by its number and holding a null
        // string, which makes the test fail instead of skipping it.
        if (known == std::end(kFrench))
            QTest::addRow("message %d", int(row.id)) << row.id << QString();
        else
            QTest::newRow(known->name) << row.id << QString::fromUtf8(known->text);
    }
}

void MessagesTest::everyMessageHasItsFrenchAndThreeTranslationsWithItsArguments()
{
    QFETCH(messages::Id, id);
    QFETCH(QString, french);
    // Null, not empty, marks the missing wording: fromUtf8 of a literal never gives a null string.
    QVERIFY2(!french.isNull(), "a message without its French wording in this test");
    // The code is passed explicitly, so these checks do not depend on setLanguage().
    QCOMPARE(messages::text(id, QStringLiteral("FRA")), french);
    for (const char *code : {"ENG", "DEU", "ITA"}) {
        const QString translated = messages::text(id, QLatin1String(code));
        // A text equal to the French one counts as not translated. The code doubles as the failure
        // message and so names the language at fault.
        QVERIFY2(!translated.isEmpty() && translated != french, code);
        // For "Impossible de lire %1 : %2" the list is "%1", "%2": a translation saying "%2 ...
        // %1" passes, one that drops %2 fails.
        QCOMPARE(markers(translated), markers(french));
    }
}

// Pairs a language code with the column of the text it must select. French is also the fallback,
// hence column 0 for codes that match no language.
void MessagesTest::theLanguageCodeChoosesTheText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("column");  // 0 FRA, 1 ENG, 2 DEU, 3 ITA
    QTest::newRow("FRA") << "FRA" << 0;
    QTest::newRow("ENG") << "ENG" << 1;
    QTest::newRow("DEU") << "DEU" << 2;
    QTest::newRow("ITA") << "ITA" << 3;
    // The catalogue file of a code is found without regard to letter case.
    QTest::newRow("eng") << "eng" << 1;
    QTest::newRow("Ita") << "Ita" << 3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ESP") << "ESP" << 0;
    // The whole code has to match: "EN" is only the start of "ENG" and gives French.
    QTest::newRow("EN") << "EN" << 0;
}

void MessagesTest::theLanguageCodeChoosesTheText()
{
    QFETCH(QString, code);
    QFETCH(int, column);
    messages::setLanguage(code);
    for (const messages::Row &row : messages::rows()) {
        // The order must follow the column numbers of the data table, since the column is used as
        // the index.
        const char *const texts[] = {row.fra, row.eng, row.deu, row.ita};
        const QString expected = QString::fromUtf8(texts[column]);
        QCOMPARE(messages::text(row.id, code), expected);
        // Without a code the text follows the last setLanguage() call, so both ways of asking must
        // give the same wording.
        QCOMPARE(messages::text(row.id), expected);
    }
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(MessagesTest)
#include "tst_messages.moc"
