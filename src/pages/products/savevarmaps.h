// The Maps page's OK (VAR_MAPS.LSP and section Var_Maps of var.ini) and the
// field rules of its boxes.
#pragma once

#include "pages/common/fieldrules.h"
#include "pages/common/lispwriter.h"

#include <span>

class QWidget;

// VAR_MAPS.LSP and section Var_Maps: the line table with the page's settings.
lisp::PageFile mapsPageFile();

// The field rules of Text1 to Text12.
std::span<const fieldrules::RuleBinding> mapsRuleBindings();

// OK: true once both files are written; the window's handler then ends the
// program. On false a message was shown and the window stays as it was.
bool SaveVarMaps(QWidget *window);
void BindMapsRules(QWidget *window);
