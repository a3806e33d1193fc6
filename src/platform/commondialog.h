// Reproduces the file-open dialog of the Common Dialog control: its
// properties (title, "desc|pattern|..." filter, filter index, flags, file
// name) are kept from one use to the next.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class CommonDialog {
public:
    QString DialogTitle;
    QString Filter;        // "Textes (*.DWG)|*.dwg|Tous (*.*)|*.*"
    int FilterIndex = 1;   // 1-based
    int Flags = 0;
    QString FileName;      // the initial name, then the chosen one
    QString InitDir;

    // Shows the open dialog and waits. Returns true when a file was chosen
    // (FileName then holds it); Cancel returns false and keeps FileName.
    bool ShowOpen(QWidget *parent = nullptr);

    // The filters of Filter: each description as it stands ("Textes
    // (*.DWG)"), and the Qt patterns that it matches in any letter case
    // ({"*.dwg"}; "*.*" matches every name: {"*"}).
    struct NameFilter {
        QString description;
        QStringList patterns;
    };
    QList<NameFilter> filters() const;
    // Qt name filters: each description followed by its patterns, which the
    // dialog matches but does not show ("Textes (*.DWG) (*.dwg)").
    QStringList nameFilters() const;

    // Tests drive the dialog through a script instead of a modal loop: it
    // gets the dialog with its properties set and returns whether a file was
    // chosen (after setting FileName). An empty script restores the dialog.
    using Script = std::function<bool(CommonDialog &)>;
    static void setScript(Script script);
};
