/*
 * Describes the rebar settings page almost wholly as data. kRebar gives each setting its default
 * and its control, kFillOrder the order in which the controls are filled, kRules the checks on the
 * text boxes, and kLines the rows of the Lisp file. rebarPage ties these tables to the window
 * class and to VarArm, which holds the values. The tables refer to settings and controls by name,
 * so a renamed setting or control has to be followed through all of them. The only code that runs
 * here is barFolder and DotSixRule, and both are reached through pointers stored in the tables.
 */
#include "pages/rebar/vararm.h"

#include "pages/rebar/armatureform.h"

#include "shell/paths.h"

using namespace settings;

// The one store for this page's values. It lies outside the unnamed namespace, so other code can
// share it, and rebarPage keeps its address. Code that holds on to that address sees every later
// change, so the object must not be replaced by a copy.
settings::Values VarArm;

namespace {

// Used as the default of Path_barre. The table stores the function and not its result, because
// kRebar is a static table and the base folder is a variable: a path built during static
// initialisation could miss the value that the variable gets later.
QString barFolder()
{
    // The doubled backslash is a single one in the string. The separator is added here, so a base
    // folder of C:\App gives C:\App\Barres, and the base is expected without a closing backslash.
    return QuorvaDir + QStringLiteral("\\Barres");
}

// The pickers' keys are filled by the window's pickers (Fill::None here).
const SettingRow kRebar[] = {
    {"Path_barre", composed(barFolder), "Label14"},
    {"laye", text("Inf"), nullptr, Fill::CapitalsChoice, {{"INF", "Option21"}, {nullptr, "Option22"}}},
    {"alpha_napbar", whole(1), nullptr, Fill::NumberChoice, {{"1", "Option5"}, {nullptr, "Option6"}}},
    {"x_empl_bchamp", text("P"), nullptr, Fill::TextChoice,
     {{"P", "Option12"}, {"M", "Option13"}, {"G", "Option14"}}},
    {"deslim", text("Actif"), nullptr, Fill::FirstTwoChoice, {{"AC", "Option1"}, {"IN", "Option2"}}},
    {"choi_mod_num", whole(0), "Cadre3", Fill::None},
    {"fact_ins_past", whole(1), "Text22"},
    {"val_trich", whole(1), "Text23"},
    {"epai_dalle", whole(20), "Text2"},
    {"enrob_arm", real(2.5), "Text3"},
    {"arond_arm", whole(1), "Check7", Fill::CheckNonZero},
    {"sor_rem_lst", whole(0), "Check5", Fill::CheckNonZero},
    {"x_InversImprimLst", whole(0), "Check8", Fill::CheckNonZero},
    {"x_ent_rect", whole(0), "Check9", Fill::CheckNonZero},
    {"x_ded_enrob", whole(1), "Check6", Fill::CheckNonZero},
    {"margepageslistefers", whole(15), nullptr, Fill::NumberChoice, {{"15", "Option3"}, {"20", "Option4"}}},
    {"x_aff_arc", whole(0), nullptr, Fill::TextChoice, {{"0", "Option9"}, {"1", "Option10"}, {"2", "Option11"}}},
    {"aff_nappe_barre", whole(0), "Check4", Fill::CheckNonZero},
    {"x_rech_nopos", whole(1), "Check2", Fill::CheckNonZero},
    {"aff_rep_barre", whole(0), "Check3", Fill::CheckNonZero},
    {"x_trich_bar", whole(1), "Check1", Fill::CheckNonZero},
    {"x_color_arm", whole(2), "Text4"},
    {"x_color_pt", whole(3), "Text28"},
    {"x_lay_arm_inf", text("ARMINF"), "Text5"},
    {"x_lay_arm_sup", text("ARMSUP"), "Text6"},
    {"x_tl_arm_sup", text("CACHE"), "Text7"},
    {"x_color_chtxt_arm", whole(1), "Text8"},
    {"x_style_chtxt_arm", text("Gc2"), "Combo1", Fill::ComboEntry},
    {"x_typ_fl", whole(3), "Frame4", Fill::None},
    {"x_lg_fl", whole(4), "Text12"},
    {"x_la_fl", real(1.5), "Text10"},
    {"x_la_bfl", whole(6), "Text11"},
    {"x_ep_bfl", whole(0), "Text9"},
    {"x_color_fl", whole(2), "Text13"},
    {"x_color_rapfl", whole(7), "Text24"},
    {"x_color_ma", whole(3), "Text17"},
    {"x_color_rapma", whole(7), "Text25"},
    {"x_color_miniat", whole(3), "Text26"},
    {"x_typ_ma", whole(3), "Frame3", Fill::None},
    {"x_lg_ma", whole(10), "Text16"},
    {"x_la_ma", real(2.8), "Text15"},
    {"x_ep_ma", real(0.2), "Text14"},
    {"x_typ_ac", whole(1), "Frame5", Fill::None},
    {"x_color_ac", whole(2), "Text19"},
    {"x_la_ac", real(2.5), "Text18"},
    {"x_typ_ra", whole(2), "Frame6", Fill::None},
    {"x_color_ra", whole(7), "Text21"},
    {"x_la_ra", real(1.8), "Text20"},
    {"x_ec_def", text("20"), "Text1"},
    {"x_max_cara_a", text("99"), "Text41"},
    {"x_di_def", text("10"), "Text27"},
    {"x_di_pt", text("3"), "Text40"},
    {"x_nZoneA", text("ARMZONE_"), "Text29"},
    {"x_coZone1A", text("1"), "Text30"},
    {"x_coZone2A", text("2"), "Text31"},
    {"x_coZone3A", text("3"), "Text32"},
    {"x_coZone4A", text("4"), "Text33"},
    {"x_iZone1A", text("1"), "Text34"},
    {"x_iZone2A", text("2"), "Text35"},
    {"x_iZone3A", text("3"), "Text36"},
    {"x_iZone4A", text("4"), "Text37"},
    {"lst_comm_a",
     text("Attentes;Chainage;Epingle;Etriers;Extérieur;Inférieur;Inf.+Sup.;Intérieur;Int.+Ext.;Montage;"
          "Supérieur;Rép.inf.;Rép.sup.;Ier lit;IIème lit;IIIème lit;IVème lit"),
     "LstModif1", Fill::ListSplit},
    {"lst_eca_a", text("5;10;15;20;25;30;40;50"), "LstModif2", Fill::ListSplit},
    {"x_no_plot", text("Liste de fers.dwt"), "Text38"},
    {"x_nom_logo", text("Lst_Logo_Quorva.dwg"), "Text39"},
};
// Changing the number of rows stops the build here until the count is changed as well, which is
// the reminder to update the other tables. A new setting needs its name in kFillOrder and, if the
// add-on is to read it, a row in kLines. For laye and deslim the choice keys are "INF" and "AC"
// while the stored words are "Inf" and "Actif", so these two rows depend on their CapitalsChoice
// and FirstTwoChoice kinds; with TextChoice the keys and the words would have to be the same, as
// they are for x_empl_bchamp.
static_assert(std::size(kRebar) == 65);

using lisp::Line;
using lisp::LineRow;
using lisp::When;

// For numbers picked by an option, a picture or a check box. The value is the fixed text in the
// row's fifth entry and not something read from the control, so every Lit row carries a condition
// and none uses When::Always.
constexpr auto Lit = Line::Literal;
// Like Lit, but for words: laye, deslim and x_empl_bchamp have text defaults in kRebar, and their
// value has to reach Lisp as a string. Without quotes Lisp would take Inf for a symbol.
constexpr auto Choice = Line::QuotedChoice;
// For a number taken from a text box and written without quotes. Each setting written this way has
// a whole or real default in kRebar. The text goes into Lisp source as a number, so the rules in
// kRules matter most for these boxes.
constexpr auto Bare = Line::Bare;
// For control text that Lisp reads as a string. It is also used where the content looks like a
// number: x_ec_def has the default text("20") and so belongs here, while epai_dalle has whole(20)
// and is Bare. Changing the kind changes the type that the Lisp code receives.
constexpr auto Quoted = Line::Quoted;
// For the two file names, Text38 and Text39. They need a kind of their own because a backslash
// starts an escape in a Lisp string: in "C:\temp" the \t would be read as a tab.
constexpr auto Path = Line::Path;

// VAR_ARM.LSP in file order. A setting of several rows writes the row whose
// condition holds; a picker's row tests the selected picture (index 0) of its
// pair. A check box counts as ticked only when ticked: a greyed box writes
// its "not ticked" row here, unlike the general page.
const LineRow kLines[] = {
    {"alpha_napbar", Lit, When::Selected, "Option5", "1", "0 arabe  1 romain"},
    {"alpha_napbar", Lit, When::Selected, "Option6", "0", "0 arabe  1 romain"},
    {"laye", Choice, When::Selected, "Option21", "Inf", "Nappe d'armature choisie pour le pose des barres"},
    {"laye", Choice, When::Selected, "Option22", "Sup", "Nappe d'armature choisie pour le pose des barres"},
    {"deslim", Choice, When::Selected, "Option1", "Actif", "Type de limites pour la sortie des pastilles"},
    {"deslim", Choice, When::Selected, "Option2", "Inactif", "Type de limites pour la sortie des pastilles"},
    {"x_empl_bchamp", Choice, When::Selected, "Option12", "P", "Emplacement barre champ biais - petit"},
    {"x_empl_bchamp", Choice, When::Selected, "Option13", "M", "Emplacement barre champ biais - milieu"},
    {"x_empl_bchamp", Choice, When::Selected, "Option14", "G", "Emplacement barre champ biais - grand"},
    {"choi_mod_num", Lit, When::Visible, "Image16(0)", "0", "Orientation du numéro de la pastille - Normale"},
    {"choi_mod_num", Lit, When::Visible, "Image17(0)", "1", "Orientation du numéro de la pastille - Verticale"},
    {"x_ec_def", Quoted, When::Always, "Text1", nullptr, "Ecartement par défaut"},
    {"x_max_cara_a", Quoted, When::Always, "Text41", nullptr, "Nom maximum de caractère avant compression"},
    {"x_di_def", Quoted, When::Always, "Text27", nullptr, "Diamètre par défaut"},
    {"x_di_pt", Quoted, When::Always, "Text40", nullptr, "Facteur de la barre en coupe"},
    {"fact_ins_past", Bare, When::Always, "Text22", nullptr, "Facteur d'insertion du bloc de la pastille"},
    {"val_trich", Bare, When::Always, "Text23", nullptr, "Valeur de triche pour le dessin des barres"},
    {"epai_dalle", Bare, When::Always, "Text2", nullptr, " Epaisseur de la dalle"},
    {"enrob_arm", Bare, When::Always, "Text3", nullptr, "Enrobage des armatures"},
    {"arond_arm", Lit, When::CheckTicked, "Check7", "1", "Dessin de l'arrondi de la barre - Actif"},
    {"arond_arm", Lit, When::CheckNotTicked, "Check7", "0", "Dessin de l'arrondi de la barre - Inactif"},
    {"x_ded_enrob", Lit, When::CheckTicked, "Check6", "1", "Déduction des enrobages - Actif"},
    {"x_ded_enrob", Lit, When::CheckNotTicked, "Check6", "0", "Déduction des enrobages - Inactif"},
    {"sor_rem_lst", Lit, When::CheckTicked, "Check5", "1", "Sortie des remarques dans la liste de fers - Actif"},
    {"sor_rem_lst", Lit, When::CheckNotTicked, "Check5", "0", "Sortie des remarques dans la liste de fers - Inactif"},
    {"x_InversImprimLst", Lit, When::CheckTicked, "Check8", "1",
     "Inversion de la sortie de la liste de fers lors de l'impression - Actif"},
    {"x_InversImprimLst", Lit, When::CheckNotTicked, "Check8", "0",
     "Inversion de la sortie de la liste de fers lors de l'impression - Inactif"},
    {"x_ent_rect", Lit, When::CheckTicked, "Check9", "1", "Suppression du cadre lors de la pose par champ - Actif"},
    {"x_ent_rect", Lit, When::CheckNotTicked, "Check9", "0", "Suppression du cadre lors de la pose par champ - Inactif"},
    {"margepageslistefers", Lit, When::Selected, "Option3", "15", "Marge en mm de la liste de fers"},
    {"margepageslistefers", Lit, When::Selected, "Option4", "20", "Marge en mm de la liste de fers"},
    {"x_aff_arc", Lit, When::Selected, "Option9", "0",
     "Reprèsentation shéma arrondi dans liste fers rayon + angle en degrés"},
    {"x_aff_arc", Lit, When::Selected, "Option10", "1",
     "Reprèsentation shéma arrondi dans liste fers rayon + angle en grades"},
    {"x_aff_arc", Lit, When::Selected, "Option11", "2",
     "Reprèsentation shéma arrondi dans liste fers rayon + lg de l'arc"},
    {"x_rech_nopos", Lit, When::CheckTicked, "Check2", "1",
     "Recherche automatique des positions identiques lors de la pose de la barre"},
    {"x_rech_nopos", Lit, When::CheckNotTicked, "Check2", "0",
     "Recherche automatique des positions identiques lors de la pose de la barre"},
    {"aff_rep_barre", Lit, When::CheckTicked, "Check3", "1", "Afiche le nombre de répétition à côté de la pastille"},
    {"aff_rep_barre", Lit, When::CheckNotTicked, "Check3", "0",
     "N'afiche pas le nombre de répétition à côté de la pastille"},
    {"aff_nappe_barre", Lit, When::CheckTicked, "Check4", "1", "Affiche la nappe à coté de la pastille"},
    {"aff_nappe_barre", Lit, When::CheckNotTicked, "Check4", "0", "N'affiche pas la nappe à coté de la pastille"},
    {"x_trich_bar", Lit, When::CheckTicked, "Check1", "1", "Dessin de la barre avec facteur de triche"},
    {"x_trich_bar", Lit, When::CheckNotTicked, "Check1", "0", "Dessin de la barre sans facteur de triche"},
    {"x_color_arm", Bare, When::Always, "Text4", nullptr, "Couleur de la barre d'armature en plan"},
    {"x_color_pt", Bare, When::Always, "Text28", nullptr, "Couleur de la barre d'armature en coupe"},
    {"x_lay_arm_inf", Quoted, When::Always, "Text5", nullptr, "Plan a utilisé pour la nappe inférieur"},
    {"x_lay_arm_sup", Quoted, When::Always, "Text6", nullptr, "Plan a utilisé pour la nappe aupérieur"},
    {"x_tl_arm_sup", Quoted, When::Always, "Text7", nullptr, "Type de ligne a utilisé pour la nappe supérieur"},
    {"x_color_chtxt_arm", Bare, When::Always, "Text8", nullptr,
     "Couleur du texte des informations dans les champs de pose"},
    {"x_style_chtxt_arm", Quoted, When::Always, "Combo1", nullptr,
     "Style de texte des informations dans les champs de pose"},
    {"x_typ_fl", Lit, When::Visible, "Image1(0)", "1", "Style de la fléche des champ - < ouverte avec marque"},
    {"x_typ_fl", Lit, When::Visible, "Image2(0)", "2", "Style de la fléche des champ - < fermée avec marque"},
    {"x_typ_fl", Lit, When::Visible, "Image3(0)", "3", "Style de la fléche des champ - < pleine avec marque"},
    {"x_typ_fl", Lit, When::Visible, "Image4(0)", "4", "Style de la fléche des champ - < ouverte sans marque"},
    {"x_typ_fl", Lit, When::Visible, "Image5(0)", "5", "Style de la fléche des champ - < fermée sans marque"},
    {"x_typ_fl", Lit, When::Visible, "Image6(0)", "6", "Style de la fléche des champ - < pleine sans marque"},
    {"x_lg_fl", Bare, When::Always, "Text12", nullptr, "Longueur de la fléche"},
    {"x_la_fl", Bare, When::Always, "Text10", nullptr, "Largeur de la fléche"},
    {"x_la_bfl", Bare, When::Always, "Text11", nullptr, "Largeur de la marque fléche"},
    {"x_ep_bfl", Bare, When::Always, "Text9", nullptr, "Epaisseur de la marque fléche"},
    {"x_color_fl", Bare, When::Always, "Text13", nullptr, "Couleur de la fléche"},
    {"x_color_rapfl", Bare, When::Always, "Text24", nullptr, "Couleur ligne de rappel pour flèche"},
    {"x_color_ma", Bare, When::Always, "Text17", nullptr, "Couleur du bâton"},
    {"x_color_rapma", Bare, When::Always, "Text25", nullptr, "Couleur ligne de rappel pour marque"},
    {"x_color_miniat", Bare, When::Always, "Text26", nullptr, "couleur pour le dessin des barres en miniature"},
    {"x_typ_ma", Lit, When::Visible, "Image7(0)", "3", "Style du bâton - avec barre"},
    {"x_typ_ma", Lit, When::Visible, "Image8(0)", "2", "Style du bâton - avec rond vide"},
    {"x_typ_ma", Lit, When::Visible, "Image9(0)", "1", "Style du bâton - avec rond plein"},
    {"x_lg_ma", Bare, When::Always, "Text16", nullptr, "Longueur du bâton"},
    {"x_la_ma", Bare, When::Always, "Text15", nullptr, "Largeur du bâton"},
    {"x_ep_ma", Bare, When::Always, "Text14", nullptr, "Epaisseur du bâton"},
    {"x_typ_ac", Lit, When::Visible, "Image10(0)", "1", "Style d'accrochage - croix"},
    {"x_typ_ac", Lit, When::Visible, "Image11(0)", "2", "Style d'accrochage - rond vide"},
    {"x_typ_ac", Lit, When::Visible, "Image12(0)", "3", "Style d'accrochage - rond plein"},
    {"x_color_ac", Bare, When::Always, "Text19", nullptr, "Couleur d'accrochage - croix"},
    {"x_la_ac", Bare, When::Always, "Text18", nullptr, "Largeur d'accrochage"},
    {"x_typ_ra", Lit, When::Visible, "Image13(0)", "1", "Style de raccord de la sortie des pastilles - croix"},
    {"x_typ_ra", Lit, When::Visible, "Image14(0)", "2", "Style de raccord de la sortie des pastilles - rond vide"},
    {"x_typ_ra", Lit, When::Visible, "Image15(0)", "3", "Style de raccord de la sortie des pastilles - rond plein"},
    {"x_color_ra", Bare, When::Always, "Text21", nullptr, "Couleur du raccord de la sortie des pastilles"},
    {"x_la_ra", Bare, When::Always, "Text20", nullptr, "Largeur du raccord de la sortie des pastilles"},
    {"x_nZoneA", Quoted, When::Always, "Text29", nullptr, "Nom de base pour le layer des zone armature"},
    {"x_coZone1A", Quoted, When::Always, "Text30", nullptr, "couleur des zone nappe 1 armature"},
    {"x_coZone2A", Quoted, When::Always, "Text31", nullptr, "couleur des zone nappe 2 armature"},
    {"x_coZone3A", Quoted, When::Always, "Text32", nullptr, "couleur des zone nappe 3 armature"},
    {"x_coZone4A", Quoted, When::Always, "Text33", nullptr, "couleur des zone nappe 4 armature"},
    {"x_iZone1A", Quoted, When::Always, "Text34", nullptr, "indice des zone nappe 1 armature"},
    {"x_iZone2A", Quoted, When::Always, "Text35", nullptr, "indice des zone nappe 2 armature"},
    {"x_iZone3A", Quoted, When::Always, "Text36", nullptr, "indice des zone nappe 3 armature"},
    {"x_iZone4A", Quoted, When::Always, "Text37", nullptr, "indice des zone nappe 4 armature"},
    {"x_no_plot", Path, When::Always, "Text38", nullptr, "Nom du fichier gabarit à utiliser pur les listes de fers"},
    {"x_nom_logo", Path, When::Always, "Text39", nullptr, "Nom du fichier logo à utiliser pur les listes de fers"},
    {nullptr, Line::Comment, When::Always, nullptr, nullptr, "Liste des commantaires proposés"},
    {"lst_comm_a", Line::List, When::Always, "LstModif1", nullptr, nullptr},
    {nullptr, Line::Comment, When::Always, nullptr, nullptr, "Liste des ecartements proposés"},
    {"lst_eca_a", Line::List, When::Always, "LstModif2", nullptr, nullptr},
};
// The 95 rows are 49 for the 20 settings that have alternatives, 44 for settings with a single
// row, and 2 comment rows that head the lists. Path_barre is the one setting of kRebar without a
// row. The alternatives of a setting must exclude each other, or it would be written twice. The
// value comes from the row and not from the picture's number: Image7(0) stands for x_typ_ma 3 and
// Image9(0) for 1, the reverse of the order in the window.
static_assert(std::size(kLines) == 95);

// A diameter box: a text that begins with a point becomes "6" whatever
// follows it, then the number test and the sign step of a number box.
bool DotSixRule(fieldrules::RuleContext &ctx)
{
    // Runs first, so that an empty box has its default before the number test sees it: "10" for
    // Text27 and "3" for Text40, the two boxes that use this rule.
    fieldrules::stepEmpty(ctx.text, ctx.binding.def);
    // Looks at the first character only. ".5" becomes "6", while "0.5" and "-.5" go on unchanged.
    // The replacement is a number, so such a text passes the test below whatever stood after the
    // point.
    if (ctx.text.startsWith(QLatin1Char('.')))
        ctx.text = QStringLiteral("6");
    // Leaves before the sign step, which is meant for a text already known to be a number. The
    // earlier steps work on ctx.text itself, so their changes stay in it whatever the result.
    if (!fieldrules::stepNumericTest(ctx.text))
        return false;
    // Works in place as well: the text left in ctx.text is the outcome of the rule, and the return
    // value only tells whether it passed.
    fieldrules::stepSign(ctx.text);
    return true;
}

using fieldrules::Rule;

// Text24 and Text25 are disabled and never take the focus, so they have no
// rule. Text26 is a colour number like the other colour boxes and gets their
// cap, so the add-on never receives a colour AutoCAD does not have.
const fieldrules::RuleBinding kRules[] = {
    {"Text1", Rule::Real, "20"},
    {"Text2", Rule::SignedReal, "20"},
    {"Text3", Rule::SignedReal, 2.5},
    {"Text4", Rule::Number, "2"},
    {"Text5", Rule::TextDefault, "ARMINF"},
    {"Text6", Rule::TextDefault, "ARMSUP"},
    {"Text7", Rule::TextDefault, "CACHE"},
    {"Text8", Rule::Colour, "1"},
    {"Text9", Rule::Real, "0"},
    {"Text10", Rule::Real, 1.5},
    {"Text11", Rule::Real, "6"},
    {"Text12", Rule::Real, "4"},
    {"Text13", Rule::Colour, "2"},
    {"Text14", Rule::Real, 0.2},
    {"Text15", Rule::Real, 2.8},
    {"Text16", Rule::Real, "10"},
    {"Text17", Rule::Colour, "3"},
    {"Text18", Rule::Real, 2.5},
    {"Text19", Rule::Colour, "2"},
    {"Text20", Rule::Real, 1.8},
    {"Text21", Rule::Colour, "7"},
    {"Text22", Rule::Real, "1"},
    {"Text23", Rule::SignedReal, "1"},
    {"Text26", Rule::Colour, "3"},
    {"Text27", Rule::Custom, "10", 0, nullptr, DotSixRule},
    {"Text28", Rule::Number, "3"},
    {"Text29", Rule::TextDefault, "ARMZONE_"},
    {"Text30", Rule::Number, "1"},
    {"Text31", Rule::Number, "2"},
    {"Text32", Rule::Number, "3"},
    {"Text33", Rule::Number, "4"},
    {"Text34", Rule::TextDefault, "1"},
    {"Text35", Rule::TextDefault, "2"},
    {"Text36", Rule::TextDefault, "3"},
    {"Text37", Rule::TextDefault, "4"},
    {"Text38", Rule::TextDefault, "Liste de fers.dwt"},
    {"Text39", Rule::TextDefault, "Lst_Logo_Quorva.dwg"},
    {"Text40", Rule::Custom, "3", 0, nullptr, DotSixRule},
    {"Text41", Rule::Real, "99"},
};

// The window fills the layer, alphabet, bar-position and limit options, the
// orientation, the check boxes and list margins, the boxes Text1 to Text41,
// the text style, the other pickers and the two lists.
const char *const kFillOrder[] = {
    "Path_barre", "alpha_napbar", "x_empl_bchamp", "laye", "deslim", "choi_mod_num",
    "arond_arm", "sor_rem_lst", "x_InversImprimLst", "x_ent_rect", "margepageslistefers", "x_aff_arc",
    "x_rech_nopos", "aff_rep_barre", "aff_nappe_barre", "x_trich_bar", "x_ded_enrob",
    "x_ec_def", "epai_dalle", "enrob_arm", "x_color_arm", "x_lay_arm_inf", "x_lay_arm_sup", "x_tl_arm_sup",
    "x_color_chtxt_arm", "x_ep_bfl", "x_la_fl", "x_la_bfl", "x_lg_fl", "x_color_fl", "x_ep_ma", "x_la_ma",
    "x_lg_ma", "x_color_ma", "x_la_ac", "x_color_ac", "x_la_ra", "x_color_ra", "fact_ins_past", "val_trich",
    "x_color_rapfl", "x_color_rapma", "x_color_miniat", "x_di_def", "x_color_pt", "x_nZoneA", "x_coZone1A",
    "x_coZone2A", "x_coZone3A", "x_coZone4A", "x_iZone1A", "x_iZone2A", "x_iZone3A", "x_iZone4A", "x_no_plot",
    "x_nom_logo", "x_di_pt", "x_max_cara_a",
    "x_style_chtxt_arm", "x_typ_fl", "x_typ_ma", "x_typ_ac", "x_typ_ra", "lst_comm_a", "lst_eca_a",
};
// Compares lengths only, so a name listed twice in place of another would still build; check the
// names by hand when editing. The order is free of that in kRebar: here Path_barre comes first,
// and the text style, the arrow, mark and connection pickers and the two lists come last. The
// defaults need the same care, because a text box with a rule has its default both in kRebar and
// in kRules. Text3, for example, has 2.5 in each, and the two should be changed together.
static_assert(std::size(kFillOrder) == std::size(kRebar));

} // namespace

// constinit makes the compiler reject any initialiser that would have to run at start-up, so this
// definition is complete before dynamic initialisation begins. That works because it holds only
// constants and the addresses of static tables, functions and VarArm; the window itself is not
// created here, only the function that creates it is named. The designated initialisers have to
// keep the order in which PageDefinition declares its members. The section name stands here twice,
// as Var_arm for reading and Var_Arm in the file entry, so a search that respects case finds only
// one of them.
constinit const PageDefinition rebarPage = {
    .word = "VArm",
    .windowClass = "CArmatureForm",
    .create = &forms::create<CArmatureForm>,
    .readSection = "Var_arm",
    .file = {"Var_Arm", "VAR_ARM.LSP", kRebar, kLines},
    .rules = kRules,
    .fillOrder = kFillOrder,
    .load = SectionLoad::WindowLoad,
    .values = &VarArm,
};
