// Reads the texels of a baked page. The art is mostly flat colour, so plain runs make a file small, and quick enough to
// unpack in the middle of a frame.
//
// The file is made of 32-bit words. Each row, from the top down, is the number of its words and then its runs. A run is
// a count followed by that many texels or, when the count has the `REPEAT` bit, by one texel to repeat. A texel is red,
// green, blue and alpha bytes, premultiplied.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace Engine {

class PageFile final {
public:
    static constexpr std::uint32_t REPEAT = 1U << 31U;

    explicit PageFile(const std::filesystem::path& file);

    // Fills in the next row. Throws when the file is missing or damaged.
    void ReadRow(std::span<std::uint32_t> row);

private:
    void Read(std::span<std::uint32_t> words);
    void Require(bool isSound) const;

    std::filesystem::path _file;
    std::ifstream _stream;
    std::vector<std::uint32_t> _words;
};

} // namespace Engine
