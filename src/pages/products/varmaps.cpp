/*
 * Ties the Maps window's keys to their defaults and controls in one table, which LoadVarMaps uses
 * to fill the shared VarMaps and mapsSettings lends to callers.
 */
#include "pages/products/varmaps.h"

using namespace settings;

settings::Values VarMaps;

namespace {

// The two styles are shown by the window's pickers (Fill::None here).
const SettingRow kMaps[] = {
    {"ep_poly_maps", real(1.5), "Text1"},
    {"maps_color_champ", whole(7), "Text4"},
    {"maps_color_recou", whole(1), "Text5"},
    {"maps_color_barre", whole(3), "Text2"},
    {"maps_tl_sup", text("CACHE"), "Text3"},
    {"xm_typ_fl", whole(1), "Frame3", Fill::None},
    {"xm_lg_fl", whole(6), "Text9"},
    {"xm_la_fl", whole(4), "Text7"},
    {"xm_la_bfl", whole(6), "Text8"},
    {"xm_ep_bfl", whole(0), "Text6"},
    {"xm_color_fl", whole(3), "Text10"},
    {"xm_typ_ac", whole(1), "Frame4", Fill::None},
    {"xm_color_ac", whole(6), "Text12"},
    {"xm_la_ac", whole(6), "Text11"},
};
// Adding or dropping a key stops the build here until this count is changed too.
static_assert(std::size(kMaps) == 14);

} // namespace

std::span<const settings::SettingRow> mapsSettings()
{
    return kMaps;
}

void LoadVarMaps()
{
    // The assignment replaces the whole previous set of values.
    VarMaps = loadSection(QStringLiteral("Var_maps"), kMaps);
}
