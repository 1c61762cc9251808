/*
 * Looks up a pickup's parts once, on creation, and keeps them for each later use, since pickups
 * are launched again and again. `Freeze` takes the body out of the simulation, and
 * `ResultHandler::ApplySpawnForce` puts it back for the next launch.
 */
#include "screens/pickups/Pickup3D.h"

#include "data/heroes/SOHeroDiceData.h"

namespace Games::Scripts::UI {
namespace {

template <class T>
std::vector<Handle<T>> PartsOf(SceneObject& object)
{
    // Inactive children are searched too, so that a part switched on later is also covered.
    const std::vector<T*> parts = object.FindAllInChildren<T>(Search::IncludeInactive);
    return {parts.begin(), parts.end()};
}

} // namespace

void Pickup3D::WhenCreated()
{
    rigid = Object().Find<PhysicsBody>();
    colliders = PartsOf<Collider>(Object());
}

void Pickup3D::SetCollidersEnabled(bool enabled) const
{
    for (const Handle<Collider>& collider : colliders) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
}

void Pickup3D::Freeze() const
{
    SetCollidersEnabled(false);
    if (rigid) {
        rigid->SetVelocity(Vector3(0));
        rigid->SetAngularVelocity(Vector3(0));
        rigid->SetKinematic(true);
        rigid->SetUsesGravity(false);
    }
}

void HeroPeace3D::WhenCreated()
{
    // Finds the body and the colliders, without which neither `Freeze` nor a launch would have
    // anything to work on.
    Pickup3D::WhenCreated();
    spriteRenderer = PartsOf<SpriteRenderer>(Object());
}

void HeroPeace3D::SetSprite(int heroId) const
{
    // Set at each launch, as a piece from the pool may still show another hero.
    const Sprite icon = SOData::SOHeroDiceData::Instance()->GetProgressIcon(heroId);
    for (const Handle<SpriteRenderer>& renderer : spriteRenderer) {
        renderer->sprite = icon;
    }
}

} // namespace Games::Scripts::UI
