/*
 * Prepares the short battles on which the soak's checks are tested, and turns a failure thrown
 * during play into text that a test can compare.
 */
#include "soak/RefereeTest.h"

#include "data/campaign/SOExpData.h"
#include "data/campaign/SOThemesData.h"
#include "game/OwnWaves.h"

namespace Soak {

using namespace Games::Scripts;

void RefereeTest::SetUp()
{
    GameTest::SetUp();
    // Two small waves, worth one level-up.
    Testing::SetWaves({{{EnemyType::Normal, 0, 3}}, {{EnemyType::Normal, 1, 2}, {EnemyType::Elite, 4, 1}}});
    SOExpData::Instance()->levelData = {{1, 4}};
    using enum CharacterStatType;
    for (EnemyUnitData& enemy : SOThemesData::Instance()->themeItems.front().SOEnemyData.characters) {
        enemy._statInfo.stats = {{Hp, 0.01F}, {Atk, 0}, {Range, 1}, {AttackSpeed, 1}, {MoveSpeed, 4}, {Exp, 1}};
    }
    // Made last, so frames stepped during the setup go unjudged: StepFrame skips the check while
    // this is empty.
    referee.emplace(tally);
}

std::string RefereeTest::Complaint(const std::function<void()>& play)
{
    try {
        play();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace Soak
