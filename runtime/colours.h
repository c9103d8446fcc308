#pragma once

#include <QColor>
#include <QPalette>

// The described colours on the desktop's palette. They were chosen for a light palette and are
// kept exactly on one; on a dark palette each is taken to the nearest shade of its own hue that
// reads against the background it is actually drawn on.
namespace runtime {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by their relative
// luminance in sRGB.
double contrastRatio(const QColor &a, const QColor &b);

// The ratio at which text reads (WCAG's level AA for text of normal size).
inline constexpr double ReadableContrast = 4.5;

// A palette whose window background is darker than its window text.
bool isDarkPalette(const QPalette &palette);

// `described` as drawn on `background` under `palette`: itself on a light palette, and on a dark
// one itself where it reads, else the nearest shade of the same hue and saturation that does.
QColor readableColour(const QColor &described, const QColor &background, const QPalette &palette);

} // namespace runtime
