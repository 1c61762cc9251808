// The children of an object, or the roots of a scene, in their order. An object leaves in constant time, since it only
// leaves a gap behind: a pool's holder of two thousand effects would otherwise spend a fifth of a busy battle searching
// and closing up its list. The gaps close once they outnumber the objects, and whenever an index is asked for.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Engine {

class SceneObject;

class ChildList final {
public:
    // Objects may leave the list while it is walked, but none may join it.
    class Iterator {
    public:
        using value_type = SceneObject;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        SceneObject& operator*() const { return *_list->_places[_place]; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(std::default_sentinel_t) const { return _place >= _list->_places.size(); }

    private:
        friend class ChildList;
        Iterator(const ChildList& list, std::size_t place);

        const ChildList* _list = nullptr;
        std::size_t _place = 0;
    };

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    Iterator begin() const { return {*this, 0}; }
    static std::default_sentinel_t end() { return {}; }
    int Count() const { return static_cast<int>(_places.size() - _gaps); }
    bool IsEmpty() const { return Count() == 0; }

    SceneObject& At(int index) const;
    int IndexOf(const SceneObject& object) const;

    // Appends the object and returns it.
    SceneObject& Add(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Take(SceneObject& object);
    // Puts the object at that index, clamped to the list, and keeps the others in their order.
    void Move(SceneObject& object, int index);

private:
    void CloseGaps() const;

    // An object's place here is kept in the object itself, so that it can be found at once.
    mutable std::vector<std::unique_ptr<SceneObject>> _places;
    mutable std::size_t _gaps = 0;
};

} // namespace Engine
