// The base of every settings page: the buttons under its tabs (back to the
// menu, About, Cancel, OK), the captions of its load, and its pickers by the
// var.ini key they show. A page keeps its own handlers, named after their
// controls, and lets them call these.
#pragma once

#include "pages/common/captions.h"
#include "pages/common/lispwriter.h"
#include "pages/common/settings.h"
#include "shell/forms.h"

#include <QHash>
#include <functional>
#include <span>

class SymbolPicker;
class TabDialog;
struct PickerTable;

// OK of a page: writes both files and ends the program; false, with the
// window left as it was, when the writer refused.
bool saveThenEnd(QWidget *window, const lisp::PageFile &page);

// What a tabbed page captions while it loads.
struct TabbedCaptions {
    std::span<const CaptionRow> load;  // the buttons, the window title
    std::span<const int> titles;       // the catalogue entry of each tab's title
    TabCaptionTables perTab;           // the controls of each tab
};

class PageForm : public Form {
    Q_OBJECT
public:
    using Form::Form;

    // The pickers, by the key they show ("xf_typ_fl"); nullptr for another key.
    SymbolPicker *picker(const QString &key) const { return m_pickers.value(key); }

protected:
    // Back to the menu window (actions::returnToMenu).
    void returnToMenu();
    void showAbout();
    void cancel();
    // OK of a page whose writer (SaveVarPrefa...) leaves the end to it.
    void ok(bool (*save)(QWidget *window));

    // The load rows, every tab's title (each tab current in turn), then tab
    // 0 current with its captions. The tab change calls `onTabClick` from
    // then on, not while the titles are set; a window that connected its tab
    // change itself passes none.
    void captionTabbedLoad(TabDialog *tabs, const TabbedCaptions &captions,
                           std::function<void()> onTabClick);

    // A product page's section: the path settings read again first, so that
    // the section and a later OK follow quorva.ini as it is at this load (its
    // current user may have changed while the program ran).
    void loadProductSection(void (*loader)());

    SymbolPicker *addPicker(const char *key, const PickerTable &table);
    // Each picker of `keys`, in that order, from its stored value.
    void applyPickers(std::span<const char *const> keys, const settings::Values &values);

private:
    QHash<QString, SymbolPicker *> m_pickers;
};
