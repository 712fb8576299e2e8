// Windows-side helper of the Win32 window test: reads the running game as a screen reader does,
// from another process, through AccessibleObjectFromWindow (MSAA), and the author dialog's
// labels through their windows.
//   accprobe cells        one line per board cell, in reading order: its role, state, name,
//                         default action and place; then "layout P5 ... P17", the picture each
//                         name stands for ("?" for a name that is none of them)
//   accprobe start        the name and description of the control with the focus
//   accprobe press C...   a screen reader's Press (accDoDefaultAction) on each cell C in turn;
//                         fails unless every cell whose name or state a press changed has told
//                         a listener so (EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_STATECHANGE)
//   accprobe watch        after a line "ready", waits up to 10 s for a state change event from
//                         every cell; fails if one stays silent
//   accprobe hear         after a line "ready", waits up to 10 s for a cell to tell a listener
//                         that its description changed, and prints "cell C: description D",
//                         fetched for that event as a screen reader does
//   accprobe menuline     the height of one line of a menu bar, as the system metrics give it
//   accprobe labels [wider]
//                         the author dialog's labels: the name starts where "Written by : "
//                         ends, and each is as wide as its text in the table's font; with
//                         "wider", that text must also run past the name's place in the table
#include "controls.h"
#include "winutil.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tovrin::win32::wide;

// MinGW's IID_IAccessible resolves to an import thunk; __uuidof gives the id itself.
const IID& kIidAccessible = __uuidof(IAccessible);

[[noreturn]] void fail(const std::string& what) {
    std::printf("FAIL: %s\n", what.c_str());
    std::fflush(stdout);
    std::exit(1);
}

std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        out += c < 128 ? static_cast<char>(c) : '?';
    }
    return out;
}

HWND gameWindow() {
    // By its class: a solved board's caption carries the count.
    HWND window = FindWindowW(L"FrmTovrin", nullptr);
    if (window == nullptr) {
        fail("no game window");
    }
    return window;
}

struct Cell {
    int number;
    HWND hwnd;
};

// The nine cell windows, numbered 5 * (row + 1) + column by where they stand.
std::vector<Cell> cells(HWND window) {
    std::vector<std::pair<RECT, HWND>> found;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            if (std::wcscmp(name, L"TovrinCell") == 0) {
                RECT r;
                GetWindowRect(child, &r);
                reinterpret_cast<std::vector<std::pair<RECT, HWND>>*>(list)->emplace_back(r, child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (found.size() != 9) {
        fail(std::to_string(found.size()) + " cell windows, not 9");
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::pair{a.first.top, a.first.left} < std::pair{b.first.top, b.first.left};
    });
    std::vector<Cell> out;
    for (std::size_t i = 0; i < 9; ++i) {
        out.push_back(
            {5 * (static_cast<int>(i) / 3 + 1) + static_cast<int>(i) % 3, found[i].second});
    }
    return out;
}

IAccessible* objectOf(HWND hwnd) {
    IAccessible* object = nullptr;
    const HRESULT hr = AccessibleObjectFromWindow(
        hwnd, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(hr) || object == nullptr) {
        fail("AccessibleObjectFromWindow: " + std::to_string(static_cast<unsigned long>(hr)));
    }
    return object;
}

VARIANT self() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

std::string text(IAccessible* object,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR value = nullptr;
    const HRESULT hr = (object->*get)(self(), &value);
    if (hr != S_OK || value == nullptr) {
        return "(none)";
    }
    std::string out = narrow(value);
    SysFreeString(value);
    return out;
}

long integer(IAccessible* object,
             HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
    VARIANT value;
    VariantInit(&value);
    if ((object->*get)(self(), &value) != S_OK || value.vt != VT_I4) {
        VariantClear(&value);
        return -1;
    }
    return value.lVal;
}

std::string roleText(long role) {
    wchar_t name[64] = {};
    GetRoleTextW(static_cast<DWORD>(role), name, 64);
    return narrow(name);
}

std::string stateText(long state) {
    if (state == 0) {
        return "normal";
    }
    std::string out;
    for (long bit = 1; bit != 0 && bit <= state; bit <<= 1) {
        if ((state & bit) != 0) {
            wchar_t name[64] = {};
            GetStateTextW(static_cast<DWORD>(bit), name, 64);
            out += (out.empty() ? "" : "+") + narrow(name);
        }
    }
    return out;
}

// The picture index whose spoken name `name` is, or -1. The completion mark's name carries the
// count after it.
int pictureOf(const std::string& name) {
    for (int k = 0; k <= 17; ++k) { // every board picture
        if (tovrin::controls::cellSpokenName(k) == name) {
            return k;
        }
    }
    const std::string solved = tovrin::controls::cellSpokenName(17) + ". Solved in ";
    return name.compare(0, solved.size(), solved) == 0 ? 17 : -1;
}

struct Seen {
    std::string name;
    long state;
};

std::array<Seen, 9> readAll(const std::vector<IAccessible*>& objects) {
    std::array<Seen, 9> out;
    for (std::size_t i = 0; i < 9; ++i) {
        out[i] = {text(objects[i], &IAccessible::get_accName),
                  integer(objects[i], &IAccessible::get_accState)};
    }
    return out;
}

int readCells() {
    const std::vector<Cell> board = cells(gameWindow());
    std::string layout;
    for (const Cell& cell : board) {
        IAccessible* object = objectOf(cell.hwnd);
        const std::string name = text(object, &IAccessible::get_accName);
        const long role = integer(object, &IAccessible::get_accRole);
        const long state = integer(object, &IAccessible::get_accState);
        long left = 0, top = 0, width = 0, height = 0;
        object->accLocation(&left, &top, &width, &height, self());
        RECT r;
        GetWindowRect(cell.hwnd, &r);
        std::printf("cell %d: role %ld (%s), state %ld (%s), name \"%s\", action \"%s\", "
                    "description \"%s\", at %ld %ld %ldx%ld, window %s\n",
                    cell.number, role, roleText(role).c_str(), state, stateText(state).c_str(),
                    name.c_str(), text(object, &IAccessible::get_accDefaultAction).c_str(),
                    text(object, &IAccessible::get_accDescription).c_str(), left, top, width,
                    height,
                    left == r.left && top == r.top && width == r.right - r.left &&
                            height == r.bottom - r.top
                        ? "same"
                        : "differs");
        const int k = pictureOf(name);
        layout += (layout.empty() ? "" : " ") + (k < 0 ? std::string("?") : std::to_string(k));
        object->Release();
    }
    std::printf("layout %s\n", layout.c_str());
    return 0;
}

int readStart() {
    const HWND window = gameWindow();
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ||
        thread.hwndFocus == nullptr) {
        fail("no control has the focus");
    }
    IAccessible* object = objectOf(thread.hwndFocus);
    std::printf("name \"%s\"\ndescription \"%s\"\n",
                text(object, &IAccessible::get_accName).c_str(),
                text(object, &IAccessible::get_accDescription).c_str());
    object->Release();
    return 0;
}

// Events heard from the game: (window, event) pairs for the client object.
std::set<std::pair<HWND, DWORD>>* heard = nullptr;

void CALLBACK listen(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (heard != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF) {
        heard->emplace(hwnd, event);
    }
}

// Runs the message loop, which the out-of-context hook needs, until `done` or `ms` have passed.
template <typename Done> void pump(DWORD ms, Done done) {
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < ms) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&msg);
        }
    }
}

HWINEVENTHOOK hookGame(HWND window, DWORD first, DWORD last) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook =
        SetWinEventHook(first, last, nullptr, listen, process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        fail("SetWinEventHook");
    }
    return hook;
}

int press(int count, char* numbers[]) {
    const HWND window = gameWindow();
    const std::vector<Cell> board = cells(window);
    // The objects answer for their cells as they are at each call, so one each serves throughout.
    std::vector<IAccessible*> objects;
    for (const Cell& cell : board) {
        objects.push_back(objectOf(cell.hwnd));
    }
    std::set<std::pair<HWND, DWORD>> events;
    heard = &events;
    HWINEVENTHOOK hook = hookGame(window, EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_NAMECHANGE);
    bool allTold = true;
    for (int i = 0; i < count; ++i) {
        const int number = std::atoi(numbers[i]);
        const auto cell = std::find_if(board.begin(), board.end(),
                                       [number](const Cell& c) { return c.number == number; });
        if (cell == board.end()) {
            fail(std::string("no cell ") + numbers[i]);
        }
        const std::array<Seen, 9> before = readAll(objects);
        pump(20, [] { return false; }); // events of earlier changes, not this press's
        events.clear();
        const HRESULT hr =
            objects[static_cast<std::size_t>(cell - board.begin())]->accDoDefaultAction(self());
        const std::array<Seen, 9> after = readAll(objects);
        std::set<std::pair<HWND, DWORD>> changes;
        for (std::size_t j = 0; j < 9; ++j) {
            if (before[j].name != after[j].name) {
                changes.emplace(board[j].hwnd, EVENT_OBJECT_NAMECHANGE);
            }
            if (before[j].state != after[j].state) {
                changes.emplace(board[j].hwnd, EVENT_OBJECT_STATECHANGE);
            }
        }
        const auto allHeard = [&] {
            return std::includes(events.begin(), events.end(), changes.begin(), changes.end());
        };
        pump(3000, allHeard);
        std::string told;
        for (std::size_t j = 0; j < 9; ++j) {
            for (const auto& [event, what] : {std::pair{EVENT_OBJECT_NAMECHANGE, "name"},
                                              std::pair{EVENT_OBJECT_STATECHANGE, "state"}}) {
                const bool changed = changes.count({board[j].hwnd, event}) != 0;
                const bool said = events.count({board[j].hwnd, event}) != 0;
                if (changed || said) {
                    told += " " + std::to_string(board[j].number) + ":" + what +
                            (changed && !said ? "(silent)" : "") +
                            (said && !changed ? "(same)" : "");
                }
            }
        }
        std::printf("press %d: %s, changes%s\n", number,
                    hr == S_OK ? "S_OK" : (hr == E_FAIL ? "E_FAIL" : std::to_string(hr).c_str()),
                    told.empty() ? " none" : told.c_str());
        allTold = allTold && allHeard();
    }
    UnhookWinEvent(hook);
    heard = nullptr;
    for (IAccessible* object : objects) {
        object->Release();
    }
    if (!allTold) {
        fail("a cell changed without telling a listener");
    }
    return 0;
}

int watch() {
    const HWND window = gameWindow();
    const std::vector<Cell> board = cells(window);
    std::set<std::pair<HWND, DWORD>> events;
    heard = &events;
    HWINEVENTHOOK hook = hookGame(window, EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_STATECHANGE);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto everyCell = [&] {
        return std::all_of(board.begin(), board.end(), [&](const Cell& c) {
            return events.count({c.hwnd, EVENT_OBJECT_STATECHANGE}) != 0;
        });
    };
    pump(10000, everyCell);
    UnhookWinEvent(hook);
    std::string silent;
    for (const Cell& c : board) {
        if (events.count({c.hwnd, EVENT_OBJECT_STATECHANGE}) == 0) {
            silent += " " + std::to_string(c.number);
        }
    }
    if (!silent.empty()) {
        fail("no state change event from cells" + silent);
    }
    std::printf("state change events from all nine cells\n");
    return 0;
}

int hear() {
    const HWND window = gameWindow();
    const std::vector<Cell> board = cells(window);
    std::set<std::pair<HWND, DWORD>> events;
    heard = &events;
    HWINEVENTHOOK hook =
        hookGame(window, EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE);
    std::printf("ready\n");
    std::fflush(stdout);
    pump(10000, [&] { return !events.empty(); });
    UnhookWinEvent(hook);
    heard = nullptr;
    if (events.empty()) {
        fail("no description change event");
    }
    for (const auto& [hwnd, event] : events) {
        const auto cell = std::find_if(board.begin(), board.end(),
                                       [hwnd = hwnd](const Cell& c) { return c.hwnd == hwnd; });
        IAccessible* object = nullptr;
        VARIANT child;
        VariantInit(&child);
        if (cell == board.end() ||
            FAILED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                             &object, &child))) {
            fail("a description change from no cell");
        }
        std::printf("cell %d: description \"%s\"\n", cell->number,
                    text(object, &IAccessible::get_accDescription).c_str());
        object->Release();
    }
    return 0;
}

int labels(bool wider) {
    const HWND dialog = FindWindowW(nullptr, wide(tovrin::controls::kAuthSpokenName).c_str());
    if (dialog == nullptr) {
        fail("no author dialog");
    }
    struct Label {
        const tovrin::controls::Label& control;
        HWND hwnd = nullptr;
        RECT place{};
        SIZE text{};
    };
    std::array<Label, 2> found{Label{tovrin::controls::kLabel1}, Label{tovrin::controls::kLabel4}};
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t caption[64] = {};
        GetWindowTextW(child, caption, 64);
        for (Label& label : found) {
            if (caption == wide(label.control.caption)) {
                label.hwnd = child;
            }
        }
    }
    // The dialog's own dpi: twips and points at the dpi the game laid it out at.
    const UINT dpi = GetDpiForWindow(dialog);
    HDC dc = GetDC(nullptr);
    HFONT font = tovrin::win32::makeFont(tovrin::controls::kLabelFontFamily,
                                         tovrin::controls::kLabelFontPoints, true, dpi);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    for (Label& label : found) {
        if (label.hwnd == nullptr) {
            fail(std::string("no label \"") + label.control.caption + "\"");
        }
        GetWindowRect(label.hwnd, &label.place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&label.place), 2);
        const std::wstring caption = wide(label.control.caption);
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &label.text);
        std::printf("%s \"%s\": %ld to %ld, text %ld wide in %s; table %d to %d\n",
                    label.control.name, label.control.caption, label.place.left, label.place.right,
                    label.text.cx, narrow(face).c_str(),
                    tovrin::win32::px(label.control.place.left, dpi),
                    tovrin::win32::px(label.control.place.left + label.control.place.width, dpi));
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    for (const Label& label : found) {
        if (label.place.right - label.place.left < label.text.cx) {
            fail(std::string(label.control.name) + " is narrower than its text");
        }
    }
    const int tablePlace = tovrin::win32::px(tovrin::controls::kLabel4.place.left, dpi);
    if (wider && found[0].place.left + found[0].text.cx <= tablePlace) {
        fail("\"Written by : \" ends before the name's place in the table: no wider face here");
    }
    const int start = std::max(tablePlace, static_cast<int>(found[0].place.right));
    if (found[1].place.left != start) {
        fail("Label4 starts at " + std::to_string(found[1].place.left) + ", not " +
             std::to_string(start));
    }
    std::printf("Label4 starts where Label1 ends\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    _setmode(_fileno(stdout), _O_BINARY); // "\n", not "\r\n", for the shell that reads it
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string command = argc > 1 ? argv[1] : "";
    int status = 2;
    if (command == "cells" && argc == 2) {
        status = readCells();
    } else if (command == "start" && argc == 2) {
        status = readStart();
    } else if (command == "press" && argc > 2) {
        status = press(argc - 2, argv + 2);
    } else if (command == "watch" && argc == 2) {
        status = watch();
    } else if (command == "menuline" && argc == 2) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                   GetDpiForWindow(gameWindow()));
        std::printf("%d\n", metrics.iMenuHeight);
        status = 0;
    } else if (command == "hear" && argc == 2) {
        status = hear();
    } else if (command == "labels" &&
               (argc == 2 || (argc == 3 && argv[2] == std::string("wider")))) {
        status = labels(argc == 3);
    } else {
        std::printf("usage: accprobe cells | start | press C... | watch | hear | menuline | labels "
                    "[wider]\n");
    }
    std::fflush(stdout);
    CoUninitialize();
    return status;
}
