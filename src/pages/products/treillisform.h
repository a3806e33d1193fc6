// The welded-mesh window: section Var_treil on four tabs, with the picker of
// the bubble number's orientation, the overlap boxes beside a fixed sketch of
// overlapping sheets, the mesh type and the mesh layer.
#pragma once

#include "pages/common/pageform.h"

class TabDialog;

class CTreillisForm : public PageForm {
    Q_OBJECT
public:
    CTreillisForm();

    void Form_Load() override;

    // Tab change: the captions of the now current tab's controls.
    void SSTab1_Click();
    void CaptionCurrentTab();

    void Command1_Click();  // "Choisir"
    void cmdAbout_Click();
    void cmdOK_Click();
    void CmdCancel_Click();

    TabDialog *SSTab1() const { return m_tabs; }
    // The pairs Image1 (number turned, 0) and Image2 (number upright, 1).
    SymbolPicker *orientation() const { return picker(QStringLiteral("choi_mod_tnum")); }

private:
    TabDialog *m_tabs = nullptr;
};
