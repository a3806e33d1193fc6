// Section Var_gene of var.ini and VAR_GENE.LSP: the general settings, loaded
// once at start-up (its x_lang chooses the message catalogue) and written by
// the general window's OK.
#pragma once

#include "pages/common/pagedefinition.h"

// The general settings values, by key.
extern settings::Values VarGene;

// The general page: its settings in the order they are read, each with its
// default and its control; VAR_GENE.LSP line by line; the field rules.
extern const PageDefinition generalPage;

// Loads section Var_gene into VarGene and sets x_lang, the language of the
// catalogue and of the program's own messages.
void LoadVarGene();

// The language the user chose on the general page: x_lang for the catalogue
// and the program's own messages, and the general value that the page's next
// load selects (the only value that follows the user across a return to the
// menu).
void chooseLanguage(const QString &code);
