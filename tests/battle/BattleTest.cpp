/*
 * Brings a battle to a known state and gives tests direct ways to act on it. `StartFight` begins
 * the battle as the game does, waits for the first choice of cards, closes it without a pick and
 * sets the fighting state; `StartEmptyFight` then also stops the spawning. After that a test
 * places enemies and hits targets itself. A test that wants screens noted instead of opened
 * connects the recorder, which writes into the fixture's own fields.
 */
#include "battle/BattleTest.h"

#include "battle/control/BattlePause.h"
#include "battle/experience/ExpController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"

namespace Testing {

class BattleTest::Recorder final : public IBattleScreens {
public:
    // The recorder holds a reference, so the test must outlive its last call.
    explicit Recorder(BattleTest& test) : _test(test) {}

    void PreloadGameplayScreen() override {}
    void OpenHomeScreen() override { Note("home"); }
    void OpenGameplayScreen() override { Note("gameplay"); }
    // The score is read at once, so what is noted is the score at the moment of opening.
    void OpenRevivePopup(ScoreReader readScore) override { Note("revive", readScore()); }
    void OpenLoseResult(ScoreReader readScore) override { Note("lose", readScore()); }
    // A win comes without a score reader, so the noted score is built from the level and a 1.
    void OpenWinResult(int level) override { Note("win", {level, 1}); }

private:
    void Note(std::string name, BattleScore score = {})
    {
        _test.opened.push_back(std::move(name));
        // A screen that is told no score resets this to the default, so an older score does not
        // linger.
        _test.shownScore = score;
    }

    BattleTest& _test;
};

void BattleTest::RecordScreens()
{
    BattleScreens::Connect(std::make_unique<Recorder>(*this));
}

void BattleTest::BeginBattle(int level)
{
    // Set before the dispatch, so that a listener that reads the progress finds the level it is
    // told.
    PlayerModel::ProgressData().CurrentLevel = level;
    GameSignal::Battle::OnBeginStartBattle.Dispatch(level);
}

bool BattleTest::IsChoiceOpen()
{
    const UpgradePopup* popup = UpgradePopup::GetView();
    // The instance is kept after closing, so its existence alone does not mean that the cards are
    // on show.
    return popup != nullptr && popup->IsOpen();
}

UpgradePopup& BattleTest::AwaitChoice()
{
    if (!StepUntil(IsChoiceOpen)) {
        throw std::runtime_error("No choice of cards opened");
    }
    return *UpgradePopup::GetView();
}

void BattleTest::StartFight(int level)
{
    BeginBattle(level);
    // Closing the popup picks no card, which is why the fight starts without heroes.
    AwaitChoice().Close();
    BattlePause::ReleaseAll();
    ExpController::Instance().SetExpReceiveBlocked(true);
    BattleController::SetStateBattle(BattleState::Fighting);
}

void BattleTest::StartEmptyFight(int level)
{
    StartFight(level);
    BattleController::SpawnObjInBattle().StopSpawn();
    Step();
}

EnemyUnit& BattleTest::SpawnEnemy(Vector2 position, EnemyType type)
{
    const Handle<BaseCharacter> enemy =
        BattleController::SpawnObjInBattle().SpawnEnemy(static_cast<int>(type), {position, 0});
    // Throws `std::bad_cast` if the type yields a character that is not an `EnemyUnit`.
    return dynamic_cast<EnemyUnit&>(*enemy);
}

EnemyUnit& BattleTest::SpawnDummy(Vector2 position, const EnemyStats& stats, EnemyType type)
{
    using enum CharacterStatType;
    EnemyUnit& enemy = SpawnEnemy(position, type);
    // The enemy is spawned in the usual way first and then given its stats anew. `EnemyStats` has
    // no range, so that value is read back from the spawned enemy before the call replaces the
    // set.
    enemy.OnCreate({{{Hp, stats.hp},
                     {Atk, stats.atk},
                     {Range, enemy.CharacterStats().ValueOf(Range)},
                     {AttackSpeed, stats.attackSpeed},
                     {MoveSpeed, stats.moveSpeed},
                     {Exp, stats.exp}}});
    return enemy;
}

void BattleTest::Hit(ITargetAble& target, float damage, Vector3 knockBack)
{
    // The hit is placed at the target's own position.
    target.TakenDamage(damage, target.MyTransform().Position(), knockBack, Colors::CLEAR);
}

float BattleTest::HpOf(const BaseCharacter& character)
{
    return character.CharacterStats().ValueOf(CharacterStatType::Hp);
}

BaseCastle& BattleTest::Castle()
{
    return *Handle<BaseCastle>(BattleController::PlayerCastle());
}

} // namespace Testing
