// Section Var_prefa of var.ini and Var_prefa.lsp: the precast settings,
// loaded afresh each time the precast window loads and written back by its
// OK.
#pragma once

#include "pages/common/pagedefinition.h"

// The precast settings values, by key.
extern settings::Values VarPrefa;

// The precast page: its 15 keys in the order they are read, each with its
// default and its control; Var_prefa.lsp line by line with section
// Var_Prefa; the field rules of Text1 to Text10.
extern const PageDefinition prefaPage;
