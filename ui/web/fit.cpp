// The page's window on the screen it has; see fit.h.
#include "fit.h"

#include "controls.h"

#include <algorithm>
#include <cmath>

namespace tovrin::web {
namespace {

constexpr double kTwipsPerPixel = 15.0;

} // namespace

WindowLayout fitWindow(const Screen& screen, int picture) {
    WindowLayout fit;
    const double ratio = screen.ratio > 0 ? screen.ratio : 1;
    // The desktop's window, with room around it, and a pointer that hits small targets.
    const double desktopWidth = controls::kFormClientWidth / kTwipsPerPixel;
    const double desktopHeight = controls::kFormOuterHeight / kTwipsPerPixel;
    const bool narrow = screen.width < std::max(600.0, desktopWidth + 2 * kPhoneMargin);
    const bool low = screen.height < std::max(480.0, desktopHeight + 2 * kPhoneMargin);
    if (!(narrow || low || screen.coarse)) {
        return fit;
    }
    // Every place and size is a whole CSS pixel: the browser paints a box there even where its
    // layout says a fraction, and the pictures then land on whole device pixels inside it.
    fit.phone = true;
    fit.beside = screen.width > screen.height;
    const double width = std::floor(std::max(0.0, screen.width - 2 * kPhoneMargin));
    const double strips = 2 * kPhoneStripHeight;
    const double height = std::max(0.0, screen.height - 2 * kPhoneMargin - strips);
    // Room for the board: the window's width under it, or beside the buttons in landscape.
    double roomWidth = width, roomHeight = height - 2 * kPhoneGap;
    if (fit.beside) {
        roomWidth = width - 3 * kPhoneGap - 3 * kMinTarget;
    } else {
        roomHeight -= kPhoneButtonHeight + kPhoneGap;
    }
    const double side = std::floor(std::min(roomWidth, roomHeight) / 3);
    // The cell holds `block` device pixels to a picture pixel, the largest that fits.
    const auto cellFor = [&](int block) { return std::ceil(block * picture / ratio - 1e-9); };
    fit.block = std::max(1, static_cast<int>(std::floor(side * ratio / picture + 1e-9)));
    while (fit.block > 1 && cellFor(fit.block) > side) {
        --fit.block;
    }
    fit.cell = cellFor(fit.block);
    const double board = 3 * fit.cell;
    if (fit.beside) {
        // The board and the buttons side by side, the two together in the middle.
        const double buttonWidth =
            std::floor(std::min(width - board - 3 * kPhoneGap, 4 * kMinTarget));
        const double group = board + kPhoneGap + buttonWidth;
        fit.board = {std::floor((width - group) / 2), kPhoneGap, board, board};
        const double left = fit.board.left + board + kPhoneGap;
        const double top = std::floor(kPhoneGap + (board - 2 * kPhoneButtonHeight - kPhoneGap) / 2);
        fit.mix = {left, std::max(kPhoneGap, top), buttonWidth, kPhoneButtonHeight};
        fit.exit = {left, fit.mix.top + kPhoneButtonHeight + kPhoneGap, buttonWidth,
                    kPhoneButtonHeight};
        fit.client = std::max(fit.board.top + board, fit.exit.top + kPhoneButtonHeight) + kPhoneGap;
    } else {
        fit.board = {std::floor((width - board) / 2), kPhoneGap, board, board};
        const double top = kPhoneGap + board + kPhoneGap;
        const double buttonWidth = std::floor((width - 3 * kPhoneGap) / 2);
        fit.mix = {kPhoneGap, top, buttonWidth, kPhoneButtonHeight};
        fit.exit = {width - kPhoneGap - buttonWidth, top, buttonWidth, kPhoneButtonHeight};
        fit.client = top + kPhoneButtonHeight + kPhoneGap;
    }
    const double outer = strips + fit.client;
    // Centred down where the screen has room, else from the top, scrolling down.
    const double top = std::max(kPhoneMargin, std::floor((screen.height - outer) / 2));
    fit.window = {kPhoneMargin, top, width, outer};
    return fit;
}

std::optional<Slide> swipeWay(double dx, double dy) {
    if (std::hypot(dx, dy) < kSwipeDistance) {
        return std::nullopt;
    }
    if (std::abs(dx) >= std::abs(dy)) {
        return dx < 0 ? Slide::Left : Slide::Right;
    }
    return dy < 0 ? Slide::Up : Slide::Down;
}

} // namespace tovrin::web
