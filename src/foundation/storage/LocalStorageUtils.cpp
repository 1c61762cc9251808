/*
 * Turns typed values into text, encrypts the text and files it in the key-value store under a
 * plain key; reading takes the same path backwards. The typed setters narrow down to `SetString`,
 * with booleans stored as the integers 1 and 0. The numeric getters share `GetNumber`, so they
 * treat missing values and decimal commas alike.
 */
#include "foundation/storage/LocalStorageUtils.h"

#include "engine/storage/KeyValueStore.h"
#include "foundation/Prelude.h"
#include "foundation/helpers/NumberText.h"
#include "foundation/storage/EncryptUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace Games::Scripts::Utils::DataHelper::LocalStorageUtils {
namespace {

template <class Number>
Number GetNumber(std::string_view key, Number fallback)
{
    const std::string stored = KeyValueStore::GetString(key);
    // Tested before decryption: an empty entry counts as no value and never reaches `Decrypt`.
    if (stored.empty()) {
        return fallback;
    }
    // The device's culture may have changed since the value was written.
    std::string text = EncryptUtils::Decrypt(stored);
    // A float written as `1,5` is parsed as `1.5`; integers are written without commas and pass
    // unchanged.
    std::ranges::replace(text, ',', '.');
    return NumberText::Parse<Number>(text);
}

} // namespace

bool HasKey(std::string_view key)
{
    return KeyValueStore::HasKey(key);
}

void SetString(std::string_view key, std::string_view value)
{
    KeyValueStore::SetString(key, EncryptUtils::Encrypt(value));
}

std::string GetString(std::string_view key, std::string_view defaultStr)
{
    const std::string stored = KeyValueStore::GetString(key);
    return stored.empty() ? std::string(defaultStr) : EncryptUtils::Decrypt(stored);
}

void SetInt(std::string_view key, int value)
{
    SetLong(key, value);
}

int GetInt(std::string_view key, int d)
{
    return GetNumber(key, d);
}

void SetLong(std::string_view key, std::int64_t value)
{
    SetString(key, std::to_string(value));
}

std::int64_t GetLong(std::string_view key, std::int64_t d)
{
    return GetNumber(key, d);
}

void SetFloat(std::string_view key, float value)
{
    SetString(key, NumberText::InDeviceCulture(NumberText::General(value, NumberText::FLOAT_DIGITS)));
}

float GetFloat(std::string_view key, float d)
{
    return GetNumber(key, d);
}

void SetBoolean(std::string_view key, bool v)
{
    SetInt(key, v ? 1 : 0);
}

// Only a stored 1 reads as true; 0, or a stray 2, reads as false.
bool GetBoolean(std::string_view key, bool v)
{
    return GetInt(key, v ? 1 : 0) == 1;
}

std::string GetDeviceID()
{
    return GetString(DEVICE_ID);
}

void SetDeviceID(std::string_view id)
{
    SetString(DEVICE_ID, id);
}

void SetAsideDamaged(std::string_view key, std::string_view reason)
{
    std::string keptKey = fmt::format("{}.damaged", key);
    // Takes the first free name: if `gold.damaged` and `gold.damaged.2` exist, the copy goes to
    // `gold.damaged.3`.
    for (int copy = 2; HasKey(keptKey); ++copy) {
        keptKey = fmt::format("{}.damaged.{}", key, copy);
    }
    // Copied raw, since `GetString` of this namespace would decrypt it and could throw. The entry
    // under `key` stays until the caller replaces it.
    KeyValueStore::SetString(keptKey, KeyValueStore::GetString(key));
    Log::Error(fmt::format("[LocalStorageUtils] The stored value '{}' is damaged ({}). It is kept as '{}', and starts "
                           "again from its first-run value.",
                           key, reason, keptKey));
}

} // namespace Games::Scripts::Utils::DataHelper::LocalStorageUtils
