// Host-side helper of the Win32 window test: sees the game on the X display as a player does and
// checks it. It watches the X bell, reads the board from a window's pixels by matching every cell
// to the picture table, checks the windows' sizes, places and frames, the author dialog and its
// cursor, the Game menu and the caption, and knows the shortest ways home by the test's own model
// of the moves (shown.h). A check prints "ok: ..." when it holds, else "FAIL: ..." to stderr and
// exits with status 1. DPI is the game's dpi: 96, 120, 144 or 192; SHOWN is nine picture numbers
// in one argument, "p5 p6 p7 p10 p11 p12 p15 p16 p17"; BELLS is the file that `bells` writes.
// Texts are the game's own, in the language TOVRIN_TEST_LANGUAGE names (English if unset).
//   winprobe wm                        waits up to 5 s for a window manager
//   winprobe ready FILE                waits up to 10 s for a listener started in the background
//                                      to write a line "ready" to FILE
//   winprobe bells                     "ready", then a line "bell" per XkbBellNotify
//   winprobe rung BELLS                the bells counted so far
//   winprobe rang BELLS COUNT WHAT     half a second on, exactly COUNT bells counted
//   winprobe close WINDOW              what the close box does: _NET_CLOSE_WINDOW to the manager
//   winprobe board WINDOW DPI WHAT     waits up to 10 s for a board in the window; prints it
//   winprobe expect WINDOW DPI BELLS SHOWN COUNT WHAT [SECONDS]
//                                      waits up to SECONDS (4) for the board SHOWN and COUNT
//                                      bells, then half a second more, so that a late bell or a
//                                      change that should not come is seen too
//   winprobe changed WINDOW DPI FROM SECONDS WHAT
//                                      waits up to SECONDS for the board to leave FROM; prints it
//                                      once every cell is repainted
//   winprobe steady WINDOW DPI SECONDS WHAT
//                                      the board once repainted, which then stays for SECONDS
//   winprobe solving WINDOW DPI FROM WHAT
//                                      Solve started from FROM: a move within 5 s, not every
//                                      move at once; prints the board after a second move
//   winprobe frames WINDOW DPI SECONDS every board seen for SECONDS, a line each change
//   winprobe fresh SHOWN BLANK WHAT    a fresh mix with the blank in cell BLANK
//   winprobe window WINDOW DPI MENULINE
//                                      the client area and the board's place and blocks at DPI,
//                                      the cells' white margins, and a menu bar of one line
//                                      (MENULINE: a file holding a line's height at 96 dpi)
//   winprobe frame WINDOW              a title bar without minimise or maximise; centred
//   winprobe dialog WHAT               waits for the author dialog: 241x95, centred, teal, no
//                                      title bar, its own cursor over the face, a label and OK
//   winprobe nodialog WHAT             waits up to 5 s for the author dialog to go
//   winprobe cursor other WHAT         the pointer's cursor is not the author dialog's
//   winprobe menu WINDOW WANT WHAT     the open Game menu's first items, each "enabled" (text
//                                      in black) or "greyed" (in grey only), as WANT lists them
//   winprobe checks WINDOW WANT WHAT   the open Game menu's checked difficulty and Sound, as
//                                      their captions without "&": "Any Sound", "Hard"
//   winprobe caption WINDOW TEXT       the window's caption is TEXT, within 2 s; "{time}" in TEXT
//                                      stands for any time ("0:07")
//   winprobe point WINDOW DPI WHERE    "X Y WINDOW": where to click, for xdotool; WHERE is
//                                      cell C, uncovered C (a point of cell C above the author
//                                      dialog), author, game (the menu titles), mix, exit,
//                                      item N (of the open Game menu), ok (the dialog's OK)
//   winprobe slid SHOWN C...           the board after the tiles in cells C... slid in turn
//   winprobe solve SHOWN               the cells to click, fewest first, to the solved board
//   winprobe fewest SHOWN              how many moves that takes
//   winprobe stray SHOWN               clicks that leave the shortest ways, as few as may be:
//                                      the first of two tiles that can slide that is off them
//   winprobe languages                 the game's languages, one a line
//   winprobe key mix|game|reset|yes|ITEM
//                                      the access key of Mix, the Game menu, Statistics' Reset,
//                                      Reset's question's answer Reset, or one of the Game menu's
//                                      items, named without "Mnu" in lower case ("undo",
//                                      "hardest", "statistics"), as an X keysym
//   winprobe solvedcaption [--mixed DIFFICULTY] [--ms MS|any] [--best] START C...
//                                      the caption after clicks on C... from the mix START and a
//                                      shortest way home, in MS milliseconds (0; "any": {time}),
//                                      a new best or not: "Tovrin - Solved in M moves and ...",
//                                      with the difficulty of START where it was chosen ("easy")
//   winprobe solvedtext ...            the count alone, as the completion cell's name carries it
//   winprobe hinttext SHOWN C          what a hint at cell C says
//   winprobe hint SHOWN HEARD FRAMES   the hint heard (accprobe hear) says what it should, at a
//                                      cell whose move starts a shortest way, and FRAMES (from
//                                      frames) saw that cell blink; prints the cell
#include "controls.h"
#include "pictures.h"
#include "settings.h"
#include "shown.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using tovrin::test::Shown;
using tovrin::test::shownText;

[[noreturn]] void fail(const std::string& what) {
    std::cout << std::flush;
    std::cerr << "FAIL: " << what << std::endl;
    std::exit(1);
}

void ok(const std::string& what) {
    std::cout << "ok: " << what << std::endl;
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Polls `done` every 0.1 s for up to `seconds`; whether it came true.
bool within(double seconds, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        sleepFor(0.1);
    }
}

int number(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0') {
        fail("not a number: '" + text + "'");
    }
    return static_cast<int>(value);
}

double seconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || value < 0) {
        fail("not a time in seconds: '" + text + "'");
    }
    return value;
}

Shown shown(const std::string& text) {
    const std::optional<Shown> parsed = tovrin::test::parseShown(text);
    if (!parsed) {
        fail("not a board: '" + text + "'");
    }
    return *parsed;
}

// --- The X display ---------------------------------------------------------------------------

// Windows come and go under a running game: an error on one is an answer, not the end.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

Display* display() {
    static Display* const open = [] {
        Display* d = XOpenDisplay(nullptr);
        if (d == nullptr) {
            fail("winprobe: no X display");
        }
        XSetErrorHandler(ignoreErrors);
        return d;
    }();
    return open;
}

Window windowId(const std::string& text) {
    return static_cast<Window>(std::strtoul(text.c_str(), nullptr, 0));
}

// Where a window stands on the screen and its size; none for a window that is gone.
struct Place {
    int x, y, width, height;
};
std::optional<Place> placeOf(Window window) {
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(display(), window, &attributes) ||
        !XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &x, &y,
                               &child)) {
        return std::nullopt;
    }
    return Place{x, y, attributes.width, attributes.height};
}

std::vector<long> cardinals(Window window, const char* property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(display(), window, XInternAtom(display(), property, False), 0, 32, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* values = reinterpret_cast<const long*>(data);
            out.assign(values, values + count);
        }
        XFree(data);
    }
    return out;
}

// left, right, top, bottom: the window manager's frame around the window.
std::vector<long> frameExtents(Window window) {
    std::vector<long> extents = cardinals(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4) {
        fail("no _NET_FRAME_EXTENTS on window " + std::to_string(window));
    }
    return extents;
}

// The decorations a window asks for: 0x2 border, 0x8 title, 0x20 minimise, 0x40 maximise.
long decorations(Window window) {
    const std::vector<long> hints = cardinals(window, "_MOTIF_WM_HINTS");
    return hints.size() >= 3 ? hints[2] : -1;
}

std::string nameOf(Window window) {
    XTextProperty text{};
    std::string out;
    if (XGetTextProperty(display(), window, &text, XInternAtom(display(), "_NET_WM_NAME", False)) ||
        XGetWMName(display(), window, &text)) {
        if (text.value != nullptr) {
            out.assign(reinterpret_cast<const char*>(text.value), text.nitems);
            XFree(text.value);
        }
    }
    return out;
}

std::string classNameOf(Window window) {
    XClassHint hint{};
    std::string out;
    if (XGetClassHint(display(), window, &hint)) {
        out = hint.res_name != nullptr ? hint.res_name : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return out;
}

// Every window on the screen that is mapped and shown, and that `wanted` picks.
std::vector<Window> shownWindows(const std::function<bool(Window)>& wanted) {
    std::vector<Window> out;
    std::vector<Window> open{DefaultRootWindow(display())};
    while (!open.empty()) {
        const Window at = open.back();
        open.pop_back();
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display(), at, &root, &parent, &children, &count)) {
            continue;
        }
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display(), children[i], &attributes) &&
                attributes.map_state == IsViewable) {
                open.push_back(children[i]);
                if (wanted(children[i])) {
                    out.push_back(children[i]);
                }
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return out;
}

std::vector<Window> dialogs() {
    return shownWindows(
        [](Window w) { return nameOf(w) == tovrin::i18n::tr(tovrin::controls::kAuthSpokenName); });
}

// The author dialog, waited for up to 5 s; exactly one.
Window theDialog(const std::string& what) {
    std::vector<Window> found;
    within(5, [&] { return !(found = dialogs()).empty(); });
    if (found.size() != 1) {
        fail(what + ": " + std::to_string(found.size()) + " author dialogs, not 1");
    }
    return found.front();
}

// The open popup menu of the game that owns `window`, waited for up to 3 s.
Window popupMenu(Window window) {
    std::vector<Window> found;
    within(3, [&] {
        found = shownWindows([window](Window w) {
            return w != window && classNameOf(w).find("tovrin") != std::string::npos;
        });
        return !found.empty();
    });
    if (found.empty()) {
        fail("no Game menu below its title");
    }
    return found.front();
}

// --- Pixels ------------------------------------------------------------------------------------

struct Rgb {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

std::optional<Rgb> grab(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display(), window, &attributes)) {
        return std::nullopt;
    }
    XImage* image = XGetImage(display(), window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return std::nullopt;
    }
    Rgb out;
    out.width = attributes.width;
    out.height = attributes.height;
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // A 24-bit TrueColor visual, as Xvfb's default screen has.
            out.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return out;
}

std::string rgbText(std::uint32_t p) {
    return std::to_string((p >> 16) & 0xFF) + " " + std::to_string((p >> 8) & 0xFF) + " " +
           std::to_string(p & 0xFF);
}

// The game's layout at each dpi, from the twip table (MulDiv rounds halves away from zero): the
// client area, the board's top-left in it, and the largest whole blocks that fit a cell.
struct Scale {
    int dpi, block, pitch, clientWidth, clientHeight, boardLeft, boardTop;
};
constexpr Scale kScales[] = {
    {96, 2, 64, 324, 278, 67, 16},
    {120, 2, 80, 405, 348, 84, 20},
    {144, 3, 96, 486, 417, 101, 24},
    {192, 4, 128, 648, 556, 134, 32},
};

const Scale& scale(const std::string& dpi) {
    for (const Scale& s : kScales) {
        if (s.dpi == number(dpi)) {
            return s;
        }
    }
    fail("no layout known at " + dpi + " dpi");
}

const std::array<tovrin::PixelImage, 18>& pictures() {
    static const std::array<tovrin::PixelImage, 18> all = [] {
        std::array<tovrin::PixelImage, 18> out;
        for (int k = 0; k < 18; ++k) {
            out[static_cast<std::size_t>(k)] = tovrin::boardPicture(k);
        }
        return out;
    }();
    return all;
}

// The picture whose pixels, each a block x block square, fill the image exactly at (x, y);
// -1 if none does.
int matchPicture(const Rgb& image, int x, int y, int block) {
    const int size = tovrin::kPictureSize * block;
    if (x < 0 || y < 0 || x + size > image.width || y + size > image.height) {
        return -1;
    }
    for (int k = 0; k < 18; ++k) {
        const tovrin::PixelImage& picture = pictures()[static_cast<std::size_t>(k)];
        bool same = true;
        for (int py = 0; py < size && same; ++py) {
            for (int px = 0; px < size; ++px) {
                if (image.at(x + px, y + py) !=
                    (picture.pixel(px / block, py / block) & 0xFFFFFF)) {
                    same = false;
                    break;
                }
            }
        }
        if (same) {
            return k;
        }
    }
    return -1;
}

// The board in a window: the top-left of its cells, `pitch` pixels square each, and the picture
// in each, its pixels block x block squares centred in the cell.
struct Board {
    int x, y;
    Shown shown;
    Rgb image;
};

std::optional<Board> readBoard(Window window, const Scale& s) {
    std::optional<Rgb> image = grab(window);
    if (!image) {
        return std::nullopt;
    }
    const int margin = (s.pitch - tovrin::kPictureSize * s.block) / 2;
    for (int y = 0; y + 3 * s.pitch <= image->height; ++y) {
        for (int x = 0; x + 3 * s.pitch <= image->width; ++x) {
            Shown found{};
            bool all = true;
            for (int i = 0; i < 9 && all; ++i) {
                const int k = matchPicture(*image, x + s.pitch * (i % 3) + margin,
                                           y + s.pitch * (i / 3) + margin, s.block);
                found[static_cast<std::size_t>(i)] = k;
                all = k >= 0;
            }
            if (all) {
                return Board{x, y, found, std::move(*image)};
            }
        }
    }
    return std::nullopt;
}

Board waitBoard(Window window, const Scale& s, double seconds, const std::string& what) {
    std::optional<Board> board;
    if (!within(seconds, [&] { return (board = readBoard(window, s)).has_value(); })) {
        fail(what + ": no board in the window");
    }
    return *board;
}

// The board once every cell is repainted after the change first seen.
Shown repainted(Window window, const Scale& s, const std::string& what) {
    sleepFor(0.3);
    return waitBoard(window, s, 2, what).shown;
}

int bellCount(const std::string& file) {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        count += line == "bell";
    }
    return count;
}

// --- Bells -------------------------------------------------------------------------------------

int bells() {
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display(), &opcode, &event, &error, &major, &minor)) {
        fail("winprobe: no XKB extension");
    }
    XkbSelectEvents(display(), XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display(), False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(display(), &e);
        if (e.type == event && reinterpret_cast<XkbAnyEvent&>(e).xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}

void rang(const std::string& file, int count, const std::string& what) {
    sleepFor(0.5);
    const int got = bellCount(file);
    if (got != count) {
        fail(what + ": " + std::to_string(got) + " bells, expected " + std::to_string(count));
    }
    ok(what);
}

// --- The board ---------------------------------------------------------------------------------

void expect(Window window, const Scale& s, const std::string& file, const Shown& want, int count,
            const std::string& what, double seconds) {
    within(seconds, [&] {
        const std::optional<Board> board = readBoard(window, s);
        return board && board->shown == want && bellCount(file) == count;
    });
    sleepFor(0.5);
    const Shown got = waitBoard(window, s, 0, what).shown;
    if (got != want) {
        fail(what + ": board '" + shownText(got) + "', expected '" + shownText(want) + "'");
    }
    if (bellCount(file) != count) {
        fail(what + ": " + std::to_string(bellCount(file)) + " bells, expected " +
             std::to_string(count));
    }
    ok(what);
}

std::optional<Shown> changed(Window window, const Scale& s, const Shown& from, double seconds,
                             const std::string& what) {
    std::optional<Board> board;
    if (!within(seconds, [&] { return (board = readBoard(window, s)) && board->shown != from; })) {
        return std::nullopt;
    }
    return repainted(window, s, what);
}

Shown steady(Window window, const Scale& s, double seconds, const std::string& what) {
    const Shown now = repainted(window, s, what);
    std::optional<Board> board;
    if (within(seconds, [&] { return (board = readBoard(window, s)) && board->shown != now; })) {
        fail(what + ": the board went on from '" + shownText(now) + "' to '" +
             shownText(board->shown) + "'");
    }
    return now;
}

void fresh(const Shown& board, int blank, const std::string& what) {
    const std::string fault = tovrin::test::mixFault(board, blank);
    if (!fault.empty()) {
        fail(what + ": no fresh mix: " + fault + ": " + shownText(board));
    }
    ok(what + " gives a fresh mix: " + shownText(board));
}

// --- Shortest ways, by the test's model --------------------------------------------------------

std::uint64_t key(const Shown& board) {
    std::uint64_t k = 0;
    for (int p : board) {
        k = k * 32 + static_cast<std::uint64_t>(p == 17 ? 0 : p); // the mark stands on the blank
    }
    return k;
}

// The fewest moves home from every board the moves can reach: a search back from the solved
// order, each step a move of the model undone.
const std::unordered_map<std::uint64_t, int>& distances() {
    static const std::unordered_map<std::uint64_t, int> table = [] {
        using namespace tovrin::test;
        std::unordered_map<std::uint64_t, int> out{{key(kSolvedOrder), 0}};
        std::deque<Shown> queue{kSolvedOrder};
        while (!queue.empty()) {
            const Shown after = queue.front();
            queue.pop_front();
            const int d = out.at(key(after));
            const int blank = blankCell(after);
            for (int c : kCellNumbers) {
                // Before the last move its tile stood in the blank, with the other arrows.
                const int p = at(after, c);
                if (p == 0 || (std::abs(c - blank) != 1 && std::abs(c - blank) != 5)) {
                    continue;
                }
                Shown before = after;
                before[static_cast<std::size_t>(slot(blank))] = p % 2 == 1 ? p + 1 : p - 1;
                before[static_cast<std::size_t>(slot(c))] = 0;
                if (slides(before, blank) && slid(before, blank) == after &&
                    out.emplace(key(before), d + 1).second) {
                    queue.push_back(before);
                }
            }
        }
        return out;
    }();
    return table;
}

std::optional<int> fewest(const Shown& board) {
    const auto found = distances().find(key(board));
    return found == distances().end() ? std::nullopt : std::optional<int>(found->second);
}

int fewestOrFail(const Shown& board) {
    const std::optional<int> d = fewest(board);
    if (!d) {
        fail("no moves solve '" + shownText(board) + "'");
    }
    return *d;
}

std::vector<int> solution(Shown board) {
    std::vector<int> clicks;
    for (int d = fewestOrFail(board); d > 0; --d) {
        for (int c : tovrin::test::kCellNumbers) {
            if (tovrin::test::slides(board, c) && fewest(tovrin::test::slid(board, c)) == d - 1) {
                clicks.push_back(c);
                board = tovrin::test::slid(board, c);
                break;
            }
        }
    }
    return clicks;
}

Shown play(Shown board, const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        const int c = number(cell);
        if (!tovrin::test::slides(board, c)) {
            fail("the tile in cell " + cell + " cannot slide on '" + shownText(board) + "'");
        }
        board = tovrin::test::slid(board, c);
    }
    return board;
}

// What a hint at `cell` says: the way is the test's own reading of the board, the sentence the
// game's.
std::string hintText(const Shown& board, int cell) {
    const int apart = tovrin::test::blankCell(board) - cell;
    const tovrin::Slide way = apart == 1    ? tovrin::Slide::Right
                              : apart == -1 ? tovrin::Slide::Left
                              : apart == 5  ? tovrin::Slide::Down
                                            : tovrin::Slide::Up;
    return tovrin::controls::hintText(
        {static_cast<tovrin::Tile>((tovrin::test::at(board, cell) + 1) / 2),
         static_cast<tovrin::Cell>(cell), way, fewestOrFail(board)});
}

std::vector<int> stray(Shown board) {
    std::vector<int> clicks;
    for (int step = 0; step < 12; ++step) {
        const int d = fewestOrFail(board);
        int pick = 0;
        for (int c : tovrin::test::kCellNumbers) {
            if (tovrin::test::slides(board, c)) {
                pick = c;
                if (fewest(tovrin::test::slid(board, c)) != d - 1) {
                    break;
                }
            }
        }
        if (pick == 0) {
            fail("no tile can slide on '" + shownText(board) + "'");
        }
        board = tovrin::test::slid(board, pick);
        clicks.push_back(pick);
        if (fewest(board) != d - 1) {
            return clicks;
        }
    }
    fail("no move off the shortest ways in 12");
}

void printCells(const std::vector<int>& cells) {
    for (int c : cells) {
        std::printf("%d ", c);
    }
    std::printf("\n");
}

// --- The windows -------------------------------------------------------------------------------

// A menu bar of one line: one that wraps is twice a line's height, which at 96 dpi the system
// metrics give and at other dpis scales with the menu's font.
void oneLineBar(int bar, int dpi, const std::string& lineFile) {
    std::ifstream in(lineFile);
    int line96 = 0;
    if (!(in >> line96) || line96 <= 0) {
        fail("no menu line height in " + lineFile);
    }
    if (2 * 96 * bar >= 3 * dpi * line96) {
        fail(std::to_string(dpi) + " dpi: the menu bar is " + std::to_string(bar) +
             " pixels high, a line " + std::to_string(line96) + " at 96 dpi: wrapped");
    }
}

void windowCheck(Window window, const Scale& s, const std::string& lineFile) {
    const std::string at = std::to_string(s.dpi) + " dpi";
    const std::optional<Place> place = placeOf(window);
    if (!place) {
        fail(at + ": no window");
    }
    const Board board = waitBoard(window, s, 10, at);
    // The menu bar is inside the X window, above the client area.
    const int bar = board.y - s.boardTop;
    if (place->width != s.clientWidth) {
        fail(at + ": client width " + std::to_string(place->width) + ", not " +
             std::to_string(s.clientWidth));
    }
    if (board.x != s.boardLeft) {
        fail(at + ": board at x " + std::to_string(board.x) + ", not " +
             std::to_string(s.boardLeft));
    }
    if (place->height - bar != s.clientHeight) {
        fail(at + ": client height " + std::to_string(place->height - bar) + ", not " +
             std::to_string(s.clientHeight));
    }
    oneLineBar(bar, s.dpi, lineFile);
    // Where whole blocks leave a margin in a cell, it is the picture's white.
    for (int i = 0; i < 9; ++i) {
        const std::uint32_t corner =
            board.image.at(board.x + i % 3 * s.pitch, board.y + i / 3 * s.pitch);
        if (corner != 0xFFFFFF) {
            fail(at + ": cell " + std::to_string(tovrin::test::kCellNumbers[i]) + "'s corner is " +
                 rgbText(corner) + ", not white");
        }
    }
    ok(at + ": client " + std::to_string(s.clientWidth) + "x" + std::to_string(s.clientHeight) +
       ", menu bar of one line, cells of " + std::to_string(s.pitch) + " pixels exact to the " +
       "picture table in " + std::to_string(s.block) + "x" + std::to_string(s.block) +
       " blocks: " + shownText(board.shown));
}

// Within a pixel of the middle of the screen, by the outer size.
bool centred(const Place& place, const std::vector<long>& frame) {
    const int screenWidth = DisplayWidth(display(), DefaultScreen(display()));
    const int screenHeight = DisplayHeight(display(), DefaultScreen(display()));
    const long outerWidth = place.width + frame[0] + frame[1];
    const long outerHeight = place.height + frame[2] + frame[3];
    return std::abs(place.x - frame[0] - (screenWidth - outerWidth) / 2) <= 1 &&
           std::abs(place.y - frame[2] - (screenHeight - outerHeight) / 2) <= 1;
}

void frameCheck(Window window) {
    const std::optional<Place> place = placeOf(window);
    const std::vector<long> frame = frameExtents(window);
    if (!place) {
        fail("no window");
    }
    if (frame[2] <= frame[0]) {
        fail("no title bar: frame " + std::to_string(frame[0]) + " " + std::to_string(frame[2]));
    }
    if (!centred(*place, frame)) {
        fail("window at (" + std::to_string(place->x - frame[0]) + ", " +
             std::to_string(place->y - frame[2]) + "), not centred");
    }
    const long decor = decorations(window);
    if ((decor & 0x8) == 0 || (decor & 0x60) != 0) {
        fail("decorations " + std::to_string(decor) + ": want a title, no minimise or maximise");
    }
    ok("window '" + nameOf(window) + "' centred, title bar without minimise or maximise");
}

// The pointer's cursor now, and whether its pixels are the author dialog's cursor.
std::string cursorNow(bool& own) {
    XFixesCursorImage* shown = XFixesGetCursorImage(display());
    if (shown == nullptr) {
        fail("no cursor image");
    }
    const tovrin::PixelImage want = tovrin::authorCursorImage();
    // Its hot spot is the arrow's tip.
    own = shown->width == want.width && shown->height == want.height && shown->xhot == 2 &&
          shown->yhot == 0;
    for (int y = 0; own && y < want.height; ++y) {
        for (int x = 0; own && x < want.width; ++x) {
            // Premultiplied ARGB; the cursor's pixels are wholly opaque or wholly transparent.
            const auto got = static_cast<std::uint32_t>(shown->pixels[y * shown->width + x]);
            const std::uint32_t expected = want.pixel(x, y);
            own = (expected >> 24) == 0 ? (got >> 24) == 0 : got == expected;
        }
    }
    const std::string text = std::to_string(shown->width) + "x" + std::to_string(shown->height) +
                             " hot spot " + std::to_string(shown->xhot) + " " +
                             std::to_string(shown->yhot);
    XFree(shown);
    return text;
}

void dialogCheck(const std::string& what) {
    const Window dialog = theDialog(what);
    sleepFor(0.3);
    const std::optional<Place> place = placeOf(dialog);
    if (!place) {
        fail(what + ": the dialog went");
    }
    if (place->width != 241 || place->height != 95) {
        fail(what + ": dialog client " + std::to_string(place->width) + "x" +
             std::to_string(place->height) + ", not 241x95");
    }
    const std::vector<long> frame = frameExtents(dialog);
    if (frame[1] != frame[0] || frame[2] != frame[0] || frame[3] != frame[0]) {
        fail(what + ": dialog frame " + std::to_string(frame[0]) + " " + std::to_string(frame[1]) +
             " " + std::to_string(frame[2]) + " " + std::to_string(frame[3]) + ": a title bar?");
    }
    if ((decorations(dialog) & 0x8) != 0) {
        fail(what + ": dialog asks for a title");
    }
    if (!centred(*place, frame)) {
        fail(what + ": dialog at (" + std::to_string(place->x) + ", " + std::to_string(place->y) +
             "), not centred");
    }
    const std::optional<Rgb> image = grab(dialog);
    if (!image) {
        fail(what + ": no pixels of the dialog");
    }
    for (const auto& [x, y] : {std::pair{6, 6}, {234, 88}, {60, 80}, {200, 40}}) {
        if (image->at(x, y) != 0x00C0C0) {
            fail(what + ": dialog face at (" + std::to_string(x) + ", " + std::to_string(y) +
                 ") is " + rgbText(image->at(x, y)) + ", not teal");
        }
    }
    // The hand-drawn cursor with its hot spot at the arrow's tip, over the face, a label and OK.
    for (const auto& [x, y] : {std::pair{200, 40}, {20, 20}, {120, 60}}) {
        XWarpPointer(display(), None, dialog, 0, 0, 0, 0, x, y);
        XSync(display(), False);
        sleepFor(0.2);
        bool own = false;
        const std::string cursor = cursorNow(own);
        if (!own) {
            fail(what + ": cursor at (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                 cursor + ", not the dialog's own");
        }
    }
    ok(what + " opens the author dialog: 241x95, centred, teal, no title bar, its own cursor");
}

// The open Game menu's items, top to bottom, each the rows and columns its text and marks take:
// ink is black (enabled) or grey (greyed) on white, which separators and the border are not.
struct MenuBand {
    int top = 0, bottom = 0; // rows, bottom exclusive
    bool black = false, grey = false;
    int left = 0; // the first inked column
    bool inkLeftOf(const Rgb& image, int column) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = 1; x < column; ++x) {
                if (image.at(x, y) == 0x000000) {
                    return true;
                }
            }
        }
        return false;
    }
};
struct OpenMenu {
    Rgb image;
    std::vector<MenuBand> items;
};

OpenMenu openMenu(Window window, const std::string& what) {
    const Window popup = popupMenu(window);
    sleepFor(0.3);
    const std::optional<Rgb> image = grab(popup);
    if (!image || image->height < 4) {
        fail(what + ": no pixels of the Game menu");
    }
    OpenMenu menu{*image, {}};
    for (int y = 1; y + 1 < image->height; ++y) {
        std::optional<int> left;
        bool black = false, grey = false;
        for (int x = 1; x + 1 < image->width; ++x) {
            const std::uint32_t c = image->at(x, y);
            if (c == 0x000000 || c == 0x808080) {
                left = left ? std::min(*left, x) : x;
                black = black || c == 0x000000;
                grey = grey || c == 0x808080;
            }
        }
        if (!left) {
            continue;
        }
        // A row inked within two rows of the last belongs to the same item: an access key's
        // underline stands a row below its letter; items stand five or more rows apart.
        if (!menu.items.empty() && y - menu.items.back().bottom <= 2) {
            MenuBand& band = menu.items.back();
            band.bottom = y + 1;
            band.black = band.black || black;
            band.grey = band.grey || grey;
            band.left = std::min(band.left, *left);
        } else {
            menu.items.push_back({y, y + 1, black, grey, *left});
        }
    }
    return menu;
}

// WANT lists the first items, each "enabled" (text in black) or "greyed" (in grey only).
void menuCheck(Window window, const std::string& want, const std::string& what) {
    const OpenMenu menu = openMenu(window, what);
    std::istringstream words(want);
    std::string word, items;
    std::size_t i = 0;
    for (; words >> word; ++i) {
        const MenuBand* band = i < menu.items.size() ? &menu.items[i] : nullptr;
        items += std::string(i == 0 ? "" : " ") + (band == nullptr ? "none"
                                                   : band->black   ? "enabled"
                                                   : band->grey    ? "greyed"
                                                                   : "?");
    }
    if (items != want) {
        fail(what + ": the Game menu shows '" + items + "', expected '" + want + "'");
    }
    ok(what + ": the Game menu's first " + std::to_string(i) + " items " + items);
}

// The Game menu's radio and check items, the difficulties and Sound. WANT names the checked ones
// as the menu shows them, "Any Sound"; a check is ink left of where Undo's text starts, Undo being
// never checked.
void checksCheck(Window window, const std::string& want, const std::string& what) {
    using namespace tovrin::controls;
    const OpenMenu menu = openMenu(window, what);
    if (menu.items.size() != kGameMenuSize) {
        std::string rows;
        for (const MenuBand& band : menu.items) {
            rows += " " + std::to_string(band.top) + "-" + std::to_string(band.bottom);
        }
        fail(what + ": the Game menu shows " + std::to_string(menu.items.size()) +
             " items, expected " + std::to_string(kGameMenuSize) + ": rows" + rows);
    }
    const int textLeft = menu.items.front().left;
    std::string checked;
    for (std::size_t i = 0; i < kGameMenuSize; ++i) {
        if (kGameMenu[i].kind != MenuKind::Command &&
            menu.items[i].inkLeftOf(menu.image, textLeft - 1)) {
            checked +=
                (checked.empty() ? "" : " ") + plainCaption(tovrin::i18n::tr(kGameMenu[i].caption));
        }
    }
    if (checked != want) {
        fail(what + ": the Game menu checks '" + checked + "', expected '" + want + "'");
    }
    ok(what + ": the Game menu checks " + checked);
}

// Where a time stands in a caption the test cannot know it for: "0:07", "12:30", "1:00:05".
constexpr const char* kAnyTime = "{time}";

bool isTime(const std::string& text) {
    std::size_t colons = 0, digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ':') {
            if (digits == 0 || (colons > 0 && digits != 2)) {
                return false;
            }
            ++colons;
            digits = 0;
        } else if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return colons >= 1 && colons <= 2 && digits == 2;
}

// TEXT, where kAnyTime stands for any time.
bool captionIs(const std::string& got, const std::string& want) {
    const std::size_t at = want.find(kAnyTime);
    if (at == std::string::npos) {
        return got == want;
    }
    const std::string before = want.substr(0, at);
    const std::string after = want.substr(at + std::string(kAnyTime).size());
    return got.size() > before.size() + after.size() &&
           got.compare(0, before.size(), before) == 0 &&
           got.compare(got.size() - after.size(), after.size(), after) == 0 &&
           isTime(got.substr(before.size(), got.size() - before.size() - after.size()));
}

void captionCheck(Window window, const std::string& want) {
    std::string got;
    if (!within(2, [&] { return captionIs(got = nameOf(window), want); })) {
        fail("caption '" + got + "', expected '" + want + "'");
    }
    ok("the caption says '" + want + "'");
}

// "X Y WINDOW" of a point to click.
void point(Window window, const Scale& s, const std::vector<std::string>& where) {
    const std::string what = where.empty() ? "" : where[0];
    const int arg = where.size() == 2 ? number(where[1]) : 0;
    Window in = window;
    int x = 0, y = 0;
    if (what == "item" && where.size() == 2) {
        in = popupMenu(window);
        const OpenMenu menu = openMenu(window, "item " + where[1]);
        if (arg < 0 || static_cast<std::size_t>(arg) >= menu.items.size()) {
            fail("the Game menu has no item " + where[1]);
        }
        const MenuBand& band = menu.items[static_cast<std::size_t>(arg)];
        x = 30;
        y = (band.top + band.bottom) / 2;
    } else if (what == "ok" && where.size() == 1) {
        in = theDialog("OK");
        x = 120;
        y = 60;
    } else {
        // The menu bar is inside the X window, above the client area that `window` checks; the
        // board may be hidden under the dialog.
        const std::optional<Place> game = placeOf(window);
        if (!game) {
            fail("no game window");
        }
        const int bar = game->height - s.clientHeight;
        const int left = s.boardLeft, top = bar + s.boardTop;
        if ((what == "cell" || what == "uncovered") && where.size() == 2 &&
            tovrin::test::isCellNumber(arg)) {
            x = left + arg % 5 * s.pitch + s.pitch / 2;
            y = top + (arg / 5 - 1) * s.pitch + s.pitch / 2;
            if (what == "uncovered") {
                y = top + (arg / 5 - 1) * s.pitch + 6;
                const std::optional<Place> dialog = placeOf(theDialog("uncovered"));
                if (!dialog || game->y + y >= dialog->y) {
                    fail("cell " + where[1] + " is under the dialog");
                }
            }
        } else if ((what == "author" || what == "game") && where.size() == 1) {
            // "Author", then "Game", at the left of the bar above the client area.
            x = what == "author" ? 20 : 75;
            y = bar / 2;
        } else if ((what == "mix" || what == "exit") && where.size() == 1 && s.dpi == 96) {
            // Mix at 960, 3480 twips and Exit at 2760, 3480, both 1215 x 495: 81 x 33 pixels.
            x = what == "mix" ? 64 + 40 : 184 + 40;
            y = bar + 232 + 16;
        } else {
            fail("no such point");
        }
    }
    std::printf("%d %d %lu\n", x, y, static_cast<unsigned long>(in));
}

// --- The hint ----------------------------------------------------------------------------------

int hint(const Shown& board, const std::string& heardFile, const std::string& framesFile) {
    std::ifstream heard(heardFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(heard, line);) {
        if (line.rfind("cell ", 0) == 0) {
            lines.push_back(line);
        }
    }
    if (lines.size() != 1) {
        fail("Ctrl+H: " + std::to_string(lines.size()) + " descriptions heard, not 1");
    }
    const int cell = std::atoi(lines[0].c_str() + 5);
    if (!tovrin::test::slides(board, cell)) {
        fail("Ctrl+H: a hint at cell " + std::to_string(cell) + ", whose tile cannot slide");
    }
    const std::string want = hintText(board, cell);
    if (lines[0] != "cell " + std::to_string(cell) + ": description \"" + want + "\"") {
        fail("Ctrl+H: heard '" + lines[0] + "', want '" + want + "'");
    }
    if (fewest(tovrin::test::slid(board, cell)) != fewestOrFail(board) - 1) {
        fail("Ctrl+H: the hint is not a shortest way");
    }
    // A blink: a frame with the cell blank, then one with its picture again.
    Shown blinked = board;
    blinked[static_cast<std::size_t>(tovrin::test::slot(cell))] = 0;
    std::ifstream frames(framesFile);
    bool blank = false, back = false;
    for (std::string line; std::getline(frames, line);) {
        const std::optional<Shown> frame = tovrin::test::parseShown(line);
        blank = blank || frame == blinked;
        back = back || (blank && frame == board);
    }
    if (!back) {
        fail("Ctrl+H: no blink of cell " + std::to_string(cell) +
             " between blank and its picture in " + framesFile);
    }
    std::printf("%d\n", cell);
    return 0;
}

// The X keysym of a caption's access key, which xdotool types: the letter itself where it is
// ASCII, else the keysym that X's own table gives the letter ("Cyrillic_es" for U+0441), which
// a layout for that script has, where a Unicode keysym would reach Wine as no letter.
int accessKeysym(const char* caption) {
    const char32_t key = tovrin::controls::accessKey(tovrin::i18n::tr(caption));
    if (key < 0x80) {
        std::printf("%c\n", static_cast<char>(key));
        return 0;
    }
    char unicode[16];
    std::snprintf(unicode, sizeof(unicode), "/* U+%04X ", static_cast<unsigned>(key));
    std::ifstream table("/usr/include/X11/keysymdef.h");
    for (std::string line; std::getline(table, line);) {
        if (line.rfind("#define XK_", 0) == 0 && line.find(unicode) != std::string::npos) {
            std::printf("%s\n", line.substr(11, line.find_first_of(" \t", 11) - 11).c_str());
            return 0;
        }
    }
    fail(std::string("no keysym for the access key of ") + caption);
}

std::vector<std::string> rest(int argc, char* argv[], int from) {
    return std::vector<std::string>(argv + from, argv + argc);
}

} // namespace

int main(int argc, char* argv[]) {
    // The language the game is to speak, set by the test beside the locale.
    const char* language = std::getenv("TOVRIN_TEST_LANGUAGE");
    tovrin::i18n::setLanguage(language != nullptr ? language : "en");
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "languages" && argc == 2) {
        for (std::string_view name : tovrin::i18n::languages()) {
            std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
        }
        return 0;
    }
    if (command == "key" && argc == 3) {
        // An item of the Game menu by its name without "Mnu", in lower case: "undo", "hard".
        const std::string which = argv[2];
        using namespace tovrin::controls;
        for (const MenuItem& item : kGameMenu) {
            std::string name = item.name + 3;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (which == name) {
                return accessKeysym(item.caption);
            }
        }
        return accessKeysym(which == "mix"     ? kCmdMix.caption
                            : which == "reset" ? kCmdReset.caption
                            : which == "yes"   ? kResetYes
                                               : kMenuGame);
    }
    const auto args = [argc](int n) { return argc == n + 2; };
    if (command == "wm" && args(0)) {
        if (!within(5, [] {
                return !cardinals(DefaultRootWindow(display()), "_NET_SUPPORTING_WM_CHECK").empty();
            })) {
            fail("no window manager");
        }
        return 0;
    }
    if (command == "ready" && args(1)) {
        const std::string file = argv[2];
        if (!within(10, [&] {
                std::ifstream in(file);
                for (std::string line; std::getline(in, line);) {
                    if (line == "ready") {
                        return true;
                    }
                }
                return false;
            })) {
            fail("no 'ready' in " + file);
        }
        return 0;
    }
    if (command == "bells" && args(0)) {
        return bells();
    }
    if (command == "rung" && args(1)) {
        std::printf("%d\n", bellCount(argv[2]));
        return 0;
    }
    if (command == "rang" && args(3)) {
        rang(argv[2], number(argv[3]), argv[4]);
        return 0;
    }
    if (command == "close" && args(1)) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = windowId(argv[2]);
        e.xclient.message_type = XInternAtom(display(), "_NET_CLOSE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = CurrentTime;
        e.xclient.data.l[1] = 2; // from a pager or tool, as the close box is not ours to click
        XSendEvent(display(), DefaultRootWindow(display()), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XSync(display(), False);
        return 0;
    }
    if (command == "board" && args(3)) {
        std::printf(
            "%s\n",
            shownText(waitBoard(windowId(argv[2]), scale(argv[3]), 10, argv[4]).shown).c_str());
        return 0;
    }
    if (command == "expect" && (args(6) || args(7))) {
        expect(windowId(argv[2]), scale(argv[3]), argv[4], shown(argv[5]), number(argv[6]), argv[7],
               args(7) ? seconds(argv[8]) : 4);
        return 0;
    }
    if (command == "changed" && args(5)) {
        const std::optional<Shown> now =
            changed(windowId(argv[2]), scale(argv[3]), shown(argv[4]), seconds(argv[5]), argv[6]);
        if (!now) {
            fail(std::string(argv[6]) + ": the board stayed '" + argv[4] + "'");
        }
        std::printf("%s\n", shownText(*now).c_str());
        return 0;
    }
    if (command == "steady" && args(4)) {
        std::printf("%s\n",
                    shownText(steady(windowId(argv[2]), scale(argv[3]), seconds(argv[4]), argv[5]))
                        .c_str());
        return 0;
    }
    if (command == "solving" && args(4)) {
        const Window window = windowId(argv[2]);
        const Scale& s = scale(argv[3]);
        const std::string what = argv[5];
        const std::optional<Shown> first = changed(window, s, shown(argv[4]), 5, what);
        if (!first) {
            fail(what + ": Solve made no move");
        }
        if (*first == tovrin::test::kSolvedShown) {
            fail(what + ": Solve made every move at once");
        }
        const std::optional<Shown> second = changed(window, s, *first, 1, what);
        std::printf("%s\n", shownText(second.value_or(*first)).c_str());
        return 0;
    }
    if (command == "frames" && args(3)) {
        const Window window = windowId(argv[2]);
        const Scale& s = scale(argv[3]);
        // As fast as the pixels come: a phase of the hint's blink is short.
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds(argv[4]));
        std::optional<Shown> last;
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<Board> board = readBoard(window, s);
            if (board && board->shown != last) {
                last = board->shown;
                std::printf("%s\n", shownText(*last).c_str());
            }
        }
        return 0;
    }
    if (command == "fresh" && args(3)) {
        fresh(shown(argv[2]), number(argv[3]), argv[4]);
        return 0;
    }
    if (command == "window" && args(3)) {
        windowCheck(windowId(argv[2]), scale(argv[3]), argv[4]);
        return 0;
    }
    if (command == "frame" && args(1)) {
        frameCheck(windowId(argv[2]));
        return 0;
    }
    if (command == "dialog" && args(1)) {
        dialogCheck(argv[2]);
        return 0;
    }
    if (command == "nodialog" && args(1)) {
        if (!within(5, [] { return dialogs().empty(); })) {
            fail(std::string(argv[2]) + " leaves the author dialog open");
        }
        return 0;
    }
    if (command == "cursor" && args(2) && argv[2] == std::string("other")) {
        bool own = false;
        const std::string cursor = cursorNow(own);
        if (own) {
            fail(std::string(argv[3]) + ": the dialog's cursor outlives the dialog");
        }
        ok(std::string(argv[3]) + ": the pointer's cursor is no longer the dialog's");
        return 0;
    }
    if (command == "menu" && args(3)) {
        menuCheck(windowId(argv[2]), argv[3], argv[4]);
        return 0;
    }
    if (command == "checks" && args(3)) {
        checksCheck(windowId(argv[2]), argv[3], argv[4]);
        return 0;
    }
    if (command == "caption" && args(2)) {
        captionCheck(windowId(argv[2]), argv[3]);
        return 0;
    }
    if (command == "point" && argc >= 5) {
        point(windowId(argv[2]), scale(argv[3]), rest(argc, argv, 4));
        return 0;
    }
    if (command == "slid" && argc >= 4) {
        std::printf("%s\n", shownText(play(shown(argv[2]), rest(argc, argv, 3))).c_str());
        return 0;
    }
    if (command == "solve" && args(1)) {
        printCells(solution(shown(argv[2])));
        return 0;
    }
    if (command == "fewest" && args(1)) {
        std::printf("%d\n", fewestOrFail(shown(argv[2])));
        return 0;
    }
    if (command == "stray" && args(1)) {
        printCells(stray(shown(argv[2])));
        return 0;
    }
    if ((command == "solvedcaption" || command == "solvedtext") && argc >= 3) {
        // "--mixed easy" for a mix of a chosen difficulty, which the count names; "--ms MS" for
        // the game's time (0 by default), "--ms any" where the test cannot know it; "--best" for
        // a game that made a new best.
        int from = 2;
        tovrin::Difficulty mixed = tovrin::Difficulty::Any;
        std::int64_t ms = 0;
        bool anyTime = false, best = false;
        for (; from + 1 < argc && std::string(argv[from]).rfind("--", 0) == 0; ++from) {
            const std::string option = argv[from];
            if (option == "--best") {
                best = true;
            } else if (option == "--mixed" && from + 2 < argc) {
                mixed = tovrin::settings::difficultyFrom(argv[++from]);
                if (tovrin::settings::difficultyText(mixed) != argv[from]) {
                    fail(std::string("no difficulty '") + argv[from] + "'");
                }
            } else if (option == "--ms" && from + 2 < argc) {
                anyTime = argv[++from] == std::string("any");
                // A time no game here takes stands for it, to be found again below.
                ms = anyTime ? std::int64_t{359'999'000} : number(argv[from]);
            } else {
                fail("no option " + option);
            }
        }
        const std::vector<std::string> cells = rest(argc, argv, from + 1);
        const Shown start = shown(argv[from]);
        const int moves = static_cast<int>(cells.size()) + fewestOrFail(play(start, cells));
        std::string text =
            tovrin::controls::solvedText(moves, fewestOrFail(start), mixed, ms, best);
        if (anyTime) {
            const std::string time = tovrin::controls::durationText(ms);
            text.replace(text.find(time), time.size(), kAnyTime);
        }
        if (command == "solvedcaption") {
            text = std::string(tovrin::controls::kFormCaption) + " - " + text;
        }
        std::printf("%s\n", text.c_str());
        return 0;
    }
    if (command == "hinttext" && args(2)) {
        std::printf("%s\n", hintText(shown(argv[2]), number(argv[3])).c_str());
        return 0;
    }
    if (command == "hint" && args(3)) {
        return hint(shown(argv[2]), argv[3], argv[4]);
    }
    std::cerr << "usage: see the top of winprobe.cpp\n";
    return 2;
}
