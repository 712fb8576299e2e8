// The puzzle window's command ids: what WM_COMMAND carries from its buttons and menu commands,
// whether a click, a key or another program such as a screen reader's proxy sent it; and the
// Statistics dialog's buttons.
#pragma once

#include "controls.h"

#include <windows.h>

namespace tovrin::win32 {

// Esc presses the button with IDCANCEL, and the dialog manager's fallback for Enter is IDOK:
// give them to Exit and to the hidden CmdNone, which has no handler.
inline constexpr int kIdCmdNone = IDOK;
inline constexpr int kIdCmdExit = IDCANCEL;
inline constexpr int kIdCmdMix = 3;
inline constexpr int kIdMnuAuthor = 10;
// The Game menu's items take ids from here on, in the order of controls::kGameMenu.
inline constexpr int kIdFirstGameItem = 11;
inline constexpr int kIdFirstCell = 100; // cell c has the control id kIdFirstCell + c
static_assert(kIdFirstGameItem + static_cast<int>(controls::kGameMenuSize) <= kIdFirstCell);

// `item` is an element of controls::kGameMenu.
constexpr int gameItemId(const controls::MenuItem& item) {
    return kIdFirstGameItem + static_cast<int>(&item - controls::kGameMenu);
}
inline constexpr int kIdMnuUndo = gameItemId(controls::kMnuUndo);
inline constexpr int kIdMnuRedo = gameItemId(controls::kMnuRedo);
inline constexpr int kIdMnuHint = gameItemId(controls::kMnuHint);
inline constexpr int kIdMnuSolve = gameItemId(controls::kMnuSolve);
inline constexpr int kIdMnuSound = gameItemId(controls::kMnuSound);
inline constexpr int kIdMnuStatistics = gameItemId(controls::kMnuStatistics);

// The Statistics dialog: OK is IDOK, and IDCANCEL too, so that Esc closes it.
inline constexpr int kIdStatsTable = 3;
inline constexpr int kIdCmdReset = 4;
// Its question before Reset: Esc is IDCANCEL, the same answer as Cancel.
inline constexpr int kIdResetYes = IDYES;
inline constexpr int kIdResetNo = IDNO;

} // namespace tovrin::win32
