// Adds up the experience of a battle's kills, and offers a choice of upgrades for each level that it reaches, one at a
// time. Nothing of it is kept after the battle. A manager of the main scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::SOData {
class SOExpData;
}

namespace Games::Scripts::Core::Battle {

class BaseCharacter;

class ExpController final : public MonoSingleton<ExpController> {
public:
    int CurrentLevel() const { return _currentLevel; }
    float CurrentExp() const { return _currentExp; }
    float ExpRequired() const { return _expRequired; }

    // While it is blocked, the experience of a kill is lost.
    void SetExpReceiveBlocked(bool blocked) { _expReceiveBlocked = blocked; }

    void OnStartBattle();
    void OnReceiveExp(BaseCharacter& character);
    // Takes at most one level, and none while a choice is under way.
    void CheckLevelUp();
    // A choice is done: the battle goes on, unless another level is due.
    void OnSelectUpgrade();

private:
    void WhenStarted() override;

    Handle<SOData::SOExpData> _expData;
    int _currentLevel = 1;
    float _currentExp = 0;
    float _expRequired = 0;
    bool _expReceiveBlocked = false;
};

} // namespace Games::Scripts::Core::Battle
