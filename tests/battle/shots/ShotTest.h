// The fixture of the tests on weapons, projectiles and skills: an empty fight, and shots of plain figures.
#pragma once

#include "battle/BattleTest.h"
#include "battle/control/BattleSetup.h"
#include "battle/projectiles/BaseProjectile.h"
#include "support/EngineTest.h"

namespace Testing {

class ShotTest : public BattleTest {
protected:
    static constexpr float FULL_HP = EnemyStats{}.hp;

    void SetUp() override
    {
        BattleTest::SetUp();
        StartEmptyFight();
    }

    // A template with the class's defaults, but for what `author` changes.
    template <class Projectile = BaseProjectile>
    ObjectTemplate Prefab(std::function<void(Projectile&)> author = [](Projectile&) {})
    {
        return ObjectTemplate::Register("test/" + std::to_string(++_prefabCount),
                                        [author](SceneObject& root) { author(root.Add<Projectile>()); });
    }

    // In the order of a weapon's steps, with a damage of 10.
    static BaseProjectile& Fire(ObjectTemplate prefab, Vector2 from, ITargetAble& target,
                                const SpecialSkills& skills = {})
    {
        BaseProjectile& shot = BaseProjectile::Spawn(prefab)
                                   .Init()
                                   .SetTargetCharacter(&target)
                                   .SetInitPosition({from, 0})
                                   .SetSpecial(skills)
                                   .SetDmg(10);
        shot.Launch();
        return shot;
    }

    static std::vector<BaseProjectile*> Shots()
    {
        return BattleSetup::HolderProjectile()->FindAllInChildren<BaseProjectile>();
    }

    void Settle()
    {
        ASSERT_TRUE(StepUntil([] { return Shots().empty(); }, 10));
    }

    static float DamageTo(const BaseCharacter& enemy) { return FULL_HP - HpOf(enemy); }
    static Vector3 PositionOf(const Component& component) { return component.Object().Position(); }

private:
    int _prefabCount = 0;
};

} // namespace Testing
