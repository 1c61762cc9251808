/*
 * Replaces the waves, the experience table and the first theme's enemies with small fixed ones,
 * and reads the saved records back for comparison. The changes go into the shared tables, so they
 * must be made before the battle that is to use them.
 */
#include "play/roads/RoadTest.h"

#include "battle/control/BattleController.h"
#include "data/campaign/SOExpData.h"
#include "data/campaign/SOThemesData.h"
#include "foundation/helpers/FindBy.h"
#include "game/OwnWaves.h"
#include "ui/views/UIPopup.h"

namespace Testing {
namespace {

using Core::Battle::BattleController;

constexpr float OUT_OF_REACH = 1e9F;

void SendEnemies(float hitPoints, float attack)
{
    SetWaves({{{EnemyType::Normal, 0, 3}}, {{EnemyType::Normal, 1, 2}, {EnemyType::Elite, 4, 1}}});
    SOExpData::Instance()->levelData = {{1, 4}};

    using enum CharacterStatType;
    // Only the first theme is changed, which is enough for the early levels that these tests play.
    for (EnemyUnitData& enemy : SOThemesData::Instance()->themeItems.front().SOEnemyData.characters) {
        enemy._statInfo.stats = {{Hp, hitPoints},  {Atk, attack},  {Range, 1},
                                 {AttackSpeed, 1}, {MoveSpeed, 4}, {Exp, 1}};
    }
}

} // namespace

void RoadTest::SendWeaklings()
{
    SendEnemies(0.01F, 0);
}

void RoadTest::SendGiants()
{
    SendEnemies(OUT_OF_REACH, OUT_OF_REACH);
}

int RoadTest::StoredTokens(int heroId)
{
    const CurrencyData record = CurrencyData::Create();
    const HeroCurrency* tokens = FindBy(record.HeroCurrencies, &HeroCurrency::HeroId, heroId);
    // A hero without an entry counts as having no tokens, so a test can expect 0 before anything
    // was won.
    return tokens != nullptr ? tokens->Amount : 0;
}

std::vector<std::string> RoadTest::StoredRecords()
{
    // As text, two states of the whole save can be compared at once, and a failure prints the
    // difference.
    return {JsonWriter::ToText(PlayerProgressData::Create()), JsonWriter::ToText(CurrencyData::Create()),
            JsonWriter::ToText(CastleData::Create()), JsonWriter::ToText(HeroData::Create())};
}

void RoadTest::ExpectHome()
{
    // Being tappable also means that nothing lies over these buttons.
    EXPECT_NE(FindTappable("FightBtn"), nullptr);
    EXPECT_NE(FindTappable("Pages/Hero"), nullptr);
    EXPECT_FALSE(UI::UIPopup<>::IsPopupOn());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(BattleController::CharacterEnemys().empty());
    EXPECT_EQ(BattleController::PlayerCastle(), nullptr);
}

} // namespace Testing
