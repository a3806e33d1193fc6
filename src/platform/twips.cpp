// Reproduces the platform's twips: 1440 to the logical inch of the screen.
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {

int toPixels(int twips)
{
    // Read each time: the primary screen (and its resolution) can change
    // while the program runs.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

} // namespace twips
