// The precast page's OK (Var_prefa.lsp and section Var_Prefa of var.ini) and
// the field rules of its boxes.
#pragma once

#include "pages/common/fieldrules.h"
#include "pages/common/lispwriter.h"

#include <span>

class QWidget;

// Var_prefa.lsp and section Var_Prefa: the line table with the page's settings.
lisp::PageFile prefaPageFile();

// The field rules of Text1 to Text10.
std::span<const fieldrules::RuleBinding> prefaRuleBindings();

// OK: true once both files are written; the caller then ends the program.
bool SaveVarPrefa(QWidget *window);
void BindPrefaRules(QWidget *window);
