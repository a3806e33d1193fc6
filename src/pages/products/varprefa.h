// Section Var_prefa of var.ini: the precast settings, loaded afresh each
// time the precast window loads.
#pragma once

#include "pages/common/settings.h"

#include <span>

// The precast settings values, by key.
extern settings::Values VarPrefa;

// The 15 keys in the order they are read, each with its default and the
// control of the precast window that shows it.
std::span<const settings::SettingRow> prefaSettings();

// Reads section Var_prefa of UserFolder\var.ini into VarPrefa.
void LoadVarPrefa();
