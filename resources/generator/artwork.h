#pragma once

// The program's pictures as drawn, in palette indices and colours: what makeresources writes into
// the icon, cursor and bitmap files, and what the resource test compares the built-in files with.
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace artwork {

// The sixteen colours of the standard 4-bit palette, as RGB.
constexpr std::array<quint32, 16> standardColours = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr int Black = 0, LightGrey = 7, Grey = 8, Blue = 12, White = 15;

// Pixels as palette indices, top row first.
using Picture = std::vector<std::vector<int>>;

// The application icon: a light-grey square with a dark outline, crossed by four dark bars, the
// second and fourth grey. The bitmaps and the scalable icon are drawn from these measures.
constexpr int IconBars = 4;
inline int iconBarHeight(int size)
{
    return std::max(1, (size + 6) / 12);
}
inline int iconBarTop(int size, int bar)
{
    return size * (2 * bar + 1) / 8 - iconBarHeight(size) / 2;
}
inline int iconBarColour(int bar)
{
    return bar % 2 ? Grey : Black;
}

inline Picture iconPicture(int size)
{
    Picture picture(size, std::vector<int>(size, LightGrey));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
                picture[y][x] = Black;
        }
    }
    for (int k = 0; k < IconBars; ++k) {
        const int top = iconBarTop(size, k);
        for (int y = top; y < top + iconBarHeight(size); ++y) {
            for (int x = 1; x < size - 1; ++x)
                picture[y][x] = iconBarColour(k);
        }
    }
    return picture;
}

// The hand: '.' transparent, K black, W white, G grey, B blue cuff. Hot spot at the fingertip.
constexpr std::array<const char *, 32> handRows = {
    "................................", "............KK..................", "...........KWWK.................",
    "...........KWWK.................", "...........KWWK.................", "...........KWWK.................",
    "...........KWWKKK...............", "...........KWWKWWKKK............", "...........KWWKWWKWWKKK.........",
    "...........KWWKWWKWWKWWK........", ".......KK..KWWGWWGWWGWWK........", "......KWWK.KWWGWWGWWGWWK........",
    "......KWWWKKWWWWWWWWWWWK........", ".......KWWWWWWWWWWWWWWWK........", "........KWWWWWWWWWWWWWWK........",
    ".........KWWWWWWWWWWWWWK........", ".........KWWWWWWWWWWWWGK........", "..........KWWWWWWWWWWWGK........",
    "..........KWWWWWWWWWWGK.........", "...........KWWWWWWWWWGK.........", "...........KKKKKKKKKKKK.........",
    "...........KBBBBBBBBBBK.........", "...........KBBBBBBBBBBK.........", "...........KBBBBBBBBBBK.........",
    "...........KKKKKKKKKKKK.........", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................"};
constexpr int HotX = 12, HotY = 1;

inline int handIndex(char c)
{
    switch (c) {
    case 'K':
        return Black;
    case 'W':
        return White;
    case 'G':
        return Grey;
    case 'B':
        return Blue;
    default:
        return -1; // transparent
    }
}

// The bullet: concentric one-pixel square rings around an 8 x 8 centre, as RGB.
constexpr int BulletSize = 16;
inline quint32 bulletColour(int x, int y)
{
    constexpr std::array<quint32, 5> rings = {0x006600, 0x27A014, 0x44BB22, 0x68CE35, 0x00FF00};
    const int ring = std::min({x, y, BulletSize - 1 - x, BulletSize - 1 - y, 4});
    return rings[std::size_t(ring)];
}

} // namespace artwork
