// The tabbed dialog control: rows of tabs, the current tab and its page,
// clicks and keys on the headers, the keys that change the tab from any
// control of the window, the focus and the pages' controls.
#include "platform/tabdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Drives a real tab control with simulated clicks and keys, then compares the current tab, the
// focus and the recorded signals with what is expected. Each test builds its own Window, so no
// state passes from one to the next. Tests that depend on focus, visibility or input call show()
// first, because these count only in a shown and active window. Click carries the tab that was
// left, so a spy on it tells both how many changes took place and where each one began.
class TabDialogTest : public QObject {
    Q_OBJECT

    // A window as a page builds it: the tab control at 0,0, a box on tab 0
    // and one on tab 2 inside a frame, a box outside the control.
    struct Window {
        // Held by value and the parent of the rest: its destruction deletes the tab control, the
        // pages and the boxes, so the raw pointers below need no delete.
        QWidget window;
        TabDialog *tabs;
        QLineEdit *onTab0;
        QFrame *frame;
        QLineEdit *onTab2;
        QLineEdit *outside;

        // The default of 9 tabs, 5 to a row, gives a full row of tabs 0 to 4 and a short one of
        // tabs 5 to 8.
        explicit Window(int count = 9, int perRow = 5)
        {
            tabs = new TabDialog(count, perRow, &window);
            tabs->setGeometry(0, 0, 480, 265);
            for (int i = 0; i < count; ++i)
                tabs->setTabCaption(i, QStringLiteral("Onglet %1").arg(i));
            // Pages begin at the top of the control, under the headers, so a control placed at y 0
            // would lie beneath the tabs. Adding the header height puts it below them, however
            // many rows there are.
            const int top = tabs->headerHeight() + 10;
            onTab0 = new QLineEdit(QStringLiteral("zero"), tabs->page(0));
            onTab0->setGeometry(10, top, 100, 22);
            // With fewer than three tabs the frame goes on the last page: for a count of 1,
            // qMin(2, 0) gives page 0, so the single-tab window can be built too.
            frame = new QFrame(tabs->page(qMin(2, count - 1)));
            frame->setGeometry(10, top, 200, 100);
            onTab2 = new QLineEdit(QStringLiteral("deux"), frame);
            onTab2->setGeometry(10, 10, 100, 22);
            outside = new QLineEdit(&window);
            // The control ends at y 265, so this box at 270 lies clear of it and still within the
            // window's 300.
            outside->setGeometry(10, 270, 100, 22);
            window.resize(480, 300);
        }

        bool show()
        {
            window.show();
            window.activateWindow();
            // The window system activates a window in its own time, and hasFocus() is false until
            // then. Callers check the result before they rely on focus.
            return QTest::qWaitForWindowActive(&window);
        }

        // What a field rule does with a text that is not a number: the box
        // takes the focus back whenever it loses it, counted in `taken`.
        void takeFocusBackOnLeaving(QLineEdit *box, int *taken)
        {
            // Using the window as context ends the connection with it. Taking the focus back emits
            // focusChanged again, but then the old widget is the one that had gained the focus,
            // not the box, so the handler does not feed itself and counts one per loss.
            QObject::connect(qApp, &QApplication::focusChanged, &window, [box, taken](QWidget *old, QWidget *) {
                if (old == box) {
                    ++*taken;
                    box->setFocus();
                }
            });
        }

        // Finds the tab where it lies at the moment of the click, since the rows change places
        // with the current tab.
        void clickTab(int index)
        {
            QWidget *header = tabs->headerWidget();
            // tabRect() answers in the control's coordinates while mouseClick() wants those of the
            // header widget, so the header's position is taken off.
            QTest::mouseClick(header, Qt::LeftButton, {},
                              tabs->tabRect(index).center() - header->pos());
        }
    };

private slots:
    void tabsAreLaidOutInRowsOfTheGivenCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tabWidth");
        // The expected width is the control's 480 shared by the tabs of a full row: 480 / 5 = 96.
        // The second row holds only 4 tabs, yet they keep 96 and do not stretch to 120.
        QTest::newRow("9 in rows of 5") << 9 << 5 << 2 << 96;
        QTest::newRow("10 in rows of 5") << 10 << 5 << 2 << 96;
        QTest::newRow("11 in rows of 5") << 11 << 5 << 3 << 96;
        // When there are fewer tabs than the row may hold, the width is shared by the tabs there
        // are: 480 / 4 = 120, not 480 / 99.
        QTest::newRow("4 in one wide row") << 4 << 99 << 1 << 120;
        QTest::newRow("a single tab") << 1 << 3 << 1 << 480;
    }

    void tabsAreLaidOutInRowsOfTheGivenCount()
    {
        QFETCH(int, count);
        QFETCH(int, perRow);
        QFETCH(int, rows);
        QFETCH(int, tabWidth);
        Window w(count, perRow);
        QVERIFY(w.show());
        QCOMPARE(w.tabs->tabCount(), count);
        QCOMPARE(w.tabs->rowCount(), rows);
        // A row is 1.6 times the font height, rounded once per row. Rounding the total instead
        // could differ by a pixel with several rows.
        const int rowHeight = qRound(w.tabs->fontMetrics().height() * 1.6);
        QCOMPARE(w.tabs->headerHeight(), rows * rowHeight);
        QCOMPARE(w.tabs->headerWidget()->geometry(), QRect(0, 0, 480, rows * rowHeight));
        for (int i = 0; i < count; ++i)
            QCOMPARE(w.tabs->tabRect(i).width(), tabWidth);
        // The pages cover the whole control: controls are placed from its top left.
        QCOMPARE(w.tabs->page(count - 1)->geometry(), w.tabs->rect());
    }

    void theRowOfTheCurrentTabLiesNextToThePage()
    {
        Window w;
        // Nine tabs make two rows, so half the header height is one row and also the top of the
        // lower row, the one that touches the page.
        const int rowHeight = w.tabs->headerHeight() / 2;
        QCOMPARE(w.tabs->tabRect(0).top(), rowHeight);
        QCOMPARE(w.tabs->tabRect(4).top(), rowHeight);
        QCOMPARE(w.tabs->tabRect(5).top(), 0);
        // Tab 8 is the fourth of its row, at column 8 - 5 = 3, so its left edge is 3 * 96 = 288.
        QCOMPARE(w.tabs->tabRect(8).left(), 3 * 96);
        // Tab 7 belongs to the upper row, so the two rows swap: tabs 5 to 8 come down to the page
        // and tabs 0 to 4 go up.
        w.tabs->setTab(7);
        QCOMPARE(w.tabs->tabRect(7).top(), rowHeight);
        QCOMPARE(w.tabs->tabRect(0).top(), 0);
        // Tab 4 is in the row that went up, so choosing it swaps the rows back.
        w.tabs->setTab(4);
        QCOMPARE(w.tabs->tabRect(0).top(), rowHeight);
    }

    void clickingAHeaderMakesItsTabCurrentAndEmitsClickWithThePreviousTab()
    {
        Window w;
        QVERIFY(w.show());
        QSignalSpy clicks(w.tabs, &TabDialog::Click);
        w.clickTab(3);
        QCOMPARE(w.tabs->Tab(), 3);
        w.clickTab(7);  // in the row that lay away from the page
        QCOMPARE(w.tabs->Tab(), 7);
        w.clickTab(7);  // the current tab again
        // Three clicks give two signals, as the click on the tab already current is silent. The
        // arguments are the tabs left: 0 for the change to 3, then 3 for the change to 7.
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(0).at(0).toInt(), 0);
        QCOMPARE(clicks.at(1).at(0).toInt(), 3);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w.tabs->page(i)->isVisible(), i == 7);
    }

    void setTabShowsOnlyThatPageAndIgnoresTheCurrentTabAndBadIndexes()
    {
        Window w;
        QVERIFY(w.show());
        QSignalSpy clicks(w.tabs, &TabDialog::Click);
        // Tab 0 is current from the start, and with 9 tabs the valid indexes are 0 to 8, so -1 and
        // 9 fall just outside on either side. None of the three may emit or move anything.
        w.tabs->setTab(0);
        w.tabs->setTab(-1);
        w.tabs->setTab(9);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(w.tabs->Tab(), 0);
        QVERIFY(w.onTab0->isVisible());
        QVERIFY(!w.onTab2->isVisible());

        w.tabs->setTab(2);
        // A change made by the program emits Click just as a user's click does, again with the tab
        // left.
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 0);
        QVERIFY(!w.onTab0->isVisible());
        QVERIFY(w.onTab2->isVisible());
    }

    void captionIsTheCaptionOfTheCurrentTab()
    {
        Window w;
        QCOMPARE(w.tabs->Caption(), QStringLiteral("Onglet 0"));
        // setCaption() has no index and writes to whichever tab is current: tab 0 here, tab 5
        // after the change. The neighbours must stay untouched.
        w.tabs->setCaption(QStringLiteral("Général"));
        w.tabs->setTab(5);
        QCOMPARE(w.tabs->Caption(), QStringLiteral("Onglet 5"));
        w.tabs->setCaption(QStringLiteral("Calques"));
        QCOMPARE(w.tabs->tabCaption(0), QStringLiteral("Général"));
        QCOMPARE(w.tabs->tabCaption(5), QStringLiteral("Calques"));
        QCOMPARE(w.tabs->tabCaption(4), QStringLiteral("Onglet 4"));
        // One past the last index gives an empty caption.
        QCOMPARE(w.tabs->tabCaption(9), QString());
    }

    void controlsOfAPageKeepTheirOwnHiddenStateWhateverTabIsCurrent()
    {
        Window w;
        QVERIFY(w.show());
        auto *hiddenByCode = new QLineEdit(w.tabs->page(2));
        hiddenByCode->setVisible(false);
        // Goes through staying on tab 0, showing page 2, leaving it and coming back, so a
        // control's state is checked both while its page is shown and while it is not.
        for (int tab : {0, 2, 8, 2}) {
            w.tabs->setTab(tab);
            // isHidden() tells whether the widget itself was hidden, whereas isVisible() also
            // depends on its parents. A tab change that hid the controls one by one, rather than
            // their page, would show up here and could reveal the box hidden by code on the way
            // back.
            QVERIFY(!w.onTab0->isHidden());
            QVERIFY(!w.onTab2->isHidden());
            QVERIFY(!w.frame->isHidden());
            QVERIFY(hiddenByCode->isHidden());
        }
    }

    void tabOfFindsThePageHoldingAControl()
    {
        Window w;
        QCOMPARE(w.tabs->tabOf(w.onTab0), 0);
        QCOMPARE(w.tabs->tabOf(w.onTab2), 2);  // through its frame
        // A page counts as being on its own tab.
        QCOMPARE(w.tabs->tabOf(w.tabs->page(6)), 6);
        // -1 is the answer for whatever lies on no page: a box beside the control, the control
        // itself, its headers, and null, which is accepted.
        QCOMPARE(w.tabs->tabOf(w.outside), -1);
        QCOMPARE(w.tabs->tabOf(w.tabs), -1);
        QCOMPARE(w.tabs->tabOf(w.tabs->headerWidget()), -1);
        QCOMPARE(w.tabs->tabOf(nullptr), -1);
    }

    void aClickOnAHeaderTakesTheFocusFromABoxOnThePage()
    {
        Window w;
        QVERIFY(w.show());
        w.onTab0->setFocus();
        QVERIFY(w.onTab0->hasFocus());
        w.clickTab(1);
        QVERIFY(w.tabs->headerWidget()->hasFocus());
        // Qt answers hasFocus() through the focus proxy, so the control reports the focus while
        // its header widget is the one that holds it.
        QVERIFY(w.tabs->hasFocus());
        QCOMPARE(w.tabs->Tab(), 1);
    }

    void aTabChangeStaysOnTheTabWhenTheBoxThatLostTheFocusTakesItBack_data()
    {
        QTest::addColumn<int>("key");  // 0: a click on the header of tab 3
        QTest::addColumn<int>("modifiers");
        QTest::newRow("click on a header") << 0 << 0;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
        // Ctrl+PageUp on tab 0 would wrap to tab 8, so this row also covers a change that goes
        // round the end.
        QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier);
    }

    void aTabChangeStaysOnTheTabWhenTheBoxThatLostTheFocusTakesItBack()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Window w;
        QVERIFY(w.show());
        w.onTab0->setFocus();
        int taken = 0;
        w.takeFocusBackOnLeaving(w.onTab0, &taken);
        QSignalSpy clicks(w.tabs, &TabDialog::Click);
        if (key == 0)
            w.clickTab(3);
        else
            QTest::keyClick(w.window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The focus must leave the box before the tab changes. The box is told once, takes the
        // focus back, and the change is given up: the tab stays 0 and no Click goes out. Changing
        // the tab first would hide the box, which could then no longer take the focus.
        QCOMPARE(taken, 1);
        QCOMPARE(w.tabs->Tab(), 0);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(w.onTab0->hasFocus());
    }

    void setTabAwayFromThePageWithTheFocusGivesTheFocusToTheHeaders()
    {
        Window w;
        QVERIFY(w.show());
        w.onTab0->setFocus();
        // The focused box disappears with its page. The focus has to land on the headers, so that
        // the keyboard still works within the control.
        w.tabs->setTab(4);
        QCOMPARE(w.tabs->Tab(), 4);
        QVERIFY(w.tabs->headerWidget()->hasFocus());
    }

    void arrowKeysOnTheHeadersMoveBetweenTabs()
    {
        Window w;
        QVERIFY(w.show());
        QSignalSpy clicks(w.tabs, &TabDialog::Click);
        QWidget *header = w.tabs->headerWidget();
        // Focus given to the control passes to its header widget, which is the one that receives
        // the arrow keys.
        w.tabs->setFocus();
        QVERIFY(header->hasFocus());
        // Arrow keys stop at either end, unlike the Ctrl keys tested below, which wrap.
        QTest::keyClick(header, Qt::Key_Left);  // already on the first tab
        QCOMPARE(w.tabs->Tab(), 0);
        QTest::keyClick(header, Qt::Key_Right);
        QTest::keyClick(header, Qt::Key_Right);
        QCOMPARE(w.tabs->Tab(), 2);
        QTest::keyClick(header, Qt::Key_Left);
        QCOMPARE(w.tabs->Tab(), 1);
        w.tabs->setTab(8);
        QTest::keyClick(header, Qt::Key_Right);  // already on the last tab
        QCOMPARE(w.tabs->Tab(), 8);
        // The four changes are 0 to 1, 1 to 2, 2 to 1 and 1 to 8; the two presses at the ends add
        // none. The third signal therefore carries 2.
        QCOMPARE(clicks.size(), 4);
        QCOMPARE(clicks.at(2).at(0).toInt(), 2);
    }

    void theTabKeysChangeTheTabFromAnyControlOfTheWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        struct TabKey {
            const char *name;
            int key;
            int modifiers;
            int step;
        };
        // Shift+Tab can arrive as Key_Tab with Shift or as Key_Backtab, so both forms must go back
        // one tab.
        const TabKey keys[] = {
            {"Ctrl+Tab", Qt::Key_Tab, ctrl, 1},
            {"Ctrl+PageDown", Qt::Key_PageDown, ctrl, 1},
            {"Ctrl+Shift+Tab", Qt::Key_Tab, ctrlShift, -1},
            {"Ctrl+Shift+Backtab", Qt::Key_Backtab, ctrlShift, -1},
            {"Ctrl+PageUp", Qt::Key_PageUp, ctrl, -1},
        };
        // Every kind of control on tab 0, the headers, a box beside the
        // control; from the first tab and from the last (wrapping either way).
        for (const char *focus : {"box", "button", "check box", "combo box", "combo box's edit field",
                                  "list", "headers", "outside"}) {
            for (const TabKey &k : keys) {
                // From tab 0 a step forward gives 1 and a step back wraps to 8, the last of the
                // nine.
                QTest::addRow("%s, %s from tab 0", focus, k.name)
                    << focus << 0 << k.key << k.modifiers << (k.step > 0 ? 1 : 8);
                // Only the headers and the outside box can start from tab 8: the other controls
                // are on page 0, which is hidden then and cannot take the focus. The text is
                // wrapped in QByteArray because == on two char pointers would compare addresses.
                if (QByteArray(focus) == "headers" || QByteArray(focus) == "outside")
                    QTest::addRow("%s, %s from tab 8", focus, k.name)
                        << focus << 8 << k.key << k.modifiers << (k.step > 0 ? 0 : 7);
            }
        }
    }

    void theTabKeysChangeTheTabFromAnyControlOfTheWindow()
    {
        QFETCH(QString, focus);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        Window w;
        QWidget *page = w.tabs->page(0);
        const int top = w.tabs->headerHeight() + 40;
        auto *button = new QPushButton(QStringLiteral("..."), page);
        auto *check = new QCheckBox(QStringLiteral("Ecrire"), page);
        auto *combo = new QComboBox(page);
        // A combo box has a lineEdit() only once it is editable; before that the table of controls
        // below would hold null.
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Gc1"), QStringLiteral("Gc2"), QStringLiteral("Gc3")});
        auto *list = new QListWidget(page);
        list->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15")});
        // A list starts with no current row, so one is chosen to make a stray move by the key
        // visible.
        list->setCurrentRow(0);
        int x = 120;
        for (QWidget *c : std::initializer_list<QWidget *>{button, check, combo, list}) {
            c->setGeometry(x, top, 80, 60);
            x += 90;
        }
        const QHash<QString, QWidget *> controls = {
            {"box", w.onTab0}, {"button", button}, {"check box", check}, {"combo box", combo},
            {"combo box's edit field", combo->lineEdit()}, {"list", list},
            {"headers", w.tabs->headerWidget()}, {"outside", w.outside},
        };
        QVERIFY(w.show());
        // Comes before the spy, so that a change to the starting tab is not counted, and before
        // the focus is set, since changing tabs can move it.
        w.tabs->setTab(from);
        controls.value(focus)->setFocus(Qt::TabFocusReason);
        // The widget that really took the focus, which may differ from the one asked when a focus
        // proxy is in place.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QSignalSpy clicks(w.tabs, &TabDialog::Click);
        // Sent to the native window, so the key reaches the focused control the way a real one
        // does. Sending it to a chosen widget would skip that path.
        QTest::keyClick(w.window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.tabs->Tab(), to);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), from);
        // The key did nothing else: the combo box and the list keep their choice.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(!check->isChecked());
        // The focus on the page that went goes to the headers; a control
        // outside the tab control keeps it.
        QCOMPARE(QApplication::focusWidget(), focus == "outside" ? focused : w.tabs->headerWidget());
    }

    void theTabKeysChangeOnlyTheTabsOfTheirWindow()
    {
        // Both windows are alive and shown, so a key handled for the whole application rather than
        // for one window would change both controls.
        Window first;
        Window second;
        QVERIFY(first.show());
        QVERIFY(second.show());
        second.onTab0->setFocus();
        QTest::keyClick(second.window.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(second.tabs->Tab(), 1);
        QCOMPARE(first.tabs->Tab(), 0);
    }

    void theTabKeysDoNothingWithASingleTab()
    {
        Window w(1, 3);
        QVERIFY(w.show());
        QSignalSpy clicks(w.tabs, &TabDialog::Click);
        w.onTab0->setFocus();
        // With one tab, wrapping would lead from tab 0 back to tab 0. That is no change, so there
        // is no signal and the box keeps the focus.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_PageDown, Qt::Key_PageUp})
            QTest::keyClick(w.window.windowHandle(), key, Qt::ControlModifier);
        QCOMPARE(w.tabs->Tab(), 0);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(w.onTab0->hasFocus());
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TabDialogTest)
#include "tst_tabdialog.moc"
