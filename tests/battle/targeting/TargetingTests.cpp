/*
 * Checks the geometry behind aiming: which enemies the queries return and in what order, where a
 * point ahead of an enemy lies, and where the trap tool puts its trap. Dummies are set at round
 * distances, some exactly on a limit, so that the expected lists show whether depth counts,
 * whether the edge belongs to the range and whether order goes by distance or by spawning.
 */
#include "battle/BattleTest.h"
#include "battle/paths/EnemyPathHelper.h"
#include "battle/paths/TrapPlacer.h"
#include "battle/targeting/BattleUtils.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Targeting = BattleTest;

TEST_F(Targeting, QueriesDifferInMeasureAndOrder)
{
    using namespace BattleUtils;
    EXPECT_EQ(TargetPlayer(), nullptr);
    StartEmptyFight();
    EXPECT_EQ(TargetEnemy(Castle().Object()), nullptr);

    EnemyUnit* far = &SpawnDummy({0, 7});
    EnemyUnit* above = &SpawnDummy({0, 5});
    EnemyUnit* below = &SpawnDummy({0, -5});
    EnemyUnit* deep = &SpawnDummy({0, 6});
    // Moved along z only. Queries that measure in the plane see it 6 away, those that measure in
    // space about 10.8.
    deep->Object().SetPosition({0, 6, 9});
    Slay(SpawnDummy({0, 3}));

    const Vector3 center(0);
    EXPECT_EQ(TargetEnemy(Castle().Object()), above);
    EXPECT_EQ(LstTargetEnemy(Castle().Object()), (TargetList{above, below, deep, far}));
    EXPECT_EQ(LstTargetEnemyInRange(center, 6), (TargetList{above, below, deep}));
    // Only the height counts, so an x of 99 does no harm, and the list keeps the order of
    // spawning.
    EXPECT_EQ(LstTargetEnemyInRangeY({99, 6, 0}, 1), (TargetList{far, above, deep}));
    // Exactly 5 away still counts as within 5.
    EXPECT_EQ(FindNearestEnemyExcluding(center, above, 5), below);
    // Here depth counts, which leaves out the deep one at 10.8 against a range of 8.
    EXPECT_EQ(GetNearbyEnemiesExcluding(center, above, 8, 9), (TargetList{below, far}));
    EXPECT_EQ(GetNearbyEnemiesExcluding(center, nullptr, 8, 2), (TargetList{above, below}));
    // The blast includes its centre and goes by the plane, but the enemy exactly 2 away is not in
    // it.
    EXPECT_EQ(GetAoeCharacterBullet(*above, 2), (std::vector<BaseCharacter*>{above, deep}));
}

TEST_F(Targeting, PointsAheadFollowThePathOrStopShortOfTheDestination)
{
    using namespace EnemyPathHelper;
    StartEmptyFight();
    EnemyUnit& enemy = SpawnDummy({1, 8.15F});
    Step(3);
    EXPECT_TRUE(IsNear(GetPointAheadOnPath(enemy, 2), {1, 6.15F, 0}));
    // The path ends at y = 2.15, and a longer look ahead is held there.
    EXPECT_TRUE(IsNear(GetPointAheadOnPath(enemy, 50), {1, 2.15F, 0}));
    // Two traps, 4 apart: the first at 8.15 - 4 = 4.15, the second would be at 0.15 and is held at
    // the end of the path.
    const std::vector<Vector3> traps = GetTrapPositionsAlongPath(&enemy, 2, 4);
    ASSERT_EQ(traps.size(), 2U);
    EXPECT_TRUE(IsNear(traps[0], {1, 4.15F, 0}));
    EXPECT_TRUE(IsNear(traps[1], {1, 2.15F, 0}));

    // One that is reeling has no path.
    Hit(enemy, 1, {0, 1, 0});
    EXPECT_TRUE(IsNear(GetPointAheadOnPath(enemy, 2), {1, 6.15F, 0}));
    // Without a path the point is taken on the straight line to the destination and stops earlier,
    // at 3.65.
    EXPECT_TRUE(IsNear(GetPointAheadOnPath(enemy, 50), {1, 3.65F, 0}));
}

TEST_F(Targeting, TheTrapToolLaysATrapOnThePathOfThePressedEnemy)
{
    StartEmptyFight();
    SpawnDummy({-2, -6});
    SpawnDummy({1, 6});
    SceneObject::Create("Tool").Add<TrapPlacer>().trapPrefab = ObjectTemplate::Register("trap", [](SceneObject&) {});
    Step(3);
    Input::ReportPress(XY(Camera::Main()->WorldToScreen({1.2F, 6, 0})));
    Step();
    // The press was at x = 1.2, but the trap lies at x = 1, on the enemy's own path. The log is
    // the witness, since the trap's template is empty.
    EXPECT_EQ(CountLogged("Trap placed at (1.00, 6.00, 0.00)"), 1);
}

} // namespace

} // namespace Testing
