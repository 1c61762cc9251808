// The events that the parts of the game exchange without knowing one another. A dispatch is synchronous, and listeners
// run in the order of their adding; those of a destroyed owner are dropped.
#pragma once

#include "data/BattleTypes.h"
#include "data/Prelude.h"
#include "data/records/CurrencyType.h"
#include "data/signals/GameState.h"
#include "data/stats/BaseStat.h"
#include "data/upgrades/PlusSideValue.h"
#include "engine/signal/Signal.h"

namespace Games::Scripts {

// A special skill that a hero has won.
struct SpecialSkillSignal {
    int heroId = 0;
    int skillId = 0;
    int level = 0;
};

namespace GameSignal {

// The currency and its new total.
inline const StaticSignal<CurrencyType, float> OnCurrencyChange;
// The hero's id and the new total of that hero's own currency.
inline const StaticSignal<int, float> OnHeroCurrencyChange;
inline const StaticSignal<GameState> OnChangeGameSate;
// The id of a hero who has just been unlocked and presented to the player.
inline const StaticSignal<int> OnHeroUnlock;

namespace Battle {

// The player has asked for a battle at this level.
inline const StaticSignal<int> OnBeginStartBattle;

// Only a change of the battle's state dispatches these three.
inline const StaticSignal<> OnStartBattle;
inline const StaticSignal<> OnEndBattle;
inline const StaticSignal<> OnStartFight;

// The wave counter has advanced, and the next wave has begun to spawn.
inline const StaticSignal<> OnNewWave;
// A wave other than the last has spawned its last entry.
inline const StaticSignal<> OnEndWave;
inline const StaticSignal<Core::Battle::BaseCastle&> OnCastleDead;
inline const StaticSignal<Core::Battle::BaseCharacter&> OnCharacterDead;
// The castle's hit points, whose initial value is the maximum.
inline const StaticSignal<const BaseStat&> OnUpdateHealthCastle;
inline const StaticSignal<> OnHitCastle;
inline const StaticSignal<> OnRevive;

} // namespace Battle

namespace CardBuff {

// Raises the castle's hit points by this fraction of their maximum.
inline const StaticSignal<float> OnBuffBaseCastle;

} // namespace CardBuff

namespace Upgrade {

// The id of the hero whose card was claimed.
inline const StaticSignal<int> SelectNewHero;
// Every claim of the current choice has finished.
inline const StaticSignal<> OnDoneUpgrade;
// The choice has opened.
inline const StaticSignal<> OnSelectingUpgrade;
// The hero's id and the shots to add to that hero's die.
inline const StaticSignal<int, const std::vector<PlusSideValue>&> OnSideUpgrade;
// The hero's id and the fraction by which that hero's cooldown shortens.
inline const StaticSignal<int, float> OnCooldownUpgrade;
inline const StaticSignal<const SpecialSkillSignal&> OnAddSpecial;

} // namespace Upgrade

namespace UI {

// The experience gathered in battle, and how much the current level needs.
inline const StaticSignal<float, float> OnExpChange;
// Shows exactly these counters.
inline const StaticSignal<const std::vector<CurrencyType>&> ShowCurrency;
// Shows the counter of this hero's currency.
inline const StaticSignal<int> ShowHeroCurrency;

} // namespace UI

namespace Currency {

// Sends this currency flying to its counter from a point of the world.
inline const StaticSignal<CurrencyType, Vector3> CurrencySpawnEffect;

} // namespace Currency
} // namespace GameSignal
} // namespace Games::Scripts
