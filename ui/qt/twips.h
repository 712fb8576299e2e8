// Window layouts are given in twips, 1/1440 inch: 15 twips to a logical pixel at 96 dpi.
#pragma once

#include "controls.h"

#include <QRect>

namespace tovrin {

constexpr int twips(int value) {
    return value / 15;
}

constexpr QRect twipsRect(controls::Rect place) {
    return {twips(place.left), twips(place.top), twips(place.width), twips(place.height)};
}

} // namespace tovrin
