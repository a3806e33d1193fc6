// The program's windows: one instance per window class, created and loaded
// when shown, destroyed with what was typed into it when unloaded. The program
// ends when a handler ends it or when its last window is unloaded.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QAbstractButton;

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(const QString &className, QWidget *parent = nullptr);
    ~Form() override;

    QString className() const { return m_className; }

    // The load step: captions, values into the controls. Runs once per load,
    // before the window is centred and shown.
    virtual void Form_Load() {}

    // Destroys the window; the next show loads it afresh.
    void Unload();

    // The button that Enter presses when the focus is not on a button.
    void setDefaultButton(QAbstractButton *button);
    QAbstractButton *defaultButton() const { return m_default; }

    // Fixed-size client area in twips.
    void setClientSizeTwips(int w, int h, bool fixed = true);

    // Whether loading centres the window on the screen (the default); a
    // window that the window system places turns it off.
    void setCentredOnLoad(bool on) { m_centred = on; }
    bool centredOnLoad() const { return m_centred; }

    // Centres the window on the screen by its outer size, frame included.
    // Before its first show a window has no frame yet: it is centred again
    // once the window manager has framed it.
    void centreOnScreen();

    // A child control by its object name ("Text12", "Option1(0)").
    template <class T = QWidget> T *control(const QString &name) const
    {
        return findChild<T *>(name);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

    void closeEvent(QCloseEvent *event) override;
    void reject() override {}

private:
    void showDefaultLook();

    QString m_className;
    QAbstractButton *m_default = nullptr;
    bool m_centred = true;
    bool m_centreOnFrame = false;  // centred before the window manager framed it
};

namespace forms {

using Factory = std::function<Form *()>;

// The factory of window class W.
template <class W> Form *create()
{
    return new W;
}

// Window classes known to the program, by class name ("CGeneralForm").
void registerForm(const QString &className, Factory factory);
bool isRegistered(const QString &className);
// Forgets a window class (for tests that register their own).
void unregisterForm(const QString &className);

// Shows a window without waiting: loads it first when it is not loaded
// (create, Form_Load, centre on the screen). Returns the window, or nullptr
// for a class the program does not have.
Form *show(const QString &className);

// The loaded instance, or nullptr.
Form *loaded(const QString &className);
template <class T> T *loaded(const QString &className) { return qobject_cast<T *>(loaded(className)); }

// Ends the program at once: every window goes without further events, no
// field rule runs. Tests replace what happens after the windows are gone.
void EndProgram();
bool programEnding();
void setEndHandler(std::function<void()> handler);

// For tests: unloads every window and clears the end of the program.
void resetForTests();

} // namespace forms
