// Where the page's window stands on the screen it has: at the twip table's sizes on a desktop,
// or, on a phone, filling the screen's width with a board drawn in whole device-pixel blocks and
// controls a finger can hit. Plain arithmetic in CSS pixels, so it is tested without a browser.
#pragma once

#include "board.h"

#include <optional>

namespace tovrin::web {

// What the page knows of its screen: the viewport in CSS pixels, device pixels to a CSS pixel,
// and whether the main pointer is a finger.
struct Screen {
    double width, height, ratio;
    bool coarse;
};

struct Box {
    double left, top, width, height;
};

inline constexpr double kMinTarget = 48; // CSS pixels: the smallest a finger hits surely
inline constexpr double kPhoneMargin = 8;
inline constexpr double kPhoneGap = 8;
inline constexpr double kPhoneStripHeight = 48; // title strip and menu bar, each
inline constexpr double kPhoneButtonHeight = 56;

struct WindowLayout {
    bool phone = false;  // false: the twip table's sizes, and nothing else here applies
    int block = 0;       // device pixels to a picture pixel, at least 1
    Box window{};        // the window in the page: strips above the client area
    double client = 0;   // the client area's height; its width is the window's
    Box board{};         // the three rows of cells in the client area
    double cell = 0;     // a cell's side: room for the picture at `block`, and no more
    Box mix{}, exit{};   // in the client area
    bool beside = false; // landscape: the buttons right of the board, not under it
};

// The phone layout on a narrow or short viewport, or where the pointer is a finger; the
// desktop's otherwise. `picture` is a board picture's side in picture pixels. Every place and
// size is a whole CSS pixel.
WindowLayout fitWindow(const Screen& screen, int picture);

// The arrow key a swipe of (dx, dy) CSS pixels stands for, by its larger axis; none for a move
// too short to be more than a tap's wobble.
std::optional<Slide> swipeWay(double dx, double dy);
inline constexpr double kSwipeDistance = 24;

} // namespace tovrin::web
