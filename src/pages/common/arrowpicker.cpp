#include "pages/common/arrowpicker.h"

namespace arrowpicker {
namespace {

// The tables keep pointers: the pair names must live as long as the program.
const char *const kPairNames[] = {"Image0", "Image1", "Image2", "Image3", "Image4",
                                  "Image5", "Image6", "Image7", "Image8", "Image9"};
const char *const kTypeValues[] = {"1", "2", "3", "4", "5", "6"};

} // namespace

PickerTable table(const Names &n, const char *defaultValue)
{
    Q_ASSERT(n.firstPair >= 0 && n.firstPair + 5 < int(std::size(kPairNames)));
    auto type = [&](int k) { return kPairNames[n.firstPair + k - 1]; };

    PickerTable t;
    for (int k = 1; k <= 6; ++k)
        t.pairs.push_back({type(k), kTypeValues[k - 1]});

    // The fill with the filled heads (3, 6), the closing side with the
    // closed and filled ones, the mark, its dimensions and boxes with the
    // types that draw it (1 to 3).
    const std::vector<const char *> filled = {type(3), type(6)};
    const std::vector<const char *> closed = {type(2), type(3), type(5), type(6)};
    const std::vector<const char *> marked = {type(1), type(2), type(3)};
    for (const char *line : {"Line1(0)", "Line1(1)", "Line1(2)", "Line1(3)", "Line1(4)", "Line1(5)"})
        t.sketch.push_back({line, filled});
    t.sketch.push_back({"Line6(0)", closed});
    t.sketch.push_back({n.mark, marked});
    for (const char *e : n.markWidth)
        t.sketch.push_back({e, marked});
    for (const char *e : n.markThickness)
        t.sketch.push_back({e, marked});
    for (const char *e : n.markBoxes)
        t.sketch.push_back({e, marked});
    t.defaultValue = defaultValue;
    return t;
}

const PickerTable &frame1Table()
{
    static const PickerTable t = table(
        {3, "Line6(1)", {"Line7(7)", "Line7(8)", "Line7(9)"}, {"Line7(2)", "Line7(19)", "Line7(20)"},
         {"Text1", "Text3"}},
        "6");
    return t;
}

} // namespace arrowpicker
