// The catalogues compiled from po/ by the build (catalogues.cpp is generated), as .mo images.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tovrin::i18n {

struct Embedded {
    std::string_view language; // "de", "pt_BR"
    const unsigned char* data;
    std::size_t size;
};

std::span<const Embedded> embeddedCatalogues();

} // namespace tovrin::i18n
