/*
 * Builds the bar-list options window from a table and answers the buttons that have a handler. The
 * constructor gives kControls to buildControls, then kClicks to connectClicks, which finds the
 * buttons by the names in the first table, so a button renamed in one must be renamed in the
 * other. The third field of a control row is its container: "SSTab1:0" is the first tab page,
 * "Frame1" a frame from an earlier row, nullptr the window itself. The handlers do not read the
 * text boxes or options back.
 */
#include "shell/listefersform.h"

#include "platform/messagebox.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"

namespace {

using namespace ctlflag;

// The template buttons other than "Récapitulation" have no handler: they do
// nothing, as designed.
const ControlRow kControls[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "3|Gabarits|Dimensions|Divers", 117, 117, 7332, 4927},

    {Ctl::Frame, "Frame1", "SSTab1:0", "Fichiers gabarit pages de la liste", 120, 480, 3495, 1575},
    {Ctl::Button, "Command5", "Frame1", "Récapitulation", 120, 300, 1455, 315},
    {Ctl::TextBox, "Text1", "Frame1", "LST_RECA_PAGE", 1680, 300, 1695, 315},
    {Ctl::Button, "Command6", "Frame1", "Armature", 120, 720, 1455, 315},
    {Ctl::TextBox, "Text2", "Frame1", "LST_FERS_PAGE", 1680, 720, 1695, 315},
    {Ctl::Button, "Command7", "Frame1", "Treillis", 120, 1140, 1455, 315},
    {Ctl::TextBox, "Text3", "Frame1", "LST_TREIL_PAGE", 1680, 1140, 1695, 315},
    {Ctl::Frame, "Frame2", "SSTab1:0", "Fichier gabarit parties récap", 3720, 480, 3495, 1995},
    {Ctl::Button, "Command8", "Frame2", "Armature", 120, 300, 1455, 315},
    {Ctl::TextBox, "Text4", "Frame2", "LST_RECA_ARM", 1680, 300, 1695, 315},
    {Ctl::Button, "Command9", "Frame2", "Treillis", 120, 720, 1455, 315},
    {Ctl::TextBox, "Text5", "Frame2", "LST_RECA_TREIL", 1680, 720, 1695, 315},
    {Ctl::Button, "Command10", "Frame2", "Fers de reprise", 120, 1140, 1455, 315},
    {Ctl::TextBox, "Text6", "Frame2", "LST_RECA_RIPA", 1680, 1140, 1695, 315},
    {Ctl::Button, "Command11", "Frame2", "Pannier de sup", 120, 1560, 1455, 315},
    {Ctl::TextBox, "Text7", "Frame2", "LST_RECA_PASUP", 1680, 1560, 1695, 315},
    {Ctl::Frame, "Frame3", "SSTab1:0", "Fichier gabarit ligne d'armature", 120, 2160, 3495, 1155},
    {Ctl::Button, "Command12", "Frame3", "Sans erreur", 120, 300, 1455, 315},
    {Ctl::TextBox, "Text8", "Frame3", "LST_FERS_LIGNE", 1680, 300, 1695, 315},
    {Ctl::Button, "Command13", "Frame3", "Avec erreur", 120, 720, 1455, 315},
    {Ctl::TextBox, "Text9", "Frame3", "LST_FERS_LIGNE_ERR", 1680, 720, 1695, 315},
    {Ctl::Frame, "Frame4", "SSTab1:0", "Impression des listes des fers", 3720, 2580, 3495, 1155},
    {Ctl::Label, "Label1", "Frame4", "Nom du fichier gabarit à utiliser", 120, 300, 3255, 255},
    {Ctl::TextBox, "Text10", "Frame4", "Liste de fers.dwt", 120, 660, 3255, 315},

    // The page: its outline and the line that closes the title block.
    {Ctl::Shape, "Shape1", "SSTab1:1", "", 2265, 600, 2805, 3960},
    {Ctl::Line, "Line1", "SSTab1:1", "", 2265, 1200, 2805, 0},

    {Ctl::Label, "Label2", "SSTab1:2", "Nom de la présentation pour le dessin de la liste", 120, 600, 4335, 255},
    {Ctl::TextBox, "Text11", "SSTab1:2", "Liste de fers", 4560, 570, 2655, 315},
    {Ctl::Frame, "Frame5", "SSTab1:2", "Liste de fers", 120, 1080, 7095, 1875},
    {Ctl::Check, "Check1", "Frame5", "Afficher les remarques d'armature lors de la sortie de la liste de fers",
     120, 300, 6855, 315},
    {Ctl::Frame, "Frame6", "Frame5", "Marge de gauche", 120, 720, 2295, 1035},
    {Ctl::Option, "Option1(0)", "Frame6", "15mm", 120, 300, 1935, 255, Selected},
    {Ctl::Option, "Option1(1)", "Frame6", "20mm", 120, 600, 1935, 255},

    {Ctl::Button, "Command1", nullptr, "Choisir", 120, 5040, 975, 375},
    {Ctl::Button, "Command2", nullptr, "A propos", 1200, 5040, 975, 375},
    {Ctl::Button, "Command3", nullptr, "OK", 5160, 5040, 975, 375},
    {Ctl::Button, "Command4", nullptr, "Annuler", 6240, 5040, 975, 375},
};

// Command1 to Command4 stand along the window's bottom edge; Command5 is the "Récapitulation"
// button on the first tab page. The order of the rows does not matter. A name without a button
// stops at the assert of connectClicks in a debug build and is passed over in a release build.
const ClickRow<CListeFersForm> kClicks[] = {
    {"Command1", &CListeFersForm::Command1_Click},
    {"Command2", &CListeFersForm::Command2_Click},
    {"Command3", &CListeFersForm::Command3_Click},
    {"Command4", &CListeFersForm::Command4_Click},
    {"Command5", &CListeFersForm::Command5_Click},
};

} // namespace

// The name given to Form is the one under which registerForms lists this window.
CListeFersForm::CListeFersForm() : Form(QStringLiteral("CListeFersForm"))
{
    setWindowTitle(QStringLiteral("Liste de fers"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // At 96 dots per inch a pixel is 15 twips, so the client area is 675 by 369 pixels. The bottom
    // buttons end at 5040 + 375 = 5415 twips, which leaves 120 below them.
    setClientSizeTwips(10125, 5535, false);
    // Placed where the window system puts new windows, not centred.
    setCentredOnLoad(false);
    // The controls have to exist before connectClicks runs, because it looks for each button among
    // the window's children.
    buildControls(this, kControls);
    connectClicks<CListeFersForm>(this, kClicks);
}

void CListeFersForm::Command1_Click()
{
    // Nothing may follow this call that needs the window, since returnToMenu unloads it.
    actions::returnToMenu(this);
}

void CListeFersForm::Command2_Click()
{
    actions::showAbout();
}

// OK of this window has no action.
void CListeFersForm::Command3_Click() {}

void CListeFersForm::Command4_Click()
{
    // "Annuler" ends the whole program; the way back to the menu is "Choisir" (Command1_Click).
    forms::EndProgram();
}

// The chosen file is only reported, whether a file was chosen or not.
void CListeFersForm::Command5_Click()
{
    // CommonDialog1 is a member and outlives the click, so title, filter, index and flags are set
    // again before each ShowOpen.
    CommonDialog1.DialogTitle = QStringLiteral("Coix du fichiers gabarit pages de la liste - Récapitulation");
    // Each label is followed by its pattern, split by bars: "Textes (*.DWG)" goes with *.dwg and
    // "Tous (*.*)" with *.*.
    CommonDialog1.Filter = QStringLiteral("Textes (*.DWG)|*.dwg|Tous (*.*)|*.*");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = 0;
    CommonDialog1.ShowOpen(this);
    msgbox::information(QStringLiteral("Vous avez choisi : ") + CommonDialog1.FileName,
                        QStringLiteral("Sélecteur de fichiers"));
}
