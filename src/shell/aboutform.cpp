/*
 * Builds the About box from a table of control rows, then fills in its language-dependent texts
 * from the message catalogue. The constructor creates the controls with their design texts and
 * connects the clicks; Form_Load replaces some of those texts, so it needs the controls in place
 * and the catalogue loaded. Controls are reached by name, and those names tie the caption and
 * click tables to the rows. The version values are shared with the rest of the program, while
 * SysInfoPath decides both whether the system-information button is enabled and what it starts.
 */
#include "shell/aboutform.h"

#include "platform/messagebox.h"
#include "platform/process.h"
#include "shell/catalogue.h"
#include "shell/formbuilder.h"
#include "shell/handlers.h"
#include "shell/paths.h"
#include "shell/pictures.h"
#include "shell/shellpictures.h"

#include <QFont>
#include <QLabel>

// Read afresh at each load and each click: a change made while the box is open alters what the
// button starts, but not whether it is enabled.
QString CAboutForm::SysInfoPath = QStringLiteral(
    "C:\\Program Files\\Fichiers Communs\\Microsoft Shared\\MSinfo\\Msinfo32.exe");

namespace {

using namespace ctlflag;

// Left column of small pictures, then the right one; the title, the banner and
// the information lines stand between them.
const ControlRow kControls[] = {
    {Ctl::Label, "lblTitle", nullptr, "Quorva", 600, 120, 3720, 495},
    {Ctl::Picture, "Picture1", nullptr, shellpictures::AboutBanner, 600, 660, 3720, 735, Stretch},
    {Ctl::Image, "Image1", nullptr, "AboutIcon1", 120, 120, 360, 360},
    {Ctl::Image, "Image2", nullptr, "AboutIcon2", 120, 780, 360, 360},
    {Ctl::Image, "Image3", nullptr, "AboutIcon3", 120, 1440, 360, 360},
    {Ctl::Image, "Image4", nullptr, "AboutIcon4", 120, 2100, 360, 360},
    {Ctl::Image, "Image5", nullptr, "AboutIcon5", 120, 2760, 360, 360},
    {Ctl::Image, "Image6", nullptr, "AboutIcon6", 4440, 120, 360, 360},
    {Ctl::Image, "Image7", nullptr, "AboutIcon7", 4440, 780, 360, 360},
    {Ctl::Image, "Image8", nullptr, "AboutIcon8", 4440, 1440, 360, 360},
    {Ctl::Image, "Image9", nullptr, "AboutIcon9", 4440, 2100, 360, 360},
    {Ctl::Label, "txt_about(0)", nullptr, "Dessin du béton armé", 600, 1500, 3720, 255},
    {Ctl::Label, "txt_about(1)", nullptr, "Armatures, treillis,", 600, 1800, 2040, 255},
    {Ctl::Label, "txt_about(2)", nullptr, "profilés et coffrages", 600, 2040, 2040, 255},
    {Ctl::Label, "txt_about(3)", nullptr, "Réglages enregistrés par utilisateur", 600, 2280, 3720, 255},
    {Ctl::Label, "txt_about(4)", nullptr, "Editeur des paramètres du module Quorva pour AutoCAD", 600, 2520, 3720, 420},
    {Ctl::Button, "Command1", nullptr, "Info système", 2760, 1800, 1455, 375},
    {Ctl::Label, "txt_about(5)", nullptr, "Version de l'éditeur : 1.0", 120, 3585, 3480, 240},
    {Ctl::Label, "txt_about(6)", nullptr, "Tous droits réservés", 120, 3825, 1740, 240},
    {Ctl::Label, "txt_about(7)", nullptr, "Quorva", 1860, 3825, 1740, 240},
    {Ctl::Label, "txt_about(8)", nullptr, "Version Quorva", 600, 2955, 3720, 255},
    {Ctl::Label, "txt_about(9)", nullptr, "Version AutoCAD", 600, 3195, 3720, 255},
    {Ctl::Line, "Line1", nullptr, "", 120, 3480, 4680, 0},
    {Ctl::Button, "cmdOK", nullptr, "OK", 3720, 3600, 1095, 375, Default},
};

// Controls without a row here keep their text from kControls, except the two version labels, which
// Form_Load composes itself.
const CaptionRow kCaptions[] = {
    {"Command1", 698},
    {"txt_about(4)", 700},
};

// The names are plain strings that must match kControls exactly; the compiler cannot notice a
// misspelt one.
const ClickRow<CAboutForm> kClicks[] = {
    {"Command1", &CAboutForm::Command1_Click},
    {"cmdOK", &CAboutForm::cmdOK_Click},
};

} // namespace

CAboutForm::CAboutForm() : Form(QStringLiteral("CAboutForm"))
{
    // The rows name their pictures by key, so the pictures are registered before buildControls
    // uses the rows.
    pictures::registerOnce(shellpictures::registerAll);
    setWindowTitle(QStringLiteral("About"));
    // In twips, like the rows: at 15 twips to the pixel (96 dpi) this is 328 by 272 pixels. The
    // lowest row ends at 3825 + 240 = 4065, just inside 4080.
    setClientSizeTwips(4920, 4080);
    buildControls(this, kControls);
    if (auto *title = control<QLabel>(QStringLiteral("lblTitle"))) {
        // Designed in Arial; any sans face of the host stands in for it.
        QFont f(QStringLiteral("Arial"), 18, QFont::Bold, true);
        f.setStyleHint(QFont::SansSerif);
        title->setFont(f);
        title->setAlignment(Qt::AlignCenter);
    }
    connectClicks<CAboutForm>(this, kClicks);
    if (QAbstractButton *ok = defaultButton())
        ok->setFocus();
}

void CAboutForm::Form_Load()
{
    applyCaptions(this, kCaptions);
    // The load step changes the version values themselves: they keep these
    // texts until the path settings are read again.
    if (AcadVersion.isEmpty())
        AcadVersion = QStringLiteral("202x");
    if (QuorvaVersion.isEmpty())
        QuorvaVersion = QStringLiteral("2020");
    // GetLegends gives an empty text for a number outside the table, so with a failed catalogue
    // the label reads " 2020", still showing the version.
    setCaption(control(QStringLiteral("txt_about(8)")),
               GetLegends(702) + QLatin1Char(' ') + QuorvaVersion);
    setCaption(control(QStringLiteral("txt_about(9)")),
               GetLegends(703) + QLatin1Char(' ') + AcadVersion);
    if (QWidget *info = control(QStringLiteral("Command1")))
        info->setEnabled(process::fileExists(SysInfoPath));
}

// The file may have gone since Form_Load looked for it, so a failed start is reported here with
// the reason that startProgram gives.
void CAboutForm::Command1_Click()
{
    QString reason;
    if (!process::startProgram(SysInfoPath, &reason)) {
        // The button's current caption serves as the message title, which therefore follows the
        // catalogue's language.
        const QWidget *button = control(QStringLiteral("Command1"));
        msgbox::information(reason, caption(button));
    }
}

void CAboutForm::cmdOK_Click()
{
    Unload();
}
