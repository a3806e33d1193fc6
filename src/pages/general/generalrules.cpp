/*
 * Corrects the text typed in the window's boxes, driven by a table that ties a box name to a rule
 * and a default. Most rows use a shared rule; the zoom-colour and position boxes bring their own
 * function, which edits ctx.text in place and returns false when the numeric test fails. The two
 * position boxes name each other, so checking one also reads the other from the window.
 */
#include "pages/general/generalform.h"

#include "platform/numberformat.h"
#include "platform/textbox.h"
#include "shell/formbuilder.h"

using fieldrules::Rule;
using fieldrules::RuleBinding;
using fieldrules::RuleContext;

namespace {

// Zoom colours: empty or above 255 gives the box's own default.
bool ZoomColourRule(RuleContext &ctx)
{
    // The default goes in before the numeric test, so an empty Text7 continues as 3.
    fieldrules::stepEmpty(ctx.text, ctx.binding.def);
    if (!fieldrules::stepNumericTest(ctx.text))
        return false;
    fieldrules::stepSign(ctx.text);
    // The replacement is the row's default, not 255: 300 typed in Text9 becomes 5. The row must
    // carry a default, since value() is read without a check.
    fieldrules::stepLimit(ctx.text, 255, ctx.binding.def.value());
    return true;
}

enum class PairSide { Start, End };

// The range searched for a free position number: each box is capped, then
// kept one below (start) or one above (end) the other box's number. Only the
// box that lost the focus is corrected.
bool PositionPairRule(RuleContext &ctx, PairSide side)
{
    const RuleBinding &b = ctx.binding;
    fieldrules::stepEmpty(ctx.text, b.def);
    if (!fieldrules::stepNumericTest(ctx.text))
        return false;
    fieldrules::stepSign(ctx.text);
    // The caps differ by one, 98 for Text16 and 99 for Text17, so the highest start still leaves
    // room for an end above it.
    fieldrules::stepLimit(ctx.text, b.limit, QString::fromUtf8(b.cap));
    const auto *other = qobject_cast<const QLineEdit *>(findControl(ctx.window, QString::fromUtf8(b.other)));
    const auto theirs = other ? numfmt::toDouble(other->text()) : std::nullopt;
    const auto mine = numfmt::toDouble(ctx.text);
    // Without two readable numbers there is no order to keep, so the capped text stands and the
    // rule still succeeds.
    if (!theirs || !mine)
        return true;
    // Equal numbers count as out of order: with 40 in Text17 a start of 40 or 50 becomes 39, and
    // with 40 in Text16 an end of 40 or 12 becomes 41.
    if (side == PairSide::Start && *mine >= *theirs)
        ctx.text = numfmt::numberText(*theirs - 1);
    else if (side == PairSide::End && *mine <= *theirs)
        ctx.text = numfmt::numberText(*theirs + 1);
    return true;
}

bool PositionStartRule(RuleContext &ctx)
{
    return PositionPairRule(ctx, PairSide::Start);
}

bool PositionEndRule(RuleContext &ctx)
{
    return PositionPairRule(ctx, PairSide::End);
}

constexpr auto Text = Rule::TextDefault;
constexpr auto Real = Rule::Real;
constexpr auto Colour = Rule::Colour;

// The 52 boxes with a rule; the six program paths and Text27, Text28 have none.
const RuleBinding kRules[] = {
    {"Val0", Real, "860"},
    {"Val1", Real, "1600"},
    {"Val2", Colour, "2"},
    {"Val3", Real, "5"},
    {"Val4", Text, "CADRE"},
    {"Text5", Rule::Custom, "1", 255, nullptr, ZoomColourRule},
    {"Text6", Rule::Custom, "2", 255, nullptr, ZoomColourRule},
    {"Text7", Rule::Custom, "3", 255, nullptr, ZoomColourRule},
    {"Text8", Rule::Custom, "4", 255, nullptr, ZoomColourRule},
    {"Text9", Rule::Custom, "5", 255, nullptr, ZoomColourRule},
    {"Text10", Rule::Custom, "6", 255, nullptr, ZoomColourRule},
    {"Val7", Real, 1.5},
    {"Val8", Real, 2.5},
    {"Val9", Real, 3.5},
    {"Val10", Real, "4"},
    {"Val11", Real, "5"},
    {"Val12", Real, "7"},
    {"Val13", Real, "10"},
    {"Val14", Real, "15"},
    {"Text1", Text, "ARIAL"},
    {"Text20", Text, "ARIAL"},
    {"Text21", Text, "ARIAL"},
    {"Text22", Text, "ARIAL"},
    {"Text23", Text, "ARIAL"},
    {"Text24", Text, "ARIAL"},
    {"Text25", Text, "ARIAL"},
    {"Text26", Text, "ARIAL"},
    {"Text2", Text, "ARIAL"},
    {"Val5", Rule::SignedReal, "0"},
    {"Val6", Real, 0.7},
    {"Text29", Colour, "3"},
    {"Text30", Colour, "2"},
    {"Text31", Colour, "2"},
    {"Text33", Colour, "3"},
    {"Text34", Colour, "3"},
    {"Text35", Colour, "3"},
    {"Text32", Text, "ARIAL"},
    {"Text36", Colour, "6"},
    {"Text37", Real, "3"},
    {"Text38", Real, "1"},
    {"Text39", Colour, "7"},
    {"Val15", Text, "Nom du bureau"},
    {"Val16", Text, "Adresse du bureau"},
    {"Val17", Text, "N postal"},
    {"Val18", Text, "Ville"},
    {"Val19", Text, "No de téléphone"},
    {"Val20", Text, "No de fax"},
    {"Text16", Rule::Custom, "0", 99, "98", PositionStartRule, "Text17"},
    {"Text17", Rule::Custom, "0", 99, "99", PositionEndRule, "Text16"},
    {"Text4", Real, 3.5},
    {"Text19", Colour, "4"},
    {"Text3", Text, "Liste de fers.dwt"},
};

} // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const RuleBinding> generalRuleBindings()
{
    return kRules;
}
