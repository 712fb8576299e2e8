// The Statistics dialog on Win32: the records per difficulty and of today's puzzle in a table, OK,
// and Reset, which asks first.
#pragma once

#include "score.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace tovrin::win32 {

class FrmStatsTovrin {
public:
    // `keeper` must outlive the dialog; its records are shown as they stand, today's puzzle's
    // streak as it stands on `today`.
    FrmStatsTovrin(score::Scorekeeper& keeper, Date today) : keeper_(keeper), today_(today) {}
    ~FrmStatsTovrin();
    FrmStatsTovrin(const FrmStatsTovrin&) = delete;
    FrmStatsTovrin& operator=(const FrmStatsTovrin&) = delete;

    // Shows the dialog modal to `owner`, which takes no input until it closes; returns then.
    void showModal(HINSTANCE instance, HWND owner);

private:
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Form_Load();
    void CmdReset_Click();
    void fill();
    void layOut(UINT dpi);
    void fitRows();
    static LRESULT CALLBACK headerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self);

    score::Scorekeeper& keeper_;
    Date today_;
    HWND hwnd_ = nullptr;
    HWND LstStats = nullptr;
    HWND CmdOK = nullptr;
    HWND CmdReset = nullptr;
    HFONT font_ = nullptr;
    HBRUSH face_ = nullptr;
    HIMAGELIST rows_ = nullptr; // only its height counts: a list view's rows are as tall
    int rowHeight_ = 0;         // pixels, the header's and each row's
};

} // namespace tovrin::win32
