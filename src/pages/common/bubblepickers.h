// The pickers of the number bubble that the precast, De-Dudo and rebar
// windows share under the same control names.
#pragma once

#include "pages/common/symbolpicker.h"

namespace bubblepickers {

// The joint at the bubble's outputs: cross (Image9, its two strokes
// Line5(2) and Line5(3)), empty circle (Image10, Shape2) or filled disc
// (Image11, Shape1); an empty circle by default.
const PickerTable &jointTable();

// The bubble's orientation: Image16 on its side (0), Image17 upright; every
// value but 0 is the upright one.
const PickerTable &orientationTable();

} // namespace bubblepickers
