// The puzzle window's command ids: what WM_COMMAND carries from its buttons and menu commands,
// whether a click, a key or another program such as a screen reader's proxy sent it.
#pragma once

#include <windows.h>

namespace tovrin::win32 {

// Esc presses the button with IDCANCEL, and the dialog manager's fallback for Enter is IDOK:
// give them to Exit and to the hidden CmdNone, which has no handler.
inline constexpr int kIdCmdNone = IDOK;
inline constexpr int kIdCmdExit = IDCANCEL;
inline constexpr int kIdCmdMix = 3;
inline constexpr int kIdMnuAuthor = 10;
// The Game menu's commands, in the order of controls::kGameMenu.
inline constexpr int kIdMnuUndo = 11, kIdMnuRedo = 12, kIdMnuHint = 13, kIdMnuSolve = 14;
// The difficulties, in the order of controls::kDifficultyMenu, then Sound.
inline constexpr int kIdFirstDifficulty = 20, kIdLastDifficulty = 24;
inline constexpr int kIdMnuSound = 25;
inline constexpr int kIdFirstCell = 100; // cell c has the control id kIdFirstCell + c

} // namespace tovrin::win32
