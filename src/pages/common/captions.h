// Re-captioning a tabbed window: each tab has its caption table, and choosing
// a tab sets the captions of that tab's controls again from the catalogue.
#pragma once

#include "shell/formbuilder.h"

#include <span>

class TabDialog;

// One caption table per tab, indexed by tab number.
using TabCaptionTables = std::span<const std::span<const CaptionRow>>;

// Captions the controls of the tab that `tabs` has current, in the order of
// that tab's table; a tab without a table does nothing.
void captionCurrentTab(QWidget *window, const TabDialog *tabs, TabCaptionTables perTabTables);

// Captions tab `index` from its table, whatever tab is current.
void captionTab(QWidget *window, int index, TabCaptionTables perTabTables);

// The title of one tab: GetLegends(entry) for tab `tab`.
struct TabTitle {
    int tab;
    int entry;
};

// Titles the tabs in the order of `titles`. The control titles its current
// tab only: each tab is made current in turn (its Click runs), and the last
// one stays current.
void titleTabs(TabDialog *tabs, std::span<const TabTitle> titles);
// Titles tab n with GetLegends(entries[n]), in tab order.
void titleTabs(TabDialog *tabs, std::span<const int> entries);
