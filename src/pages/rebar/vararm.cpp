#include "pages/rebar/vararm.h"

#include "shell/paths.h"

using namespace settings;

settings::Values VarArm;

namespace {

QString barFolder()
{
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
static_assert(std::size(kRebar) == 65);

} // namespace

std::span<const settings::SettingRow> rebarSettings()
{
    return kRebar;
}

void LoadVarArm()
{
    VarArm = loadSection(QStringLiteral("Var_arm"), kRebar);
}
