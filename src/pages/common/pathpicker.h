// Choosing a file for a box: the shared file-open dialog opens on the box's
// text, and a chosen file's full path goes into the box. Cancel changes
// nothing; the file is neither opened nor tested.
#pragma once

#include <span>

class CommonDialog;
class QWidget;

// Sets the dialog's file name to the box's text, its title and filter to the
// catalogue entries, filter index 1 and flags 0, shows it, and puts a chosen,
// non-empty file name into the box. Returns whether the box was written.
bool pickPathIntoBox(CommonDialog &dialog, QWidget *box, int titleEntry, int filterEntry,
                     QWidget *dialogParent = nullptr);

// A picker button of a page: the button, the box it fills, and the entries of
// the dialog's title and filter.
struct PathPickerRow {
    const char *button;
    const char *box;
    int titleEntry;
    int filterEntry;
};

// Connects each row's button of `window` to pickPathIntoBox on `dialog`, which
// must outlive the window (its properties carry over from one use to the next).
void connectPathPickers(QWidget *window, CommonDialog &dialog, std::span<const PathPickerRow> rows);
