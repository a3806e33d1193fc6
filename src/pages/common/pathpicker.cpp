#include "pages/common/pathpicker.h"

#include "platform/commondialog.h"
#include "platform/textbox.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"

#include <QAbstractButton>

bool pickPathIntoBox(CommonDialog &dialog, QWidget *box, int titleEntry, int filterEntry,
                     QWidget *dialogParent)
{
    auto *text = qobject_cast<QLineEdit *>(box);
    if (!text)
        return false;
    // Every property used here is set again on each call, because the dialog still holds what the
    // previous button left in it.
    dialog.FileName = text->text();
    dialog.DialogTitle = GetLegends(titleEntry);
    dialog.Filter = GetLegends(filterEntry);
    dialog.FilterIndex = 1;
    dialog.Flags = 0;
    if (!dialog.ShowOpen(dialogParent ? dialogParent : box->window()) || dialog.FileName.isEmpty())
        return false;
    // Code that writes a box runs no field rule: the rule runs only when the
    // user leaves the box.
    if (auto *t = qobject_cast<TextBox *>(text))
        t->setBoxText(dialog.FileName);
    else
        text->setText(dialog.FileName);
    return true;
}

void connectPathPickers(QWidget *window, CommonDialog &dialog, std::span<const PathPickerRow> rows)
{
    for (const PathPickerRow &row : rows) {
        auto *button = qobject_cast<QAbstractButton *>(namedControl(window, row.button, "paths"));
        QWidget *box = namedControl(window, row.box, "paths");
        if (!button || !box)
            continue;
        const int title = row.titleEntry;
        const int filter = row.filterEntry;
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [&dialog, box, title, filter] { pickPathIntoBox(dialog, box, title, filter); });
    }
}
