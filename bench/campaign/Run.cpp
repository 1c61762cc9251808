/*
 * Drives one game from its start with a scripted player and hands each finished battle to the
 * caller's callback. Play owns the loop and decides when the run ends, going by the game's current
 * level and the losses in a row. PlayRound plays one round for it and adds the number of unlocked
 * heroes and the longest lull to the script's report.
 */
#include "campaign/Run.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/heroes/Hero.h"
#include "battle/heroes/HeroSlot.h"
#include "battle/heroes/HeroSlotController.h"
#include "data/records/PlayerModel.h"

#include <stdexcept>

namespace Campaign {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;

bool HasEnemyInRange(const Handle<HeroSlot>& slot)
{
    const auto isInRange = [&slot](const Handle<BaseCharacter>& enemy) {
        // Depth is left out of the distance, and an enemy exactly at the range counts as within
        // it.
        return Length(XY(enemy->Object().Position() - slot->Object().Position())) <= slot->hero->attackRange;
    };
    // The hero is tested first because isInRange reads it, so an empty slot never counts as
    // fighting.
    return slot->hero && std::ranges::any_of(BattleController::CharacterEnemys(), isInRange);
}

Battle PlayRound(Testing::ScriptedPlayer& player)
{
    float lull = 0;
    float longestLull = 0;
    player.afterBattleFrame = [&] {
        const bool isFighting = std::ranges::any_of(HeroSlotController::Instance().heroSlots, HasEnemyInRange);
        // At 0.5 s a frame, two idle frames, a fighting one and an idle one give 0.5, 1, 0 and
        // 0.5, so the longest stays 1.
        lull = isFighting ? 0 : lull + Time::DeltaTime();
        longestLull = std::max(longestLull, lull);
    };
    const Testing::BattleReport report = player.PlayRound();
    // The callback refers to locals of this call, and the player outlives them.
    player.afterBattleFrame = {};
    return {report, static_cast<int>(PlayerModel::HeroData().GetUnlockedHeroData().size()), longestLull};
}

} // namespace

int Run::LevelReached() const
{
    // Losses do not count: three wins give 4, however many attempts they took.
    return 1 + static_cast<int>(std::ranges::count_if(battles, &Battle::isWon));
}

int Run::AttemptsAt(int level) const
{
    return static_cast<int>(std::ranges::count(battles, level, &Battle::level));
}

void Play(const Player& player, unsigned seed, const std::function<void(const Battle&)>& afterBattle)
{
    Testing::GameHarness game;
    game.settings.seed = seed;
    game.StartGame();
    Testing::ScriptedPlayer script(game, player.habits, seed);

    int losses = 0;
    while (PlayerModel::ProgressData().CurrentLevel <= player.lastLevel && losses < player.mostAttempts) {
        const Battle battle = PlayRound(script);
        // Comes before afterBattle, so a battle in which the game threw is not passed on.
        if (const std::vector<std::string> exceptions = game.TakeExceptions(); !exceptions.empty()) {
            throw std::runtime_error(exceptions.front());
        }
        game.log.clear();
        losses = battle.isWon ? 0 : losses + 1;
        afterBattle(battle);
    }
}

} // namespace Campaign
