#include "pages/products/varprefa.h"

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

} // namespace

std::span<const settings::SettingRow> prefaSettings()
{
    return kPrefa;
}

void LoadVarPrefa()
{
    VarPrefa = loadSection(QStringLiteral("Var_prefa"), kPrefa);
}
