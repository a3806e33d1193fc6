// The ANSI text box: what typing, pasting and the program may put in it,
// and the whole text selected when it gains the focus.
#include "platform/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Types each character as a key carrying that text, as a keyboard layout
// or an input method delivers characters that have no key of their own.
void typeText(QWidget *w, const QString &text)
{
    // Each UTF-16 unit goes out as its own click with Qt::Key_unknown, so the box has just the
    // text to go by and no key code. A character above U+FFFF would arrive as two events, one for
    // each surrogate.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class TextBoxTest : public QObject {
    Q_OBJECT

    // Two boxes side by side in an active window, the first one focused.
    struct Window {
        // Declared before the boxes because members are built in this order: the window must exist
        // when it is passed as their parent. As parent it also deletes them, so the raw pointers
        // need no cleanup.
        QWidget window;
        TextBox *first = new TextBox(&window);
        TextBox *second = new TextBox(&window);

        Window()
        {
            first->setGeometry(10, 10, 150, 24);
            second->setGeometry(10, 50, 150, 24);
            first->setBoxText(QStringLiteral("premier"));
            // The focus tests compare the selection with this very text, so a change here has to
            // be made there too.
            second->setBoxText(QStringLiteral("12,50"));
            window.resize(200, 100);
        }

        // Gives a bool instead of asserting: a QVERIFY in here would leave just this helper, and
        // the test would run on. Callers wrap the call in QVERIFY.
        bool show()
        {
            window.show();
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                return false;
            // Done after the activation, since hasFocus() is true only in the active window.
            first->setFocus();
            return first->hasFocus();
        }
    };

private slots:
    void cleanedKeepsCodePageCharactersWithoutControlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << QStringLiteral("Calque 1") << QStringLiteral("Calque 1");
        QTest::newRow("accents and euro") << QStringLiteral("éàç € œ") << QStringLiteral("éàç € œ");
        QTest::newRow("CR LF dropped, not blanked") << QStringLiteral("a\r\nb") << QStringLiteral("ab");
        QTest::newRow("lone LF and CR") << QStringLiteral("\na\rb\n") << QStringLiteral("ab");
        QTest::newRow("outside the code page") << QStringLiteral("b€Ωc") << QStringLiteral("b€c");
        QTest::newRow("surrogate pair") << QStringLiteral("x\U0001F600y") << QStringLiteral("xy");
        QTest::newRow("unicode line separator") << QStringLiteral("x\u2028y") << QStringLiteral("xy");
        QTest::newRow("tab stays") << QStringLiteral("x\ty") << QStringLiteral("x\ty");
        QTest::newRow("NUL dropped") << QStringLiteral("x") + QChar(0) + QStringLiteral("y") << QStringLiteral("xy");
        QTest::newRow("control characters dropped")
            << QStringLiteral("\x01" "a\x07" "b\x08" "c\x0b\x0c\x1b[0m" "d\x1f") << QStringLiteral("abc[0md");
        QTest::newRow("DEL and blank kept") << QStringLiteral("a\x7f b") << QStringLiteral("a\x7f b");
        QTest::newRow("empty") << QString() << QString();
    }

    void cleanedKeepsCodePageCharactersWithoutControlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(TextBox::cleaned(text), kept);
        TextBox box;
        box.setBoxText(text);
        QCOMPARE(box.text(), kept);
        // A box the program fills shows the start of its text (a long path).
        QCOMPARE(box.cursorPosition(), 0);
    }

    void pasteDropsWhatTheBoxCannotHoldAndKeepsTheCursorAfterThePaste()
    {
        Window w;
        QVERIFY(w.show());
        w.first->setBoxText(QStringLiteral("1234"));
        // The cursor stands between 2 and 3. The clipboard's seven characters shrink to the four
        // of "ab€c", so the cursor ends at 2 + 4 = 6; counting the raw text would give 9.
        w.first->setCursorPosition(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb€Ωc"));
        QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.first->text(), QStringLiteral("12ab€c34"));
        QCOMPARE(w.first->cursorPosition(), 6);

        // With all selected, the paste replaces the old text. The two lines join without a blank,
        // and the final line feed goes too.
        w.first->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("ligne 1\nligne 2\n"));
        QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.first->text(), QStringLiteral("ligne 1ligne 2"));
    }

    void typedCharactersOutsideTheCodePageAreDropped()
    {
        Window w;
        QVERIFY(w.show());
        w.first->clear();
        typeText(w.first, QStringLiteral("aΩé€ж"));
        // Return must add no character to the text.
        QTest::keyClick(w.first, Qt::Key_Return);
        QCOMPARE(w.first->text(), QStringLiteral("aé€"));
        // From position 0 the dropped Ω must not move the cursor: z lands in front and leaves it
        // at 1.
        QTest::keyClick(w.first, Qt::Key_Home);
        typeText(w.first, QStringLiteral("Ωz"));
        QCOMPARE(w.first->text(), QStringLiteral("zaé€"));
        QCOMPARE(w.first->cursorPosition(), 1);
    }

    void theWholeTextIsSelectedWhenTheBoxGainsTheFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selectAllOnFocus");
        QTest::addColumn<bool>("wholeTextSelected");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true << true;
        QTest::newRow("set by the program") << int(Qt::OtherFocusReason) << true << true;
        QTest::newRow("back from another window") << int(Qt::ActiveWindowFocusReason) << true << true;
        // A context menu closing hands the focus back; the box kept it on the
        // platform, and its Paste must not replace the whole text.
        QTest::newRow("back from a context menu") << int(Qt::PopupFocusReason) << true << false;
        QTest::newRow("set by the program, option off") << int(Qt::OtherFocusReason) << false << false;
        // A box without the option keeps its cursor where the Tab key finds
        // it, so that one key does not replace a whole path.
        QTest::newRow("Tab, option off") << int(Qt::TabFocusReason) << false << false;
        QTest::newRow("Shift+Tab, option off") << int(Qt::BacktabFocusReason) << false << false;
    }

    void theWholeTextIsSelectedWhenTheBoxGainsTheFocus()
    {
        QFETCH(int, reason);
        QFETCH(bool, selectAllOnFocus);
        QFETCH(bool, wholeTextSelected);
        Window w;
        w.second->setSelectAllOnFocus(selectAllOnFocus);
        QVERIFY(w.show());
        w.second->setCursorPosition(1);
        if (reason == Qt::TabFocusReason)
            QTest::keyClick(w.first, Qt::Key_Tab);
        else if (reason == Qt::BacktabFocusReason)
            QTest::keyClick(w.first, Qt::Key_Backtab);
        else
            w.second->setFocus(Qt::FocusReason(reason));
        QVERIFY(w.second->hasFocus());
        QCOMPARE(w.second->selectedText() == QStringLiteral("12,50"), wholeTextSelected);
        if (wholeTextSelected) {
            QCOMPARE(w.second->selectionStart(), 0);
        } else if (!selectAllOnFocus) {
            QVERIFY(!w.second->hasSelectedText());
            QCOMPARE(w.second->cursorPosition(), 1);
        }
    }

    void theClickThatGivesTheFocusKeepsTheWholeTextSelected()
    {
        Window w;
        w.second->setSelectAllOnFocus(true);
        QVERIFY(w.show());
        const QPoint middle = w.second->rect().center();
        // The press both gives the focus and would normally place the cursor, which clears a
        // selection; the whole text must outlast both press and release.
        QTest::mouseClick(w.second, Qt::LeftButton, {}, middle);
        QVERIFY(w.second->hasFocus());
        QCOMPARE(w.second->selectedText(), QStringLiteral("12,50"));

        // Only that click: the next one places the cursor as usual.
        QTest::mouseClick(w.second, Qt::LeftButton, {}, middle, 500);
        // The click above comes after a delay of 500 ms. Two quick presses on one spot can count
        // as a double click, which selects a word and would fail this check.
        QVERIFY(!w.second->hasSelectedText());
    }

    void withoutTheOptionAClickPlacesTheCursor()
    {
        Window w;
        QVERIFY(w.show());
        // The option is left untouched here, so its default is tested too. A click 4 pixels from
        // the left edge falls at the start of the text, hence position 0.
        QTest::mouseClick(w.second, Qt::LeftButton, {}, QPoint(4, w.second->height() / 2));
        QVERIFY(w.second->hasFocus());
        QVERIFY(!w.second->hasSelectedText());
        QCOMPARE(w.second->cursorPosition(), 0);
    }
};

QTEST_MAIN(TextBoxTest)
#include "tst_textbox.moc"
