// The comment and spacing lists of the rebar window: Effacer, Ajouter, what
// each refuses, driven from the keyboard and the mouse.
#include "installation.h"

#include "app/program.h"
#include "pages/common/listeditor.h"
#include "pages/rebar/armatureform.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

using Installation = testsupport::PageInstallation<CArmatureForm, testsupport::kRebar>;
using testsupport::clickTab;
using testsupport::items;

class TestListEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<Installation> inst;
    CArmatureForm *f = nullptr;

    QComboBox *list(const char *name) { return f->control<QComboBox>(QString::fromLatin1(name)); }
    QAbstractButton *button(const char *name) { return f->control<QAbstractButton>(QString::fromLatin1(name)); }

    void open(const QStringList &lines)
    {
        // Must come before inst->open(), because the lists are filled from the stored section when
        // the form loads.
        inst->writeSection(lines);
        f = inst->open();
        QVERIFY(f);
        // Focus and clicks need widgets that are really shown, so the tab holding the lists is
        // made current.
        clickTab(f, 6);
    }

    // Types `text` into the list's edit field in place of what it holds.
    void type(QComboBox *c, const QString &text)
    {
        c->setFocus();
        c->lineEdit()->selectAll();
        // An empty text has no keys to send, so keyClicks() would leave the old text standing;
        // Delete clears the selection instead.
        if (text.isEmpty())
            QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(c->lineEdit(), text);
    }

    // Picks the next entry of the list with the arrow key.
    void pickNext(QComboBox *c)
    {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
    }

private slots:
    void initTestCase()
    {
        registerForms(app::program());
    }

    void init()
    {
        // The default locale is shared by the whole process, so this also undoes the French one a
        // previous test may have set.
        QLocale::setDefault(QLocale::c());
        inst = std::make_unique<Installation>();
    }

    void cleanup()
    {
        forms::resetForTests();
        QCoreApplication::processEvents();
        // Goes last, so that events still queued run while the Installation exists.
        inst.reset();
    }

    void effacerRemovesThePickedEntryAndSelectsTheFirst()
    {
        // The semicolon separates entries, so this loads a, b and c. Down moves from a to b,
        // Effacer leaves a and c, and the second press leaves c.
        open({"lst_comm_a=a;b;c"});
        QComboBox *c = list("LstModif1");
        pickNext(c);
        QCOMPARE(c->currentText(), QStringLiteral("b"));
        QTest::mouseClick(button("Commande1"), Qt::LeftButton);
        QCOMPARE(items(c), QStringList({"a", "c"}));
        QCOMPARE(c->currentText(), QStringLiteral("a"));
        // The text alone could have been typed; index 0 shows that a real entry is selected.
        QCOMPARE(listeditor::selectedIndex(c), 0);
        // The first entry is now selected: the next press removes it.
        QTest::mouseClick(button("Commande1"), Qt::LeftButton);
        QCOMPARE(items(c), QStringList({"c"}));
        QVERIFY(button("Commande1")->isEnabled());
    }

    void theFirstEntryIsSelectedAfterTheLoad()
    {
        open({"lst_eca_a=5;10"});
        // Pressed without touching the list first: 5 can only go if the load itself selected index
        // 0.
        QTest::mouseClick(button("Commande3"), Qt::LeftButton);
        QCOMPARE(items(list("LstModif2")), QStringList({"10"}));
    }

    void effacerAfterTypingRemovesNothingAndShowsTheFirst()
    {
        open({"lst_comm_a=a;b"});
        QComboBox *c = list("LstModif1");
        type(c, QStringLiteral("new"));
        // Typed text belongs to no entry, hence -1 although the list still holds a and b. Effacer
        // then only puts the first entry back in the field.
        QCOMPARE(listeditor::selectedIndex(c), -1);
        QTest::mouseClick(button("Commande1"), Qt::LeftButton);
        QCOMPARE(items(c), QStringList({"a", "b"}));
        QCOMPARE(c->currentText(), QStringLiteral("a"));
        QVERIFY(button("Commande1")->isEnabled());
    }

    void effacerOnTheLastEntryEmptiesAndDisablesUntilAjouter()
    {
        open({"lst_eca_a=5"});
        QComboBox *c = list("LstModif2");
        QTest::mouseClick(button("Commande3"), Qt::LeftButton);
        QCOMPARE(c->count(), 0);
        QVERIFY(!button("Commande3")->isEnabled());
        type(c, QStringLiteral("25"));
        // Ajouter has to work on an empty list too, and the new entry makes Effacer available
        // again.
        QTest::mouseClick(button("Commande4"), Qt::LeftButton);
        QCOMPARE(items(c), QStringList({"25"}));
        QVERIFY(button("Commande3")->isEnabled());
    }

    void ajouterAppendsTheTextAsTyped_data()
    {
        // The first two columns hold control names: LstModif1 goes with Commande2, LstModif2 with
        // Commande4. The last holds the whole list expected afterwards.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("comment") << "LstModif1" << "Commande2" << " Dalle " << QStringList{"a", "b", " Dalle "};
        // An empty comment is a valid entry, while an empty spacing is refused.
        QTest::newRow("empty comment") << "LstModif1" << "Commande2" << "" << QStringList{"a", "b", ""};
        QTest::newRow("comment already there") << "LstModif1" << "Commande2" << "a" << QStringList{"a", "b", "a"};
        // A spacing must read as a number but is kept as text, so 012 does not become 12.
        QTest::newRow("spacing as typed") << "LstModif2" << "Commande4" << "012" << QStringList{"5", "10", "012"};
        QTest::newRow("spacing already there") << "LstModif2" << "Commande4" << "10" << QStringList{"5", "10", "10"};
        QTest::newRow("negative spacing") << "LstModif2" << "Commande4" << "-3" << QStringList{"5", "10", "-3"};
        // Larger than a single-precision number can hold (about 3.4e38), yet accepted and kept as
        // typed.
        QTest::newRow("spacing beyond single") << "LstModif2" << "Commande4" << "1e40"
                                               << QStringList{"5", "10", "1e40"};
    }

    void ajouterAppendsTheTextAsTyped()
    {
        QFETCH(QString, list);
        QFETCH(QString, add);
        QFETCH(QString, typed);
        QFETCH(QStringList, entries);
        testsupport::MessageBoxRecorder boxes;
        open({"lst_comm_a=a;b", "lst_eca_a=5;10"});
        // The fetched variable hides the method of the same name, hence this->.
        QComboBox *c = this->list(list.toLatin1());
        type(c, typed);
        QTest::mouseClick(button(add.toLatin1()), Qt::LeftButton);
        QCOMPARE(items(c), entries);
        QCOMPARE(c->currentText(), typed);  // the edit field keeps the text
        QCOMPARE(boxes.requests.size(), 0);
    }

    void aSpacingInTheUsersFormatIsAccepted()
    {
        // Set after init() and before the form opens. With the comma as decimal separator 12,5 is
        // a number, and the entry keeps the comma.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        testsupport::MessageBoxRecorder boxes;
        open({"lst_eca_a=5"});
        type(list("LstModif2"), QStringLiteral("12,5"));
        QTest::mouseClick(button("Commande4"), Qt::LeftButton);
        QCOMPARE(items(list("LstModif2")), QStringList({"5", "12,5"}));
        QCOMPARE(boxes.requests.size(), 0);
    }

    // A spacing that is no number gets the validation message; a text
    // holding ";" is refused with its own message, since the saved form
    // joins the entries with ";". The list stays, the text stays typed.
    void ajouterRefusesSayingWhy_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("separator");
        QTest::newRow("spacing letters") << "LstModif2" << "Commande4" << "abc" << false;
        QTest::newRow("spacing empty") << "LstModif2" << "Commande4" << "" << false;
        QTest::newRow("comment with ;") << "LstModif1" << "Commande2" << "Haut;Bas" << true;
        QTest::newRow("spacing with ;") << "LstModif2" << "Commande4" << "5;6" << true;
        QTest::newRow("a lone ;") << "LstModif1" << "Commande2" << ";" << true;
    }

    void ajouterRefusesSayingWhy()
    {
        QFETCH(QString, list);
        QFETCH(QString, add);
        QFETCH(QString, typed);
        QFETCH(bool, separator);
        testsupport::MessageBoxRecorder boxes;
        open({"lst_comm_a=a;b", "lst_eca_a=5;10"});
        QComboBox *c = this->list(list.toLatin1());
        const QStringList before = items(c);
        type(c, typed);
        QTest::mouseClick(button(add.toLatin1()), Qt::LeftButton);
        QCOMPARE(items(c), before);
        QCOMPARE(boxes.requests.size(), 1);
        const msgbox::Request &shown = boxes.requests.at(0);
        if (separator) {
            QVERIFY2(shown.text.contains(QStringLiteral("\";\"")) && shown.text.contains(QStringLiteral("sépare")),
                     qPrintable(shown.text));
            QCOMPARE(shown.title, f->windowTitle());
        } else {
            QCOMPARE(shown.text, QStringLiteral("E790"));
            QCOMPARE(shown.title, QStringLiteral("E791"));
        }
        QVERIFY(c->hasFocus() || c->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(c->currentText(), typed);
    }
};

QTEST_MAIN(TestListEditor)
#include "tst_listeditor.moc"
