#include "pages/products/varprefa.h"

#include "pages/products/prefaform.h"

using namespace settings;

settings::Values VarPrefa;

namespace {

// The pickers' keys are filled by the window's pickers (Fill::None here).
// The brand and the layer have no default: an empty value stays empty, and
// the window shows Egcotec and "Prefa_" for it. The comment list is read
// whole: Ajouter lets it grow past what one profile read returns.
const SettingRow kPrefa[] = {
    {"ch_prefa", none(), nullptr, Fill::TextChoice,
     {{"EGCOTEC", "Option2"}, {"EBEA", "Option3"}, {"COMAX", "Option4"}, {nullptr, "Option2"}}},
    {"choi_mod_num_f", whole(0), "Cadre3", Fill::None},
    {"fact_ins_past_f", whole(1), "Text8"},
    {"xf_typ_fl", whole(6), "Frame1", Fill::None},
    {"xf_lg_fl", real(3.5), "Text4"},
    {"xf_la_fl", real(1.2), "Text2"},
    {"xf_la_bfl", whole(6), "Text3"},
    {"xf_ep_bfl", whole(0), "Text1"},
    {"xf_color_fl", whole(2), "Text5"},
    {"xf_color_bl", whole(2), "Text9"},
    {"xf_typ_ra", whole(2), "Frame2", Fill::None},
    {"xf_color_ra", whole(7), "Text7"},
    {"xf_la_ra", whole(2), "Text6"},
    {"lst_comm_f", text("Attentes;B. dalle;B. radier;Voir A-A;Extérieur"), "LstModif1", Fill::ListSplit},
    {"xf_lay_prefa", none(), "Text10"},
};
static_assert(std::size(kPrefa) == 15);

using lisp::Line;
using lisp::LineRow;
using lisp::When;
using fieldrules::Rule;

constexpr auto Lit = Line::Literal;
constexpr auto Choice = Line::QuotedChoice;
constexpr auto Bare = Line::Bare;
constexpr auto Quoted = Line::Quoted;

// Var_prefa.lsp in file order. A setting of several rows writes the row whose
// condition holds; a picker's row tests the selected picture (index 0) of its
// pair.
const LineRow kLines[] = {
    {"ch_prefa", Choice, When::Selected, "Option2", "EGCOTEC", "Utilise la marque EGCOTEC"},
    {"ch_prefa", Choice, When::Selected, "Option3", "EBEA", "Utilise la marque EBEA"},
    {"ch_prefa", Choice, When::Selected, "Option4", "COMAX", "Utilise la marque COMAX"},
    {"choi_mod_num_f", Lit, When::Visible, "Image16(0)", "0", "Orientation du numéro de la pastille - Normale"},
    {"choi_mod_num_f", Lit, When::Visible, "Image17(0)", "1", "Orientation du numéro de la pastille - Verticale"},
    {"fact_ins_past_f", Bare, When::Always, "Text8", nullptr, "Facteur d'insertion du bloc de la pastille"},
    {"xf_typ_fl", Lit, When::Visible, "Image3(0)", "1", "Style de la fléche des champ - < ouverte avec marque"},
    {"xf_typ_fl", Lit, When::Visible, "Image4(0)", "2", "Style de la fléche des champ - < fermée avec marque"},
    {"xf_typ_fl", Lit, When::Visible, "Image5(0)", "3", "Style de la fléche des champ - < pleine avec marque"},
    {"xf_typ_fl", Lit, When::Visible, "Image6(0)", "4", "Style de la fléche des champ - < ouverte sans marque"},
    {"xf_typ_fl", Lit, When::Visible, "Image7(0)", "5", "Style de la fléche des champ - < fermée sans marque"},
    {"xf_typ_fl", Lit, When::Visible, "Image8(0)", "6", "Style de la fléche des champ - < pleine sans marque"},
    {"xf_lg_fl", Bare, When::Always, "Text4", nullptr, "Longueur de la fléche"},
    {"xf_la_fl", Bare, When::Always, "Text2", nullptr, "Largeur de la fléche"},
    {"xf_la_bfl", Bare, When::Always, "Text3", nullptr, "Largeur de la marque fléche"},
    {"xf_ep_bfl", Bare, When::Always, "Text1", nullptr, "Epaisseur de la marque fléche"},
    {"xf_color_fl", Bare, When::Always, "Text5", nullptr, "Couleur de la fléche"},
    {"xf_color_bl", Bare, When::Always, "Text9", nullptr, "Couleur du bloc"},
    {"xf_lay_prefa", Quoted, When::Always, "Text10", nullptr, "Plan a utilisé pour la pose des préfabriqués"},
    {"xf_typ_ra", Lit, When::Visible, "Image9(0)", "1", "Style de raccord de la sortie des pastilles - croix"},
    {"xf_typ_ra", Lit, When::Visible, "Image10(0)", "2", "Style de raccord de la sortie des pastilles - rond vide"},
    {"xf_typ_ra", Lit, When::Visible, "Image11(0)", "3", "Style de raccord de la sortie des pastilles - rond plein"},
    {"xf_color_ra", Bare, When::Always, "Text7", nullptr, "Couleur du raccord de la sortie des pastilles"},
    {"xf_la_ra", Bare, When::Always, "Text6", nullptr, "Largeur du raccord de la sortie des pastilles"},
    {nullptr, Line::Comment, When::Always, nullptr, nullptr, "Liste des commantaires proposés"},
    {"lst_comm_f", Line::List, When::Always, "LstModif1", nullptr, nullptr},
};

// The colour boxes take any number: no cap at 255 on this page. An emptied
// block colour gets 1, not the section's default 2.
const fieldrules::RuleBinding kRules[] = {
    {"Text1", Rule::PointReal, "0"},
    {"Text2", Rule::PointReal, 1.2},
    {"Text3", Rule::PointReal, "6"},
    {"Text4", Rule::PointReal, 3.5},
    {"Text5", Rule::Number, "2"},
    {"Text6", Rule::PointReal, "2"},
    {"Text7", Rule::Number, "7"},
    {"Text8", Rule::PointReal, "1"},
    {"Text9", Rule::PointReal, "1"},
    {"Text10", Rule::TextDefault, "Prefa_"},
};

// The window fills the brand and its boxes, then its pickers, then the
// comment list.
const char *const kFillOrder[] = {
    "ch_prefa", "fact_ins_past_f", "xf_lg_fl", "xf_la_fl", "xf_la_bfl", "xf_ep_bfl", "xf_color_fl",
    "xf_color_bl", "xf_color_ra", "xf_la_ra", "xf_lay_prefa", "choi_mod_num_f", "xf_typ_fl", "xf_typ_ra",
    "lst_comm_f",
};

} // namespace

constinit const PageDefinition prefaPage = {
    .word = "VPrefa",
    .windowClass = "CPrefaForm",
    .create = &forms::create<CPrefaForm>,
    .readSection = "Var_prefa",
    .file = {"Var_Prefa", "Var_prefa.lsp", kPrefa, kLines},
    .rules = kRules,
    .fillOrder = kFillOrder,
    .load = SectionLoad::WindowLoadAfterPaths,
    .values = &VarPrefa,
};
