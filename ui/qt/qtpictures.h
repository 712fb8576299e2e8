// The core's plain pictures as Qt images.
#pragma once

#include "pictures.h"

#include <QImage>

namespace tovrin {

// Any picture, 32-bit with its transparency; a null PixelImage gives a null QImage.
QImage toQImage(const PixelImage& picture);

// A picture of at most 256 colours as an indexed image, its colour table in the order the
// colours first appear; more colours give a 32-bit image.
QImage toIndexedQImage(const PixelImage& picture);

} // namespace tovrin
