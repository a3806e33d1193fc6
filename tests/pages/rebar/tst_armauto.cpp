// The automatic-reinforcement dialog: opened from the menu, its layout
// buttons put their code into Text1, nothing else reacts, Sortir ends.
#include "installation.h"

#include "app/program.h"
#include "pages/rebar/armatureform.h"
#include "pages/rebar/armautoform.h"
#include "platform/textbox.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QtTest>

using Installation = testsupport::PageInstallation<CArmatureForm, testsupport::kRebar>;
using testsupport::controlState;

// Each test starts with a fresh installation from init, reaches the dialog through openFromMenu,
// and compares control states as text. A test therefore depends on nothing that an earlier one
// typed or clicked.
class TestArmAuto : public QObject {
    Q_OBJECT

    std::unique_ptr<Installation> inst;

    // Returns null when the menu does not show or the dialog is not loaded after the click. A
    // dialog that fails to become active is still returned, with only a warning.
    CArmAutoForm *openFromMenu()
    {
        Form *menu = forms::show(QStringLiteral("CChoixForm"));
        if (!menu)
            return nullptr;
        // The menu's button lies outside its client area: the keyboard
        // reaches it, here its click.
        menu->control<QAbstractButton>(QStringLiteral("CmdChoixArmAuto"))->click();
        // Lets whatever the click has queued run before the dialog is looked up.
        QCoreApplication::processEvents();
        auto *f = forms::loaded<CArmAutoForm>(QStringLiteral("CArmAutoForm"));
        if (f) {
            QApplication::setActiveWindow(f);
            if (!QTest::qWaitForWindowActive(f))
                qWarning("dialog not active");
        }
        return f;
    }

    // The state is one string whatever the control: "3.0" for the box Text2, "on" for the option
    // OptionN1.
    QString text(CArmAutoForm *f, const char *name) { return controlState(f->control(QString::fromLatin1(name))); }

private slots:
    void initTestCase()
    {
        setupApplicationLook();
        registerForms(app::program());
    }

    void init()
    {
        inst = std::make_unique<Installation>();
    }

    void cleanup()
    {
        // The forms go first and pending events are drained while the installation still exists;
        // only then is it destroyed.
        forms::resetForTests();
        QCoreApplication::processEvents();
        inst.reset();
    }

    void theMenuClosesAndTheDialogOpensWithItsDesign()
    {
        CArmAutoForm *f = openFromMenu();
        QVERIFY(f);
        QVERIFY(!forms::loaded(QStringLiteral("CChoixForm")));
        // The menu going away must not count as the end of the program.
        QVERIFY(!inst->ended);
        QCOMPARE(f->windowTitle(), QStringLiteral("    'Sauve dans le fichier Lisp"));
        const QStringList expected = {
            "Text1=01_01", "Text2=3.0", "Text3=2.5", "Text4=2.5", "Text5=20", "Text6=", "Text7=",
            "OptionN1=on", "OptionD10=on", "OptionE200=on", "Check1=unticked", "Command1=Command1",
            "Command5=Command1", "Command6=Sortir", "Command7=Appliquer", "Frame4=Schéma de pose",
            "Label10=Enrobage tranche de dalle",
        };
        for (const QString &pair : expected) {
            // The name is what stands before the first equals sign, so "Text6=" means Text6 with
            // an empty state. Comparing the whole pair makes a failure name its control.
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + QLatin1Char('=') + controlState(f->control(name)), pair);
        }
    }

    void aLayoutButtonPutsItsCode_data()
    {
        // The code cannot be worked out from the button number: 4 gives 04_01, but 5 gives 01_07.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("code");
        QTest::newRow("straight") << 1 << "01_01";
        QTest::newRow("L") << 2 << "02_01";
        QTest::newRow("U") << 3 << "03_01";
        QTest::newRow("U with half bar") << 4 << "04_01";
        QTest::newRow("closed") << 5 << "01_07";
    }

    void aLayoutButtonPutsItsCode()
    {
        QFETCH(int, button);
        QFETCH(QString, code);
        CArmAutoForm *f = openFromMenu();
        // The dialog opens with 01_01 already in the box, so without this text the "straight" row
        // would pass even if the click did nothing.
        f->control<TextBox>(QStringLiteral("Text1"))->setText(QStringLiteral("typed"));
        // A click on the button's sketch presses the button.
        QWidget *sketch = f->control(QStringLiteral("Picture%1").arg(button));
        // The click goes to the window, not to the sketch widget, so Qt finds the target under the
        // point itself, as with a real mouse. The sketch's centre must therefore be in the
        // dialog's coordinates.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                          sketch->mapTo(f, sketch->rect().center()));
        QCOMPARE(text(f, "Text1"), code);
    }

    void onlyTheCodeChanges()
    {
        CArmAutoForm *f = openFromMenu();
        QTest::mouseClick(f->control(QStringLiteral("OptionD12")), Qt::LeftButton);
        QTest::mouseClick(f->control(QStringLiteral("OptionN3")), Qt::LeftButton);
        QTest::mouseClick(f->control(QStringLiteral("Check1")), Qt::LeftButton);
        // Taken before the layout buttons are pressed, so that a line moved by one of them shows
        // up below.
        const QRect bar = f->control(QStringLiteral("Line21"))->geometry();
        // Two layouts in a row: the last one pressed decides the code.
        QTest::mouseClick(f->control(QStringLiteral("Command4")), Qt::LeftButton);
        QTest::mouseClick(f->control(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(text(f, "Text1"), QStringLiteral("02_01"));
        QCOMPARE(text(f, "Text2"), QStringLiteral("3.0"));
        // The three groups are independent, and no choice redraws a sketch.
        QCOMPARE(text(f, "OptionD12"), QStringLiteral("on"));
        QCOMPARE(text(f, "OptionN3"), QStringLiteral("on"));
        // Never clicked here: it is on from the start and must survive clicks in the other two
        // groups.
        QCOMPARE(text(f, "OptionE200"), QStringLiteral("on"));
        QCOMPARE(f->control(QStringLiteral("Line21"))->geometry(), bar);
        // Appliquer leaves the code as it is and does not end the program.
        QTest::mouseClick(f->control(QStringLiteral("Command7")), Qt::LeftButton);
        QCOMPARE(text(f, "Text1"), QStringLiteral("02_01"));
        QVERIFY(!inst->ended);
    }

    void sortirEndsWithoutWriting()
    {
        CArmAutoForm *f = openFromMenu();
        QTest::mouseClick(f->control(QStringLiteral("Command6")), Qt::LeftButton);
        QVERIFY(inst->ended);
        QCOMPARE(QDir(inst->userFolder()).entryList(QDir::Files), QStringList());
    }

    void theCloseBoxLeavesNoWindowAndEnds()
    {
        CArmAutoForm *f = openFromMenu();
        f->close();
        // The end may come only after further events, so the condition is polled instead of
        // checked once.
        QTRY_VERIFY(inst->ended);
    }

    void rendersForALookAtTheCaptions()
    {
        const QString out = QStringLiteral(QUORVA_SOURCE_DIR "/artifacts/screens");
        QVERIFY(QDir().mkpath(out));
        CArmAutoForm *f = openFromMenu();
        // The picture is for a person to look at: the test fails if it cannot be saved, not if it
        // looks different.
        QVERIFY(f->grab().save(out + QStringLiteral("/armauto.png")));
    }
};

QTEST_MAIN(TestArmAuto)
#include "tst_armauto.moc"
