// Section Var_maps of var.ini and VAR_MAPS.LSP: the Maps export settings,
// loaded afresh each time the Maps window loads and written back by its OK.
#pragma once

#include "pages/common/pagedefinition.h"

// The Maps settings values, by key.
extern settings::Values VarMaps;

// The Maps page: its fourteen keys in the order they are read, each with its
// default and its control; VAR_MAPS.LSP line by line with section Var_Maps;
// the field rules of Text1 to Text12.
extern const PageDefinition mapsPage;
