#include "pages/products/savevarripa.h"

#include "pages/products/varripa.h"

#include <iterator>

namespace {

using fieldrules::Rule;
using lisp::Line;
using lisp::LineRow;
using lisp::When;

constexpr auto Lit = Line::Literal;
// Puts the row's fixed text in quotes: with Image2(0) visible, bloc_ty_ri gets "RIPAA", one of the
// two block names the window's picker knows. Lit would write it as a bare symbol.
constexpr auto Choice = Line::QuotedChoice;
constexpr auto Bare = Line::Bare;

// VAR_RIPA.LSP in file order. A setting of several rows writes the row whose
// condition holds; a picker's row tests the selected picture (index 0) of its
// pair.
const LineRow ripaLines[] = {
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
// Eleven picker rows (2 + 6 + 3), nine box rows, the comment and the list. A save with one picture
// selected in each picker writes 14 of them. The count catches an added or lost row, not a wrong
// one.
static_assert(std::size(ripaLines) == 22);

// The colour boxes take any number: no cap at 255 on this page. Text9 is
// disabled and never takes the focus, so its rule never runs.
const fieldrules::RuleBinding ripaRules[] = {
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

} // namespace

// Joins the section, file name, settings and line table into the description that SaveVarRipa
// passes on.
lisp::PageFile ripaPageFile()
{
    return {"Var_Ripa", "VAR_RIPA.LSP", ripaSettings(), ripaLines};
}

// A view of the constant table, valid for the whole run.
std::span<const fieldrules::RuleBinding> ripaRuleBindings()
{
    return ripaRules;
}

// Passed by cmdOK_Click to the base form as a function. Text9 is disabled but its row is still
// written, so the block colour loaded from the settings goes back as it came.
bool SaveVarRipa(QWidget *window)
{
    return lisp::save(window, ripaPageFile());
}

// Form_Load calls this last. An emptied Text4, for example, then takes back 3.5 as the arrow
// length.
void BindRipaRules(QWidget *window)
{
    fieldrules::bind(window, ripaRules);
}
