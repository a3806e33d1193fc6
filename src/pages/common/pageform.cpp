#include "pages/common/pageform.h"

#include "pages/common/symbolpicker.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/handlers.h"
#include "shell/paths.h"

bool saveThenEnd(QWidget *window, const lisp::PageFile &page)
{
    if (!lisp::save(window, page))
        return false;
    forms::EndProgram();
    return true;
}

void PageForm::returnToMenu()
{
    actions::returnToMenu(this);
}

void PageForm::showAbout()
{
    actions::showAbout();
}

void PageForm::cancel()
{
    forms::EndProgram();
}

void PageForm::ok(bool (*save)(QWidget *window))
{
    if (save(this))
        forms::EndProgram();
}

void PageForm::captionTabbedLoad(TabDialog *tabs, const TabbedCaptions &captions,
                                 std::function<void()> onTabClick)
{
    applyCaptions(this, captions.load);
    titleTabs(tabs, captions.titles);
    tabs->setTab(0);
    if (onTabClick)
        connect(tabs, &TabDialog::Click, this, std::move(onTabClick));
    captionTab(this, 0, captions.perTab);
}

void PageForm::loadProductSection(void (*loader)())
{
    ReadPathSettings();
    loader();
}

SymbolPicker *PageForm::addPicker(const char *key, const PickerTable &table)
{
    auto *p = new SymbolPicker(this, table);
    m_pickers.insert(QString::fromLatin1(key), p);
    return p;
}

void PageForm::applyPickers(std::span<const char *const> keys, const settings::Values &values)
{
    for (const char *key : keys) {
        const QString k = QString::fromLatin1(key);
        if (SymbolPicker *p = picker(k))
            p->applyStored(values.value(k));
    }
}
