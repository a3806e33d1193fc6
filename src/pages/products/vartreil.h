// Section Var_treil of var.ini and VAR_TREI.LSP: the welded-mesh settings,
// loaded afresh each time the welded-mesh window loads and written back by
// its OK.
#pragma once

#include "pages/common/pagedefinition.h"

// The welded-mesh settings values, by key.
extern settings::Values VarTreil;

// The welded-mesh page: its seven keys in the order they are read, each with
// its default and its control; VAR_TREI.LSP line by line with section
// Var_Treil; the field rules of its three boxes.
extern const PageDefinition treilPage;
