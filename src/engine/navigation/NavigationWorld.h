// Knows the enabled agents and the field, and walks the one over the other. The context owns it. It is the engine's
// own: the game goes through `NavigationAgent` and `WalkableField`.
#pragma once

#include "engine/navigation/Ground.h"
#include "engine/navigation/Spacing.h"

namespace Engine {

class NavigationAgent;
class WalkableField;

class NavigationWorld final {
public:
    static NavigationWorld& Get();

    void SetField(const WalkableField& field);
    // Does nothing if another has taken its place.
    void RemoveField(const WalkableField& field);

    void Add(NavigationAgent& agent) { _members.push_back({&agent}); }
    void Remove(const NavigationAgent& agent);

    bool HasPath(const NavigationAgent& agent) const;
    std::vector<Vector2> Corners(const NavigationAgent& agent) const;

    void Update(float seconds);

private:
    struct Member {
        NavigationAgent* agent;
        // Where it was last left on the field. If its object is elsewhere now, the game has moved it.
        std::optional<Vector2> position;
        // Only those that are walking are in Detour's crowd.
        std::optional<int> slot;
        Vector2 sidestep{0};
    };

    const Member* FindWalker(const NavigationAgent& agent) const;
    void ReplaceGround(std::unique_ptr<Ground> ground);
    void LeaveCrowd(Member& member);
    void Follow(Member& member, float seconds);
    void Steer(std::size_t index, float seconds);

    const WalkableField* _field = nullptr;
    std::unique_ptr<Ground> _ground;
    std::vector<Member> _members;
    // One for each member, in this frame.
    std::vector<Footprint> _footprints;
};

} // namespace Engine
