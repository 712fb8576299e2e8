// Windows-side helper of the Win32 window test: reads and plays the running game as a screen
// reader does, from another process, through AccessibleObjectFromWindow (MSAA), sends it the
// messages that a screen reader's proxy or another program can, and checks what it sees. A check
// prints its findings indented, then "ok: ..." when it holds, else "FAIL: ..." and exits with
// status 1. SHOWN is nine picture numbers in one argument, "p5 p6 ... p17", as the cells' names
// give them (tests/win32/shown.h).
//   accprobe board WHAT SHOWN CLOSED
//                         every cell a push button with the action Press at its window's place,
//                         the names those of SHOWN, unavailable exactly the cells CLOSED ("5 6 7",
//                         or none)
//   accprobe layout       the board SHOWN as the names give it, alone on a line
//   accprobe start        the control with the focus at start says what the game is and how to
//                         play
//   accprobe press moves|stays|refused C...
//                         a screen reader's Press (accDoDefaultAction) on each cell C in turn,
//                         each of which must slide that cell's tile; take it and change nothing
//                         (a refused move's beep); or be refused. Every cell whose name or
//                         state a Press changed must tell a listener so (EVENT_OBJECT_NAMECHANGE,
//                         EVENT_OBJECT_STATECHANGE)
//   accprobe described C TEXT | none
//                         cell C's description is TEXT and every other cell's says where it
//                         stands; with none, every cell's says where it stands
//   accprobe named C TEXT cell C's name is TEXT
//   accprobe solved TEXT  cell 17's name is the completion mark's with the count TEXT
//   accprobe moves N      within 2 s, the caption is the core's for a game of N moves unsolved
//   accprobe inert ROUTE...
//                         under a dialog of the game's, each ROUTE in turn reaches the game and
//                         changes nothing: no cell's name, state or description, nor the caption;
//                         one dialog still, and the game still there
//   accprobe acts ROUTE...
//                         each ROUTE in turn does what it should: mix and click-mix a fresh mix;
//                         undo, redo, press-C and cell-C one move (undo the one before it); hint
//                         a description on one cell; solve a move; author and statistics one
//                         dialog, which OK then closes; exit and click-exit the end of the game
//     A ROUTE is click-mix or click-exit (BM_CLICK to the button, as a screen reader's proxy
//     presses it); author, mix, exit, undo, redo, hint or solve (WM_COMMAND with the command's
//     id, as its menu item, access key or button sends it), statistics, today and share too;
//     press-C (Press on cell C); or cell-C (WM_COMMAND with the cell's id, as its click sends it)
//   accprobe watch        after a line "ready", waits up to 10 s for a state change event from
//                         every cell; fails if one stays silent
//   accprobe hear         after a line "ready", waits up to 10 s for a cell to tell a listener
//                         that its description changed, and prints "cell C: description D",
//                         fetched for that event as a screen reader does
//   accprobe mixed DIFFICULTY SHOWN
//                         SHOWN, a fresh mix, is as far from home as DIFFICULTY ("any" ..
//                         "hardest") asks, by the core's distance table; for any, not solved
//   accprobe store lock|unlock
//                         the game's settings key closed to writing, or open again
//   accprobe store raw TEXT
//                         the records' value TEXT as a REG_SZ without its terminator
//   accprobe stats ROW...
//                         the Statistics dialog, within 5 s, over the disabled game: a report-view
//                         list at the twip table's place and column widths, with no scroll bar,
//                         the headers and difficulties in the language set, ROWS "solved|perfect|
//                         best|fastest" in kDifficulties' order, whose streak cells are empty,
//                         then today's puzzle's "solved|perfect|best|fastest|streak|longest" ("?":
//                         any text but none); OK and Reset at their places; every text fitting;
//                         the table, OK and Reset in tab order; the author dialog's face
//   accprobe clipboard TEXT
//                         within 2 s, the clipboard holds TEXT as Unicode text
//   accprobe question     Reset's question, within 5 s: text and answers in the language set and
//                         fitting, Cancel with the focus, the Statistics dialog disabled under it
//   accprobe focus ok|reset|table|cancel
//                         within 3 s, the focus is on that control of the Statistics dialog or
//                         its question
//   accprobe nostats      within 5 s, no Statistics dialog or question, and the game enabled
//   accprobe show minimise|restore|lock|unlock
//                         the game minimised or restored by another program, or told that the
//                         session is locked or unlocked; returns once the game has taken it
//   accprobe menuline     the height of one line of a menu bar, as the system metrics give it,
//                         alone on a line
//   accprobe labels [wider]
//                         the author dialog's labels: the name starts where "Written by : "
//                         ends, each exactly as wide as its text in the font the language needs,
//                         with a glyph for every letter, inside the dialog; with "wider", that
//                         text must also run past the name's place in the table
//   accprobe texts        the caption, the cells' names, descriptions and action, the hidden start
//                         button's name and how to play, Mix's and Exit's captions and names are
//                         the catalogue's; Mix and Exit fit their text in the font the language
//                         needs and show it on the screen in that font, and the menus' texts have
//                         glyphs in the menu font; access keys unique within the window and the
//                         Game menu
// Texts are expected in the language TOVRIN_TEST_LANGUAGE names (English if unset), as the core
// gives them.
#include "commands.h"
#include "controls.h"
#include "distance.h"
#include "settings.h"
#include "shown.h"
#include "store.h"
#include "winutil.h"

#include <algorithm>
#include <array>
#include <commctrl.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <deque>
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <optional>
#include <sddl.h>
#include <set>
#include <shellapi.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using tovrin::i18n::tr;
using tovrin::test::Shown;
using tovrin::test::shownText;
using tovrin::win32::wide;

// MinGW's IID_IAccessible resolves to an import thunk; __uuidof gives the id itself.
const IID& kIidAccessible = __uuidof(IAccessible);

[[noreturn]] void fail(const std::string& what) {
    std::printf("FAIL: %s\n", what.c_str());
    std::fflush(stdout);
    std::exit(1);
}

void ok(const std::string& what) {
    std::printf("ok: %s\n", what.c_str());
}

std::string narrow(const std::wstring& text) {
    return tovrin::win32::utf8(text);
}

int number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0') {
        fail(std::string("not a number: '") + text + "'");
    }
    return static_cast<int>(value);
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

std::size_t indexOf(const std::vector<Cell>& board, int number) {
    const auto cell = std::find_if(board.begin(), board.end(),
                                   [number](const Cell& c) { return c.number == number; });
    if (cell == board.end()) {
        fail("no cell " + std::to_string(number));
    }
    return static_cast<std::size_t>(cell - board.begin());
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

// One object for each cell: they answer for their cells as they are at each call.
struct Objects {
    explicit Objects(const std::vector<Cell>& board) {
        for (const Cell& cell : board) {
            all.push_back(objectOf(cell.hwnd));
        }
    }
    ~Objects() {
        for (IAccessible* object : all) {
            object->Release();
        }
    }
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;
    std::vector<IAccessible*> all;
};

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

// The game's own board, played here, for the texts the core makes of a board: nothing is shown.
struct Unseen final : tovrin::CellView {
    void showPicture(tovrin::Cell, tovrin::Picture) override {}
    void setCellEnabled(tovrin::Cell, bool) override {}
    void beep() override {}
};

// The completion mark's name on either side of its count, as the core words it.
std::pair<std::string, std::string> completionAround() {
    static const std::pair<std::string, std::string> parts = [] {
        Unseen view;
        tovrin::ClockRandom random;
        tovrin::Board board(view, random);
        board.InitBoard();
        const std::string count = tovrin::controls::solvedText(board);
        const std::string name = tovrin::controls::completionSpokenName(board);
        const std::size_t at = name.find(count);
        if (at == std::string::npos) {
            fail("the completion mark's name does not carry its count: \"" + name + "\"");
        }
        return std::pair{name.substr(0, at), name.substr(at + count.size())};
    }();
    return parts;
}

// The completion mark's name with `count`, a solved board's count.
std::string completionName(const std::string& count) {
    const auto [before, after] = completionAround();
    return before + count + after;
}

// The caption of a game with `moves` moves made and not solved, as the core words it for a
// board so played.
std::string movesCaption(int moves) {
    Unseen view;
    tovrin::ClockRandom random;
    tovrin::Board board(view, random);
    board.InitBoard();
    // A refused click on the solved board would close it.
    board.Mix();
    while (board.MovesMade() < moves) {
        const int before = board.MovesMade();
        for (tovrin::Cell c : tovrin::kCells) {
            board.ClickCell(c);
            if (board.IsSolved()) {
                board.Undo();
            } else if (board.MovesMade() > before) {
                break;
            }
        }
        if (board.MovesMade() == before) {
            fail("no move to make on " + board.layout());
        }
    }
    return tovrin::controls::formCaption(board);
}

// The picture index whose spoken name `name` is, or -1. The completion mark's name carries the
// count inside it.
int pictureOf(const std::string& name) {
    for (int k = 0; k <= 17; ++k) { // every board picture
        if (tovrin::controls::cellSpokenName(k) == name) {
            return k;
        }
    }
    const auto [before, after] = completionAround();
    return name.size() > before.size() + after.size() &&
                   name.compare(0, before.size(), before) == 0 &&
                   name.compare(name.size() - after.size(), after.size(), after) == 0
               ? 17
               : -1;
}

// Whether `text` is a hint the game can give, in the language set.
bool isHint(const std::string& text) {
    for (int way = 0; way < 4; ++way) {
        for (int tile = 1; tile <= 8; ++tile) {
            for (int left = 1; left <= 99; ++left) { // beyond the longest way home
                const tovrin::Hint hint{static_cast<tovrin::Tile>(tile), 0,
                                        static_cast<tovrin::Slide>(way), left};
                if (tovrin::controls::hintText(hint) == text) {
                    return true;
                }
            }
        }
    }
    return false;
}

// What a screen reader reads of one cell.
struct Seen {
    std::string name;
    long state = 0;
    std::string description;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> readAll(const Objects& objects) {
    std::vector<Seen> out;
    for (IAccessible* object : objects.all) {
        out.push_back({text(object, &IAccessible::get_accName),
                       integer(object, &IAccessible::get_accState),
                       text(object, &IAccessible::get_accDescription)});
    }
    return out;
}

// The board as the names give it; a name that is no picture's reads as -1 and no board.
std::optional<Shown> shownOf(const std::vector<Seen>& seen) {
    Shown out{};
    for (std::size_t i = 0; i < 9; ++i) {
        out[i] = pictureOf(seen[i].name);
        if (out[i] < 0) {
            return std::nullopt;
        }
    }
    return out;
}

std::string shownOrNames(const std::vector<Seen>& seen) {
    const std::optional<Shown> board = shownOf(seen);
    if (board) {
        return shownText(*board);
    }
    std::string out;
    for (const Seen& cell : seen) {
        out += "\"" + cell.name + "\" ";
    }
    return out;
}

// Where a screen reader says a cell stands.
std::string placeText(int cell) {
    return tovrin::controls::cellSpokenPlace(cell / 5 - 1, cell % 5);
}

int readLayout() {
    const std::vector<Cell> board = cells(gameWindow());
    const Objects objects(board);
    std::printf("%s\n", shownOrNames(readAll(objects)).c_str());
    return 0;
}

int checkBoard(const std::string& what, const std::string& want, const std::string& closed) {
    const std::optional<Shown> wanted = tovrin::test::parseShown(want);
    if (!wanted) {
        fail("not a board: '" + want + "'");
    }
    std::set<int> unavailable;
    if (closed != "none") {
        for (std::size_t at = 0; at < closed.size();) {
            const std::size_t end = std::min(closed.find(' ', at), closed.size());
            unavailable.insert(number(closed.substr(at, end - at).c_str()));
            at = end + 1;
        }
    }
    const std::vector<Cell> board = cells(gameWindow());
    std::string faults;
    Shown names{};
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Cell& cell = board[i];
        IAccessible* object = objectOf(cell.hwnd);
        const std::string name = text(object, &IAccessible::get_accName);
        const std::string action = text(object, &IAccessible::get_accDefaultAction);
        const long role = integer(object, &IAccessible::get_accRole);
        const long state = integer(object, &IAccessible::get_accState);
        long left = 0, top = 0, width = 0, height = 0;
        object->accLocation(&left, &top, &width, &height, self());
        RECT r;
        GetWindowRect(cell.hwnd, &r);
        const bool there = left == r.left && top == r.top && width == r.right - r.left &&
                           height == r.bottom - r.top;
        std::printf("    cell %d: role %ld (%s), state %ld (%s), name \"%s\", action \"%s\", "
                    "description \"%s\", at %ld %ld %ldx%ld, window %s\n",
                    cell.number, role, roleText(role).c_str(), state, stateText(state).c_str(),
                    name.c_str(), action.c_str(),
                    text(object, &IAccessible::get_accDescription).c_str(), left, top, width,
                    height, there ? "same" : "differs");
        object->Release();
        const long wantState = unavailable.count(cell.number) != 0 ? STATE_SYSTEM_UNAVAILABLE : 0;
        if (role != ROLE_SYSTEM_PUSHBUTTON || state != wantState ||
            action != tr(tovrin::controls::kPressAction) || !there) {
            faults += " " + std::to_string(cell.number);
        }
        names[i] = pictureOf(name);
    }
    if (!faults.empty()) {
        fail(what + ": not a push button with Press where its window is, unavailable as '" +
             closed + "': cells" + faults);
    }
    if (names != *wanted) {
        fail(what + ": the names say '" + shownText(names) + "', not '" + want + "'");
    }
    ok(what + ": nine push buttons with Press named by the board, unavailable: " + closed);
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
    const std::string name = text(object, &IAccessible::get_accName);
    const std::string description = text(object, &IAccessible::get_accDescription);
    object->Release();
    std::printf("    name \"%s\"\n    description \"%s\"\n", name.c_str(), description.c_str());
    if (name != tr(tovrin::controls::kCmdNoneSpokenName) ||
        description != tr(tovrin::controls::kCmdNoneSpokenDescription)) {
        fail("the focus at start does not say what the game is and how to play");
    }
    ok("the focus at start says what the game is and how to play");
    return 0;
}

int described(int cell, const std::string& want) {
    const std::vector<Cell> board = cells(gameWindow());
    const Objects objects(board);
    const std::vector<Seen> seen = readAll(objects);
    for (std::size_t i = 0; i < board.size(); ++i) {
        const int at = board[i].number;
        const std::string expected = at == cell ? want : placeText(at);
        std::printf("    cell %d: description \"%s\"\n", at, seen[i].description.c_str());
        if (seen[i].description != expected) {
            fail("cell " + std::to_string(at) + " describes \"" + seen[i].description +
                 "\", not \"" + expected + "\"");
        }
    }
    ok(cell == 0 ? "every cell describes where it stands"
                 : "cell " + std::to_string(cell) + " describes \"" + want +
                       "\", every other one where it stands");
    return 0;
}

int named(int cell, const std::string& want) {
    const std::vector<Cell> board = cells(gameWindow());
    const Objects objects(board);
    const std::string name = readAll(objects)[indexOf(board, cell)].name;
    if (name != want) {
        fail("cell " + std::to_string(cell) + " is named \"" + name + "\", not \"" + want + "\"");
    }
    ok("cell " + std::to_string(cell) + " is named \"" + want + "\"");
    return 0;
}

// Events heard from the game: (window, event) pairs for the client object.
std::set<std::pair<HWND, DWORD>>* heard = nullptr;

void CALLBACK listen(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (heard != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF) {
        heard->emplace(hwnd, event);
    }
}

// Runs the message loop, which the out-of-context hook and the replies to sent messages need,
// until `done` or `ms` have passed.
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

std::string hresultText(HRESULT hr) {
    return hr == S_OK ? "S_OK" : hr == E_FAIL ? "E_FAIL" : std::to_string(hr);
}

int press(const std::string& mode, int count, char* numbers[]) {
    if (mode != "moves" && mode != "stays" && mode != "refused") {
        fail("press what: " + mode);
    }
    const HWND window = gameWindow();
    const std::vector<Cell> board = cells(window);
    const Objects objects(board);
    std::set<std::pair<HWND, DWORD>> events;
    heard = &events;
    HWINEVENTHOOK hook = hookGame(window, EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_NAMECHANGE);
    for (int i = 0; i < count; ++i) {
        const int pressed = number(numbers[i]);
        const std::size_t cell = indexOf(board, pressed);
        const std::vector<Seen> before = readAll(objects);
        pump(20, [] { return false; }); // events of earlier changes, not this press's
        events.clear();
        const HRESULT hr = objects.all[cell]->accDoDefaultAction(self());
        const std::vector<Seen> after = readAll(objects);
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
        std::printf("    press %d: %s, changes%s\n", pressed, hresultText(hr).c_str(),
                    told.empty() ? " none" : told.c_str());
        if (!allHeard()) {
            fail("press " + std::to_string(pressed) +
                 ": a cell changed without telling a listener");
        }
        const std::optional<Shown> from = shownOf(before), to = shownOf(after);
        const std::optional<int> moved =
            from && to ? tovrin::test::oneMove(*from, *to) : std::nullopt;
        const bool right = mode == "moves"
                               ? hr == S_OK && moved == pressed
                               : hr == (mode == "stays" ? S_OK : E_FAIL) && before == after;
        if (!right) {
            fail("press " + std::to_string(pressed) + ", which " + mode + ": " + hresultText(hr) +
                 ", '" + shownOrNames(before) + "' to '" + shownOrNames(after) + "'");
        }
    }
    UnhookWinEvent(hook);
    heard = nullptr;
    std::string pressed;
    for (int i = 0; i < count; ++i) {
        pressed += std::string(" ") + numbers[i];
    }
    ok("Press on" + pressed + ": each " + (mode == "moves" ? "moved its tile" : mode) +
       ", and every change told");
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
    ok("state change events from all nine cells");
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

// --- Routes ------------------------------------------------------------------------------------

// A way a command reaches the game from outside its own message loop.
struct Route {
    enum Way { Button, Command, Press, CellCommand } way;
    int id; // the button's or the command's id, or the cell
};

std::optional<Route> routeOf(const std::string& name) {
    using namespace tovrin::win32;
    static const std::pair<const char*, Route> kNamed[] = {
        {"click-mix", {Route::Button, kIdCmdMix}},
        {"click-exit", {Route::Button, kIdCmdExit}},
        {"author", {Route::Command, kIdMnuAuthor}},
        {"mix", {Route::Command, kIdCmdMix}},
        {"exit", {Route::Command, kIdCmdExit}},
        {"undo", {Route::Command, kIdMnuUndo}},
        {"redo", {Route::Command, kIdMnuRedo}},
        {"hint", {Route::Command, kIdMnuHint}},
        {"solve", {Route::Command, kIdMnuSolve}},
        {"statistics", {Route::Command, kIdMnuStatistics}},
        {"today", {Route::Command, gameItemId(tovrin::controls::kMnuToday)}},
        {"share", {Route::Command, gameItemId(tovrin::controls::kMnuShare)}},
    };
    for (const auto& [text, route] : kNamed) {
        if (name == text) {
            return route;
        }
    }
    for (const auto& [prefix, way] :
         {std::pair{std::string("press-"), Route::Press}, {"cell-", Route::CellCommand}}) {
        if (name.rfind(prefix, 0) == 0) {
            const int cell = std::atoi(name.c_str() + prefix.size());
            if (tovrin::test::isCellNumber(cell)) {
                return Route{way, cell};
            }
        }
    }
    return std::nullopt;
}

// The game as a route may change it.
struct Game {
    HWND window;
    DWORD process = 0;
    std::vector<Cell> board;
    Objects objects;

    explicit Game(HWND w) : window(w), board(cells(w)), objects(board) {
        GetWindowThreadProcessId(window, &process);
    }
    bool alive() const { return IsWindow(window) != FALSE; }

    // The dialogs the game shows: the author dialog, Statistics and its question.
    std::vector<HWND> dialogs() const {
        struct Search {
            DWORD process;
            std::vector<HWND> found;
        } search{process, {}};
        EnumWindows(
            [](HWND w, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                wchar_t title[64] = {};
                GetWindowTextW(w, title, 64);
                if (owner == s->process && IsWindowVisible(w) &&
                    (title == wide(tr(tovrin::controls::kAuthSpokenName)) ||
                     title == wide(tr(tovrin::controls::kStatsCaption)))) {
                    s->found.push_back(w);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    struct State {
        std::vector<Seen> cells;
        std::wstring caption;
        bool operator==(const State&) const = default;
    };
    State state() const {
        wchar_t caption[128] = {};
        GetWindowTextW(window, caption, 128);
        return {readAll(objects), caption};
    }
    // Read again until two readings agree: a step of Solve may fall between two cells' names.
    State settled() const {
        State now = state();
        for (int i = 0; i < 10; ++i) {
            State again = state();
            if (again == now) {
                break;
            }
            now = std::move(again);
        }
        return now;
    }

    // Sends the route's message, as a screen reader's proxy or another program would, and waits
    // up to 5 s until the game has answered, has opened one more dialog or has gone.
    std::string send(const std::string& name, const Route& route) {
        if (route.way == Route::Press) {
            return hresultText(objects.all[indexOf(board, route.id)]->accDoDefaultAction(self()));
        }
        HWND to = window;
        UINT message = WM_COMMAND;
        WPARAM wParam = MAKEWPARAM(route.id, 0);
        LPARAM lParam = 0;
        if (route.way == Route::Button) {
            to = GetDlgItem(window, route.id);
            message = BM_CLICK;
            wParam = 0;
        } else if (route.way == Route::CellCommand) {
            const HWND cell = board[indexOf(board, route.id)].hwnd;
            wParam = MAKEWPARAM(GetDlgCtrlID(cell), BN_CLICKED);
            lParam = reinterpret_cast<LPARAM>(cell);
        }
        if (to == nullptr) {
            fail(name + ": no window to send it to");
        }
        // A callback, not SendMessage: a second author dialog would hold the answer back until
        // it closes, after this wait, so the flag outlives it.
        bool& answered = answers.emplace_back(false);
        const std::size_t open = dialogs().size();
        SendMessageCallbackW(
            to, message, wParam, lParam,
            [](HWND, UINT, ULONG_PTR flag, LRESULT) { *reinterpret_cast<bool*>(flag) = true; },
            reinterpret_cast<ULONG_PTR>(&answered));
        pump(5000, [&] { return answered || !alive() || dialogs().size() > open; });
        return answered ? "answered" : "no answer";
    }

    std::deque<bool> answers; // a deque keeps each in place
};

std::string changes(const Game::State& before, const Game::State& after,
                    const std::vector<Cell>& board) {
    std::string out;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Seen& b = before.cells[i];
        const Seen& a = after.cells[i];
        const std::string cell = " cell " + std::to_string(board[i].number);
        if (b.name != a.name) {
            out += cell + " name \"" + b.name + "\" to \"" + a.name + "\";";
        }
        if (b.state != a.state) {
            out +=
                cell + " state " + std::to_string(b.state) + " to " + std::to_string(a.state) + ";";
        }
        if (b.description != a.description) {
            out += cell + " description \"" + b.description + "\" to \"" + a.description + "\";";
        }
    }
    if (before.caption != after.caption) {
        out += " the caption to \"" + narrow(after.caption) + "\";";
    }
    return out;
}

int inert(int count, char* names[]) {
    Game game(gameWindow());
    if (game.dialogs().size() != 1 || IsWindowEnabled(game.window)) {
        fail("no dialog over the game");
    }
    const Game::State before = game.settled();
    const auto unchanged = [&](const std::string& what) {
        if (!game.alive()) {
            fail(what + " under the dialog ended the game");
        }
        const std::size_t open = game.dialogs().size();
        if (open != 1) {
            fail(what + " under the dialog: " + std::to_string(open) + " dialogs");
        }
        const std::string changed = changes(before, game.settled(), game.board);
        if (!changed.empty()) {
            fail(what + " under the dialog changed" + changed);
        }
    };
    for (int i = 0; i < count; ++i) {
        const std::optional<Route> route = routeOf(names[i]);
        if (!route) {
            fail(std::string("no route ") + names[i]);
        }
        const std::string answer = game.send(names[i], *route);
        // Time for what it might set going, such as Solve's first steps, to show.
        pump(700, [] { return false; });
        unchanged(names[i]);
        std::printf("    %s: %s, nothing changed\n", names[i], answer.c_str());
    }
    pump(1500, [] { return false; });
    unchanged("a route");
    ok("under the dialog no route changed the board, the caption or the dialog: " +
       shownOrNames(before.cells));
    return 0;
}

int acts(int count, char* names[]) {
    Game game(gameWindow());
    std::optional<Game::State> undoable; // the state a move made from, for undo to come back to
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i];
        const std::optional<Route> route = routeOf(name);
        if (!route) {
            fail("no route " + name);
        }
        if (!game.alive()) {
            fail(name + ": the game has ended");
        }
        const Game::State before = game.settled();
        const std::optional<Shown> from = shownOf(before.cells);
        const std::string answer = game.send(name, *route);
        std::string done;
        if (name == "mix" || name == "click-mix") {
            const std::optional<Shown> to = shownOf(game.settled().cells);
            const std::string fault =
                from && to ? tovrin::test::mixFault(*to, tovrin::test::blankCell(*from)) : "names";
            if (!fault.empty() || to == from) {
                fail(name + " did not mix: '" + shownOrNames(before.cells) + "' to '" +
                     shownOrNames(game.settled().cells) + "' " + fault);
            }
            done = "mixed " + shownText(*to);
            undoable.reset();
        } else if (name == "undo" || name == "redo" || route->way == Route::Press ||
                   route->way == Route::CellCommand) {
            const Game::State after = game.settled();
            const std::optional<Shown> to = shownOf(after.cells);
            // Undo takes a move back: the undone move leads from its board to the one before.
            const std::optional<int> moved = !from || !to     ? std::nullopt
                                             : name == "undo" ? tovrin::test::oneMove(*to, *from)
                                                              : tovrin::test::oneMove(*from, *to);
            const bool back = name != "undo" || !undoable || after.cells == undoable->cells;
            if (!moved || (name != "undo" && name != "redo" && moved != route->id) || !back) {
                fail(name + " made no move of its own: '" + shownOrNames(before.cells) + "' to '" +
                     shownOrNames(after.cells) + "'");
            }
            done = std::string(name == "undo" ? "took back the move from cell "
                                              : "the move from cell ") +
                   std::to_string(*moved) + ": " + shownText(*to);
            undoable = before;
            if (name == "undo") {
                undoable.reset();
            }
        } else if (name == "hint") {
            const Game::State after = game.settled();
            std::string hinted;
            int hints = 0;
            for (std::size_t c = 0; c < game.board.size(); ++c) {
                if (after.cells[c].description != before.cells[c].description) {
                    ++hints;
                    hinted = after.cells[c].description;
                }
            }
            if (shownOf(after.cells) != from || hints != 1 || !isHint(hinted)) {
                fail("hint gave no hint:" + changes(before, after, game.board));
            }
            done = "\"" + hinted + "\"";
        } else if (name == "solve") {
            pump(5000, [&] { return shownOf(game.state().cells) != from; });
            const std::optional<Shown> to = shownOf(game.settled().cells);
            // One step, or two where a step fell between two readings.
            bool stepped = from && to && tovrin::test::oneMove(*from, *to);
            for (int c : tovrin::test::kCellNumbers) {
                stepped = stepped || (from && to && tovrin::test::slides(*from, c) &&
                                      tovrin::test::oneMove(tovrin::test::slid(*from, c), *to));
            }
            if (!stepped) {
                fail("solve made no move: '" + shownOrNames(before.cells) + "' to '" +
                     shownOrNames(game.settled().cells) + "'");
            }
            done = "moving, " + shownText(*to);
        } else if (name == "author" || name == "statistics") {
            pump(300, [] { return false; }); // time for a second dialog, which must not come
            const std::vector<HWND> open = game.dialogs();
            if (open.size() != 1) {
                fail(name + " opened " + std::to_string(open.size()) + " dialogs, not 1");
            }
            PostMessageW(open.front(), WM_COMMAND, IDOK, 0);
            pump(5000, [&] { return game.dialogs().empty() && IsWindowEnabled(game.window); });
            if (!game.dialogs().empty() || !IsWindowEnabled(game.window) ||
                !(game.settled() == before)) {
                fail(name + ": its dialog did not close, or the game changed under it");
            }
            done = "one dialog, closed by OK";
        } else if (name == "exit" || name == "click-exit") {
            pump(5000, [&] { return !game.alive(); });
            if (game.alive()) {
                fail(name + " did not end the game");
            }
            done = "the game's window is gone";
        } else {
            fail("acts: no check for " + name);
        }
        std::printf("    %s: %s, %s\n", name.c_str(), answer.c_str(), done.c_str());
    }
    ok("every route acts");
    return 0;
}

// A text in a font: how wide it is, and how many of its letters the font has no glyph for.
struct Measured {
    SIZE size{};
    int missing = 0;
    std::string face;
};

Measured measure(HFONT font, const std::string& text) {
    const std::wstring letters = wide(text);
    const int length = static_cast<int>(letters.size());
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    Measured out;
    GetTextExtentPoint32W(dc, letters.c_str(), length, &out.size);
    std::vector<WORD> glyphs(letters.size());
    if (GetGlyphIndicesW(dc, letters.c_str(), length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
        GDI_ERROR) {
        out.missing = length;
    }
    out.missing += static_cast<int>(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    out.face = narrow(face);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return out;
}

// The dark pixels of a w x h image, 32-bit top-down, inside a margin of `inset`: the ink of a
// button's text, without the button's edges.
std::vector<bool> inkOf(const std::uint32_t* pixels, int w, int h, int inset) {
    std::vector<bool> ink(static_cast<std::size_t>(w * h), false);
    for (int y = inset; y < h - inset; ++y) {
        for (int x = inset; x < w - inset; ++x) {
            const std::uint32_t p = pixels[y * w + x];
            const int light = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
            ink[static_cast<std::size_t>(y * w + x)] = light < 3 * 96;
        }
    }
    return ink;
}

// A 32-bit top-down bitmap of w x h selected into a memory DC, and its pixels.
struct Canvas {
    Canvas(int width, int height) : w(width), h(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(nullptr);
        void* memory = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        bits = static_cast<std::uint32_t*>(memory);
        old = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    int w, h;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    std::uint32_t* bits = nullptr;
};

// How alike the text on a button on the screen is to `caption` drawn in `font` as a push button
// centres it: the larger share of ink the two have in common, over small shifts, of the ink
// either has. Another face, boxes for letters or another text share little.
double textLikeness(HWND button, HFONT font, const std::wstring& caption) {
    RECT r;
    GetClientRect(button, &r);
    MapWindowPoints(button, nullptr, reinterpret_cast<POINT*>(&r), 2);
    const int w = r.right - r.left, h = r.bottom - r.top;
    Canvas seen(w, h), drawn(w, h);
    HDC screen = GetDC(nullptr);
    BitBlt(seen.dc, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    RECT all{0, 0, w, h};
    FillRect(drawn.dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(drawn.dc, TRANSPARENT);
    SetTextColor(drawn.dc, GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ old = SelectObject(drawn.dc, font);
    DrawTextW(drawn.dc, caption.c_str(), -1, &all,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX);
    SelectObject(drawn.dc, old);
    constexpr int kEdge = 3;
    const std::vector<bool> a = inkOf(seen.bits, w, h, kEdge), b = inkOf(drawn.bits, w, h, kEdge);
    double best = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            int both = 0, either = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const bool inA = a[static_cast<std::size_t>(y * w + x)];
                    const int bx = x + dx, by = y + dy;
                    const bool inB = bx >= 0 && bx < w && by >= 0 && by < h &&
                                     b[static_cast<std::size_t>(by * w + bx)];
                    both += inA && inB;
                    either += inA || inB;
                }
            }
            best = std::max(best, either == 0 ? 0.0 : static_cast<double>(both) / either);
        }
    }
    return best;
}

// Faults found so far, each printed as it is found; the check fails at the end if any.
struct Faults {
    std::vector<std::string> found;
    void add(const std::string& fault) {
        std::printf("    fault: %s\n", fault.c_str());
        found.push_back(fault);
    }
    void expect(const std::string& what, const std::string& seen, const std::string& want) {
        std::printf("    %s: \"%s\"\n", what.c_str(), seen.c_str());
        if (seen != want) {
            add(what + " is \"" + seen + "\", not \"" + want + "\"");
        }
    }
    // `text` fits `available` pixels in `font`, with a glyph for every letter.
    void fits(const std::string& what, HFONT font, const std::string& text, int available) {
        const Measured m = measure(font, text);
        std::printf("    %s \"%s\": %ld of %d pixels in %s, %d missing glyphs\n", what.c_str(),
                    text.c_str(), m.size.cx, available, m.face.c_str(), m.missing);
        if (m.size.cx > available) {
            add(what + " \"" + text + "\" is " + std::to_string(m.size.cx) + " pixels wide in " +
                m.face + ", " + std::to_string(available) + " available");
        }
        if (m.missing != 0) {
            add(what + " \"" + text + "\": " + std::to_string(m.missing) +
                " letters with no glyph in " + m.face);
        }
    }
    void check(const std::string& what) {
        if (!found.empty()) {
            fail(what + ": " + std::to_string(found.size()) +
                 " faults, the first: " + found.front());
        }
        ok(what);
    }
};

// Access keys unique among `captions`, which `need` says must each have one.
void uniqueKeys(Faults& faults, const std::string& where,
                const std::vector<std::pair<std::string, bool>>& captions) {
    std::set<char32_t> keys;
    for (const auto& [caption, need] : captions) {
        const char32_t key = tovrin::controls::accessKey(caption);
        if (key == 0 && need) {
            faults.add(where + ": \"" + caption + "\" has no access key");
        } else if (key != 0 && !keys.insert(key).second) {
            faults.add(where + ": the access key of \"" + caption + "\" is taken");
        }
    }
}

int labels(bool wider) {
    using tovrin::controls::kLabel1, tovrin::controls::kLabel4;
    const HWND dialog = FindWindowW(nullptr, wide(tr(tovrin::controls::kAuthSpokenName)).c_str());
    if (dialog == nullptr) {
        fail("no author dialog named \"" + std::string(tr(tovrin::controls::kAuthSpokenName)) +
             "\"");
    }
    struct Label {
        const tovrin::controls::Label& control;
        std::string caption;
        HWND hwnd = nullptr;
        RECT place{};
    };
    std::array<Label, 2> found{Label{kLabel1, tr(kLabel1.caption)},
                               Label{kLabel4, kLabel4.caption}};
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        for (Label& label : found) {
            if (narrow(tovrin::win32::windowText(child)) == label.caption) {
                label.hwnd = child;
            }
        }
    }
    // The dialog's own dpi: twips and points at the dpi the game laid it out at; the font the
    // labels must be in for the language.
    const UINT dpi = GetDpiForWindow(dialog);
    HFONT font = tovrin::win32::makeFont(tovrin::controls::kLabelFontFamily,
                                         tovrin::controls::kLabelFontPoints, true, dpi);
    RECT client;
    GetClientRect(dialog, &client);
    Faults faults;
    std::array<Measured, 2> text{};
    for (std::size_t i = 0; i < found.size(); ++i) {
        Label& label = found[i];
        if (label.hwnd == nullptr) {
            fail("no label \"" + label.caption + "\"");
        }
        GetWindowRect(label.hwnd, &label.place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&label.place), 2);
        text[i] = measure(font, label.caption);
        std::printf("    %s \"%s\": %ld to %ld, text %ld wide in %s; table %d to %d; dialog %ld\n",
                    label.control.name, label.caption.c_str(), label.place.left, label.place.right,
                    text[i].size.cx, text[i].face.c_str(),
                    tovrin::win32::px(label.control.place.left, dpi),
                    tovrin::win32::px(label.control.place.left + label.control.place.width, dpi),
                    client.right);
        // As wide as its text in the language's font: a label in another font differs.
        if (label.place.right - label.place.left != text[i].size.cx) {
            faults.add(std::string(label.control.name) + " is " +
                       std::to_string(label.place.right - label.place.left) +
                       " pixels wide, its text " + std::to_string(text[i].size.cx) + " in " +
                       text[i].face);
        }
        if (text[i].missing != 0) {
            faults.add(label.caption + ": letters with no glyph in " + text[i].face);
        }
        if (label.place.right > client.right) {
            faults.add(std::string(label.control.name) + " runs past the dialog's edge, " +
                       std::to_string(label.place.right) + " of " + std::to_string(client.right));
        }
    }
    DeleteObject(font);
    const int tablePlace = tovrin::win32::px(kLabel4.place.left, dpi);
    if (wider && found[0].place.left + text[0].size.cx <= tablePlace) {
        fail("\"" + found[0].caption +
             "\" ends before the name's place in the table: no wider face");
    }
    const int start = std::max(tablePlace, static_cast<int>(found[0].place.right));
    if (found[1].place.left != start) {
        faults.add("Label4 starts at " + std::to_string(found[1].place.left) + ", not " +
                   std::to_string(start));
    }
    faults.check(std::string(wider ? "in a wider face, " : "") +
                 "Label4 starts where Label1 ends, each as wide as its text, inside the dialog");
    return 0;
}

// How alike a button's text on the screen must be to the text drawn here.
constexpr double kLikeText = 0.7;

// The game's texts as it shows them and a screen reader reads them, against the catalogue of
// the language set: the caption, the cells, the hidden start button, Mix and Exit, the menus;
// each button's text fits it in the face the language needs, with a glyph for every letter,
// and so do the menus' in the menu face; access keys unique within the window and the Game menu.
int texts() {
    using namespace tovrin::controls;
    using tovrin::win32::kIdCmdExit, tovrin::win32::kIdCmdMix, tovrin::win32::kIdCmdNone;
    const HWND window = gameWindow();
    Faults faults;
    faults.expect("caption", narrow(tovrin::win32::windowText(window)), kFormCaption);

    for (const Cell& cell : cells(window)) {
        IAccessible* object = objectOf(cell.hwnd);
        const std::string at = "cell " + std::to_string(cell.number);
        const std::string name = text(object, &IAccessible::get_accName);
        std::printf("    %s: \"%s\"\n", at.c_str(), name.c_str());
        if (pictureOf(name) < 0) {
            faults.add(at + " is named \"" + name + "\", no picture's name");
        }
        faults.expect(at + " description", text(object, &IAccessible::get_accDescription),
                      placeText(cell.number));
        faults.expect(at + " action", text(object, &IAccessible::get_accDefaultAction),
                      tr(kPressAction));
        object->Release();
    }
    const HWND none = GetDlgItem(window, kIdCmdNone);
    IAccessible* start = objectOf(none);
    faults.expect("start name", text(start, &IAccessible::get_accName), tr(kCmdNoneSpokenName));
    faults.expect("start description", text(start, &IAccessible::get_accDescription),
                  tr(kCmdNoneSpokenDescription));
    start->Release();

    const UINT dpi = GetDpiForWindow(window);
    HFONT font = tovrin::win32::messageFont(dpi);
    std::vector<std::pair<std::string, bool>> windowKeys;
    for (const auto& [id, button] : {std::pair{kIdCmdMix, &kCmdMix}, {kIdCmdExit, &kCmdExit}}) {
        const HWND hwnd = GetDlgItem(window, id);
        const std::string caption = narrow(tovrin::win32::windowText(hwnd));
        faults.expect(button->name, caption, tr(button->caption));
        IAccessible* object = objectOf(hwnd);
        faults.expect(std::string(button->name) + " spoken",
                      text(object, &IAccessible::get_accName), plainCaption(tr(button->caption)));
        object->Release();
        RECT client;
        GetClientRect(hwnd, &client);
        // The button's edge and its focus rectangle take 4 pixels a side.
        faults.fits(button->name, font, plainCaption(caption), client.right - 8);
        // What the player sees is that text in that font.
        const double likeness = textLikeness(hwnd, font, wide(caption));
        std::printf("    %s on the screen: %.2f like its text in the language's font\n",
                    button->name, likeness);
        if (likeness < kLikeText) {
            faults.add(std::string(button->name) + " on the screen is not its text in the font");
        }
        windowKeys.emplace_back(caption, true);
    }
    DeleteObject(font);

    // Wine keeps a menu in its own process, where no other program reads it: the menus' texts
    // are the catalogue's, the bar's one line the window check's, Alt with their keys the
    // window test's.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    HFONT menuFont = CreateFontIndirectW(&metrics.lfMenuFont);
    // A menu grows to its items: only the glyphs matter.
    constexpr int kAnyWidth = 1 << 20;
    for (const auto& [title, key] : {std::pair{kMenuAuthor, false}, {kMenuGame, true}}) {
        faults.fits("menu title", menuFont, plainCaption(tr(title)), kAnyWidth);
        windowKeys.emplace_back(tr(title), key);
    }
    uniqueKeys(faults, "window", windowKeys);
    std::vector<std::pair<std::string, bool>> menuKeys;
    for (const MenuItem& item : kGameMenu) {
        faults.fits(item.name, menuFont, plainCaption(tr(item.caption)), kAnyWidth);
        menuKeys.emplace_back(tr(item.caption), true);
    }
    uniqueKeys(faults, "Game menu", menuKeys);
    DeleteObject(menuFont);

    faults.check("the game's texts are the catalogue's for " +
                 std::string(tovrin::i18n::language()) +
                 ", each fits with real glyphs, access keys unique");
    return 0;
}

// --- Statistics ------------------------------------------------------------------------------

// The game's top-level windows titled `title` that have a child of class `childClass` with the
// text `childText` ("" for any), waited for up to `seconds`.
std::vector<HWND> dialogsWith(const std::string& title, const wchar_t* childClass,
                              const std::string& childText, double seconds) {
    struct Search {
        DWORD process;
        std::wstring title, childClass, childText;
        std::vector<HWND> found;
    } search{0, wide(title), childClass, wide(childText), {}};
    GetWindowThreadProcessId(gameWindow(), &search.process);
    const auto find = [&] {
        search.found.clear();
        EnumWindows(
            [](HWND w, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner != s->process || !IsWindowVisible(w) ||
                    tovrin::win32::windowText(w) != s->title) {
                    return TRUE;
                }
                for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
                    wchar_t name[64] = {};
                    GetClassNameW(c, name, 64);
                    if (_wcsicmp(name, s->childClass.c_str()) == 0 &&
                        (s->childText.empty() || tovrin::win32::windowText(c) == s->childText)) {
                        s->found.push_back(w);
                        break;
                    }
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return !search.found.empty();
    };
    pump(static_cast<DWORD>(seconds * 1000), find);
    return search.found;
}

std::vector<HWND> statsDialogs(double seconds) {
    return dialogsWith(tr(tovrin::controls::kStatsCaption), WC_LISTVIEWW, "", seconds);
}

std::vector<HWND> questions(double seconds) {
    return dialogsWith(tr(tovrin::controls::kStatsCaption), L"STATIC",
                       tr(tovrin::controls::kResetQuestion), seconds);
}

HWND theOne(const std::vector<HWND>& found, const std::string& what) {
    if (found.size() != 1) {
        fail(std::to_string(found.size()) + " " + what + ", not 1");
    }
    return found.front();
}

HWND childOf(HWND parent, const wchar_t* className, const std::string& text = "") {
    for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        GetClassNameW(c, name, 64);
        if (_wcsicmp(name, className) == 0 &&
            (text.empty() || narrow(tovrin::win32::windowText(c)) == text)) {
            return c;
        }
    }
    fail("no " + narrow(className) + " \"" + text + "\"");
}

// Where a control stands in its dialog's client area.
RECT placeIn(HWND control, HWND dialog) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string rectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// A list view in the game's process, read with the messages that fill a buffer: the buffer must
// be in that process.
class RemoteList {
public:
    explicit RemoteList(HWND list) : list_(list) {
        DWORD id = 0;
        GetWindowThreadProcessId(list, &id);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
        remote_ = process_ == nullptr ? nullptr
                                      : static_cast<char*>(VirtualAllocEx(
                                            process_, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
        if (remote_ == nullptr) {
            fail("cannot reach the list's process");
        }
    }
    ~RemoteList() {
        VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
        CloseHandle(process_);
    }
    RemoteList(const RemoteList&) = delete;
    RemoteList& operator=(const RemoteList&) = delete;

    int rows() const { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }
    int columns() const {
        return static_cast<int>(
            SendMessageW(reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0)),
                         HDM_GETITEMCOUNT, 0, 0));
    }
    int width(int column) const {
        return static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, column, 0));
    }
    std::string header(int column) const {
        LVCOLUMNW c{};
        c.mask = LVCF_TEXT;
        c.pszText = reinterpret_cast<wchar_t*>(remote_ + kTextAt);
        c.cchTextMax = kTextChars;
        return read(LVM_GETCOLUMNW, column, &c, sizeof(c));
    }
    std::string cell(int row, int column) const {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = reinterpret_cast<wchar_t*>(remote_ + kTextAt);
        item.cchTextMax = kTextChars;
        return read(LVM_GETITEMTEXTW, row, &item, sizeof(item));
    }

private:
    static constexpr std::size_t kSize = 4096, kTextAt = 1024;
    static constexpr int kTextChars = 512;

    std::string read(UINT message, int index, const void* request, std::size_t size) const {
        std::vector<wchar_t> text(kTextChars + 1, L'\0');
        WriteProcessMemory(process_, remote_, request, size, nullptr);
        WriteProcessMemory(process_, remote_ + kTextAt, text.data(), kTextChars * sizeof(wchar_t),
                           nullptr);
        SendMessageW(list_, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote_));
        ReadProcessMemory(process_, remote_ + kTextAt, text.data(), kTextChars * sizeof(wchar_t),
                          nullptr);
        return narrow(text.data());
    }

    HWND list_;
    HANDLE process_ = nullptr;
    char* remote_ = nullptr;
};

// The dialogs' teal face, on the screen at a point of `dialog`'s client area, once painted: within
// 2 s. The dialogs read it below their buttons' middle: at 192 dpi they are wider than the test's
// 1024-pixel screen, and their corners lie off it.
void faceCheck(Faults& faults, HWND dialog, POINT at, const std::string& what) {
    ClientToScreen(dialog, &at);
    const COLORREF face = RGB(tovrin::controls::kAuthFace[0], tovrin::controls::kAuthFace[1],
                              tovrin::controls::kAuthFace[2]);
    COLORREF seen = 0;
    pump(2000, [&] {
        HDC screen = GetDC(nullptr);
        seen = GetPixel(screen, at.x, at.y);
        ReleaseDC(nullptr, screen);
        return seen == face;
    });
    if (seen != face) {
        faults.add(what + "'s face is " + std::to_string(GetRValue(seen)) + " " +
                   std::to_string(GetGValue(seen)) + " " + std::to_string(GetBValue(seen)) +
                   ", not the author dialog's");
    }
}

// The button's text is `want`, fits it in `font` with real glyphs and stands at `place`.
void buttonCheck(Faults& faults, HWND dialog, HWND button, const std::string& want,
                 const tovrin::controls::Rect* place, HFONT font, UINT dpi) {
    const std::string caption = narrow(tovrin::win32::windowText(button));
    faults.expect("button", caption, want);
    RECT client;
    GetClientRect(button, &client);
    // The button's edge and its focus rectangle take 4 pixels a side.
    faults.fits(caption, font, tovrin::controls::plainCaption(caption), client.right - 8);
    if (place != nullptr &&
        rectText(placeIn(button, dialog)) != rectText(tovrin::win32::pxRect(*place, dpi))) {
        faults.add(caption + " stands at " + rectText(placeIn(button, dialog)) + ", not " +
                   rectText(tovrin::win32::pxRect(*place, dpi)));
    }
}

// The dpi the game lays its windows out at, from its client width: GetDpiForWindow answers this
// process's own, which is not aware of dpis.
UINT gameDpi() {
    RECT client;
    GetClientRect(gameWindow(), &client);
    return static_cast<UINT>(MulDiv(client.right, 1440, tovrin::controls::kFormClientWidth));
}

// A list view draws a header's or a cell's text inside a margin of about 6 pixels a side.
constexpr int kListMargins = 12;

// The Statistics dialog, waited for up to 5 s, modal over the game: the records' table, from the
// twip table, with the headers and the difficulties in the language set and ROWS in kDifficulties'
// order, each "solved|perfect|best|fastest" ("?": any text but none), every text fitting its
// column; OK and Reset where the table puts them, fitting their texts; the table, OK and Reset in
// tab order; the author dialog's face.
int statsCheck(int count, char* rows[]) {
    using namespace tovrin::controls;
    using tovrin::kDifficulties;
    if (count != kStatsRowCount) {
        fail("stats: " + std::to_string(kStatsRowCount) + " rows wanted");
    }
    const HWND game = gameWindow();
    const HWND dialog = theOne(statsDialogs(5), "Statistics dialogs");
    const UINT dpi = gameDpi();
    const HWND list = childOf(dialog, WC_LISTVIEWW);
    const HWND ok = childOf(dialog, L"BUTTON", kCmdStatsOK.caption);
    const HWND reset = childOf(dialog, L"BUTTON", tr(kCmdReset.caption));
    HFONT font = tovrin::win32::makeFont(kAuthFontFamily, kAuthFontPoints, false, dpi);
    Faults faults;
    if (IsWindowEnabled(game)) {
        faults.add("the game takes input under the dialog");
    }
    RECT client;
    GetClientRect(dialog, &client);
    std::printf("    dialog client %ldx%ld at %u dpi\n", client.right, client.bottom, dpi);
    if (client.right != tovrin::win32::px(kStatsClientWidth, dpi) ||
        client.bottom != tovrin::win32::px(kStatsClientHeight, dpi)) {
        faults.add("the dialog's client area is " + std::to_string(client.right) + "x" +
                   std::to_string(client.bottom));
    }
    faceCheck(faults, dialog, {client.right / 2, client.bottom - 3}, "Statistics");
    const LONG style = GetWindowLongW(list, GWL_STYLE);
    if ((style & LVS_TYPEMASK) != LVS_REPORT || (style & LVS_NOSORTHEADER) == 0 ||
        (style & LVS_SINGLESEL) == 0) {
        faults.add("the table is no report-view list with fixed headers and single selection");
    }
    // Every row in sight: no scroll bar.
    if ((style & (WS_VSCROLL | WS_HSCROLL)) != 0) {
        faults.add("the table has a scroll bar");
    }
    if (rectText(placeIn(list, dialog)) != rectText(tovrin::win32::pxRect(kStatsTable, dpi))) {
        faults.add("the table stands at " + rectText(placeIn(list, dialog)));
    }

    const RemoteList table(list);
    if (table.columns() != kStatsColumnCount || table.rows() != kStatsRowCount) {
        fail("the table has " + std::to_string(table.columns()) + " columns and " +
             std::to_string(table.rows()) + " rows");
    }
    for (int c = 0; c < kStatsColumnCount; ++c) {
        const int width = table.width(c);
        std::printf("    column %d: %d pixels\n", c, width);
        if (width != tovrin::win32::px(kStatsColumnWidths[c], dpi)) {
            faults.add("column " + std::to_string(c) + " is " + std::to_string(width) + " pixels");
        }
        const std::string header = table.header(c);
        faults.expect("header " + std::to_string(c), header, tr(kStatsColumns[c]));
        faults.fits("header \"" + header + "\"", font, header, width - kListMargins);
    }
    for (int r = 0; r < kStatsRowCount; ++r) {
        const bool daily = r == static_cast<int>(kDifficulties.size());
        std::string want = rows[r];
        // A difficulty has no streaks.
        if (!daily) {
            want += "||";
        }
        std::vector<std::string> fields{
            tr(daily ? kTodayName
                     : difficultyItem(kDifficulties[static_cast<std::size_t>(r)]).inCount)};
        for (std::size_t at = 0; at <= want.size();) {
            const std::size_t bar = std::min(want.find('|', at), want.size());
            fields.push_back(want.substr(at, bar - at));
            at = bar + 1;
        }
        if (fields.size() != static_cast<std::size_t>(kStatsColumnCount)) {
            fail("not a row: '" + want + "'");
        }
        std::string seen;
        for (int c = 0; c < kStatsColumnCount; ++c) {
            const std::string text = table.cell(r, c);
            seen += (c == 0 ? "" : "|") + text;
            const std::string& expected = fields[static_cast<std::size_t>(c)];
            if (expected == "?" ? text.empty() : text != expected) {
                faults.add("row " + std::to_string(r) + " column " + std::to_string(c) + " is \"" +
                           text + "\", not \"" + expected + "\"");
            }
            faults.fits("cell \"" + text + "\"", font, text, table.width(c) - kListMargins);
        }
        std::printf("    row %d: %s\n", r, seen.c_str());
    }

    buttonCheck(faults, dialog, ok, kCmdStatsOK.caption, &kCmdStatsOK.place, font, dpi);
    buttonCheck(faults, dialog, reset, tr(kCmdReset.caption), &kCmdReset.place, font, dpi);
    // The table, OK and Reset, in that order, then round again.
    HWND at = list;
    std::string order;
    for (HWND want : {ok, reset, list}) {
        at = GetNextDlgTabItem(dialog, at, FALSE);
        order += " " + std::to_string(GetDlgCtrlID(at));
        if (at != want) {
            faults.add("Tab order:" + order + " goes astray");
            break;
        }
    }
    DeleteObject(font);
    faults.check(
        "the Statistics dialog: the records in a table from the twip table, the texts of " +
        std::string(tovrin::i18n::language()) + " fitting, OK and Reset, modal");
    return 0;
}

// The question Reset asks, waited for up to 5 s: its text and answers in the language set, each
// fitting, Cancel with the focus, the Statistics dialog taking no input under it.
int questionCheck() {
    using namespace tovrin::controls;
    const HWND question = theOne(questions(5), "questions");
    const UINT dpi = gameDpi();
    HFONT font = tovrin::win32::makeFont(kAuthFontFamily, kAuthFontPoints, false, dpi);
    Faults faults;
    const HWND text = childOf(question, L"STATIC", tr(kResetQuestion));
    const HWND yes = childOf(question, L"BUTTON", tr(kResetYes));
    const HWND no = childOf(question, L"BUTTON", tr(kResetNo));
    buttonCheck(faults, question, yes, tr(kResetYes), nullptr, font, dpi);
    buttonCheck(faults, question, no, tr(kResetNo), nullptr, font, dpi);
    uniqueKeys(faults, "question", {{tr(kResetYes), true}, {tr(kResetNo), false}});
    // The question's lines, as a static control wraps them, inside the control.
    const RECT place = placeIn(text, question);
    RECT lines{0, 0, place.right - place.left, 0};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    DrawTextW(dc, wide(tr(kResetQuestion)).c_str(), -1, &lines,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    std::printf("    question at %s, its lines %ldx%ld\n", rectText(place).c_str(), lines.right,
                lines.bottom);
    if (lines.right > place.right - place.left || lines.bottom > place.bottom - place.top) {
        faults.add("the question's lines take " + std::to_string(lines.right) + "x" +
                   std::to_string(lines.bottom) + ", more than its place");
    }
    faults.fits("question", font, tr(kResetQuestion), 1 << 20); // its glyphs
    RECT client;
    GetClientRect(question, &client);
    for (HWND control : {text, yes, no}) {
        const RECT r = placeIn(control, question);
        if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) {
            faults.add("a control runs out of the question: " + rectText(r));
        }
    }
    faceCheck(faults, question, {client.right / 2, client.bottom - 3}, "the question");
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(question, nullptr), &thread);
    if (thread.hwndFocus != no) {
        faults.add("the focus is on \"" + narrow(tovrin::win32::windowText(thread.hwndFocus)) +
                   "\", not on " + tr(kResetNo));
    }
    const std::vector<HWND> stats = statsDialogs(0);
    if (stats.size() != 1 || IsWindowEnabled(stats.front())) {
        faults.add("the Statistics dialog takes input under the question");
    }
    DeleteObject(font);
    faults.check("Reset's question in " + std::string(tovrin::i18n::language()) +
                 ", fitting, Cancel focused, modal");
    return 0;
}

// Within 3 s, the focus is on the control NAMED: ok or reset in the Statistics dialog, its
// table, or cancel in Reset's question.
int focusCheck(const std::string& named) {
    using namespace tovrin::controls;
    const std::string want = named == "ok"       ? std::string(kCmdStatsOK.caption)
                             : named == "reset"  ? tr(kCmdReset.caption)
                             : named == "table"  ? tr(kStatsCaption) // the list's own text
                             : named == "cancel" ? tr(kResetNo)
                                                 : "";
    if (want.empty()) {
        fail("no control " + named);
    }
    const DWORD thread = GetWindowThreadProcessId(gameWindow(), nullptr);
    std::string seen;
    pump(3000, [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        seen = GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr
                   ? narrow(tovrin::win32::windowText(info.hwndFocus))
                   : "(none)";
        return seen == want;
    });
    if (seen != want) {
        fail("the focus is on \"" + seen + "\", not \"" + want + "\"");
    }
    ok("the focus is on \"" + want + "\"");
    return 0;
}

// Neither the Statistics dialog nor its question, within 5 s, and the game takes input again.
int noStats() {
    const HWND game = gameWindow();
    pump(5000,
         [&] { return statsDialogs(0).empty() && questions(0).empty() && IsWindowEnabled(game); });
    if (!statsDialogs(0).empty() || !questions(0).empty() || !IsWindowEnabled(game)) {
        fail("the Statistics dialog is still open, or the game takes no input");
    }
    ok("no Statistics dialog, and the game takes input");
    return 0;
}

// The caption of a game with MOVES moves made, as the core words it, within 2 s.
int movesCheck(int moves) {
    const std::wstring want = wide(movesCaption(moves));
    const HWND game = gameWindow();
    pump(2000, [&] { return tovrin::win32::windowText(game) == want; });
    const std::string seen = narrow(tovrin::win32::windowText(game));
    if (seen != narrow(want)) {
        fail("the caption is \"" + seen + "\", not \"" + narrow(want) + "\"");
    }
    ok("the caption says \"" + seen + "\"");
    return 0;
}

// The game hidden or shown again as Windows does it: minimised and restored by another program
// (the taskbar), or the session locked and unlocked. Returns once the game has taken it.
int showGame(const std::string& how) {
    const HWND game = gameWindow();
    if (how == "minimise" || how == "restore") {
        ShowWindow(game, how == "minimise" ? SW_MINIMIZE : SW_RESTORE);
        pump(5000, [&] { return (IsIconic(game) != FALSE) == (how == "minimise"); });
        if ((IsIconic(game) != FALSE) != (how == "minimise")) {
            fail("the game is not " + how + "d");
        }
    } else {
        SendMessageW(game, WM_WTSSESSION_CHANGE,
                     how == "lock" ? WTS_SESSION_LOCK : WTS_SESSION_UNLOCK, 0);
    }
    // Whatever the game was sent before this is done by the time it answers.
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(game, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &answer);
    ok("the game is " + how + (how.back() == 'e' ? "d" : "ed"));
    return 0;
}

// The clipboard's Unicode text; none where it holds none or another program has it open.
std::optional<std::wstring> clipboardText() {
    if (!OpenClipboard(nullptr)) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

int clipboardCheck(const std::string& want) {
    std::optional<std::wstring> seen;
    pump(2000, [&] { return (seen = clipboardText()) == wide(want); });
    if (seen != wide(want)) {
        fail("the clipboard holds " + (seen ? "\"" + narrow(*seen) + "\"" : "no text") +
             ", not \"" + want + "\"");
    }
    ok("the clipboard holds \"" + want + "\"");
    return 0;
}

// The records' value as a REG_SZ without its terminator, as another program may leave it.
int storeRaw(const std::string& text) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, tovrin::win32::kStoreKey, 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        fail("cannot open the settings key");
    }
    const std::wstring value = wide(text);
    const LONG status = RegSetValueExW(key, tovrin::win32::kStoreRecords, 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(value.data()),
                                       static_cast<DWORD>(value.size() * sizeof(wchar_t)));
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        fail("cannot store the records");
    }
    std::printf("ok: the records stored without their terminator\n");
    return 0;
}

// SHOWN, a board just mixed, has a distance home in DIFFICULTY's range for its blank, by the
// core's own table; for "any", only that it is not solved.
int mixedCheck(const std::string& difficulty, const std::string& text) {
    const std::optional<Shown> shown = tovrin::test::parseShown(text);
    if (!shown) {
        fail("not a board: '" + text + "'");
    }
    const auto d = std::find_if(
        tovrin::kDifficulties.begin(), tovrin::kDifficulties.end(),
        [&](tovrin::Difficulty d) { return tovrin::settings::difficultyText(d) == difficulty; });
    if (d == tovrin::kDifficulties.end()) {
        fail("no difficulty '" + difficulty + "'");
    }
    tovrin::Layout layout{};
    tovrin::Cell blank = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int p = (*shown)[i];
        if (p == 17) {
            fail("'" + text + "' is no fresh mix: it shows the completion mark");
        }
        layout[i] = static_cast<tovrin::Tile>((p + 1) / 2);
        if (p == 0) {
            blank = tovrin::kCells[i];
        }
    }
    const int distance = tovrin::distanceHome(layout);
    const tovrin::DistanceRange range = tovrin::difficultyRange(*d, blank);
    std::printf("    %s: %d moves home, blank in cell %d\n", tovrin::layoutText(layout).c_str(),
                distance, blank);
    const bool in = *d == tovrin::Difficulty::Any ? distance > 0
                                                  : distance >= range.low && distance <= range.high;
    if (!in) {
        fail("a mix of " + difficulty + " is " + std::to_string(distance) + " moves home, not " +
             std::to_string(range.low) + " to " + std::to_string(range.high));
    }
    std::printf("ok: the mix is %d moves home, within %s's range\n", distance, difficulty.c_str());
    return 0;
}

// The game's settings key closed to writing, for everyone, or open again: the prefix's user is
// an administrator and the tests run as root, so only a deny stops a write. The key is made
// where it is missing, and what this process can then do checks the lock.
int lockStore(bool lock) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, tovrin::win32::kStoreKey, 0, nullptr, 0,
                        READ_CONTROL | WRITE_DAC, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        fail("cannot open the settings key");
    }
    PSECURITY_DESCRIPTOR sd = nullptr;
    // KEY_SET_VALUE | KEY_CREATE_SUB_KEY denied, or nothing.
    const wchar_t* sddl = lock ? L"D:(D;;0x6;;;WD)(A;;KA;;;WD)" : L"D:(A;;KA;;;WD)";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd,
                                                              nullptr) ||
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, sd) != ERROR_SUCCESS) {
        fail("cannot set the settings key's access");
    }
    LocalFree(sd);
    RegCloseKey(key);
    HKEY writable = nullptr;
    const LONG status =
        RegOpenKeyExW(HKEY_CURRENT_USER, tovrin::win32::kStoreKey, 0, KEY_SET_VALUE, &writable);
    if (status == ERROR_SUCCESS) {
        RegCloseKey(writable);
    }
    if ((status == ERROR_SUCCESS) == lock) {
        fail(std::string("the settings key is ") + (lock ? "still writable" : "still locked"));
    }
    std::printf("ok: the settings key is %s\n", lock ? "locked" : "writable");
    return 0;
}

} // namespace

int main(int, char*[]) {
    _setmode(_fileno(stdout), _O_BINARY); // "\n", not "\r\n", for the tools that read it
    // The arguments in UTF-8, as the texts they are compared with: main's own are in the ANSI
    // code page, which has no room for most languages' letters.
    int argc = 0;
    LPWSTR* wideArgs = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        args.push_back(tovrin::win32::utf8(wideArgs[i]));
    }
    LocalFree(wideArgs);
    std::vector<char*> pointers;
    for (std::string& arg : args) {
        pointers.push_back(arg.data());
    }
    char** argv = pointers.data();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The language the game is to speak, which the test sets beside the locale: never chosen
    // here as the game chooses it, so that a wrong choice shows.
    const char* language = std::getenv("TOVRIN_TEST_LANGUAGE");
    tovrin::i18n::setLanguage(language != nullptr ? language : "en");
    if (language != nullptr && tovrin::i18n::language() != language) {
        fail(std::string("no catalogue for ") + language);
    }
    const std::string command = argc > 1 ? argv[1] : "";
    int status = 2;
    if (command == "board" && argc == 5) {
        status = checkBoard(argv[2], argv[3], argv[4]);
    } else if (command == "layout" && argc == 2) {
        status = readLayout();
    } else if (command == "start" && argc == 2) {
        status = readStart();
    } else if (command == "press" && argc > 3) {
        status = press(argv[2], argc - 3, argv + 3);
    } else if (command == "described" && argc == 3 && argv[2] == std::string("none")) {
        status = described(0, "");
    } else if (command == "described" && argc == 4) {
        status = described(number(argv[2]), argv[3]);
    } else if (command == "named" && argc == 4) {
        status = named(number(argv[2]), argv[3]);
    } else if (command == "inert" && argc > 2) {
        status = inert(argc - 2, argv + 2);
    } else if (command == "acts" && argc > 2) {
        status = acts(argc - 2, argv + 2);
    } else if (command == "watch" && argc == 2) {
        status = watch();
    } else if (command == "menuline" && argc == 2) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                   GetDpiForWindow(gameWindow()));
        std::printf("    %d\n", metrics.iMenuHeight);
        status = 0;
    } else if (command == "mixed" && argc == 4) {
        status = mixedCheck(argv[2], argv[3]);
    } else if (command == "store" && argc == 3 &&
               (argv[2] == std::string("lock") || argv[2] == std::string("unlock"))) {
        status = lockStore(argv[2] == std::string("lock"));
    } else if (command == "store" && argc == 4 && argv[2] == std::string("raw")) {
        status = storeRaw(argv[3]);
    } else if (command == "solved" && argc == 3) {
        status = named(17, completionName(argv[2]));
    } else if (command == "moves" && argc == 3) {
        status = movesCheck(number(argv[2]));
    } else if (command == "stats" && argc > 2) {
        status = statsCheck(argc - 2, argv + 2);
    } else if (command == "clipboard" && argc == 3) {
        status = clipboardCheck(argv[2]);
    } else if (command == "question" && argc == 2) {
        status = questionCheck();
    } else if (command == "focus" && argc == 3) {
        status = focusCheck(argv[2]);
    } else if (command == "nostats" && argc == 2) {
        status = noStats();
    } else if (command == "show" && argc == 3 &&
               std::set<std::string>{"minimise", "restore", "lock", "unlock"}.count(argv[2]) != 0) {
        status = showGame(argv[2]);
    } else if (command == "hear" && argc == 2) {
        status = hear();
    } else if (command == "texts" && argc == 2) {
        status = texts();
    } else if (command == "labels" &&
               (argc == 2 || (argc == 3 && argv[2] == std::string("wider")))) {
        status = labels(argc == 3);
    } else {
        std::printf("usage: see the top of accprobe.cpp\n");
    }
    std::fflush(stdout);
    CoUninitialize();
    return status;
}
