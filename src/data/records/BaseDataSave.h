// The base of a saved record, which is stored as JSON under its class's name. `PlayerModel` owns the player's records.
// T has the methods `Read` and `Write` through which JSON knows a record.
#pragma once

#include "data/Prelude.h"
#include "engine/core/TypeName.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/storage/LocalStorageUtils.h"

namespace Games::Scripts::Model {

template <class T>
class BaseDataSave {
public:
    virtual ~BaseDataSave() = default;

    // The stored record, or else the first-run one, which is saved at once.
    static T Create()
    {
        if (std::optional<T> stored = Load()) {
            return std::move(*stored);
        }
        T record;
        record.InitDefault();
        record.Save();
        return record;
    }

    // The stored record, or else a new one that the callback fills in. Either is saved.
    static T CreateWithInit(const std::function<void(T&)>& initCallback)
    {
        std::optional<T> record = Load();
        if (!record) {
            record.emplace();
            if (initCallback) {
                initCallback(*record);
            }
        }
        record->Save();
        return std::move(*record);
    }

    virtual std::string Key() const { return ShortTypeName<T>(); }
    // Fills a new record with its first-run values.
    virtual void InitDefault() {}
    // Runs after a record has been read from the store.
    virtual void InitHasKey() {}

    void Save() const { LocalStorageUtils::SetString(Key(), JsonWriter::ToText(static_cast<const T&>(*this))); }

private:
    static std::optional<T> Load()
    {
        T record;
        const std::string key = record.Key();
        if (!LocalStorageUtils::HasKey(key)) {
            return std::nullopt;
        }
        try {
            ReadJson(JsonValue::Parse(LocalStorageUtils::GetString(key), key, JsonKind::Stored), record);
        } catch (const std::exception& error) {
            LocalStorageUtils::SetAsideDamaged(key, error.what());
            return std::nullopt;
        }
        record.InitHasKey();
        return record;
    }
};

} // namespace Games::Scripts::Model
