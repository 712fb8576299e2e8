// The credits dialog on Win32: no title bar, a teal face, the author's name, an OK button
// with tooltips, and a hand-drawn cursor.
#pragma once

#include <windows.h>

namespace tovrin::win32 {

class FrmAuthTovrin {
public:
    FrmAuthTovrin() = default;
    ~FrmAuthTovrin();
    FrmAuthTovrin(const FrmAuthTovrin&) = delete;
    FrmAuthTovrin& operator=(const FrmAuthTovrin&) = delete;

    // Shows the dialog modal to `owner`, which takes no input until it closes; returns then.
    void showModal(HINSTANCE instance, HWND owner);

private:
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Form_Load();
    void CmdOK_Click();
    void layOut(UINT dpi);
    void addTip(HWND control, const char* text);

    HWND hwnd_ = nullptr;
    HWND CmdOK = nullptr;
    HWND Label1 = nullptr;
    HWND Label4 = nullptr;
    HWND tips_ = nullptr;
    HFONT font_ = nullptr;
    HFONT labelFont_ = nullptr;
    HBRUSH face_ = nullptr;
    HCURSOR cursor_ = nullptr;
};

} // namespace tovrin::win32
