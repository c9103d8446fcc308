#pragma once

#include <QRect>

// Layout tables are in twips: 1/1440 inch, 15 twips a pixel at 96 dots per inch. The scale follows
// the screen's logical resolution so that windows keep their proportions on any screen.
namespace runtime::twips {

double dotsPerInch();
int toPixels(int twips);
QRect toPixels(int left, int top, int width, int height);

} // namespace runtime::twips
