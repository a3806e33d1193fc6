// The Maps settings window: section Var_maps on four tabs (the line
// thickness of the Maps file, the drawing colours and linetype, the field
// arrow, the attachment symbol), with the arrow and attachment pickers and
// their preview sketches.
#pragma once

#include "pages/common/pageform.h"

class TabDialog;

class CMapsForm : public PageForm {
    Q_OBJECT
public:
    CMapsForm();

    void Form_Load() override;

    // Tab change: the captions of the now current tab.
    void SSTab1_Click();
    void CaptionCurrentTab();

    // Arrow type k (1 to 6): its pair, the arrow sketch and the mark's boxes.
    void SelectArrowType(int k);
    // Attachment style k (1 cross, 2 empty circle, 3 filled circle).
    void SelectAttachType(int k);

    void Command1_Click();   // "Choisir"
    void cmdAbout_Click();
    void CmdCancel_Click();
    void cmdOK_Click();

    SymbolPicker *arrowPicker() const { return picker(QStringLiteral("xm_typ_fl")); }
    SymbolPicker *attachPicker() const { return picker(QStringLiteral("xm_typ_ac")); }
    TabDialog *tabs() const { return m_tabs; }

private:
    TabDialog *m_tabs = nullptr;
};
