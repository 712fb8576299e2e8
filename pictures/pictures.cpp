// Draws the board pictures from their geometry and from pixel-art numerals, so they are the
// same pixels on every machine whatever fonts it has.
#include "pictures.h"

#include <array>
#include <cstdlib>

namespace tovrin {
namespace {

// Rendered from packaging/icons/org.example.Tovrin.svg by scripts/make-icons.sh. XPM is read
// without Qt's image plugins, which a start-up need not load.
#include "icons/tovrin_icon_128.xpm"
#include "icons/tovrin_icon_48.xpm"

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

// The author dialog's cursor: an arrow pointer whose tip is the hot spot, over the letters
// "WoW" written by hand. K black, W white, S silver, Y yellow, D dark yellow, . transparent.
constexpr std::array<const char*, 32> kAuthorCursor = {
    "..K.............................", "..KK............................",
    "..KWK...........................", "..KWSK..........................",
    "..KWSSK.........................", "..KWSSSK........................",
    "..KWKKKK........................", "DDKK.........................DDD",
    "DYDD......DDD......DDDD......DYY", "DYYD.....DDYD......DYYD......DYY",
    "DYYD.....DYYD......DYYD......DYY", "DYYD.....DYYD......DYYD......DYD",
    "DYYD.....DYYD......DDYDD....DDYD", "DYYD.....DYYD.......DYYD....DYYD",
    "DYYD.....DYYD.......DYYD....DYYD", "DDYD.....DYYD.......DYYDDDD.DYYD",
    ".DYDDDDD.DYYD.......DYYDDYDDDYYD", ".DYYDDYDDDYDD.......DYYDDYYDDYYD",
    ".DYYDDYYDYYD.DDDDDD.DYYDDYYDDYYD", ".DYYDYYYDYYDDDYYYYDDDYYDDYYDDYDD",
    ".DYYDYYYDYYDDYYYDYYDDDYDYYYDDYD.", ".DYYDYYYDYYDDYYDDDYYDDYYYYYYYYD.",
    ".DYYDYYYDYYDDYYD.DYYDDYYYYYYYYD.", ".DYYDYDYYYYDDYDD.DDYDDYYYYYYYYD.",
    ".DDYYYDYYYDDDYDD.DDYDDYYYYYYYYD.", "..DYYYDYYYD.DYYD.DYYDDYYYDDYYYD.",
    "..DYYYDYYYD.DYYDDDYYDDYYYDDYYYD.", "..DYYYDDYYD.DDYYDYYYDDYYYDDYYDD.",
    "..DYYDDDYYD..DDYYYYDDDDYYDDYYD..", "..DYYD.DYYD...DDDDDD..DYYDDYYD..",
    "..DYYD.DYDD...........DYDDDDDD..", "..DDDD.DDD............DDD.......",
};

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

QImage authorCursorImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            QRgb colour = qRgba(0, 0, 0, 0);
            switch (kAuthorCursor[y][x]) {
            case 'K':
                colour = qRgb(0, 0, 0);
                break;
            case 'W':
                colour = qRgb(255, 255, 255);
                break;
            case 'S':
                colour = qRgb(192, 192, 192);
                break;
            case 'Y':
                colour = qRgb(255, 255, 0);
                break;
            case 'D':
                colour = qRgb(191, 184, 0);
                break;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QImage tovrinIconImage(int size) {
    switch (size) {
    case 48:
        return QImage(tovrin_icon_48);
    case 128:
        return QImage(tovrin_icon_128);
    default:
        return {};
    }
}

} // namespace tovrin
