// Draws the board pictures from their geometry and from pixel-art numerals, so they are the
// same pixels on every machine whatever fonts it has.
#include "pictures.h"

#include <array>
#include <cstdlib>

namespace tovrin {
namespace {

enum Ink : uchar { White, Black, Red, BlueViolet, LightBlue };

// Numerals 1..8, 10 x 16 pixels each, drawn by hand in a serif style.
constexpr int kGlyphWidth = 10;
constexpr int kGlyphHeight = 16;
using Glyph = std::array<const char*, kGlyphHeight>;

constexpr std::array<Glyph, 8> kNumerals = {{
    {"....##....", "..####....", ".#..##....", "....##....", "....##....", "....##....",
     "....##....", "....##....", "....##....", "....##....", "....##....", "....##....",
     "....##....", "....##....", "...####...", "..######.."},
    {"..######..", ".##....##.", "##......##", "##......##", "........##", ".......##.",
     "......##..", ".....##...", "....##....", "...##.....", "..##......", ".##.......",
     "##.......#", "##......##", "##########", "##########"},
    {"..######..", ".##....##.", "##......##", "........##", "........##", ".......##.",
     "...#####..", "......###.", "........##", "........##", "........##", "........##",
     "##......##", "##......##", ".##....##.", "..######.."},
    {"......##..", ".....###..", "....####..", "....#.##..", "...#..##..", "..##..##..",
     "..#...##..", ".#....##..", "##....##..", "##########", "##########", "......##..",
     "......##..", "......##..", "......##..", "....######"},
    {".#########", ".#########", ".##.......", ".##.......", ".##.......", ".##.####..",
     ".###...##.", "........##", "........##", "........##", "........##", "........##",
     "##......##", "##......##", ".##....##.", "..######.."},
    {"....####..", "...##.....", "..##......", ".##.......", "##........", "##........",
     "##.#####..", "###....##.", "##......##", "##......##", "##......##", "##......##",
     "##......##", "##......##", ".##....##.", "..######.."},
    {"##########", "##########", "#.......##", "........##", ".......##.", ".......##.",
     "......##..", "......##..", ".....##...", ".....##...", "....##....", "....##....",
     "....##....", "...##.....", "...##.....", "...##....."},
    {"..######..", ".##....##.", "##......##", "##......##", "##......##", ".##....##.",
     "..######..", ".##....##.", "##......##", "##......##", "##......##", "##......##",
     "##......##", "##......##", ".##....##.", "..######.."},
}};

// The glyph's top-left corner: centred on the picture.
constexpr int kGlyphLeft = (kPictureSize - kGlyphWidth) / 2;
constexpr int kGlyphTop = (kPictureSize - kGlyphHeight) / 2;

QImage blankPicture() {
    QImage image(kPictureSize, kPictureSize, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(64, 0, 255),
                         qRgb(192, 192, 255)});
    image.fill(White);
    return image;
}

// A double-headed arrow along the line `middle`: a shaft 3 pixels thick between the tips
// `first` and `last`, and at each end a head 5 pixels deep and 9 pixels across at its base.
// `plot` takes (position along the arrow, position across it), so one routine draws both axes.
template <typename Plot> void drawArrow(int middle, int first, int last, Plot plot) {
    for (int along = first + 1; along < last; ++along) {
        for (int across = middle - 1; across <= middle + 1; ++across) {
            plot(along, across);
        }
    }
    for (int depth = 0; depth < 5; ++depth) {
        for (int across = middle - depth; across <= middle + depth; ++across) {
            plot(first + depth, across);
            plot(last - depth, across);
        }
    }
}

void drawNumeral(QImage& image, int tile) {
    const Glyph& glyph = kNumerals[tile - 1];
    for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
            if (glyph[row][column] == '#') {
                image.setPixel(kGlyphLeft + column, kGlyphTop + row, Black);
            }
        }
    }
}

} // namespace

QImage boardPicture(int k) {
    if (k < 0 || k > 17) {
        return {};
    }
    QImage image = blankPicture();
    if (k == 17) {
        for (int i = 0; i < 16; ++i) {
            image.setPixel(8 + i, 8 + i, LightBlue);
            image.setPixel(23 - i, 8 + i, LightBlue);
        }
        image.setPixel(31, 31, LightBlue);
    } else if (k % 2 == 1) {
        for (int middle : {6, 25}) {
            drawArrow(middle, 2, 29, [&](int x, int y) { image.setPixel(x, y, Red); });
        }
        drawNumeral(image, (k + 1) / 2);
    } else if (k > 0) {
        for (int middle : {6, 25}) {
            drawArrow(middle, 3, 28, [&](int y, int x) { image.setPixel(x, y, BlueViolet); });
        }
        drawNumeral(image, k / 2);
    }
    return image;
}

} // namespace tovrin
