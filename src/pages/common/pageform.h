// The base of every settings page: the buttons under its tabs (back to the
// menu, About, Cancel, OK), the captions of its load, its section loaded and
// filled in as its definition says, and its pickers by the var.ini key they
// show. A page keeps its own handlers, named after their controls, and lets
// them call these.
#pragma once

#include "pages/common/captions.h"
#include "pages/common/pagedefinition.h"
#include "pages/common/settings.h"
#include "shell/forms.h"

#include <QHash>
#include <functional>
#include <span>

class SymbolPicker;
class TabDialog;
struct PickerTable;

// What a tabbed page captions while it loads.
struct TabbedCaptions {
    std::span<const CaptionRow> load;  // the buttons, the window title
    std::span<const int> titles;       // the catalogue entry of each tab's title
    TabCaptionTables perTab;           // the controls of each tab
};

class PageForm : public Form {
    Q_OBJECT
public:
    explicit PageForm(const PageDefinition &page, QWidget *parent = nullptr);

    const PageDefinition &page() const { return m_page; }

    // The pickers, by the key they show ("xf_typ_fl"); nullptr for another key.
    SymbolPicker *picker(const QString &key) const { return m_pickers.value(key); }

protected:
    // Back to the menu window (actions::returnToMenu).
    void returnToMenu();
    void showAbout();
    void cancel();
    // OK: writes the page's AutoLISP file and var.ini section, then ends the
    // program. When the writer refuses (it said why), the window stays as
    // it is.
    void ok();

    // The load rows, every tab's title (each tab current in turn), then tab
    // 0 current with its captions. The tab change calls `onTabClick` from
    // then on, not while the titles are set; a window that connected its tab
    // change itself passes none.
    void captionTabbedLoad(TabDialog *tabs, const TabbedCaptions &captions,
                           std::function<void()> onTabClick);

    // The page's section as its definition has it loaded: read now (a
    // product page reads the path settings again first, so that the section
    // and a later OK follow quorva.ini as it is at this load), or as
    // start-up read it.
    const settings::Values &loadSection();
    // Fills the controls from `values` in the page's fill order: a key with
    // a picker puts the picker in the state of its value, any other fills
    // the controls of its row.
    void fillControls(const settings::Values &values);
    // Binds the page's boxes to their field rules.
    void bindRules();

    SymbolPicker *addPicker(const char *key, const PickerTable &table);

private:
    const PageDefinition &m_page;
    QHash<QString, SymbolPicker *> m_pickers;
};
