// Texts kept one to a file in the data folder, each named by its key. A key that would leave that folder throws.
#pragma once

#include <string>
#include <string_view>

namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils {

void SetString(std::string_view key, std::string_view data);
// Throws when the file exists and does not hold a whole text record.
std::string GetString(std::string_view key, std::string_view defaultData = "");

} // namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils
