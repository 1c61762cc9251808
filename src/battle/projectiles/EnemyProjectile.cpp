/*
 * Chooses the flight by the kind of target: a castle gets a routine of its own, and anything else
 * the base launch. The castle flight heads for one wall point, found once at its start, and tests
 * for that point instead of looking for targets on the way.
 */
#include "battle/projectiles/EnemyProjectile.h"

#include "battle/castle/BaseCastle.h"
#include "battle/control/BattleController.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts::Core::Battle {

void EnemyProjectile::Launch()
{
    if (dynamic_cast<BaseCastle*>(_targetCharacter.Get()) != nullptr) {
        StartFlight(IEMoveToCastle());
    } else {
        BaseProjectile::Launch();
    }
}

Routine EnemyProjectile::IEMoveToCastle()
{
    co_await NextBattleFrame();
    const BaseCastle* castle = BattleController::PlayerCastle();
    const Vector3 wallPoint = castle != nullptr ? castle->GetShortestPosToBorder(Object().Position()) : Vector3(0);

    while (_lifeTimeCount > 0) {
        const Vector3 position = Object().Position();
        const Vector3 aim = TargetPoint() != nullptr ? wallPoint : Vector3(0);
        // Turns in the flat plane alone, so a difference in depth does not tilt the shot.
        GameExtension::LookAtDirection(Object(), XY(aim - position));
        // The step stops at the aim instead of passing it. At a speed of 10, a frame of 0.02
        // seconds moves it up to 0.2 units.
        Object().SetPosition(MoveTowards(position, aim, data.moveSpeed * Time::DeltaTime()));
        if (IsCollision(wallPoint)) {
            ShowEffect(data.hitFx, wallPoint);
            OnCollisionCastle(wallPoint);
            co_return;
        }
        _lifeTimeCount -= Time::DeltaTime();
        co_await NextBattleFrame();
    }
    OnStopByEndLifeTime();
}

void EnemyProjectile::OnCollisionCastle(Vector3 point)
{
    Finish();
    // The castle may have fallen during the flight. The shot still ends, with its effect shown,
    // but deals nothing.
    if (_targetCharacter.IsAlive()) {
        _targetCharacter->TakenDamage(damePercent * GetCurrentDmg(), point, Vector3(0), Colors::CLEAR);
    }
}

} // namespace Games::Scripts::Core::Battle
