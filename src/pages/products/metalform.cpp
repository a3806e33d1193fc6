#include "pages/products/metalform.h"

#include "pages/products/varmetal.h"
#include "platform/tabdialog.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/shellpictures.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using namespace ctlflag;

constexpr const char *T0 = "SSTab1:0";
constexpr int BH = 285;  // every box

// In Tab order but for the tab control's own place, which comes after OK:
// its pages must exist before their controls, so the controls that go before
// it are moved ahead of it once built.
const ControlRow kControls[] = {
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 4800, 2640, 975, 375, Default},
    {Ctl::Tabs, "SSTab1", nullptr, "1|Général", 0, 0, 5745, 2535},
    {Ctl::Label, "Label1(1)", T0, "Profilé", 240, 600, 1185, 195},
    {Ctl::Label, "Label1(0)", T0, "Axes", 240, 960, 1185, 195},
    {Ctl::Label, "Label1(2)", T0, "Trait vu", 240, 1320, 1185, 195},
    {Ctl::Label, "Label1(3)", T0, "Trait caché", 240, 1680, 1185, 195},
    {Ctl::Frame, "Frame1(1)", T0, "Couche", 1440, 360, 1695, 1695},
    {Ctl::TextBox, "Text1", "Frame1(1)", "", 120, 240, 1455, BH},
    {Ctl::TextBox, "Text2", "Frame1(1)", "", 120, 600, 1455, BH},
    {Ctl::TextBox, "Text3", "Frame1(1)", "", 120, 960, 1455, BH},
    {Ctl::TextBox, "Text4", "Frame1(1)", "", 120, 1320, 1455, BH},
    {Ctl::Frame, "Frame1(2)", T0, "Couleur", 3240, 360, 855, 1695},
    {Ctl::TextBox, "Text5", "Frame1(2)", "", 120, 240, 615, BH},
    {Ctl::TextBox, "Text6", "Frame1(2)", "", 120, 600, 615, BH},
    {Ctl::TextBox, "Text7", "Frame1(2)", "", 120, 960, 615, BH},
    {Ctl::TextBox, "Text8", "Frame1(2)", "", 120, 1320, 615, BH},
    {Ctl::Frame, "Frame1(0)", T0, "Type ligne", 4200, 360, 1455, 1695},
    {Ctl::TextBox, "Text9", "Frame1(0)", "", 120, 240, 1215, BH},
    {Ctl::TextBox, "Text10", "Frame1(0)", "", 120, 600, 1215, BH},
    {Ctl::TextBox, "Text11", "Frame1(0)", "", 120, 960, 1215, BH},
    {Ctl::TextBox, "Text12", "Frame1(0)", "", 120, 1320, 1215, BH},
    {Ctl::Check, "Check1", T0, "Forcer les couleurs de la couche profilé", 240, 2160, 4335, 195},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1200, 2640, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 3720, 2640, 975, 375},
    {Ctl::Button, "Command1", nullptr, "<< Choix", 120, 2640, 975, 375},
};

// What goes between Annuler and the tab control; the grid row by row:
// layer, colour, linetype.
const char *const kBeforeTabs[] = {
    "CmdCancel", "Check1", "Text1", "Text5", "Text9", "Text2", "Text6", "Text10", "Text3",
    "Text7", "Text11", "Text4", "Text8", "Text12", "cmdAbout", "cmdOK",
};

const CaptionRow kButtonCaptions[] = {
    {"cmdAbout", 713}, {"CmdCancel", 300}, {"Command1", 520},
};
const int kTabTitles[] = {715};
const CaptionRow kTab0[] = {
    {"Label1(1)", 1924}, {"Label1(0)", 717}, {"Label1(2)", 1421}, {"Label1(3)", 1420},
    {"Frame1(1)", 1419}, {"Frame1(2)", 785}, {"Frame1(0)", 1047}, {"Check1", 1418},
};
const std::span<const CaptionRow> kTabCaptions[] = {kTab0};
const TabbedCaptions kCaptions = {kButtonCaptions, kTabTitles, kTabCaptions};

// Shown in per-element mode only; the profile's layer box always shows.
const char *const kLayerBoxes[] = {"Text2", "Text3", "Text4"};

const ClickRow<CMetalForm> kClicks[] = {
    {"Check1", &CMetalForm::Check1_Click},
    {"Command1", &CMetalForm::Command1_Click},
    {"cmdAbout", &CMetalForm::cmdAbout_Click},
    {"cmdOK", &CMetalForm::cmdOK_Click},
    {"CmdCancel", &CMetalForm::CmdCancel_Click},
};

} // namespace

CMetalForm::CMetalForm() : PageForm(metalPage)
{
    // The title is the same in every language: the catalogue never sets it.
    setWindowTitle(QStringLiteral("Métal"));
    shellpictures::setWindowIcon(this, shellpictures::MetalIcon);
    setClientSizeTwips(5880, 3135);
    buildControls(this, kControls);
    m_tabs = control<TabDialog>(QStringLiteral("SSTab1"));

    chainTabOrder(this, kBeforeTabs);
    connectClicks<CMetalForm>(this, kClicks);
}

void CMetalForm::Form_Load()
{
    // One tab: nothing to caption again on a tab change.
    captionTabbedLoad(m_tabs, kCaptions, nullptr);
    // The row titles are sized to their text, which fits before the frames.
    for (int i = 0; i < 4; ++i) {
        auto *label = control<QLabel>(QStringLiteral("Label1(%1)").arg(i));
        label->setWordWrap(false);
        label->adjustSize();
    }

    fillControls(loadSection());
    showLayerBoxes();
    bindRules();
}

void CMetalForm::showLayerBoxes()
{
    const bool single = control<QCheckBox>(QStringLiteral("Check1"))->checkState() != Qt::Unchecked;
    for (const char *name : kLayerBoxes)
        control(QString::fromLatin1(name))->setVisible(!single);
}

void CMetalForm::Check1_Click()
{
    showLayerBoxes();
}

void CMetalForm::Command1_Click() { returnToMenu(); }
void CMetalForm::cmdAbout_Click() { showAbout(); }
void CMetalForm::cmdOK_Click() { ok(); }
void CMetalForm::CmdCancel_Click() { cancel(); }
