#include "shell/choixform.h"

#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"
#include "shell/shellpictures.h"

#include <QAbstractButton>

namespace {

using namespace ctlflag;

// Tab order is row order. The rows from CmdChoixMaps on lie below or right of
// the client area: unseen, but Tab reaches them and Enter or Space presses them.
const ControlRow kControls[] = {
    {Ctl::Picture, "Picture1", nullptr, shellpictures::MenuBanner, 120, 120, 4155, 915, Border | Stretch},
    {Ctl::Button, "CmdChoixGeneral", nullptr, "Général", 120, 1200, 975, 375},
    {Ctl::Button, "CmdChoixArm", nullptr, "Armature", 1200, 1200, 975, 375},
    {Ctl::Button, "CmdChoixMetal", nullptr, "Métal", 2280, 1200, 975, 375},
    {Ctl::Button, "CmdChoixPrefa", nullptr, "Armature préfabriquées", 1200, 1680, 2055, 495},
    {Ctl::Button, "CmdChoixRipa", nullptr, "De-Dudo", 120, 2280, 975, 375},
    {Ctl::Button, "CmdChoixTreil", nullptr, "Treillis", 1200, 2280, 2055, 375},
    {Ctl::Button, "CmdChoixAbout", nullptr, "A propos", 2280, 2760, 975, 375},
    {Ctl::Button, "CmdChoixQuitter", nullptr, "Quitter", 3360, 2760, 975, 375, Default},
    {Ctl::Button, "CmdChoixMaps", nullptr, "Maps", 3000, 4320, 975, 375},
    {Ctl::Button, "CmdChoixArmAuto", nullptr, "Armature automatique", 3015, 3840, 2295, 345},
    {Ctl::Button, "Command1", nullptr, "Liste de fers", 4320, 3360, 2055, 375},
    {Ctl::Button, "CmdChoixCof", nullptr, "Coffrage", 5400, 3840, 975, 375, Disabled},
    // Formwork windows the program does not have: their buttons do nothing.
    {Ctl::Frame, "Frame1", nullptr, "Coffrage", 5160, 240, 1215, 2895},
    {Ctl::Button, "CmdChoixNiveaux", "Frame1", "Niveaux", 120, 240, 975, 375},
    {Ctl::Button, "CmdChoixOmbre", "Frame1", "Ombrage", 120, 720, 975, 375},
    {Ctl::Button, "CmdChoixAxe", "Frame1", "Axe", 120, 1200, 975, 375},
    {Ctl::Button, "CmdChoixMarque", "Frame1", "Marquage de coupes", 120, 1680, 975, 495},
    {Ctl::Button, "CmdChoixCoupeParam", "Frame1", "Coupes paramètes", 120, 2280, 975, 495},
};

// In the order the load step sets them; the title and the rebar button share 453.
const CaptionRow kCaptions[] = {
    {"", 453},
    {"CmdChoixGeneral", 715},
    {"CmdChoixArm", 453},
    {"CmdChoixPrefa", 1934},
    {"CmdChoixTreil", 688},
    {"CmdChoixRipa", 714},
    {"CmdChoixMetal", 711},
    {"CmdChoixMaps", 804},
    {"CmdChoixAbout", 713},
    {"CmdChoixQuitter", 712},
};

const ClickRow<CChoixForm> kClicks[] = {
    {"CmdChoixGeneral", &CChoixForm::CmdChoixGeneral_Click},
    {"CmdChoixArm", &CChoixForm::CmdChoixArm_Click},
    {"CmdChoixMetal", &CChoixForm::CmdChoixMetal_Click},
    {"CmdChoixPrefa", &CChoixForm::CmdChoixPrefa_Click},
    {"CmdChoixRipa", &CChoixForm::CmdChoixRipa_Click},
    {"CmdChoixTreil", &CChoixForm::CmdChoixTreil_Click},
    {"CmdChoixAbout", &CChoixForm::CmdChoixAbout_Click},
    {"CmdChoixQuitter", &CChoixForm::CmdChoixQuitter_Click},
    {"CmdChoixMaps", &CChoixForm::CmdChoixMaps_Click},
    {"CmdChoixArmAuto", &CChoixForm::CmdChoixArmAuto_Click},
    {"Command1", &CChoixForm::Command1_Click},
    {"CmdChoixCof", &CChoixForm::CmdChoixCof_Click},
};

} // namespace

CChoixForm::CChoixForm() : Form(QStringLiteral("CChoixForm"))
{
    pictures::registerOnce(shellpictures::registerAll);
    setWindowTitle(QStringLiteral("Quorva"));
    setClientSizeTwips(4425, 3210);
    buildControls(this, kControls);
    connectClicks<CChoixForm>(this, kClicks);
    // The menu opens with the focus on Quitter, so Enter ends the program and
    // Tab goes on to the buttons below the visible area.
    if (QAbstractButton *quit = defaultButton())
        quit->setFocus();
}

void CChoixForm::Form_Load()
{
    applyCaptions(this, kCaptions);
}

void CChoixForm::openPage(const char *className)
{
    const QString page = QString::fromLatin1(className);
    // Both steps run in this handler, so the moment without a window does
    // not end the program.
    Unload();
    forms::show(page);
}

void CChoixForm::CmdChoixGeneral_Click() { openPage("CGeneralForm"); }
void CChoixForm::CmdChoixArm_Click() { openPage("CArmatureForm"); }
void CChoixForm::CmdChoixMetal_Click() { openPage("CMetalForm"); }
void CChoixForm::CmdChoixPrefa_Click() { openPage("CPrefaForm"); }
void CChoixForm::CmdChoixRipa_Click() { openPage("CRipaForm"); }
void CChoixForm::CmdChoixTreil_Click() { openPage("CTreillisForm"); }
void CChoixForm::CmdChoixMaps_Click() { openPage("CMapsForm"); }
void CChoixForm::CmdChoixArmAuto_Click() { openPage("CArmAutoForm"); }
void CChoixForm::Command1_Click() { openPage("CListeFersForm"); }
void CChoixForm::CmdChoixCof_Click() { openPage("CCoffrageForm"); }

void CChoixForm::CmdChoixAbout_Click()
{
    actions::showAbout();
}

void CChoixForm::CmdChoixQuitter_Click()
{
    forms::EndProgram();
}
