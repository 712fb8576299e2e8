// The board pictures, pixel by pixel, as the program uses them.
#include "pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tovrin {
namespace {

using Fixture = std::array<const char*, 32>;

// R red (255, 0, 0), B blue-violet (64, 0, 255), . white or, inside the numeral's box, black.
constexpr Fixture kHorizontalArrows = {
    "................................", "................................",
    "......R..................R......", ".....RR..................RR.....",
    "....RRR..................RRR....", "...RRRRRRRRRRRRRRRRRRRRRRRRRR...",
    "..RRRRRRRRRRRRRRRRRRRRRRRRRRRR..", "...RRRRRRRRRRRRRRRRRRRRRRRRRR...",
    "....RRR..................RRR....", ".....RR..................RR.....",
    "......R..................R......", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "......R..................R......",
    ".....RR..................RR.....", "....RRR..................RRR....",
    "...RRRRRRRRRRRRRRRRRRRRRRRRRR...", "..RRRRRRRRRRRRRRRRRRRRRRRRRRRR..",
    "...RRRRRRRRRRRRRRRRRRRRRRRRRR...", "....RRR..................RRR....",
    ".....RR..................RR.....", "......R..................R......",
    "................................", "................................",
};

// Even-numbered pictures use these up-and-down arrows and odd-numbered ones the horizontal arrows
// above, as the tile test picks by k % 2; the letter key is the same.
constexpr Fixture kVerticalArrows = {
    "................................", "................................",
    "................................", "......B..................B......",
    ".....BBB................BBB.....", "....BBBBB..............BBBBB....",
    "...BBBBBBB............BBBBBBB...", "..BBBBBBBBB..........BBBBBBBBB..",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    ".....BBB................BBB.....", ".....BBB................BBB.....",
    "..BBBBBBBBB..........BBBBBBBBB..", "...BBBBBBB............BBBBBBB...",
    "....BBBBB..............BBBBB....", ".....BBB................BBB.....",
    "......B..................B......", "................................",
    "................................", "................................",
};

// Each numeral trimmed to its black pixels, for tiles 1 to 8.
const std::array<std::vector<std::string>, 8> kNumeralShapes = {{
    {
        // 1
        "...##..",
        ".####..",
        "#..##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "...##..",
        "..####.",
        ".######",
    },
    {
        // 2
        "..######..",
        ".##....##.",
        "##......##",
        "##......##",
        "........##",
        ".......##.",
        "......##..",
        ".....##...",
        "....##....",
        "...##.....",
        "..##......",
        ".##.......",
        "##.......#",
        "##......##",
        "##########",
        "##########",
    },
    {
        // 3
        "..######..",
        ".##....##.",
        "##......##",
        "........##",
        "........##",
        ".......##.",
        "...#####..",
        "......###.",
        "........##",
        "........##",
        "........##",
        "........##",
        "##......##",
        "##......##",
        ".##....##.",
        "..######..",
    },
    {
        // 4
        "......##..",
        ".....###..",
        "....####..",
        "....#.##..",
        "...#..##..",
        "..##..##..",
        "..#...##..",
        ".#....##..",
        "##....##..",
        "##########",
        "##########",
        "......##..",
        "......##..",
        "......##..",
        "......##..",
        "....######",
    },
    {
        // 5
        ".#########",
        ".#########",
        ".##.......",
        ".##.......",
        ".##.......",
        ".##.####..",
        ".###...##.",
        "........##",
        "........##",
        "........##",
        "........##",
        "........##",
        "##......##",
        "##......##",
        ".##....##.",
        "..######..",
    },
    {
        // 6
        "....####..",
        "...##.....",
        "..##......",
        ".##.......",
        "##........",
        "##........",
        "##.#####..",
        "###....##.",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        ".##....##.",
        "..######..",
    },
    {
        // 7
        "##########",
        "##########",
        "#.......##",
        "........##",
        ".......##.",
        ".......##.",
        "......##..",
        "......##..",
        ".....##...",
        ".....##...",
        "....##....",
        "....##....",
        "....##....",
        "...##.....",
        "...##.....",
        "...##.....",
    },
    {
        // 8
        "..######..",
        ".##....##.",
        "##......##",
        "##......##",
        "##......##",
        ".##....##.",
        "..######..",
        ".##....##.",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        "##......##",
        ".##....##.",
        "..######..",
    },
}};

// Each colour is packed as 0xAARRGGBB, which is why alpha() takes the top byte; every constant
// here except kTransparent has alpha 0xFF.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlueViolet = 0xFF4000FF;
constexpr std::uint32_t kLightBlue = 0xFFC0C0FF;
constexpr std::uint32_t kSilver = 0xFFC0C0C0;
// kSilver, kYellow and kDarkYellow are checked only in the author cursor test.
constexpr std::uint32_t kYellow = 0xFFFFFF00;
constexpr std::uint32_t kDarkYellow = 0xFFBFB800;
// Matches only a pixel whose four channels are all zero, which is stricter than the alpha-only
// checks used for the icon.
constexpr std::uint32_t kTransparent = 0;

// A colour as a failing check prints it.
std::string hex(std::uint32_t argb) {
    // Twelve bytes hold '#', eight hex digits and the terminator; for example kRed becomes
    // "#ffff0000".
    char text[12];
    // Comparing these strings instead of integers makes gtest print both colours readably when a
    // check fails.
    std::snprintf(text, sizeof text, "#%08x", static_cast<unsigned>(argb));
    return text;
}

int alpha(std::uint32_t argb) {
    // Shifting by 24 leaves the top byte, 0 to 255; kBlueViolet 0xFF4000FF gives 255.
    return int(argb >> 24);
}

// A box of pixels by its first and last column and row, both inclusive; empty when
// right < left.
struct Box {
    // These defaults give right < left and bottom < top, so a fresh Box is empty until its first
    // add.
    int left = 0, top = 0, right = -1, bottom = -1;

    // An inversion on either axis alone is enough to make the box empty.
    bool isEmpty() const { return right < left || bottom < top; }
    // The bounds are inclusive, so one is added: top 5 and bottom 24 give 20 rows.
    int height() const { return bottom - top + 1; }
    bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    // Both boxes are axis-aligned, so checking the other box's two opposite corners is enough; a
    // numeral that reaches outside kNumeralBox fails here.
    bool contains(const Box& other) const {
        return contains(other.left, other.top) && contains(other.right, other.bottom);
    }
    void add(int x, int y) {
        // The first point must replace the empty defaults outright: feeding (8, 5) through the
        // min/max below would give {0, 0, 8, 5}, because left and top start at 0.
        if (isEmpty()) {
            *this = {x, y, x, y};
            return;
        }
        // Each later point can only widen the box: adding (3, 9) to {8, 5, 8, 5} gives {3, 5, 8,
        // 9}.
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    // The defaulted equality compares all four fields; the cursor test uses it on the letters'
    // box.
    bool operator==(const Box&) const = default;
};

// Inclusive columns 8 to 21 and rows 5 to 24, so 14 wide and 20 tall. Black pixels inside it are
// excused from the arrow fixtures, and every numeral's bounds must fit inside it.
const Box kNumeralBox{8, 5, 21, 24};

// Any character other than 'R' or 'B', '.' included, maps to white.
std::uint32_t fixtureColour(char ch) {
    switch (ch) {
    case 'R':
        return kRed;
    case 'B':
        return kBlueViolet;
    default:
        return kWhite;
    }
}

// The bounding box of the black pixels.
Box numeralBounds(const PixelImage& image) {
    // The box starts empty; an image with no pure black pixel returns an empty box.
    Box box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Only exact opaque black counts, so a near-black pixel is treated as background here
            // and in shapeIn.
            if (image.pixel(x, y) == kBlack) {
                box.add(x, y);
            }
        }
    }
    return box;
}

// The black pixels inside `box` as rows of '#' and '.'.
std::vector<std::string> shapeIn(const PixelImage& image, const Box& box) {
    // Builds one string per row, top to bottom, in the same form as kNumeralShapes so that the two
    // compare directly with ==. An empty box gives no rows.
    std::vector<std::string> rows;
    for (int y = box.top; y <= box.bottom; ++y) {
        std::string row;
        for (int x = box.left; x <= box.right; ++x) {
            row += image.pixel(x, y) == kBlack ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Pictures, AreThirtyTwoSquareOpaqueWithAtMost256Colours) {
    // Pictures 0 to 17 must exist: 0 is the blank, 1 to 16 are two per tile, and 17 is the mark.
    // The indexes -1 and 18, just outside that range, must give null images.
    for (int k = 0; k <= 17; ++k) {
        const PixelImage image = boardPicture(k);
        SCOPED_TRACE("picture " + std::to_string(k));
        // ASSERT ends the test at the first wrong size, before the colours are gathered from a
        // wrongly sized buffer.
        ASSERT_EQ(image.width, 32);
        ASSERT_EQ(image.height, 32);
        ASSERT_EQ(image.argb.size(), 32u * 32u);
        // The set drops duplicates, so its size is the picture's count of distinct colours.
        const std::set<std::uint32_t> colours(image.argb.begin(), image.argb.end());
        EXPECT_LE(colours.size(), 256u);
        for (std::uint32_t colour : colours) {
            // Every distinct colour must be fully opaque; hex() names the offending colour.
            EXPECT_EQ(alpha(colour), 255) << hex(colour);
        }
    }
    EXPECT_TRUE(boardPicture(-1).isNull());
    EXPECT_TRUE(boardPicture(18).isNull());
}

TEST(Pictures, TilesShowTheirArrowsAndANumeralInsideItsBox) {
    // Each tile picture must equal its arrow fixture pixel by pixel. The one allowed difference is
    // black where the fixture has white inside kNumeralBox.
    for (int k = 1; k <= 16; ++k) {
        const PixelImage image = boardPicture(k);
        // An odd k, the first picture of tile (k + 1) / 2, has horizontal arrows; an even k has
        // vertical ones.
        const Fixture& arrows = k % 2 == 1 ? kHorizontalArrows : kVerticalArrows;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const std::uint32_t expected = fixtureColour(arrows[y][x]);
                const std::uint32_t actual = image.pixel(x, y);
                // Black covering an arrow pixel, or black outside the box, still fails.
                if (actual == kBlack && expected == kWhite && kNumeralBox.contains(x, y)) {
                    continue;
                }
                // ASSERT stops at the first wrong pixel instead of reporting every mismatch that
                // follows from it.
                ASSERT_EQ(hex(actual), hex(expected))
                    << "picture " << k << " at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(Pictures, NumeralsAreAboutSixteenTallCentredAndAllDifferent) {
    std::set<std::string> numerals;
    // Tile t owns pictures 2t - 1 and 2t; for example, t = 3 gives pictures 5 and 6.
    for (int t = 1; t <= 8; ++t) {
        const PixelImage horizontal = boardPicture(2 * t - 1);
        const PixelImage vertical = boardPicture(2 * t);
        const Box box = numeralBounds(horizontal);
        SCOPED_TRACE("tile " + std::to_string(t));
        EXPECT_TRUE(kNumeralBox.contains(box));
        EXPECT_GE(box.height(), 14);
        EXPECT_LE(box.height(), 18);
        // The centre is measured on pixel edges, (left + right + 1) / 2: left 11 and right 20 give
        // 16.0, exactly the picture's middle, and the check allows 1.5 either way.
        EXPECT_NEAR((box.left + box.right + 1) / 2.0, 16.0, 1.5);
        EXPECT_NEAR((box.top + box.bottom + 1) / 2.0, 16.0, 1.5);

        // Both pictures of one tile carry the same numeral; only the arrows differ.
        std::string shape;
        // The full 32 by 32 black mask, row by row, serves both as the pixel-by-pixel comparison
        // with the vertical picture and as the numeral's key in the set.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool black = horizontal.pixel(x, y) == kBlack;
                EXPECT_EQ(black, vertical.pixel(x, y) == kBlack) << "(" << x << ", " << y << ")";
                shape += black ? '#' : '.';
            }
        }
        numerals.insert(shape);
    }
    // Eight distinct masks mean no two tiles share a numeral.
    EXPECT_EQ(numerals.size(), 8u);
}

// Swapping two tiles' numerals keeps every numeral distinct and centred; only the shapes
// themselves tell which tile a picture shows.
TEST(Pictures, EachTileShowsItsOwnNumeral) {
    for (int k = 1; k <= 16; ++k) {
        const PixelImage image = boardPicture(k);
        // (k - 1) / 2 maps pictures 1 and 2 to shape 0, and 15 and 16 to shape 7. The trimmed mask
        // must match the expected rows exactly.
        EXPECT_EQ(shapeIn(image, numeralBounds(image)), kNumeralShapes[(k - 1) / 2])
            << "picture " << k;
    }
}

TEST(Pictures, BlankIsWhiteAndTheMarkAddsOnlyItsCrossAndCorner) {
    const PixelImage blank = boardPicture(0);
    const PixelImage mark = boardPicture(17);
    // The mark's light-blue pixels are the corner (31, 31) plus two diagonals of 16 pixels each
    // over rows 8 to 23. For example, i = 0 gives (8, 8) and (23, 8), and i = 15 gives (23, 23)
    // and (8, 23).
    std::set<std::pair<int, int>> cross{{31, 31}};
    for (int i = 0; i < 16; ++i) {
        cross.insert({8 + i, 8 + i});
        cross.insert({23 - i, 8 + i});
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(blank.pixel(x, y), kWhite) << "(" << x << ", " << y << ")";
            // Every pixel of the mark that is not in the cross set must be white.
            ASSERT_EQ(mark.pixel(x, y), cross.count({x, y}) ? kLightBlue : kWhite)
                << "(" << x << ", " << y << ")";
        }
    }
}

TEST(AuthorCursor, IsAnArrowOverYellowLettersWithItsTipAsHotSpot) {
    const PixelImage cursor = authorCursorImage();
    ASSERT_EQ(cursor.width, 32);
    ASSERT_EQ(cursor.height, 32);
    ASSERT_EQ(cursor.argb.size(), 32u * 32u);
    // The hot spot (2, 0) is the same pixel the first sample below expects to be the black tip.
    EXPECT_EQ(kAuthorCursorHotX, 2);
    EXPECT_EQ(kAuthorCursorHotY, 0);
    struct Pixel {
        int x, y;
        std::uint32_t colour;
    };
    for (const Pixel& p :
         {Pixel{2, 0, kBlack},                                            // the tip
          Pixel{3, 2, kWhite}, Pixel{4, 4, kSilver}, Pixel{7, 5, kBlack}, // the outline
          Pixel{2, 15, kYellow},                                          // the first W
          Pixel{0, 8, kDarkYellow},                                       // its edge
          Pixel{15, 20, kYellow},                                         // the o
          Pixel{31, 0, kTransparent}, Pixel{0, 0, kTransparent}, Pixel{16, 4, kTransparent}}) {
        // Comparing hex strings prints both colours, alpha included, when a sample is wrong.
        EXPECT_EQ(hex(cursor.pixel(p.x, p.y)), hex(p.colour)) << "(" << p.x << ", " << p.y << ")";
    }
    // The letters fill rows 7 to 31 across the full width, and nothing but the arrow is above.
    Box letters;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t c = cursor.pixel(x, y);
            // Every yellow or dark-yellow pixel widens the letters' box.
            if (c == kYellow || c == kDarkYellow) {
                letters.add(x, y);
            }
            // Above row 7 only columns 2 to 7, where the arrow sits, may show anything; every
            // other pixel there must have alpha 0.
            if (y < 7 && (x < 2 || x > 7)) {
                EXPECT_EQ(alpha(c), 0) << "(" << x << ", " << y << ")";
            }
        }
    }
    // The extra parentheses stop the braces' commas from splitting the macro's arguments.
    EXPECT_EQ(letters, (Box{0, 7, 31, 31}));
}

TEST(Icon, ComesInTwoSizesWithATransparentCornerAndItsColours) {
    // Only sizes 48 and 128 are offered; size 64 must give a null image.
    for (int size : {48, 128}) {
        const PixelImage icon = tovrinIconImage(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // The product is taken in std::size_t so that it has the same type as argb.size().
        ASSERT_EQ(icon.argb.size(), std::size_t(size) * std::size_t(size));
        EXPECT_EQ(alpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(alpha(icon.pixel(size / 2, size / 2)), 255) << size;
        // The rendering keeps its shades and its tiles' red and blue-violet arrows.
        const std::set<std::uint32_t> colours(icon.argb.begin(), icon.argb.end());
        // More than 50 distinct colours shows the icon keeps its shading; the pure red and
        // blue-violet must also survive.
        EXPECT_GT(colours.size(), 50u) << size;
        EXPECT_TRUE(colours.count(kRed)) << size;
        EXPECT_TRUE(colours.count(kBlueViolet)) << size;
    }
    EXPECT_TRUE(tovrinIconImage(64).isNull());
}

} // namespace
} // namespace tovrin
