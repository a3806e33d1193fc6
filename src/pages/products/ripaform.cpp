#include "pages/products/ripaform.h"

#include "pages/common/arrowpicker.h"
#include "pages/common/bubblepickers.h"
#include "pages/common/captions.h"
#include "pages/common/listeditor.h"
#include "pages/common/sketch.h"
#include "pages/common/symbolpicker.h"
#include "pages/products/ripapictures.h"
#include "pages/products/varripa.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"

namespace {

using namespace ctlflag;

// Parent names for the control and sketch rows: the tab control, a colon and the page index from
// 0, so "SSTab1:2" is the third page, "Raccord". A row with nullptr stands on the window itself,
// and a row with a frame's name stands inside that frame and is placed relative to it.
constexpr const char *T0 = "SSTab1:0";
constexpr const char *T1 = "SSTab1:1";
constexpr const char *T2 = "SSTab1:2";
constexpr const char *T3 = "SSTab1:3";

// Every text box measures 615 x 360; every picture has a single border.
constexpr int BW = 615, BH = 360, P = 375;

// The window in Tab order: "Annuler" first, so it has the focus when the
// window opens.
const ControlRow kControls[] = {
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 3720, 2760, 975, 375, Default},
    {Ctl::Tabs, "SSTab1", nullptr, "4|Général|Flèche|Raccord|Pastille", 0, 0, 4800, 2655},

    // Tab 0 "Général".
    {Ctl::Label, "Label1", T0, "Choix du type de dessin", 240, 480, 2895, 255},
    {Ctl::Image, "Image1(0)", T0, "RipaSlab", 240, 840, 990, 540, Border},
    {Ctl::Image, "Image1(1)", T0, "RipaSlab.grey", 240, 840, 990, 540, Border},
    {Ctl::Image, "Image2(0)", T0, "RipaStarter", 1440, 840, 990, 540, Border},
    {Ctl::Image, "Image2(1)", T0, "RipaStarter.grey", 1440, 840, 990, 540, Border},
    {Ctl::Label, "Label4(1)", T0, "No de couleur", 2640, 2280, 1395, 255},
    {Ctl::TextBox, "Text9", T0, "", 4080, 2160, BW, BH, Disabled},

    // Tab 1 "Flèche": the boxes stand on the arrow sketch.
    {Ctl::Frame, "Frame1", T1, "Type de flèche", 3000, 360, 1575, 1215},
    {Ctl::Image, "Image3(0)", "Frame1", "RipaArrow1", 120, 240, P, P, Border | Stretch},
    {Ctl::Image, "Image3(1)", "Frame1", "RipaArrow1.grey", 120, 240, P, P, Border | Stretch},
    {Ctl::Image, "Image4(0)", "Frame1", "RipaArrow2", 600, 240, P, P, Border | Stretch},
    {Ctl::Image, "Image4(1)", "Frame1", "RipaArrow2.grey", 600, 240, P, P, Border | Stretch},
    {Ctl::Image, "Image5(0)", "Frame1", "RipaArrow3", 1080, 240, P, P, Border | Stretch},
    {Ctl::Image, "Image5(1)", "Frame1", "RipaArrow3.grey", 1080, 240, P, P, Border | Stretch},
    {Ctl::Image, "Image6(0)", "Frame1", "RipaArrow4", 120, 720, P, P, Border | Stretch},
    {Ctl::Image, "Image6(1)", "Frame1", "RipaArrow4.grey", 120, 720, P, P, Border | Stretch},
    {Ctl::Image, "Image7(0)", "Frame1", "RipaArrow5", 600, 720, P, P, Border | Stretch},
    {Ctl::Image, "Image7(1)", "Frame1", "RipaArrow5.grey", 600, 720, P, P, Border | Stretch},
    {Ctl::Image, "Image8(0)", "Frame1", "RipaArrow6", 1080, 720, P, P, Border | Stretch},
    {Ctl::Image, "Image8(1)", "Frame1", "RipaArrow6.grey", 1080, 720, P, P, Border | Stretch},
    {Ctl::TextBox, "Text1", T1, "", 120, 480, BW, BH},
    {Ctl::TextBox, "Text3", T1, "", 120, 1200, BW, BH},
    {Ctl::TextBox, "Text2", T1, "", 2160, 1200, BW, BH},
    {Ctl::TextBox, "Text4", T1, "", 1200, 2040, BW, BH},
    {Ctl::Label, "Label4(0)", T1, "No de couleur", 2640, 2280, 1395, 255},
    {Ctl::TextBox, "Text5", T1, "", 4080, 2160, BW, BH},
    {Ctl::Frame, "Frame7(0)", T1, "Valeurs", 2640, 1680, 1335, 495},
    {Ctl::Label, "Label11(2)", "Frame7(0)", "mm papier", 120, 240, 1095, 225},

    // Tab 2 "Raccord".
    {Ctl::Frame, "Frame2", T2, "Type de raccord", 3000, 360, 1695, 735},
    {Ctl::Image, "Image9(0)", "Frame2", "RipaJoint1", 120, 240, P, P, Border},
    {Ctl::Image, "Image9(1)", "Frame2", "RipaJoint1.grey", 120, 240, P, P, Border},
    {Ctl::Image, "Image10(0)", "Frame2", "RipaJoint2", 600, 240, P, P, Border},
    {Ctl::Image, "Image10(1)", "Frame2", "RipaJoint2.grey", 600, 240, P, P, Border},
    {Ctl::Image, "Image11(0)", "Frame2", "RipaJoint3", 1080, 240, P, P, Border},
    {Ctl::Image, "Image11(1)", "Frame2", "RipaJoint3.grey", 1080, 240, P, P, Border},
    {Ctl::TextBox, "Text6", T2, "", 2160, 1200, BW, BH},
    {Ctl::Label, "Label4(3)", T2, "No de couleur", 2640, 2280, 1395, 255},
    {Ctl::TextBox, "Text7", T2, "", 4080, 2160, BW, BH},
    {Ctl::Frame, "Frame7(1)", T2, "Valeurs", 2640, 1680, 1335, 495},
    {Ctl::Label, "Label11(0)", "Frame7(1)", "mm papier", 120, 240, 1095, 225},

    // Tab 3 "Pastille".
    {Ctl::Frame, "Frame3", T3, "Commentaire", 120, 480, 4455, 735},
    {Ctl::Combo, "LstModif1", "Frame3", "", 120, 240, 2055, 315},
    {Ctl::Button, "Commande2", "Frame3", "Ajouter", 2280, 240, 975, 375},
    {Ctl::Button, "Commande1", "Frame3", "Effacer", 3360, 240, 975, 375},
    {Ctl::Label, "Etiquette5", T3, "Facteur d'insertion", 120, 1800, 1815, 255},
    {Ctl::TextBox, "Text8", T3, "", 2040, 1800, BW, BH},

    // Under the tab control.
    {Ctl::Button, "Command1", nullptr, "Choisir", 120, 2760, 1095, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1320, 2760, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 2640, 2760, 975, 375},
};

using K = SketchRow::Kind;

// The preview sketches, in twips on their tab page; widths in pixels.
const SketchRow kSketches[] = {
    // Tab 1: the field arrow, pointing left, its tip at 1080,1380.
    {K::Line, "Line1(0)", T1, 1860, 1440, 1560, 1380, 15},
    {K::Line, "Line1(1)", T1, 1920, 1125, 1920, 1540, 10},
    {K::Line, "Line1(2)", T1, 1200, 1380, 1920, 1080, 5},
    {K::Line, "Line1(3)", T1, 1140, 1380, 1860, 1560, 5},
    {K::Line, "Line1(4)", T1, 1380, 1380, 1800, 1260, 14},
    {K::Line, "Line1(5)", T1, 1800, 1200, 1800, 1440, 14},
    {K::Line, "Line6(0)", T1, 1920, 1080, 1920, 1560, 2},
    {K::Line, "Line6(1)", T1, 1080, 1800, 1080, 960, 4},
    {K::Line, "Line6(4)", T1, 1080, 1380, 1920, 1080, 2},
    {K::Line, "Line6(5)", T1, 1080, 1380, 1920, 1560, 2},
    {K::Line, "Line7(0)", T1, 1920, 2280, 1920, 1680},
    {K::Line, "Line7(1)", T1, 2460, 1080, 2100, 1080},
    {K::Line, "Line7(2)", T1, 1200, 600, 720, 600},
    {K::Line, "Line7(3)", T1, 1080, 2280, 1080, 1920},
    {K::Line, "Line7(4)", T1, 2460, 1560, 2100, 1560},
    {K::Line, "Line7(5)", T1, 2340, 1680, 2340, 960},
    {K::Line, "Line7(7)", T1, 600, 1920, 600, 840},
    {K::Line, "Line7(8)", T1, 960, 960, 480, 960},
    {K::Line, "Line7(9)", T1, 960, 1800, 480, 1800},
    {K::Line, "Line7(18)", T1, 2040, 2160, 960, 2160},
    {K::Line, "Line7(19)", T1, 1080, 840, 1080, 480},
    {K::Line, "Line7(20)", T1, 1050, 840, 1050, 480},

    // Tab 2: the joint, with the dimension of its width.
    {K::Circle, "Shape2", T2, 600, 840, 1095, 1095, 3},
    {K::Circle, "Shape1", T2, 840, 1080, 615, 615, 48},
    {K::Line, "Line5(2)", T2, 1680, 840, 600, 1920, 2},
    {K::Line, "Line5(3)", T2, 1680, 1920, 600, 840, 2},
    {K::Line, "Line7(28)", T2, 2280, 2040, 2280, 720},
    {K::Line, "Line7(29)", T2, 2400, 1920, 1800, 1920},
    {K::Line, "Line7(30)", T2, 2400, 840, 1800, 840},
};

// Exactly "RIPAD" is the slab block; every other value, the empty one too,
// the starter-bar block.
const PickerTable kBlockPicker = {
    {{"Image1", "RIPAD"}, {"Image2", "RIPAA"}},
    {},
    "",
    "Image2",
    true,
};

// Captions of the load, then of each tab in the order CaptionCurrentTab
// sets them.
const CaptionRow kLoadCaptions[] = {
    {"Command1", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"", 714},
};

// Caption numbers of the tab titles by page index, so entry 2, 808, belongs to "Raccord". The
// order must follow the titles in SSTab1's row.
const int kTabTitles[] = {715, 387, 808, 809};

// One table for each page. A number may serve several controls: 861 captions the "No de couleur"
// label on pages 0, 1 and 2, though each page has its own Label4 element.
const CaptionRow kTab0[] = {{"Label1", 1430}, {"Label4(1)", 861}};
const CaptionRow kTab1[] = {{"Frame1", 831}, {"Frame7(0)", 321}, {"Label11(2)", 722}, {"Label4(0)", 861}};
const CaptionRow kTab2[] = {{"Frame2", 828}, {"Frame7(1)", 321}, {"Label11(0)", 722}, {"Label4(3)", 861}};
const CaptionRow kTab3[] = {{"Frame3", 367}, {"Commande2", 671}, {"Commande1", 838}, {"Etiquette5", 862}};
// The position in this array is the page index, so a new or moved page needs its entry at the same
// place here and in kTabTitles. The spans only view the tables above, which live as long as the
// program.
const std::span<const CaptionRow> kTabCaptions[] = {kTab0, kTab1, kTab2, kTab3};
const TabbedCaptions kCaptions = {kLoadCaptions, kTabTitles, kTabCaptions};

// "Ajouter" takes any text but one holding ";", which separates the saved
// entries and would load back as two.
const ListEditorRow kLists[] = {
    {"LstModif1", "Commande2", "Commande1", false, true},
};

// Names are spelled as in kControls, where the case varies: "cmdOK" but "CmdCancel". "Commande1"
// and "Commande2" are absent because the list editor connects them.
const ClickRow<CRipaForm> kClicks[] = {
    {"Command1", &CRipaForm::Command1_Click},
    {"cmdAbout", &CRipaForm::cmdAbout_Click},
    {"CmdCancel", &CRipaForm::CmdCancel_Click},
    {"cmdOK", &CRipaForm::cmdOK_Click},
};

} // namespace

CRipaForm::CRipaForm() : PageForm(ripaPage)
{
    pictures::registerOnce(ripapictures::registerAll);
    setWindowTitle(QStringLiteral("De-Dudo"));
    setClientSizeTwips(4905, 3240);
    buildControls(this, kControls);
    buildSketch(this, kSketches);
    m_tabs = control<TabDialog>(QStringLiteral("SSTab1"));

    addPicker("bloc_ty_ri", kBlockPicker);
    addPicker("xr_typ_fl", arrowpicker::frame1Table());
    addPicker("xr_typ_ra", bubblepickers::jointTable());

    connectClicks<CRipaForm>(this, kClicks);
    connectListEditors(this, kLists);
}

void CRipaForm::Form_Load()
{
    captionTabbedLoad(m_tabs, kCaptions, [this] { SSTab1_Click(); });

    fillControls(loadSection());
    bindRules();
}

void CRipaForm::SSTab1_Click()
{
    CaptionCurrentTab();
}

// Uses the current page of m_tabs to choose the row set from kTabCaptions. On page 3, for example,
// it captions Frame3, both list buttons and Etiquette5.
void CRipaForm::CaptionCurrentTab()
{
    captionCurrentTab(this, m_tabs, kTabCaptions);
}

// Counts from 1 and works through the picker added in the constructor, so the image pair and the
// sketch change together. With k = 4 the Image6 pair is selected, and OK then writes 4 for
// xr_typ_fl.
void CRipaForm::SelectArrowType(int k)
{
    picker(QStringLiteral("xr_typ_fl"))->selectNth(k);
}

void CRipaForm::Command1_Click() { returnToMenu(); }
void CRipaForm::cmdAbout_Click() { showAbout(); }
void CRipaForm::CmdCancel_Click() { cancel(); }
void CRipaForm::cmdOK_Click() { ok(); }
