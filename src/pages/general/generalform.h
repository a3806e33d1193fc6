// The general settings window: drawing frame and units, zoom colours, text
// styles, level symbols, office, language and display options, program paths.
#pragma once

#include "pages/common/pageform.h"
#include "platform/commondialog.h"

class TabDialog;

class CGeneralForm : public PageForm {
    Q_OBJECT
public:
    explicit CGeneralForm(QWidget *parent = nullptr);

    void Form_Load() override;

    // The file-open dialog shared by the six program-path buttons.
    CommonDialog CommonDialog1;

    TabDialog *SSTab1() const;

    // The handlers.
    void SSTab1_Click(int previousTab);
    void CaptionCurrentTab();
    void ApplyLanguage(int index);
    void Command7_Click();
    void cmdAbout_Click();
    void cmdOK_Click();
    void CmdCancel_Click();
};
