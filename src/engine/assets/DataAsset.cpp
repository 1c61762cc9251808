/*
 * Runs the builder on the first Get, and again after a run that threw or made nothing.
 */
#include "engine/assets/DataAsset.h"

#include <stdexcept>

namespace Engine {

DataAsset& LazyDataAsset::Get()
{
    if (!_asset) {
        _asset = _builder();
    }
    if (!_asset) {
        throw std::logic_error("The builder of a data asset made nothing");
    }
    return *_asset;
}

} // namespace Engine
