// Reproduces the platform's twips: 1440 to the inch, so 15 to a pixel at
// 96 dots per inch, scaled with the screen's logical resolution.
#pragma once

#include <QRect>

namespace twips {

int toPixels(int twips);
// The other way: the twips of `pixels`, to the nearest.
int fromPixels(int pixels);
inline QRect rect(int x, int y, int w, int h)
{
    return QRect(toPixels(x), toPixels(y), toPixels(w), toPixels(h));
}

} // namespace twips
