// The small solids that a reward is showered as. They come from the pool, and `ResultHandler` moves them.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class Pickup3D : public Component {
public:
    // Switches every collider on and under it.
    void SetCollidersEnabled(bool enabled) const;
    // Takes it out of the simulation, so that it stays wherever it is put.
    void Freeze() const;

    Handle<PhysicsBody> rigid;
    std::vector<Handle<Collider>> colliders;

protected:
    // Finds the parts that its builder has made.
    void WhenCreated() override;
};

// A coin, a gem, a bottle or a hero's token.
class Currency3D final : public Pickup3D {};

// A piece of a locked hero.
class HeroPeace3D final : public Pickup3D {
public:
    void SetSprite(int heroId) const;

    std::vector<Handle<SpriteRenderer>> spriteRenderer;

private:
    void WhenCreated() override;
};

} // namespace Games::Scripts::UI
