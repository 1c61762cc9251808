// The player's stored values: keys in clear text, values encrypted. Every later build must be able to read them.
// A getter answers its default for a key without a value, and throws for a value that does not decrypt or parse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Games::Scripts::Utils::DataHelper::LocalStorageUtils {

constexpr std::string_view DEVICE_ID = "dv";

bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultStr = "");
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int d = 0);
void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t d = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float d = 0);
void SetBoolean(std::string_view key, bool v);
bool GetBoolean(std::string_view key, bool v = false);

std::string GetDeviceID();
void SetDeviceID(std::string_view id);

// For a value that cannot be read and is about to be replaced: keeps it, exactly as it is stored, under `key.damaged`
// (then `key.damaged.2` and so on), and logs one error that says so.
void SetAsideDamaged(std::string_view key, std::string_view reason);

} // namespace Games::Scripts::Utils::DataHelper::LocalStorageUtils

namespace Games::Scripts {

namespace LocalStorageUtils = Utils::DataHelper::LocalStorageUtils;

} // namespace Games::Scripts
