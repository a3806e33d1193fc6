#include "pages/products/varripa.h"

#include "pages/products/ripaform.h"

using namespace settings;

settings::Values VarRipa;

namespace {

// The pickers' keys are filled by the window's pickers (Fill::None here).
// The drawing type has no default: an empty value stays empty and the window
// shows the starter-bar block for it. The comment list is read whole:
// Ajouter lets it grow past what one profile read returns.
const SettingRow kRipa[] = {
    {"fact_ins_past_r", whole(1), "Text8"},
    {"xr_typ_fl", whole(6), "Frame1", Fill::None},
    {"xr_lg_fl", real(3.5), "Text4"},
    {"xr_la_fl", real(1.2), "Text2"},
    {"xr_la_bfl", whole(6), "Text3"},
    {"xr_ep_bfl", whole(0), "Text1"},
    {"xr_color_fl", whole(2), "Text5"},
    {"xr_color_bl", whole(2), "Text9"},
    {"xr_typ_ra", whole(2), "Frame2", Fill::None},
    {"xr_color_ra", whole(7), "Text7"},
    {"xr_la_ra", whole(2), "Text6"},
    {"bloc_ty_ri", none(), nullptr, Fill::None},
    {"lst_comm_r", text("Attentes;B. dalle;B. radier;Voir A-A;Extérieur"), "LstModif1", Fill::ListSplit},
};
static_assert(std::size(kRipa) == 13);

using fieldrules::Rule;
using lisp::Line;
using lisp::LineRow;
using lisp::When;

constexpr auto Lit = Line::Literal;
constexpr auto Choice = Line::QuotedChoice;
constexpr auto Bare = Line::Bare;

// VAR_RIPA.LSP in file order. A setting of several rows writes the row whose
// condition holds; a picker's row tests the selected picture (index 0) of its
// pair.
const LineRow kLines[] = {
    {"bloc_ty_ri", Choice, When::Visible, "Image1(0)", "RIPAD", "Style de De-dudo - bloc dalle"},
    {"bloc_ty_ri", Choice, When::Visible, "Image2(0)", "RIPAA", "Style de De-dudo - bloc attente"},
    {"fact_ins_past_r", Bare, When::Always, "Text8", nullptr, "Facteur d'insertion du bloc de la pastille"},
    {"xr_typ_fl", Lit, When::Visible, "Image3(0)", "1", "Style de la fléche des champ - < ouverte avec marque"},
    {"xr_typ_fl", Lit, When::Visible, "Image4(0)", "2", "Style de la fléche des champ - < fermée avec marque"},
    {"xr_typ_fl", Lit, When::Visible, "Image5(0)", "3", "Style de la fléche des champ - < pleine avec marque"},
    {"xr_typ_fl", Lit, When::Visible, "Image6(0)", "4", "Style de la fléche des champ - < ouverte sans marque"},
    {"xr_typ_fl", Lit, When::Visible, "Image7(0)", "5", "Style de la fléche des champ - < fermée sans marque"},
    {"xr_typ_fl", Lit, When::Visible, "Image8(0)", "6", "Style de la fléche des champ - < pleine sans marque"},
    {"xr_lg_fl", Bare, When::Always, "Text4", nullptr, "Longueur de la fléche"},
    {"xr_la_fl", Bare, When::Always, "Text2", nullptr, "Largeur de la fléche"},
    {"xr_la_bfl", Bare, When::Always, "Text3", nullptr, "Largeur de la marque fléche"},
    {"xr_ep_bfl", Bare, When::Always, "Text1", nullptr, "Epaisseur de la marque fléche"},
    {"xr_color_fl", Bare, When::Always, "Text5", nullptr, "Couleur de la fléche"},
    {"xr_color_bl", Bare, When::Always, "Text9", nullptr, "Couleur du bloc"},
    {"xr_typ_ra", Lit, When::Visible, "Image9(0)", "1", "Style de raccord de la sortie des pastilles - croix"},
    {"xr_typ_ra", Lit, When::Visible, "Image10(0)", "2", "Style de raccord de la sortie des pastilles - rond vide"},
    {"xr_typ_ra", Lit, When::Visible, "Image11(0)", "3", "Style de raccord de la sortie des pastilles - rond plein"},
    {"xr_color_ra", Bare, When::Always, "Text7", nullptr, "Couleur du raccord de la sortie des pastilles"},
    {"xr_la_ra", Bare, When::Always, "Text6", nullptr, "Largeur du raccord de la sortie des pastilles"},
    {nullptr, Line::Comment, When::Always, nullptr, nullptr, "Liste des commantaires proposés"},
    {"lst_comm_r", Line::List, When::Always, "LstModif1", nullptr, nullptr},
};
static_assert(std::size(kLines) == 22);

// The colour boxes take any number: no cap at 255 on this page. Text9 is
// disabled and never takes the focus, so its rule never runs.
const fieldrules::RuleBinding kRules[] = {
    {"Text1", Rule::PointReal, "0"},
    {"Text2", Rule::PointReal, 1.2},
    {"Text3", Rule::PointReal, "6"},
    {"Text4", Rule::PointReal, 3.5},
    {"Text5", Rule::Number, "2"},
    {"Text6", Rule::PointReal, "2"},
    {"Text7", Rule::Number, "7"},
    {"Text8", Rule::PointReal, "1"},
    {"Text9", Rule::Number, "2"},
};

// The window fills its boxes, then its pickers, then the comment list.
const char *const kFillOrder[] = {
    "xr_ep_bfl", "xr_la_fl", "xr_la_bfl", "xr_lg_fl", "xr_color_fl", "xr_la_ra", "xr_color_ra",
    "fact_ins_past_r", "xr_color_bl", "bloc_ty_ri", "xr_typ_fl", "xr_typ_ra", "lst_comm_r",
};

} // namespace

constinit const PageDefinition ripaPage = {
    .word = "VRipa",
    .windowClass = "CRipaForm",
    .create = &forms::create<CRipaForm>,
    .readSection = "Var_ripa",
    .file = {"Var_Ripa", "VAR_RIPA.LSP", kRipa, kLines},
    .rules = kRules,
    .fillOrder = kFillOrder,
    .load = SectionLoad::WindowLoadAfterPaths,
    .values = &VarRipa,
};
