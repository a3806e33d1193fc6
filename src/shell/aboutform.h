// The About box: the program's title, the add-on's and AutoCAD's versions
// from quorva.ini, and a button that starts the system-information tool.
#pragma once

#include "shell/forms.h"

class CAboutForm : public Form {
    Q_OBJECT
public:
    CAboutForm();

    // The system-information tool of the platform, started by its exact path.
    // Its drive letter names no file on this host, where the button is
    // therefore disabled; the tests point it at a file of their own.
    static QString SysInfoPath;

    void Form_Load() override;

    void Command1_Click();
    void cmdOK_Click();
};
