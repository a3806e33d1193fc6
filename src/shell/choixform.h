// The main menu: picks the settings page to edit, opens the About box and
// ends the program.
#pragma once

#include "shell/forms.h"

class CChoixForm : public Form {
    Q_OBJECT
public:
    CChoixForm();

    void Form_Load() override;

    void CmdChoixGeneral_Click();
    void CmdChoixArm_Click();
    void CmdChoixMetal_Click();
    void CmdChoixPrefa_Click();
    void CmdChoixRipa_Click();
    void CmdChoixTreil_Click();
    void CmdChoixAbout_Click();
    void CmdChoixQuitter_Click();
    void CmdChoixMaps_Click();
    void CmdChoixArmAuto_Click();
    void Command1_Click();
    void CmdChoixCof_Click();

private:
    // Unloads the menu, then shows the page.
    void openPage(const char *className);
};
