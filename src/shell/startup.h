// Start-up: the path settings, the general section (which fixes the
// language), the catalogue, then the window that the command line names.
#pragma once

#include <QLocale>
#include <QString>
#include <span>

struct PageWord {
    const char *word;
    const char *form;
};

// The page words, in the order they are compared.
std::span<const PageWord> pageWords();

// The window class for the argument text (compared whole, with case); the
// menu for anything else and for pages the program does not have.
QString formForArgument(const QString &argumentText);

// The argument text of the command line: every argument after the
// program's name, unchanged, joined by one blank.
QString commandLineArguments(int argc, const char *const *argv);

// Registers every window class of the program (windowtable.cpp).
void registerForms();

// The folder of the catalogues: QuorvaDir + "\Lang\" (a root folder when
// QuorvaDir is empty).
QString catalogueFolder();

// Runs start-up and shows the first window; the caller runs the event loop.
void Main(const QString &argumentText);

// The application's look: the font the windows were laid out for, and the
// toolkit's own texts (file dialog, message box buttons) in the user's
// language.
void setupApplicationLook();

// Puts the toolkit's own texts into the language of `locale`, from Qt's
// translations as installed on the system; a language without them keeps
// the toolkit's English. Replaces an earlier call's texts.
void loadToolkitTranslations(const QLocale &locale);
