// The encodings of stored values and the checksum of downloads. Bytes travel in strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Crypto {

constexpr std::size_t AES_KEY_SIZE = 16;

// AES-128 in ECB mode with PKCS7 padding. Both throw on a key of another size; decrypting also throws on bytes that
// are not whole blocks or that end in bad padding.
std::string EncryptAes(std::string_view key, std::string_view plain);
std::string DecryptAes(std::string_view key, std::string_view cipher);

// Standard Base64, padded and without line breaks. Decoding skips white space and throws on any other stray character.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// As 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

} // namespace Engine::Crypto
