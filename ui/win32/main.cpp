// Tovrin's entry on Windows: picks the player's language, opens the puzzle window and runs the
// message loop.
#include "frmtovrin.h"
#include "i18n.h"
#include "winutil.h"

#include <algorithm>
#include <string>
#include <vector>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>

namespace {

// The user's UI languages, best first ("ru-RU"); the locale's name where Windows gives none.
std::vector<std::string> preferredLanguages() {
    std::vector<std::string> names;
    ULONG count = 0, size = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring list(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
            // A list of names each ended by a null, the whole ended by another.
            for (std::size_t at = 0; at < list.size() && list[at] != L'\0';) {
                const std::size_t end = std::min(list.find(L'\0', at), list.size());
                names.push_back(tovrin::win32::utf8(std::wstring_view(list).substr(at, end - at)));
                at = end + 1;
            }
        }
    }
    if (names.empty()) {
        wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
        if (GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH) > 1) {
            names.push_back(tovrin::win32::utf8(locale));
        }
    }
    return names;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Before any window, whose texts are made once.
    tovrin::i18n::setLanguage(tovrin::i18n::chooseLanguage(preferredLanguages()));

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
