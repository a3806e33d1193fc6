// The rebar page's tables, for code that renders or checks the page without
// going through its OK.
#pragma once

#include "pages/common/fieldrules.h"
#include "pages/common/lispwriter.h"

#include <span>

// VAR_ARM.LSP and section Var_Arm: the line table with the page's settings.
lisp::PageFile armPageFile();

// The field rules of Text1 to Text41.
std::span<const fieldrules::RuleBinding> armRuleBindings();
