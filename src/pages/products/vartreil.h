// Section Var_treil of var.ini and VAR_TREI.LSP: the welded-mesh settings,
// loaded afresh each time the welded-mesh window loads and written back by
// its OK.
#pragma once

#include "pages/common/lispwriter.h"
#include "pages/common/settings.h"

#include <span>

class QWidget;

// The welded-mesh settings values, by key.
extern settings::Values VarTreil;

// The seven keys in the order they are read, each with its default and the
// control of the welded-mesh window that shows it.
std::span<const settings::SettingRow> treilSettings();

// VAR_TREI.LSP line by line, with section Var_Treil.
const lisp::PageFile &treilPageFile();

// Reads section Var_treil of UserFolder\var.ini into VarTreil.
void LoadVarTreil();

// The OK of the welded-mesh window: writes VAR_TREI.LSP and section
// Var_Treil from the window's controls. False, with the window left as it
// is, when nothing could be written; the caller ends the program on true.
bool SaveVarTreil(QWidget *window);
