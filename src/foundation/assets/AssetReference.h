// References to assets by key, as tables and components hold them. Each kind loads what it refers to.
#pragma once

#include "engine/assets/Assets.h"
#include "foundation/Prelude.h"

#include <compare>

namespace Games::Scripts {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    auto operator<=>(const AssetReference&) const = default;

private:
    std::string _key;
};

class DataReference final : public AssetReference {
public:
    using AssetReference::AssetReference;

    LoadHandle<Handle<DataAsset>> LoadAssetAsync() const { return Assets::LoadData(Key()); }
};

class AudioClipReference final : public AssetReference {
public:
    using AssetReference::AssetReference;

    LoadHandle<Handle<AudioClip>> LoadAssetAsync() const { return Assets::LoadAudioClip(Key()); }
};

} // namespace Games::Scripts
