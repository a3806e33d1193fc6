// Reproduces the platform's ANSI text box: one line of Windows-1252 text, so
// that whatever is typed or pasted can be written to the add-on's files.
#pragma once

#include <QLineEdit>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // setText as the program sets a box: characters outside the code page
    // and control characters but tab are dropped.
    void setBoxText(const QString &text);

    // Select the whole text whenever the box gains the focus, a mouse click
    // included (the click would otherwise place the cursor).
    void setSelectAllOnFocus(bool on) { m_selectAll = on; }
    bool selectAllOnFocus() const { return m_selectAll; }

    // What a box may hold: Windows-1252 characters without line breaks or
    // other control characters (tab kept).
    static QString cleaned(const QString &text);

    // Why the box last lost the focus (a click, a turn of the mouse wheel
    // over a control that takes the focus from it, a key).
    Qt::FocusReason lastFocusOutReason() const { return m_focusOutReason; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_selectAll = false;
    // Set when a mouse press is about to give the focus: that press, its
    // moves and its release leave the selection made on focus in place.
    bool m_keepSelection = false;
    bool m_inFocusClick = false;
    Qt::FocusReason m_focusOutReason = Qt::OtherFocusReason;
};
