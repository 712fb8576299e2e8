// Copies pixels into images Qt owns, so a picture outlives the PixelImage it came from.
#include "qtpictures.h"

#include <QList>
#include <algorithm>

namespace tovrin {

// A null picture gives a null QImage. Otherwise each pixel is copied in turn, so the image shares
// no memory with `picture`.
QImage toQImage(const PixelImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        // Each Format_ARGB32 scan line holds one 32-bit QRgb per pixel, so the ARGB value can be
        // stored directly.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            line[x] = picture.pixel(x, y);
        }
    }
    return image;
}

QImage toIndexedQImage(const PixelImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    // Colours go into the table in the order they first appear. Once 256 distinct colours are
    // held, Format_Indexed8 has no room for one more, so a 257th new colour switches to the 32-bit
    // copy.
    QList<QRgb> colours;
    for (std::uint32_t colour : picture.argb) {
        if (!colours.contains(colour)) {
            if (colours.size() == 256) {
                return toQImage(picture);
            }
            colours.append(colour);
        }
    }
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    image.setColorTable(colours);
    for (int y = 0; y < picture.height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < picture.width; ++x) {
            // indexOf always finds the colour, because the loop above added every colour in `argb`
            // to the table.
            line[x] = static_cast<uchar>(colours.indexOf(picture.pixel(x, y)));
        }
    }
    return image;
}

} // namespace tovrin
