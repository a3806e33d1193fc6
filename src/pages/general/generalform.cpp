/*
 * Builds and runs a settings window of six tabs from tables: one lays out the controls, others
 * give the caption numbers of the buttons and of each tab, and others tie buttons to path boxes
 * and handlers. The constructor creates the controls first, because the layout, the icons and the
 * connections all find them by name. Loading titles and captions the tabs, fills the controls from
 * the stored section and then fits the buttons to their texts. A tab change captions the tab that
 * becomes current, and a language choice loads other legends and titles the window again. The
 * pictures are drawn by code at the end and registered by name before the controls are built.
 */
#include "pages/general/generalform.h"

#include "pages/common/captions.h"
#include "pages/common/pageform.h"
#include "pages/common/pathpicker.h"
#include "pages/general/vargene.h"
#include "platform/tabdialog.h"
#include "shell/captionfit.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/paths.h"
#include "shell/pictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

using namespace ctlflag;

namespace {

// Every control in Tab order. The tab rows take the top 720 twips of a tab;
// Text4, Text19, Text27, Text28, Text3 and their labels, Command8 and Command9
// lie beyond the client area, where only the Tab key reaches them.
const ControlRow kControls[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "3|Début|Style|Texte/Niveau|Bureau|Divers|Programmes", 0, 0, 6405, 3735},

    // Tab 0: the drawing frame, the default units, the zoom colours.
    {Ctl::Frame, "Frame7", "SSTab1:0", "Cadre", 120, 720, 3135, 2880},
    {Ctl::Label, "Txt2", "Frame7", "Nom du calque", 120, 330, 1335, 255},
    {Ctl::TextBox, "Val4", "Frame7", "", 1500, 300, 1455, 285},
    {Ctl::Label, "Txt1", "Frame7", "Dimension [user] en mm.", 120, 690, 2835, 255},
    {Ctl::Shape, "Shape1", "Frame7", "", 840, 990, 1500, 570},
    {Ctl::TextBox, "Val0", "Frame7", "", 180, 1130, 615, 285},
    {Ctl::TextBox, "Val1", "Frame7", "", 1260, 1590, 660, 285},
    {Ctl::Frame, "Box2", "Frame7", "Double cadre", 120, 1920, 2895, 900},
    {Ctl::Label, "Txt3", "Box2", "Couleur (no)", 120, 300, 1080, 255},
    {Ctl::TextBox, "Val2", "Box2", "", 1200, 270, 555, 285},
    {Ctl::Label, "Txt4", "Box2", "Décalage", 120, 600, 1080, 255},
    {Ctl::TextBox, "Val3", "Box2", "", 1200, 570, 555, 285},
    {Ctl::Label, "Txt4_1", "Box2", "[mm papier]", 1785, 600, 1095, 255},
    {Ctl::Frame, "Frame4", "SSTab1:0", "Valeurs par défaut", 3360, 720, 2925, 1500},
    {Ctl::Frame, "Frame5", "Frame4", "Unité dans l'espace objet", 120, 270, 2685, 555},
    {Ctl::Option, "Option1(0)", "Frame5", "mm", 120, 270, 795, 255},
    {Ctl::Option, "Option1(1)", "Frame5", "cm", 960, 270, 795, 255},
    {Ctl::Option, "Option1(2)", "Frame5", "m", 1800, 270, 795, 255},
    {Ctl::Frame, "Frame6", "Frame4", "Unité dans l'espace papier", 120, 870, 2685, 555},
    {Ctl::Option, "Option2(0)", "Frame6", "mm", 120, 270, 795, 255},
    {Ctl::Option, "Option2(1)", "Frame6", "cm", 960, 270, 795, 255},
    {Ctl::Option, "Option2(2)", "Frame6", "m", 1800, 270, 795, 255},
    {Ctl::Frame, "Frame9", "SSTab1:0", "Couleurs des zmults", 3360, 2280, 2925, 1320},
    // Two columns of three: a ratio and its box side by side leave no room
    // for three pairs in the frame's width.
    {Ctl::Label, "Label9", "Frame9", "1:10", 240, 330, 600, 255},
    {Ctl::TextBox, "Text5", "Frame9", "", 840, 300, 405, 285},
    {Ctl::Label, "Label10", "Frame9", "1:20", 240, 660, 600, 255},
    {Ctl::TextBox, "Text6", "Frame9", "", 840, 630, 405, 285},
    {Ctl::Label, "Label11", "Frame9", "1:50", 240, 990, 600, 255},
    {Ctl::TextBox, "Text7", "Frame9", "", 840, 960, 405, 285},
    {Ctl::Label, "Label12", "Frame9", "1:100", 1560, 330, 600, 255},
    {Ctl::TextBox, "Text8", "Frame9", "", 2160, 300, 405, 285},
    {Ctl::Label, "Label13", "Frame9", "1:200", 1560, 660, 600, 255},
    {Ctl::TextBox, "Text9", "Frame9", "", 2160, 630, 405, 285},
    {Ctl::Label, "Label14", "Frame9", "1:500", 1560, 990, 600, 255},
    {Ctl::TextBox, "Text10", "Frame9", "", 2160, 960, 405, 285},

    // Tab 1: heights and fonts of the text styles, the dimension style.
    {Ctl::Frame, "Box5", "SSTab1:1", "Hauteur des styles (mm papier)", 120, 720, 6165, 2280},
    {Ctl::Label, "Label1", "Box5", "Type de police", 1380, 300, 1515, 255},
    {Ctl::Label, "Label19", "Box5", "Type de police", 4440, 300, 1515, 255},
    {Ctl::Label, "Txt7", "Box5", "GC1", 120, 600, 555, 255},
    {Ctl::TextBox, "Val7", "Box5", "", 700, 570, 615, 285},
    {Ctl::TextBox, "Text1", "Box5", "", 1380, 570, 1515, 285},
    {Ctl::Label, "Txt8", "Box5", "GC2", 120, 930, 555, 255},
    {Ctl::TextBox, "Val8", "Box5", "", 700, 900, 615, 285},
    {Ctl::TextBox, "Text20", "Box5", "", 1380, 900, 1515, 285},
    {Ctl::Label, "Txt9", "Box5", "GC3", 120, 1260, 555, 255},
    {Ctl::TextBox, "Val9", "Box5", "", 700, 1230, 615, 285},
    {Ctl::TextBox, "Text21", "Box5", "", 1380, 1230, 1515, 285},
    {Ctl::Label, "Txt10", "Box5", "GC4", 120, 1590, 555, 255},
    {Ctl::TextBox, "Val10", "Box5", "", 700, 1560, 615, 285},
    {Ctl::TextBox, "Text22", "Box5", "", 1380, 1560, 1515, 285},
    {Ctl::Label, "Txt11", "Box5", "GC5", 3180, 600, 555, 255},
    {Ctl::TextBox, "Val11", "Box5", "", 3760, 570, 615, 285},
    {Ctl::TextBox, "Text23", "Box5", "", 4440, 570, 1515, 285},
    {Ctl::Label, "Txt12", "Box5", "GC7", 3180, 930, 555, 255},
    {Ctl::TextBox, "Val12", "Box5", "", 3760, 900, 615, 285},
    {Ctl::TextBox, "Text24", "Box5", "", 4440, 900, 1515, 285},
    {Ctl::Label, "Txt13", "Box5", "GC10", 3180, 1260, 555, 255},
    {Ctl::TextBox, "Val13", "Box5", "", 3760, 1230, 615, 285},
    {Ctl::TextBox, "Text25", "Box5", "", 4440, 1230, 1515, 285},
    {Ctl::Label, "Txt14", "Box5", "GC15", 3180, 1590, 555, 255},
    {Ctl::TextBox, "Val14", "Box5", "", 3760, 1560, 615, 285},
    {Ctl::TextBox, "Text26", "Box5", "", 4440, 1560, 1515, 285},
    {Ctl::Check, "Check3", "Box5", "Ecrire dans le layer courant", 120, 1920, 5835, 255},
    {Ctl::Frame, "Frame2", "SSTab1:1", "Cotations (style GC_Cote)", 120, 3060, 6165, 600},
    {Ctl::Label, "Label2", "Frame2", "Type de police", 120, 300, 1500, 255},
    {Ctl::TextBox, "Text2", "Frame2", "", 1700, 270, 1815, 285},

    // Tab 2: the text styles and the level symbols.
    {Ctl::Frame, "Box3", "SSTab1:2", "Texte", 120, 720, 2520, 930},
    {Ctl::Label, "Txt5", "Box3", "Inclinaison", 120, 300, 1140, 255},
    {Ctl::TextBox, "Val5", "Box3", "", 1275, 270, 435, 285},
    {Ctl::Label, "Txt5_1", "Box3", "degrés", 1755, 300, 720, 255},
    {Ctl::Label, "Txt6", "Box3", "Compression", 120, 615, 1140, 255},
    {Ctl::TextBox, "Val6", "Box3", "", 1275, 585, 435, 285},
    {Ctl::Frame, "Box4", "SSTab1:2", "Texte après l'appel du style", 2700, 720, 3585, 930},
    {Ctl::Option, "Option4(5)", "Box4", "Texte sur une ligne", 105, 300, 1755, 255},
    {Ctl::Option, "Option4(6)", "Box4", "Texte paragraphe", 1875, 300, 1680, 255},
    {Ctl::Option, "Option4(4)", "Box4", "Texte dynamique", 105, 600, 1755, 255, Selected},
    {Ctl::Option, "Option4(3)", "Box4", "Aucun", 1875, 600, 1680, 255},
    {Ctl::Frame, "Frame3", "SSTab1:2", "Paramètres niveaux", 120, 1710, 6165, 1950},
    {Ctl::Image, "Image1", "Frame3", "general.levelPlanCircle", 960, 270, 450, 420},
    {Ctl::Image, "Image2", "Frame3", "general.levelSectionFilled", 1500, 270, 450, 420},
    {Ctl::Image, "Image3", "Frame3", "general.levelSectionEmpty", 2040, 270, 450, 420},
    {Ctl::Image, "Image4", "Frame3", "general.levelPlanCross", 2580, 270, 450, 420},
    {Ctl::Image, "Image5", "Frame3", "general.levelElevationEmpty", 3120, 270, 450, 420},
    {Ctl::Image, "Image6", "Frame3", "general.levelElevationFilled", 3660, 270, 450, 420},
    {Ctl::Label, "Label25", "Frame3", "Couleur", 120, 750, 800, 255},
    {Ctl::TextBox, "Text29", "Frame3", "", 960, 720, 450, 285},
    {Ctl::TextBox, "Text30", "Frame3", "", 1500, 720, 450, 285},
    {Ctl::TextBox, "Text31", "Frame3", "", 2040, 720, 450, 285},
    {Ctl::TextBox, "Text33", "Frame3", "", 2580, 720, 450, 285},
    {Ctl::TextBox, "Text34", "Frame3", "", 3120, 720, 450, 285},
    {Ctl::TextBox, "Text35", "Frame3", "", 3660, 720, 450, 285},
    {Ctl::Label, "Label24", "Frame3", "Couleur", 120, 1140, 800, 255},
    {Ctl::TextBox, "Text36", "Frame3", "", 960, 1110, 450, 285},
    {Ctl::Label, "Label23", "Frame3", "Police style GCNiv", 1500, 1050, 1560, 375},
    {Ctl::TextBox, "Text32", "Frame3", "", 3120, 1110, 1080, 285},
    {Ctl::Label, "Label26", "Frame3", "Hauteur", 120, 1500, 800, 255},
    {Ctl::TextBox, "Text37", "Frame3", "", 960, 1470, 450, 285},
    {Ctl::Label, "Label27", "Frame3", "Facteur d'insertion symbole", 1500, 1425, 2160, 390},
    {Ctl::TextBox, "Text38", "Frame3", "", 3720, 1470, 555, 285},
    {Ctl::Label, "Label28", "Frame3", "Couleur attache", 4290, 1042, 1230, 420},
    {Ctl::TextBox, "Text39", "Frame3", "", 5580, 1110, 450, 285},

    // Tab 3: the office.
    {Ctl::Frame, "Frame1", "SSTab1:3", "Nom du bureau", 120, 720, 6165, 2760},
    {Ctl::Label, "Etiquette1", "Frame1", "Nom", 240, 390, 1335, 255},
    {Ctl::TextBox, "Val15", "Frame1", "Nom du bureau", 1680, 360, 4245, 285},
    {Ctl::Label, "Label3", "Frame1", "Adresse", 240, 810, 1335, 255},
    {Ctl::TextBox, "Val16", "Frame1", "Adresse", 1680, 780, 4245, 285},
    {Ctl::Label, "Label4", "Frame1", "Localité", 240, 1230, 1335, 255},
    {Ctl::TextBox, "Val17", "Frame1", "N postal", 1680, 1200, 960, 285},
    {Ctl::TextBox, "Val18", "Frame1", "Ville", 2760, 1200, 3165, 285},
    {Ctl::Label, "Label5", "Frame1", "Téléphone", 240, 1650, 1335, 255},
    {Ctl::TextBox, "Val19", "Frame1", "No de téléphone", 1680, 1620, 4245, 285},
    {Ctl::Label, "Label8", "Frame1", "Fax", 240, 2070, 1335, 255},
    {Ctl::TextBox, "Val20", "Frame1", "No Fax", 1680, 2040, 4245, 285},

    // Tab 4: language, free position numbers, display options.
    {Ctl::Frame, "Frame8", "SSTab1:4", "Langues", 120, 720, 1815, 1440},
    {Ctl::Option, "Option5(0)", "Frame8", "Français", 120, 300, 1575, 255, Selected},
    {Ctl::Option, "Option5(2)", "Frame8", "Allemand", 120, 570, 1575, 255, Disabled},
    {Ctl::Option, "Option5(1)", "Frame8", "Anglais", 120, 840, 1575, 255, Disabled},
    {Ctl::Option, "Option5(3)", "Frame8", "Italien", 120, 1110, 1575, 255, Disabled},
    {Ctl::Frame, "Frame11", "SSTab1:4", "Stockage des positions personnalisées", 2040, 720, 4245, 1440},
    {Ctl::Label, "Label15", "Frame11", "Recherche du premier numéro de position libre entre", 120, 300, 3990, 450},
    {Ctl::TextBox, "Text16", "Frame11", "", 120, 810, 615, 285},
    {Ctl::Label, "Label18", "Frame11", "et", 780, 840, 390, 255},
    {Ctl::TextBox, "Text17", "Frame11", "", 1200, 810, 615, 285},
    {Ctl::Label, "Label16", "Frame11", "(entre 0 et 99)", 1980, 840, 2130, 255},
    {Ctl::Check, "Check1", "SSTab1:4", "Affichage des slides lors du chargement des modules QUORVA", 120, 2340, 6165, 255},
    {Ctl::Check, "Check2", "SSTab1:4", "Affichage du profil utilisateur du dessin", 120, 2700, 6165, 255},

    // Tab 5: where the outside programs lie.
    {Ctl::Frame, "Frame10", "SSTab1:5", "Emplacement des programmes", 120, 720, 6165, 2880},
    {Ctl::Button, "Command1", "Frame10", "Explorer", 120, 300, 1560, 345},
    {Ctl::TextBox, "Text11", "Frame10", "", 1800, 330, 4245, 285},
    {Ctl::Button, "Command2", "Frame10", "Calculatrice", 120, 720, 1560, 345},
    {Ctl::TextBox, "Text12", "Frame10", "", 1800, 750, 4245, 285},
    {Ctl::Button, "Command3", "Frame10", "Editeur WordPad", 120, 1140, 1560, 345},
    {Ctl::TextBox, "Text13", "Frame10", "", 1800, 1170, 4245, 285},
    {Ctl::Button, "Command4", "Frame10", "Bloc-Notes", 120, 1560, 1560, 345},
    {Ctl::TextBox, "Text14", "Frame10", "", 1800, 1590, 4245, 285},
    {Ctl::Button, "Command6", "Frame10", "Acrobat Reader", 120, 1980, 1560, 345},
    {Ctl::TextBox, "Text18", "Frame10", "", 1800, 2010, 4245, 285},
    {Ctl::Button, "Command5", "Frame10", "Personnel", 120, 2400, 1560, 345},
    {Ctl::TextBox, "Text15", "Frame10", "", 1800, 2430, 4245, 285},

    // Under the tabs.
    {Ctl::Button, "Command7", nullptr, "Choisir", 120, 3840, 975, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1200, 3840, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 4080, 3840, 975, 375},
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 5280, 3840, 975, 375},

    // Beyond the client area.
    {Ctl::Label, "Label7", nullptr, "Texte cotations", 7000, 120, 1500, 255},
    {Ctl::Label, "Label22", nullptr, "Hauteur", 7000, 420, 900, 255},
    {Ctl::TextBox, "Text4", nullptr, "", 8000, 390, 615, 285},
    {Ctl::Label, "Label17", nullptr, "Couleur", 7000, 780, 900, 255},
    {Ctl::TextBox, "Text19", nullptr, "", 8000, 750, 615, 285},
    {Ctl::Label, "Label20", nullptr, "Variable pour config SavAccroOBJ1", 7000, 1140, 2500, 255},
    {Ctl::TextBox, "Text27", nullptr, "", 9600, 1110, 615, 285},
    {Ctl::Label, "Label21", nullptr, "Variable pour config SavAccroOBJ2", 7000, 1500, 2500, 255},
    {Ctl::TextBox, "Text28", nullptr, "", 9600, 1470, 615, 285},
    {Ctl::Label, "Label6", nullptr, "Emplacement du profil bureau", 7000, 1860, 2500, 255},
    {Ctl::TextBox, "Text3", nullptr, "Liste de fers.dwt", 7000, 2160, 2500, 285},
    {Ctl::Button, "Command8", nullptr, "...", 9600, 2130, 375, 345},
    {Ctl::Button, "Command9", nullptr, "Sauver", 7000, 2580, 975, 375, Default},
};

// The buttons and the window's title, captioned at load and on a language change.
const CaptionRow kButtonCaptions[] = {
    {"Command7", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"", 715},
};

// What each tab's controls are captioned with, in the order they are captioned.
const CaptionRow kTab0[] = {
    {"Frame7", 775}, {"Txt2", 780}, {"Txt1", 781}, {"Box2", 776}, {"Txt3", 777}, {"Txt4", 778},
    {"Txt4_1", 779}, {"Frame4", 532}, {"Frame5", 783}, {"Frame6", 782}, {"Frame9", 774},
};
// Label7 and Label17 are captioned with this tab although they sit on the window itself, beyond
// the client area. Caption 786 serves three labels, the two column heads of Box5 and the label in
// Frame2. The GC1 to GC15 labels have no row and keep the text of kControls in each language.
const CaptionRow kTab1[] = {
    {"Box5", 788}, {"Label1", 786}, {"Label19", 786}, {"Check3", 789}, {"Frame2", 784},
    {"Label7", 787}, {"Label17", 785}, {"Label2", 786},
};
// Caption 785 serves both colour labels, the one beside the row of six boxes and the one beside
// Text36. The six images have no row, since the text in their control row is a picture name and
// not a caption.
const CaptionRow kTab2[] = {
    {"Box3", 738}, {"Txt5", 742}, {"Txt5_1", 743}, {"Txt6", 744}, {"Box4", 745},
    {"Option4(5)", 747}, {"Option4(6)", 748}, {"Option4(4)", 746}, {"Option4(3)", 362},
    {"Frame3", 1999}, {"Label25", 785}, {"Label24", 785}, {"Label23", 2005}, {"Label26", 294},
    {"Label27", 2003}, {"Label28", 2004},
};
// The text boxes have no row here: their texts are data that a change of language must leave
// alone.
const CaptionRow kTab3[] = {
    {"Frame1", 749}, {"Etiquette1", 635}, {"Label3", 750}, {"Label4", 751}, {"Label5", 752},
    {"Label8", 753},
};
// The names in brackets count differently from the screen: Option5(2) stands above Option5(1) in
// the frame. The caption numbers follow the names, 758 to 761 for 0 to 3, so a row must be matched
// by name and not by its place.
const CaptionRow kTab4[] = {
    {"Frame8", 757}, {"Option5(0)", 758}, {"Option5(2)", 760}, {"Option5(1)", 759},
    {"Option5(3)", 761}, {"Frame11", 763}, {"Label15", 764}, {"Label18", 766}, {"Label16", 765},
    {"Check1", 754}, {"Check2", 762},
};
// Command6 stands above Command5 on the tab, and the rows keep that screen order, but the captions
// follow the names: 772 belongs to Command5 and 773 to Command6.
const CaptionRow kTab5[] = {
    {"Frame10", 767}, {"Command1", 768}, {"Command2", 769}, {"Command3", 770},
    {"Command4", 771}, {"Command6", 773}, {"Command5", 772},
};
// The place in this array is the tab number, so the entries must keep the order of the titles in
// the SSTab1 row of kControls, and a new tab needs an entry here and in both title tables.
const std::span<const CaptionRow> kTabCaptions[] = {kTab0, kTab1, kTab2, kTab3, kTab4, kTab5};

// Tab titles: the load gives tabs 2 and 3 other entries than a language change.
const int kLoadTitles[] = {737, 730, 2001, 2002, 740, 741};
// Serves the load. A language change passes kButtonCaptions and kLanguageTitles by itself, because
// its titles for tabs 2 and 3 differ: 738 and 739 instead of 2001 and 2002.
const TabbedCaptions kCaptions = {kButtonCaptions, kLoadTitles, kTabCaptions};
// A language change titles tab 5 before tab 4, which stays current.
const TabTitle kLanguageTitles[] = {{0, 737}, {1, 730}, {2, 738}, {3, 739}, {5, 741}, {4, 740}};

// Each row ties a button to the box beside it. The pairing cannot be computed from the numbers:
// Command1 to Command5 go with Text11 to Text15, but Command6 goes with Text18, as Text16 and
// Text17 are the position number boxes of tab 4.
const PathPickerRow kPathPickers[] = {
    {"Command1", "Text11", 792, 797}, {"Command2", "Text12", 793, 797},
    {"Command3", "Text13", 794, 797}, {"Command4", "Text14", 795, 797},
    {"Command5", "Text15", 796, 797}, {"Command6", "Text18", 798, 797},
};

// Indexed by the number in the Option5 names, not by the order on screen: Option5(1) is ENG and
// Option5(2) is DEU. Reordering this array would make the buttons choose another language than
// their captions say.
const char *const kLanguages[] = {"FRA", "ENG", "DEU", "ITA"};

// Labels whose caption may run to two lines in some languages are as tall
// as two lines and keep a single line level with their box; the units after
// a box keep to one line, where a wrapped second line would be cut off.
void layCaptions(QWidget *window)
{
    // Centring brings the text level with the box beside it whether it takes one line or two.
    // Label28 runs from 1042 over 420 twips, so its middle is at 1252, and Text39 runs from 1110
    // over 285, with its middle at 1252.5.
    for (const char *name : {"Label23", "Label27", "Label28"}) {
        if (auto *label = qobject_cast<QLabel *>(findControl(window, QString::fromLatin1(name))))
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Txt4_1 starts at 1785 and is 1095 wide, so it ends at 2880 in a frame of 2895 and cannot be
    // widened to make room for a longer text.
    for (const char *name : {"Txt4_1", "Txt5_1"}) {
        if (auto *label = qobject_cast<QLabel *>(findControl(window, QString::fromLatin1(name))))
            label->setWordWrap(false);
    }
    // This word joins two boxes, so it is centred between them. The gap runs from 735 to 1200 with
    // its middle at 967.5, and the label runs from 780 to 1170 with its middle at 975.
    if (auto *et = qobject_cast<QLabel *>(findControl(window, QStringLiteral("Label18"))))
        et->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// The level symbol's parts and the pictures of two buttons.
void registerGeneralPictures();

// Holds just the buttons under the tabs. Command1 to Command6 get their action from kPathPickers,
// and the language buttons are connected in the constructor because they need their index.
const ClickRow<CGeneralForm> kClicks[] = {
    {"Command7", &CGeneralForm::Command7_Click},
    {"cmdAbout", &CGeneralForm::cmdAbout_Click},
    {"cmdOK", &CGeneralForm::cmdOK_Click},
    {"CmdCancel", &CGeneralForm::CmdCancel_Click},
};

} // namespace

CGeneralForm::CGeneralForm(QWidget *parent) : PageForm(generalPage, parent)
{
    // Registered before anything is built, since the icons further down are painted from these
    // pictures at once, in this constructor.
    pictures::registerOnce(registerGeneralPictures);
    setWindowTitle(QStringLiteral("Général"));
    setClientSizeTwips(6510, 4320);
    // Everything below looks controls up by the names of this table, so nothing that needs a
    // control may move above this call.
    buildControls(this, kControls);
    // This happens before Click is connected below, so it cannot run SSTab1_Click; the captions
    // wait for Form_Load.
    SSTab1()->setTab(1);  // the tab the window was designed on
    layCaptions(this);

    if (auto *explorer = control<QPushButton>(QStringLiteral("Command1"))) {
        QPixmap icon(16, 16);
        // A new pixmap has undefined content. Without this fill, whatever the folder does not
        // cover would show as random pixels instead of the button's face.
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        // The rectangle is in the pixels of the pixmap and covers all of it; the picture scales
        // itself to the rectangle.
        pictures::paint(QStringLiteral("general.explorer"), p, QRectF(0, 0, 16, 16));
        explorer->setIcon(QIcon(icon));
    }
    // Has the same drawing as the explorer button at 12 pixels instead of 16, because this button
    // is just 375 by 345 twips.
    if (auto *dots = control<QPushButton>(QStringLiteral("Command8"))) {
        QPixmap icon(12, 12);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        pictures::paint(QStringLiteral("general.folder"), p, QRectF(0, 0, 12, 12));
        dots->setIcon(QIcon(icon));
    }

    // Must be connected before Form_Load runs, because the load relies on this handler to caption
    // each tab while it titles them.
    connect(SSTab1(), &TabDialog::Click, this, &CGeneralForm::SSTab1_Click);
    for (int k = 0; k < 4; ++k) {
        // The signal clicked comes from a press and not from setChecked, so marking a language
        // button from code does not load a language. The index is captured by value because k is
        // gone when the button is pressed.
        if (auto *o = control<QAbstractButton>(QStringLiteral("Option5(%1)").arg(k)))
            connect(o, &QAbstractButton::clicked, this, [this, k] { ApplyLanguage(k); });
    }
    connectPathPickers(this, CommonDialog1, kPathPickers);
    connectClicks<CGeneralForm>(this, kClicks);
    // Command8 and Command9 have no action: Enter presses Command9 and so
    // does nothing.

    bindRules();
}

TabDialog *CGeneralForm::SSTab1() const
{
    // Looked up by name at each call. Callers use the result without a test, so the name must stay
    // the same as in the first row of kControls.
    return control<TabDialog>(QStringLiteral("SSTab1"));
}

void CGeneralForm::Form_Load()
{
    // The tab change is connected since the window was built: each tab is
    // captioned as the load titles it.
    captionTabbedLoad(SSTab1(), kCaptions, nullptr);
    // Replaces the sample texts that kControls gives some boxes, such as the office name and
    // address, with the stored values.
    fillControls(loadSection());
    // Comes last because the fit depends on the texts: buttons measured before they are captioned
    // would be fitted to the French design texts.
    fitButtonCaptions(this);
}

void CGeneralForm::SSTab1_Click(int)
{
    // The tab number passed by the signal is not needed, as the captioning asks SSTab1 for its
    // current tab. Load, language change and a press on a tab thus share one path.
    CaptionCurrentTab();
}

void CGeneralForm::CaptionCurrentTab()
{
    // Handles one tab per call, so a tab takes its texts when it becomes current. The whole table
    // is passed, and the current tab picks its entry.
    captionCurrentTab(this, SSTab1(), kTabCaptions);
    fitButtonCaptions(this);
}

void CGeneralForm::ApplyLanguage(int index)
{
    // An index outside 0 to 3 falls back to the first language: 2 gives DEU, while 4 or -1 gives
    // FRA.
    chooseLanguage(QString::fromLatin1(index >= 0 && index < 4 ? kLanguages[index] : kLanguages[0]));
    // Comes after the choice of language and before any captioning, since the captions below are
    // to be those of the new language and would otherwise still be the old ones.
    LoadLegends(QuorvaDir + QStringLiteral("\\Lang\\"));
    applyCaptions(this, kButtonCaptions);
    // The table ends with tab 4, the tab that holds the language buttons, so the user is left
    // where the choice was made.
    titleTabs(SSTab1(), kLanguageTitles);
    // Runs once more at the end, when the buttons under the tabs and those on the tabs have their
    // new texts, which may be longer than the old ones.
    fitButtonCaptions(this);
}

// These four pass straight on to a shared action. They exist as members so that kClicks can point
// to them.
void CGeneralForm::Command7_Click() { returnToMenu(); }
void CGeneralForm::cmdAbout_Click() { showAbout(); }
void CGeneralForm::cmdOK_Click() { ok(); }
void CGeneralForm::CmdCancel_Click() { cancel(); }

namespace {

// The level symbol's parts, each in the colour slot it stands for, and the
// pictures of two buttons.
void registerGeneralPictures()
{
    using pictures::registerPicture;
    // Gives a centred square with a side of 80 percent of the shorter edge, so circles stay round
    // in a control that is not square and the pen has room at the border. A rectangle of 30 by 28
    // gives a side of 22.4, with 3.8 free at left and right and 2.8 above and below. The closures
    // below copy this helper, because they are called after this function has returned.
    auto square = [](const QRectF &r) {
        const qreal s = qMin(r.width(), r.height()) * 0.8;
        return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    };
    // Points down: the top edge spans the whole width and the tip is at the middle of the bottom
    // edge. Closing the path draws the third side, which the outlined version needs.
    auto triangle = [](const QRectF &q) {
        QPainterPath path;
        path.moveTo(q.left(), q.top());
        path.lineTo(q.right(), q.top());
        path.lineTo(q.center().x(), q.bottom());
        path.closeSubpath();
        return path;
    };
    // In plan: a circle with a cross through it.
    registerPicture(QStringLiteral("general.levelPlanCircle"), [square](QPainter &p, const QRectF &r) {
        const QRectF q = square(r);
        p.setRenderHint(QPainter::Antialiasing);
        // The circle is the coloured, thicker part here and the cross stays thin and grey. The
        // next picture swaps the two pens, so that the pair tells which part each colour box below
        // the images concerns.
        p.setPen(QPen(Qt::darkGreen, 1.5));
        p.drawEllipse(q);
        p.setPen(QPen(Qt::gray, 1));
        p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
        p.drawLine(QPointF(q.center().x(), q.top()), QPointF(q.center().x(), q.bottom()));
    });
    registerPicture(QStringLiteral("general.levelPlanCross"), [square](QPainter &p, const QRectF &r) {
        const QRectF q = square(r);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::gray, 1));
        p.drawEllipse(q);
        // The cross is drawn after the circle, so the coloured part lies on top where the two
        // meet.
        p.setPen(QPen(Qt::darkGreen, 1.5));
        p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
        p.drawLine(QPointF(q.center().x(), q.top()), QPointF(q.center().x(), q.bottom()));
    });
    // In section: a triangle standing on its point over the level line.
    registerPicture(QStringLiteral("general.levelSectionFilled"),
                    [square, triangle](QPainter &p, const QRectF &r) {
                        const QRectF q = square(r);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setPen(QPen(Qt::darkYellow, 1));
                        p.setBrush(Qt::darkYellow);
                        // The triangle loses a fifth of the square's height at the bottom, so its
                        // tip ends above the level line instead of on it. With a square of 22.4
                        // the gap is 4.48.
                        p.drawPath(triangle(q.adjusted(0, 0, 0, -q.height() * 0.2)));
                        p.setPen(QPen(Qt::gray, 1));
                        // The line takes its ends from r and its height from q, so it runs across
                        // the whole control and sticks out on both sides of the triangle.
                        p.drawLine(QPointF(r.left(), q.bottom()), QPointF(r.right(), q.bottom()));
                    });
    registerPicture(QStringLiteral("general.levelSectionEmpty"),
                    [square, triangle](QPainter &p, const QRectF &r) {
                        const QRectF q = square(r);
                        p.setRenderHint(QPainter::Antialiasing);
                        // The outline alone carries the colour here, so its pen is 1.5 wide,
                        // against 1 in the filled version. The clear brush keeps the inside empty.
                        p.setPen(QPen(Qt::darkYellow, 1.5));
                        p.setBrush(Qt::NoBrush);
                        p.drawPath(triangle(q.adjusted(0, 0, 0, -q.height() * 0.2)));
                        p.setPen(QPen(Qt::gray, 1));
                        p.drawLine(QPointF(r.left(), q.bottom()), QPointF(r.right(), q.bottom()));
                    });
    // In elevation: a quartered circle, two quarters filled, on the level line.
    auto mark = [square](QPainter &p, const QRectF &r, bool filled) {
        const QRectF q = square(r);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkGreen, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(q);
        if (filled) {
            p.setBrush(Qt::darkGreen);
            // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. The first pie therefore fills the upper right quarter, and the second,
            // starting at 180 degrees, the lower left one.
            p.drawPie(q, 0, 90 * 16);
            p.drawPie(q, 180 * 16, 90 * 16);
        }
        // Drawn after the quarters so that the level line stays visible over their edges. It
        // passes through the circle's centre and runs from edge to edge of the control.
        p.setPen(QPen(Qt::gray, 1));
        p.drawLine(QPointF(r.left(), q.center().y()), QPointF(r.right(), q.center().y()));
    };
    // The two elevation pictures differ in the last argument alone, so a change to mark alters
    // both of them.
    registerPicture(QStringLiteral("general.levelElevationEmpty"),
                    [mark](QPainter &p, const QRectF &r) { mark(p, r, false); });
    registerPicture(QStringLiteral("general.levelElevationFilled"),
                    [mark](QPainter &p, const QRectF &r) { mark(p, r, true); });
    // A folder, for the explorer and browse buttons.
    auto folder = [](QPainter &p, const QRectF &r) {
        p.setRenderHint(QPainter::Antialiasing);
        // For a rectangle of 16 by 16 the body runs from 0.8 to 15.2 across and from 4.8 to 14.4
        // down. The space left above it is for the tab.
        const QRectF body = r.adjusted(r.width() * 0.05, r.height() * 0.3, -r.width() * 0.05, -r.height() * 0.1);
        QPainterPath tab;
        // The tab rests on the body's top edge at the left: for 16 by 16 it is 5.76 wide and runs
        // from 2.4 down to 4.8. All its measures are fractions, so the folder keeps its shape at
        // 12 pixels, while the pen stays 1 wide.
        tab.addRect(QRectF(body.left(), body.top() - r.height() * 0.15, body.width() * 0.4, r.height() * 0.15));
        p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        p.setBrush(QColor(0xF0, 0xC8, 0x40));
        p.drawPath(tab);
        p.drawRect(body);
    };
    // Both names share one drawing, yet each button asks for its own name, so either can be given
    // another picture without touching the constructor.
    registerPicture(QStringLiteral("general.explorer"), folder);
    registerPicture(QStringLiteral("general.folder"), folder);
}

} // namespace
