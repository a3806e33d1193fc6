// The rebar page's OK (VAR_ARM.LSP and section Var_Arm of var.ini) and the
// field rules of its boxes.
#pragma once

class QWidget;

bool SaveVarArm(QWidget *window);
void BindArmRules(QWidget *window);
