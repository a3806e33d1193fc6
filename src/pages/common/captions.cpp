#include "pages/common/captions.h"

#include "platform/tabdialog.h"
#include "shell/catalogue.h"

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

void titleTabs(TabDialog *tabs, std::span<const TabTitle> titles)
{
    for (const TabTitle &t : titles) {
        tabs->setTab(t.tab);
        tabs->setCaption(GetLegends(t.entry));
    }
}

void titleTabs(TabDialog *tabs, std::span<const int> entries)
{
    for (std::size_t tab = 0; tab < entries.size(); ++tab) {
        const TabTitle title{int(tab), entries[tab]};
        titleTabs(tabs, std::span<const TabTitle>(&title, 1));
    }
}
