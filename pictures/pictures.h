// The pictures built into Tovrin: the 18 board pictures and the author dialog's cursor.
#pragma once

#include <QImage>
#include <QPoint>

namespace tovrin {

inline constexpr int kPictureSize = 32;

// Board picture k, 0 <= k <= 17, 32 x 32 pixels on white: 0 blank, 2t - 1 tile t with red
// left-right arrows, 2t tile t with blue-violet up-down arrows, 17 the completion mark.
// Any other k gives a null image.
QImage boardPicture(int k);

// The author dialog's mouse cursor, 32 x 32 with transparency; its hot spot is
// kAuthorCursorHotSpot.
QImage authorCursorImage();
inline constexpr QPoint kAuthorCursorHotSpot{2, 0};

// The program's icon at `size` 48 or 128 pixels, with transparency; any other size gives a
// null image.
QImage tovrinIconImage(int size);

} // namespace tovrin
