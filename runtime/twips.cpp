#include "runtime/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace runtime::twips {

double dotsPerInch()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips * dotsPerInch() / 1440.0));
}

QRect toPixels(int left, int top, int width, int height)
{
    // Edges are converted, not sizes, so that controls that meet in twips meet in pixels too.
    const int x = toPixels(left), y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

} // namespace runtime::twips
