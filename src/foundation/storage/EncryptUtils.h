// The encoding of every stored value: the Base64 text of its AES encryption under the build's one key.
#pragma once

#include <string>
#include <string_view>

namespace Games::Scripts::Utils::DataHelper::EncryptUtils {

std::string Encrypt(std::string_view decodedStr);
// Throws for a text that is not Base64, or was not encrypted with this key.
std::string Decrypt(std::string_view encodedStr);

// Decodes without decrypting. A byte that is not ASCII comes out as a question mark.
std::string DecryptBase64(std::string_view base64);

} // namespace Games::Scripts::Utils::DataHelper::EncryptUtils
