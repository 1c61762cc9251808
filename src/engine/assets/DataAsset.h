// The base of design tables and catalogues: data that belongs to no scene. Whoever owns a type registers how it is
// made (see `Assets.h` and `Resources.h`); the loader makes it once and keeps it for as long as the application runs.
#pragma once

#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace Engine {

class DataAsset : public Tracked {
public:
    // What it throws fails the load.
    using Builder = std::function<std::unique_ptr<DataAsset>()>;
};

// A registered data asset, made on first use.
class LazyDataAsset final {
public:
    explicit LazyDataAsset(DataAsset::Builder builder) : _builder(std::move(builder)) {}

    DataAsset& Get();

private:
    DataAsset::Builder _builder;
    std::unique_ptr<DataAsset> _asset;
};

} // namespace Engine
