// Reproduces the platform's twips: 1440 to the logical inch of the screen.
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {

namespace {

// Read each time: the primary screen (and its resolution) can change while
// the program runs.
qreal dotsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

int toPixels(int twips)
{
    return qRound(twips * dotsPerInch() / 1440.0);
}

int fromPixels(int pixels)
{
    return qRound(pixels * 1440.0 / dotsPerInch());
}

} // namespace twips
