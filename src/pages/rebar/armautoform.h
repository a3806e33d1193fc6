// The automatic-reinforcement dialog: a laying scheme out of five sketched
// bar shapes, the mirror, the layer, the covers, the slab thickness, the bar
// diameter and spacing. It loads nothing and saves nothing; a layout button
// only puts its layout code into Text1.
#pragma once

#include "shell/forms.h"

class CArmAutoForm : public Form {
    Q_OBJECT
public:
    CArmAutoForm();

    // The layout code each layout button puts into Text1.
    static QString ArmAutoSchemaCode(int button);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();  // "Sortir"
    void Command7_Click();  // "Appliquer"

private:
    void setSchema(int button);
};
