#include "shell/forms.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace forms {
namespace {

struct Registry {
    QHash<QString, Factory> factories;
    // Guarded pointers turn null when a window is destroyed by other means, so an entry here does
    // not prove that the window still exists.
    QHash<QString, QPointer<Form>> loaded;
    bool ending = false;
    bool lastCheckQueued = false;
    int generation = 0;  // a reset for tests voids the checks queued before it
    std::function<void()> endHandler;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// A handler that unloads its window and shows another leaves no window for a
// moment; the last-window test waits until the handler has returned.
void queueLastWindowCheck()
{
    Registry &r = registry();
    if (r.lastCheckQueued || r.ending)
        return;
    r.lastCheckQueued = true;
    QTimer::singleShot(0, [generation = r.generation] {
        Registry &r = registry();
        // The flag is left alone here, since it may already belong to a check queued after the
        // reset.
        if (generation != r.generation)
            return;
        r.lastCheckQueued = false;
        bool any = false;
        for (const auto &f : std::as_const(r.loaded))
            any = any || !f.isNull();
        if (!any && !r.ending)
            EndProgram();
    });
}

} // namespace

void registerForm(const QString &className, Factory factory)
{
    registry().factories.insert(className, std::move(factory));
}

bool isRegistered(const QString &className)
{
    return registry().factories.contains(className);
}

void unregisterForm(const QString &className)
{
    registry().factories.remove(className);
}

Form *loaded(const QString &className)
{
    return registry().loaded.value(className).data();
}

Form *show(const QString &className)
{
    Registry &r = registry();
    if (r.ending)
        return nullptr;
    Form *form = loaded(className);
    if (!form) {
        const auto it = r.factories.constFind(className);
        if (it == r.factories.constEnd())
            return nullptr;
        form = (*it)();
        r.loaded.insert(className, form);
        form->Form_Load();
        if (form->centredOnLoad())
            form->centreOnScreen();
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void EndProgram()
{
    Registry &r = registry();
    if (r.ending)
        return;
    r.ending = true;
    const auto windows = r.loaded.values();
    // Emptied before the deletions, so loaded finds none of these windows while they are being
    // destroyed. The copied pointers are guarded too, which skips a window that went along with
    // another.
    r.loaded.clear();
    for (const auto &f : windows) {
        if (f) {
            f->hide();
            delete f.data();
        }
    }
    if (r.endHandler)
        r.endHandler();
    else
        QCoreApplication::exit(0);
}

bool programEnding()
{
    return registry().ending;
}

// An empty handler brings back the normal end, QCoreApplication::exit(0).
void setEndHandler(std::function<void()> handler)
{
    registry().endHandler = std::move(handler);
}

void resetForTests()
{
    Registry &r = registry();
    r.ending = true;  // no rule runs while the windows go
    const auto windows = r.loaded.values();
    r.loaded.clear();
    for (const auto &f : windows)
        delete f.data();
    // A check queued at generation 0 sees 1 when it runs and returns, so it cannot end the next
    // test.
    ++r.generation;
    r.lastCheckQueued = false;
    r.ending = false;
}

} // namespace forms

Form::Form(const QString &className, QWidget *parent)
    : QDialog(parent), m_className(className)
{
    setObjectName(className);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && now->window() == this)
                showDefaultLook();
        });
    }
}

Form::~Form() = default;

void Form::setClientSizeTwips(int w, int h, bool fixed)
{
    const QSize size(twips::toPixels(w), twips::toPixels(h));
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
}

void Form::setDefaultButton(QAbstractButton *button)
{
    m_default = button;
    showDefaultLook();
}

// As on the platform, the button that Enter presses wears the default
// button's heavier frame: the focused command button, else the window's
// default button. Only the look is Qt's: Qt would also let a default or
// auto-default button take Enter itself, so Enter on any of them comes back
// to keyPressEvent, which alone decides what it presses.
void Form::showDefaultLook()
{
    // Not before the first show: QDialog would move the first focus from the
    // first control of the Tab order to a default button it knows of.
    if (!isVisible())
        return;
    auto *target = qobject_cast<QPushButton *>(focusWidget());
    if (!target || target->window() != this)
        target = qobject_cast<QPushButton *>(m_default);
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (b->window() != this)
            continue;
        b->setAutoDefault(false);
        b->removeEventFilter(this);
        b->installEventFilter(this);
        b->setDefault(b == target);
    }
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    // A window's position is that of its frame.
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    m_centreOnFrame = outer == size();
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] { showDefaultLook(); });
}

// A window manager frames a window after it is mapped, and the window then
// moves inside its frame: centred before by its client area alone, it is
// centred once more by its outer size.
void Form::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (m_centreOnFrame && isVisible() && frameGeometry().size() != size())
        centreOnScreen();
}

void Form::Unload()
{
    auto &r = forms::registry();
    const auto it = r.loaded.find(m_className);
    // An old instance still waiting for deletion must not remove the entry of a newer window of
    // the same class.
    if (it != r.loaded.end() && it->data() == this)
        r.loaded.erase(it);
    hide();
    // Deletion waits for the event loop, so a button handler that unloads its own window can still
    // finish.
    deleteLater();
    forms::queueLastWindowCheck();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();  // no button of these windows answers Escape
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter presses the focused command button, else the window's
        // default button: on a check box or an option it neither ticks nor
        // selects (the space bar does).
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget());
            focused && focused->isEnabled()) {
            focused->click();
        } else if (m_default && m_default->isEnabled()) {
            m_default->click();
        }
        event->accept();
        return;
    }
    default:
        // Past QDialog's handler, which would close the window on any key
        // that the platform binds to Cancel: these windows close through
        // their own buttons only. QWidget's passes the key on unhandled.
        QWidget::keyPressEvent(event);
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window; QDialog would only hide it.
    event->ignore();
    // Passing this as context drops the call if the window is destroyed before the timer fires.
    QTimer::singleShot(0, this, [this] { Unload(); });
}
