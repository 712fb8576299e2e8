// Draws the board pictures from their geometry and from pixel-art numerals, so they are the
// same pixels on every machine whatever fonts it has.
#include "pictures.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace tovrin {
namespace {

// Rendered from packaging/icons/org.example.Tovrin.svg by scripts/make-icons.sh: text that
// shows its pixels in a diff, read below without any image library.
#include "icons/tovrin_icon_128.xpm"
#include "icons/tovrin_icon_48.xpm"

// Colours are 32-bit ARGB with alpha in the top byte. A pixel of 0 is fully transparent.
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlueViolet = 0xFF4000FF;
constexpr std::uint32_t kLightBlue = 0xFFC0C0FF;

// Numerals 1..8, 10 x 16 pixels each, drawn by hand in a serif style.
constexpr int kGlyphWidth = 10;
// Each glyph row is a string of kGlyphWidth characters: '#' is ink, and anything else leaves the
// picture as it is.
constexpr int kGlyphHeight = 16;
using Glyph = std::array<const char*, kGlyphHeight>;

// Indexed by the numeral minus one: kNumerals[0] draws 1 and kNumerals[7] draws 8.
constexpr std::array<Glyph, 8> kNumerals = {{
    {"....##....", "..####....", ".#..##....", "....##....", "....##....", "....##....",
     "....##....", "....##....", "....##....", "....##....", "....##....", "....##....",
     "....##....", "....##....", "...####...", "..######.."},
    {"..######..", ".##....##.", "##......##", "##......##", "........##", ".......##.",
     "......##..", ".....##...", "....##....", "...##.....", "..##......", ".##.......",
     "##.......#", "##......##", "##########", "##########"},
    {"..######..", ".##....##.", "##......##", "........##", "........##", ".......##.",
     "...#####..", "......###.", "........##", "........##", "........##", "........##",
     "##......##", "##......##", ".##....##.", "..######.."},
    {"......##..", ".....###..", "....####..", "....#.##..", "...#..##..", "..##..##..",
     "..#...##..", ".#....##..", "##....##..", "##########", "##########", "......##..",
     "......##..", "......##..", "......##..", "....######"},
    {".#########", ".#########", ".##.......", ".##.......", ".##.......", ".##.####..",
     ".###...##.", "........##", "........##", "........##", "........##", "........##",
     "##......##", "##......##", ".##....##.", "..######.."},
    {"....####..", "...##.....", "..##......", ".##.......", "##........", "##........",
     "##.#####..", "###....##.", "##......##", "##......##", "##......##", "##......##",
     "##......##", "##......##", ".##....##.", "..######.."},
    {"##########", "##########", "#.......##", "........##", ".......##.", ".......##.",
     "......##..", "......##..", ".....##...", ".....##...", "....##....", "....##....",
     "....##....", "...##.....", "...##.....", "...##....."},
    {"..######..", ".##....##.", "##......##", "##......##", "##......##", ".##....##.",
     "..######..", ".##....##.", "##......##", "##......##", "##......##", "##......##",
     "##......##", "##......##", ".##....##.", "..######.."},
}};

// The glyph's top-left corner: centred on the picture.
constexpr int kGlyphLeft = (kPictureSize - kGlyphWidth) / 2;
// Integer halving, so an odd difference puts the spare pixel on the right or at the bottom.
constexpr int kGlyphTop = (kPictureSize - kGlyphHeight) / 2;

PixelImage filled(int width, int height, std::uint32_t colour) {
    PixelImage image;
    image.width = width;
    image.height = height;
    // Row-major, one colour for every pixel. The product is taken in size_t, not int.
    image.argb.assign(std::size_t(width) * std::size_t(height), colour);
    return image;
}

void setPixel(PixelImage& image, int x, int y, std::uint32_t colour) {
    // Has no bounds check: callers keep x within 0..width-1 and y within 0..height-1.
    image.argb[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = colour;
}

// A double-headed arrow along the line `middle`: a shaft 3 pixels thick between the tips
// `first` and `last`, and at each end a head 5 pixels deep and 9 pixels across at its base.
// `plot` takes (position along the arrow, position across it), so one routine draws both axes.
template <typename Plot> void drawArrow(int middle, int first, int last, Plot plot) {
    // The shaft covers each position strictly between the tips and is three wide, centred on
    // `middle`.
    for (int along = first + 1; along < last; ++along) {
        for (int across = middle - 1; across <= middle + 1; ++across) {
            plot(along, across);
        }
    }
    // At depth d the head spans 2d+1 positions, from 1 at the tip to 9 at depth 4. With first = 2,
    // the near head covers along 2 to 6, overlapping the shaft.
    for (int depth = 0; depth < 5; ++depth) {
        for (int across = middle - depth; across <= middle + depth; ++across) {
            plot(first + depth, across);
            plot(last - depth, across);
        }
    }
}

// `tile` must be 1 to 8, since it selects kNumerals[tile - 1].
void drawNumeral(PixelImage& image, int tile) {
    const Glyph& glyph = kNumerals[tile - 1];
    for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
            if (glyph[row][column] == '#') {
                // Only ink pixels are written, so the white background and any arrows show through
                // around the strokes.
                setPixel(image, kGlyphLeft + column, kGlyphTop + row, kBlack);
            }
        }
    }
}

// The author dialog's cursor: an arrow pointer whose tip is the hot spot, over the letters
// "WoW" written by hand. K black, W white, S silver, Y yellow, D dark yellow, . transparent.
constexpr std::array<const char*, 32> kAuthorCursor = {
    "..K.............................", "..KK............................",
    "..KWK...........................", "..KWSK..........................",
    "..KWSSK.........................", "..KWSSSK........................",
    "..KWKKKK........................", "DDKK.........................DDD",
    "DYDD......DDD......DDDD......DYY", "DYYD.....DDYD......DYYD......DYY",
    "DYYD.....DYYD......DYYD......DYY", "DYYD.....DYYD......DYYD......DYD",
    "DYYD.....DYYD......DDYDD....DDYD", "DYYD.....DYYD.......DYYD....DYYD",
    "DYYD.....DYYD.......DYYD....DYYD", "DDYD.....DYYD.......DYYDDDD.DYYD",
    ".DYDDDDD.DYYD.......DYYDDYDDDYYD", ".DYYDDYDDDYDD.......DYYDDYYDDYYD",
    ".DYYDDYYDYYD.DDDDDD.DYYDDYYDDYYD", ".DYYDYYYDYYDDDYYYYDDDYYDDYYDDYDD",
    ".DYYDYYYDYYDDYYYDYYDDDYDYYYDDYD.", ".DYYDYYYDYYDDYYDDDYYDDYYYYYYYYD.",
    ".DYYDYYYDYYDDYYD.DYYDDYYYYYYYYD.", ".DYYDYDYYYYDDYDD.DDYDDYYYYYYYYD.",
    ".DDYYYDYYYDDDYDD.DDYDDYYYYYYYYD.", "..DYYYDYYYD.DYYD.DYYDDYYYDDYYYD.",
    "..DYYYDYYYD.DYYDDDYYDDYYYDDYYYD.", "..DYYYDDYYD.DDYYDYYYDDYYYDDYYDD.",
    "..DYYDDDYYD..DDYYYYDDDDYYDDYYD..", "..DYYD.DYYD...DDDDDD..DYYDDYYD..",
    "..DYYD.DYDD...........DYDDDDDD..", "..DDDD.DDD............DDD.......",
};

// Reads the XPM text that scripts/make-icons.sh writes: one "width height colours chars"
// line, the colour lines ("#RRGGBB", "None" or one of the few names ImageMagick uses), then
// the pixel rows. Text it cannot read gives a null image, which the icon test catches.
PixelImage fromXpm(const char* const* xpm) {
    int values[4] = {};
    const std::string_view header = xpm[0];
    const char* next = header.data();
    for (int& value : values) {
        while (next < header.data() + header.size() && *next == ' ') {
            ++next;
        }
        // from_chars stops at the first non-digit, and the loop skips the spaces before the next
        // value. A negative number reads here and is rejected below.
        const auto [end, error] = std::from_chars(next, header.data() + header.size(), value);
        if (error != std::errc{}) {
            return {};
        }
        next = end;
    }
    const auto [width, height, colours, chars] = values;
    // A pixel key is 1 to 4 characters. Without this, a zero key length would match every pixel.
    if (width <= 0 || height <= 0 || chars <= 0 || chars > 4) {
        return {};
    }
    struct Entry {
        std::string_view key;
        std::uint32_t colour;
    };
    std::vector<Entry> table;
    for (int i = 1; i <= colours; ++i) {
        const std::string_view line = xpm[i];
        // The key is the first `chars` characters and may itself be a blank, so " c " is only
        // looked for after it.
        const std::size_t c = line.find(" c ", std::size_t(chars));
        if (line.size() < std::size_t(chars) || c == std::string_view::npos) {
            return {};
        }
        std::string_view value = line.substr(c + 3);
        while (!value.empty() && value.back() == ' ') {
            value.remove_suffix(1);
        }
        std::uint32_t colour = 0;
        // Six hex digits are read in base 16, then alpha is forced to opaque: "#4000FF" gives
        // 0xFF4000FF.
        if (value.size() == 7 && value[0] == '#') {
            const auto [end, error] =
                std::from_chars(value.data() + 1, value.data() + value.size(), colour, 16);
            if (error != std::errc{} || end != value.data() + value.size()) {
                return {};
            }
            colour |= kOpaque;
        } else if (value == "None") {
            colour = 0;
        } else if (value == "black") {
            colour = kBlack;
        } else if (value == "white") {
            colour = kWhite;
        } else if (value == "red") {
            colour = kRed;
        } else {
            return {};
        }
        // The key is kept as a view into the XPM text, which is static data.
        table.push_back({line.substr(0, std::size_t(chars)), colour});
    }
    // Starts fully transparent. Each pixel is then set, and any key missing from the table
    // discards the whole image.
    PixelImage image = filled(width, height, 0);
    for (int y = 0; y < height; ++y) {
        // The pixel rows follow the header line and the `colours` colour lines.
        const std::string_view row = xpm[1 + colours + y];
        // A row may be longer than width times chars; the extra characters are ignored.
        if (row.size() < std::size_t(width) * std::size_t(chars)) {
            return {};
        }
        for (int x = 0; x < width; ++x) {
            const std::string_view key =
                row.substr(std::size_t(x) * std::size_t(chars), std::size_t(chars));
            std::size_t i = 0;
            // A linear search. If a key appears twice, the first entry wins.
            while (i < table.size() && table[i].key != key) {
                ++i;
            }
            if (i == table.size()) {
                return {};
            }
            setPixel(image, x, y, table[i].colour);
        }
    }
    return image;
}

} // namespace

PixelImage boardPicture(int k) {
    // Only 0 to 17 are drawn: 0 is plain white, odd and even values 1 to 16 are arrows with a
    // numeral, and 17 is the cross.
    if (k < 0 || k > 17) {
        return {};
    }
    PixelImage image = filled(kPictureSize, kPictureSize, kWhite);
    if (k == 17) {
        // Two light-blue diagonals of 16 pixels, from (8,8) to (23,23) and from (23,8) to (8,23),
        // plus a single pixel at (31,31).
        for (int i = 0; i < 16; ++i) {
            setPixel(image, 8 + i, 8 + i, kLightBlue);
            setPixel(image, 23 - i, 8 + i, kLightBlue);
        }
        setPixel(image, 31, 31, kLightBlue);
    } else if (k % 2 == 1) {
        // The lambda takes (along, across) as (x, y), so the arrows run across rows 6 and 25 from
        // x=2 to x=29. The numeral is (k+1)/2: k=3 gives 2 and k=15 gives 8.
        for (int middle : {6, 25}) {
            drawArrow(middle, 2, 29, [&](int x, int y) { setPixel(image, x, y, kRed); });
        }
        drawNumeral(image, (k + 1) / 2);
    } else if (k > 0) {
        // The lambda takes (along, across) as (y, x), so the arrows run down columns 6 and 25 from
        // y=3 to y=28, one pixel shorter at each end. The numeral is k/2: k=2 gives 1 and k=16
        // gives 8.
        for (int middle : {6, 25}) {
            drawArrow(middle, 3, 28, [&](int y, int x) { setPixel(image, x, y, kBlueViolet); });
        }
        drawNumeral(image, k / 2);
    }
    return image;
}

PixelImage authorCursorImage() {
    PixelImage image = filled(32, 32, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint32_t colour = 0;
            // '.' matches no case, so those pixels keep colour 0, which is transparent.
            switch (kAuthorCursor[y][x]) {
            case 'K':
                colour = kBlack;
                break;
            case 'W':
                colour = kWhite;
                break;
            case 'S':
                colour = 0xFFC0C0C0;
                break;
            case 'Y':
                colour = 0xFFFFFF00;
                break;
            case 'D':
                colour = 0xFFBFB800;
                break;
            }
            setPixel(image, x, y, colour);
        }
    }
    return image;
}

// Only 48 and 128 have XPM sources. Any other size gives an empty image rather than a scaled one.
PixelImage tovrinIconImage(int size) {
    switch (size) {
    case 48:
        return fromXpm(tovrin_icon_48);
    case 128:
        return fromXpm(tovrin_icon_128);
    default:
        return {};
    }
}

} // namespace tovrin
