/*
 * Ties each general setting to its key, its default and the control that shows it, and keeps the
 * loaded values in memory. The table kGeneral serves two readers: LoadVarGene passes it to
 * loadSection to fill VarGene, and generalSettings hands the same rows to callers. The language is
 * held twice, in x_lang and under the key x_lang in VarGene, and both LoadVarGene and
 * chooseLanguage set the two together before they return.
 */
#include "pages/general/vargene.h"

#include "platform/messages.h"
#include "shell/catalogue.h"

using namespace settings;

settings::Values VarGene;

namespace {

// Each pair is a stored value and the option button that stands for it: x_def_ounit defaults to 1,
// which goes with Option1(1). Both unit lists must stay above kGeneral, whose initialiser reads
// them, because objects in one source file are initialised in order of definition.
const std::vector<Choice> kUnit1 = {{"0", "Option1(0)"}, {"1", "Option1(1)"}, {"2", "Option1(2)"}};
// Here value and button index agree, but that is no general rule: in the x_chttt row below, 1 goes
// with Option4(5) and 2 with Option4(4).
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

} // namespace

// The span views the static table without copying it, so it stays valid for the whole run and its
// rows cannot be changed through it.
std::span<const settings::SettingRow> generalSettings()
{
    return kGeneral;
}

void LoadVarGene()
{
    // The assignment replaces the whole map, so a language set earlier by chooseLanguage gives way
    // to the loaded one.
    VarGene = loadSection(QStringLiteral("Var_gene"), kGeneral);
    // Read only after the map is filled; the row's default is FRA.
    x_lang = VarGene.value(QStringLiteral("x_lang"));
    messages::setLanguage(x_lang);
}

// The code is not checked here. To match an option button it must be one of the x_lang row's
// values: FRA, ENG, DEU or ITA.
void chooseLanguage(const QString &code)
{
    x_lang = code;
    messages::setLanguage(x_lang);
    // Keeps the map in step with x_lang; the other general values are left alone.
    VarGene.insert(QStringLiteral("x_lang"), code);
}
