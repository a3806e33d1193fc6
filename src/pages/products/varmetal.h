// Section Var_metal of var.ini and VAR_MET.LSP: the layer, colour and
// linetype of each kind of line of a steel-profile drawing, and the choice
// between one layer per element and one single layer.
#pragma once

#include "pages/common/fieldrules.h"
#include "pages/common/lispwriter.h"
#include "pages/common/settings.h"

#include <span>

class QWidget;

// The steel settings values, by key, as the last load of the steel window
// read them.
extern settings::Values VarMetal;

// The thirteen keys in the order they are read, each with its default and
// the control of the steel window that shows it.
std::span<const settings::SettingRow> metalSettings();

// Reads section Var_metal of UserFolder\var.ini into VarMetal.
void LoadVarMetal();

// VAR_MET.LSP line by line with the keys written back into Var_Metal.
lisp::PageFile metalPageFile();

// The field rules of the twelve boxes.
std::span<const fieldrules::RuleBinding> metalRuleBindings();

// The OK of the steel window: writes VAR_MET.LSP and section Var_Metal from
// the window's controls, then ends the program. On failure a message was
// shown, nothing was written and the window stays with what was typed.
bool SaveVarMetal(QWidget *window);
