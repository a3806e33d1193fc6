#include "pages/products/mapspictures.h"

#include "pages/common/symbolpictures.h"
#include "shell/pictures.h"

namespace mapspictures {
namespace {

// The rebar window draws the same arrows (its pairs 1 to 6) and the same
// attachment symbols (its pairs 10 to 12): the Maps pictures are those.
int rebarPair(int pair)
{
    return pair <= 6 ? pair : pair + 3;
}

} // namespace

QString name(int pair, int index)
{
    return QStringLiteral("MapsSymbol%1%2").arg(pair).arg(index == 0 ? "" : ".grey");
}

void registerAll()
{
    pictures::registerOnce(symbolpictures::registerAll);
    for (int pair = 1; pair <= 9; ++pair) {
        for (int index = 0; index < 2; ++index)
            pictures::registerAlias(name(pair, index), symbolpictures::name(rebarPair(pair), index));
    }
}

} // namespace mapspictures
