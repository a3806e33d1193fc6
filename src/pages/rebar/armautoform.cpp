/*
 * Builds a dialog from two static tables, one of controls and one of sketch lines, and adds very
 * little behaviour to it. The constructor registers the two picture faces, builds the controls,
 * adds the lines to them, and only then looks controls up by name to adjust and connect them, so
 * that order has to stay. Five buttons lead through setSchema to the code list in
 * ArmAutoSchemaCode, and the code found there replaces the content of Text1. The controls hold
 * their own state; no member variable mirrors it.
 */
#include "pages/rebar/armautoform.h"

#include "pages/common/sketch.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/pictures.h"

#include <QPainter>
#include <QPalette>

namespace {

using namespace ctlflag;

// All seven text box rows of kControls take this size, so a change here reaches each of them. At
// 96 dpi, with 15 twips to a pixel, it is about 48 by 16.5 pixels.
constexpr int TW = 715, TH = 247;  // text boxes
// OH serves every option row, OW only OptionN3 and OptionN4. The diameter and spacing rows carry
// their own widths, which stop short of the next column: OptionE75 starts at 702 and is 672 wide,
// so it ends at 1374, before the column at 1404.
constexpr int OW = 481, OH = 247;  // option buttons
// The diameter and spacing options are widened to their column, so that
// "7.5" or "17.5" shows whole in the program's font.

constexpr const char *kDarkFace = "ArmAutoDarkFace";
// The face names are keys: they join the painters of registerFaces to the Picture rows of
// kControls, which carry them in the caption column.
constexpr const char *kGreyFace = "ArmAutoGreyFace";

// A row's third entry names its parent, and each frame stands before the rows that name it.
// Positions count from the parent: Picture1 covers 234 to 949 across and 351 to 832 down in
// Frame4, inside Command1, which covers 117 to 1066 and 234 to 949. Each group of options sits in
// its own frame with one row marked Selected. The number in a spacing option's name is ten times
// its caption, as with OptionE175 and "17.5".
const ControlRow kControls[] = {
    {Ctl::Frame, "Frame4", nullptr, "Schéma de pose", 117, 117, 2236, 3289},
    {Ctl::Button, "Command1", "Frame4", "Command1", 117, 234, 949, 715},
    {Ctl::Picture, "Picture1", "Frame4", kDarkFace, 234, 351, 715, 481},
    {Ctl::Button, "Command2", "Frame4", "Command1", 117, 1053, 949, 715},
    {Ctl::Picture, "Picture2", "Frame4", kDarkFace, 234, 1170, 715, 481},
    {Ctl::Button, "Command3", "Frame4", "Command1", 117, 1872, 949, 715},
    {Ctl::Picture, "Picture3", "Frame4", kDarkFace, 234, 1989, 715, 481},
    {Ctl::Button, "Command4", "Frame4", "Command1", 1170, 234, 949, 715},
    {Ctl::Picture, "Picture4", "Frame4", kDarkFace, 1287, 351, 715, 481},
    {Ctl::Button, "Command5", "Frame4", "Command1", 1170, 1053, 949, 715},
    {Ctl::Picture, "Picture5", "Frame4", kDarkFace, 1287, 1170, 715, 481},
    {Ctl::Check, "Check1", "Frame4", "Miroir", 1287, 2106, 832, 247},
    {Ctl::Label, "Label4", "Frame4", "Nappe", 117, 2691, 1885, 247},
    {Ctl::Option, "OptionN1", "Frame4", "I", 117, 2925, 364, OH, Selected},
    {Ctl::Option, "OptionN2", "Frame4", "II", 468, 2925, 450, OH},
    {Ctl::Option, "OptionN3", "Frame4", "III", 936, 2925, OW, OH},
    {Ctl::Option, "OptionN4", "Frame4", "IV", 1404, 2925, OW, OH},

    {Ctl::Frame, "Frame5", nullptr, "Enrobage [cm]", 2457, 117, 2821, 2119},
    {Ctl::Label, "Label10", "Frame5", "Enrobage tranche de dalle", 117, 290, 780, 740},
    {Ctl::TextBox, "Text2", "Frame5", "3.0", 117, 1053, TW, TH},
    {Ctl::Label, "Label8", "Frame5", "Enrobage sup", 1521, 234, 1066, 247},
    {Ctl::TextBox, "Text4", "Frame5", "2.5", 1638, 585, TW, TH},
    {Ctl::Picture, "Picture6", "Frame5", kGreyFace, 936, 936, 1534, 364},
    {Ctl::TextBox, "Text3", "Frame5", "2.5", 1638, 1404, TW, TH},
    {Ctl::Label, "Label9", "Frame5", "Enrobage inf", 1638, 1755, 1066, 247},

    {Ctl::Label, "Label2", nullptr, "Ep dalle [cm]", 2380, 2480, 1120, 247},
    {Ctl::TextBox, "Text5", nullptr, "20", 3510, 2457, TW, TH},

    {Ctl::Frame, "Frame1", nullptr, "Diamètre", 5616, 117, 2587, 1651},
    {Ctl::Option, "OptionD6", "Frame1", "6", 117, 234, 555, OH},
    {Ctl::Option, "OptionD8", "Frame1", "8", 702, 234, 555, OH},
    {Ctl::Option, "OptionD10", "Frame1", "10", 1287, 234, 555, OH, Selected},
    {Ctl::Option, "OptionD12", "Frame1", "12", 1872, 234, 680, OH},
    {Ctl::Option, "OptionD14", "Frame1", "14", 117, 585, 555, OH},
    {Ctl::Option, "OptionD16", "Frame1", "16", 702, 585, 555, OH},
    {Ctl::Option, "OptionD18", "Frame1", "18", 1287, 585, 555, OH},
    {Ctl::Option, "OptionD20", "Frame1", "20", 1872, 585, 680, OH},
    {Ctl::Option, "OptionD22", "Frame1", "22", 117, 936, 555, OH},
    {Ctl::Option, "OptionD26", "Frame1", "26", 702, 936, 555, OH},
    {Ctl::Option, "OptionD30", "Frame1", "30", 1287, 936, 555, OH},
    {Ctl::Option, "OptionD34", "Frame1", "34", 1872, 936, 680, OH},
    {Ctl::Label, "Label3", "Frame1", "Autre", 117, 1287, 468, 247},
    {Ctl::TextBox, "Text6", "Frame1", "", 585, 1287, TW, TH},
    {Ctl::Option, "OptionD40", "Frame1", "40", 1872, 1287, 680, OH},

    {Ctl::Frame, "Frame2", nullptr, "Ecartement [cm]", 5499, 1872, 2704, 2353},
    {Ctl::Option, "OptionE50", "Frame2", "5", 117, 234, 555, OH},
    {Ctl::Option, "OptionE75", "Frame2", "7.5", 702, 234, 672, OH},
    {Ctl::Option, "OptionE100", "Frame2", "10", 117, 585, 555, OH},
    {Ctl::Option, "OptionE125", "Frame2", "12.5", 702, 585, 672, OH},
    {Ctl::Option, "OptionE150", "Frame2", "15", 1404, 585, 555, OH},
    {Ctl::Option, "OptionE175", "Frame2", "17.5", 1989, 585, 680, OH},
    {Ctl::Option, "OptionE200", "Frame2", "20", 117, 936, 555, OH, Selected},
    {Ctl::Option, "OptionE225", "Frame2", "22.5", 702, 936, 672, OH},
    {Ctl::Option, "OptionE250", "Frame2", "25", 1404, 936, 555, OH},
    {Ctl::Option, "OptionE300", "Frame2", "30", 117, 1287, 555, OH},
    {Ctl::Option, "OptionE350", "Frame2", "35", 702, 1287, 672, OH},
    {Ctl::Option, "OptionE400", "Frame2", "40", 117, 1638, 555, OH},
    {Ctl::Option, "OptionE500", "Frame2", "50", 702, 1638, 672, OH},
    {Ctl::Option, "OptionE750", "Frame2", "75", 1404, 1638, 555, OH},
    {Ctl::Option, "OptionE1000", "Frame2", "100", 1989, 1638, 680, OH},
    {Ctl::Label, "Label6", "Frame2", "Autre", 117, 1989, 468, 247},
    {Ctl::TextBox, "Text7", "Frame2", "", 585, 1989, TW, TH},

    {Ctl::TextBox, "Text1", nullptr, "01_01", 117, 3627, TW, TH},
    {Ctl::Button, "Command7", nullptr, "Appliquer", 3510, 3861, 832, 364},
    {Ctl::Button, "Command6", nullptr, "Sortir", 4446, 3861, 832, 364},
};

using K = SketchRow::Kind;

// The bar shapes in the layout buttons' picture boxes, and the slab end of
// the covers frame.
const SketchRow kSketches[] = {
    {K::Line, "Line10", "Picture1", 117, 351, 585, 351, 3},
    {K::Line, "Line20", "Picture2", 117, 117, 117, 351, 3},
    {K::Line, "Line21", "Picture2", 117, 351, 585, 351, 3},
    {K::Line, "Line30", "Picture3", 117, 117, 117, 351, 3},
    {K::Line, "Line31", "Picture3", 117, 351, 585, 351, 3},
    {K::Line, "Line32", "Picture3", 585, 117, 585, 351, 3},
    {K::Line, "Line40", "Picture4", 117, 117, 117, 351, 3},
    {K::Line, "Line41", "Picture4", 117, 351, 585, 351, 3},
    {K::Line, "Line42", "Picture4", 585, 117, 585, 351, 3},
    {K::Line, "Line43", "Picture4", 117, 117, 351, 117, 3},
    {K::Line, "Line50", "Picture5", 117, 117, 117, 351, 3},
    {K::Line, "Line51", "Picture5", 117, 351, 585, 351, 3},
    {K::Line, "Line52", "Picture5", 585, 117, 585, 351, 3},
    {K::Line, "Line53", "Picture5", 117, 117, 585, 117, 3},
    {K::Line, "Line1", "Frame5", 2457, 910, 936, 910, 3},
    {K::Line, "Line2", "Frame5", 2457, 1313, 936, 1313, 3},
    {K::Line, "Line3", "Frame5", 910, 910, 910, 1313, 3},
    {K::Line, "Line4", "Frame5", 2470, 702, 2470, 1521, 1},
    {K::Line, "Line6", "Picture6", 90, 75, 1534, 75, 2},
    {K::Line, "Line7", "Picture6", 90, 289, 1534, 289, 2},
    {K::Line, "Line8", "Picture6", 90, 75, 90, 289, 2},
};

// Joined to the buttons by control name, so renaming a button in kControls means renaming it here
// too. The check box and the options have no row, because no code reacts to them.
const ClickRow<CArmAutoForm> kClicks[] = {
    {"Command1", &CArmAutoForm::Command1_Click}, {"Command2", &CArmAutoForm::Command2_Click},
    {"Command3", &CArmAutoForm::Command3_Click}, {"Command4", &CArmAutoForm::Command4_Click},
    {"Command5", &CArmAutoForm::Command5_Click}, {"Command6", &CArmAutoForm::Command6_Click},
    {"Command7", &CArmAutoForm::Command7_Click},
};

// Gives the two face names their painters. The colours are looked up inside the lambdas, so they
// come from the application palette at the time of painting, not of registration.
void registerFaces()
{
    pictures::registerPicture(QString::fromLatin1(kDarkFace), [](QPainter &p, const QRectF &r) {
        p.fillRect(r, QPalette().color(QPalette::Shadow));
    });
    // The text colour of the disabled group serves as the fill, which gives a grey that follows
    // the palette instead of a fixed one.
    pictures::registerPicture(QString::fromLatin1(kGreyFace), [](QPainter &p, const QRectF &r) {
        p.fillRect(r, QPalette().color(QPalette::Disabled, QPalette::WindowText));
    });
}

} // namespace

CArmAutoForm::CArmAutoForm() : Form(QStringLiteral("CArmAutoForm"))
{
    // Comes before buildControls, so that the names in the Picture rows already have their
    // painters when the controls are made.
    pictures::registerOnce(registerFaces);
    setWindowTitle(QStringLiteral("    'Sauve dans le fichier Lisp"));
    // A sizable window with minimise and maximise boxes, unlike the pages.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // At 96 dpi this is 553 by 289 pixels. The rightmost and lowest edges in the table belong to
    // Frame2, at 5499 + 2704 = 8203 and 1872 + 2353 = 4225, so a larger frame needs a larger
    // window.
    setClientSizeTwips(8295, 4335, false);
    // The system places this window; it is not centred.
    setCentredOnLoad(false);
    buildControls(this, kControls);
    // Needs the controls first: the sketch rows name Picture1 to Picture6 and Frame5 as the places
    // for their lines.
    buildSketch(this, kSketches);
    // Stops at 5 because Picture6 lies in the covers frame and not on a button, so it keeps its
    // own palette and mouse handling.
    for (int i = 1; i <= 5; ++i) {
        // The sketch is part of its button: a click on it presses the button.
        QWidget *sketch = control(QStringLiteral("Picture%1").arg(i));
        // The picture is a sibling laid over the button, not its child. Without this attribute it
        // would be the widget under the mouse, and the button would get no click there.
        sketch->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Lines that show on the dark face.
        QPalette pal = sketch->palette();
        // Sets the role for all colour groups of a local copy; the widget changes only with the
        // setPalette call that follows.
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Light));
        sketch->setPalette(pal);
    }
    connectClicks<CArmAutoForm>(this, kClicks);
}

// Returns an empty string for a number outside 1 to 5. The codes go in a list because they follow
// no single pattern: the fifth is "01_07", not "05_01".
QString CArmAutoForm::ArmAutoSchemaCode(int button)
{
    static const char *const codes[] = {"01_01", "02_01", "03_01", "04_01", "01_07"};
    // The range test guards the index, which counts from 0: button 3 reads codes[2] and gives
    // "03_01".
    return button >= 1 && button <= 5 ? QString::fromLatin1(codes[button - 1]) : QString();
}

// The one path by which the five layout buttons write Text1. It overwrites what the user typed
// there. Before any click the box shows "01_01" from kControls, the same code as button 1.
void CArmAutoForm::setSchema(int button)
{
    control<TextBox>(QStringLiteral("Text1"))->setBoxText(ArmAutoSchemaCode(button));
}

// The numbers follow the sketches: a straight bar, one with an upright end, one with two, the same
// with half a top, and a closed rectangle.
void CArmAutoForm::Command1_Click() { setSchema(1); }
void CArmAutoForm::Command2_Click() { setSchema(2); }
void CArmAutoForm::Command3_Click() { setSchema(3); }
void CArmAutoForm::Command4_Click() { setSchema(4); }
void CArmAutoForm::Command5_Click() { setSchema(5); }

// Leaves through forms::EndProgram, without asking and without reading any control.
void CArmAutoForm::Command6_Click()
{
    forms::EndProgram();
}

void CArmAutoForm::Command7_Click()
{
    // "Appliquer" has nothing to apply: nothing reads the dialog.
}
