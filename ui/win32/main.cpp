// Tovrin's entry on Windows: picks the player's language, answers --help and --version, or
// opens the puzzle window and runs the message loop.
#include "frmtovrin.h"
#include "i18n.h"
#include "options.h"
#include "winutil.h"

#include <algorithm>
#include <string>
#include <vector>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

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

// A program with windows has no console of its own: an answer goes where the caller sent
// standard output or error (a pipe, a file, the console a script started it from with them
// redirected), and where it sent neither, as from a shortcut, into a message box.
void tell(const std::string& text, bool error) {
    const HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) {
        DWORD mode = 0, written = 0;
        if (GetConsoleMode(out, &mode)) {
            const std::wstring wide = tovrin::win32::wide(text);
            WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        } else {
            WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        }
        return;
    }
    MessageBoxW(nullptr, tovrin::win32::wide(text).c_str(), L"Tovrin",
                MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

// The program's arguments, after its name, as UTF-8; Windows' "/?" asks for the help too.
std::vector<std::string> arguments() {
    std::vector<std::string> args;
    int count = 0;
    if (wchar_t** list = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            args.push_back(std::wstring_view(list[i]) == L"/?" ? std::string("--help")
                                                               : tovrin::win32::utf8(list[i]));
        }
        LocalFree(list);
    }
    return args;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Before any window, whose texts are made once.
    tovrin::i18n::setLanguage(tovrin::i18n::chooseLanguage(preferredLanguages()));

    using tovrin::options::Request;
    const std::vector<std::string> args = arguments();
    const std::vector<std::string_view> views(args.begin(), args.end());
    const tovrin::options::Parsed parsed = tovrin::options::parse(views);
    constexpr std::string_view kName = "Tovrin.exe";
    switch (parsed.request) {
    case Request::Help:
        tell(tovrin::options::helpText(kName), false);
        return 0;
    case Request::Version:
        tell(tovrin::options::versionText(TOVRIN_VERSION), false);
        return 0;
    case Request::Wrong:
        tell(tovrin::options::wrongArgumentText(kName, parsed.argument), true);
        return tovrin::options::kExitWrongArgument;
    case Request::Play:
        break;
    }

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
