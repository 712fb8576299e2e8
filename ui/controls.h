// The controls both front-ends lay out: places and sizes in twips (1/1440 inch, 15 to a pixel
// at 96 dpi) relative to the client area, captions and tab order, in one table so that
// neither front-end copies a number from the other.
#pragma once

#include <cstdint>
#include <string>

namespace tovrin::controls {

struct Rect {
    int left, top, width, height;
};
struct Button {
    const char* name;
    const char* caption; // "&" marks the access key
    Rect place;
    int tabIndex;
};
struct Label {
    const char* name;
    const char* caption;
    Rect place; // the labels size themselves to their text from here
    int tabIndex;
    const char* tip;
};

// The puzzle window.
inline constexpr const char* kFormCaption = "Tovrin";
inline constexpr int kFormClientWidth = 4860, kFormClientHeight = 4170;
// The outer height the window is given after centring; where the frame makes it disagree with
// the client height, the client height wins.
inline constexpr int kFormOuterHeight = 4830;
inline constexpr const char* kMenuAuthor = "Author";
// What a screen reader says first: the name and help of the hidden button that has the focus
// at start.
inline constexpr const char* kGameName = "Tovrin, a sliding-tile puzzle";
inline constexpr const char* kHowToPlay =
    "Put tiles 1 to 8 in reading order with the empty cell last. An arrow key slides the tile "
    "beside the empty cell into it, if the tile slides that way: each tile slides either left "
    "and right or up and down, and turns with every move. Alt+M mixes the board, Esc ends the "
    "game.";
// Cell (row, column), both 0..2, stands at kCellLeft + kCellSize * column,
// kCellTop + kCellSize * row, kCellSize square.
inline constexpr int kCellLeft = 1005, kCellTop = 240, kCellSize = 960;
constexpr Rect cellPlace(int row, int column) {
    return {kCellLeft + kCellSize * column, kCellTop + kCellSize * row, kCellSize, kCellSize};
}
// Beyond the client area, never seen: the default button, with the focus at start, so that
// Enter does nothing until the player picks a button.
inline constexpr Button kCmdNone{"CmdNone", "Command1", {5760, 1320, 1215, 495}, 0};
inline constexpr Button kCmdMix{"CmdMix", "&Mix", {960, 3480, 1215, 495}, 1};
inline constexpr Button kCmdExit{"CmdExit", "E&xit", {2760, 3480, 1215, 495}, 2}; // Esc too

// The author dialog; with no caption, its name for a screen reader.
inline constexpr const char* kAuthName = "About Tovrin";
inline constexpr int kAuthClientWidth = 3615, kAuthClientHeight = 1425;
inline constexpr std::uint8_t kAuthFace[3] = {0, 192, 192}; // red, green, blue
// The dialog's own font, which OK uses, and the labels' bold font, in points.
inline constexpr const char* kAuthFontFamily = "Arial";
inline constexpr double kAuthFontPoints = 9.75;
inline constexpr const char* kLabelFontFamily = "MS Sans Serif";
inline constexpr double kLabelFontPoints = 9.75;
inline constexpr Button kCmdOK{"CmdOK", "OK", {1380, 720, 855, 375}, 0}; // default and cancel
inline constexpr const char* kCmdOKTip = "Click Me ! Click Me !";
inline constexpr Label kLabel1{
    "Label1", "Written by : ", {135, 240, 1230, 240}, 1, "Tovrin, a sliding-tile puzzle"};
inline constexpr Label kLabel4{
    "Label4", "Ostrevan", {1365, 240, 2115, 240}, 2, "ostrevan@example.org"};

// What a screen reader says of a cell showing board picture k, 0 <= k <= 17.
inline std::string cellSpokenName(int k) {
    if (k == 0) {
        return "Empty cell";
    }
    if (k == 17) {
        return "Empty cell, puzzle solved";
    }
    if (k % 2 == 1) {
        return "Tile " + std::to_string((k + 1) / 2) + ", slides left and right";
    }
    return "Tile " + std::to_string(k / 2) + ", slides up and down";
}

} // namespace tovrin::controls
