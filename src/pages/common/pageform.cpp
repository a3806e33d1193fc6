#include "pages/common/pageform.h"

#include "pages/common/symbolpicker.h"
#include "platform/tabdialog.h"
#include "shell/handlers.h"
#include "shell/paths.h"

PageForm::PageForm(const PageDefinition &page, QWidget *parent)
    : Form(QString::fromLatin1(page.windowClass), parent), m_page(page)
{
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

void PageForm::ok()
{
    if (lisp::save(this, m_page.file))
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

const settings::Values &PageForm::loadSection()
{
    switch (m_page.load) {
    case SectionLoad::AtStartUp:
        return *m_page.values;
    case SectionLoad::WindowLoadAfterPaths:
        ReadPathSettings();
        break;
    case SectionLoad::WindowLoad:
        break;
    }
    return loadPageSection(m_page);
}

void PageForm::fillControls(const settings::Values &values)
{
    const auto fill = [&](const settings::SettingRow &row) {
        const QString key = QString::fromUtf8(row.key);
        if (SymbolPicker *p = picker(key))
            p->applyStored(values.value(key));
        else
            settings::fillControls(this, std::span(&row, 1), values);
    };
    if (m_page.fillOrder.empty()) {
        for (const settings::SettingRow &row : m_page.file.settings)
            fill(row);
        return;
    }
    for (const char *key : m_page.fillOrder) {
        if (const settings::SettingRow *row = settings::find(m_page.file.settings, QString::fromUtf8(key)))
            fill(*row);
        else
            reportTableError(this, "fill order", QString::fromUtf8(key));
    }
}

void PageForm::bindRules()
{
    fieldrules::bind(this, m_page.rules);
}

SymbolPicker *PageForm::addPicker(const char *key, const PickerTable &table)
{
    auto *p = new SymbolPicker(this, table);
    m_pickers.insert(QString::fromLatin1(key), p);
    return p;
}
