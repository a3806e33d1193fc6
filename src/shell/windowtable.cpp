// The program's window classes. A page adds its row here when it lands;
// until then its buttons and its command word lead to the menu.
#include "shell/startup.h"

#include "shell/aboutform.h"
#include "shell/choixform.h"
#include "shell/coffrageform.h"
#include "shell/forms.h"
#include "shell/listefersform.h"
#include "pages/general/generalform.h"
#include "pages/rebar/armatureform.h"
#include "pages/rebar/armautoform.h"
#include "pages/products/treillisform.h"
#include "pages/products/metalform.h"
#include "pages/products/ripaform.h"
#include "pages/products/prefaform.h"
#include "pages/products/mapsform.h"

namespace {

template <class T> Form *make()
{
    return new T;
}

struct WindowRow {
    const char *className;
    Form *(*factory)();
};

const WindowRow kWindows[] = {
    {"CChoixForm", &make<CChoixForm>},
    {"CAboutForm", &make<CAboutForm>},
    {"CCoffrageForm", &make<CCoffrageForm>},
    {"CListeFersForm", &make<CListeFersForm>},
    {"CGeneralForm", &make<CGeneralForm>},
    {"CArmatureForm", &make<CArmatureForm>},
    {"CArmAutoForm", &make<CArmAutoForm>},
    {"CMetalForm", &make<CMetalForm>},
    {"CRipaForm", &make<CRipaForm>},
    {"CPrefaForm", &make<CPrefaForm>},
    {"CMapsForm", &make<CMapsForm>},
    {"CTreillisForm", &make<CTreillisForm>},
};

} // namespace

void registerForms()
{
    for (const WindowRow &row : kWindows)
        forms::registerForm(QString::fromLatin1(row.className), row.factory);
}
