#include "pages/common/pagedefinition.h"

const settings::Values &loadPageSection(const PageDefinition &page)
{
    *page.values = settings::loadSection(QString::fromUtf8(page.readSection), page.file.settings);
    return *page.values;
}
