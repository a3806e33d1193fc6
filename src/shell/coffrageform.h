// The formwork window: its tabs are laid out with design values, but nothing
// loads, checks or saves them; only its buttons act.
#pragma once

#include "shell/forms.h"

class CCoffrageForm : public Form {
    Q_OBJECT
public:
    CCoffrageForm();

    void Command1_Click();
    void cmdAbout_Click();
    void cmdOK_Click();
    void CmdCancel_Click();
};
