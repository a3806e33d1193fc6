// Helpers shared by the tests: scratch installations, scripted message boxes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/messagebox.h"

class QComboBox;
class TabDialog;

namespace testsupport {

QByteArray readFile(const QString &hostPath);
void writeFile(const QString &hostPath, const QByteArray &bytes);

// Turns "a|b|c" into "a\r\nb\r\nc\r\n": fixtures read like the files' lines.
QByteArray crlfLines(const QStringList &lines);

// A catalogue of `lines` numbered lines "0000 <prefix><n>", so that entry n
// reads <prefix><n>.
QByteArray numberedCatalogue(const QString &prefix, int lines);

// A host path as the add-on's settings spell it: /tmp/a/b -> \tmp\a\b,
// which the Windows path layer maps back.
QString windowsPath(const QString &hostPath);

// The lines of a Windows-1252 file with CR LF ends, without the empty text
// after the last line end.
QStringList lines(const QByteArray &bytes);

// A file of the tests' data folder: dataFile("rebar", "stored.var.ini").
// Each page's folder holds, under the same names for every page (the unit
// tests and the end-to-end cases read the same files):
//   defaults.lsp            the AutoLISP file that OK writes without var.ini
//   defaults-point.var.ini  var.ini that OK writes without one, "." format,
//   defaults-comma.var.ini  and "," format; defaults.var.ini on a page that
//                           writes no real number, for both formats
//   stored.var.ini          a var.ini with stored values and foreign lines
//   stored.lsp              the AutoLISP file that OK writes after it
//   stored-expected.var.ini var.ini that OK writes after it
// A name that the folder lacks ends the test program with the path.
QByteArray dataFile(const char *folder, const char *name);

// A control of `window` by its object name (nullptr for no window).
template <class T = QWidget> T *control(QWidget *window, const char *name);

// The entries of a list or combo box.
QStringList items(const QComboBox *box);

// A control's state as one text: an option or check box its state ("on",
// "ticked", "greyed"...), a combo box its selected entry and edit text
// ("2:HA"), anything else its caption; "<missing>" for none.
QString controlState(const QWidget *w);

// The text of the text box `name` of `window`; "<missing>" for none.
QString boxText(QWidget *window, const char *name);

// Makes the tab of `w` current in the window's tabbed dialog (SSTab1), as a
// click on its title would.
void showTabOf(QWidget *window, QWidget *w);

// Makes the tab of `w` current and gives `w` the focus, as a click on the
// tab and then on the control would; true when `w` has the focus.
bool enter(QWidget *window, QWidget *w);

// Clicks the button `button` of `window` and lets the events it posts run.
void click(QWidget *window, const char *button);

// Chooses tab `index` by clicking its title, as the user does: of `tabs`,
// or of the window's tabbed dialog (SSTab1).
void clickTab(TabDialog *tabs, int index);
void clickTab(QWidget *window, int index);

// Clicks the picture of a picker's pair that the user sees, its tab made
// current first: "<pair>(0)" when the pair is chosen, else "<pair>(1)".
void clickPair(QWidget *window, const QString &pair);

// Records every message box and answers it with the queued answers (then
// with No for Yes/No boxes and Ok for information boxes). Restores the real
// boxes when destroyed.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    QList<msgbox::Request> requests;
    QList<msgbox::Answer> answers;
};

template <class T> T *control(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromUtf8(name)) : nullptr;
}

} // namespace testsupport
