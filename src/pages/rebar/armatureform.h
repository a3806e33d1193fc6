// The rebar settings window: section Var_arm on nine tabs, with the symbol
// pickers and their preview sketches, the comment and spacing lists and the
// bar-list file pickers.
#pragma once

#include "pages/common/pageform.h"
#include "platform/commondialog.h"

#include <QStringList>

class TabDialog;

class CArmatureForm : public PageForm {
    Q_OBJECT
public:
    CArmatureForm();

    void Form_Load() override;

    // Tab change: the captions of the now current tab.
    void SSTab1_Click();
    void CaptionCurrentTab();

    // The layer labels of tab 7 follow the alphabet option.
    void Option5_Click();
    void Option6_Click();

    void Command1_Click();   // "Parcourir..."
    void Command2_Click();   // "Choisir"
    void cmdAbout_Click();
    void CmdCancel_Click();
    void cmdOK_Click();

    // Arrow type k (1 to 6): its pair and the arrow sketch.
    void SelectArrowType(int k);

    // The pickers (picker(key)) show "x_typ_fl", "x_typ_ma", "x_typ_ac",
    // "x_typ_ra" and "choi_mod_num".

    TabDialog *tabs() const { return m_tabs; }

    // The layer-label texts of the alphabet options, Roman and Arabic.
    static QStringList layerLabels(bool roman);

private:
    void applyLayerLabels();

    TabDialog *m_tabs = nullptr;
    CommonDialog CommonDialog1;  // shared by the three file buttons
};
