// Start-up: the path settings, the general section (which fixes the
// language), the catalogue, then the window that the command line names.
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

class Form;

// A window class of the program: its class name, its factory, and the
// command-line word that opens it (nullptr: none).
struct WindowClass {
    const char *className;
    Form *(*create)();
    const char *word = nullptr;
};

// What the program is made of, as its composition root (app/program.h)
// gives it: the shell knows its windows by class name only.
struct Program {
    // Every window class, those with a word in the order the words are compared.
    std::vector<WindowClass> windows;
    // What start-up loads before the catalogue: the general section, which
    // names the language.
    void (*loadStartUpSettings)() = nullptr;
};

// Registers every window class of `program`.
void registerForms(const Program &program);

// The window class for the argument text (compared whole, with case, with
// the words of `program`); the menu for anything else.
QString formForArgument(const QString &argumentText, const Program &program);

// The argument text of the command line: every argument after the
// program's name, unchanged, joined by one blank.
QString commandLineArguments(int argc, const char *const *argv);

// The folder of the catalogues: QuorvaDir + "\Lang\" (a root folder when
// QuorvaDir is empty).
QString catalogueFolder();

// Runs start-up and shows the first window; the caller runs the event loop.
void Main(const QString &argumentText, const Program &program);

// The application's look: the font the windows were laid out for, and the
// toolkit's own texts (file dialog, message box buttons) in the user's
// language.
void setupApplicationLook();

// Puts the toolkit's own texts into the language of `locale`, from Qt's
// translations as installed on the system; a language without them keeps
// the toolkit's English. Replaces an earlier call's texts.
void loadToolkitTranslations(const QLocale &locale);
