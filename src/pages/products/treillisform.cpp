#include "pages/products/treillisform.h"

#include "pages/common/captions.h"
#include "pages/common/fieldrules.h"
#include "pages/common/pageform.h"
#include "pages/common/symbolpicker.h"
#include "pages/common/symbolpictures.h"
#include "pages/products/vartreil.h"
#include "platform/tabdialog.h"
#include "shell/captionfit.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/shellpictures.h"
#include "shell/pictures.h"

#include <QPainter>
#include <cmath>

namespace {

using namespace ctlflag;

constexpr const char *T0 = "SSTab1:0";
constexpr const char *T1 = "SSTab1:1";
constexpr const char *T2 = "SSTab1:2";
constexpr const char *T3 = "SSTab1:3";

// Containers come first; the Tab order is set apart (kTabOrder). On tab 1
// the sketch is made before the boxes so that the boxes lie over its lines.
// Check1 lies below the tab control and the eight mesh types 0 to 7 right of
// the client area: they are loaded and written, never seen.
const ControlRow kControls[] = {
    {Ctl::Tabs, "SSTab1", nullptr, "4|Pastille|Recouvrement|Marque|Générale", 0, 0, 4455, 2535},

    // Tab 0 "Pastille".
    {Ctl::Frame, "Cadre2", T0, "Orientation", 120, 360, 1575, 855},
    {Ctl::Image, "Image1(0)", "Cadre2", "treil.numberTurned", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image1(1)", "Cadre2", "treil.numberTurned.grey", 120, 240, 375, 375, Border},
    {Ctl::Image, "Image2(0)", "Cadre2", "treil.numberUpright", 840, 240, 375, 375, Border},
    {Ctl::Image, "Image2(1)", "Cadre2", "treil.numberUpright.grey", 840, 240, 375, 375, Border},
    {Ctl::Label, "Label1(0)", "Cadre2", "Origine", 120, 600, 720, 240},
    {Ctl::Label, "Label1(1)", "Cadre2", "Verticale", 840, 600, 720, 240},
    {Ctl::Label, "Etiquette5", T0, "Facteur d'insertion", 120, 1440, 1740, 255},
    {Ctl::TextBox, "Text3", T0, "1", 1920, 1440, 495, 360},

    // Tab 1 "Recouvrement": four overlapping sheets with their diagonals and
    // the marks of the two overlaps.
    {Ctl::Shape, "Shape1(2)", T1, "", 120, 480, 1335, 735},
    {Ctl::Shape, "Shape1(3)", T1, "", 1200, 480, 1335, 735},
    {Ctl::Shape, "Shape1(0)", T1, "", 120, 1080, 1335, 735},
    {Ctl::Shape, "Shape1(1)", T1, "", 1200, 1080, 1335, 735},
    {Ctl::Line, "Line1(6)", T1, "", 120, 1200, 1320, -720},
    {Ctl::Line, "Line1(7)", T1, "", 120, 1800, 1320, -720},
    {Ctl::Line, "Line1(8)", T1, "", 1200, 1200, 1320, -720},
    {Ctl::Line, "Line1(9)", T1, "", 1200, 1800, 1320, -720},
    {Ctl::Line, "Line1(0)", T1, "", 2640, 1080, 480, 0},
    {Ctl::Line, "Line1(1)", T1, "", 2640, 1200, 480, 0},
    {Ctl::Line, "Line1(4)", T1, "", 3000, 960, 0, 360},
    {Ctl::Line, "Line1(2)", T1, "", 1200, 1920, 0, 360},
    {Ctl::Line, "Line1(3)", T1, "", 1440, 1920, 0, 360},
    {Ctl::Line, "Line1(5)", T1, "", 1080, 2160, 600, 0},
    {Ctl::Label, "Etiquette1", T1, "Transversal [cm]", 2640, 480, 1740, 240},
    {Ctl::TextBox, "Text1", T1, "", 2880, 720, 735, 360},
    {Ctl::Label, "Etiquette3", T1, "Longitudinal [cm]", 2457, 2106, 1920, 240},
    {Ctl::TextBox, "Text2", T1, "", 1680, 2040, 735, 360},

    // Tab 2 "Marque": the mesh types 8 and 9, one group across the tabs.
    {Ctl::Option, "Option11", T2, "Treillis standard", 240, 600, 1455, 255, Selected},
    {Ctl::Option, "Option12", T2, "Anciennes versions", 240, 960, 2055, 255},

    // Tab 3 "Générale".
    {Ctl::Frame, "Frame1", T3, "Nappe", 120, 360, 1695, 975},
    {Ctl::Option, "Option4", "Frame1", "Supérieure", 120, 240, 1455, 255},
    {Ctl::Option, "Option3", "Frame1", "Inférieure", 120, 600, 1335, 255},
    {Ctl::Check, "Check1", T3, "Cotation entre plaques lors de la pose par champ", 120, 3120, 2775, 495},

    // Under the tabs.
    {Ctl::Button, "Command1", nullptr, "Choisir", 120, 2640, 975, 375},
    {Ctl::Button, "cmdAbout", nullptr, "A propos", 1200, 2640, 975, 375},
    {Ctl::Button, "cmdOK", nullptr, "OK", 2280, 2640, 975, 375, Default},
    {Ctl::Button, "CmdCancel", nullptr, "Annuler", 3360, 2640, 975, 375},

    // The mesh types 0 to 7, a group of the window itself.
    {Ctl::Option, "Option8", nullptr, "Artec 500", 6840, 240, 1455, 255},
    {Ctl::Option, "Option1", nullptr, "Artec plus", 6840, 480, 1455, 255},
    {Ctl::Option, "Option2", nullptr, "Artec standard", 6840, 720, 1455, 255},
    {Ctl::Option, "Option10", nullptr, "ATM", 6840, 960, 1455, 255},
    {Ctl::Option, "Option7", nullptr, "Static", 6840, 1200, 1455, 255},
    {Ctl::Option, "Option9", nullptr, "Topa-M", 6840, 1440, 1455, 255},
    {Ctl::Option, "Option6", nullptr, "Bimatte / Armatte", 6840, 1680, 1455, 255},
    {Ctl::Option, "Option5", nullptr, "Forwa", 6840, 1920, 1455, 255},
};

// Annuler first, so that the window opens with the focus on it.
const char *const kTabOrder[] = {
    "CmdCancel", "Text3",    "Text1",    "Text2",   "Option4", "Option3", "Check1",
    "cmdOK",     "cmdAbout", "SSTab1",   "Command1", "Option11", "Option12", "Option10",
    "Option9",   "Option1",  "Option2",  "Option5", "Option6", "Option7", "Option8",
};

const CaptionRow kLoadCaptions[] = {
    {"Command1", 520}, {"cmdAbout", 713}, {"CmdCancel", 300}, {"", 688},
};

const int kTabTitles[] = {809, 968, 388, 315};

// Tab 2 also captions the mesh types that are never seen; "Treillis
// standard" shares the entry of Artec 500.
const CaptionRow kTab0[] = {{"Cadre2", 457}, {"Label1(0)", 854}, {"Label1(1)", 853}, {"Etiquette5", 862}};
const CaptionRow kTab1[] = {{"Etiquette1", 977}, {"Etiquette3", 978}};
const CaptionRow kTab2[] = {
    {"Option8", 975}, {"Option1", 970}, {"Option2", 971}, {"Option10", 1971}, {"Option7", 974},
    {"Option9", 969}, {"Option6", 851}, {"Option5", 972}, {"Option11", 975}, {"Option12", 2150},
};
const CaptionRow kTab3[] = {{"Frame1", 420}, {"Option4", 822}, {"Option3", 823}, {"Check1", 976}};
const std::span<const CaptionRow> kTabCaptions[] = {kTab0, kTab1, kTab2, kTab3};
const TabbedCaptions kCaptions = {kLoadCaptions, kTabTitles, kTabCaptions};

// Every orientation but 0 is the upright one.
const PickerTable kOrientationPicker = {
    {{"Image1", "0"}, {"Image2", "1"}},
    {},
    "0",
    "Image2",
};

const ClickRow<CTreillisForm> kClicks[] = {
    {"Command1", &CTreillisForm::Command1_Click},
    {"cmdAbout", &CTreillisForm::cmdAbout_Click},
    {"cmdOK", &CTreillisForm::cmdOK_Click},
    {"CmdCancel", &CTreillisForm::CmdCancel_Click},
};

// A number bubble: an octagon holding the digit 1, upright or turned a
// quarter turn to the left so that it reads upwards. Drawn on the 21 x 21
// grid the pictures were designed at.
void numberBubble(QPainter &p, bool upright, const QColor &ink)
{
    QPolygonF octagon;
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45.0 * k) * M_PI / 180.0;
        octagon << QPointF(10.5 + 8.5 * std::cos(a), 10.5 + 8.5 * std::sin(a));
    }
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(octagon);
    symbolpictures::drawBubbleDigit(p, upright, ink);
}

// `offered`: the picture offered for clicking, embossed.
void paintBubble(QPainter &p, const QRectF &r, bool upright, bool offered)
{
    pictures::paintOnButtonFace(p, r, pictures::centredGrid(r, 21.0), offered,
                                [upright](QPainter &p, const QColor &ink) { numberBubble(p, upright, ink); });
}

// The four orientation pictures.
void registerTreillisPictures()
{
    for (bool upright : {false, true}) {
        const QString base = upright ? QStringLiteral("treil.numberUpright") : QStringLiteral("treil.numberTurned");
        pictures::registerPicture(base, [upright](QPainter &p, const QRectF &r) { paintBubble(p, r, upright, false); });
        pictures::registerPicture(base + QStringLiteral(".grey"),
                                  [upright](QPainter &p, const QRectF &r) { paintBubble(p, r, upright, true); });
    }
}

} // namespace

CTreillisForm::CTreillisForm() : PageForm(treilPage)
{
    pictures::registerOnce(registerTreillisPictures);
    setWindowTitle(QStringLiteral("Treillis"));
    shellpictures::setWindowIcon(this, shellpictures::TreillisIcon);
    setClientSizeTwips(4560, 3105);
    buildControls(this, kControls);
    m_tabs = control<TabDialog>(QStringLiteral("SSTab1"));

    // The tab control moves with its headers, which follow it in the chain.
    chainTabOrder(this, kTabOrder);
    // The chain is a ring; the window opens on its first control.
    control(QString::fromLatin1(kTabOrder[0]))->setFocus(Qt::OtherFocusReason);

    addPicker("choi_mod_tnum", kOrientationPicker);
    connectClicks<CTreillisForm>(this, kClicks);
}

void CTreillisForm::Form_Load()
{
    captionTabbedLoad(m_tabs, kCaptions, [this] { SSTab1_Click(); });
    // Four titles share the width: a long one would be cut.
    fitTabCaptions(m_tabs);

    const settings::Values &values = loadSection();
    m_tabs->setTab(0);
    fillControls(values);
    bindRules();
}

void CTreillisForm::SSTab1_Click()
{
    CaptionCurrentTab();
}

void CTreillisForm::CaptionCurrentTab()
{
    captionCurrentTab(this, m_tabs, kTabCaptions);
}

void CTreillisForm::Command1_Click() { returnToMenu(); }
void CTreillisForm::cmdAbout_Click() { showAbout(); }
void CTreillisForm::cmdOK_Click() { ok(); }
void CTreillisForm::CmdCancel_Click() { cancel(); }
