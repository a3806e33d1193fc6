// Reproduces the platform's ANSI text box: one line of Windows-1252 text.
#include "platform/textbox.h"

#include "platform/ansi.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>

namespace {

// Every change of the text (typing, paste, drop, input method, setText)
// passes through the line edit's validator, so cleaning there covers all the
// ways in; the cursor keeps its place among the characters that stay.
class AnsiLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const QString clean = TextBox::cleaned(input);
        if (clean.size() != input.size()) {
            pos = int(TextBox::cleaned(input.left(pos)).size());
            input = clean;
        }
        return Acceptable;
    }

    void fixup(QString &input) const override { input = TextBox::cleaned(input); }
};

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new AnsiLineValidator(this));
}

QString TextBox::cleaned(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A control character would reach var.ini and the AutoLISP strings as it
    // is: a line break cuts a line in two, a NUL ends the text for the
    // add-on's reader. A tab is plain text to both.
    for (QChar c : text) {
        if ((c.unicode() >= 0x20 || c == QLatin1Char('\t')) && ansi::representable(c))
            out.append(c);
    }
    return out;
}

void TextBox::setBoxText(const QString &text)
{
    setText(cleaned(text));
    // The platform's box shows a text set by the program from its start; Qt
    // puts the cursor after it, scrolling a long path to its end.
    setCursorPosition(0);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    const int cursor = cursorPosition();
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    // Qt selects the whole text of a line edit reached with the Tab key; the
    // platform's box keeps its cursor, and only a box whose rule asks for it
    // selects its text. A combo box's edit field selects it as the
    // platform's combo box does.
    if (!m_selectAll && !hadSelection && hasSelectedText()
        && !qobject_cast<QComboBox *>(parentWidget()))
        setCursorPosition(cursor);
    // Closing a popup (the context menu) gives the focus back, but on the
    // platform the box never lost it: selecting there would make the menu's
    // Paste replace the whole text.
    if (!m_selectAll || event->reason() == Qt::PopupFocusReason)
        return;
    selectAll();
    if (event->reason() == Qt::MouseFocusReason) {
        // The press that gave the focus is delivered right after this event.
        // Should it go elsewhere (a child button), the next turn of the event
        // loop forgets it, so that no later click is swallowed.
        m_keepSelection = true;
        QTimer::singleShot(0, this, [this] { m_keepSelection = false; });
    }
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    m_keepSelection = false;
    m_inFocusClick = false;
    m_focusOutReason = event->reason();
    QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (m_keepSelection && event->button() == Qt::LeftButton) {
        m_keepSelection = false;
        m_inFocusClick = true;
        event->accept();
        return;
    }
    m_keepSelection = false;
    m_inFocusClick = false;
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    // A slight move while the focusing button is down would otherwise drag
    // the selection down to the cursor.
    if (m_inFocusClick) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_inFocusClick && event->button() == Qt::LeftButton) {
        m_inFocusClick = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
