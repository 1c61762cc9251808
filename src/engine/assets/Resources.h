// The resources paths: the few data assets that are read at once, without the loader, such as "Data/ScreenData".
#pragma once

#include "engine/assets/DataAsset.h"

#include <string_view>
#include <vector>

namespace Engine::Resources {

void Register(std::string path, DataAsset::Builder builder);

// Registers a new T that `author` fills in.
template <class T>
void Register(std::string path, std::function<void(T&)> author)
{
    Register(std::move(path), [author = std::move(author)]() -> std::unique_ptr<DataAsset> {
        auto asset = std::make_unique<T>();
        author(*asset);
        return asset;
    });
}

// The assets at the path and under it, in the order of their paths.
std::vector<DataAsset*> LoadAll(std::string_view path);

// The first of them that is a T, or null.
template <class T>
T* Load(std::string_view path)
{
    for (DataAsset* asset : LoadAll(path)) {
        if (auto* found = dynamic_cast<T*>(asset)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine::Resources
