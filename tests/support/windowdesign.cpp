// Prints the design of every window of the program, as the program builds
// and loads it, for the scripts that drive the program from outside (the
// end-to-end cases, the benchmarks): so that a window's size, title and
// controls are written once, in its own tables. Needs no display.
//
// One line per window, then one per named control of it, then one per tab
// control of it; fields separated by a tab, places and sizes in twips:
//   window   CLASS  WORD   W  H  TITLE
//   control  CLASS  NAME   X  Y  W  H
//   tabs     CLASS  NAME   COUNT  TABS_PER_ROW
// WORD is the command-line word that opens the window, "-" for none. TITLE
// is the catalogue entry number that titles the window, or "=" and the
// title that no entry replaces. A control's place is measured from the top
// left of its window's client area, through its frames and tabs.
#include "app/program.h"
#include "platform/messagebox.h"
#include "platform/tabdialog.h"
#include "platform/twips.h"
#include "shell/catalogue.h"
#include "shell/forms.h"
#include "shell/paths.h"
#include "shell/startup.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <iostream>
#include <memory>

namespace {

// The catalogue entries read "#<n>", so that a title taken from entry n
// reads "#<n>"; the code field of a catalogue line has four digits.
constexpr int kEntries = 9999;

void fillNumberedCatalogue()
{
    Legends.clear();
    for (int n = 1; n <= kEntries; ++n)
        Legends.append({QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), QStringLiteral("#%1").arg(n)});
}

QString titleField(const QString &title)
{
    static const QRegularExpression entry(QStringLiteral("^#([0-9]+)$"));
    const QRegularExpressionMatch m = entry.match(title);
    return m.hasMatch() ? m.captured(1) : QLatin1Char('=') + title;
}

QString twipsFields(const QRect &r)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(twips::fromPixels(r.x())).arg(twips::fromPixels(r.y())).arg(twips::fromPixels(r.width()))
        .arg(twips::fromPixels(r.height()));
}

void printWindow(QTextStream &out, const WindowClass &w, const Form *form)
{
    const QString className = QString::fromLatin1(w.className);
    out << "window\t" << className << '\t' << (w.word ? w.word : "-") << '\t' << twips::fromPixels(form->width()) << '\t'
        << twips::fromPixels(form->height()) << '\t' << titleField(form->windowTitle()) << '\n';
    const QList<QWidget *> controls = form->findChildren<QWidget *>();
    for (const QWidget *c : controls) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || c->window() != form)
            continue;
        out << "control\t" << className << '\t' << name << '\t'
            << twipsFields(QRect(c->mapTo(form, QPoint(0, 0)), c->size())) << '\n';
    }
    for (const TabDialog *tabs : form->findChildren<TabDialog *>()) {
        out << "tabs\t" << className << '\t' << tabs->objectName() << '\t' << tabs->tabCount() << '\t'
            << tabs->tabsInRow() << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // An installation of its own, without any var.ini: every window loads
    // its defaults whatever installation the environment names.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::cerr << "windowdesign: no temporary folder\n";
        return 1;
    }
    const QString root = QString(dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QFile ini(dir.filePath(QStringLiteral("quorva.ini")));
    if (!ini.open(QIODevice::WriteOnly)
        || ini.write(QStringLiteral("[Chemins]\r\nQuorva=%1\r\nVariables=%1\r\n[Users]\r\nactuel=Default\r\n")
                         .arg(root).toUtf8()) < 0) {
        std::cerr << "windowdesign: cannot write " << qPrintable(ini.fileName()) << '\n';
        return 1;
    }
    ini.close();
    qputenv("WINDIR", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A message while a window loads is printed, and answered.
    bool messages = false;
    msgbox::setHandler([&messages](const msgbox::Request &request) {
        std::cerr << "windowdesign: message \"" << qPrintable(request.text) << "\"\n";
        messages = true;
        return msgbox::Answer::Ok;
    });
    forms::setEndHandler([] {});

    const Program &program = app::program();
    ReadPathSettings();
    program.loadStartUpSettings();
    fillNumberedCatalogue();

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (const WindowClass &w : program.windows) {
        // Built, loaded and shown as the program shows it, but not on a
        // screen: the tab control lays out its pages as it is shown.
        const std::unique_ptr<Form> form(w.create());
        form->Form_Load();
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        printWindow(out, w, form.get());
    }
    return messages ? 1 : 0;
}
