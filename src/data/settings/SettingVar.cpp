/*
 * Keeps a setting's value in memory in front of local storage. The first read fills the cache
 * through the accessors chosen for the type, and a write updates cache and store before listeners
 * hear of it.
 */
#include "data/settings/SettingVar.h"

#include "foundation/storage/LocalStorageUtils.h"

namespace Games::Scripts::Model {
namespace {

template <class T>
struct Accessors {
    T (*get)(std::string_view key, T fallback);
    void (*set)(std::string_view key, T value);
};

// Holds null pointers for a type without a specialization below.
template <class T>
constexpr Accessors<T> STORE{};
template <>
constexpr Accessors<bool> STORE<bool>{LocalStorageUtils::GetBoolean, LocalStorageUtils::SetBoolean};
template <>
constexpr Accessors<int> STORE<int>{LocalStorageUtils::GetInt, LocalStorageUtils::SetInt};
template <>
constexpr Accessors<float> STORE<float>{LocalStorageUtils::GetFloat, LocalStorageUtils::SetFloat};
template <>
constexpr Accessors<std::int64_t> STORE<std::int64_t>{LocalStorageUtils::GetLong, LocalStorageUtils::SetLong};

} // namespace

template <class T>
T SettingVar<T>::Value()
{
    if (!_v) {
        try {
            _v = STORE<T>.get(Key, DefaultValue);
        } catch (const std::exception& error) {
            // This comes before the default is written, because that write replaces what the key
            // holds.
            LocalStorageUtils::SetAsideDamaged(Key, error.what());
            STORE<T>.set(Key, DefaultValue);
            _v = DefaultValue;
        }
    }
    return *_v;
}

template <class T>
void SettingVar<T>::SetValue(T value)
{
    // The cache changes first, so a listener that calls Value() gets the new value.
    _v = value;
    STORE<T>.set(Key, value);
    OnValueChange.Dispatch(value);
}

template <class T>
void SettingVar<T>::AddValueWithoutDispatch(T newValue)
{
    // Value() loads the stored setting if needed, so the sum starts from it.
    _v = static_cast<T>(Value() + newValue);
}

template class SettingVar<bool>;
template class SettingVar<int>;
template class SettingVar<float>;
template class SettingVar<std::int64_t>;

} // namespace Games::Scripts::Model
