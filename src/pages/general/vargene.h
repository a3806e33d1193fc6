// Section Var_gene of var.ini: the general settings, loaded once at start-up
// (its x_lang chooses the message catalogue).
#pragma once

#include "pages/common/settings.h"

#include <span>

// The general settings values, by key.
extern settings::Values VarGene;

std::span<const settings::SettingRow> generalSettings();

// Loads section Var_gene into VarGene and sets x_lang, the language of the
// catalogue and of the program's own messages.
void LoadVarGene();

// The language the user chose on the general page: x_lang for the catalogue
// and the program's own messages, and the general value that the page's next
// load selects (the only value that follows the user across a return to the
// menu).
void chooseLanguage(const QString &code);
