// What screen readers read on Windows (MSAA, which UI Automation also reads through its proxy):
// the board's cells as push buttons, and the hidden default button's name and how to play.
#pragma once

#include <windows.h>

namespace tovrin::win32 {

// A board cell takes a click only while it and its top-level window are enabled: a closed
// cell, and every cell while the author dialog holds the window disabled, take nothing.
bool cellTakesClick(HWND cell);

// A click on a board cell: WM_COMMAND with BN_CLICKED to its parent, as a left press and release
// inside it and a screen reader's Press both make. False, and nothing sent, when the cell does
// not take it.
bool clickCell(HWND cell);

// The message a board cell answers with its description as it is now: lParam points to the
// std::wstring to fill.
inline constexpr UINT kCellDescription = WM_APP + 1;

// The answer to WM_GETOBJECT for a board cell: for OBJID_CLIENT an object of role push button,
// named by the cell's window text, described by its answer to kCellDescription, unavailable
// while the cell takes no click, whose default action "Press" is clickCell; 0 for any other
// object, which the window's default procedure then answers.
LRESULT cellObject(HWND cell, WPARAM wParam, LPARAM lParam);

// The same for a control that keeps what Windows gives it but for its name and description.
LRESULT namedObject(HWND control, WPARAM wParam, LPARAM lParam, const wchar_t* name,
                    const wchar_t* description);

// Tells a listening screen reader that the cell's name, state or description has changed.
void notifyNameChange(HWND cell);
void notifyStateChange(HWND cell);
void notifyDescriptionChange(HWND cell);

} // namespace tovrin::win32
