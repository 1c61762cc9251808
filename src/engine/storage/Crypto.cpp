#include "engine/storage/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

constexpr std::size_t AES_BLOCK = 16;
constexpr std::size_t BASE64_GROUP_BYTES = 3;
constexpr std::size_t BASE64_GROUP_DIGITS = 4;
constexpr std::size_t BASE64_MAX_PADDING = 2;

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RunAes(Direction direction, std::string_view key, std::string_view input)
{
    if (key.size() != AES_KEY_SIZE) {
        throw std::invalid_argument(fmt::format("An AES key has {} bytes, not {}", AES_KEY_SIZE, key.size()));
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string output(input.size() + AES_BLOCK, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, In(key), nullptr, static_cast<int>(direction)) != 1
        || EVP_CipherUpdate(cipher.get(), Out(output), &bodySize, In(input), static_cast<int>(input.size())) != 1
        || EVP_CipherFinal_ex(cipher.get(), Out(output) + bodySize, &tailSize) != 1) {
        throw std::runtime_error(direction == Direction::Encrypt
                                     ? "The value cannot be encrypted"
                                     : "The value does not decrypt: it has a wrong length or bad padding");
    }
    output.resize(static_cast<std::size_t>(bodySize) + static_cast<std::size_t>(tailSize));
    return output;
}

} // namespace

std::string EncryptAes(std::string_view key, std::string_view plain)
{
    return RunAes(Direction::Encrypt, key, plain);
}

std::string DecryptAes(std::string_view key, std::string_view cipher)
{
    return RunAes(Direction::Decrypt, key, cipher);
}

std::string ToBase64(std::string_view bytes)
{
    const std::size_t groups = (bytes.size() + BASE64_GROUP_BYTES - 1) / BASE64_GROUP_BYTES;
    std::string text(groups * BASE64_GROUP_DIGITS, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](unsigned char character) { return std::isspace(character) != 0; });

    // The library lets padding stand anywhere, and counts it as bytes.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    const bool isWellFormed = digits.size() % BASE64_GROUP_DIGITS == 0 && padding <= BASE64_MAX_PADDING
                              && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    std::string bytes(digits.size() / BASE64_GROUP_DIGITS * BASE64_GROUP_BYTES, '\0');
    if (!isWellFormed
        || EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw std::runtime_error("The value is not Base64 text");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Sha256(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(In(bytes), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Engine::Crypto
