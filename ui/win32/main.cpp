// Tovrin's entry on Windows: opens the puzzle window and runs the message loop.
#include "frmtovrin.h"

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Tooltips and the visual styles that the manifest asks for.
    INITCOMMONCONTROLSEX common{};
    common.dwSize = sizeof(common);
    common.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&common);

    // A single-threaded apartment, through which screen readers call the accessible objects.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    MSG msg{};
    {
        tovrin::win32::FrmTovrin window(instance);
        window.show(show);
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            // The Game menu's shortcuts; the dialog manager gives the plain window Tab, Enter on
            // the default button and Esc. The author dialog runs a loop of its own, without
            // either.
            if (!window.preTranslate(msg) &&
                !TranslateAcceleratorW(window.hwnd(), window.accelerators(), &msg) &&
                !IsDialogMessageW(window.hwnd(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    }
    if (com) {
        CoUninitialize();
    }
    return static_cast<int>(msg.wParam);
}
