#include "shell/coffrageform.h"

#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"
#include "shell/shellpictures.h"

namespace {

using namespace ctlflag;

// The text boxes show their own names: the window was never given values.
const ControlRow kControls[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "6|Niveaux|Arret béton|Axes|Coupe|Marquage|Ombre", 117, 117, 7202, 3861},

    {Ctl::Frame, "Frame1", "SSTab1:0", "En plan", 120, 480, 2235, 1335},
    {Ctl::Label, "Label1", "Frame1", "Préfixe", 120, 300, 855, 255},
    {Ctl::TextBox, "Text1", "Frame1", "Text1", 1080, 270, 975, 315},
    {Ctl::Label, "Label2", "Frame1", "Décalage", 120, 720, 855, 255},
    {Ctl::TextBox, "Text2", "Frame1", "Text2", 1080, 690, 975, 315},
    {Ctl::Frame, "Frame2", "SSTab1:0", "En coupe", 2475, 480, 2235, 1335},
    {Ctl::Label, "Label3", "Frame2", "Préfixe", 120, 300, 855, 255},
    {Ctl::TextBox, "Text3", "Frame2", "Text3", 1080, 270, 975, 315},
    {Ctl::Label, "Label4", "Frame2", "Décalage", 120, 720, 855, 255},
    {Ctl::TextBox, "Text4", "Frame2", "Text4", 1080, 690, 975, 315},
    {Ctl::Frame, "Frame3", "SSTab1:0", "Elévation", 4830, 480, 2235, 1335},
    {Ctl::Label, "Label5", "Frame3", "Préfixe", 120, 300, 855, 255},
    {Ctl::TextBox, "Text5", "Frame3", "Text5", 1080, 270, 975, 315},
    {Ctl::Label, "Label6", "Frame3", "Décalage", 120, 720, 855, 255},
    {Ctl::TextBox, "Text6", "Frame3", "Text6", 1080, 690, 975, 315},
    {Ctl::Picture, "Picture1", "SSTab1:0", shellpictures::FormworkLevel, 120, 1920, 6945, 1815, Border},

    {Ctl::Frame, "Frame4", "SSTab1:1", "Valeurs", 120, 480, 3135, 1335},
    {Ctl::Label, "Label7", "Frame4", "Longueur", 120, 300, 1455, 255},
    {Ctl::TextBox, "Text7", "Frame4", "Text7", 1680, 270, 1215, 315},
    {Ctl::Label, "Label8", "Frame4", "Espacement", 120, 720, 1455, 255},
    {Ctl::TextBox, "Text8", "Frame4", "Text8", 1680, 690, 1215, 315},
    {Ctl::Shape, "Shape1", "SSTab1:1", "", 3480, 600, 3000, 900},
    {Ctl::Line, "Line1", "SSTab1:1", "", 6480, 600, -180, 450},
    {Ctl::Line, "Line2", "SSTab1:1", "", 6300, 1050, 180, 450},
    {Ctl::Label, "Label9", "SSTab1:1", "Arrêt de bétonnage", 3480, 1620, 3000, 255},

    {Ctl::Frame, "Frame5", "SSTab1:2", "Valeurs", 120, 480, 3135, 1755},
    {Ctl::Label, "Label10", "Frame5", "Diamètre bulle", 120, 300, 1455, 255},
    {Ctl::TextBox, "Text9", "Frame5", "Text9", 1680, 270, 1215, 315},
    {Ctl::Label, "Label11", "Frame5", "Débord", 120, 720, 1455, 255},
    {Ctl::TextBox, "Text10", "Frame5", "Text10", 1680, 690, 1215, 315},
    {Ctl::Check, "Check1", "Frame5", "Numéroter les axes", 120, 1200, 2775, 315},
    {Ctl::Line, "Line3", "SSTab1:2", "", 4980, 600, 0, 2400},
    {Ctl::Line, "Line4", "SSTab1:2", "", 3600, 1800, 3000, 0},
    {Ctl::Shape, "Shape2", "SSTab1:2", "", 4800, 3000, 360, 360},

    {Ctl::Frame, "Frame6", "SSTab1:3", "Plans", 120, 480, 3135, 1335},
    {Ctl::Label, "Label12", "Frame6", "Nom du plan", 120, 300, 2895, 255},
    {Ctl::TextBox, "Text11", "Frame6", "Text11", 120, 600, 2895, 315},
    {Ctl::Frame, "Frame7", "SSTab1:3", "Valeurs", 120, 1920, 3135, 1335},
    {Ctl::Label, "Label13", "Frame7", "Echelle", 120, 300, 1455, 255},
    {Ctl::TextBox, "Text12", "Frame7", "Text12", 1680, 270, 1215, 315},
    {Ctl::Label, "Label14", "Frame7", "Hauteur texte", 120, 720, 1455, 255},
    {Ctl::TextBox, "Text13", "Frame7", "Text13", 1680, 690, 1215, 315},
    {Ctl::Label, "Label15", "SSTab1:3", "Coupe type A-A  1:20", 3480, 600, 3000, 255},
    {Ctl::Shape, "Shape3", "SSTab1:3", "", 3480, 960, 3000, 1200},
    {Ctl::Line, "Line5", "SSTab1:3", "", 3480, 2400, 3000, 0},

    {Ctl::Frame, "Frame8", "SSTab1:4", "Valeurs", 120, 480, 3135, 1755},
    {Ctl::Label, "Label16", "Frame8", "Taille flèche", 120, 300, 1455, 255},
    {Ctl::TextBox, "Text14", "Frame8", "Text14", 1680, 270, 1215, 315},
    {Ctl::Label, "Label17", "Frame8", "Hauteur texte", 120, 720, 1455, 255},
    {Ctl::TextBox, "Text15", "Frame8", "Text15", 1680, 690, 1215, 315},
    {Ctl::Option, "Option1(0)", "Frame8", "Flèche pleine", 120, 1140, 2775, 255, Selected},
    {Ctl::Option, "Option1(1)", "Frame8", "Flèche vide", 120, 1440, 2775, 255},
    {Ctl::Label, "Label18", "SSTab1:4", "A", 3480, 840, 255, 255},
    {Ctl::Line, "Line6", "SSTab1:4", "", 3480, 1200, 3000, 0},
    {Ctl::Label, "Label19", "SSTab1:4", "A", 6225, 840, 255, 255},

    {Ctl::Frame, "Frame9", "SSTab1:5", "Type d'ombrage", 120, 480, 3135, 1095},
    {Ctl::Option, "Option2(0)", "Frame9", "Hachures", 120, 300, 2775, 255, Selected},
    {Ctl::Option, "Option2(1)", "Frame9", "Remplissage", 120, 600, 2775, 255},
    {Ctl::Frame, "Frame10", "SSTab1:5", "Info hachures", 120, 1680, 3135, 1755},
    {Ctl::Label, "Label20", "Frame10", "Motif", 120, 300, 1455, 255},
    {Ctl::TextBox, "Text16", "Frame10", "Text16", 1680, 270, 1215, 315},
    {Ctl::Label, "Label21", "Frame10", "Echelle", 120, 720, 1455, 255},
    {Ctl::TextBox, "Text17", "Frame10", "Text17", 1680, 690, 1215, 315},
    {Ctl::Label, "Label22", "Frame10", "Angle", 120, 1140, 1455, 255},
    {Ctl::TextBox, "Text18", "Frame10", "Text18", 1680, 1110, 1215, 315},
    {Ctl::Shape, "Shape4", "SSTab1:5", "", 3480, 600, 3000, 1500},
    {Ctl::Line, "Line7", "SSTab1:5", "", 3480, 2100, 1500, -1500},
    {Ctl::Line, "Line8", "SSTab1:5", "", 4230, 2100, 1500, -1500},
    {Ctl::Line, "Line9", "SSTab1:5", "", 4980, 2100, 1500, -1500},

    {Ctl::Button, "Command1", nullptr, "Choisir", 120, 4080, 1095, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1440, 4080, 1095, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 4680, 4080, 1095, 375},
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 5880, 4080, 1095, 375, Default},
};

// The names are the object names that buildControls takes from kControls, so a button renamed
// there must be renamed here too. Keep the case as it is in the table, which has cmdAbout and
// cmdOK but CmdCancel.
const ClickRow<CCoffrageForm> kClicks[] = {
    {"Command1", &CCoffrageForm::Command1_Click},
    {"cmdAbout", &CCoffrageForm::cmdAbout_Click},
    {"cmdOK", &CCoffrageForm::cmdOK_Click},
    {"CmdCancel", &CCoffrageForm::CmdCancel_Click},
};

} // namespace

CCoffrageForm::CCoffrageForm() : Form(QStringLiteral("CCoffrageForm"))
{
    pictures::registerOnce(shellpictures::registerAll);
    setWindowTitle(QStringLiteral("Coffrage"));
    // A sizeable border, but the title bar keeps only its close box.
    setClientSizeTwips(7815, 4545, false);
    buildControls(this, kControls);
    connectClicks<CCoffrageForm>(this, kClicks);
}

void CCoffrageForm::Command1_Click()
{
    actions::returnToMenu(this);
}

void CCoffrageForm::cmdAbout_Click()
{
    actions::showAbout();
}

// The window holds no settings: OK writes nothing.
void CCoffrageForm::cmdOK_Click()
{
    // EndProgram deletes the loaded windows before it returns, this one among them when
    // forms::show opened it, so no statement that uses the window may follow the call.
    forms::EndProgram();
}

// CmdCancel has the Default flag, so Enter also ends the program when the key reaches the form and
// no enabled button has the focus. Escape does not come here: Form::keyPressEvent accepts it and
// does nothing.
void CCoffrageForm::CmdCancel_Click()
{
    forms::EndProgram();
}
