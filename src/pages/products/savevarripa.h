// The De-Dudo page's OK (VAR_RIPA.LSP and section Var_Ripa of var.ini) and
// the field rules of its boxes.
#pragma once

#include "pages/common/fieldrules.h"
#include "pages/common/lispwriter.h"

#include <span>

class QWidget;

// VAR_RIPA.LSP and section Var_Ripa: the line table with the page's settings.
lisp::PageFile ripaPageFile();

// The field rules of Text1 to Text9.
std::span<const fieldrules::RuleBinding> ripaRuleBindings();

// OK: true once both files are written; the caller then ends the program.
bool SaveVarRipa(QWidget *window);
void BindRipaRules(QWidget *window);
