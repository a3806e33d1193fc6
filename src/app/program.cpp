/*
 * Joins the settings pages and the other windows into one Program, built at the first call and
 * shared by every later one. The page table also goes to the writer, whose save clears the
 * leftovers of each listed page's file.
 */
#include "app/program.h"

#include "pages/common/pagedefinition.h"
#include "pages/general/vargene.h"
#include "pages/products/varmaps.h"
#include "pages/products/varmetal.h"
#include "pages/products/varprefa.h"
#include "pages/products/varripa.h"
#include "pages/products/vartreil.h"
#include "pages/rebar/armautoform.h"
#include "pages/rebar/vararm.h"
#include "shell/aboutform.h"
#include "shell/choixform.h"
#include "shell/coffrageform.h"
#include "shell/forms.h"
#include "shell/listefersform.h"

namespace app {
namespace {

const PageDefinition *const kPages[] = {
    &rebarPage, &generalPage, &metalPage, &ripaPage, &prefaPage, &treilPage, &mapsPage,
};

// The windows that are no settings page; only the About box has a word.
const WindowClass kOtherWindows[] = {
    {"CAboutForm", &forms::create<CAboutForm>, "VAbout"},
    {"CChoixForm", &forms::create<CChoixForm>},
    {"CCoffrageForm", &forms::create<CCoffrageForm>},
    {"CListeFersForm", &forms::create<CListeFersForm>},
    {"CArmAutoForm", &forms::create<CArmAutoForm>},
};

} // namespace

std::span<const PageDefinition *const> pages()
{
    return kPages;
}

const Program &program()
{
    // The lambda runs once, even if two threads make the first call together.
    static const Program theProgram = [] {
        Program p;
        for (const PageDefinition *page : kPages)
            p.windows.push_back({page->windowClass, page->create, page->word});
        // The pages come first, then these rows; a row without a word keeps that member's default.
        p.windows.insert(p.windows.end(), std::begin(kOtherWindows), std::end(kOtherWindows));
        p.loadStartUpSettings = &LoadVarGene;
        // The writer keeps a span, not a copy; kPages has static storage, so it stays valid.
        lisp::setProgramPages(kPages);
        return p;
    }();
    return theProgram;
}

} // namespace app
