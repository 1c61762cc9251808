// The checksum with which a baking tool ends a file, so that the game can tell a damaged file from a strange one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Seal {

constexpr std::size_t LENGTH = 16;

inline std::string Of(std::string_view bytes)
{
    // The 64-bit FNV-1a hash, in hexadecimal.
    constexpr std::uint64_t BASIS = 0xCBF29CE484222325;
    constexpr std::uint64_t PRIME = 0x100000001B3;
    constexpr std::string_view DIGITS = "0123456789abcdef";

    std::uint64_t hash = BASIS;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * PRIME;
    }
    std::string seal;
    for (; seal.size() < LENGTH; hash /= DIGITS.size()) {
        seal += DIGITS[hash % DIGITS.size()];
    }
    return seal;
}

// What comes before the seal, if that is still as it was sealed.
inline std::optional<std::string> Open(std::string bytes)
{
    if (bytes.size() < LENGTH || !bytes.ends_with(Of({bytes.data(), bytes.size() - LENGTH}))) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - LENGTH);
    return bytes;
}

} // namespace Engine::Seal
