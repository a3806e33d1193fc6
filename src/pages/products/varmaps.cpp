/*
 * Binds each Maps setting to a window control, a default, a Lisp variable and a box rule, all as
 * data that mapsPage gathers for the shared page code. Loading follows kMaps into VarMaps and
 * filling follows kFillOrder; writing follows kLines, which takes its values from the window's
 * controls. The tables meet only through key strings and control names, so renaming either means
 * changing it in every table that uses it.
 */
#include "pages/products/varmaps.h"

#include "pages/products/mapsform.h"

using namespace settings;

// One object for the whole program: mapsPage keeps its address, so it must have static storage and
// stay outside the unnamed namespace to match the extern declaration.
settings::Values VarMaps;

namespace {

// The two styles are shown by the window's pickers (Fill::None here).
const SettingRow kMaps[] = {
    {"ep_poly_maps", real(1.5), "Text1"},
    {"maps_color_champ", whole(7), "Text4"},
    {"maps_color_recou", whole(1), "Text5"},
    {"maps_color_barre", whole(3), "Text2"},
    {"maps_tl_sup", text("CACHE"), "Text3"},
    {"xm_typ_fl", whole(1), "Frame3", Fill::None},
    {"xm_lg_fl", whole(6), "Text9"},
    {"xm_la_fl", whole(4), "Text7"},
    {"xm_la_bfl", whole(6), "Text8"},
    {"xm_ep_bfl", whole(0), "Text6"},
    {"xm_color_fl", whole(3), "Text10"},
    {"xm_typ_ac", whole(1), "Frame4", Fill::None},
    {"xm_color_ac", whole(6), "Text12"},
    {"xm_la_ac", whole(6), "Text11"},
};
// Twelve boxes and two pickers make 14. A new key also needs its row in kLines and its place in
// kFillOrder, and a new box its rule in kRules, as the present ones have; this count covers kMaps
// alone.
static_assert(std::size(kMaps) == 14);

using lisp::Line;
using lisp::LineRow;
using lisp::When;

// For rows whose value is fixed in the fifth column: with Image4(0) visible, x_typ_fl gets 4 and
// var.ini keeps it under xm_typ_fl.
constexpr auto Lit = Line::Literal;
// For numbers typed in a box; the fifth column is then nullptr, because the fourth names the box
// that supplies the value.
constexpr auto Bare = Line::Bare;
// For the linetype name: without quotes Lisp would read CACHE as a symbol, not as a string.
constexpr auto Quoted = Line::Quoted;

// VAR_MAPS.LSP in file order, which is not the load order. The arrow and
// attachment keys carry the Maps prefix in var.ini only: the add-on reads
// the same variables as from the rebar page's file. A picker's row tests the
// selected picture (index 0) of its pair.
const LineRow kLines[] = {
    {"ep_poly_maps", Bare, When::Always, "Text1", nullptr, "Epaisseur de la ligne de définition des éléments"},
    {"maps_color_barre", Bare, When::Always, "Text2", nullptr, "Couleur de la barre d'armature"},
    {"maps_tl_sup", Quoted, When::Always, "Text3", nullptr, "Type de ligne nappe sup"},
    {"maps_color_champ", Bare, When::Always, "Text4", nullptr, "Couleur du champ"},
    {"maps_color_recou", Bare, When::Always, "Text5", nullptr, "Couleur des zones de recouvrements"},
    {"x_ep_bfl", Bare, When::Always, "Text6", nullptr, "Epaisseur de la marque de la fléche", " ", "xm_ep_bfl"},
    {"x_la_fl", Bare, When::Always, "Text7", nullptr, "Largeur de la fléche", " ", "xm_la_fl"},
    {"x_la_bfl", Bare, When::Always, "Text8", nullptr, "Largeur de la marque d'arrêt", " ", "xm_la_bfl"},
    {"x_lg_fl", Bare, When::Always, "Text9", nullptr, "Longueur de la fléche", " ", "xm_lg_fl"},
    {"x_color_fl", Bare, When::Always, "Text10", nullptr, "Couleur de la fléche", " ", "xm_color_fl"},
    {"x_la_ac", Bare, When::Always, "Text11", nullptr, "Largeur de l'attache", " ", "xm_la_ac"},
    {"x_color_ac", Bare, When::Always, "Text12", nullptr, "Couleur de l'attache", " ", "xm_color_ac"},
    {"x_typ_fl", Lit, When::Visible, "Image1(0)", "1", "Style de la fléche des champ - < ouverte avec marque", " ",
     "xm_typ_fl"},
    {"x_typ_fl", Lit, When::Visible, "Image2(0)", "2", "Style de la fléche des champ - < fermée avec marque", " ",
     "xm_typ_fl"},
    {"x_typ_fl", Lit, When::Visible, "Image3(0)", "3", "Style de la fléche des champ - < pleine avec marque", " ",
     "xm_typ_fl"},
    {"x_typ_fl", Lit, When::Visible, "Image4(0)", "4", "Style de la fléche des champ - < ouverte sans marque", " ",
     "xm_typ_fl"},
    {"x_typ_fl", Lit, When::Visible, "Image5(0)", "5", "Style de la fléche des champ - < fermée sans marque", " ",
     "xm_typ_fl"},
    {"x_typ_fl", Lit, When::Visible, "Image6(0)", "6", "Style de la fléche des champ - < pleine sans marque", " ",
     "xm_typ_fl"},
    {"x_typ_ac", Lit, When::Visible, "Image7(0)", "1", "Style d'accrochage - croix", " ", "xm_typ_ac"},
    {"x_typ_ac", Lit, When::Visible, "Image8(0)", "2", "Style d'accrochage - rond vide", " ", "xm_typ_ac"},
    {"x_typ_ac", Lit, When::Visible, "Image9(0)", "3", "Style d'accrochage - rond plein", " ", "xm_typ_ac"},
};
// Twelve box rows, six arrow styles and three attachment styles make 21. With one picture selected
// in each picker, 12 + 1 + 1 = 14 of them are written, one for each key of kMaps.
static_assert(std::size(kLines) == 21);

using fieldrules::Rule;

// An emptied linetype box takes back "Cache", not the loader's "CACHE".
const fieldrules::RuleBinding kRules[] = {
    {"Text1", Rule::PointReal, 1.5},
    {"Text2", Rule::Colour, "3"},
    {"Text3", Rule::TextDefault, "Cache"},
    {"Text4", Rule::Colour, "7"},
    {"Text5", Rule::Colour, "1"},
    {"Text6", Rule::PointReal, "0"},
    {"Text7", Rule::PointReal, "4"},
    {"Text8", Rule::PointReal, "6"},
    {"Text9", Rule::PointReal, "6"},
    {"Text10", Rule::Colour, "3"},
    {"Text11", Rule::PointReal, "6"},
    {"Text12", Rule::Colour, "6"},
};

// The window fills its boxes, then its two pickers.
const char *const kFillOrder[] = {
    "ep_poly_maps", "maps_color_barre", "maps_tl_sup", "maps_color_champ", "maps_color_recou", "xm_ep_bfl",
    "xm_la_fl", "xm_la_bfl", "xm_lg_fl", "xm_color_fl", "xm_la_ac", "xm_color_ac", "xm_typ_fl", "xm_typ_ac",
};

} // namespace

// Built at compile time, so other static initialisers may refer to it whatever their order. It has
// external linkage only because the included header declares it extern; a plain const here would
// be local to the file. The initialisers must keep the member order of PageDefinition.
constinit const PageDefinition mapsPage = {
    .word = "VMaps",
    .windowClass = "CMapsForm",
    .create = &forms::create<CMapsForm>,
    .readSection = "Var_maps",
    .file = {"Var_Maps", "VAR_MAPS.LSP", kMaps, kLines},
    .rules = kRules,
    .fillOrder = kFillOrder,
    .load = SectionLoad::WindowLoadAfterPaths,
    .values = &VarMaps,
};
