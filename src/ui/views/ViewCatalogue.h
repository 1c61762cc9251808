// What the screen and popup catalogues share: one template load for each view class, started on first request and kept.
#pragma once

#include "engine/core/TypeName.h"
#include "foundation/assets/ComponentReference.h"
#include "foundation/helpers/FindBy.h"

#include <map>

namespace Games::Scripts::UI {

template <class View>
struct ViewInfo {
    // The view's class name, without its namespaces.
    std::string typeName;
    ComponentReference<View> popupRef;
};

template <class View>
class ViewCatalogue : public DataAsset {
public:
    using Load = LoadHandle<Template<View>>;

    void SetUp() {}

protected:
    // The handle is not valid when no entry names the class.
    Load LoadOnce(const std::vector<ViewInfo<View>>& entries, const std::type_info& type)
    {
        const std::string key = ShortTypeName(type);
        if (!_cacheOperators.contains(key)) {
            const ViewInfo<View>* entry = FindBy(entries, &ViewInfo<View>::typeName, key);
            if (entry == nullptr) {
                return {};
            }
            _cacheOperators[key] = entry->popupRef.LoadAssetAsync();
        }
        return _cacheOperators[key];
    }

private:
    std::map<std::string, Load> _cacheOperators;
};

} // namespace Games::Scripts::UI
