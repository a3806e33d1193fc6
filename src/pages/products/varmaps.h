// Section Var_maps of var.ini: the Maps export settings, loaded afresh each
// time the Maps window loads.
#pragma once

#include "pages/common/settings.h"

#include <span>

// The Maps settings values, by key.
extern settings::Values VarMaps;

// The fourteen keys in the order they are read, each with its default and
// the control of the Maps window that shows it.
std::span<const settings::SettingRow> mapsSettings();

// Reads section Var_maps of UserFolder\var.ini into VarMaps.
void LoadVarMaps();
