/*
 * Unpacks one row of texels a call from a stream that is only read forwards, so rows come in file
 * order. A file that could not be opened shows at the first read, which throws.
 */
#include "engine/render/sprites/PageFile.h"

#include <algorithm>

namespace Engine {

PageFile::PageFile(const std::filesystem::path& file) : _file(file), _stream(file, std::ios::binary) {}

void PageFile::ReadRow(std::span<std::uint32_t> row)
{
    std::uint32_t wordCount = 0;
    Read({&wordCount, 1});
    // The longest sound row has runs of one texel, at two words each. Checking before the resize
    // keeps a damaged count from claiming huge memory.
    Require(wordCount <= 2 * row.size());
    _words.resize(wordCount);
    Read(_words);

    // For a row of 5, the words `REPEAT` | 3, A, 2, B, C give A A A B C.
    for (std::span<const std::uint32_t> words = _words; !words.empty();) {
        const bool repeats = (words[0] & REPEAT) != 0;
        const std::size_t count = words[0] & ~REPEAT;
        const std::size_t stored = repeats ? 1 : count;
        Require(count <= row.size() && stored < words.size());
        if (repeats) {
            std::fill_n(row.data(), count, words[1]);
        } else {
            std::copy_n(words.data() + 1, count, row.data());
        }
        row = row.subspan(count);
        words = words.subspan(1 + stored);
    }
    Require(row.empty());
}

void PageFile::Read(std::span<std::uint32_t> words)
{
    _stream.read(reinterpret_cast<char*>(words.data()), static_cast<std::streamsize>(words.size_bytes()));
    Require(_stream.good());
}

void PageFile::Require(bool isSound) const
{
    if (!isSound) {
        throw std::runtime_error("The game's content is missing or damaged: " + _file.string());
    }
}

} // namespace Engine
