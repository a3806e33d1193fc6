// Section Var_ripa of var.ini and VAR_RIPA.LSP: the De-Dudo settings, loaded
// afresh each time the De-Dudo window loads and written back by its OK.
#pragma once

#include "pages/common/pagedefinition.h"

// The De-Dudo settings values, by key.
extern settings::Values VarRipa;

// The De-Dudo page: its 13 keys in the order they are read, each with its
// default and its control; VAR_RIPA.LSP line by line with section Var_Ripa;
// the field rules of Text1 to Text9.
extern const PageDefinition ripaPage;
