// Section Var_metal of var.ini and VAR_MET.LSP: the layer, colour and
// linetype of each kind of line of a steel-profile drawing, and the choice
// between one layer per element and one single layer.
#pragma once

#include "pages/common/pagedefinition.h"

// The steel settings values, by key, as the last load of the steel window
// read them.
extern settings::Values VarMetal;

// The steel page: its thirteen keys in the order they are read, each with
// its default and its control; VAR_MET.LSP line by line with the keys
// written back into Var_Metal; the field rules of the twelve boxes.
extern const PageDefinition metalPage;
