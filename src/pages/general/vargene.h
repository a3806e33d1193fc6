// Section Var_gene of var.ini: the general settings, loaded once at start-up
// (its x_lang chooses the message catalogue).
#pragma once

#include "pages/common/settings.h"

#include <span>

// The general settings values, by key.
extern settings::Values VarGene;

std::span<const settings::SettingRow> generalSettings();

// Loads section Var_gene into VarGene and sets x_lang.
void LoadVarGene();
