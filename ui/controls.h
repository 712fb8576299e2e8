// The controls both front-ends lay out: places and sizes in twips (1/1440 inch, 15 to a pixel
// at 96 dpi) relative to the client area, captions and tab order, in one table so that
// neither front-end copies a number from the other.
#pragma once

#include "board.h"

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

// The "Game" menu, right of "Author", which stays the first command of the menu bar. Each
// command is greyed while it can do nothing. Shortcuts are Ctrl with a letter, Shift too
// where `shift` says.
struct Shortcut {
    char letter; // 'A'..'Z'
    bool shift;
};
struct MenuItem {
    const char* name;
    const char* caption; // "&" marks the access key within the menu
    Shortcut shortcuts[2];
    int shortcutCount;
};
inline constexpr const char* kMenuGameName = "MnuGame";
inline constexpr const char* kMenuGame = "&Game";
inline constexpr MenuItem kMnuUndo{"MnuUndo", "&Undo", {{'Z', false}, {}}, 1};
inline constexpr MenuItem kMnuRedo{"MnuRedo", "&Redo", {{'Y', false}, {'Z', true}}, 2};
inline constexpr MenuItem kMnuHint{"MnuHint", "&Hint", {{'H', false}, {}}, 1};
inline constexpr MenuItem kMnuSolve{"MnuSolve", "&Solve", {}, 0};
inline constexpr const MenuItem* kGameMenu[] = {&kMnuUndo, &kMnuRedo, &kMnuHint, &kMnuSolve};

// "Ctrl+Shift+Z", as a menu shows a shortcut.
inline std::string shortcutText(Shortcut s) {
    return std::string(s.shift ? "Ctrl+Shift+" : "Ctrl+") + s.letter;
}

// The hint's blink: the hinted cell shows the blank picture in the even phases and its own in
// the odd ones, kHintBlinkPhases phases of kHintBlinkMs each, ending on its own picture.
inline constexpr int kHintBlinkPhases = 6;
inline constexpr int kHintBlinkMs = 170;
constexpr bool hintBlinkBlank(int phase) {
    return phase % 2 == 0 && phase + 1 < kHintBlinkPhases;
}
// Solve makes a move this often: slow enough to follow.
inline constexpr int kSolveStepMs = 330;

inline std::string movesText(int n) {
    return std::to_string(n) + (n == 1 ? " move" : " moves");
}

// What a screen reader hears of a hint, and what the hinted cell's description says until the
// next move: "Slide tile 3 up: 14 moves to go".
inline std::string hintText(const Hint& hint) {
    static constexpr const char* kWays[] = {"left", "right", "up", "down"};
    return "Slide tile " + std::to_string(hint.tile) + " " + kWays[static_cast<int>(hint.way)] +
           ": " + movesText(hint.movesLeft) + " to go";
}

// The count a solved board shows: "Solved in 23 moves; the fewest was 19".
inline std::string solvedText(int moves, int fewest) {
    return "Solved in " + movesText(moves) + "; the fewest was " + std::to_string(fewest);
}
// The window's caption while the board is solved.
inline std::string solvedCaption(int moves, int fewest) {
    return std::string(kFormCaption) + " - " + solvedText(moves, fewest);
}
// Cell (row, column), both 0..2, stands at kCellLeft + kCellSize * column,
// kCellTop + kCellSize * row, kCellSize square.
inline constexpr int kCellLeft = 1005, kCellTop = 240, kCellSize = 960;
constexpr Rect cellPlace(int row, int column) {
    return {kCellLeft + kCellSize * column, kCellTop + kCellSize * row, kCellSize, kCellSize};
}
// Beyond the client area, never seen: the default button, with the focus at start, so that
// Enter does nothing until the player picks a button.
inline constexpr Button kCmdNone{"CmdNone", "Command1", {5760, 1320, 1215, 495}, 0};
// What a screen reader announces first, as the focus starts on CmdNone: a name and how to play.
inline constexpr const char* kCmdNoneSpokenName = "Tovrin, a sliding-tile puzzle";
inline constexpr const char* kCmdNoneSpokenDescription =
    "Put tiles 1 to 8 in reading order with the empty cell last. An arrow key slides the tile "
    "beside the empty cell into it, if the tile slides that way: each tile slides either left "
    "and right or up and down, and turns with every move. Alt+M mixes the board, Esc ends the "
    "game.";
inline constexpr Button kCmdMix{"CmdMix", "&Mix", {960, 3480, 1215, 495}, 1};
inline constexpr Button kCmdExit{"CmdExit", "E&xit", {2760, 3480, 1215, 495}, 2}; // Esc too

// The author dialog.
inline constexpr int kAuthClientWidth = 3615, kAuthClientHeight = 1425;
// With no title bar, the name a screen reader announces for the dialog.
inline constexpr const char* kAuthSpokenName = "About Tovrin";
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
// The completion cell's name on a solved board, with the count.
inline std::string completionSpokenName(int moves, int fewest) {
    return cellSpokenName(17) + ". " + solvedText(moves, fewest);
}

// Where a screen reader says cell (row, column), both 0..2, stands.
inline std::string cellSpokenPlace(int row, int column) {
    return "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

} // namespace tovrin::controls
