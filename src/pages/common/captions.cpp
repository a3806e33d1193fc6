/*
 * Picks a tab's caption table by number and applies it; the current-tab form takes that number
 * from the tab control, if given one.
 */
#include "pages/common/captions.h"

#include "platform/tabdialog.h"

void captionTab(QWidget *window, int index, TabCaptionTables perTabTables)
{
    if (index < 0 || std::size_t(index) >= perTabTables.size())
        return;
    applyCaptions(window, perTabTables[std::size_t(index)]);
}

void captionCurrentTab(QWidget *window, const TabDialog *tabs, TabCaptionTables perTabTables)
{
    if (tabs)
        captionTab(window, tabs->Tab(), perTabTables);
}
