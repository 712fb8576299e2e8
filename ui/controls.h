// The controls the front-ends lay out: places and sizes in twips (1/1440 inch, 15 to a pixel
// at 96 dpi) relative to the client area, captions and tab order, in one table so that
// no front-end copies a number from another. Every text a player sees or hears is here, in
// English, marked for the template; a front-end shows it through i18n::tr, and the functions
// below give their sentences already translated.
#pragma once

#include "board.h"
#include "daily.h"
#include "i18n.h"
#include "score.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrin::controls {

struct Rect {
    int left, top, width, height;
};
struct Button {
    const char* name;
    const char* caption; // "&" marks the access key; shown through i18n::tr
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
inline constexpr const char* kMenuAuthor = N_("Author");
// What a screen reader calls the menu bar, where the toolkit does not name it.
inline constexpr const char* kMenuBarSpokenName = N_("Menu");

// The "Game" menu, right of "Author", which stays the first command of the menu bar: one table
// that every front-end builds its menu from and every test walks. Commands are greyed while they
// can do nothing; the difficulties are radio items, one checked at a time, which mix at once;
// Sound is checked while refused moves beep. Shortcuts are Ctrl with a letter, Shift too where
// `shift` says. Access keys are unique within the menu.
struct Shortcut {
    char letter; // 'A'..'Z'
    bool shift;
};
enum class MenuKind { Command, Radio, Check };
enum class GameCommand { Undo, Redo, Hint, Solve, Difficulty, Today, Share, Sound, Statistics };
struct MenuItem {
    const char* name;
    const char* caption; // "&" marks the access key within the menu; shown through i18n::tr
    GameCommand command;
    MenuKind kind;
    bool separatorBefore;
    Shortcut shortcuts[2];
    int shortcutCount;
    Difficulty difficulty; // of a difficulty's item
    const char* inCount;   // a difficulty as the counts and Statistics name it; shown through tr
};
inline constexpr const char* kMenuGameName = "MnuGame";
inline constexpr const char* kMenuGame = N_("&Game");
// clang-format off
inline constexpr MenuItem kGameMenu[] = {
    // name, caption, command, kind, separatorBefore, shortcuts, shortcutCount, difficulty, inCount
    {"MnuUndo", N_("&Undo"), GameCommand::Undo, MenuKind::Command, false,
     {{'Z', false}, {}}, 1, Difficulty::Any, nullptr},
    {"MnuRedo", N_("&Redo"), GameCommand::Redo, MenuKind::Command, false,
     {{'Y', false}, {'Z', true}}, 2, Difficulty::Any, nullptr},
    {"MnuHint", N_("&Hint"), GameCommand::Hint, MenuKind::Command, false,
     {{'H', false}, {}}, 1, Difficulty::Any, nullptr},
    {"MnuSolve", N_("&Solve"), GameCommand::Solve, MenuKind::Command, false,
     {}, 0, Difficulty::Any, nullptr},
    {"MnuAny", N_("&Any"), GameCommand::Difficulty, MenuKind::Radio, true,
     {}, 0, Difficulty::Any, N_("Any")},
    {"MnuEasy", N_("&Easy"), GameCommand::Difficulty, MenuKind::Radio, false,
     {}, 0, Difficulty::Easy, N_("Easy")},
    {"MnuMedium", N_("&Medium"), GameCommand::Difficulty, MenuKind::Radio, false,
     {}, 0, Difficulty::Medium, N_("Medium")},
    {"MnuHard", N_("Har&d"), GameCommand::Difficulty, MenuKind::Radio, false,
     {}, 0, Difficulty::Hard, N_("Hard")},
    {"MnuHardest", N_("Hardes&t"), GameCommand::Difficulty, MenuKind::Radio, false,
     {}, 0, Difficulty::Hardest, N_("Hardest")},
    // TRANSLATORS: deals the day's puzzle, the same for every player on that date.
    {"MnuToday", N_("Toda&y's puzzle"), GameCommand::Today, MenuKind::Command, true,
     {}, 0, Difficulty::Any, nullptr},
    // TRANSLATORS: puts a line with today's puzzle's result on the clipboard, or shares it.
    {"MnuShare", N_("Share resu&lt"), GameCommand::Share, MenuKind::Command, false,
     {}, 0, Difficulty::Any, nullptr},
    {"MnuSound", N_("S&ound"), GameCommand::Sound, MenuKind::Check, true,
     {}, 0, Difficulty::Any, nullptr},
    // TRANSLATORS: opens a dialog; the ellipsis says so.
    {"MnuStatistics", N_("Stat&istics…"), GameCommand::Statistics, MenuKind::Command, true,
     {}, 0, Difficulty::Any, nullptr},
};
// clang-format on
inline constexpr std::size_t kGameMenuSize = std::size(kGameMenu);

// The item of a command; for GameCommand::Difficulty, Any's.
constexpr const MenuItem& gameMenuItem(GameCommand command) {
    for (const MenuItem& item : kGameMenu) {
        if (item.command == command) {
            return item;
        }
    }
    return kGameMenu[0]; // not reached: every command has an item
}
constexpr const MenuItem& difficultyItem(Difficulty d) {
    for (const MenuItem& item : kGameMenu) {
        if (item.command == GameCommand::Difficulty && item.difficulty == d) {
            return item;
        }
    }
    return kGameMenu[0]; // not reached: every difficulty has an item
}
// Whether an item can do anything on this board; greyed where not, and all of them while a
// dialog is open.
inline bool canChoose(const Board& board, GameCommand command) {
    switch (command) {
    case GameCommand::Undo:
        return board.CanUndo();
    case GameCommand::Redo:
        return board.CanRedo();
    case GameCommand::Hint:
        return board.CanHint();
    case GameCommand::Solve:
        return board.CanSolve();
    case GameCommand::Share:
        return board.SharedResult().has_value();
    case GameCommand::Difficulty:
    case GameCommand::Today:
    case GameCommand::Sound:
    case GameCommand::Statistics:
        break;
    }
    return true;
}
inline constexpr const MenuItem& kMnuUndo = gameMenuItem(GameCommand::Undo);
inline constexpr const MenuItem& kMnuRedo = gameMenuItem(GameCommand::Redo);
inline constexpr const MenuItem& kMnuHint = gameMenuItem(GameCommand::Hint);
inline constexpr const MenuItem& kMnuSolve = gameMenuItem(GameCommand::Solve);
inline constexpr const MenuItem& kMnuToday = gameMenuItem(GameCommand::Today);
inline constexpr const MenuItem& kMnuShare = gameMenuItem(GameCommand::Share);
inline constexpr const MenuItem& kMnuSound = gameMenuItem(GameCommand::Sound);
inline constexpr const MenuItem& kMnuStatistics = gameMenuItem(GameCommand::Statistics);

// A checkable item's state, where the toolkit does not pass it on to a screen reader.
inline constexpr const char* kCheckedDescription = N_("Checked");
inline constexpr const char* kUncheckedDescription = N_("Not checked");

// "Ctrl+Shift+Z", as a menu shows a shortcut: the same in every language.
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

// What a screen reader hears of a hint, and what the hinted cell's description says until the
// next move: "Slide tile 3 up: 14 moves to go", one sentence for each way a tile slides.
inline std::string hintText(const Hint& hint) {
    static constexpr const char* kHints[][2] = {
        // TRANSLATORS: %1$d is the tile's number, %2$d how many moves are left.
        {NP_("Slide tile %1$d left: %2$d move to go", "Slide tile %1$d left: %2$d moves to go")},
        {NP_("Slide tile %1$d right: %2$d move to go", "Slide tile %1$d right: %2$d moves to go")},
        {NP_("Slide tile %1$d up: %2$d move to go", "Slide tile %1$d up: %2$d moves to go")},
        {NP_("Slide tile %1$d down: %2$d move to go", "Slide tile %1$d down: %2$d moves to go")},
    };
    const auto& text = kHints[static_cast<int>(hint.way)];
    return i18n::format(i18n::trn(text[0], text[1], hint.movesLeft),
                        {std::to_string(hint.tile), std::to_string(hint.movesLeft)});
}

// A time as the counts show it: "1:12", minutes and seconds, with hours only past 59:59
// ("1:00:05"); the same in every language.
inline std::string durationText(std::int64_t ms) {
    const std::int64_t seconds = ms < 0 ? 0 : ms / 1000;
    const auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (seconds < 3600) {
        return std::to_string(seconds / 60) + ":" + two(seconds % 60);
    }
    return std::to_string(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

// Today's puzzle as the counts and Statistics name it.
inline constexpr const char* kTodayName = N_("Today's puzzle");

// A date in the language's own form: "14 December 2026".
inline std::string dateText(Date d) {
    // TRANSLATORS: the months as a date names them, "14 December 2026"; in a language that
    // declines them, the form that follows a day.
    static constexpr const char* kMonths[] = {N_("January"), N_("February"), N_("March"),
                                              N_("April"),   N_("May"),      N_("June"),
                                              N_("July"),    N_("August"),   N_("September"),
                                              N_("October"), N_("November"), N_("December")};
    const int month = d.month >= 1 && d.month <= 12 ? d.month : 1;
    // TRANSLATORS: a date: %1$d is the day of the month, %2$s the month, %3$d the year, as in
    // "14 December 2026".
    return i18n::format(
        i18n::tr(N_("%1$d %2$s %3$d")),
        {std::to_string(d.day), i18n::tr(kMonths[month - 1]), std::to_string(d.year)});
}

// The count a solved board shows: "Solved in 23 moves and 1:12; the fewest was 19", with the
// difficulty where one was chosen: "Solved in 16 moves and 0:40; the fewest was 12 (Easy)", and
// where the game was a best, one more sentence: "… (Easy). Your best yet at Easy."
inline std::string solvedText(int moves, int fewest, Difficulty mixed, std::int64_t ms,
                              bool bestYet, std::optional<Date> day = std::nullopt) {
    const std::string values[] = {std::to_string(moves), durationText(ms), std::to_string(fewest)};
    const MenuItem& item = difficultyItem(mixed);
    std::string count;
    if (day) {
        // TRANSLATORS: %2$s is the time taken, "1:05"; %4$s the puzzle's date, "14 December 2026".
        count = i18n::format(
            i18n::trn(
                NP_("Solved in %1$d move and %2$s; the fewest was %3$d (Today's puzzle, %4$s)",
                    "Solved in %1$d moves and %2$s; the fewest was %3$d (Today's puzzle, %4$s)"),
                moves),
            {values[0], values[1], values[2], dateText(*day)});
    } else if (mixed != Difficulty::Any) {
        // TRANSLATORS: %2$s is the time taken, "1:12"; %4$s is the difficulty chosen, as the
        // Game menu names it: "Easy".
        count =
            i18n::format(i18n::trn(NP_("Solved in %1$d move and %2$s; the fewest was %3$d (%4$s)",
                                       "Solved in %1$d moves and %2$s; the fewest was %3$d (%4$s)"),
                                   moves),
                         {values[0], values[1], values[2], i18n::tr(item.inCount)});
    } else {
        // TRANSLATORS: %1$d is the player's count of moves, %2$s the time taken ("1:12"), %3$d
        // the fewest moves there could have been.
        count = i18n::format(i18n::trn(NP_("Solved in %1$d move and %2$s; the fewest was %3$d",
                                           "Solved in %1$d moves and %2$s; the fewest was %3$d"),
                                       moves),
                             {values[0], values[1], values[2]});
    }
    if (!bestYet) {
        return count;
    }
    // TRANSLATORS: %s is the difficulty, as the Game menu names it: "Easy".
    const std::string best =
        day ? std::string(i18n::tr(N_("Your best yet at Today's puzzle.")))
        : mixed == Difficulty::Any
            ? std::string(i18n::tr(N_("Your best yet.")))
            : i18n::format(i18n::tr(N_("Your best yet at %s.")), {i18n::tr(item.inCount)});
    // TRANSLATORS: two sentences in a row: the solved count, which has no full stop of its own,
    // then "Your best yet at Easy."
    return i18n::format(i18n::tr(N_("%1$s. %2$s")), {count, best});
}
inline std::string solvedText(const Board& board) {
    return solvedText(board.MovesMade(), board.FewestMoves(), board.MixDifficulty(), board.PlayMs(),
                      board.BestYet(), board.MixDate());
}

// The line Share result gives, with nothing of the layout: "Tovrin, 14 December 2026: solved in
// 24 moves (the fewest is 22) in 1:05."
inline std::string shareText(const score::DayResult& result) {
    // TRANSLATORS: %1$s is the puzzle's date, "14 December 2026"; %4$s the time, "1:05".
    return i18n::format(
        i18n::trn(NP_("Tovrin, %1$s: solved in %2$d move (the fewest is %3$d) in %4$s.",
                      "Tovrin, %1$s: solved in %2$d moves (the fewest is %3$d) in %4$s."),
                  static_cast<long>(result.moves)),
        {dateText(dateOfDay(result.day)), std::to_string(result.moves),
         std::to_string(result.fewest), durationText(result.ms)});
}
// What the caption says once Share result has put the line on the clipboard, until the board
// next changes.
inline constexpr const char* kSharedNote = N_("The result is on the clipboard");
inline std::string sharedCaption() {
    return std::string(kFormCaption) + " - " + i18n::tr(kSharedNote);
}
// Where neither a share sheet nor the clipboard takes the line, it is shown selected under this.
inline constexpr const char* kShareReady = N_("Your result, ready to copy");

// The window's caption: "Tovrin" on a board without a move made, "Tovrin - 12 moves" while
// playing, and the count while the board is solved. Today's puzzle says so while it is played:
// "Tovrin - Today's puzzle - 12 moves".
inline std::string formCaption(const Board& board) {
    std::string name = kFormCaption;
    if (board.Closed()) {
        return name + " - " + solvedText(board);
    }
    if (board.MixDate()) {
        name += " - ";
        name += i18n::tr(kTodayName);
    }
    const int moves = board.MovesMade();
    if (moves == 0) {
        return name;
    }
    // TRANSLATORS: the moves made since the mix, shown after the game's name while playing.
    return name + " - " +
           i18n::format(i18n::trn(NP_("%d move", "%d moves"), moves), {std::to_string(moves)});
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
inline constexpr const char* kCmdNoneSpokenName = N_("Tovrin, a sliding-tile puzzle");
inline constexpr const char* kCmdNoneSpokenDescription =
    // TRANSLATORS: Alt+M names Mix's access key in your language.
    N_("Put tiles 1 to 8 in reading order with the empty cell last. An arrow key slides the "
       "tile beside the empty cell into it, if the tile slides that way: each tile slides "
       "either left and right or up and down, and turns with every move. Alt+M mixes the "
       "board, Esc ends the game.");
inline constexpr Button kCmdMix{"CmdMix", N_("&Mix"), {960, 3480, 1215, 495}, 1};
inline constexpr Button kCmdExit{"CmdExit", N_("E&xit"), {2760, 3480, 1215, 495}, 2}; // Esc too

// Where a game cannot end its process (the page), what takes the window's place.
inline constexpr const char* kEndedNote = N_("The game has ended.");
inline constexpr const char* kNewGame = N_("New game");
// The action a screen reader offers on a button, where the face names it.
inline constexpr const char* kPressAction = N_("Press");

// The author dialog.
inline constexpr int kAuthClientWidth = 3615, kAuthClientHeight = 1425;
// With no title bar, the name a screen reader announces for the dialog.
inline constexpr const char* kAuthSpokenName = N_("About Tovrin");
inline constexpr std::uint8_t kAuthFace[3] = {0, 192, 192}; // red, green, blue
// The dialog's own font, which OK uses, and the labels' bold font, in points.
inline constexpr const char* kAuthFontFamily = "Arial";
inline constexpr double kAuthFontPoints = 9.75;
inline constexpr const char* kLabelFontFamily = "MS Sans Serif";
inline constexpr double kLabelFontPoints = 9.75;
// "OK", the author's name and address are the same in every language.
inline constexpr Button kCmdOK{"CmdOK", "OK", {1380, 720, 855, 375}, 0}; // default and cancel
inline constexpr const char* kCmdOKTip = N_("Click Me ! Click Me !");
inline constexpr Label kLabel1{
    "Label1", N_("Written by : "), {135, 240, 1230, 240}, 1, N_("Tovrin, a sliding-tile puzzle")};
inline constexpr Label kLabel4{
    "Label4", "Ostrevan", {1365, 240, 2115, 240}, 2, "ostrevan@example.org"};

// The Statistics dialog: modal, with the author dialog's face and fonts, a table of the records
// with a header row, a row per difficulty in kDifficulties' order and one for today's puzzle,
// OK and Reset. Reset asks first, in a modal question whose Cancel has the focus.
inline constexpr const char* kStatsCaption = N_("Statistics");
inline constexpr int kStatsClientWidth = 9060, kStatsClientHeight = 2970;
inline constexpr const char* kStatsTableName = "LstStats";
inline constexpr Rect kStatsTable{120, 120, 8820, 2160};
inline constexpr int kStatsColumnCount = 7;
inline constexpr int kStatsRowCount = static_cast<int>(kDifficulties.size()) + 1;
// The header, then each row, this tall; the columns these wide, together the table's width
// less its frame.
inline constexpr int kStatsRowHeight = 300;
inline constexpr int kStatsColumnWidths[kStatsColumnCount] = {1740, 1170, 1170, 1170,
                                                              1170, 1170, 1170};
inline constexpr const char* kStatsColumns[kStatsColumnCount] = {
    // TRANSLATORS: the Statistics table's headers. Games solved; games solved in the fewest
    // moves; the best result, as moves over the fewest; the fastest time; then, for today's
    // puzzle only, the days in a row on which it was solved up to today, and the longest such
    // run.
    N_("Difficulty"), N_("Solved"), N_("Perfect"), N_("Best"),
    N_("Fastest"),    N_("Streak"), N_("Longest")};
inline constexpr Button kCmdStatsOK{"CmdOK", "OK", {3210, 2460, 1215, 375}, 1}; // default, cancel
inline constexpr Button kCmdReset{"CmdReset", N_("&Reset"), {4635, 2460, 1215, 375}, 2};
// The question Reset asks, and its two answers.
inline constexpr const char* kResetQuestion =
    N_("Clear every game solved, best result and fastest time at every difficulty?");
inline constexpr const char* kResetYes = N_("&Reset");
inline constexpr const char* kResetNo = N_("Cancel");

// What the table shows in row `row` (0..kStatsRowCount - 1: kDifficulties' order, then today's
// puzzle) and column `column` (0..kStatsColumnCount - 1): the name, the counts, the best as moves
// over the fewest, the fastest time and, for today's puzzle, the streaks as they stand on
// `today`. A best or fastest never set is empty, never 0 or 0:00; a difficulty has no streaks.
inline std::string statsCell(const score::Records& records, int row, int column, Date today) {
    const bool daily = row >= static_cast<int>(kDifficulties.size());
    const Difficulty d = daily ? Difficulty::Any : kDifficulties[static_cast<std::size_t>(row)];
    const score::Record& r = daily ? records.today.record : records.at(d);
    switch (column) {
    case 0:
        return i18n::tr(daily ? kTodayName : difficultyItem(d).inCount);
    case 1:
        return std::to_string(r.solved);
    case 2:
        return std::to_string(r.perfect);
    case 3:
        return r.best ? std::to_string(*r.best) : std::string();
    case 4:
        return r.fastest ? durationText(*r.fastest) : std::string();
    case 5:
        return daily ? std::to_string(score::currentStreak(records.today, dayNumber(today)))
                     : std::string();
    default:
        return daily ? std::to_string(records.today.longest) : std::string();
    }
}

// What a screen reader says of a cell showing board picture k, 0 <= k <= 17.
inline std::string cellSpokenName(int k) {
    if (k == 0) {
        return i18n::tr(N_("Empty cell"));
    }
    if (k == 17) {
        return i18n::tr(N_("Empty cell, puzzle solved"));
    }
    // TRANSLATORS: %d is the tile's number, 1 to 8.
    const char* text =
        k % 2 == 1 ? N_("Tile %d, slides left and right") : N_("Tile %d, slides up and down");
    return i18n::format(i18n::tr(text), {std::to_string((k + 1) / 2)});
}
// The completion cell's name on a solved board, with the count.
inline std::string completionSpokenName(const Board& board) {
    // TRANSLATORS: %s is the count, "Solved in 23 moves and 1:12; the fewest was 19".
    return i18n::format(i18n::tr(N_("Empty cell, puzzle solved. %s")), {solvedText(board)});
}

// Where a screen reader says cell (row, column), both 0..2, stands.
inline std::string cellSpokenPlace(int row, int column) {
    return i18n::format(i18n::tr(N_("Row %1$d, column %2$d")),
                        {std::to_string(row + 1), std::to_string(column + 1)});
}

// A letter in lower case, for the alphabets the catalogues use (Latin and Cyrillic).
constexpr char32_t foldKey(char32_t letter) {
    if ((letter >= U'A' && letter <= U'Z') ||
        (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7) ||
        (letter >= 0x410 && letter <= 0x42F)) {
        return letter + 0x20;
    }
    if (letter >= 0x400 && letter <= 0x40F) {
        return letter + 0x50;
    }
    return letter;
}

// A caption's access key: the letter after "&" ("&&" is a plain "&"), decoded from UTF-8 and
// in lower case, so that "Под&сказка" gives U+0441; 0 where there is none.
constexpr char32_t accessKey(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto byte = [&](std::size_t j) {
            return j < caption.size()
                       ? static_cast<char32_t>(static_cast<unsigned char>(caption[j]))
                       : char32_t{0};
        };
        const char32_t lead = byte(i + 1);
        char32_t letter = lead;
        if (lead >= 0xF0) {
            letter = (lead & 0x07) << 18 | (byte(i + 2) & 0x3F) << 12 | (byte(i + 3) & 0x3F) << 6 |
                     (byte(i + 4) & 0x3F);
        } else if (lead >= 0xE0) {
            letter = (lead & 0x0F) << 12 | (byte(i + 2) & 0x3F) << 6 | (byte(i + 3) & 0x3F);
        } else if (lead >= 0xC0) {
            letter = (lead & 0x1F) << 6 | (byte(i + 2) & 0x3F);
        }
        return foldKey(letter);
    }
    return 0;
}

// The caption as a screen reader says it: without the "&" of its access key.
inline std::string plainCaption(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

} // namespace tovrin::controls
