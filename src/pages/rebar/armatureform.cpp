/*
 * Builds the "Armature" window, a tab control of nine pages with buttons below it, from static
 * tables of controls, sketch strokes, pickers, captions and click handlers. The constructor
 * creates and wires the controls; Form_Load then captions them, loads the settings section, fills
 * the controls and binds the field rules. Changing tab runs SSTab1_Click, which captions the page
 * now shown from the catalogue. The names of the four layer labels on tab 7 depend on the Roman or
 * Arabic choice, so applyLayerLabels has to run after whatever else writes them. Page-wide actions
 * such as OK and Cancel are left to the PageForm base, which is given rebarPage.
 */
#include "pages/rebar/armatureform.h"

#include "pages/common/arrowpicker.h"
#include "pages/common/bubblepickers.h"
#include "pages/common/captions.h"
#include "pages/common/listeditor.h"
#include "pages/common/pathpicker.h"
#include "pages/common/sketch.h"
#include "pages/common/symbolpicker.h"
#include "pages/common/wrapcaptions.h"
#include "pages/common/symbolpictures.h"
#include "pages/rebar/vararm.h"
#include "platform/messagebox.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

using namespace ctlflag;

// Parent names for controls and strokes that stand directly on a tab page: the name of the tab
// control, a colon, then the page index counted from 0. The digit has to agree with the position
// of the title in the SSTab1 row, so inserting a page in the middle shifts these names,
// kTabTitles, kTabCaptions and the index 7 tested in CaptionCurrentTab.
constexpr const char *T0 = "SSTab1:0";
constexpr const char *T1 = "SSTab1:1";
constexpr const char *T2 = "SSTab1:2";
constexpr const char *T3 = "SSTab1:3";
constexpr const char *T4 = "SSTab1:4";
constexpr const char *T5 = "SSTab1:5";
constexpr const char *T6 = "SSTab1:6";
constexpr const char *T7 = "SSTab1:7";
constexpr const char *T8 = "SSTab1:8";

// Boxes on a sketch are 615 x 360; a box beside its label 615 x 315.
constexpr int BW = 615, BH = 315, SH = 360;

// The window in Tab order, tab by tab. Tab 8 is current in the design.
const ControlRow kControls[] = {
    {Ctl::Tabs, "SSTab1", nullptr,
     "5|Général|Champ|Flèche|Marque|Attache|Raccord|Pastille|Nappe|Liste de fers", 0, 0, 7215, 3975},

    // Tab 0 "Général". Frame12 lies below the visible page: its controls
    // cannot be seen but Tab reaches Command1.
    {Ctl::Frame, "Cadre5", T0, "Acier", 120, 660, 5535, 1440},
    {Ctl::Check, "Check7", "Cadre5", "Lissage des angles", 120, 240, 1860, 375},
    {Ctl::Check, "Check1", "Cadre5", "Fausser le dessin", 120, 660, 1860, 375},
    {Ctl::Label, "Label12", "Cadre5", "Valeur de triche [mm papier]", 2040, 285, 2700, 255},
    {Ctl::TextBox, "Text23", "Cadre5", "", 4800, 240, BW, BH},
    {Ctl::Label, "Label17", "Cadre5", "Diamètre par défaut", 2040, 675, 2700, 255},
    {Ctl::TextBox, "Text27", "Cadre5", "", 4800, 630, BW, BH},
    {Ctl::Label, "Label29", "Cadre5", "Facteur de la barre en coupe", 2040, 1065, 2700, 255},
    {Ctl::TextBox, "Text40", "Cadre5", "", 4800, 1020, BW, BH},
    {Ctl::Frame, "Cadre4", T0, "Coffrage", 120, 2280, 4770, 1560},
    {Ctl::Check, "Check6", "Cadre4", "Déduction des enrobages", 120, 300, 2520, 255},
    {Ctl::Frame, "Frame7(4)", "Cadre4", "Valeurs", 2820, 180, 1830, 615},
    {Ctl::Label, "Label11(4)", "Frame7(4)", "Unités du dessin", 90, 270, 1680, 255},
    {Ctl::Label, "Etiquette4", "Cadre4", "Epaisseur du béton", 120, 885, 2520, 255},
    {Ctl::TextBox, "Text2", "Cadre4", "", 2820, 840, BW, BH},
    {Ctl::Label, "Etiquette6", "Cadre4", "Enrobage des fers", 120, 1245, 2520, 255},
    {Ctl::TextBox, "Text3", "Cadre4", "", 2820, 1200, BW, BH},
    {Ctl::Frame, "Frame12", T0, "Dossier des barres personnalisées", 120, 4680, 5895, 735},
    {Ctl::Button, "Command1", "Frame12", "Parcourir...", 120, 270, 1095, 375},
    {Ctl::Label, "Label14", "Frame12", "C:\\Quorva\\Barres", 1320, 330, 4455, 255},

    // Tab 1 "Champ".
    {Ctl::Frame, "Frame2", T1, "Armature", 120, 702, 3855, 3180},
    {Ctl::Label, "Label5", "Frame2", "Couleur des barres en plan (no)", 120, 345, 2700, 450},
    {Ctl::TextBox, "Text4", "Frame2", "", 2880, 300, 855, BH},
    {Ctl::Label, "Label18", "Frame2", "Couleur des barres en coupe (no)", 120, 825, 2700, 450},
    {Ctl::TextBox, "Text28", "Frame2", "", 2880, 780, 855, BH},
    {Ctl::Label, "Label15", "Frame2", "Couleur pour miniature de la barre (no)", 120, 1305, 2700, 450},
    {Ctl::TextBox, "Text26", "Frame2", "", 2880, 1260, 855, BH},
    {Ctl::Label, "Label3", "Frame2", "Nom du plan inf.", 120, 1785, 2700, 450},
    {Ctl::TextBox, "Text5", "Frame2", "", 2880, 1740, 855, BH},
    {Ctl::Label, "Label6", "Frame2", "Nom du plan sup.", 120, 2265, 2700, 450},
    {Ctl::TextBox, "Text6", "Frame2", "", 2880, 2220, 855, BH},
    {Ctl::Label, "Label2", "Frame2", "Type de trait en sup.", 120, 2745, 2700, 450},
    {Ctl::TextBox, "Text7", "Frame2", "", 2880, 2700, 855, BH},
    {Ctl::Frame, "Frame1", T1, "Texte champ", 4080, 702, 2880, 1352},
    {Ctl::Label, "Label1(0)", "Frame1", "Couleur (no)", 120, 285, 1200, 255},
    {Ctl::TextBox, "Text8", "Frame1", "", 1440, 240, BW, BH},
    {Ctl::Label, "Label7", "Frame1", "Style de texte", 120, 660, 1200, 255},
    {Ctl::Combo, "Combo1", "Frame1", "", 1440, 615, 1215, BH},
    {Ctl::Label, "Label8(0)", "Frame1", "32 o", 480, 960, 720, 210},
    {Ctl::Label, "Label8(1)", "Frame1", "e=15", 1680, 960, 720, 210},
    {Ctl::Frame, "Frame21", T1, "Emplacement barre lors de la", 4095, 2115, 2880, 1740},
    {Ctl::Label, "Label28", "Frame21", "pose des champs en biais", 120, 225, 2640, 225},
    {Ctl::Option, "Option12", "Frame21", "", 1560, 420, 255, 255, Selected},
    {Ctl::Option, "Option13", "Frame21", "", 1560, 780, 255, 255},
    {Ctl::Option, "Option14", "Frame21", "", 1560, 1140, 255, 255},
    {Ctl::Check, "Check9", "Frame21", "Supprimer les limites", 120, 1425, 2640, 255},

    // Tab 2 "Flèche": the boxes stand on the arrow sketch.
    {Ctl::Frame, "Frame7(0)", T2, "Valeurs", 3000, 780, 1095, 495},
    {Ctl::Label, "Label11(0)", "Frame7(0)", "mm papier", 120, 225, 900, 225},
    {Ctl::TextBox, "Text9", T2, "", 240, 900, BW, SH},
    {Ctl::TextBox, "Text11", T2, "", 240, 1620, BW, SH},
    {Ctl::TextBox, "Text12", T2, "", 1320, 2460, BW, SH},
    {Ctl::TextBox, "Text10", T2, "", 2280, 1620, BW, SH},
    {Ctl::Frame, "Frame4", T2, "Type de flèche", 4680, 660, 1575, 1215},
    {Ctl::Image, "Image1(0)", "Frame4", "ArmSymbol1", 120, 240, 375, 375, Border | Stretch},
    {Ctl::Image, "Image1(1)", "Frame4", "ArmSymbol1.grey", 120, 240, 375, 375, Border | Stretch},
    {Ctl::Image, "Image2(0)", "Frame4", "ArmSymbol2", 600, 240, 375, 375, Border | Stretch},
    {Ctl::Image, "Image2(1)", "Frame4", "ArmSymbol2.grey", 600, 240, 375, 375, Border | Stretch},
    {Ctl::Image, "Image3(0)", "Frame4", "ArmSymbol3", 1080, 240, 375, 375, Border | Stretch},
    {Ctl::Image, "Image3(1)", "Frame4", "ArmSymbol3.grey", 1080, 240, 375, 375, Border | Stretch},
    {Ctl::Image, "Image4(0)", "Frame4", "ArmSymbol4", 120, 720, 375, 375, Border | Stretch},
    {Ctl::Image, "Image4(1)", "Frame4", "ArmSymbol4.grey", 120, 720, 375, 375, Border | Stretch},
    {Ctl::Image, "Image5(0)", "Frame4", "ArmSymbol5", 600, 720, 375, 375, Border | Stretch},
    {Ctl::Image, "Image5(1)", "Frame4", "ArmSymbol5.grey", 600, 720, 375, 375, Border | Stretch},
    {Ctl::Image, "Image6(0)", "Frame4", "ArmSymbol6", 1080, 720, 375, 375, Border | Stretch},
    {Ctl::Image, "Image6(1)", "Frame4", "ArmSymbol6.grey", 1080, 720, 375, 375, Border | Stretch},
    {Ctl::Frame, "Frame10", T2, "Couleurs", 4200, 2223, 2055, 1095},
    {Ctl::Label, "Label4(0)", "Frame10", "de la flèche", 120, 345, 1200, 255},
    {Ctl::TextBox, "Text13", "Frame10", "", 1320, 300, BW, BH},
    {Ctl::Label, "Label4(4)", "Frame10", "ligne de rappel", 120, 705, 1200, 255, Disabled},
    {Ctl::TextBox, "Text24", "Frame10", "", 1320, 660, BW, BH, Disabled},

    // Tab 3 "Marque".
    {Ctl::Frame, "Frame7(1)", T3, "Valeurs", 3000, 780, 1095, 495},
    {Ctl::Label, "Label11(1)", "Frame7(1)", "mm papier", 120, 225, 900, 225},
    {Ctl::TextBox, "Text15", T3, "", 240, 1140, BW, SH},
    {Ctl::TextBox, "Text14", T3, "", 240, 1860, BW, SH},
    {Ctl::TextBox, "Text16", T3, "", 2280, 1920, BW, SH},
    {Ctl::Frame, "Frame3", T3, "Type de marque", 4680, 660, 1575, 735},
    {Ctl::Image, "Image7(0)", "Frame3", "ArmSymbol7", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image7(1)", "Frame3", "ArmSymbol7.grey", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image8(0)", "Frame3", "ArmSymbol8", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image8(1)", "Frame3", "ArmSymbol8.grey", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image9(0)", "Frame3", "ArmSymbol9", 1080, 240, 375, 375, Border},
    {Ctl::Image, "Image9(1)", "Frame3", "ArmSymbol9.grey", 1080, 240, 375, 375, Border},
    {Ctl::Frame, "Frame11", T3, "Couleurs", 4200, 2223, 2055, 1095},
    {Ctl::Label, "Label4(1)", "Frame11", "de la marque", 120, 345, 1200, 255},
    {Ctl::TextBox, "Text17", "Frame11", "", 1320, 300, BW, BH},
    {Ctl::Label, "Label4(5)", "Frame11", "ligne de rappel", 120, 705, 1200, 255, Disabled},
    {Ctl::TextBox, "Text25", "Frame11", "", 1320, 660, BW, BH, Disabled},

    // Tab 4 "Attache".
    {Ctl::Frame, "Frame7(2)", T4, "Valeurs", 3000, 780, 1215, 615},
    {Ctl::Label, "Label11(2)", "Frame7(2)", "mm papier", 120, 270, 960, 225},
    {Ctl::TextBox, "Text18", T4, "", 2280, 1920, BW, SH},
    {Ctl::Frame, "Frame5", T4, "Type d'attache", 4680, 660, 1575, 735},
    {Ctl::Image, "Image10(0)", "Frame5", "ArmSymbol10", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image10(1)", "Frame5", "ArmSymbol10.grey", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image11(0)", "Frame5", "ArmSymbol11", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image11(1)", "Frame5", "ArmSymbol11.grey", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image12(0)", "Frame5", "ArmSymbol12", 1080, 240, 375, 375, Border},
    {Ctl::Image, "Image12(1)", "Frame5", "ArmSymbol12.grey", 1080, 240, 375, 375, Border},
    {Ctl::Label, "Label4(2)", T4, "No de couleur", 4200, 2685, 1395, 255},
    {Ctl::TextBox, "Text19", T4, "", 5640, 2640, BW, BH},

    // Tab 5 "Raccord".
    {Ctl::Frame, "Frame7(3)", T5, "Valeurs", 2880, 780, 1095, 495},
    {Ctl::Label, "Label11(3)", "Frame7(3)", "mm papier", 120, 225, 900, 225},
    {Ctl::TextBox, "Text20", T5, "", 2280, 1920, BW, SH},
    {Ctl::Frame, "Frame6", T5, "Type de raccord", 4680, 660, 1815, 735},
    {Ctl::Image, "Image13(0)", "Frame6", "ArmSymbol13", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image13(1)", "Frame6", "ArmSymbol13.grey", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image14(0)", "Frame6", "ArmSymbol14", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image14(1)", "Frame6", "ArmSymbol14.grey", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image15(0)", "Frame6", "ArmSymbol15", 1080, 240, 375, 375, Border},
    {Ctl::Image, "Image15(1)", "Frame6", "ArmSymbol15.grey", 1080, 240, 375, 375, Border},
    {Ctl::Label, "Label4(3)", T5, "No de couleur", 4200, 2625, 1395, 255},
    {Ctl::TextBox, "Text21", T5, "", 5640, 2580, BW, BH},

    // Tab 6 "Pastille".
    {Ctl::Frame, "Frame8", T6, "Commentaire", 120, 660, 5055, 1095},
    {Ctl::Combo, "LstModif1", "Frame8", "", 120, 270, 2175, BH},
    {Ctl::Button, "Commande2", "Frame8", "Ajouter", 2400, 240, 975, 375},
    {Ctl::Button, "Commande1", "Frame8", "Effacer", 3480, 240, 975, 375},
    {Ctl::Label, "Label30", "Frame8", "Compresser si le nombre de caractère supérieur à", 120, 735, 3960, 255},
    {Ctl::TextBox, "Text41", "Frame8", "", 4200, 690, BW, BH},
    {Ctl::Frame, "Frame9", T6, "Ecartement", 120, 1800, 4200, 1545},
    {Ctl::Combo, "LstModif2", "Frame9", "", 120, 270, 1455, BH},
    {Ctl::Button, "Commande4", "Frame9", "Ajouter", 1680, 240, 975, 375},
    {Ctl::Button, "Commande3", "Frame9", "Effacer", 2760, 240, 975, 375},
    {Ctl::Label, "Label16", "Frame9", "Valeur par défaut", 120, 1035, 1440, 255},
    {Ctl::TextBox, "Text1", "Frame9", "", 1680, 990, BW, BH},
    {Ctl::Frame, "Frame7(5)", "Frame9", "Valeurs", 2340, 780, 1800, 615},
    {Ctl::Label, "Label11(5)", "Frame7(5)", "Unités du dessin", 90, 270, 1680, 255},
    {Ctl::Frame, "Cadre2", T6, "Limite de sortie", 5280, 660, 1695, 855},
    {Ctl::Option, "Option1", "Cadre2", "Active", 120, 270, 1455, 255},
    {Ctl::Option, "Option2", "Cadre2", "Inactive", 120, 540, 1455, 255},
    {Ctl::Frame, "Cadre3", T6, "Orientation", 5280, 1680, 1695, 855},
    {Ctl::Image, "Image16(0)", "Cadre3", "ArmSymbol16", 240, 240, 375, 375, Border},
    {Ctl::Image, "Image16(1)", "Cadre3", "ArmSymbol16.grey", 240, 240, 375, 375, Border},
    {Ctl::Image, "Image17(0)", "Cadre3", "ArmSymbol17", 1080, 240, 375, 375, Border},
    {Ctl::Image, "Image17(1)", "Cadre3", "ArmSymbol17.grey", 1080, 240, 375, 375, Border},
    {Ctl::Label, "Label9", "Cadre3", "Origine", 60, 615, 795, 225},
    {Ctl::Label, "Label10", "Cadre3", "Verticale", 870, 615, 795, 225},
    {Ctl::Label, "Etiquette3", T6, "Facteur d'insertion", 4560, 2685, 1755, 255},
    {Ctl::TextBox, "Text22", T6, "", 6360, 2640, BW, BH},
    {Ctl::Check, "Check3", T6, "Afficher le nombre de  répétition de la position à côté de la pastille",
     120, 3360, 3735, 372},
    {Ctl::Check, "Check2", T6, "Recherche automatique des positions identiques", 4320, 3360, 2535, 495},

    // Tab 7 "Nappe".
    {Ctl::Check, "Check4", T7, "Afficher la nappe à côté de la pastille", 120, 780, 2655, 495},
    {Ctl::Frame, "Frame15", T7, "Dessiner sur la nappe", 120, 1680, 2535, 855},
    {Ctl::Option, "Option22", "Frame15", "Supérieure", 240, 270, 2175, 255},
    {Ctl::Option, "Option21", "Frame15", "Inférieure", 240, 540, 2175, 255, Selected},
    {Ctl::Frame, "Frame14", T7, "Alphabète", 120, 3000, 2895, 855},
    {Ctl::Option, "Option5", "Frame14", "Romain", 240, 270, 1215, 255},
    {Ctl::Option, "Option6", "Frame14", "Arabe", 1560, 270, 1215, 255},
    {Ctl::Label, "Label13(0)", "Frame14", "(I,II,III,IV)", 240, 555, 1215, 225},
    {Ctl::Label, "Label13(1)", "Frame14", "(1,2,3,4)", 1560, 555, 1215, 225},
    {Ctl::Frame, "Frame13", T7, "Zones armées", 3120, 660, 3855, 3225},
    {Ctl::Label, "Label19", "Frame13", "Nom générale du layer zone", 120, 255, 2220, 450},
    {Ctl::TextBox, "Text29", "Frame13", "", 2400, 300, 1335, BH},
    {Ctl::Frame, "Frame16", "Frame13", "No de couleurs et indices des nappes", 120, 840, 3615, 2265},
    {Ctl::Label, "Label24", "Frame16", "indice", 2640, 330, 855, 255},
    {Ctl::Label, "Label20", "Frame16", "Nappe I - couleur", 120, 705, 1635, 255},
    {Ctl::TextBox, "Text30", "Frame16", "", 1800, 660, BW, BH},
    {Ctl::TextBox, "Text34", "Frame16", "", 2640, 660, BW, BH},
    {Ctl::Label, "Label21", "Frame16", "Nappe II", 120, 1125, 1635, 255},
    {Ctl::TextBox, "Text31", "Frame16", "", 1800, 1080, BW, BH},
    {Ctl::TextBox, "Text35", "Frame16", "", 2640, 1080, BW, BH},
    {Ctl::Label, "Label22", "Frame16", "Nappe III", 120, 1545, 1635, 255},
    {Ctl::TextBox, "Text32", "Frame16", "", 1800, 1500, BW, BH},
    {Ctl::TextBox, "Text36", "Frame16", "", 2640, 1500, BW, BH},
    {Ctl::Label, "Label23", "Frame16", "Nappe IV", 120, 1965, 1635, 255},
    {Ctl::TextBox, "Text33", "Frame16", "", 1800, 1920, BW, BH},
    {Ctl::TextBox, "Text37", "Frame16", "", 2640, 1920, BW, BH},

    // Tab 8 "Liste de fers".
    {Ctl::Frame, "Frame19", T8, "Représentation des shémas", 120, 720, 3075, 1935},
    {Ctl::Label, "Label25", "Frame19", "lors de la sortie de la liste d'armature", 120, 300, 2835, 255},
    {Ctl::Frame, "Frame20", "Frame19", "Valeurs pour l'arc", 120, 600, 2835, 1215},
    {Ctl::Option, "Option9", "Frame20", "Rayon + angle (degrés)", 120, 225, 2655, 300, Selected},
    {Ctl::Option, "Option10", "Frame20", "Rayon + angle (grades)", 120, 510, 2655, 390},
    {Ctl::Option, "Option11", "Frame20", "Rayon + lg de l'arc", 120, 885, 2655, 300},
    {Ctl::Frame, "Frame17", T8, "Impression des listes des fers", 3240, 702, 3720, 2310},
    {Ctl::Label, "Label26", "Frame17", "Nom du fichier gabarit à utiliser", 120, 300, 3480, 255},
    {Ctl::TextBox, "Text38", "Frame17", "Liste de fers.dwt", 120, 600, 3000, BH},
    {Ctl::Button, "Command3", "Frame17", "...", 3180, 600, 420, BH},
    {Ctl::Label, "Label27", "Frame17", "Nom du fichier logo à utiliser", 120, 1200, 3480, 255},
    {Ctl::TextBox, "Text39", "Frame17", "Lst_Logo_Quorva.dwg", 120, 1500, 3000, BH},
    {Ctl::Button, "Command4", "Frame17", "...", 3180, 1500, 420, BH},
    {Ctl::Frame, "Frame18", T8, "Marge de gauche", 117, 2760, 2295, 546},
    {Ctl::Option, "Option3", "Frame18", "15mm", 120, 240, 900, 255, Selected},
    {Ctl::Option, "Option4", "Frame18", "20mm", 1200, 240, 900, 255},
    {Ctl::Check, "Check8", T8, "Inverser l'ordre d'impression de la liste de fers", 117, 3360, 3120, 480},
    {Ctl::Check, "Check5", T8, "Afficher les remarques d'armature lors de la sortie de la liste de fers",
     3360, 3360, 3360, 465},

    // Under the tab control.
    {Ctl::Button, "Command2", nullptr, "Choisir", 120, 4080, 975, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1320, 4080, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 4920, 4080, 975, 375, Default},
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 6120, 4080, 975, 375},
};

using K = SketchRow::Kind;

// The preview sketches, in twips on their tab page; widths in pixels.
const SketchRow kSketches[] = {
    // Tab 1: the field text (a dimension line with ticks, arrowheads and a
    // slash) and the skewed field under the bar-position options.
    {K::Line, "Line4(0)", "Frame1", 240, 1230, 2640, 1230},
    {K::Line, "Line4(1)", "Frame1", 240, 1140, 240, 1320},
    {K::Line, "Line4(2)", "Frame1", 2640, 1140, 2640, 1320},
    {K::Line, "Line4(3)", "Frame1", 240, 1230, 390, 1170},
    {K::Line, "Line4(4)", "Frame1", 240, 1230, 390, 1290},
    {K::Line, "Line4(5)", "Frame1", 2640, 1230, 2490, 1170},
    {K::Line, "Line4(6)", "Frame1", 2640, 1230, 2490, 1290},
    {K::Line, "Line4(7)", "Frame1", 1380, 1305, 1500, 1155},
    {K::Line, "Line3(0)", "Frame21", 960, 540, 2640, 540},
    {K::Line, "Line3(1)", "Frame21", 240, 1260, 2640, 1260},
    {K::Line, "Line3(2)", "Frame21", 240, 1260, 960, 540},
    {K::Line, "Line3(3)", "Frame21", 2640, 540, 2640, 1260},

    // Tab 2: the field arrow, pointing left, its tip at 1200,1800.
    {K::Line, "Line6(4)", T2, 1200, 1800, 2040, 1500, 2},
    {K::Line, "Line6(5)", T2, 1200, 1800, 2040, 1980, 2},
    {K::Line, "Line6(0)", T2, 2040, 1980, 2040, 1500, 2},
    {K::Line, "Line1(0)", T2, 1500, 1800, 1920, 1620, 14},
    {K::Line, "Line1(1)", T2, 1260, 1800, 1980, 1980, 5},
    {K::Line, "Line1(2)", T2, 1320, 1800, 2040, 1500, 5},
    {K::Line, "Line1(3)", T2, 2040, 1530, 2040, 1970, 10},
    {K::Line, "Line1(4)", T2, 1680, 1800, 1920, 1860, 15},
    {K::Line, "Line1(5)", T2, 1920, 1620, 1920, 1860, 15},
    {K::Line, "Line6(1)", T2, 1200, 2220, 1200, 1380, 4},
    {K::Line, "Line7(7)", T2, 720, 2340, 720, 1260},
    {K::Line, "Line7(8)", T2, 1080, 1380, 600, 1380},
    {K::Line, "Line7(9)", T2, 1080, 2220, 600, 2220},
    {K::Line, "Line7(19)", T2, 1180, 1260, 1180, 900},
    {K::Line, "Line7(20)", T2, 1220, 1260, 1220, 900},
    {K::Line, "Line7(2)", T2, 1320, 1020, 840, 1020},
    {K::Line, "Line7(0)", T2, 2040, 2700, 2040, 2100},
    {K::Line, "Line7(3)", T2, 1200, 2700, 1200, 2340},
    {K::Line, "Line7(18)", T2, 2160, 2580, 1080, 2580},
    {K::Line, "Line7(1)", T2, 2580, 1500, 2220, 1500},
    {K::Line, "Line7(4)", T2, 2580, 2040, 2220, 2040},
    {K::Line, "Line7(5)", T2, 2460, 2160, 2460, 1380},

    // Tab 3: the mark stick.
    {K::Line, "Line2(6)", T3, 1560, 1500, 1560, 2700, 2},
    {K::Line, "Line2(7)", T3, 1320, 2340, 1800, 1860, 3},
    {K::Line, "Line7(11)", T3, 720, 2760, 1200, 2415},
    {K::Line, "Line7(14)", T3, 720, 2820, 1200, 2460},
    {K::Line, "Line7(13)", T3, 840, 2100, 840, 2820},
    {K::Circle, "Shape3", T3, 1320, 1860, 495, 495, 3},
    {K::Line, "Line7(6)", T3, 840, 2100, 1440, 2100},
    {K::Circle, "Shape6", T3, 1440, 1980, 255, 255, 19},
    {K::Line, "Line7(12)", T3, 2520, 1500, 1920, 1500},
    {K::Line, "Line7(15)", T3, 2520, 2700, 1920, 2700},
    {K::Line, "Line7(16)", T3, 2400, 2820, 2400, 1380},
    {K::Line, "Line7(21)", T3, 1320, 1620, 1320, 1140},
    {K::Line, "Line7(23)", T3, 1800, 1620, 1800, 1140},
    {K::Line, "Line7(22)", T3, 1920, 1260, 840, 1260},

    // Tabs 4 and 5: the attachment and the joint, the same drawing.
    {K::Line, "Line5(0)", T4, 1800, 2640, 720, 1560, 2},
    {K::Line, "Line5(1)", T4, 1800, 1560, 720, 2640, 2},
    {K::Circle, "Shape1", T4, 720, 1560, 1095, 1095, 3},
    {K::Circle, "Shape4", T4, 960, 1800, 615, 615, 48},
    {K::Line, "Line7(26)", T4, 2520, 1560, 1920, 1560},
    {K::Line, "Line7(25)", T4, 2520, 2640, 1920, 2640},
    {K::Line, "Line7(24)", T4, 2400, 2760, 2400, 1440},
    {K::Line, "Line5(3)", T5, 1800, 2640, 720, 1560, 2},
    {K::Line, "Line5(2)", T5, 1800, 1560, 720, 2640, 2},
    {K::Circle, "Shape2", T5, 720, 1560, 1095, 1095, 3},
    {K::Circle, "Shape5", T5, 960, 1800, 615, 615, 48},
    {K::Line, "Line7(30)", T5, 2520, 1560, 1920, 1560},
    {K::Line, "Line7(29)", T5, 2520, 2640, 1920, 2640},
    {K::Line, "Line7(28)", T5, 2400, 2760, 2400, 1440},
};

// The pickers and the sketch elements each choice shows. The arrow is the
// product pages' picker with pairs Image1 to Image6 and the mark's boxes
// Text9 and Text11.
const PickerTable kArrowPicker = arrowpicker::table(
    {1, "Line6(1)", {"Line7(7)", "Line7(8)", "Line7(9)"}, {"Line7(2)", "Line7(19)", "Line7(20)"},
     {"Text9", "Text11"}},
    "3");

// The first list ties an image pair to its value, and here the values run against the image order:
// Image7 is "3" and Image9 is "1". The second list ties an element to the choices that show it.
// With value "2", Image8 is chosen, so Shape3, Line7(6) and Text14 show, while the strokes of
// Image7 and the small circle Shape6 do not. Text14 is a text box rather than a stroke, and two
// choices share it. Line2(6), the stick itself, has no row because it belongs to no single choice.
const PickerTable kMarkPicker = {
    {{"Image7", "3"}, {"Image8", "2"}, {"Image9", "1"}},
    {
        {"Line2(7)", {"Image7"}},
        {"Line7(11)", {"Image7"}},
        {"Line7(14)", {"Image7"}},
        {"Line7(13)", {"Image7"}},
        {"Shape3", {"Image8"}},
        {"Line7(6)", {"Image8"}},
        {"Shape6", {"Image9"}},
        {"Text14", {"Image7", "Image8"}},
    },
    "3",
};

// Here the values follow the image order. Image10 needs two rows because its cross is made of two
// lines; Image11 shows the large circle and Image12 the small thick one. The dimension lines
// Line7(24) to Line7(26) have no row, as they measure whichever shape is shown.
const PickerTable kAttachmentPicker = {
    {{"Image10", "1"}, {"Image11", "2"}, {"Image12", "3"}},
    {
        {"Line5(0)", {"Image10"}},
        {"Line5(1)", {"Image10"}},
        {"Shape1", {"Image11"}},
        {"Shape4", {"Image12"}},
    },
    "1",
};

// The same three shapes as on the attachment tab, under names of their own because control names
// are shared by the whole window. Line5(3) has the coordinates of Line5(0), and Line5(2) those of
// Line5(1), so the indices run the other way round here.
const PickerTable kJointPicker = {
    {{"Image13", "1"}, {"Image14", "2"}, {"Image15", "3"}},
    {
        {"Line5(3)", {"Image13"}},
        {"Line5(2)", {"Image13"}},
        {"Shape2", {"Image14"}},
        {"Shape5", {"Image15"}},
    },
    "2",
};

// Captions of the load, then of each tab in the order CaptionCurrentTab
// sets them.
const CaptionRow kLoadCaptions[] = {
    {"Command2", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"", 453},
};

// Catalogue numbers of the tab titles, by page index: 715 belongs to page 0 and 704 to page 8.
// They stand in the order of the French titles in the SSTab1 row of kControls, and there has to be
// one for each page.
const int kTabTitles[] = {715, 807, 387, 388, 448, 808, 809, 420, 704};

// Pairs a control name with the catalogue number of its text. A control without a row is left
// alone by the captioning: Frame12 and the controls in it have none, so this table does not touch
// the texts they were built with.
const CaptionRow kTab0[] = {
    {"Cadre5", 453}, {"Check7", 847}, {"Check1", 384}, {"Check6", 382}, {"Label12", 849},
    {"Label17", 848}, {"Label29", 1955}, {"Cadre4", 705}, {"Frame7(4)", 321}, {"Label11(4)", 311},
    {"Etiquette4", 844}, {"Etiquette6", 845},
};
// Label8(1) takes its text from the catalogue but Label8(0), the "32 o" sample beside it, has no
// row and keeps its built text. Option12 to Option14 need none either: they are bare buttons
// placed along the skewed sketch of Frame21.
const CaptionRow kTab1[] = {
    {"Frame2", 453}, {"Label5", 859}, {"Label18", 855}, {"Label15", 856}, {"Label3", 860},
    {"Label6", 858}, {"Label2", 857}, {"Frame1", 840}, {"Label1(0)", 777}, {"Label7", 842},
    {"Label8(1)", 841}, {"Frame21", 1884}, {"Label28", 1885}, {"Check9", 1886},
};
// The numbers 321, 722, 834 and 835 come back in kTab3, where the same wording stands on other
// controls, so a change to one of those catalogue texts shows on both tabs. Label4(4) is captioned
// although it is built disabled, since a greyed label still shows its text.
const CaptionRow kTab2[] = {
    {"Frame7(0)", 321}, {"Label11(0)", 722}, {"Frame4", 831}, {"Frame10", 834}, {"Label4(0)", 837},
    {"Label4(4)", 835},
};
// The row order carries no meaning for the window, as a row finds its control by name. What
// matters is the index in brackets: Label4(1) and Label4(5) are the labels of this tab, while
// Label4(0) and Label4(4) are those of tab 2.
const CaptionRow kTab3[] = {
    {"Frame7(1)", 321}, {"Label11(1)", 722}, {"Frame3", 744}, {"Frame11", 834}, {"Label4(1)", 836},
    {"Label4(5)", 835},
};
// Matches kTab5 number for number except for the title of the type frame, 829 here and 828 there.
// The colour label uses 861 on both tabs.
const CaptionRow kTab4[] = {
    {"Frame7(2)", 321}, {"Label11(2)", 722}, {"Frame5", 829}, {"Label4(2)", 861},
};
// Frame7(3) and Label11(3) are this page's copy of the units box. The boxes on tabs 2 to 5 use
// 722, the text for millimetres on paper, whereas those on tabs 0 and 6 use 311, the text for
// drawing units.
const CaptionRow kTab5[] = {
    {"Frame7(3)", 321}, {"Label11(3)", 722}, {"Frame6", 828}, {"Label4(3)", 861},
};
// The two list editors share their button texts: 671 for the add buttons Commande2 and Commande4,
// 838 for the delete buttons Commande1 and Commande3. The numbering of the buttons runs against
// their place in the window, so in either pair the add button has the higher number.
const CaptionRow kTab6[] = {
    {"Frame8", 367}, {"Commande2", 671}, {"Commande1", 838}, {"Label30", 2013}, {"Frame9", 593},
    {"Commande4", 671}, {"Commande3", 838}, {"Label16", 839}, {"Frame7(5)", 321}, {"Label11(5)", 311},
    {"Etiquette3", 862}, {"Check3", 820}, {"Cadre2", 850}, {"Option1", 851}, {"Option2", 852},
    {"Cadre3", 295}, {"Label9", 854}, {"Label10", 853}, {"Check2", 813},
};
// The rows for Label20 to Label23 give the Roman names. When Option6 is selected, applyLayerLabels
// writes over these four straight after the table has been applied; the other rows stand as they
// are.
const CaptionRow kTab7[] = {
    {"Check4", 824}, {"Frame15", 821}, {"Option22", 822}, {"Option21", 823}, {"Frame14", 825},
    {"Option5", 826}, {"Option6", 827}, {"Frame13", 814}, {"Label19", 819}, {"Frame16", 815},
    {"Label20", 817}, {"Label24", 816}, {"Label21", 473}, {"Label22", 474}, {"Label23", 475},
};
// Numbers 756 and 1877 also appear in kPathPickers, for the buttons beside the boxes that Label26
// and Label27 describe. Option3 and Option4 have no row, so their "15mm" and "20mm" are the same
// in whatever language the catalogue holds.
const CaptionRow kTab8[] = {
    {"Frame19", 1875}, {"Label25", 1876}, {"Frame20", 1839}, {"Option9", 1840}, {"Option10", 1841},
    {"Option11", 1842}, {"Frame18", 811}, {"Check5", 812}, {"Frame17", 755}, {"Label26", 756},
    {"Label27", 1877},
};
// Indexed by page, so the position of a table here decides which tab it captions: entry 6 has to
// be kTab6. The tables differ in length, which is why they are held as spans; a span does not own
// its rows, and the arrays it points to live as long as the program.
const std::span<const CaptionRow> kTabCaptions[] = {kTab0, kTab1, kTab2, kTab3, kTab4,
                                                    kTab5, kTab6, kTab7, kTab8};
// Bundles what the load needs: the captions outside the tabs, the tab titles and the page tables.
// Only Form_Load uses the bundle; a later change of tab goes straight to kTabCaptions.
const TabbedCaptions kCaptions = {kLoadCaptions, kTabTitles, kTabCaptions};

// Text styles offered in Combo1, in the order they are listed. Form_Load adds them before it fills
// the controls.
const char *const kStyles[] = {"Gc1", "Gc2", "Gc3", "Gc4", "Gc5", "Gc7", "Gc10", "Gc15"};

// The comment list takes any text but ";"; the spacing list only numbers.
const ListEditorRow kLists[] = {
    {"LstModif1", "Commande2", "Commande1", false},
    {"LstModif2", "Commande4", "Commande3", true},
};

// A row names a "..." button, the text box beside it and two catalogue numbers. The first number
// is also the caption of the label above that box in kTab8: 756 for Label26 and 1877 for Label27.
const PathPickerRow kPathPickers[] = {
    {"Command3", "Text38", 756, 1878},
    {"Command4", "Text39", 1877, 1879},
};

// The table sits outside the class and takes the addresses of its handlers, so they have to stay
// accessible from here; making one private would stop this from compiling. The radio buttons
// Option5 and Option6 are not in it, as the constructor connects their clicked signals itself.
const ClickRow<CArmatureForm> kClicks[] = {
    {"Command1", &CArmatureForm::Command1_Click},
    {"Command2", &CArmatureForm::Command2_Click},
    {"cmdAbout", &CArmatureForm::cmdAbout_Click},
    {"CmdCancel", &CArmatureForm::CmdCancel_Click},
    {"cmdOK", &CArmatureForm::cmdOK_Click},
};

} // namespace

// Creates and wires the window but reads no settings; that waits for Form_Load. The order matters:
// lookups by name, such as control("SSTab1"), can only succeed once buildControls has made the
// control, so the steps that use a control stand below it.
CArmatureForm::CArmatureForm() : PageForm(rebarPage)
{
    // Comes before buildControls because the Image rows there refer to pictures by name, such as
    // "ArmSymbol1" and "ArmSymbol1.grey". The pictures are shared by the program rather than owned
    // by one window, hence a registration that is done once however many times the window is
    // built.
    pictures::registerOnce(symbolpictures::registerAll);
    setWindowTitle(QStringLiteral("Armature"));
    // Leaves room under the 3975 twips of the tab control for the button row: the buttons start at
    // 4080 and are 375 high, so they end at 4455, which leaves 105 twips below them.
    setClientSizeTwips(7320, 4560);
    // A frame's row stands above the rows of the controls inside it, so a parent is listed before
    // its children. Keep that order when adding a nested frame, as with Frame16 inside Frame13.
    buildControls(this, kControls);
    // Follows buildControls because a stroke names its parent, a frame such as Frame21 or a tab
    // page such as "SSTab1:2". It precedes the pickers, whose tables refer to these strokes by
    // name.
    buildSketch(this, kSketches);
    wrapButtonCaptions(this);
    // Kept as a member because Form_Load and CaptionCurrentTab both need it, so it has to be set
    // before either of them runs.
    m_tabs = control<TabDialog>(QStringLiteral("SSTab1"));
    // The index counts from 0, so 8 is the ninth and last page, "Liste de fers".
    m_tabs->setTab(8);

    // The rows of these two boxes in kControls give place, text and size but no alignment, so the
    // file names are centred here, once the boxes exist.
    for (const char *box : {"Text38", "Text39"})
        control<TextBox>(QString::fromLatin1(box))->setAlignment(Qt::AlignCenter);

    // The key given here is the name under which picker() finds the picker again: SelectArrowType
    // asks for "x_typ_fl", so renaming the key in one place means renaming it in the other. The
    // pickers are added in the constructor so that they are in place when Form_Load fills the
    // controls.
    addPicker("x_typ_fl", kArrowPicker);
    addPicker("x_typ_ma", kMarkPicker);
    addPicker("x_typ_ac", kAttachmentPicker);
    addPicker("x_typ_ra", kJointPicker);
    addPicker("choi_mod_num", bubblepickers::orientationTable());

    connectClicks<CArmatureForm>(this, kClicks);
    connectListEditors(this, kLists);
    // Both file buttons work with the one CommonDialog1, which Command1_Click uses as well. What
    // one use leaves in the dialog can still be there at the next, so a use has to set the title,
    // filter and flags it relies on.
    connectPathPickers(this, CommonDialog1, kPathPickers);
    // Connected to clicked, which Qt emits for a user's click but not when code calls setChecked.
    // Setting the stored choice during the load therefore does not run these handlers, and
    // Form_Load has to call applyLayerLabels itself.
    connect(control<QRadioButton>(QStringLiteral("Option5")), &QRadioButton::clicked, this,
            &CArmatureForm::Option5_Click);
    // A click emits clicked only from the button that was pressed, not from the one it switches
    // off, so both buttons of the pair need a connection. Clicking the button that is already
    // selected emits it again, which merely writes the same four labels once more.
    connect(control<QRadioButton>(QStringLiteral("Option6")), &QRadioButton::clicked, this,
            &CArmatureForm::Option6_Click);
}

// Runs in a fixed order: captions, stored values, list items, controls, layer labels, rules. The
// layer labels depend on the radio buttons, which depend on the values, so those three steps
// cannot change places.
void CArmatureForm::Form_Load()
{
    // Hands over the tab handler as a callback, so that captioning a page always goes through
    // SSTab1_Click. At this point the radio buttons do not yet hold the loaded choice, which is
    // why the layer labels are settled further down.
    captionTabbedLoad(m_tabs, kCaptions, [this] { SSTab1_Click(); });

    // No section is named here: the base works from the page definition passed to the constructor,
    // rebarPage. The values are held by reference and handed on to fillControls below.
    const settings::Values &values = loadSection();

    // The styles go in before fillControls because a list entry can only be selected once it
    // exists. Qt makes the first item added to an empty combo box current, so "Gc1" stands until
    // another is chosen.
    auto *styles = control<QComboBox>(QStringLiteral("Combo1"));
    // addItem appends without looking for duplicates, so the loop counts on Form_Load running once
    // per window.
    for (const char *style : kStyles)
        styles->addItem(QString::fromLatin1(style));
    fillControls(values);

    // Needed after fillControls because setting the radio buttons from code sends no click. If the
    // stored choice selects Option6, this is the call that turns "Nappe I - couleur" into "Nappe 1
    // - couleur".
    applyLayerLabels();
    // Comes last, so the boxes already hold their loaded values when the field rules are attached
    // to them.
    bindRules();
}

// Reached through the callback that Form_Load gives to captionTabbedLoad; SSTab1 has no row in
// kClicks.
void CArmatureForm::SSTab1_Click()
{
    CaptionCurrentTab();
}

void CArmatureForm::CaptionCurrentTab()
{
    // Has to come before the layer labels: on tab 7 it writes the Roman names from numbers 817,
    // 473, 474 and 475, and would undo an Arabic set written earlier. With Option6 not selected,
    // the catalogue texts are left standing.
    captionCurrentTab(this, m_tabs, kTabCaptions);
    // The catalogue gives the Roman layer labels; with "Arabe" selected the
    // labels keep showing its set.
    if (m_tabs->Tab() == 7 && control<QRadioButton>(QStringLiteral("Option6"))->isChecked())
        applyLayerLabels();
}

// Returns four texts in the order of Label20 to Label23, and applyLayerLabels relies on both the
// count and the order. They are fixed texts, not catalogue entries. Only the first carries "-
// couleur", because it also heads the column of colour boxes Text30 to Text33.
QStringList CArmatureForm::layerLabels(bool roman)
{
    if (roman) {
        return {QStringLiteral("Nappe I - couleur"), QStringLiteral("Nappe II"),
                QStringLiteral("Nappe III"), QStringLiteral("Nappe IV")};
    }
    return {QStringLiteral("Nappe 1 - couleur"), QStringLiteral("Nappe 2"), QStringLiteral("Nappe 3"),
            QStringLiteral("Nappe 4")};
}

// Writes the four labels from the state of the radio buttons at the time of the call, so it can be
// called again at will. The colour and index boxes beside the labels are not touched.
void CArmatureForm::applyLayerLabels()
{
    // Tests Option6 and not Option5, so Roman is what comes out when neither is selected, as when
    // the window has just been built. CaptionCurrentTab tests the same button; the two have to
    // agree.
    const bool roman = !control<QRadioButton>(QStringLiteral("Option6"))->isChecked();
    const QStringList texts = layerLabels(roman);
    // Paired by index with the list from layerLabels: at i = 2, Label22 gets "Nappe III" or "Nappe
    // 3". The loop bound 4 is the length of both lists, so a fifth label means changing all three.
    const char *const labels[] = {"Label20", "Label21", "Label22", "Label23"};
    for (int i = 0; i < 4; ++i)
        setCaption(control(QString::fromLatin1(labels[i])), texts.at(i));
}

// No choice is passed on because Qt updates the buttons before it emits clicked. Option5 and
// Option6 share the parent Frame14 and so exclude each other; by now Option6 is off and
// applyLayerLabels picks the Roman set.
void CArmatureForm::Option5_Click()
{
    applyLayerLabels();
}

// The counterpart of Option5_Click: Option6 is already on when this runs, so the Arabic set is
// written at once, without waiting for a change of tab.
void CArmatureForm::Option6_Click()
{
    applyLayerLabels();
}

// Picks an arrow by its position k among the image pairs rather than by its stored value. k is
// passed on as given, with no range check here, and the key has to be the one used with addPicker
// in the constructor.
void CArmatureForm::SelectArrowType(int k)
{
    picker(QStringLiteral("x_typ_fl"))->selectNth(k);
}

void CArmatureForm::Command1_Click()
{
    CommonDialog1.DialogTitle = QStringLiteral("Choix du répertoire des modèles de barre");
    // Labels and patterns alternate, separated by "|", which makes two filters here. FilterIndex
    // counts from 1, as in the Windows common dialog, so 1 preselects the text files.
    CommonDialog1.Filter = QStringLiteral("Textes (*.TXT)|*.txt|Tous (*.*)|*.*");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = 0;
    CommonDialog1.ShowOpen(this);
    msgbox::information(QStringLiteral("Vous avez choisi : ") + CommonDialog1.FileName,
                        QStringLiteral("Sélecteur de fichiers"));
}

// This handler and the next three only forward to the base class. They exist so that kClicks can
// list them as members of CArmatureForm, while the behaviour common to the pages stays in
// PageForm.
void CArmatureForm::Command2_Click() { returnToMenu(); }
void CArmatureForm::cmdAbout_Click() { showAbout(); }
void CArmatureForm::CmdCancel_Click() { cancel(); }
void CArmatureForm::cmdOK_Click() { ok(); }
