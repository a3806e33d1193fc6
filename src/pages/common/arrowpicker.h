// The field-arrow picker of the rebar and product pages: six arrow types
// (open, closed or filled head, each with and without the mark across the
// tip) as six picture pairs in a row of three over a row of three, and the
// parts of the arrow sketch that each type shows. The windows differ only in
// the names of their controls.
#pragma once

#include "pages/common/symbolpicker.h"

namespace arrowpicker {

// One window's controls. The fill of the head is Line1(0) to Line1(5) and
// its closing side Line6(0) on every window.
struct Names {
    int firstPair;                 // type 1 is "Image<firstPair>", the others follow
    const char *mark;              // the stroke across the tip
    const char *markWidth[3];      // dimension line and extension lines
    const char *markThickness[3];  // dimension line and extension lines
    const char *markBoxes[2];      // the boxes of the mark's sizes
};

// The picker of `names`; a stored value that is no type takes `defaultValue`.
PickerTable table(const Names &names, const char *defaultValue);

// The precast and De-Dudo windows' picker: Image3 to Image8 in Frame1, the
// mark Line6(1) with Text1 and Text3; type 6 by default.
const PickerTable &frame1Table();

} // namespace arrowpicker
