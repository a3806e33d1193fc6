// The De-Dudo settings window: section Var_ripa on four tabs, with the
// drawing-type, arrow and joint pickers and their sketches, and the comment
// list.
#pragma once

#include "pages/common/pageform.h"

class TabDialog;

class CRipaForm : public PageForm {
    Q_OBJECT
public:
    CRipaForm();

    void Form_Load() override;

    // Tab change: the captions of the now current tab.
    void SSTab1_Click();
    void CaptionCurrentTab();

    // Arrow type k (1 to 6): its pair and the arrow sketch.
    void SelectArrowType(int k);

    void Command1_Click();   // "Choisir"
    void cmdAbout_Click();
    void CmdCancel_Click();
    void cmdOK_Click();

    // The pickers (picker(key)) show "bloc_ty_ri", "xr_typ_fl" and
    // "xr_typ_ra".

    TabDialog *tabs() const { return m_tabs; }

private:
    TabDialog *m_tabs = nullptr;
};
