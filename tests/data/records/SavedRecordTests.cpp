/*
 * Checks what the player's records look like in storage and what becomes of them after a restart,
 * a refused change, damage or extreme values. LocalStorageUtils reads and writes the JSON as plain
 * text, while KeyValueStore underneath holds the encrypted form, so damage is planted there. Since
 * a record is loaded when PlayerModel is first asked for it, tests that need a given save store it
 * before that.
 */
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/storage/EncryptUtils.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using LocalStorageUtils::GetString;
using LocalStorageUtils::SetString;
using Utils::DataHelper::EncryptUtils::Encrypt;

constexpr int LARGEST = std::numeric_limits<int>::max();

class SavedRecordTest : public Testing::EngineTest {
protected:
    // Brings the engine up again within the test, so that the records have to come from storage
    // and not from memory.
    void Restart()
    {
        Step();
        Start();
    }
};

TEST_F(SavedRecordTest, TheFirstReadStoresTheFirstRunValues)
{
    // The results are not used: the access alone must create each record and store it.
    PlayerModel::ProgressData();
    PlayerModel::CurrencyData();
    PlayerModel::CastleData();
    PlayerModel::HeroData();

    // Heroes 1 and 3 start out alike, so the text after the id is shared. The comparison is exact,
    // down to the order of the fields.
    const std::string hero = R"(,"Unlocked":true,"UnlockPeace":0,"WeaponUpgrade":[)"
                             R"({"UpgradeId":1,"CurrentLevel":1,"Unlocked":true},)"
                             R"({"UpgradeId":2,"CurrentLevel":1,"Unlocked":false},)"
                             R"({"UpgradeId":3,"CurrentLevel":1,"Unlocked":false}],)"
                             R"("SideUpgrade":[],"SkillUpgrade":[]})";
    EXPECT_EQ(GetString("PlayerProgressData"), R"({"CurrentLevel":1,"Levels":[],"MaxLevel":1})");
    EXPECT_EQ(GetString("CurrencyData"), R"({"currencies":[],"HeroCurrencies":[]})");
    EXPECT_EQ(GetString("CastleData"), R"({"CurrentLevel":1,"MaxLevel":1})");
    EXPECT_EQ(GetString("HeroData"), R"({"heroUpgrades":[{"HeroId":1)" + hero + R"(,{"HeroId":3)" + hero + "]}");
}

TEST_F(SavedRecordTest, ARestartFindsEveryChange)
{
    PlayerModel::ProgressData().LevelUp();
    PlayerModel::CastleData().LevelUp();
    PlayerModel::CurrencyData().Add(CurrencyType::SkillBottle, 20);
    PlayerModel::HeroData().UnlockSkillUpgrade(3, 351);
    PlayerModel::HeroData().SetWeaponUpgradeLevel(1, 2, 12);
    Restart();

    EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 2);
    EXPECT_EQ(PlayerModel::ProgressData().MaxLevel, 2);
    // Rising from level 1 to 2 completes level 1 only.
    EXPECT_TRUE(PlayerModel::ProgressData().IsCompleted(1));
    EXPECT_FALSE(PlayerModel::ProgressData().IsCompleted(2));
    EXPECT_EQ(GetString("CastleData"), R"({"CurrentLevel":2,"MaxLevel":2})");
    EXPECT_EQ(PlayerModel::CurrencyData().GetAmount(CurrencyType::SkillBottle), 20);
    EXPECT_TRUE(PlayerModel::HeroData().IsSkillUpgradeUnlocked(3, 351));
    EXPECT_EQ(PlayerModel::HeroData().GetWeaponUpgradeLevel(1, 2), 12);
}

TEST_F(SavedRecordTest, ARefusedPurchaseNeitherSavesNorSignals)
{
    CurrencyData& wallet = PlayerModel::CurrencyData();
    wallet.Add(CurrencyType::Gold, 49);
    // Set directly on the entry and not through a purchase or reward.
    wallet.GetHeroCurrency(1).Amount = 9;
    const std::string before = GetString("CurrencyData");
    std::vector<float> totals;
    // The listeners join after the wallet is filled, so the totals hold only what the purchases
    // below announce.
    GameSignal::OnCurrencyChange.AddListener([&](CurrencyType, float total) { totals.push_back(total); });
    GameSignal::OnHeroCurrencyChange.AddListener([&](int, float total) { totals.push_back(total); });

    // Each price is one more than the wallet holds.
    EXPECT_FALSE(wallet.Spend(CurrencyType::Gold, 50));
    EXPECT_FALSE(wallet.SpendHeroCurrency(1, 10));
    EXPECT_EQ(GetString("CurrencyData"), before);

    EXPECT_TRUE(wallet.Spend(CurrencyType::Gold, 49));
    EXPECT_TRUE(wallet.SpendHeroCurrency(1, 5));
    // The refusals left no trace here: 49 less 49 is 0, and 9 less 5 is 4.
    EXPECT_EQ(totals, (std::vector<float>{0, 4}));
    EXPECT_EQ(CurrencyData::Create().GetHeroCurrency(1).Amount, 4);
}

TEST_F(SavedRecordTest, ARewardSignalsGoldAfterItsSaveAndHeroCurrencyBefore)
{
    // Each listener notes what storage holds at the moment of its signal, which reveals the order
    // of saving and signalling.
    std::vector<std::string> storedAtSignal;
    GameSignal::OnCurrencyChange.AddListener([&](auto...) { storedAtSignal.push_back(GetString("CurrencyData")); });
    GameSignal::OnHeroCurrencyChange.AddListener([&](auto...) { storedAtSignal.push_back(GetString("CurrencyData")); });
    CurrencyData reward;
    reward.currencies = {{CurrencyType::Gold, 10}};
    reward.HeroCurrencies = {{3, 5}};

    PlayerModel::CurrencyData().AddAllCurrency(reward);

    const std::string gold = R"({"currencies":[{"Type":0,"Amount":10}],"HeroCurrencies":)";
    // At the gold signal the 10 are already stored. At the hero signal the entry for hero 3 is
    // stored with 0, and its 5 follow only afterwards.
    EXPECT_EQ(storedAtSignal, (std::vector{gold + "[]}", gold + R"([{"HeroId":3,"Amount":0}]})"}));
    EXPECT_EQ(GetString("CurrencyData"), gold + R"([{"HeroId":3,"Amount":5}]})");
}

TEST_F(SavedRecordTest, ADamagedRecordIsKeptAsideAndOnlyItStartsAgain)
{
    PlayerModel::ProgressData().LevelUp();
    int round = 0;
    // The values fail at different stages: text that was never encrypted, JSON that breaks off, a
    // list in place of an object, and a word in place of a number.
    for (const std::string& damaged : {std::string("?"), std::string(), Encrypt(R"({"CurrentLevel":)"), Encrypt("[]"),
                                       Encrypt(R"({"CurrentLevel":9,"MaxLevel":"nine"})")}) {
        // Goes past LocalStorageUtils, so that the value lands in the store exactly as given.
        KeyValueStore::SetString("CastleData", damaged);
        ++round;
        // The second start must find a sound record, so each round adds just one report to the
        // log.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(PlayerModel::CastleData().CurrentLevel, 1);
        }
        // Every damaged value gets a key of its own, "CastleData.damaged", then
        // "CastleData.damaged.2" and so on, and so none replaces an earlier one.
        const std::string keptKey = "CastleData.damaged" + (round == 1 ? "" : "." + std::to_string(round));
        EXPECT_TRUE(KeyValueStore::HasKey(keptKey));
        EXPECT_EQ(KeyValueStore::GetString(keptKey), damaged);
        EXPECT_EQ(CountLogged("'CastleData' is damaged"), round);
    }
    // The progress record went through all the restarts untouched.
    EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 2);
}

TEST_F(SavedRecordTest, ARecordOfAnotherBuildIsReadAsFarAsItGoes)
{
    // An unknown field is passed over. The missing MaxLevel reads as 0, not as the 1 of a first
    // run.
    SetString("CastleData", R"({"CurrentLevel":7,"Banner":"red"})");
    // A null list counts as an empty one, so the two starting heroes are offered.
    SetString("HeroData", R"({"heroUpgrades":null})");

    EXPECT_EQ(PlayerModel::CastleData().CurrentLevel, 7);
    EXPECT_EQ(PlayerModel::CastleData().MaxLevel, 0);
    EXPECT_EQ(PlayerModel::HeroData().GetUnlockedHeroData().size(), 2U);
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(SavedRecordTest, ACastleOfLevelZeroIsOfLevelOne)
{
    SetString("CastleData", R"({"CurrentLevel":0})");
    EXPECT_EQ(PlayerModel::CastleData().CurrentLevel, 1);
}

TEST_F(SavedRecordTest, ExtremeValuesSaturate)
{
    // Values beyond an int are cut to the largest one and a negative amount to 0.
    SetString("PlayerProgressData", R"({"CurrentLevel":1e99})");
    SetString("CastleData", R"({"CurrentLevel":2147483647})");
    SetString("CurrencyData", R"({"currencies":[{"Type":0,"Amount":99999999999},{"Type":1,"Amount":-5}],)"
                              R"("HeroCurrencies":[{"HeroId":1,"Amount":2147483647}]})");

    // A level already at the largest int must stay there and not wrap round.
    PlayerModel::ProgressData().LevelUp();
    PlayerModel::CastleData().LevelUp();
    CurrencyData& wallet = PlayerModel::CurrencyData();
    // The wallet is added to itself, so the same lists are read and changed in one call, and the
    // doubled amounts must stop at the largest int.
    wallet.AddAllCurrency(wallet);

    EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, LARGEST);
    EXPECT_EQ(PlayerModel::CastleData().CurrentLevel, LARGEST);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Gold).Amount, LARGEST);
    EXPECT_EQ(wallet.GetCurrency(CurrencyType::Gem).Amount, 0);
    EXPECT_EQ(wallet.GetHeroCurrency(1).Amount, LARGEST);
}

} // namespace
} // namespace Games::Scripts
