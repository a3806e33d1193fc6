// The program's composition root: the one place that names every window of
// the program, the settings pages among them, and what start-up loads. The
// shell knows the windows by class name only; the pages know the shell and
// the engine, never each other.
#pragma once

#include "shell/startup.h"

#include <span>

struct PageDefinition;

namespace app {

// The program for start-up: every window class with its word, and the
// general section's loader. Built at the first call, which also hands the
// writer the list of pages.
const Program &program();

// Every settings page of the program, in the order their words are compared.
std::span<const PageDefinition *const> pages();

} // namespace app
