/*
 * Button actions that several windows share, each one ending in a window being shown.
 */
#include "shell/handlers.h"

#include "shell/forms.h"

namespace actions {

void returnToMenu(Form *window)
{
    window->Unload();
    forms::show(QStringLiteral("CChoixForm"));
}

void showAbout()
{
    forms::show(QStringLiteral("CAboutForm"));
}

} // namespace actions
