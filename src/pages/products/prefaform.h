// The precast settings window: section Var_prefa on four tabs (brand and
// layer, field arrow, joint, number bubble), with the arrow, joint and
// orientation pickers and the comment list.
#pragma once

#include "pages/common/pageform.h"

class TabDialog;

class CPrefaForm : public PageForm {
    Q_OBJECT
public:
    CPrefaForm();

    void Form_Load() override;

    // Tab change: the captions of the now current tab.
    void SSTab1_Click();
    void CaptionCurrentTab();

    void Command1_Click();  // "Choisir"
    void cmdAbout_Click();
    void CmdOK_Click();
    void CmdCancel_Click();

    // Arrow type k (1 to 6): its pair, the arrow sketch and the mark's boxes.
    void SelectArrowType(int k);

    // The pickers (picker(key)) show "xf_typ_fl", "xf_typ_ra" and
    // "choi_mod_num_f".

    TabDialog *tabs() const { return m_tabs; }

private:
    TabDialog *m_tabs = nullptr;
};
