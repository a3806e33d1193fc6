/*
 * Describes the steel page as tables that metalPage hands to the shared page code: kMetal for
 * loading and filling, kLines for writing, kRules for the boxes. The same keys appear in two
 * orders, by kind of line in kMetal and by column in kLines, so rows are matched by key and
 * control name, never by position.
 */
#include "pages/products/varmetal.h"

#include "pages/products/metalform.h"

using namespace settings;
using fieldrules::Rule;
using fieldrules::RuleBinding;
using lisp::Line;
using lisp::LineRow;
using lisp::When;

// Shared through metalPage, which stores its address; it therefore needs static storage and
// external linkage.
settings::Values VarMetal;

namespace {

// Read row by row of the window's grid: layer, colour, linetype.
const SettingRow kMetal[] = {
    {"xm_typ_layer", whole(1), "Check1", Fill::CheckNonZero},
    {"xm_lay_metal", text("Metal_coupe"), "Text1"},
    {"xm_co_metal", whole(6), "Text5"},
    {"xm_tl_metal", text("Continuous"), "Text9"},
    {"xm_lay_axes", text("Metal_axes"), "Text2"},
    {"xm_co_axes", whole(1), "Text6"},
    {"xm_tl_axes", text("Axes"), "Text10"},
    {"xm_lay_vu", text("Metal_vu"), "Text3"},
    {"xm_co_vu", whole(3), "Text7"},
    {"xm_tl_vu", text("Continuous"), "Text11"},
    {"xm_lay_cach", text("Metal_cache"), "Text4"},
    {"xm_co_cach", whole(7), "Text8"},
    {"xm_tl_cach", text("Cache"), "Text12"},
};
// One drawing type plus four kinds of line with three settings each: 1 + 4 x 3 = 13. The boxes are
// numbered down the columns, so the kind in row n uses Text n, n + 4 and n + 8; the axes, row 2,
// have Text2, Text6 and Text10. kLines has 14 rows because xm_typ_layer takes two, with opposite
// conditions on Check1, so that one of them is written and the file gets 13 settings. The default
// 1 ticks Check1, which gives the single layer. A default changed here must be changed in kRules
// too, where the boxes repeat the same values.
static_assert(std::size(kMetal) == 13);

// The file goes column by column: the drawing type, the four layer names,
// the four colours, the four linetypes. Every line is written whatever the
// drawing type, the hidden layer boxes included.
const LineRow kLines[] = {
    {"xm_typ_layer", Line::Literal, When::CheckZero, "Check1", "0",
     "Type de dessin du métal - une couche par élément"},
    {"xm_typ_layer", Line::Literal, When::CheckNotZero, "Check1", "1",
     "Type de dessin du métal - une couche unique"},
    {"xm_lay_metal", Line::Quoted, When::Always, "Text1", nullptr, "Nom de la couche du profilé"},
    {"xm_lay_axes", Line::Quoted, When::Always, "Text2", nullptr, "Nom de la couche de l'axe"},
    {"xm_lay_vu", Line::Quoted, When::Always, "Text3", nullptr, "Nom de la couche des traits vus"},
    {"xm_lay_cach", Line::Quoted, When::Always, "Text4", nullptr, "Nom de la couche des traits cachés"},
    {"xm_co_metal", Line::Bare, When::Always, "Text5", nullptr, "Couleur de la couche du profilé"},
    {"xm_co_axes", Line::Bare, When::Always, "Text6", nullptr, "Couleur de la couche de l'axe"},
    {"xm_co_vu", Line::Bare, When::Always, "Text7", nullptr, "Couleur de la couche des traits vus"},
    {"xm_co_cach", Line::Bare, When::Always, "Text8", nullptr, "Couleur de la couche des traits cachés"},
    {"xm_tl_metal", Line::Quoted, When::Always, "Text9", nullptr, "Type de ligne de la couche du profilé"},
    {"xm_tl_axes", Line::Quoted, When::Always, "Text10", nullptr, "Type de ligne de la couche de l'axe"},
    {"xm_tl_vu", Line::Quoted, When::Always, "Text11", nullptr, "Type de ligne de la couche des traits vus"},
    {"xm_tl_cach", Line::Quoted, When::Always, "Text12", nullptr,
     "Type de ligne de la couche des traits cachés"},
};

// Colours take any number, 300 and 2,5 included: no limit, no whole-number test.
const RuleBinding kRules[] = {
    {"Text1", Rule::TextDefault, "Metal_coupe"},
    {"Text2", Rule::TextDefault, "Metal_axes"},
    {"Text3", Rule::TextDefault, "Metal_vu"},
    {"Text4", Rule::TextDefault, "Metal_cache"},
    {"Text5", Rule::Number, "6"},
    {"Text6", Rule::Number, "1"},
    {"Text7", Rule::Number, "3"},
    {"Text8", Rule::Number, "7"},
    {"Text9", Rule::TextDefault, "Continuous"},
    {"Text10", Rule::TextDefault, "Axes"},
    {"Text11", Rule::TextDefault, "Continuous"},
    {"Text12", Rule::TextDefault, "Cache"},
};

} // namespace

// No fill order is given, unlike on the Maps page, so that member keeps its default. The tables
// are referred to, not owned, and must stay at namespace scope for as long as the page is used.
// The create entry is the reason for including metalform.h: the template needs the window class.
constinit const PageDefinition metalPage = {
    .word = "VMetal",
    .windowClass = "CMetalForm",
    .create = &forms::create<CMetalForm>,
    .readSection = "Var_metal",
    .file = {"Var_Metal", "VAR_MET.LSP", kMetal, kLines},
    .rules = kRules,
    .load = SectionLoad::WindowLoadAfterPaths,
    .values = &VarMetal,
};
