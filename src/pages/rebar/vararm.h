// Section Var_arm of var.ini: the rebar settings, loaded afresh each time
// the rebar window loads.
#pragma once

#include "pages/common/settings.h"

#include <span>

// The rebar settings values, by key.
extern settings::Values VarArm;

// The 65 keys in the order they are read, each with its default and the
// control of the rebar window that shows it.
std::span<const settings::SettingRow> rebarSettings();

// Reads section Var_arm of UserFolder\var.ini into VarArm.
void LoadVarArm();
