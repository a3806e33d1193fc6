// Builds a window from its control table: one row per control, in Tab
// order, with the control's name, container, design caption and place in
// twips. A page file is then mostly its tables.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <span>

class TabDialog;

enum class Ctl {
    Button,    // command button
    TextBox,   // TextBox, caption = design text
    Label,
    Frame,     // QGroupBox, a container
    Option,    // option button; excludes the others of its container
    Check,     // check box
    Picture,   // picture box (QLabel showing a pixmap), a container
    Image,     // image control (QLabel showing a pixmap)
    Line,      // a drawn line from (x, y) to (x + w, y + h)
    Shape,     // a drawn rectangle
    Combo,     // editable combo box
    List,      // list box
    Tabs,      // TabDialog: w x h, caption = "tabs,tabsPerRow" e.g. "9,5"
};

namespace ctlflag {
enum : unsigned {
    None = 0,
    Disabled = 1u << 0,
    Hidden = 1u << 1,       // the control's Visible property is off
    Selected = 1u << 2,     // option selected / check box ticked in the design
    Default = 1u << 3,      // the window's default button (Enter)
    Grey = 1u << 4,         // check box greyed in the design
    Bold = 1u << 5,
    Border = 1u << 6,       // picture with a border
    Stretch = 1u << 7,      // picture stretched to the control
    NoFocus = 1u << 8,      // not in the Tab order
};
}

struct ControlRow {
    Ctl kind;
    const char *name;     // object name, as the handlers know it
    const char *parent;   // container: nullptr = the window; "Frame7"; "SSTab1:2" = tab 2
    const char *caption;  // design caption or text (UTF-8)
    int x, y, w, h;       // twips, from the container's top left
    unsigned flags = ctlflag::None;
};

// Creates the controls of `rows` under `window`, in order (which is the Tab
// order), each with its object name. Returns nothing: controls are found by
// name. Containers must come before their controls.
void buildControls(QWidget *window, std::span<const ControlRow> rows);

// The control named `name` under `window`, or nullptr.
QWidget *findControl(const QWidget *window, const QString &name);

// The container that a row's `parent` names: the window for none, a frame or
// picture box by its name, "SSTab1:2" the page of tab 2 of SSTab1; nullptr
// when the window has no such container.
QWidget *containerOf(QWidget *window, const char *parent);

// Every table of a window names its controls (a fill order, settings keys).
// A row naming one that the built window does not have is a mistake in the
// table: the engine skips the row and reports it, naming the window, the
// table and the name. The reports go to the standard error unless a handler
// takes them (the tests collect them); nullptr restores that.
using TableErrorHandler = std::function<void(const QString &report)>;
void setTableErrorHandler(TableErrorHandler handler);
void reportTableError(const QWidget *window, const char *table, const QString &name);

// The control that a row of `table` names (nullptr names none); one that the
// window does not have is reported and gives nullptr.
QWidget *namedControl(const QWidget *window, const char *name, const char *table);

// Puts the controls `names` one after the other in the Tab order of their
// window: each comes right after the one before it, the first keeps its
// place. A window whose controls are built in another order than its Tab
// order gives it so.
void chainTabOrder(QWidget *window, std::span<const char *const> names);

// The design/caption text of a control of any kind (button, label, frame,
// option, check box, text box); setCaption sets it.
void setCaption(QWidget *control, const QString &text);
QString caption(const QWidget *control);

// One row per caption that code sets from the catalogue: control name and
// entry number. A name "SSTab1:3" captions tab 3 of SSTab1; "" captions the
// window's title.
struct CaptionRow {
    const char *control;
    int entry;
};

// Sets each caption to GetLegends(entry), in order.
void applyCaptions(QWidget *window, std::span<const CaptionRow> rows);

// Whether a control's own Visible property is on, whatever tab is current
// (Qt calls the controls of a hidden tab page invisible).
inline bool visibleProperty(const QWidget *w) { return w && !w->isHidden(); }
