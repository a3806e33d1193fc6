#include "pages/products/prefaform.h"

#include "pages/common/arrowpicker.h"
#include "pages/common/bubblepickers.h"
#include "pages/common/captions.h"
#include "pages/common/listeditor.h"
#include "pages/common/pageform.h"
#include "pages/common/sketch.h"
#include "pages/common/symbolpicker.h"
#include "pages/common/wrapcaptions.h"
#include "pages/products/prefapictures.h"
#include "pages/products/varprefa.h"
#include "platform/tabdialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"


namespace {

using namespace ctlflag;

// Parent names in the form of tab control, colon, page number from 0: SSTab1:3 is the fourth tab,
// Pastille. The rows below and the sketches use them, so the SSTab1 row must stay first.
constexpr const char *T0 = "SSTab1:0";
constexpr const char *T1 = "SSTab1:1";
constexpr const char *T2 = "SSTab1:2";
constexpr const char *T3 = "SSTab1:3";

// Width and height in twips of the number boxes on the arrow and joint tabs. Text8 and Text9 share
// the height but are 495 wide.
constexpr int BW = 615, BH = 360;
// Flags of the arrow pictures, which are fitted to their square. The joint and orientation
// pictures use Border without Stretch.
constexpr unsigned Pic = Border | Stretch;

// The window in Tab order, tab by tab; tab 0 is current in the design.
const ControlRow kControls[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "4|Général|Flèche|Raccord|Pastille", 0, 0, 4800, 2655},

    // Tab 0 "Général".
    {Ctl::Frame, "Frame4", T0, "Marques", 117, 351, 1935, 1335},
    {Ctl::Option, "Option2", "Frame4", "Egcotec", 120, 240, 1695, 255, Selected},
    {Ctl::Option, "Option3", "Frame4", "Ebea", 120, 600, 1695, 255},
    {Ctl::Option, "Option4", "Frame4", "Comax", 120, 960, 1695, 255},
    {Ctl::Label, "Label2", T0, "Couleur du bloc", 2280, 465, 1500, 255},
    {Ctl::TextBox, "Text9", T0, "1", 3861, 468, 495, BH},
    {Ctl::Label, "Label3", T0, "Nom du plan ", 2340, 1755, 2100, 225},
    {Ctl::TextBox, "Text10", T0, "Prefa_", 2275, 1989, 2158, BH},

    // Tab 1 "Flèche": the boxes stand on the arrow sketch.
    {Ctl::Frame, "Frame1", T1, "Type de flèche", 3120, 420, 1575, 1215},
    {Ctl::Image, "Image3(0)", "Frame1", "PrefaArrow1", 120, 240, 375, 375, Pic},
    {Ctl::Image, "Image3(1)", "Frame1", "PrefaArrow1.grey", 120, 240, 375, 375, Pic},
    {Ctl::Image, "Image4(0)", "Frame1", "PrefaArrow2", 600, 240, 375, 375, Pic},
    {Ctl::Image, "Image4(1)", "Frame1", "PrefaArrow2.grey", 600, 240, 375, 375, Pic},
    {Ctl::Image, "Image5(0)", "Frame1", "PrefaArrow3", 1080, 240, 375, 375, Pic},
    {Ctl::Image, "Image5(1)", "Frame1", "PrefaArrow3.grey", 1080, 240, 375, 375, Pic},
    {Ctl::Image, "Image6(0)", "Frame1", "PrefaArrow4", 120, 720, 375, 375, Pic},
    {Ctl::Image, "Image6(1)", "Frame1", "PrefaArrow4.grey", 120, 720, 375, 375, Pic},
    {Ctl::Image, "Image7(0)", "Frame1", "PrefaArrow5", 600, 720, 375, 375, Pic},
    {Ctl::Image, "Image7(1)", "Frame1", "PrefaArrow5.grey", 600, 720, 375, 375, Pic},
    {Ctl::Image, "Image8(0)", "Frame1", "PrefaArrow6", 1080, 720, 375, 375, Pic},
    {Ctl::Image, "Image8(1)", "Frame1", "PrefaArrow6.grey", 1080, 720, 375, 375, Pic},
    {Ctl::TextBox, "Text1", T1, "", 120, 540, BW, BH},
    {Ctl::TextBox, "Text3", T1, "", 120, 1260, BW, BH},
    {Ctl::TextBox, "Text4", T1, "", 1200, 2100, BW, BH},
    {Ctl::TextBox, "Text2", T1, "", 2160, 1260, BW, BH},
    {Ctl::Frame, "Frame7(0)", T1, "Valeurs", 2640, 1740, 1335, 495},
    {Ctl::Label, "Label11(2)", "Frame7(0)", "mm papier", 120, 270, 1095, 210},
    {Ctl::Label, "Label4(0)", T1, "No de couleur", 2640, 2340, 1395, 255},
    {Ctl::TextBox, "Text5", T1, "", 4080, 2220, BW, BH},

    // Tab 2 "Raccord".
    {Ctl::Frame, "Frame2", T2, "Type de raccord", 3120, 420, 1575, 735},
    {Ctl::Image, "Image9(0)", "Frame2", "PrefaJoint1", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image9(1)", "Frame2", "PrefaJoint1.grey", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image10(0)", "Frame2", "PrefaJoint2", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image10(1)", "Frame2", "PrefaJoint2.grey", 600, 240, 375, 375, Border},
    {Ctl::Image, "Image11(0)", "Frame2", "PrefaJoint3", 1080, 240, 375, 375, Border},
    {Ctl::Image, "Image11(1)", "Frame2", "PrefaJoint3.grey", 1080, 240, 375, 375, Border},
    {Ctl::TextBox, "Text6", T2, "", 2160, 1260, BW, BH},
    {Ctl::Frame, "Frame7(1)", T2, "Valeurs", 2640, 1740, 1335, 495},
    {Ctl::Label, "Label11(0)", "Frame7(1)", "mm papier", 120, 270, 1095, 210},
    {Ctl::Label, "Label4(3)", T2, "No de couleur", 2640, 2340, 1395, 255},
    {Ctl::TextBox, "Text7", T2, "", 4080, 2220, BW, BH},

    // Tab 3 "Pastille".
    {Ctl::Frame, "Frame3", T3, "Commentaire", 120, 540, 4575, 735},
    {Ctl::Combo, "LstModif1", "Frame3", "", 120, 240, 2175, 315},
    {Ctl::Button, "Commande2", "Frame3", "Ajouter", 2400, 240, 975, 375},
    {Ctl::Button, "Commande1", "Frame3", "Effacer", 3480, 240, 975, 375},
    {Ctl::Label, "Etiquette5", T3, "Facteur d'insertion", 120, 1860, 1740, 255},
    {Ctl::TextBox, "Text8", T3, "1", 1920, 1755, 495, BH},
    {Ctl::Frame, "Cadre3", T3, "Orientation", 2760, 1560, 1935, 975},
    {Ctl::Image, "Image16(0)", "Cadre3", "PrefaBubble0", 240, 240, 375, 375, Border},
    {Ctl::Image, "Image16(1)", "Cadre3", "PrefaBubble0.grey", 240, 240, 375, 375, Border},
    {Ctl::Image, "Image17(0)", "Cadre3", "PrefaBubble1", 1200, 240, 375, 375, Border},
    {Ctl::Image, "Image17(1)", "Cadre3", "PrefaBubble1.grey", 1200, 240, 375, 375, Border},
    {Ctl::Label, "Label9", "Cadre3", "Origine", 120, 600, 795, 255},
    {Ctl::Label, "Label10", "Cadre3", "Verticale", 960, 600, 915, 255},

    // Under the tab control.
    {Ctl::Button, "Command1", nullptr, "Choisir", 120, 2760, 1095, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1320, 2760, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 2640, 2760, 975, 375},
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 3720, 2760, 975, 375, Default},
};

using K = SketchRow::Kind;

// The preview sketches, in twips on their tab page; widths in pixels.
const SketchRow kSketches[] = {
    // Tab 1: the field arrow, pointing left, its tip at 1080,1440.
    {K::Line, "Line6(4)", T1, 1080, 1440, 1920, 1140, 2},
    {K::Line, "Line6(5)", T1, 1080, 1440, 1920, 1620, 2},
    {K::Line, "Line6(0)", T1, 1920, 1140, 1920, 1620, 2},
    {K::Line, "Line1(0)", T1, 1860, 1500, 1560, 1440, 15},
    {K::Line, "Line1(1)", T1, 1920, 1185, 1920, 1600, 10},
    {K::Line, "Line1(2)", T1, 1200, 1440, 1920, 1140, 5},
    {K::Line, "Line1(3)", T1, 1140, 1440, 1860, 1620, 5},
    {K::Line, "Line1(4)", T1, 1380, 1440, 1800, 1320, 14},
    {K::Line, "Line1(5)", T1, 1800, 1260, 1800, 1500, 14},
    {K::Line, "Line6(1)", T1, 1080, 1860, 1080, 1020, 4},
    {K::Line, "Line7(8)", T1, 960, 1020, 480, 1020},
    {K::Line, "Line7(9)", T1, 960, 1860, 480, 1860},
    {K::Line, "Line7(7)", T1, 600, 1980, 600, 900},
    {K::Line, "Line7(19)", T1, 1080, 900, 1080, 540},
    {K::Line, "Line7(20)", T1, 1050, 900, 1050, 540},
    {K::Line, "Line7(2)", T1, 1200, 660, 720, 660},
    {K::Line, "Line7(0)", T1, 1920, 2340, 1920, 1740},
    {K::Line, "Line7(3)", T1, 1080, 2340, 1080, 1980},
    {K::Line, "Line7(18)", T1, 2040, 2220, 960, 2220},
    {K::Line, "Line7(1)", T1, 2460, 1140, 2100, 1140},
    {K::Line, "Line7(4)", T1, 2460, 1620, 2100, 1620},
    {K::Line, "Line7(5)", T1, 2340, 1740, 2340, 1020},

    // Tab 2: the joint in the square from 600,900 to 1680,1980.
    {K::Line, "Line5(2)", T2, 1680, 900, 600, 1980, 2},
    {K::Line, "Line5(3)", T2, 1680, 1980, 600, 900, 2},
    {K::Circle, "Shape2", T2, 600, 900, 1095, 1095, 3},
    {K::Circle, "Shape1", T2, 840, 1140, 615, 615, 48},
    {K::Line, "Line7(28)", T2, 2280, 2100, 2280, 780},
    {K::Line, "Line7(29)", T2, 2400, 1980, 1800, 1980},
    {K::Line, "Line7(30)", T2, 2400, 900, 1800, 900},
};

// Message numbers for the buttons under the tab control. cmdOK has no row and keeps its built-in
// "OK".
const CaptionRow kLoadCaptions[] = {
    {"Command1", 520}, {"cmdAbout", 713}, {"CmdCancel", 300},
};

// One message number per tab, in page order: 715 for "Général", then 387, 808 and 809. The count
// must agree with the 4 in the SSTab1 row and with kTabCaptions.
const int kTabTitles[] = {715, 387, 808, 809};

// The texts in kControls are French design texts, which these catalogue messages replace. The
// boxes Text9 and Text10 have no row, because they hold settings.
const CaptionRow kTab0[] = {
    {"Frame4", 1954}, {"Option2", 1972}, {"Option3", 1973}, {"Option4", 1974}, {"Label2", 1953},
    {"Label3", 656},
};
// Indexes in the control names do not follow the tab numbers. The "mm papier" label is Label11(2)
// on this tab but Label11(0) on the next, so check the parent in kControls before moving a row.
const CaptionRow kTab1[] = {
    {"Frame7(0)", 321}, {"Label11(2)", 722}, {"Frame1", 831}, {"Label4(0)", 861},
};
// Shares messages 321, 722 and 861 with the arrow tab, where the same three texts appear on other
// controls.
const CaptionRow kTab2[] = {
    {"Frame7(1)", 321}, {"Label11(0)", 722}, {"Frame2", 828}, {"Label4(3)", 861},
};
// Label9 and Label10 stand under the Image16 and Image17 pairs and name the two orientations.
const CaptionRow kTab3[] = {
    {"Frame3", 367}, {"Commande2", 671}, {"Commande1", 838}, {"Etiquette5", 862}, {"Cadre3", 295},
    {"Label9", 854}, {"Label10", 853},
};
// The position is the tab number, so a page's table must sit at its own index. The spans do not
// own the rows; they point at the static tables above.
const std::span<const CaptionRow> kTabCaptions[] = {kTab0, kTab1, kTab2, kTab3};
const TabbedCaptions kCaptions = {kLoadCaptions, kTabTitles, kTabCaptions};

// "Ajouter" takes any text but one holding ";", which separates the saved
// entries and would load back as two.
const ListEditorRow kLists[] = {
    {"LstModif1", "Commande2", "Commande1", false, true},
};

// The control is named cmdOK and its method CmdOK_Click; the string has to match the spelling in
// kControls. Commande1 and Commande2 are absent because connectListEditors handles them through
// kLists.
const ClickRow<CPrefaForm> kClicks[] = {
    {"Command1", &CPrefaForm::Command1_Click},
    {"cmdAbout", &CPrefaForm::cmdAbout_Click},
    {"cmdOK", &CPrefaForm::CmdOK_Click},
    {"CmdCancel", &CPrefaForm::CmdCancel_Click},
};

} // namespace

CPrefaForm::CPrefaForm() : PageForm(prefaPage)
{
    pictures::registerOnce(prefapictures::registerAll);
    setWindowTitle(QStringLiteral("Armature préfabriquée"));
    setClientSizeTwips(4920, 3255);
    buildControls(this, kControls);
    buildSketch(this, kSketches);
    wrapButtonCaptions(this);
    m_tabs = control<TabDialog>(QStringLiteral("SSTab1"));
    m_tabs->setTab(0);

    addPicker("xf_typ_fl", arrowpicker::frame1Table());
    // A stored value that matches no pair takes the key's default, so OK
    // always writes one line.
    addPicker("xf_typ_ra", bubblepickers::jointTable());
    addPicker("choi_mod_num_f", bubblepickers::orientationTable());

    connectClicks<CPrefaForm>(this, kClicks);
    connectListEditors(this, kLists);
}

void CPrefaForm::Form_Load()
{
    captionTabbedLoad(m_tabs, kCaptions, [this] { SSTab1_Click(); });

    const settings::Values &values = loadSection();
    m_tabs->setTab(0);
    fillControls(values);
    // The layer has no default: an empty value shows "Prefa_".
    auto *layer = control<TextBox>(QStringLiteral("Text10"));
    if (layer->text().isEmpty())
        layer->setBoxText(QStringLiteral("Prefa_"));
    bindRules();
}

void CPrefaForm::SSTab1_Click()
{
    CaptionCurrentTab();
}

// Looks up the current page's table in kTabCaptions, so the other pages are left as they are until
// shown.
void CPrefaForm::CaptionCurrentTab()
{
    captionCurrentTab(this, m_tabs, kTabCaptions);
}

// Here k is a place in the arrow table, counted from 1, not the number in an image's name:
// PrefaArrow1 is shown by Image3 and PrefaArrow6 by Image8.
void CPrefaForm::SelectArrowType(int k)
{
    picker(QStringLiteral("xf_typ_fl"))->selectNth(k);
}

void CPrefaForm::Command1_Click() { returnToMenu(); }
void CPrefaForm::cmdAbout_Click() { showAbout(); }
void CPrefaForm::CmdOK_Click() { ok(); }
void CPrefaForm::CmdCancel_Click() { cancel(); }
