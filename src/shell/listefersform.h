// The bar-list options window: template files, page size and output options,
// laid out with design values that nothing loads, checks or saves.
#pragma once

#include "platform/commondialog.h"
#include "shell/forms.h"

class CListeFersForm : public Form {
    Q_OBJECT
public:
    CListeFersForm();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    // Keeps its properties, the last file name included, while the window is loaded.
    CommonDialog CommonDialog1;
};
