#pragma once
// The game's pictures as the build bakes them from content/pictures/**.svg:
// PNG bytes with the picture's name (its path below the folder, no ".svg"),
// size in pixels and nine-slice border (left, bottom, right, top; 0 for a
// picture drawn whole).

#include <cstddef>
#include <span>

struct BakedPicture {
    const char* name;
    int width;
    int height;
    int border[4];
    const unsigned char* png;
    std::size_t png_size;
};

std::span<const BakedPicture> baked_pictures();
