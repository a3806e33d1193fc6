/*
 * Describes how the general window's controls become the lines of VAR_GENE.LSP and starts the
 * save. A table ties each AutoLISP symbol to a control, a way of writing the value and a condition
 * for using the row. That table is bundled with the settings list and the section and file names,
 * and the bundle goes with the window to the shared save routine. Controls are tied in by name
 * only, here and in the rule table, so renaming one in the window means changing its string in
 * both places where it appears.
 */
#include "pages/general/generalform.h"
#include "pages/common/pageform.h"

#include "pages/general/vargene.h"

using lisp::Line;
using lisp::LineRow;
using lisp::When;

namespace {

// VAR_GENE.LSP line by line; rows of one symbol are the alternatives of one
// option group or check box. The gaps before ";" and the blank closing the
// French language line are part of the format the add-on reads.
const LineRow kLines[] = {
    {"cadre_usery", Line::Bare, When::Always, "Val0", nullptr, "Largeur du cadre users"},
    {"cadre_userx", Line::Bare, When::Always, "Val1", nullptr, "Longueur du cadre users"},
    {"cadre_couleur", Line::Bare, When::Always, "Val2", nullptr, "Couleur du double cadre"},
    {"cadre_decal", Line::Bare, When::Always, "Val3", nullptr, "Decalage en mm du double cadre"},
    {"cadre_layer", Line::Quoted, When::Always, "Val4", nullptr, "Nom du plan pour le cadre"},
    {"x_def_ounit", Line::Literal, When::Selected, "Option1(0)", "0", "L'unité par défaut de l'espace objet est le mm"},
    {"x_def_ounit", Line::Literal, When::Selected, "Option1(1)", "1", "L'unité par défaut de l'espace objet est le cm"},
    {"x_def_ounit", Line::Literal, When::Selected, "Option1(2)", "2", "L'unité par défaut de l'espace objet est le m"},
    {"x_def_punit", Line::Literal, When::Selected, "Option2(0)", "0", "L'unité par défaut de l'espace papier est le mm"},
    {"x_def_punit", Line::Literal, When::Selected, "Option2(1)", "1", "L'unité par défaut de l'espace papier est le cm"},
    {"x_def_punit", Line::Literal, When::Selected, "Option2(2)", "2", "L'unité par défaut de l'espace papier est le m"},
    {"x_incli", Line::Bare, When::Always, "Val5", nullptr, "Degrés d'inclinaison des styles"},
    {"x_compress", Line::Bare, When::Always, "Val6", nullptr, "Compression des styles de texte"},
    {"x_ht_gc1", Line::Bare, When::Always, "Val7", nullptr, "Hauteur du style GC1"},
    {"x_ht_gc2", Line::Bare, When::Always, "Val8", nullptr, "Hauteur du style GC2"},
    {"x_ht_gc3", Line::Bare, When::Always, "Val9", nullptr, "Hauteur du style GC3"},
    {"x_ht_gc4", Line::Bare, When::Always, "Val10", nullptr, "Hauteur du style GC4"},
    {"x_ht_gc5", Line::Bare, When::Always, "Val11", nullptr, "Hauteur du style GC5"},
    {"x_ht_gc7", Line::Bare, When::Always, "Val12", nullptr, "Hauteur du style GC7"},
    {"x_ht_gc10", Line::Bare, When::Always, "Val13", nullptr, "Hauteur du style GC10"},
    {"x_ht_gc15", Line::Bare, When::Always, "Val14", nullptr, "Hauteur du style GC15"},
    {"x_ht_gcc", Line::Bare, When::Always, "Text4", nullptr, "Hauteur du style GCC"},
    {"x_color_gcc", Line::Bare, When::Always, "Text19", nullptr, "Couleur du style GCC"},
    {"x_nom_bureau", Line::Quoted, When::Always, "Val15", nullptr, "Nom de votre bureau"},
    {"x_adresse_bureau", Line::Quoted, When::Always, "Val16", nullptr, "Adresse de votre bureau"},
    {"x_code_bureau", Line::Quoted, When::Always, "Val17", nullptr, "No postal de votre bureau"},
    {"x_lieu_bureau", Line::Quoted, When::Always, "Val18", nullptr, "Nom de la ville pour votre bureau"},
    {"x_tel_bureau", Line::Quoted, When::Always, "Val19", nullptr, "No de tél de votre bureau"},
    {"x_fax_bureau", Line::Quoted, When::Always, "Val20", nullptr, "No de fax de votre bureau"},
    {"x_style_txt1", Line::Quoted, When::Always, "Text1", nullptr, "Polices pour le style gc1"},
    {"x_style_txt2", Line::Quoted, When::Always, "Text20", nullptr, "Polices pour le style gc2"},
    {"x_style_txt3", Line::Quoted, When::Always, "Text21", nullptr, "Polices pour le style gc3"},
    {"x_style_txt4", Line::Quoted, When::Always, "Text22", nullptr, "Polices pour le style gc4"},
    {"x_style_txt5", Line::Quoted, When::Always, "Text23", nullptr, "Polices pour le style gc5"},
    {"x_style_txt7", Line::Quoted, When::Always, "Text24", nullptr, "Polices pour le style gc7"},
    {"x_style_txt10", Line::Quoted, When::Always, "Text25", nullptr, "Polices pour le style gc10"},
    {"x_style_txt15", Line::Quoted, When::Always, "Text26", nullptr, "Polices pour le style gc15"},
    {"osmocfg1", Line::Bare, When::Always, "Text27", nullptr, "Valeur de sauvegarde pour cfg accorchobj 1"},
    {"osmocfg2", Line::Bare, When::Always, "Text28", nullptr, "Valeur de sauvegarde pour cfg accorchobj 2"},
    {"x_style_cot", Line::Quoted, When::Always, "Text2", nullptr, "Polices pour le style cote"},
    {"x_val_deb_new_barre", Line::Bare, When::Always, "Text16", nullptr, "No de base pour la recherche des positions libre d'armature"},
    {"x_val_fin_new_barre", Line::Bare, When::Always, "Text17", nullptr, "No de fin pour la recherche des positions libre d'armature"},
    {"x_color_zm10", Line::Bare, When::Always, "Text5", nullptr, "Couleur par défaut Zmult 1:10"},
    {"x_color_zm20", Line::Bare, When::Always, "Text6", nullptr, "Couleur par défaut Zmult 1:20"},
    {"x_color_zm50", Line::Bare, When::Always, "Text7", nullptr, "Couleur par défaut Zmult 1:50"},
    {"x_color_zm100", Line::Bare, When::Always, "Text8", nullptr, "Couleur par défaut Zmult 1:100"},
    {"x_color_zm200", Line::Bare, When::Always, "Text9", nullptr, "Couleur par défaut Zmult 1:200"},
    {"x_color_zm500", Line::Bare, When::Always, "Text10", nullptr, "Couleur par défaut Zmult 1:500"},
    {"x_chttt", Line::Literal, When::Selected, "Option4(3)", "0", "Commande Autocad aprés choix du style - Aucune"},
    {"x_chttt", Line::Literal, When::Selected, "Option4(5)", "1", "Commande Autocad aprés choix du style - Texte sur une ligne"},
    {"x_chttt", Line::Literal, When::Selected, "Option4(4)", "2", "Commande Autocad aprés choix du style - Texte dynamique"},
    {"x_chttt", Line::Literal, When::Selected, "Option4(6)", "3", "Commande Autocad aprés choix du style - Texte paragraphe"},
    {"color_niv_tr_pl1", Line::Quoted, When::Always, "Text29", nullptr, "Couleur du rond pour niveau en plan"},
    {"color_niv_tr_cp1", Line::Quoted, When::Always, "Text30", nullptr, "Couleur du triangle plein pour niveau en coupe"},
    {"color_niv_tr_cp2", Line::Quoted, When::Always, "Text31", nullptr, "Couleur du triangle vide pour niveau en coupe"},
    {"color_niv_tr_pl2", Line::Quoted, When::Always, "Text33", nullptr, "Couleur de la croix pour niveau en plan"},
    {"color_niv_tr_el1", Line::Quoted, When::Always, "Text35", nullptr, "Couleur de la marque pleine pour niveau en elev"},
    {"color_niv_tr_el2", Line::Quoted, When::Always, "Text34", nullptr, "Couleur de la marque vide pour niveau en elev"},
    {"X_style_niv", Line::Quoted, When::Always, "Text32", nullptr, "Style de text pour le style GCNiv"},
    {"color_niv_txt", Line::Quoted, When::Always, "Text36", nullptr, "Couleur du texte pour niveau", "  "},
    {"x_ht_niv", Line::Bare, When::Always, "Text37", nullptr, "Hauteur du text pour le style GCNiv"},
    {"color_niv_att", Line::Quoted, When::Always, "Text39", nullptr, "Couleur de l'attache", "  "},
    {"fact_niv_ins", Line::Bare, When::Always, "Text38", nullptr, "Facteur insertion symbole niveau", "   "},
    {"x_lang", Line::QuotedChoice, When::Selected, "Option5(0)", "FRA", "Langue français ", ""},
    {"x_lang", Line::QuotedChoice, When::Selected, "Option5(1)", "ENG", "Langue anglais"},
    {"x_lang", Line::QuotedChoice, When::Selected, "Option5(2)", "DEU", "Langue allemand"},
    {"x_lang", Line::QuotedChoice, When::Selected, "Option5(3)", "ITA", "Langue italien"},
    {"affilogoQVX", Line::Literal, When::CheckZero, "Check1", "0", "Affichage du logo quorva lors du chagement des modules - Inactif"},
    {"affilogoQVX", Line::Literal, When::CheckNotZero, "Check1", "1", "Affichage du logo quorva lors du chagement des modules - Actif"},
    {"affiprofil", Line::Literal, When::CheckZero, "Check2", "0", "Affichage du profil dessin - Inactif"},
    {"affiprofil", Line::Literal, When::CheckNotZero, "Check2", "1", "Affichage du profil dessin - Actif"},
    {"x_chtlay", Line::Literal, When::CheckZero, "Check3", "0", "Layers à utiliser après l'appel de la commande - Layers GC.."},
    {"x_chtlay", Line::Literal, When::CheckNotZero, "Check3", "1", "Layers à utiliser après l'appel de la commande - Layers courant"},
    {"path_win1", Line::Path, When::Always, "Text11", nullptr, "Emplacement de l'explorateur Windows"},
    {"path_win2", Line::Path, When::Always, "Text12", nullptr, "Emplacement de la machine à calculer"},
    {"path_win3", Line::Path, When::Always, "Text13", nullptr, "Emplacement de l'éditeur WordPad"},
    {"path_win4", Line::Path, When::Always, "Text14", nullptr, "Emplacement du bloc-notes"},
    {"path_win6", Line::Path, When::Always, "Text18", nullptr, "Emplacement d'acrobat reader"},
    {"path_win5", Line::Path, When::Always, "Text15", nullptr, "Emplacement d'un programme personnel"},
};

} // namespace

// Builds the description afresh on each call and reads no control itself; the values come from the
// window given to the save. The condition column picks between rows of one symbol: a check box has
// a zero and a non-zero row, so Check2 ticked gives affiprofil 1 and unticked gives 0. An option
// group has one row per button, so a new button needs its own row. Button index and written value
// are separate: Option4(5) writes 1 while Option4(4) writes 2, so the value can't be worked out
// from the index.
lisp::PageFile generalPageFile()
{
    // The members are filled by position: section name, file name, settings, then lines. The first
    // two are both plain strings, so swapping them could go unnoticed by the compiler. The row
    // table has static storage, so a view of it stays valid after this function returns. The row's
    // kind decides the form of the value and must suit the symbol: the level-symbol colours such
    // as color_niv_txt are quoted, while the zoom colours such as x_color_zm10 are bare, although
    // both come from boxes holding a colour number.
    return {"Var_Gene", "VAR_GENE.LSP", generalSettings(), kLines};
}

// The text of the boxes is taken as it stands, because no field rule is run here. Defaults and
// limits therefore have to be applied before this call. Text27, Text28 and the six program paths
// have no rule in the table of generalRuleBindings, so that table supplies no default for
// osmocfg1, osmocfg2 or the path_win symbols. Text3 is the reverse case: it has a rule and a
// default but no row in the line table.
bool SaveVarGene(QWidget *window)
{
    // The result is handed back unchanged, so the caller learns of a failed save only through this
    // value. The description is a temporary that lives until the call returns, which covers the
    // whole save; code that kept a reference to it for later would need its own copy. The window
    // is passed along because the rows hold only control names, such as Val0 or Option5(1), and
    // these mean nothing without the window that contains them.
    return saveThenEnd(window, generalPageFile());
}
