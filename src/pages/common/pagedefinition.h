// One settings page as the program knows it: the command-line word and the
// window that shows it, its var.ini section and AutoLISP file with the tables
// that read and write them, and the order its window fills its controls in.
// Start-up, the writer and the tests all read it; a page is its definition
// in the program's list of pages (app/program.cpp).
#pragma once

#include "pages/common/fieldrules.h"
#include "pages/common/lispwriter.h"
#include "pages/common/settings.h"

#include <span>

class Form;

// When a page's section is read.
enum class SectionLoad {
    AtStartUp,           // once, by start-up: the general section, which names the language
    WindowLoad,          // each time the window loads
    WindowLoadAfterPaths,  // each time the window loads, quorva.ini read again first
};

struct PageDefinition {
    const char *word;         // the command-line word: "VGene"
    const char *windowClass;  // "CGeneralForm"
    Form *(*create)();
    const char *readSection;  // as the loader reads it: "Var_gene"
    lisp::PageFile file;      // the section as written, the AutoLISP file, settings and lines
    std::span<const fieldrules::RuleBinding> rules;
    // The keys in the order the window fills its controls; none: the
    // settings table's order.
    std::span<const char *const> fillOrder = {};
    SectionLoad load;
    settings::Values *values;  // what the last load read (VarGene...)
};

// Reads the page's section from UserFolder\var.ini into its values.
const settings::Values &loadPageSection(const PageDefinition &page);
