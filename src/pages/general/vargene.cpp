#include "pages/general/vargene.h"

#include "pages/general/generalform.h"
#include "platform/messages.h"
#include "platform/numberformat.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"

using namespace settings;
using fieldrules::Rule;
using fieldrules::RuleBinding;
using fieldrules::RuleContext;
using lisp::Line;
using lisp::LineRow;
using lisp::When;

settings::Values VarGene;

namespace {

const std::vector<Choice> kUnit1 = {{"0", "Option1(0)"}, {"1", "Option1(1)"}, {"2", "Option1(2)"}};
const std::vector<Choice> kUnit2 = {{"0", "Option2(0)"}, {"1", "Option2(1)"}, {"2", "Option2(2)"}};

// The keys in the order they are read, each with its default and its control.
const SettingRow kGeneral[] = {
    {"osmocfg1", whole(0), "Text27"},
    {"osmocfg2", whole(0), "Text28"},
    {"cadre_usery", whole(860), "Val0"},
    {"cadre_userx", whole(1600), "Val1"},
    {"cadre_couleur", whole(2), "Val2"},
    {"cadre_decal", whole(5), "Val3"},
    {"cadre_layer", text("CADRE1"), "Val4"},
    {"x_def_ounit", whole(1), nullptr, Fill::NumberChoice, kUnit1},
    {"x_def_punit", whole(0), nullptr, Fill::NumberChoice, kUnit2},
    {"x_incli", whole(0), "Val5"},
    {"x_compress", real(0.7), "Val6"},
    {"x_ht_gc1", real(1.5), "Val7"},
    {"x_ht_gc2", real(2.5), "Val8"},
    {"x_ht_gc3", real(3.5), "Val9"},
    {"x_ht_gc4", whole(4), "Val10"},
    {"x_ht_gc5", whole(5), "Val11"},
    {"x_ht_gc7", whole(7), "Val12"},
    {"x_ht_gc10", whole(10), "Val13"},
    {"x_ht_gc15", whole(15), "Val14"},
    {"x_ht_gcc", real(3.5), "Text4"},
    {"x_color_gcc", whole(4), "Text19"},
    {"x_chtlay", whole(0), "Check3", Fill::CheckState},
    {"color_niv_tr_pl1", whole(3), "Text29"},
    {"color_niv_tr_cp1", whole(2), "Text30"},
    {"color_niv_tr_cp2", whole(2), "Text31"},
    {"color_niv_tr_pl2", whole(3), "Text33"},
    {"color_niv_tr_el1", whole(3), "Text35"},
    {"color_niv_tr_el2", whole(3), "Text34"},
    {"X_style_niv", text("ARIAL"), "Text32"},
    {"color_niv_txt", whole(6), "Text36"},
    {"x_ht_niv", whole(3), "Text37"},
    {"color_niv_att", whole(7), "Text39"},
    {"fact_niv_ins", whole(1), "Text38"},
    {"x_nom_bureau", text("Nom du bureau"), "Val15"},
    {"x_adresse_bureau", text("Adresse du bureau"), "Val16"},
    {"x_code_bureau", text("N postal"), "Val17"},
    {"x_lieu_bureau", text("Ville"), "Val18"},
    {"x_tel_bureau", text("No de téléphone"), "Val19"},
    {"x_fax_bureau", text("No de fax"), "Val20"},
    {"x_style_txt1", text("ROMANS"), "Text1"},
    {"x_style_txt2", text("ROMANS"), "Text20"},
    {"x_style_txt3", text("ROMANS"), "Text21"},
    {"x_style_txt4", text("ROMANS"), "Text22"},
    {"x_style_txt5", text("ROMANS"), "Text23"},
    {"x_style_txt7", text("ROMANS"), "Text24"},
    {"x_style_txt10", text("ROMANS"), "Text25"},
    {"x_style_txt15", text("ROMANS"), "Text26"},
    {"x_style_cot", text("ROMANS"), "Text2"},
    {"x_val_deb_new_barre", text("0"), "Text16"},
    {"x_val_fin_new_barre", text("99"), "Text17"},
    {"x_chttt", whole(2), nullptr, Fill::NumberChoice,
     {{"0", "Option4(3)"}, {"1", "Option4(5)"}, {"2", "Option4(4)"}, {"3", "Option4(6)"}}},
    {"x_lang", text("FRA"), nullptr, Fill::TextChoice,
     {{"FRA", "Option5(0)"}, {"ENG", "Option5(1)"}, {"DEU", "Option5(2)"}, {"ITA", "Option5(3)"}}},
    {"affilogoQVX", whole(1), "Check1", Fill::CheckState},
    {"AffiProfil", whole(1), "Check2", Fill::CheckState},
    {"x_color_zm10", whole(1), "Text5"},
    {"x_color_zm20", whole(2), "Text6"},
    {"x_color_zm50", whole(3), "Text7"},
    {"x_color_zm100", whole(4), "Text8"},
    {"x_color_zm200", whole(5), "Text9"},
    {"x_color_zm500", whole(6), "Text10"},
    {"Path_Win1", text("C:\\WINNT\\EXPLORER.EXE"), "Text11"},
    {"Path_Win2", text("C:\\WINNT\\SYSTEM32\\CALC.EXE"), "Text12"},
    {"Path_Win3", text("C:\\PROGRAM FILES\\WINDOWS NT\\ACCESSOIRES\\WORDPAD.EXE"), "Text13"},
    {"Path_Win4", text("C:\\WINNT\\NOTEPAD.EXE"), "Text14"},
    {"Path_Win6", text("C:\\PROGRAM FILES\\ADOBE\\ACROBAT\\READER.EXE"), "Text18"},
    {"Path_Win5", text(""), "Text15"},
};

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

// Zoom colours: empty or above 255 gives the box's own default.
bool ZoomColourRule(RuleContext &ctx)
{
    fieldrules::stepEmpty(ctx.text, ctx.binding.def);
    if (!fieldrules::stepNumericTest(ctx.text))
        return false;
    fieldrules::stepSign(ctx.text);
    fieldrules::stepLimit(ctx.text, 255, ctx.binding.def.value());
    return true;
}

enum class PairSide { Start, End };

// The range searched for a free position number: each box is capped, then
// kept one below (start) or one above (end) the other box's number. Only the
// box that lost the focus is corrected.
bool PositionPairRule(RuleContext &ctx, PairSide side)
{
    const RuleBinding &b = ctx.binding;
    fieldrules::stepEmpty(ctx.text, b.def);
    if (!fieldrules::stepNumericTest(ctx.text))
        return false;
    fieldrules::stepSign(ctx.text);
    fieldrules::stepLimit(ctx.text, b.limit, QString::fromUtf8(b.cap));
    const auto *other = qobject_cast<const QLineEdit *>(findControl(ctx.window, QString::fromUtf8(b.other)));
    const auto theirs = other ? numfmt::toDouble(other->text()) : std::nullopt;
    const auto mine = numfmt::toDouble(ctx.text);
    if (!theirs || !mine)
        return true;
    if (side == PairSide::Start && *mine >= *theirs)
        ctx.text = numfmt::numberText(*theirs - 1);
    else if (side == PairSide::End && *mine <= *theirs)
        ctx.text = numfmt::numberText(*theirs + 1);
    return true;
}

bool PositionStartRule(RuleContext &ctx)
{
    return PositionPairRule(ctx, PairSide::Start);
}

bool PositionEndRule(RuleContext &ctx)
{
    return PositionPairRule(ctx, PairSide::End);
}

constexpr auto Text = Rule::TextDefault;
constexpr auto Real = Rule::Real;
constexpr auto Colour = Rule::Colour;

// The 52 boxes with a rule; the six program paths and Text27, Text28 have none.
const RuleBinding kRules[] = {
    {"Val0", Real, "860"},
    {"Val1", Real, "1600"},
    {"Val2", Colour, "2"},
    {"Val3", Real, "5"},
    {"Val4", Text, "CADRE"},
    {"Text5", Rule::Custom, "1", 255, nullptr, ZoomColourRule},
    {"Text6", Rule::Custom, "2", 255, nullptr, ZoomColourRule},
    {"Text7", Rule::Custom, "3", 255, nullptr, ZoomColourRule},
    {"Text8", Rule::Custom, "4", 255, nullptr, ZoomColourRule},
    {"Text9", Rule::Custom, "5", 255, nullptr, ZoomColourRule},
    {"Text10", Rule::Custom, "6", 255, nullptr, ZoomColourRule},
    {"Val7", Real, 1.5},
    {"Val8", Real, 2.5},
    {"Val9", Real, 3.5},
    {"Val10", Real, "4"},
    {"Val11", Real, "5"},
    {"Val12", Real, "7"},
    {"Val13", Real, "10"},
    {"Val14", Real, "15"},
    {"Text1", Text, "ARIAL"},
    {"Text20", Text, "ARIAL"},
    {"Text21", Text, "ARIAL"},
    {"Text22", Text, "ARIAL"},
    {"Text23", Text, "ARIAL"},
    {"Text24", Text, "ARIAL"},
    {"Text25", Text, "ARIAL"},
    {"Text26", Text, "ARIAL"},
    {"Text2", Text, "ARIAL"},
    {"Val5", Rule::SignedReal, "0"},
    {"Val6", Real, 0.7},
    {"Text29", Colour, "3"},
    {"Text30", Colour, "2"},
    {"Text31", Colour, "2"},
    {"Text33", Colour, "3"},
    {"Text34", Colour, "3"},
    {"Text35", Colour, "3"},
    {"Text32", Text, "ARIAL"},
    {"Text36", Colour, "6"},
    {"Text37", Real, "3"},
    {"Text38", Real, "1"},
    {"Text39", Colour, "7"},
    {"Val15", Text, "Nom du bureau"},
    {"Val16", Text, "Adresse du bureau"},
    {"Val17", Text, "N postal"},
    {"Val18", Text, "Ville"},
    {"Val19", Text, "No de téléphone"},
    {"Val20", Text, "No de fax"},
    {"Text16", Rule::Custom, "0", 99, "98", PositionStartRule, "Text17"},
    {"Text17", Rule::Custom, "0", 99, "99", PositionEndRule, "Text16"},
    {"Text4", Real, 3.5},
    {"Text19", Colour, "4"},
    {"Text3", Text, "Liste de fers.dwt"},
};

} // namespace

constinit const PageDefinition generalPage = {
    .word = "VGene",
    .windowClass = "CGeneralForm",
    .create = &forms::create<CGeneralForm>,
    .readSection = "Var_gene",
    .file = {"Var_Gene", "VAR_GENE.LSP", kGeneral, kLines},
    .rules = kRules,
    .load = SectionLoad::AtStartUp,
    .values = &VarGene,
};

void LoadVarGene()
{
    loadPageSection(generalPage);
    x_lang = VarGene.value(QStringLiteral("x_lang"));
    messages::setLanguage(x_lang);
}

void chooseLanguage(const QString &code)
{
    x_lang = code;
    messages::setLanguage(x_lang);
    VarGene.insert(QStringLiteral("x_lang"), code);
}
