// What every page's load shares: each value comes back whole whatever its
// length, and the product pages follow quorva.ini as it is when they load.
#include "installation.h"

#include "platform/textbox.h"

#include <QAbstractButton>
#include <QDir>
#include <QtTest>

namespace {

using testsupport::Installation;
using testsupport::kGeneral;
using testsupport::kMaps;
using testsupport::kMetal;
using testsupport::kPrefa;
using testsupport::kRebar;
using testsupport::kRipa;
using testsupport::kTreil;
using testsupport::Page;

QString longText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

bool pressOk(QWidget *window)
{
    auto *ok = testsupport::control<QAbstractButton>(window, "cmdOK");
    if (!ok)
        return false;
    ok->setFocus();
    ok->click();
    return true;
}

} // namespace

Q_DECLARE_METATYPE(const Page *)

class PageLoadsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        forms::resetForTests();
        QCoreApplication::processEvents();
    }

    // The platform cuts a read at 254 characters; a box takes more and OK
    // writes it whole, so the load reads it whole too.
    void everyPageShowsAStoredValueWhole_data()
    {
        QTest::addColumn<const Page *>("page");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::newRow("general") << &kGeneral << "x_nom_bureau" << "Val15";
        QTest::newRow("rebar") << &kRebar << "x_no_plot" << "Text38";
        QTest::newRow("steel") << &kMetal << "xm_lay_metal" << "Text1";
        QTest::newRow("De-Dudo") << &kRipa << "xr_la_fl" << "Text2";
        QTest::newRow("precast") << &kPrefa << "xf_lay_prefa" << "Text10";
        QTest::newRow("welded mesh") << &kTreil << "rec_min_trans" << "Text1";
        QTest::newRow("Maps") << &kMaps << "maps_tl_sup" << "Text3";
    }
    void everyPageShowsAStoredValueWhole()
    {
        QFETCH(const Page *, page);
        QFETCH(QString, key);
        QFETCH(QString, box);
        Installation inst(*page, {.startUp = true});
        const QString value = longText(300);
        inst.writeSection({key + QLatin1Char('=') + value});
        Form *window = inst.open();
        QVERIFY(window);
        auto *b = window->findChild<TextBox *>(box);
        QVERIFY(b);
        QCOMPARE(b->text(), value);
    }

    // A layer name typed longer than 254 characters survives the next
    // opening: the second OK writes it whole again.
    void aLongTextTypedComesBackWholeAtTheNextOpening()
    {
        Installation inst(kPrefa, {.startUp = true});
        const QString value = longText(300);
        Form *window = inst.open();
        QVERIFY(window);
        window->findChild<TextBox *>(QStringLiteral("Text10"))->setBoxText(value);
        QVERIFY(pressOk(window));
        QVERIFY(inst.ended);

        window = inst.reopen();
        QVERIFY(window);
        QCOMPARE(window->findChild<TextBox *>(QStringLiteral("Text10"))->text(), value);
        QVERIFY(pressOk(window));
        QVERIFY(inst.ended);
        const QStringList lsp = testsupport::lines(testsupport::readFile(inst.lspPath()));
        QVERIFY(lsp.contains(QStringLiteral("(setq xf_lay_prefa \"") + value + QStringLiteral("\") ;Plan a utilisé pour la pose des préfabriqués")));
        QVERIFY(testsupport::lines(testsupport::readFile(inst.iniPath())).contains(QStringLiteral("xf_lay_prefa=") + value));
    }

    // What the user typed comes back as typed at the next opening, though
    // the profile reader drops the blanks around a value and one pair of
    // quotes; a second OK then writes the same bytes into both files.
    void aTextTypedComesBackAsTypedAtTheNextOpening_data()
    {
        QTest::addColumn<const Page *>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two blanks") << &kGeneral << "Val15" << "  " << "\"  \"";
        QTest::newRow("blanks around") << &kPrefa << "Text10" << " Prefa " << "\" Prefa \"";
        QTest::newRow("tab at the end") << &kPrefa << "Text10" << "Prefa\t" << "\"Prefa\t\"";
        QTest::newRow("between double quotes") << &kGeneral << "Val15" << "\"Bureau\"" << "\"\"Bureau\"\"";
        QTest::newRow("between single quotes") << &kPrefa << "Text10" << "'Prefa'" << "\"'Prefa'\"";
        QTest::newRow("a quote and a blank") << &kGeneral << "Val15" << "\" " << "\"\" \"";
        QTest::newRow("a lone quote") << &kPrefa << "Text10" << "\"" << "\"";
        QTest::newRow("one quote each side differs") << &kPrefa << "Text10" << "\"Prefa'" << "\"Prefa'";
        QTest::newRow("quotes and blanks inside") << &kGeneral << "Val15" << "a \"b\" c" << "a \"b\" c";
    }
    void aTextTypedComesBackAsTypedAtTheNextOpening()
    {
        QFETCH(const Page *, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Installation inst(*page, {.startUp = true});
        Form *window = inst.open();
        QVERIFY(window);
        window->findChild<TextBox *>(box)->setBoxText(typed);
        QVERIFY(pressOk(window));
        QVERIFY(inst.ended);
        const QByteArray ini = testsupport::readFile(inst.iniPath());
        const QByteArray lsp = testsupport::readFile(inst.lspPath());
        QVERIFY2(ini.contains(QByteArray("=") + stored.toLatin1() + "\r\n"), ini.constData());

        inst.ended = false;
        window = inst.reopen();
        QVERIFY(window);
        QCOMPARE(window->findChild<TextBox *>(box)->text(), typed);
        QVERIFY(pressOk(window));
        QVERIFY(inst.ended);
        QCOMPARE(testsupport::readFile(inst.iniPath()), ini);
        QCOMPARE(testsupport::readFile(inst.lspPath()), lsp);
    }

    // quorva.ini names another user after start-up (the add-on switched
    // users while the program ran): the page opened now shows and writes
    // that user's files.
    void aProductPageReadsThePathSettingsAgainOnLoad_data()
    {
        QTest::addColumn<const Page *>("page");
        QTest::newRow("steel") << &kMetal;
        QTest::newRow("De-Dudo") << &kRipa;
        QTest::newRow("precast") << &kPrefa;
        QTest::newRow("welded mesh") << &kTreil;
        QTest::newRow("Maps") << &kMaps;
    }
    void aProductPageReadsThePathSettingsAgainOnLoad()
    {
        QFETCH(const Page *, page);
        Installation inst(*page, {.startUp = true});
        const QString before = inst.userFolder();
        const QString after = inst.root() + QStringLiteral("/vars/martin");
        QVERIFY(QDir().mkpath(after));
        const QString quorvaIni = inst.root() + QStringLiteral("/Windows/quorva.ini");
        QByteArray ini = testsupport::readFile(quorvaIni);
        QVERIFY(ini.contains("actuel=dupont"));
        ini.replace("actuel=dupont", "actuel=martin");
        testsupport::writeFile(quorvaIni, ini);

        // Start-up read the first user; only the page reads quorva.ini again.
        Form *window = forms::show(QString::fromLatin1(page->window));
        QVERIFY(window);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(pressOk(window));
        QVERIFY(inst.ended);
        QCOMPARE(QDir(after).entryList(QDir::Files, QDir::Name),
                 QStringList({QString::fromLatin1(page->lispFile), QStringLiteral("var.ini")}));
        QCOMPARE(QDir(before).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(PageLoadsTest)
#include "tst_pageloads.moc"
