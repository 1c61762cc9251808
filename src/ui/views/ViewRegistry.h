// The one instance of each screen class, or of each popup class, and the wait for the template that it is made from.
// It is the framework's own, and lives in the context.
#pragma once

#include "engine/assets/Resources.h"
#include "ui/views/ObjectFinder.h"
#include "ui/views/ViewCatalogue.h"

#include <set>
#include <typeindex>

namespace Games::Scripts::UI {

// What becomes of a request that finds an earlier one still waiting for the same template.
enum class WhilePending { Drop, Wait };

template <class View>
class ViewRegistry : public Tracked {
public:
    using Load = LoadHandle<Template<View>>;
    // Is given null when the view cannot be made.
    using Receiver = std::function<void(View* instance, bool isNew)>;

    explicit ViewRegistry(ObjectID holder) : _holder(holder) {}

    View* Find(const std::type_info& type) const
    {
        const Entry* entry = FindBy(_entries, &Entry::type, std::type_index(type));
        return entry != nullptr ? entry->instance.Get() : nullptr;
    }

    // In the order of their making.
    std::vector<Handle<View>> All() const
    {
        std::vector<Handle<View>> all;
        all.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            all.push_back(entry.instance);
        }
        return all;
    }

    // Answers within the call when the load has ended, and otherwise when it does.
    void Request(const std::type_info& type, const Load& load, WhilePending whilePending, Receiver receive)
    {
        if (!load.IsValid()) {
            Log::Error("The catalogue has no entry for the view " + ShortTypeName(type));
            receive(nullptr, false);
        } else if (load.IsDone()) {
            Deliver(type, load, receive);
        } else if (whilePending == WhilePending::Wait || !_requested.contains(type)) {
            _requested.insert(type);
            load.OnCompleted(this, [this, &type, receive](const Load& done) { Deliver(type, done, receive); });
        }
    }

private:
    struct Entry {
        std::type_index type;
        Handle<View> instance;
    };

    void Deliver(const std::type_info& type, const Load& load, const Receiver& receive)
    {
        if (View* known = Find(type)) {
            receive(known, false);
        } else if (const Template<View> prefab = load.Result()) {
            View& made = prefab.InstantiateComponent(ObjectFinder::GetObject(_holder));
            std::erase_if(_entries, [](const Entry& entry) { return !entry.instance; });
            _entries.push_back({type, made});
            receive(&made, true);
        } else {
            Log::Error("The template of the view " + ShortTypeName(type) + " could not be loaded");
            receive(nullptr, false);
        }
    }

    ObjectID _holder;
    std::vector<Entry> _entries;
    std::set<std::type_index> _requested;
};

// Throws when the catalogue has not been registered.
template <class Catalogue>
Catalogue& LoadCatalogue()
{
    Catalogue* catalogue = Resources::Load<Catalogue>(Catalogue::PATH);
    if (catalogue == nullptr) {
        throw std::logic_error(std::string("There is no catalogue at ") + Catalogue::PATH);
    }
    return *catalogue;
}

} // namespace Games::Scripts::UI
