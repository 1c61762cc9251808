/*
 * Encrypts text with AES under one fixed key and carries the result as Base64; Decrypt undoes the
 * two steps in reverse order. DecryptBase64 uses no key.
 */
#include "foundation/storage/EncryptUtils.h"

#include "engine/storage/Crypto.h"
#include "foundation/Prelude.h"

#include <algorithm>

namespace Games::Scripts::Utils::DataHelper::EncryptUtils {
namespace {

const std::string& Key()
{
    static const std::string key = Crypto::FromBase64(PIPKEEP_STORE_KEY);
    return key;
}

} // namespace

std::string Encrypt(std::string_view decodedStr)
{
    return Crypto::ToBase64(Crypto::EncryptAes(Key(), decodedStr));
}

std::string Decrypt(std::string_view encodedStr)
{
    return Crypto::DecryptAes(Key(), Crypto::FromBase64(encodedStr));
}

std::string DecryptBase64(std::string_view base64)
{
    constexpr unsigned char LAST_ASCII = 0x7F;
    std::string text = Crypto::FromBase64(base64);
    // The byte is taken as unsigned because a signed char above 0x7F would be negative and pass. A
    // two-byte UTF-8 character becomes two question marks.
    std::ranges::replace_if(text, [](unsigned char byte) { return byte > LAST_ASCII; }, '?');
    return text;
}

} // namespace Games::Scripts::Utils::DataHelper::EncryptUtils
