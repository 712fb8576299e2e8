// Window layouts are given in twips, 1/1440 inch: 15 twips to a logical pixel at 96 dpi.
#pragma once

#include "controls.h"

#include <QRect>

namespace tovrin {

constexpr int twips(int value) {
    return value / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

constexpr QRect twipsRect(controls::Rect place) {
    return twipsRect(place.left, place.top, place.width, place.height);
}

} // namespace tovrin
