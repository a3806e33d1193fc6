// Section Var_ripa of var.ini: the De-Dudo settings, loaded afresh each time
// the De-Dudo window loads.
#pragma once

#include "pages/common/settings.h"

#include <span>

// The De-Dudo settings values, by key.
extern settings::Values VarRipa;

// The 13 keys in the order they are read, each with its default and the
// control of the De-Dudo window that shows it.
std::span<const settings::SettingRow> ripaSettings();

// Reads section Var_ripa of UserFolder\var.ini into VarRipa.
void LoadVarRipa();
