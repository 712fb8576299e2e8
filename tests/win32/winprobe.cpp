// Host-side helper of the Win32 window test: watches the X bell, grabs a window's pixels, asks
// the window manager to close a window, and reads the board back from a screenshot by matching
// every cell to the picture table.
//   winprobe bells                 one line "bell" per XkbBellNotify, after a line "ready"
//   winprobe shot WINDOW FILE.ppm  the window's pixels as a binary PPM
//   winprobe close WINDOW          what the close box does: _NET_CLOSE_WINDOW to the manager
//   winprobe board FILE.ppm BLOCK PITCH
//                                  "x y p5 p6 p7 p10 p11 p12 p15 p16 p17": the top-left of
//                                  the board's cells, PITCH pixels square, and the picture in
//                                  each, its pixels BLOCK x BLOCK squares centred in the cell;
//                                  exit status 1 if no board is found
//   winprobe pixel FILE.ppm X Y    "r g b" of one pixel
//   winprobe solve P5 ... P17      the cells to click, in order, that take the board showing
//                                  pictures P5 ... P17 to the solved one, fewest first; "none"
//                                  if no clicks can (searched with the game's own rules)
//   winprobe menu FILE.ppm N       one word per item of an open menu, its picture cut in N equal
//                                  bands within its border: "enabled" for a band with text in
//                                  black, "greyed" for text in grey only, "?" for neither
//   winprobe cursor                "W H HOTX HOTY same|differs": the pointer's cursor now, and
//                                  whether its pixels are the author dialog's cursor
#include "board.h"
#include "pictures.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Rgb {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

Display* openDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "winprobe: no X display\n";
        std::exit(2);
    }
    return display;
}

int bells() {
    Display* display = openDisplay();
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
        std::cerr << "winprobe: no XKB extension\n";
        return 2;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == event && reinterpret_cast<XkbAnyEvent&>(e).xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}

int shot(Window window, const char* file) {
    Display* display = openDisplay();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return 1;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 1;
    }
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << attributes.width << ' ' << attributes.height << "\n255\n";
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // A 24-bit TrueColor visual, as Xvfb's default screen has.
            const char rgb[3] = {static_cast<char>((p >> 16) & 0xFF),
                                 static_cast<char>((p >> 8) & 0xFF), static_cast<char>(p & 0xFF)};
            out.write(rgb, 3);
        }
    }
    XDestroyImage(image);
    return out ? 0 : 1;
}

int closeWindow(Window window) {
    Display* display = openDisplay();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2; // from a pager or tool, as the close box is not ours to click
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(display, False);
    return 0;
}

bool readPpm(const char* file, Rgb& image) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    if (!in || magic != "P6" || maxValue != 255) {
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(image.width * image.height * 3));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    image.pixels.resize(bytes.size() / 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = (std::uint32_t{bytes[3 * i]} << 16) |
                          (std::uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
    }
    return static_cast<bool>(in);
}

// The picture whose pixels, each a block x block square, fill the image exactly at (x, y);
// -1 if none does.
int matchPicture(const Rgb& image, const std::array<tovrin::PixelImage, 18>& pictures, int x, int y,
                 int block) {
    const int size = tovrin::kPictureSize * block;
    if (x < 0 || y < 0 || x + size > image.width || y + size > image.height) {
        return -1;
    }
    for (int k = 0; k < 18; ++k) {
        bool same = true;
        for (int py = 0; py < size && same; ++py) {
            for (int px = 0; px < size; ++px) {
                const std::uint32_t want =
                    pictures[static_cast<std::size_t>(k)].pixel(px / block, py / block) & 0xFFFFFF;
                if (image.at(x + px, y + py) != want) {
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

int board(const char* file, int block, int pitch) {
    Rgb image;
    if (!readPpm(file, image)) {
        std::cerr << "winprobe: cannot read " << file << "\n";
        return 2;
    }
    std::array<tovrin::PixelImage, 18> pictures;
    for (int k = 0; k < 18; ++k) {
        pictures[static_cast<std::size_t>(k)] = tovrin::boardPicture(k);
    }
    const int margin = (pitch - tovrin::kPictureSize * block) / 2;
    for (int y = 0; y + 3 * pitch <= image.height; ++y) {
        for (int x = 0; x + 3 * pitch <= image.width; ++x) {
            std::array<int, 9> found{};
            bool all = true;
            for (int i = 0; i < 9 && all; ++i) {
                found[static_cast<std::size_t>(i)] =
                    matchPicture(image, pictures, x + pitch * (i % 3) + margin,
                                 y + pitch * (i / 3) + margin, block);
                all = found[static_cast<std::size_t>(i)] >= 0;
            }
            if (all) {
                std::printf("%d %d", x, y);
                for (int k : found) {
                    std::printf(" %d", k);
                }
                std::printf("\n");
                return 0;
            }
        }
    }
    std::printf("none\n");
    return 1;
}

int pixel(const char* file, int x, int y) {
    Rgb image;
    if (!readPpm(file, image) || x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return 2;
    }
    const std::uint32_t p = image.at(x, y);
    std::printf("%u %u %u\n", (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    return 0;
}

int menu(const char* file, int items) {
    Rgb image;
    if (!readPpm(file, image) || items < 1 || image.height < items + 2) {
        return 2;
    }
    const int band = (image.height - 2) / items;
    for (int i = 0; i < items; ++i) {
        bool black = false, grey = false;
        for (int y = 1 + i * band; y < 1 + (i + 1) * band; ++y) {
            for (int x = 1; x + 1 < image.width; ++x) {
                black = black || image.at(x, y) == 0x000000;
                grey = grey || image.at(x, y) == 0x808080;
            }
        }
        std::printf("%s%s", i == 0 ? "" : " ", black ? "enabled" : grey ? "greyed" : "?");
    }
    std::printf("\n");
    return 0;
}

class SilentView : public tovrin::CellView {
public:
    void showPicture(tovrin::Cell, tovrin::Picture) override {}
    void setCellEnabled(tovrin::Cell, bool) override {}
    void beep() override {}
};

int solve(char* pictures[]) {
    // Picture 2t - 1 or 2t is tile t; 0 is the blank.
    std::string start;
    for (int i = 0; i < 9; ++i) {
        const int k = std::atoi(pictures[i]);
        start += k == 0 ? std::string(".") : std::to_string((k + 1) / 2);
        start += i == 8 ? "" : (i % 3 == 2 ? " / " : " ");
    }
    SilentView view;
    tovrin::ClockRandom random;
    tovrin::Board board{view, random};
    if (!board.setLayout(start)) {
        std::cerr << "winprobe: no layout: " << start << "\n";
        return 2;
    }
    // Breadth first, so the path is a shortest one; each layout remembers how it was reached.
    std::unordered_map<std::string, std::pair<std::string, tovrin::Cell>> from{{start, {"", 0}}};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        board.setLayout(at);
        if (board.IsSolved()) {
            std::vector<tovrin::Cell> clicks;
            for (std::string step = at; step != start; step = from[step].first) {
                clicks.insert(clicks.begin(), from[step].second);
            }
            for (tovrin::Cell c : clicks) {
                std::printf("%d ", c);
            }
            std::printf("\n");
            return 0;
        }
        for (tovrin::Cell c : tovrin::kCells) {
            board.setLayout(at);
            board.ClickCell(c);
            if (from.emplace(board.layout(), std::pair{at, c}).second) {
                queue.push_back(board.layout());
            }
        }
    }
    std::printf("none\n");
    return 0;
}

int cursor() {
    Display* display = openDisplay();
    XFixesCursorImage* shown = XFixesGetCursorImage(display);
    if (shown == nullptr) {
        return 2;
    }
    const tovrin::PixelImage want = tovrin::authorCursorImage();
    bool same = shown->width == want.width && shown->height == want.height;
    for (int y = 0; same && y < want.height; ++y) {
        for (int x = 0; same && x < want.width; ++x) {
            // Premultiplied ARGB; the cursor's pixels are wholly opaque or wholly transparent.
            const auto got = static_cast<std::uint32_t>(shown->pixels[y * shown->width + x]);
            const std::uint32_t expected = want.pixel(x, y);
            same = (expected >> 24) == 0 ? (got >> 24) == 0 : got == expected;
        }
    }
    std::printf("%d %d %d %d %s\n", shown->width, shown->height, shown->xhot, shown->yhot,
                same ? "same" : "differs");
    XFree(shown);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "bells" && argc == 2) {
        return bells();
    }
    if (command == "shot" && argc == 4) {
        return shot(std::strtoul(argv[2], nullptr, 0), argv[3]);
    }
    if (command == "close" && argc == 3) {
        return closeWindow(std::strtoul(argv[2], nullptr, 0));
    }
    if (command == "board" && argc == 5) {
        return board(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (command == "pixel" && argc == 5) {
        return pixel(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (command == "solve" && argc == 11) {
        return solve(argv + 2);
    }
    if (command == "menu" && argc == 4) {
        return menu(argv[2], std::atoi(argv[3]));
    }
    if (command == "cursor" && argc == 2) {
        return cursor();
    }
    std::cerr
        << "usage: winprobe bells | shot WINDOW FILE | close WINDOW | board FILE BLOCK PITCH | "
           "pixel FILE X Y | solve P5 ... P17 | menu FILE N | cursor\n";
    return 2;
}
