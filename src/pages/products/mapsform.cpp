/*
 * Builds the Maps window from constant tables and passes its events on to the shared page code.
 * The constructor creates the controls, then the sketch lines on their tab pages, then the pickers
 * that use both, and last connects the buttons. Form_Load then sets the captions, fills the
 * controls from the loaded section and binds the rules. The tables refer to one another by control
 * name only, as plain strings, so a control renamed in kControls must be renamed in every other
 * table that mentions it.
 */
#include "pages/products/mapsform.h"

#include "pages/common/arrowpicker.h"
#include "pages/common/captions.h"
#include "pages/common/sketch.h"
#include "pages/common/symbolpicker.h"
#include "pages/products/mapspictures.h"
#include "pages/products/varmaps.h"
#include "platform/tabdialog.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"
#include "shell/shellpictures.h"

#include <QAbstractButton>

namespace {

using namespace ctlflag;

// Parent names for kControls and kSketches: the tab control's name, a colon and the page index
// from 0. The SSTab1 row must come before the rows that use them, since a page has to exist before
// its controls.
constexpr const char *T0 = "SSTab1:0";
constexpr const char *T1 = "SSTab1:1";
constexpr const char *T2 = "SSTab1:2";
constexpr const char *T3 = "SSTab1:3";

// Shared sizes in twips, 15 to a pixel at 96 dpi: boxes of 615 by 360 are 41 by 24 pixels, and a
// picker picture of 375 is 25 pixels square. Pictures stand 480 apart (120, 600, 1080), which
// leaves a gap of 105; a larger P soon makes neighbours overlap.
constexpr int BW = 615, BH = 360, P = 375;
// For the arrow pictures of tab 2; the attachment pictures of tab 3 pass Border alone.
constexpr unsigned Pic = Border | Stretch;

// The window in creation order. Annuler comes first so that the window opens
// with the focus on it; the constructor then puts the boxes right after it.
const ControlRow kControls[] = {
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 3840, 2880, 975, 375},
    {Ctl::Tabs, "SSTab1", nullptr, "4|Fichier Maps|Dessin|Flèche|Attache", 0, 0, 4920, 2775},

    // Tab 0.
    {Ctl::Label, "Label3", T0, "Epaisseur des lignes pour la création du fichier Maps", 240, 780, 2055, 495},
    {Ctl::TextBox, "Text1", T0, "", 2400, 900, 855, BH},

    // Tab 1: labels as wide as the space before their box.
    {Ctl::Label, "Label5", T1, "Couleur des barres (no)", 120, 510, 2940, 255},
    {Ctl::TextBox, "Text2", T1, "", 3120, 480, BW, BH},
    {Ctl::Label, "Label2", T1, "Type de trait en sup.", 120, 960, 1980, 255},
    {Ctl::TextBox, "Text3", T1, "", 2160, 960, 1575, BH},
    {Ctl::Label, "Label1", T1, "Couleur des champs (no)", 120, 1470, 2940, 255},
    {Ctl::TextBox, "Text4", T1, "", 3120, 1440, BW, BH},
    {Ctl::Label, "Label6", T1, "Couleur des recouvrements (no)", 120, 2070, 2940, 255},
    {Ctl::TextBox, "Text5", T1, "", 3120, 2040, BW, BH},

    // Tab 2: the arrow; the size boxes stand on its sketch.
    {Ctl::Frame, "Frame3", T2, "Type de flèche", 3240, 480, 1575, 1215},
    {Ctl::Image, "Image1(0)", "Frame3", "MapsSymbol1", 120, 240, P, P, Pic},
    {Ctl::Image, "Image1(1)", "Frame3", "MapsSymbol1.grey", 120, 240, P, P, Pic},
    {Ctl::Image, "Image2(0)", "Frame3", "MapsSymbol2", 600, 240, P, P, Pic},
    {Ctl::Image, "Image2(1)", "Frame3", "MapsSymbol2.grey", 600, 240, P, P, Pic},
    {Ctl::Image, "Image3(0)", "Frame3", "MapsSymbol3", 1080, 240, P, P, Pic},
    {Ctl::Image, "Image3(1)", "Frame3", "MapsSymbol3.grey", 1080, 240, P, P, Pic},
    {Ctl::Image, "Image4(0)", "Frame3", "MapsSymbol4", 120, 720, P, P, Pic},
    {Ctl::Image, "Image4(1)", "Frame3", "MapsSymbol4.grey", 120, 720, P, P, Pic},
    {Ctl::Image, "Image5(0)", "Frame3", "MapsSymbol5", 600, 720, P, P, Pic},
    {Ctl::Image, "Image5(1)", "Frame3", "MapsSymbol5.grey", 600, 720, P, P, Pic},
    {Ctl::Image, "Image6(0)", "Frame3", "MapsSymbol6", 1080, 720, P, P, Pic},
    {Ctl::Image, "Image6(1)", "Frame3", "MapsSymbol6.grey", 1080, 720, P, P, Pic},
    {Ctl::TextBox, "Text6", T2, "", 240, 480, BW, BH},
    {Ctl::TextBox, "Text8", T2, "", 240, 1200, BW, BH},
    {Ctl::TextBox, "Text7", T2, "", 2280, 1200, BW, BH},
    {Ctl::TextBox, "Text9", T2, "", 1320, 2040, BW, BH},
    {Ctl::Frame, "Frame7(0)", T2, "Valeurs", 2760, 1800, 1335, 495},
    {Ctl::Label, "Label11(0)", "Frame7(0)", "mm papier", 120, 240, 1095, 225},
    {Ctl::Label, "Label4(0)", T2, "No de couleur", 2760, 2400, 1395, 255},
    {Ctl::TextBox, "Text10", T2, "", 4200, 2280, BW, BH},

    // Tab 3: the attachment.
    {Ctl::Frame, "Frame4", T3, "Type d'attache", 3240, 480, 1575, 735},
    {Ctl::Image, "Image7(0)", "Frame4", "MapsSymbol7", 120, 240, P, P, Border},
    {Ctl::Image, "Image7(1)", "Frame4", "MapsSymbol7.grey", 120, 240, P, P, Border},
    {Ctl::Image, "Image8(0)", "Frame4", "MapsSymbol8", 600, 240, P, P, Border},
    {Ctl::Image, "Image8(1)", "Frame4", "MapsSymbol8.grey", 600, 240, P, P, Border},
    {Ctl::Image, "Image9(0)", "Frame4", "MapsSymbol9", 1080, 240, P, P, Border},
    {Ctl::Image, "Image9(1)", "Frame4", "MapsSymbol9.grey", 1080, 240, P, P, Border},
    {Ctl::TextBox, "Text11", T3, "", 2280, 1200, BW, BH},
    {Ctl::Frame, "Frame7(2)", T3, "Valeurs", 2760, 1800, 1335, 495},
    {Ctl::Label, "Label11(2)", "Frame7(2)", "mm papier", 120, 240, 1095, 225},
    {Ctl::Label, "Label4(2)", T3, "No de couleur", 2760, 2400, 1395, 255},
    {Ctl::TextBox, "Text12", T3, "", 4200, 2280, BW, BH},

    // Under the tab control.
    {Ctl::Button, "Command1", nullptr, "Choisir", 120, 2880, 975, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1200, 2880, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 2760, 2880, 975, 375, Default},
};

// Annuler, then the boxes and the buttons, then the tab control.
const char *const kTabOrder[] = {
    "CmdCancel", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
    "Text11", "Text12", "Command1", "cmdAbout", "cmdOK", "SSTab1",
};

using K = SketchRow::Kind;

// The preview sketches, in twips on their tab page; widths in pixels.
const SketchRow kSketches[] = {
    // Tab 2: the field arrow, pointing left, its tip at 1200,1380.
    {K::Line, "Line6(8)", T2, 1200, 1380, 2040, 1080, 2},
    {K::Line, "Line6(7)", T2, 1200, 1380, 2040, 1560, 2},
    {K::Line, "Line6(0)", T2, 2040, 1080, 2040, 1560, 2},
    {K::Line, "Line1(0)", T2, 1500, 1370, 1920, 1260, 15},
    {K::Line, "Line1(1)", T2, 1260, 1380, 2040, 1560, 5},
    {K::Line, "Line1(2)", T2, 1320, 1380, 2040, 1080, 5},
    {K::Line, "Line1(3)", T2, 2040, 1120, 2040, 1530, 10},
    {K::Line, "Line1(4)", T2, 1680, 1380, 1920, 1440, 15},
    {K::Line, "Line1(5)", T2, 1920, 1200, 1920, 1440, 14},
    {K::Line, "Line6(10)", T2, 1200, 1800, 1200, 960, 4},
    {K::Line, "Line7(12)", T2, 1170, 840, 1170, 480},
    {K::Line, "Line7(13)", T2, 1200, 840, 1200, 480},
    {K::Line, "Line7(23)", T2, 1320, 600, 840, 600},
    {K::Line, "Line7(14)", T2, 1080, 1800, 600, 1800},
    {K::Line, "Line7(15)", T2, 1080, 960, 600, 960},
    {K::Line, "Line7(16)", T2, 720, 1920, 720, 840},
    {K::Line, "Line7(28)", T2, 2580, 1080, 2220, 1080},
    {K::Line, "Line7(21)", T2, 2580, 1560, 2220, 1560},
    {K::Line, "Line7(17)", T2, 2460, 1680, 2460, 960},
    {K::Line, "Line7(22)", T2, 1200, 2280, 1200, 1920},
    {K::Line, "Line7(29)", T2, 2040, 2280, 2040, 1680},
    {K::Line, "Line7(11)", T2, 2160, 2160, 1080, 2160},

    // Tab 3: the attachment symbol in the square 720,840 - 1800,1920.
    {K::Line, "Line5(2)", T3, 1800, 1920, 720, 840, 2},
    {K::Line, "Line5(3)", T3, 1800, 840, 720, 1920, 2},
    {K::Circle, "Shape1", T3, 720, 840, 1095, 1095, 3},
    {K::Circle, "Shape2", T3, 960, 1080, 615, 615, 48},
    {K::Line, "Line7(2)", T3, 2400, 2040, 2400, 720},
    {K::Line, "Line7(0)", T3, 2520, 840, 1920, 840},
    {K::Line, "Line7(1)", T3, 2520, 1920, 1920, 1920},
};

// The arrow picker under this window's names: pairs Image1 to Image6 in
// Frame3, the mark Line6(10) with its dimensions and Text6, Text8.
const PickerTable kArrowPicker = arrowpicker::table(
    {1, "Line6(10)", {"Line7(16)", "Line7(14)", "Line7(15)"}, {"Line7(23)", "Line7(12)", "Line7(13)"},
     {"Text6", "Text8"}},
    "1");

// The first list pairs each picture with its setting value, the second names the sketch parts that
// belong to each picture. Value 1 is Image7 with the two crossing lines Line5(2) and Line5(3), 2
// is Image8 with Shape1, and 3 is Image9 with Shape2. The dimension lines Line7(0) to Line7(2) are
// not listed, as they belong to no single style.
const PickerTable kAttachPicker = {
    {{"Image7", "1"}, {"Image8", "2"}, {"Image9", "3"}},
    {
        {"Line5(2)", {"Image7"}},
        {"Line5(3)", {"Image7"}},
        {"Shape1", {"Image8"}},
        {"Shape2", {"Image9"}},
    },
    "1",
};

const CaptionRow kLoadCaptions[] = {
    {"Command1", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"", 804},
};

// One number per tab, in page order; the count must match the four titles in the SSTab1 row.
const int kTabTitles[] = {1283, 1284, 387, 448};

const CaptionRow kTab0[] = {{"Label3", 1288}};
const CaptionRow kTab1[] = {{"Label5", 1287}, {"Label2", 857}, {"Label1", 1286}, {"Label6", 1285}};
// Tabs 2 and 3 use the same numbers 321, 722 and 861, because their value frames and colour labels
// carry the same wording.
const CaptionRow kTab2[] = {{"Frame3", 831}, {"Frame7(0)", 321}, {"Label11(0)", 722}, {"Label4(0)", 861}};
const CaptionRow kTab3[] = {{"Frame4", 829}, {"Frame7(2)", 321}, {"Label11(2)", 722}, {"Label4(2)", 861}};
// Indexed by tab page, so the order must follow T0 to T3. The spans only point at the arrays
// above, which must therefore live as long as the table does.
const std::span<const CaptionRow> kTabCaptions[] = {kTab0, kTab1, kTab2, kTab3};
const TabbedCaptions kCaptions = {kLoadCaptions, kTabTitles, kTabCaptions};

// The names must match the button rows of kControls exactly, including the capital in CmdCancel.
// The picker pictures have no row here.
const ClickRow<CMapsForm> kClicks[] = {
    {"Command1", &CMapsForm::Command1_Click},
    {"cmdAbout", &CMapsForm::cmdAbout_Click},
    {"CmdCancel", &CMapsForm::CmdCancel_Click},
    {"cmdOK", &CMapsForm::cmdOK_Click},
};

} // namespace

CMapsForm::CMapsForm() : PageForm(mapsPage)
{
    // Must come before buildControls, whose Image rows refer to the pictures by names such as
    // MapsSymbol1. registerOnce keeps a second window from registering them again.
    pictures::registerOnce(mapspictures::registerAll);
    setWindowTitle(QStringLiteral("Maps"));
    shellpictures::setWindowIcon(this, shellpictures::MapsIcon);
    // A sizable window with minimise and maximise boxes, unlike the other
    // product pages; its controls keep their places when it is resized.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // 5040 by 3375 twips, or 336 by 225 pixels at 96 dpi. The bottom buttons end at 2880 + 375 =
    // 3255, which leaves a margin of 120.
    setClientSizeTwips(5040, 3375, false);
    buildControls(this, kControls);
    // Follows buildControls because the sketch rows name the tab pages T2 and T3 as their parents.
    buildSketch(this, kSketches);
    // Can be looked up only once the controls are built; Form_Load and CaptionCurrentTab rely on
    // this pointer.
    m_tabs = control<TabDialog>(QStringLiteral("SSTab1"));

    chainTabOrder(this, kTabOrder);

    // The setting key is also the lookup name: arrowPicker() and attachPicker() ask for these same
    // two strings, so a key changed here must change there too. The pickers come after the
    // controls and sketches, since their tables name parts of both.
    addPicker("xm_typ_fl", kArrowPicker);
    addPicker("xm_typ_ac", kAttachPicker);
    connectClicks<CMapsForm>(this, kClicks);
}

void CMapsForm::Form_Load()
{
    // The callback captions a tab again whenever it becomes current; it captures this, so it must
    // not outlive the window.
    captionTabbedLoad(m_tabs, kCaptions, [this] { SSTab1_Click(); });

    // The stored values go in before bindRules, so the controls are already filled when the rules
    // are bound.
    fillControls(loadSection());
    bindRules();
}

void CMapsForm::SSTab1_Click()
{
    CaptionCurrentTab();
}

// Uses the per-tab table alone: the buttons under the tabs and the tab titles are set in Form_Load
// and not touched here.
void CMapsForm::CaptionCurrentTab()
{
    captionCurrentTab(this, m_tabs, kTabCaptions);
}

// k counts from 1 in the order of the picker's pairs, so 2 means Image2. It is passed on without a
// range check here.
void CMapsForm::SelectArrowType(int k)
{
    arrowPicker()->selectNth(k);
}

// Counts from 1 through kAttachPicker: 3 selects Image9, whose sketch part is Shape2. The number
// equals the setting value only because the pairs are listed in the order 1, 2, 3.
void CMapsForm::SelectAttachType(int k)
{
    attachPicker()->selectNth(k);
}

// These four exist so that kClicks can hold pointers to members of CMapsForm; the work itself is
// done by the functions they call, which CMetalForm uses as well.
void CMapsForm::Command1_Click() { returnToMenu(); }
void CMapsForm::cmdAbout_Click() { showAbout(); }
void CMapsForm::CmdCancel_Click() { cancel(); }
void CMapsForm::cmdOK_Click() { ok(); }
