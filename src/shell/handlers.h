// Handlers wired by table: one row per button, the handler named after the
// control and its event (CmdOK_Click), as the windows' code reads.
#pragma once

#include "shell/formbuilder.h"

#include <QAbstractButton>
#include <span>

template <class F> struct ClickRow {
    const char *control;
    void (F::*handler)();
};

// Connects each row's button (found by object name under `form`) to its
// handler. A row whose button is missing is a table error.
template <class F> void connectClicks(F *form, std::span<const ClickRow<F>> rows)
{
    for (const ClickRow<F> &row : rows) {
        if (auto *button = qobject_cast<QAbstractButton *>(namedControl(form, row.control, "clicks")))
            QObject::connect(button, &QAbstractButton::clicked, form, row.handler);
    }
}

class Form;

// What the buttons of several windows do.
namespace actions {

// Back to the menu window. Both steps in the one handler: the moment
// without a window does not end the program.
void returnToMenu(Form *window);
void showAbout();

} // namespace actions
