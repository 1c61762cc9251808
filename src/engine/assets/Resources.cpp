/*
 * Keeps data assets by path in the context and builds the ones that a query matches, on their
 * first use.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Context.h"

#include <map>

namespace Engine::Resources {
namespace {

struct Registry {
    std::map<std::string, LazyDataAsset> byPath;
};

} // namespace

void Register(std::string path, DataAsset::Builder builder)
{
    Context::Get<Registry>().byPath.insert_or_assign(std::move(path), LazyDataAsset(std::move(builder)));
}

std::vector<DataAsset*> LoadAll(std::string_view path)
{
    // The slash keeps "Data" from matching "DataOld/X", while "Data/ScreenData" still matches.
    const std::string folder = std::string(path) + '/';
    std::vector<DataAsset*> assets;
    for (auto& [assetPath, asset] : Context::Get<Registry>().byPath) {
        if (assetPath == path || assetPath.starts_with(folder)) {
            assets.push_back(&asset.Get());
        }
    }
    return assets;
}

} // namespace Engine::Resources
