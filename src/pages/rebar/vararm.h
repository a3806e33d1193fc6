// Section Var_arm of var.ini and VAR_ARM.LSP: the rebar settings, loaded
// afresh each time the rebar window loads and written back by its OK.
#pragma once

#include "pages/common/pagedefinition.h"

// The rebar settings values, by key.
extern settings::Values VarArm;

// The rebar page: its 65 keys in the order they are read, each with its
// default and its control; VAR_ARM.LSP line by line with section Var_Arm;
// the field rules of Text1 to Text41.
extern const PageDefinition rebarPage;
