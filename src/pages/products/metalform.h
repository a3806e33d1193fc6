// The steel window: on one tab, the layer name, colour and linetype of the
// profile, axes, visible and hidden lines, and the single-layer mode that
// hides the layer names of all rows but the profile's.
#pragma once

#include "pages/common/pageform.h"

class TabDialog;

class CMetalForm : public PageForm {
    Q_OBJECT
public:
    CMetalForm();

    void Form_Load() override;

    // Single-layer mode hides the axes, visible and hidden layer boxes.
    void Check1_Click();
    void Command1_Click();  // "<< Choix"
    void cmdAbout_Click();
    void cmdOK_Click();
    void CmdCancel_Click();

    TabDialog *tabs() const { return m_tabs; }

private:
    void showLayerBoxes();

    TabDialog *m_tabs = nullptr;
};
