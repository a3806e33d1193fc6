/*
 * Holds two constant picker tables, each built on its first call and then handed by reference to
 * every caller.
 */
#include "pages/common/bubblepickers.h"

namespace bubblepickers {

const PickerTable &jointTable()
{
    static const PickerTable t = {
        {{"Image9", "1"}, {"Image10", "2"}, {"Image11", "3"}},
        {
            {"Line5(2)", {"Image9"}},
            {"Line5(3)", {"Image9"}},
            {"Shape2", {"Image10"}},
            {"Shape1", {"Image11"}},
        },
        "2",
    };
    return t;
}

const PickerTable &orientationTable()
{
    // The empty second list means that no sketch part depends on the orientation.
    static const PickerTable t = {
        {{"Image16", "0"}, {"Image17", "1"}},
        {},
        "0",
        "Image17",
    };
    return t;
}

} // namespace bubblepickers
