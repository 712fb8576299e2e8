// The pictures built into Tovrin, as plain pixels that each front-end turns into its own
// images: the 18 board pictures, the author dialog's cursor and the program's icon.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovrin {

inline constexpr int kPictureSize = 32;

// Pixels row by row from the top-left, each 0xAARRGGBB (as QRgb). In memory on a
// little-endian machine the bytes are B, G, R, A, as a 32-bit top-down Windows DIB wants.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    bool isNull() const { return argb.empty(); }
    // 0 <= x < width, 0 <= y < height.
    std::uint32_t pixel(int x, int y) const {
        return argb[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// Board picture k, 0 <= k <= 17, 32 x 32 opaque pixels on white: 0 blank, 2t - 1 tile t
// with red left-right arrows, 2t tile t with blue-violet up-down arrows, 17 the completion
// mark. Any other k gives a null image.
PixelImage boardPicture(int k);

// The author dialog's mouse cursor, 32 x 32; transparent pixels have alpha 0. Its hot spot,
// the arrow's tip, is (kAuthorCursorHotX, kAuthorCursorHotY).
PixelImage authorCursorImage();
inline constexpr int kAuthorCursorHotX = 2;
inline constexpr int kAuthorCursorHotY = 0;

// The program's icon at `size` 48 or 128 pixels, with transparency; any other size gives a
// null image.
PixelImage tovrinIconImage(int size);

} // namespace tovrin
