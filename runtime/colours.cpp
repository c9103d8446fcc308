/*
 * Measures how far apart two colours are in relative luminance and, on a dark palette, searches a
 * colour's lightness scale for the nearest shade that reaches ReadableContrast. Nothing is kept
 * between calls; the palette test, the ratio and the last resort of the search all rest on
 * luminance().
 */
#include "runtime/colours.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

QColor readableColour(const QColor &described, const QColor &background, const QPalette &palette)
{
    if (!isDarkPalette(palette) || contrastRatio(described, background) >= ReadableContrast)
        return described;
    // The shades of the hue by lightness, nearest first; black and white end both ways, and one of
    // them reads on any background.
    const QColor hsl = described.toHsl();
    const int lightness = hsl.lightness();
    // At equal distance the lighter shade is tried first and wins. From lightness 200, steps past
    // 55 leave only the darker side.
    for (int step = 1; step <= 255; ++step) {
        for (const int candidate : {lightness + step, lightness - step}) {
            if (candidate < 0 || candidate > 255)
                continue;
            const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), candidate).toRgb();
            if (contrastRatio(shade, background) >= ReadableContrast)
                return shade;
        }
    }
    // Black reaches 4.5 from a luminance of 0.175 up, white up to about 0.183, so 0.18 picks one
    // that reads.
    return luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace runtime
