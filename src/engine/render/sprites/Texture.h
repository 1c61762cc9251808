// A picture that can be drawn with. It only describes the picture: the graphics device fetches the texels when they are
// first needed, so its owner keeps it, in one place, for as long as the application runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct Texture {
    enum class Kind {
        Atlas,         // colour with alpha, from `file`
        Backdrop,      // opaque and large, from `file`
        DistanceField, // one byte a texel, from `texels`; 128 lies on the edge of a shape and more is inside it
    };

    Kind kind = Kind::Atlas;
    int width = 0;
    int height = 0;
    std::filesystem::path file;
    // Pages of one family and size are seldom shown together, and take turns in the same memory. Most have none.
    std::string family;
    // Rows from the top down, without padding.
    std::vector<std::uint8_t> texels;
    // For a distance field: how many texels lie between the edge (128) and either end of the range (0 or 255).
    float spread = 0;
};

} // namespace Engine
