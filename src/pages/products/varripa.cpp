#include "pages/products/varripa.h"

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

} // namespace

std::span<const settings::SettingRow> ripaSettings()
{
    return kRipa;
}

void LoadVarRipa()
{
    VarRipa = loadSection(QStringLiteral("Var_ripa"), kRipa);
}
