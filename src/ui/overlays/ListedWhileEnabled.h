// A base for pooled items of which the owner needs to know all that are out: T is listed while it is enabled.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

template <class T>
class ListedWhileEnabled : public Component {
public:
    // The latest first. It is a copy, so the items may be returned to the pool while it is walked.
    static std::vector<Handle<T>> Instances()
    {
        const std::vector<Handle<T>>& items = List();
        return {items.rbegin(), items.rend()};
    }

protected:
    // An override calls these first.
    void WhenEnabled() override { List().emplace_back(static_cast<T*>(this)); }
    void WhenDisabled() override { std::erase(List(), Handle<T>(static_cast<T*>(this))); }

private:
    struct Listing {
        std::vector<Handle<T>> items;
    };

    static std::vector<Handle<T>>& List() { return Context::Get<Listing>().items; }
};

} // namespace Games::Scripts::UI
