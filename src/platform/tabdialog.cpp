// Reproduces the Tabbed Dialog control (SSTab): rows of tabs of equal width,
// the row of the current tab next to the page, one page shown at a time, and
// the platform's keys that change the tab from anywhere in the window.
#include "platform/tabdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// The keys with which the platform's tabbed dialogs change the tab, whatever
// control of the window has the focus, and the step each one makes.
struct TabKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    int step;
};
constexpr TabKey kTabKeys[] = {
    {Qt::Key_Tab, Qt::ControlModifier, 1},
    {Qt::Key_PageDown, Qt::ControlModifier, 1},
    {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    // Shift+Tab as the X server names it.
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {Qt::Key_PageUp, Qt::ControlModifier, -1},
};

int tabStepOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    for (const TabKey &k : kTabKeys) {
        if (event->key() == k.key && modifiers == k.modifiers)
            return k.step;
    }
    return 0;
}

} // namespace

// The tab headers. QTabBar lays its tabs out in one scrolling row, so the
// control's rows are drawn here, with the style's own tab shapes.
class TabHeader : public QWidget {
public:
    explicit TabHeader(TabDialog *tabs)
        : QWidget(tabs), m_tabs(tabs)
    {
        setObjectName(QStringLiteral("tabHeader"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The current tab last, so that it overlaps its neighbours.
        for (int i = 0; i < m_tabs->tabCount(); ++i) {
            if (i != m_tabs->Tab())
                paintTab(p, i);
        }
        if (m_tabs->tabCount() > 0)
            paintTab(p, m_tabs->Tab());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // The press has already given this widget the focus; when a handler
        // of the control that lost it took the focus back onto the page,
        // the user stays on that tab. The window's own focus widget is read:
        // after a modal message the window may not be active again yet, and
        // the application then has no focus widget at all.
        const QWidget *focus = window()->focusWidget();
        const QWidget *page = m_tabs->page(m_tabs->Tab());
        if (focus && page && page->isAncestorOf(focus))
            return;
        const int index = m_tabs->tabAt(event->position().toPoint() + pos());
        if (index >= 0)
            m_tabs->setTab(index);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        setHovered(m_tabs->tabAt(event->position().toPoint() + pos()));
    }

    void leaveEvent(QEvent *) override { setHovered(-1); }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int current = m_tabs->Tab();
        if (event->key() == Qt::Key_Left && event->modifiers() == Qt::NoModifier) {
            if (current > 0)
                m_tabs->setTab(current - 1);
        } else if (event->key() == Qt::Key_Right && event->modifiers() == Qt::NoModifier) {
            if (current + 1 < m_tabs->tabCount())
                m_tabs->setTab(current + 1);
        } else {
            QWidget::keyPressEvent(event);
            return;
        }
        // The platform shows the focus cues once the keyboard moves within a
        // window; Qt only after the Tab key, so a user going through the tabs
        // with the arrows from the window's first focus would not see where
        // the keyboard is.
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }

    void focusInEvent(QFocusEvent *event) override
    {
        update();
        QWidget::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        update();
        QWidget::focusOutEvent(event);
    }

private:
    void setHovered(int index)
    {
        if (index != m_hovered) {
            m_hovered = index;
            update();
        }
    }

    void paintTab(QPainter &p, int index)
    {
        const int current = m_tabs->Tab();
        const int perRow = m_tabs->tabsInRow();
        const int col = index % perRow;
        const int rowFirst = index - col;
        const int rowLast = qMin(rowFirst + perRow, m_tabs->tabCount()) - 1;

        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.shape = QTabBar::RoundedNorth;
        opt.rect = m_tabs->tabRect(index).translated(-pos());
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (index == current) {
            opt.state |= QStyle::State_Selected;
            if (hasFocus())
                opt.state |= QStyle::State_HasFocus;
        }
        if (index == m_hovered)
            opt.state |= QStyle::State_MouseOver;
        if (rowFirst == rowLast)
            opt.position = QStyleOptionTab::OnlyOneTab;
        else if (index == rowFirst)
            opt.position = QStyleOptionTab::Beginning;
        else if (index == rowLast)
            opt.position = QStyleOptionTab::End;
        else
            opt.position = QStyleOptionTab::Middle;
        if (current == index + 1 && index != rowLast)
            opt.selectedPosition = QStyleOptionTab::NextIsSelected;
        else if (current == index - 1 && index != rowFirst)
            opt.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        else
            opt.selectedPosition = QStyleOptionTab::NotAdjacent;
        opt.row = index / perRow;
        style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, this);

        // The style keeps a wide margin inside a tab (it sizes tabs to their
        // text); the control's tabs have a fixed width, so the label is drawn
        // over a rect widened until the style's text area is the tab's title
        // room. A caption still too long is cut with an ellipsis.
        const int styleMargin = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this) / 2;
        const QRect title = m_tabs->tabTitleRect(index).translated(-pos());
        const bool focus = opt.state & QStyle::State_HasFocus;
        QStyleOptionTab label = opt;
        label.state &= ~QStyle::State_HasFocus;
        label.rect = QRect(title.left() - styleMargin, opt.rect.top(), title.width() + 2 * styleMargin,
                           opt.rect.height());
        label.text = fontMetrics().elidedText(m_tabs->tabCaption(index), Qt::ElideRight, title.width());
        style()->drawControl(QStyle::CE_TabBarTabLabel, &label, &p, this);
        if (focus) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(opt);
            frame.rect = m_tabs->tabFocusRect(index).translated(-pos());
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
        }
    }

    TabDialog *m_tabs;
    int m_hovered = -1;
};

TabDialog::TabDialog(int tabCount, int tabsPerRow, QWidget *parent)
    : QWidget(parent), m_perRow(qMax(1, tabsPerRow))
{
    // The header comes first in the focus chain, before the pages' controls.
    m_header = new TabHeader(this);
    setFocusProxy(m_header);
    // The tab keys reach the focused control first, and a list or a combo
    // box would take Ctrl+PageDown for itself: they are caught before any
    // control of the window sees them.
    qApp->installEventFilter(this);
    for (int i = 0; i < qMax(0, tabCount); ++i) {
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("tabPage%1").arg(i));
        page->setVisible(i == 0);
        m_pages.append(page);
        m_captions.append(QStringLiteral("Tab %1").arg(i));
    }
    layoutChildren();
}

void TabDialog::setTab(int index)
{
    if (index < 0 || index >= m_pages.size() || index == m_current)
        return;
    const int previous = m_current;
    QWidget *oldPage = m_pages.at(previous);
    // Hiding the page that holds the focus would hand it to whatever control
    // comes next; the tab control takes it, as when its tab is clicked. If
    // the control that loses it takes it back, the tab does not change.
    if (QWidget *focus = window()->focusWidget(); focus && oldPage->isAncestorOf(focus)) {
        m_header->setFocus(Qt::OtherFocusReason);
        if (m_current != previous)
            return;
        focus = window()->focusWidget();
        if (focus && oldPage->isAncestorOf(focus))
            return;
    }
    m_current = index;
    m_pages.at(index)->setVisible(true);
    oldPage->setVisible(false);
    m_header->update();
    update();
    emit Click(previous);
}

void TabDialog::stepTab(int step)
{
    const int count = tabCount();
    if (count < 2 || step == 0)
        return;
    // The keyboard moves within the window: the platform shows the focus
    // cues from then on, as after the Tab key.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    setTab(((m_current + step) % count + count) % count);
    m_header->update();
}

// The tab control whose keys a control of the window takes: the one that
// holds it, else the window's first one.
bool TabDialog::ownsKeysOf(const QWidget *w) const
{
    if (!w || w->window() != window() || !isEnabled() || !isVisible())
        return false;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *tabs = qobject_cast<const TabDialog *>(p))
            return tabs == this;
    }
    return window()->findChild<TabDialog *>() == this;
}

bool TabDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int step = tabStepOf(key);
    if (step == 0 || !ownsKeysOf(static_cast<QWidget *>(watched)))
        return false;
    key->accept();
    stepTab(step);
    return true;
}

QString TabDialog::tabCaption(int index) const
{
    return m_captions.value(index);
}

void TabDialog::setTabCaption(int index, const QString &caption)
{
    if (index < 0 || index >= m_captions.size())
        return;
    m_captions[index] = caption;
    m_header->update();
}

int TabDialog::tabOf(const QWidget *w) const
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        const qsizetype i = m_pages.indexOf(const_cast<QWidget *>(p));
        if (i >= 0)
            return int(i);
        if (p == this)
            break;
    }
    return -1;
}

int TabDialog::rowHeight() const
{
    return qRound(fontMetrics().height() * 1.6);
}

int TabDialog::tabsInRow() const
{
    // With fewer tabs than a row holds, the tabs share the whole width.
    return qMax(1, qMin(m_perRow, int(m_pages.size())));
}

int TabDialog::rowCount() const
{
    const int perRow = tabsInRow();
    return (int(m_pages.size()) + perRow - 1) / perRow;
}

int TabDialog::headerHeight() const
{
    return rowCount() * rowHeight();
}

QRect TabDialog::tabRect(int index) const
{
    if (index < 0 || index >= m_pages.size())
        return {};
    const int perRow = tabsInRow();
    const int rows = rowCount();
    const int row = index / perRow;
    const int col = index % perRow;
    // The rows turn round so that the current tab's row comes last, next to
    // the page, the others keeping their order above it.
    const int shown = (row - m_current / perRow + rows - 1) % rows;
    const int left = col * width() / perRow;
    const int right = (col + 1) * width() / perRow;
    return QRect(left, shown * rowHeight(), right - left, rowHeight());
}

QRect TabDialog::tabFocusRect(int index) const
{
    const int inset = 1 + style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return tabRect(index).adjusted(inset, inset, -inset, -inset);
}

QRect TabDialog::tabTitleRect(int index) const
{
    // The frame's line, then the style's margin inside it.
    const int margin = 1 + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    return tabFocusRect(index).adjusted(margin, 0, -margin, 0);
}

int TabDialog::tabAt(const QPoint &pos) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (tabRect(i).contains(pos))
            return i;
    }
    return -1;
}

QWidget *TabDialog::headerWidget() const
{
    return m_header;
}

void TabDialog::layoutChildren()
{
    for (QWidget *page : std::as_const(m_pages))
        page->setGeometry(rect());
    m_header->setGeometry(0, 0, width(), headerHeight());
    m_header->raise();
}

void TabDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void TabDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        layoutChildren();
        update();
    }
}

void TabDialog::initFrameOption(QStyleOptionTabWidgetFrame *option) const
{
    const int header = headerHeight();
    const int overlap = header > 0 ? style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this) : 0;
    option->initFrom(this);
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option->shape = QTabBar::RoundedNorth;
    option->rect = QRect(0, header - overlap, width(), height() - header + overlap);
    option->tabBarSize = QSize(width(), header);
    option->tabBarRect = QRect(0, 0, width(), header);
    option->selectedTabRect = tabRect(m_current);
}

QRect TabDialog::pageContentsRect() const
{
    QStyleOptionTabWidgetFrame option;
    initFrameOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void TabDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    initFrameOption(&opt);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}
