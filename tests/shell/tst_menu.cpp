// The main menu as the user drives it: captions, the keyboard order through
// the buttons below the visible area, pages, About and Quitter.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QtTest>

#include "app/program.h"
#include "shell/aboutform.h"
#include "shell/catalogue.h"
#include "shell/choixform.h"
#include "shell/coffrageform.h"
#include "shell/formbuilder.h"
#include "shell/forms.h"
#include "shell/listefersform.h"

namespace {

// Stands in for a page of another part of the program.
class StubPage : public Form {
public:
    // Adds no controls: the tests only ask whether such a page is loaded and visible.
    explicit StubPage(const QString &name) : Form(name) {}
};

// The factory lambda holds its own copy of the name, because it runs long after this call has
// returned, when a button first opens the page.
void registerStub(const char *name)
{
    const QString n = QString::fromLatin1(name);
    forms::registerForm(n, [n] { return new StubPage(n); });
}

// Walks the real top-level windows instead of asking the registry, so it also finds a second
// window of a class, or one still on screen after forms::loaded() has stopped returning it. Hidden
// forms are not counted.
int countShown(const QString &className)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The cast gives null for top-level widgets that are not a Form, and the test of f comes
        // first so that className() is never called on null.
        if (auto *f = qobject_cast<Form *>(w); f && f->className() == className && f->isVisible())
            ++n;
    }
    return n;
}

} // namespace

// One flag, ended, records whether the program was told to end. init() clears it before each test
// row and cleanup() unloads the forms after it, so no row depends on an earlier one.
class TestMenu : public QObject {
    Q_OBJECT

    bool ended = false;

    // Opens the menu through the registry, as the program does, and returns null if the form is of
    // another class. The wait matters because the tests send keys to QApplication::focusWidget(),
    // which is null while no window of the application is active.
    CChoixForm *showMenu()
    {
        auto *menu = qobject_cast<CChoixForm *>(forms::show(QStringLiteral("CChoixForm")));
        if (menu) {
            QApplication::setActiveWindow(menu);
            if (!QTest::qWaitForWindowActive(menu))
                qWarning("menu not active");
        }
        return menu;
    }

    // Looks the menu up again on each call instead of keeping a pointer, so it gives null once the
    // menu is unloaded.
    QAbstractButton *button(const QString &name) const
    {
        Form *menu = forms::loaded(QStringLiteral("CChoixForm"));
        return menu ? menu->control<QAbstractButton>(name) : nullptr;
    }

    // Presses Tab until `name` has the focus; false after a whole round.
    bool tabTo(const QString &name)
    {
        // The focus is checked before each press, so a button that already has it gets no key. The
        // bound ends the search for a button that Tab never reaches.
        for (int i = 0; i < 30; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
                return true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // The shell's windows, and a stand-in for every other window class of
        // the program: a button naming a class the program does not have
        // opens nothing and fails its row.
        for (const WindowClass &w : app::program().windows)
            registerStub(w.className);
        // These four must be the real classes: showMenu() casts to CChoixForm, and a StubPage
        // under that name would make it return null.
        forms::registerForm(QStringLiteral("CChoixForm"), [] { return new CChoixForm; });
        forms::registerForm(QStringLiteral("CAboutForm"), [] { return new CAboutForm; });
        forms::registerForm(QStringLiteral("CCoffrageForm"), [] { return new CCoffrageForm; });
        forms::registerForm(QStringLiteral("CListeFersForm"), [] { return new CListeFersForm; });
        // Each entry's text carries its own position counted from one, so the caption E453 proves
        // that the 453rd entry was used. 2000 entries cover the highest one expected below, E1934.
        Legends.clear();
        for (int n = 1; n <= 2000; ++n)
            Legends.append(Legend{QStringLiteral("0000"), QStringLiteral("E%1").arg(n)});
    }

    void init()
    {
        ended = false;
        // Only notes the request, so the test goes on running and can check whether it came.
        forms::setEndHandler([this] { ended = true; });
    }

    void cleanup()
    {
        forms::resetForTests();
        // Delivers events a test left queued while its own row is still current; if one of them
        // sets ended, the next init() clears it.
        QCoreApplication::processEvents();
    }

    // An empty control name stands for the window itself. Texts of the form E and a number must
    // come from the catalogue filled in initTestCase(); the others are design captions that
    // loading must leave alone.
    void loadTakesTheCaptionsFromTheCatalogue_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("title shares 453 with the rebar button") << "" << "E453";
        QTest::newRow("general") << "CmdChoixGeneral" << "E715";
        QTest::newRow("rebar") << "CmdChoixArm" << "E453";
        QTest::newRow("steel") << "CmdChoixMetal" << "E711";
        QTest::newRow("precast") << "CmdChoixPrefa" << "E1934";
        QTest::newRow("de-dudo") << "CmdChoixRipa" << "E714";
        QTest::newRow("mesh") << "CmdChoixTreil" << "E688";
        QTest::newRow("about") << "CmdChoixAbout" << "E713";
        QTest::newRow("quit") << "CmdChoixQuitter" << "E712";
        QTest::newRow("maps below the window") << "CmdChoixMaps" << "E804";
        QTest::newRow("automatic rebar keeps its design") << "CmdChoixArmAuto" << "Armature automatique";
        QTest::newRow("bar list keeps its design") << "Command1" << "Liste de fers";
        QTest::newRow("formwork keeps its design") << "CmdChoixCof" << "Coffrage";
        QTest::newRow("formwork frame") << "Frame1" << "Coffrage";
        QTest::newRow("frame button") << "CmdChoixCoupeParam" << "Coupes paramètes";
    }

    void loadTakesTheCaptionsFromTheCatalogue()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        CChoixForm *menu = showMenu();
        QVERIFY(menu);
        QWidget *w = control.isEmpty() ? menu : menu->control(control);
        QVERIFY(w);
        QCOMPARE(control.isEmpty() ? menu->windowTitle() : caption(w), text);
    }

    void tabReachesTheButtonsBelowTheWindowAndSpaceOpensTheirPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("Maps") << "CmdChoixMaps" << "CMapsForm";
        QTest::newRow("Armature automatique") << "CmdChoixArmAuto" << "CArmAutoForm";
        QTest::newRow("Liste de fers") << "Command1" << "CListeFersForm";
    }

    void tabReachesTheButtonsBelowTheWindowAndSpaceOpensTheirPage()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        CChoixForm *menu = showMenu();
        QVERIFY(menu);
        // The fetched variable button hides the method of the same name, hence this->.
        QAbstractButton *b = this->button(button);
        QVERIFY(b);
        // geometry() is in the coordinates of the button's parent and rect() in the menu's own, so
        // the two compare only because the button sits directly on the menu.
        QVERIFY2(!menu->rect().intersects(b->geometry()), "the button lies outside the client area");
        QVERIFY(tabTo(button));
        QTest::keyClick(b, Qt::Key_Space);
        QVERIFY(forms::loaded(page));
        QVERIFY(forms::loaded(page)->isVisible());
        // The page must be there as soon as the key click returns, while the menu may go later:
        // QTRY_VERIFY runs the event loop until it has gone or the time is up.
        QTRY_VERIFY(!forms::loaded(QStringLiteral("CChoixForm")));
        QCoreApplication::processEvents();
        QVERIFY(!ended);
    }

    void tabNeverStopsOnTheDisabledCoffrageButton()
    {
        CChoixForm *menu = showMenu();
        QVERIFY(menu);
        QStringList reached;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        // Shows that the walk really moved through the buttons; without it the next check would
        // also pass with the focus stuck on one widget.
        QVERIFY(reached.contains(QStringLiteral("CmdChoixCoupeParam")));
        QVERIFY(!reached.contains(QStringLiteral("CmdChoixCof")));
        QTest::mouseClick(button(QStringLiteral("CmdChoixCof")), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!forms::loaded(QStringLiteral("CCoffrageForm")));
        QVERIFY(forms::loaded(QStringLiteral("CChoixForm")));
    }

    void pageButtonUnloadsTheMenuThenShowsThePage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("Général") << "CmdChoixGeneral" << "CGeneralForm";
        QTest::newRow("Armature") << "CmdChoixArm" << "CArmatureForm";
        QTest::newRow("Métal") << "CmdChoixMetal" << "CMetalForm";
        QTest::newRow("Armature préfabriquées") << "CmdChoixPrefa" << "CPrefaForm";
        QTest::newRow("De-Dudo") << "CmdChoixRipa" << "CRipaForm";
        QTest::newRow("Treillis") << "CmdChoixTreil" << "CTreillisForm";
    }

    void pageButtonUnloadsTheMenuThenShowsThePage()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        QVERIFY(showMenu());
        QTest::mouseClick(this->button(button), Qt::LeftButton);
        QVERIFY(forms::loaded(page));
        QTRY_VERIFY(!forms::loaded(QStringLiteral("CChoixForm")));
        // The registry no longer knowing the menu does not prove that its window has left the
        // screen, so the windows are counted too.
        QCOMPARE(countShown(QStringLiteral("CChoixForm")), 0);
        QCoreApplication::processEvents();
        QVERIFY2(!ended, "the moment without a window does not end the program");
    }

    void buttonWithoutAWindowLeavesTheMenuOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Niveaux") << "CmdChoixNiveaux";
        QTest::newRow("Ombrage") << "CmdChoixOmbre";
        QTest::newRow("Axe") << "CmdChoixAxe";
        QTest::newRow("Marquage de coupes") << "CmdChoixMarque";
        QTest::newRow("Coupes paramètes") << "CmdChoixCoupeParam";
    }

    void buttonWithoutAWindowLeavesTheMenuOpen()
    {
        QFETCH(QString, button);
        CChoixForm *menu = showMenu();
        QVERIFY(menu);
        // Reaching the button by Tab also shows that it is enabled, so the menu staying open is
        // not merely the effect of a disabled button.
        QVERIFY(tabTo(button));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::qWait(10);  // time for what should not come
        // Compares the pointer, so a menu unloaded and replaced by a new one does not pass for the
        // one that was opened.
        QCOMPARE(forms::loaded(QStringLiteral("CChoixForm")), menu);
        QVERIFY(menu->isVisible());
        QVERIFY(!ended);
    }

    void aboutTwiceLeavesOneBoxAndTheMenuOpen()
    {
        CChoixForm *menu = showMenu();
        QVERIFY(menu);
        QTest::mouseClick(button(QStringLiteral("CmdChoixAbout")), Qt::LeftButton);
        Form *about = forms::loaded(QStringLiteral("CAboutForm"));
        QVERIFY(about);
        // Brings the menu back to the front, since the box opened by the first click may have
        // taken the activation.
        QApplication::setActiveWindow(menu);
        QTest::mouseClick(button(QStringLiteral("CmdChoixAbout")), Qt::LeftButton);
        QTest::qWait(10);  // time for what should not come
        QCOMPARE(forms::loaded(QStringLiteral("CAboutForm")), about);
        // The pointer check above shows that the registry kept the first box; the count shows that
        // no second one is on screen beside it.
        QCOMPARE(countShown(QStringLiteral("CAboutForm")), 1);
        QVERIFY(menu->isVisible());
        QVERIFY(!ended);
    }

    // No Tab is sent first, so this covers the focus as the menu opens with it. ended is read
    // without running the event loop: the end must come within the key press itself.
    void enterOnTheOpenedMenuPressesQuitter()
    {
        QVERIFY(showMenu());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(ended);
        QVERIFY(!forms::loaded(QStringLiteral("CChoixForm")));
    }

    // The counterpart of the test above: once Tab has moved the focus to another button, Enter
    // presses that one and the program goes on. It uses the keypad's Enter, the other test the
    // main Return key.
    void enterInTheMenuPressesTheFocusedButton()
    {
        QVERIFY(showMenu());
        QVERIFY(tabTo(QStringLiteral("Command1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(forms::loaded(QStringLiteral("CListeFersForm")));
        QVERIFY(!ended);
    }

    void closingTheLastMenuEndsTheProgram()
    {
        CChoixForm *menu = showMenu();
        QVERIFY(menu);
        menu->close();
        // Closing goes through the window, not through a button, and the end may arrive by a later
        // event, so it is waited for.
        QTRY_VERIFY(ended);
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
