// The board pictures, pixel by pixel, as the program uses them.
#include "pictures.h"

#include <QColor>
#include <QRect>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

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

// Even-numbered pictures use these up-and-down arrows, as picked by k % 2 in the tile test.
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

// qRgb sets alpha to 255, so these constants match only opaque pixels as QImage::pixel returns
// them.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlueViolet = qRgb(64, 0, 255);
const QRgb kLightBlue = qRgb(192, 192, 255);
// A QRect built from two points is inclusive: columns 8 to 21 and rows 5 to 24.
const QRect kNumeralBox(QPoint(8, 5), QPoint(21, 24));

QRgb fixtureColour(char ch) {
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
QRect numeralBounds(const QImage& image) {
    // A default QRect is null, and uniting a null rect with a 1 by 1 rect gives that rect. So the
    // first black pixel starts the box, and an image with no black pixel leaves it null.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kBlack) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(Pictures, AreThirtyTwoSquareWithAtMost256Colours) {
    for (int k = 0; k <= 17; ++k) {
        const QImage image = boardPicture(k);
        EXPECT_EQ(image.size(), QSize(32, 32)) << "picture " << k;
        // colorCount is the size of the image's colour table and is 0 when there is none, so
        // together with the next check this requires an indexed picture with 1 to 256 entries.
        EXPECT_LE(image.colorCount(), 256) << "picture " << k;
        EXPECT_GT(image.colorCount(), 0) << "picture " << k;
    }
    // Picture indexes -1 and 18, just outside 0 to 17, must give null images.
    EXPECT_TRUE(boardPicture(-1).isNull());
    EXPECT_TRUE(boardPicture(18).isNull());
}

TEST(Pictures, TilesShowTheirArrowsAndANumeralInsideItsBox) {
    for (int k = 1; k <= 16; ++k) {
        const QImage image = boardPicture(k);
        // Odd k uses horizontal arrows and even k vertical ones.
        const Fixture& arrows = k % 2 == 1 ? kHorizontalArrows : kVerticalArrows;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb expected = fixtureColour(arrows[y][x]);
                const QRgb actual = image.pixel(x, y);
                // The only tolerated mismatch is numeral black over fixture white inside
                // kNumeralBox.
                if (actual == kBlack && expected == kWhite && kNumeralBox.contains(x, y)) {
                    continue;
                }
                // QColor::name gives "#rrggbb", so a failure prints both colours readably but
                // without alpha.
                ASSERT_EQ(QColor(actual).name().toStdString(),
                          QColor(expected).name().toStdString())
                    << "picture " << k << " at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(Pictures, NumeralsAreAboutSixteenTallCentredAndAllDifferent) {
    std::set<std::string> numerals;
    // Tile t owns pictures 2t - 1 and 2t.
    for (int t = 1; t <= 8; ++t) {
        const QImage horizontal = boardPicture(2 * t - 1);
        const QImage vertical = boardPicture(2 * t);
        const QRect box = numeralBounds(horizontal);
        SCOPED_TRACE("tile " + std::to_string(t));
        EXPECT_TRUE(kNumeralBox.contains(box));
        EXPECT_GE(box.height(), 14);
        EXPECT_LE(box.height(), 18);
        // QRect::center divides (left + right) by two in integers: left 11 and right 20 give 15,
        // so the measured centre is 15.5, within the allowed 1.5 of 16.
        EXPECT_NEAR(box.center().x() + 0.5, 16.0, 1.5);
        EXPECT_NEAR(box.center().y() + 0.5, 16.0, 1.5);

        // Both pictures of one tile carry the same numeral; only the arrows differ.
        std::string shape;
        // The whole 32 by 32 mask is both compared with the vertical picture and used as the
        // numeral's key in the set.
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

TEST(Pictures, BlankIsWhiteAndTheMarkAddsOnlyItsCrossAndCorner) {
    const QImage blank = boardPicture(0);
    const QImage mark = boardPicture(17);
    // The cross is the corner (31, 31) plus two 16-pixel diagonals over rows 8 to 23.
    std::set<std::pair<int, int>> cross{{31, 31}};
    for (int i = 0; i < 16; ++i) {
        cross.insert({8 + i, 8 + i});
        cross.insert({23 - i, 8 + i});
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(blank.pixel(x, y), kWhite) << "(" << x << ", " << y << ")";
            // Every pixel of the mark outside the cross set must be white.
            ASSERT_EQ(mark.pixel(x, y), cross.count({x, y}) ? kLightBlue : kWhite)
                << "(" << x << ", " << y << ")";
        }
    }
}

TEST(AuthorCursor, IsAnArrowOverYellowLettersWithItsTipAsHotSpot) {
    const QImage cursor = authorCursorImage();
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    // The hot spot must be the arrow's tip, the black pixel sampled first below.
    EXPECT_EQ(kAuthorCursorHotSpot, QPoint(2, 0));
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    // All four channels are zero, so only a fully clear black pixel matches.
    const QRgb transparent = qRgba(0, 0, 0, 0);
    for (const Pixel& p :
         {Pixel{2, 0, kBlack},                                                        // the tip
          Pixel{3, 2, kWhite}, Pixel{4, 4, qRgb(192, 192, 192)}, Pixel{7, 5, kBlack}, // the outline
          Pixel{2, 15, qRgb(255, 255, 0)},                                            // the first W
          Pixel{0, 8, qRgb(191, 184, 0)},                                             // its edge
          Pixel{15, 20, qRgb(255, 255, 0)},                                           // the o
          Pixel{31, 0, transparent}, Pixel{0, 0, transparent}, Pixel{16, 4, transparent}}) {
        EXPECT_EQ(cursor.pixel(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
    }
    // The letters fill rows 7 to 31 across the full width, and nothing but the arrow is above.
    QRect letters;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = cursor.pixel(x, y);
            if (c == qRgb(255, 255, 0) || c == qRgb(191, 184, 0)) {
                // Uniting with each yellow or dark-yellow pixel grows the letters' box.
                letters |= QRect(x, y, 1, 1);
            }
            // Above row 7 only columns 2 to 7, where the arrow sits, may be visible.
            if (y < 7 && (x < 2 || x > 7)) {
                EXPECT_EQ(qAlpha(c), 0) << "(" << x << ", " << y << ")";
            }
        }
    }
    // Letters must reach both side edges and the bottom, and start exactly at row 7.
    EXPECT_EQ(letters, QRect(QPoint(0, 7), QPoint(31, 31)));
}

TEST(Icon, ComesInTwoSizesWithATransparentCorner) {
    // Only 48 and 128 are offered; size 64 must give a null image.
    for (int size : {48, 128}) {
        const QImage icon = tovrinIconImage(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // The corner must be clear and the middle opaque.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
    EXPECT_TRUE(tovrinIconImage(64).isNull());
}

} // namespace
} // namespace tovrin
