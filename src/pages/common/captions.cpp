/*
 * Sets the captions of one tab's controls from its table, and titles the tabs themselves from
 * catalogue entries.
 */
#include "pages/common/captions.h"

#include "platform/tabdialog.h"
#include "shell/catalogue.h"

void captionTab(QWidget *window, int index, TabCaptionTables perTabTables)
{
    // With three tables, index 3 or -1 returns here, since the span's subscript need not check its
    // range.
    if (index < 0 || std::size_t(index) >= perTabTables.size())
        return;
    applyCaptions(window, perTabTables[std::size_t(index)]);
}

void captionCurrentTab(QWidget *window, const TabDialog *tabs, TabCaptionTables perTabTables)
{
    if (tabs)
        captionTab(window, tabs->Tab(), perTabTables);
}

namespace {

// The control titles its current tab only: the tab is made current first.
void titleTab(TabDialog *tabs, int tab, int entry)
{
    tabs->setTab(tab);
    tabs->setCaption(GetLegends(entry));
}

} // namespace

void titleTabs(TabDialog *tabs, std::span<const TabTitle> titles)
{
    for (const TabTitle &t : titles)
        titleTab(tabs, t.tab, t.entry);
}

void titleTabs(TabDialog *tabs, std::span<const int> entries)
{
    // The position is the tab number: entries {40, 41} title tab 0, then tab 1, which stays
    // current.
    for (std::size_t tab = 0; tab < entries.size(); ++tab)
        titleTab(tabs, int(tab), entries[tab]);
}
