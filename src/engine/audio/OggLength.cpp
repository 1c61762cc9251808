/*
 * Walks the file page by page, using the sizes in each header to jump to the next. It takes the
 * sample rate from the Vorbis header and the last positive running sample count, then divides the
 * two.
 */
#include "engine/audio/OggLength.h"

#include <cstdint>

namespace Engine {
namespace {

constexpr std::string_view PAGE_MARK = "OggS";
constexpr std::size_t PAGE_HEADER_SIZE = 27;
constexpr std::size_t SAMPLE_COUNT_OFFSET = 6;
constexpr std::size_t SEGMENT_COUNT_OFFSET = 26;

constexpr std::string_view VORBIS_MARK = "\x01vorbis";
constexpr std::size_t SAMPLE_RATE_OFFSET = 12;

// Little-endian; bytes past the end count as 0.
template <class Number>
Number NumberAt(std::string_view bytes, std::size_t offset)
{
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < sizeof(Number) && offset + i < bytes.size(); ++i) {
        // The bytes 44 AC 00 00, in hexadecimal, give 0xAC44, which is 44100.
        number |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return static_cast<Number>(number);
}

} // namespace

float OggLength(std::string_view bytes)
{
    std::uint32_t sampleRate = 0;
    std::int64_t sampleCount = 0;

    while (bytes.starts_with(PAGE_MARK)) {
        // The header ends in a table with the size of each segment of the page's body.
        const std::size_t segments = NumberAt<std::uint8_t>(bytes, SEGMENT_COUNT_OFFSET);
        // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t bodyStart = PAGE_HEADER_SIZE + segments;
        std::size_t pageSize = bodyStart;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            pageSize += NumberAt<std::uint8_t>(bytes, PAGE_HEADER_SIZE + segment);
        }
        // A page cut short ends the walk, and the pages before it still count.
        if (pageSize > bytes.size()) {
            break;
        }
        if (sampleRate == 0 && bytes.substr(bodyStart).starts_with(VORBIS_MARK)) {
            sampleRate = NumberAt<std::uint32_t>(bytes, bodyStart + SAMPLE_RATE_OFFSET);
        }
        // Header pages carry 0, and a page on which no packet ends carries -1; neither may replace
        // the count.
        if (const auto samplesSoFar = NumberAt<std::int64_t>(bytes, SAMPLE_COUNT_OFFSET); samplesSoFar > 0) {
            sampleCount = samplesSoFar;
        }
        bytes.remove_prefix(pageSize);
    }
    return sampleRate != 0 ? static_cast<float>(static_cast<double>(sampleCount) / sampleRate) : 0;
}

} // namespace Engine
