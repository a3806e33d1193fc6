#include "pages/products/prefapictures.h"

#include "pages/common/symbolpictures.h"
#include "shell/pictures.h"

#include <QPainter>
#include <functional>

namespace prefapictures {
namespace {

// Symbols are drawn on the 21 x 21 grid of the pictures' design and scaled
// to the control, so they stay sharp on any screen.
constexpr qreal kGrid = 21;

using Symbol = std::function<void(QPainter &, const QColor &)>;

// The rebar window's symbols: its arrows (pairs 1 to 6), joints (13 to 15)
// and number bubbles (16 on its side, 17 upright). This window scales every
// symbol to its control, where the rebar window keeps the joints and bubbles
// at their design size.
Symbol rebarSymbol(int pair)
{
    return [pair](QPainter &p, const QColor &ink) { symbolpictures::drawSymbol(p, pair, ink); };
}

void paintSymbol(QPainter &p, const QRectF &r, const Symbol &symbol, bool embossed)
{
    pictures::paintOnButtonFace(p, r, pictures::centredGrid(r, kGrid), embossed, symbol);
}

void add(const QString &symbolName, const Symbol &symbol)
{
    for (int index = 0; index < 2; ++index) {
        pictures::registerPicture(name(symbolName, index), [symbol, index](QPainter &p, const QRectF &r) {
            paintSymbol(p, r, symbol, index == 1);
        });
    }
}

} // namespace

QString name(const QString &symbol, int index)
{
    return QStringLiteral("Prefa") + symbol + (index == 0 ? QString() : QStringLiteral(".grey"));
}

void registerAll()
{
    for (int type = 1; type <= 6; ++type)
        add(QStringLiteral("Arrow%1").arg(type), rebarSymbol(type));
    for (int type = 1; type <= 3; ++type)
        add(QStringLiteral("Joint%1").arg(type), rebarSymbol(12 + type));
    add(QStringLiteral("Bubble0"), rebarSymbol(16));
    add(QStringLiteral("Bubble1"), rebarSymbol(17));
}

} // namespace prefapictures
