// The steel window as the user meets it: its captions, the focus and Tab
// order, single-layer mode, the field rules of the twelve boxes and the
// four ways out.
#include "installation.h"

#include "app/program.h"
#include "pages/products/metalform.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using Installation = testsupport::PageInstallation<CMetalForm, testsupport::kMetal>;
using testsupport::boxText;
using testsupport::control;

namespace {

// Single-layer mode hides these three boxes and leaves the nine of the next array in view. The two
// arrays together cover Text1 to Text12 with no overlap, so a box that changes its behaviour has
// to move from one to the other, or the visibility tests will expect the wrong state.
const char *const kOtherLayerBoxes[] = {"Text2", "Text3", "Text4"};
const char *const kAlwaysShown[] = {"Text1", "Text5", "Text6", "Text7", "Text8",
                                    "Text9", "Text10", "Text11", "Text12"};

// Gives the focus as a name, so a failed comparison prints a readable control name or a whole
// readable walk instead of pointers.
QString focusName()
{
    // Null while no widget of the application has the focus. The placeholder text then makes the
    // comparison fail with a clear message instead of crashing on the null pointer.
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    // The tab dialog takes the keyboard through its header, a child widget. The header is reported
    // under the dialog's own name, which is how SSTab1 gets into the expected Tab order.
    if (auto *tabs = qobject_cast<TabDialog *>(w->parentWidget()); tabs && tabs->headerWidget() == w)
        return tabs->objectName();
    return w->objectName();
}

} // namespace

class TestMetalForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplicationLook(); }

    void theCommandWordOpensTheSteelWindow()
    {
        Installation inst;
        QCOMPARE(formForArgument(QStringLiteral("VMetal"), app::program()), QStringLiteral("CMetalForm"));
    }

    void loadCaptionsEveryControlFromTheCatalogueButTheTitleAndOk()
    {
        Installation inst;
        CMetalForm *f = inst.open();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Métal"));
        QCOMPARE(f->tabs()->tabCount(), 1);
        QCOMPARE(f->tabs()->tabCaption(0), QStringLiteral("E715"));
        // Each entry joins a control name and its caption with "=". The E-numbers stand for
        // catalogue texts. The OK button and the window title keep fixed words, which the test
        // pins too.
        const QStringList expected = {
            "cmdAbout=E713", "CmdCancel=E300", "Command1=E520", "cmdOK=OK",
            "Label1(1)=E1924", "Label1(0)=E717", "Label1(2)=E1421", "Label1(3)=E1420",
            "Frame1(1)=E1419", "Frame1(2)=E785", "Frame1(0)=E1047", "Check1=E1418",
        };
        for (const QString &pair : expected) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            // The pair is put together again before it is compared, so a failure names the control
            // as well as the wrong caption.
            QCOMPARE(name + QLatin1Char('=') + caption(f->control(name)), pair);
        }
        // The row titles are sized to their new text.
        auto *label = f->control<QLabel>(QStringLiteral("Label1(1)"));
        QCOMPARE(label->width(), label->sizeHint().width());
    }

    void theWindowOpensOnAnnulerAndEnterThereEndsWithoutWriting()
    {
        Installation inst;
        CMetalForm *f = inst.open();
        QVERIFY(f);
        QCOMPARE(focusName(), QStringLiteral("CmdCancel"));
        QCOMPARE(f->defaultButton(), f->control<QAbstractButton>(QStringLiteral("CmdCancel")));
        // The key goes to whatever has the focus, as a real key press would. CmdCancel is both the
        // focused and the default button here, so Enter must end the program through it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(inst.ended);
        QVERIFY(!QFile::exists(inst.lspPath()));
        // No section was written in this test, so the ini file has no reason to exist beforehand
        // and its absence is enough to prove that nothing was saved.
        QVERIFY(!QFile::exists(inst.iniPath()));
    }

    // The stored value is judged as a number: zero in any spelling, such as 0 or 0.0, unticks
    // Check1. Any other number ticks it, and so do text that is no number, an empty value and an
    // absent key, which falls back to 1.
    void theStoredDrawingTypeSetsTheTickAndTheLayerBoxes_data()
    {
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no key: default 1") << QStringList{} << true;
        QTest::newRow("empty value") << QStringList{"xm_typ_layer="} << true;
        QTest::newRow("0") << QStringList{"xm_typ_layer=0"} << false;
        QTest::newRow("0 as 0.0") << QStringList{"xm_typ_layer=0.0"} << false;
        QTest::newRow("1") << QStringList{"xm_typ_layer=1"} << true;
        QTest::newRow("5") << QStringList{"xm_typ_layer=5"} << true;
        QTest::newRow("not a number") << QStringList{"xm_typ_layer=abc"} << true;
    }

    void theStoredDrawingTypeSetsTheTickAndTheLayerBoxes()
    {
        QFETCH(QStringList, section);
        QFETCH(bool, ticked);
        Installation inst;
        // The row with an empty list writes no section at all, so it covers an absent key. The
        // "empty value" row writes the key with nothing after the sign, which is a separate case
        // with the same outcome.
        if (!section.isEmpty())
            inst.writeSection(section);
        CMetalForm *f = inst.open();
        QVERIFY(f);
        QCOMPARE(control<QCheckBox>(f, "Check1")->checkState(), ticked ? Qt::Checked : Qt::Unchecked);
        // Tick and visibility are opposites: a ticked Check1 means one layer for the whole
        // drawing, so the boxes naming the other layers go.
        for (const char *box : kOtherLayerBoxes)
            QCOMPARE(visibleProperty(control(f, box)), !ticked);
        for (const char *box : kAlwaysShown)
            QVERIFY2(visibleProperty(control(f, box)), box);
    }

    void everyBoxShowsItsStoredValueOrItsDefault()
    {
        Installation inst;
        // Four cases in one section: plain values, an empty value that gives way to the default
        // (Text7 shows 3), a colour that is no number yet is shown unchecked (rouge in Text6), and
        // leading blanks that are gone on reading (Tirets in Text12).
        inst.writeSection({"xm_lay_metal=Acier 1", "xm_co_vu=", "xm_co_axes=rouge", "xm_tl_cach=  Tirets",
                           "xm_lay_cach=Caché"});
        CMetalForm *f = inst.open();
        QVERIFY(f);
        // No drawing type is stored, so single-layer mode applies and Text2 to Text4 are hidden.
        // They must still be filled, because their texts come back into view when Check1 is
        // unticked.
        const QStringList expected = {
            "Text1=Acier 1", "Text2=Metal_axes", "Text3=Metal_vu", "Text4=Caché",
            "Text5=6", "Text6=rouge", "Text7=3", "Text8=7",
            "Text9=Continuous", "Text10=Axes", "Text11=Continuous", "Text12=Tirets",
        };
        for (const QString &pair : expected) {
            const QByteArray name = pair.section(QLatin1Char('='), 0, 0).toLatin1();
            QCOMPARE(QString::fromLatin1(name) + QLatin1Char('=') + boxText(f, name.constData()), pair);
        }
    }

    void clickingCheck1ShowsOrHidesOnlyTheOtherLayerBoxesWithTheirTexts()
    {
        Installation inst;
        inst.writeSection({"xm_typ_layer=0"});
        CMetalForm *f = inst.open();
        QVERIFY(f);
        // This text differs from the default Metal_vu. If hiding or showing the box reloaded or
        // reset it, the later comparisons would see the change.
        control<TextBox>(f, "Text3")->setBoxText(QStringLiteral("Mes_traits"));
        auto *check = control<QCheckBox>(f, "Check1");
        // The click lands near the left edge, on the tick mark. A check box reacts only within the
        // area its style gives to mark and text, so a click in the middle of a wide one could
        // miss.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QCOMPARE(check->checkState(), Qt::Checked);
        for (const char *box : kOtherLayerBoxes)
            QVERIFY(!visibleProperty(control(f, box)));
        for (const char *box : kAlwaysShown)
            QVERIFY(visibleProperty(control(f, box)));
        QCOMPARE(boxText(f, "Text3"), QStringLiteral("Mes_traits"));
        // The way back goes through the keyboard, so the two kinds of user input are both shown to
        // drive the layer boxes.
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(check->checkState(), Qt::Unchecked);
        for (const char *box : kOtherLayerBoxes)
            QVERIFY(visibleProperty(control(f, box)));
        QCOMPARE(boxText(f, "Text3"), QStringLiteral("Mes_traits"));
        QCOMPARE(boxText(f, "Text2"), QStringLiteral("Metal_axes"));
    }

    void theTabKeyWalksTheGridRowByRowSkippingHiddenBoxes_data()
    {
        QTest::addColumn<QString>("drawingType");
        QTest::addColumn<QStringList>("order");
        // Each grid row steps by four: Text1, Text5, Text9, then Text2, Text6, Text10, and so on.
        // This order has 18 stops. Single-layer mode drops Text2 to Text4, which leaves 15, and
        // the second row then starts at Text6.
        QTest::newRow("one layer per element") << "0"
            << QStringList{"Check1", "Text1", "Text5", "Text9", "Text2", "Text6", "Text10", "Text3",
                           "Text7", "Text11", "Text4", "Text8", "Text12", "cmdAbout", "cmdOK", "SSTab1",
                           "Command1", "CmdCancel"};
        QTest::newRow("single layer") << "1"
            << QStringList{"Check1", "Text1", "Text5", "Text9", "Text6", "Text10", "Text7", "Text11",
                           "Text8", "Text12", "cmdAbout", "cmdOK", "SSTab1", "Command1", "CmdCancel"};
    }

    void theTabKeyWalksTheGridRowByRowSkippingHiddenBoxes()
    {
        QFETCH(QString, drawingType);
        QFETCH(QStringList, order);
        Installation inst;
        inst.writeSection({QStringLiteral("xm_typ_layer=") + drawingType});
        CMetalForm *f = inst.open();
        QVERIFY(f);
        // The walk starts on CmdCancel, which is also the last name in both lists. The first Tab
        // therefore has to wrap round to Check1, and the full walk has to come back to where it
        // began.
        QCOMPARE(focusName(), QStringLiteral("CmdCancel"));
        QStringList walked;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked, order);
    }

    void aBoxLeftAppliesItsRule_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        const QLocale c = QLocale::c();
        const QLocale fr(QLocale::French, QLocale::France);
        QTest::newRow("Text1 emptied") << c << "Text1" << "" << "Metal_coupe" << false;
        QTest::newRow("Text2 emptied") << c << "Text2" << "" << "Metal_axes" << false;
        QTest::newRow("Text3 emptied") << c << "Text3" << "" << "Metal_vu" << false;
        QTest::newRow("Text4 emptied") << c << "Text4" << "" << "Metal_cache" << false;
        QTest::newRow("Text9 emptied") << c << "Text9" << "" << "Continuous" << false;
        QTest::newRow("Text10 emptied") << c << "Text10" << "" << "Axes" << false;
        QTest::newRow("Text11 emptied") << c << "Text11" << "" << "Continuous" << false;
        QTest::newRow("Text12 emptied") << c << "Text12" << "" << "Cache" << false;
        // Name boxes replace an empty text only. Blanks count as content and nothing is trimmed,
        // as the next row shows for a linetype.
        QTest::newRow("layer of blanks stays") << c << "Text1" << "   " << "   " << false;
        QTest::newRow("linetype untrimmed") << c << "Text9" << " Axes2 " << " Axes2 " << false;
        QTest::newRow("Text5 emptied") << c << "Text5" << "" << "6" << false;
        QTest::newRow("Text6 emptied") << c << "Text6" << "" << "1" << false;
        QTest::newRow("Text7 emptied") << c << "Text7" << "" << "3" << false;
        QTest::newRow("Text8 emptied") << c << "Text8" << "" << "7" << false;
        // Colours lose their minus sign instead of being refused: -3 becomes 3, and -2,5 becomes
        // 2,5 under a decimal comma.
        QTest::newRow("negative colour") << c << "Text8" << "-3" << "3" << false;
        QTest::newRow("negative real, comma") << fr << "Text6" << "-2,5" << "2,5" << false;
        QTest::newRow("300 has no limit") << c << "Text5" << "300" << "300" << false;
        QTest::newRow("2,5 is no whole-number test") << fr << "Text7" << "2,5" << "2,5" << false;
        // The colour boxes here accept a leading point and leave it as typed, with no zero put in
        // front.
        QTest::newRow("no leading-dot step") << c << "Text5" << ".5" << ".5" << false;
        QTest::newRow("not a number") << c << "Text7" << "abc" << "abc" << true;
        QTest::newRow("blanks are not empty") << c << "Text6" << "  " << "  " << true;
        // The same text passes under the French locale in an earlier row. The default locale
        // decides which decimal separator makes a number.
        QTest::newRow("2,5 under a point") << c << "Text8" << "2,5" << "2,5" << true;
    }

    void aBoxLeftAppliesItsRule()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        // The locale is set before the window opens, so loading and checking work with the same
        // separator. It applies to the whole process, which is why each row brings its own.
        QLocale::setDefault(locale);
        Installation inst;
        // Stored type 0 keeps Text2 to Text4 in view. In single-layer mode they would be hidden
        // and could not take the focus that the rule needs.
        inst.writeSection({"xm_typ_layer=0"});
        testsupport::MessageBoxRecorder boxes;
        EXPECT_RULE_ON_LEAVING(inst, boxes, inst.open(), box, typed, after, refused, "Check1", true);
    }

    void choixGoesBackToTheMenuAndTheWindowLoadsAfreshNextTime()
    {
        Installation inst;
        inst.writeSection({"xm_lay_metal=Avant"});
        CMetalForm *f = inst.open();
        QVERIFY(f);
        control<TextBox>(f, "Text1")->setBoxText(QStringLiteral("Tapé"));
        control<QAbstractButton>(f, "Command1")->click();
        // Pending events run first, so a change of window that was queued by the click is done
        // before the loaded forms are looked up.
        QCoreApplication::processEvents();
        QVERIFY(!forms::loaded(QStringLiteral("CMetalForm")));
        QVERIFY(forms::loaded(QStringLiteral("CChoixForm")));
        QVERIFY(!inst.ended);
        QVERIFY(!QFile::exists(inst.lspPath()));
        // Three different texts tell the sources apart: "Tapé" would mean the old window was kept,
        // "Avant" that old values were kept, and "Après" that the section was read again.
        inst.writeSection({"xm_lay_metal=Après"});
        f = inst.open();
        QVERIFY(f);
        QCOMPARE(boxText(f, "Text1"), QStringLiteral("Après"));
    }

    void aboutLeavesTheWindowOpenAndALaterOkStillWritesAndEnds()
    {
        Installation inst;
        CMetalForm *f = inst.open();
        QVERIFY(f);
        control<QAbstractButton>(f, "cmdAbout")->click();
        QVERIFY(forms::loaded(QStringLiteral("CAboutForm")));
        QVERIFY(forms::loaded(QStringLiteral("CMetalForm")));
        QVERIFY(f->isVisible());
        // OK is pressed while the about window is still loaded. Having opened it must neither
        // block the save nor keep the program from ending.
        control<QAbstractButton>(f, "cmdOK")->click();
        QVERIFY(inst.ended);
        QVERIFY(QFile::exists(inst.lspPath()));
    }

    void theCloseBoxWritesNothingAndTheLastWindowEndsTheProgram()
    {
        Installation inst;
        CMetalForm *f = inst.open();
        QVERIFY(f);
        f->close();
        // The end follows from the last window closing and may need a turn of the event loop, so
        // this check retries for a while, unlike the immediate checks after the buttons.
        QTRY_VERIFY(inst.ended);
        QVERIFY(!QFile::exists(inst.lspPath()));
        QVERIFY(!QFile::exists(inst.iniPath()));
    }
};

QTEST_MAIN(TestMetalForm)
#include "tst_metalform.moc"
