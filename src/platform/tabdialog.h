// Reproduces the Tabbed Dialog control (SSTab): tabs laid out in rows, the
// current tab index (Tab), the caption of the current tab (Caption), the
// Click event with the previous tab, and the keys that change the tab from
// anywhere in its window.
#pragma once

#include <QString>
#include <QWidget>
#include <QVector>

class QStyleOptionTabWidgetFrame;
class TabHeader;

class TabDialog : public QWidget {
    Q_OBJECT
public:
    // `tabsPerRow` tabs to a row; more tabs make more rows, as the control
    // lays them out.
    TabDialog(int tabCount, int tabsPerRow, QWidget *parent = nullptr);

    int tabCount() const { return m_pages.size(); }

    int Tab() const { return m_current; }
    // Making another tab current shows its page and emits Click(previous).
    // A focus on the page being left goes to the tab headers first; if the
    // control losing it takes it back (a field rule), the tab stays.
    void setTab(int index);

    // The next tab (step 1) or the previous one (step -1), wrapping at the
    // ends: Ctrl+Tab and Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp
    // pressed anywhere in the window. It is a tab change as setTab makes
    // it: a focus on the page goes to the headers, and a field rule that
    // takes it back keeps the tab; a focus outside the control stays.
    void stepTab(int step);

    QString Caption() const { return tabCaption(m_current); }
    void setCaption(const QString &caption) { setTabCaption(m_current, caption); }
    QString tabCaption(int index) const;
    void setTabCaption(int index, const QString &caption);

    // The container of a tab's controls; it covers the whole control, so a
    // control's place is measured from the control's top left, as designed.
    QWidget *page(int index) const { return m_pages.value(index); }

    // The tab whose page holds `w` (directly or through frames), or -1.
    int tabOf(const QWidget *w) const;

    // Height of the tab rows, in pixels.
    int headerHeight() const;

    // Tabs to a row: as designed, or all of them when they are fewer.
    int tabsInRow() const;

    // Number of tab rows, and where tab `index` is drawn (in this widget's
    // coordinates): the row of the current tab lies next to the page.
    int rowCount() const;
    QRect tabRect(int index) const;
    // Where tab `index` shows the focus frame, and the room it gives its
    // title: inside that frame, with the margin the style keeps between a
    // focus frame and the text it surrounds.
    QRect tabFocusRect(int index) const;
    QRect tabTitleRect(int index) const;

    // The room inside the control's border that the style gives a page's
    // controls, in this widget's coordinates (a page covers the control).
    QRect pageContentsRect() const;

    // The widget that draws the tab headers and takes the focus for the
    // control (it is the control's focus proxy).
    QWidget *headerWidget() const;

signals:
    void Click(int previousTab);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TabHeader;
    int rowHeight() const;
    int tabAt(const QPoint &pos) const;
    void layoutChildren();
    bool ownsKeysOf(const QWidget *w) const;
    void initFrameOption(QStyleOptionTabWidgetFrame *option) const;
    QVector<QWidget *> m_pages;
    QVector<QString> m_captions;
    int m_perRow;
    int m_current = 0;
    TabHeader *m_header = nullptr;
};
