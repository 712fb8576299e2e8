// Where the page puts its window: the desktop's twip sizes on a large screen with a mouse, and on
// a phone a board of whole device-pixel blocks as wide as fits, with controls a finger hits.
#include "fit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tovrin::web {
namespace {

constexpr int kPicture = 32; // a board picture's side in picture pixels

bool whole(double v) {
    return v == std::floor(v);
}

bool inside(const Box& inner, double width, double height) {
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= width &&
           inner.top + inner.height <= height;
}

bool apart(const Box& a, const Box& b) {
    return a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
           b.top + b.height <= a.top;
}

TEST(FitTest, ADesktopBrowserKeepsTheTwipWindow) {
    for (const Screen screen : {Screen{800, 600, 1, false}, Screen{1280, 800, 2, false},
                                Screen{1920, 1080, 1.25, false}, Screen{800, 600, 3, false}}) {
        EXPECT_FALSE(fitWindow(screen, kPicture).phone) << screen.width << "x" << screen.height;
    }
    // A finger needs large targets on any screen, and a narrow or low window has no room.
    EXPECT_TRUE(fitWindow({1024, 768, 2, true}, kPicture).phone);
    EXPECT_TRUE(fitWindow({500, 900, 1, false}, kPicture).phone);
    EXPECT_TRUE(fitWindow({900, 400, 1, false}, kPicture).phone);
}

struct Phone {
    double width, height, ratio;
};

std::string name(const Phone& p) {
    return std::to_string(static_cast<int>(p.width)) + "x" +
           std::to_string(static_cast<int>(p.height)) + "@" + std::to_string(p.ratio);
}

TEST(FitTest, APhoneGetsTheLargestWholeBlockAndFingerSizedButtons) {
    const std::vector<Phone> phones = {
        {412, 915, 1},     {412, 915, 1.25}, {412, 915, 1.5}, {412, 915, 2}, {412, 915, 2.625},
        {412, 915, 3},     {360, 640, 3},    {320, 568, 2},   {375, 667, 2}, {390, 844, 3},
        {915, 412, 2.625}, {640, 360, 3},    {844, 390, 3},   {568, 320, 2}, {280, 653, 1.75}};
    for (const Phone& p : phones) {
        SCOPED_TRACE(name(p));
        const WindowLayout f = fitWindow({p.width, p.height, p.ratio, true}, kPicture);
        ASSERT_TRUE(f.phone);
        ASSERT_GE(f.block, 1);
        // The cell is the fewest whole CSS pixels that hold the picture at its block.
        EXPECT_GE(f.cell * p.ratio, kPicture * f.block - 1e-9);
        EXPECT_LT((f.cell - 1) * p.ratio, kPicture * f.block);
        EXPECT_EQ(f.board.width, 3 * f.cell);
        EXPECT_EQ(f.board.height, 3 * f.cell);
        for (double v : {f.window.left, f.window.top, f.window.width, f.window.height, f.client,
                         f.board.left, f.board.top, f.cell, f.mix.left, f.mix.top, f.mix.width,
                         f.mix.height, f.exit.left, f.exit.top, f.exit.width, f.exit.height}) {
            EXPECT_TRUE(whole(v)) << v;
        }
        EXPECT_TRUE(inside(f.window, p.width, std::max(p.height, f.window.top + f.window.height)));
        EXPECT_LE(f.window.left + f.window.width, p.width);
        for (const Box& b : {f.board, f.mix, f.exit}) {
            EXPECT_TRUE(inside(b, f.window.width, f.client));
        }
        for (const Box& b : {f.mix, f.exit}) {
            EXPECT_GE(b.width, kMinTarget);
            EXPECT_GE(b.height, kMinTarget);
            EXPECT_TRUE(apart(b, f.board));
        }
        EXPECT_TRUE(apart(f.mix, f.exit));
        EXPECT_GE(f.cell, kMinTarget);
        EXPECT_EQ(f.beside, p.width > p.height);
        if (p.width < p.height) {
            // One block more would not fit across. (Whole blocks may leave a narrow screen's
            // board well short of its width: 222 of 280 pixels at 1.75.)
            EXPECT_GT(3 * std::ceil((f.block + 1) * kPicture / p.ratio), f.window.width);
        } else {
            // In landscape everything is on the screen without scrolling.
            EXPECT_LE(f.window.top + f.window.height, p.height);
        }
    }
}

TEST(FitTest, AScreenTooSmallForAnythingStillGivesABoard) {
    const WindowLayout f = fitWindow({120, 150, 3, true}, kPicture);
    EXPECT_TRUE(f.phone);
    EXPECT_EQ(f.block, 1);
    EXPECT_GE(f.cell * 3, kPicture);
    EXPECT_GE(f.mix.width, 0);
    EXPECT_GE(f.exit.width, 0);
}

TEST(FitTest, ASwipeIsTheArrowKeyOfItsLargerAxis) {
    struct Case {
        double dx, dy;
        std::optional<Slide> way;
    };
    const Case cases[] = {
        {30, 0, Slide::Right},  {-30, 5, Slide::Left},  {3, -40, Slide::Up},
        {-10, 25, Slide::Down}, {-30, 30, Slide::Left}, {0, 24, Slide::Down},
        {10, 10, std::nullopt}, {0, 0, std::nullopt},   {-23, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swipeWay(c.dx, c.dy), c.way) << c.dx << ", " << c.dy;
    }
}

} // namespace
} // namespace tovrin::web
