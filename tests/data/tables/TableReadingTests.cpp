/*
 * Checks how the design tables are read from JSON: which values are refused, how the error names
 * the place, and how a skill gets the class that its kind asks for. Most tests parse a short text
 * straight into a table. The last one goes through the real loading of the design data instead,
 * over several frames and with the shipped files. What a text may refer to, such as a template or
 * a skill kind, must be registered before it is read.
 */
#include "data/DesignData.h"
#include "data/campaign/SOCampaign.h"
#include "data/campaign/SOExpData.h"
#include "data/campaign/SOThemesData.h"
#include "data/castle/SOCastleData.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "data/upgrades/SOSkillRegistry.h"
#include "data/upgrades/SkillKinds.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

// A skill kind made up for these tests. Its one extra field shows that the fields of the kind
// itself are read along with those common to all skills.
class GlowSkill final : public SOSkillData {
public:
    float radius = 0;

private:
    void ReadKindFields(JsonObject& json) override { json.Read("radius", radius); }
};

class TableReadingTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The one template that the texts below can name. Any other prefab key is refused, which
        // the tests rely on.
        ObjectTemplate::Register("thing", [](SceneObject&) {});
        SkillKinds::Register<GlowSkill>("Glow");
    }

    template <class Table>
    static void Read(std::string_view text, Table& table)
    {
        // The name "file" given here is what the errors start with.
        ReadJson(JsonValue::Parse(text, "file", JsonKind::Authored), table);
    }

    template <class Table>
    static void ExpectError(std::string_view text, const std::string& opening)
    {
        // Only the opening of the message is compared: the path to the field and the first words
        // of the complaint. The rest of the wording can change freely. A text that is accepted
        // counts as a failure, and an exception of another type is not caught here.
        try {
            Table table;
            Read(text, table);
            ADD_FAILURE() << "Accepted " << text;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("file: " + opening)) << error.what();
        }
    }
};

TEST_F(TableReadingTest, RefusesWhatWouldHangABattle)
{
    ExpectError<SOExpData>(R"({"levelData": [{"levelId": 1, "expRequired": 0}]})", "levelData[0].expRequired: 0 is");
    ExpectError<SOHeroDiceData>(R"({"defaultSideCount": [{"amount": -1}]})", "defaultSideCount[0].amount: -1 is");
    ExpectError<SOCampaign>(R"({"defaultCampaignWaves": []})", "defaultCampaignWaves: the list needs");
    ExpectError<EnemySpawnInfo>(R"({"spawnTime": 99999})", "spawnTime: 99999 is");
    // Reading ends at the first fault, so both enemy rows give an id, a known prefab and sound
    // values for the other stats. Otherwise the error would name a different field.
    ExpectError<EnemyUnitData>(R"({"idEnemy": 1, "_prefab": "thing",
                                   "_statInfo": {"Hp": 1, "Atk": 1, "Range": 1, "AttackSpeed": 1, "MoveSpeed": 0}})",
                               "_statInfo.MoveSpeed: 0 is");
    ExpectError<EnemyUnitData>(R"({"idEnemy": 1, "_prefab": "thing", "_statInfo":
                                   {"Hp": 1, "Atk": 1, "Range": 1, "AttackSpeed": 1, "MoveSpeed": 1, "Exp": 99999}})",
                               "_statInfo.Exp: 99999 is");
}

TEST_F(TableReadingTest, RefusesWhatTheGameWouldLookForInVain)
{
    ExpectError<PlusSideValue>(R"({"sideIndex": 7})", "sideIndex: 7 is not a whole number from 1 to 6");
    ExpectError<HeroDice>(R"({"heroPrefab": "nobody"})", R"(heroPrefab: "nobody" is not the key)");
    ExpectError<HeroDice>(R"({"heroPrefab": "thing", "lockedIcon": "menu/x"})", R"(lockedIcon: "menu/x" is not)");
    ExpectError<HeroDice>(R"({"heroPrefab": "thing", "diceColor": "#12345G"})", R"(diceColor: "#12345G" is not)");
    ExpectError<HeroDice>(R"({"heroPrefab": "thing", "weaponData": [{"id": 1}]})", "weaponData: a hero needs");
    ExpectError<CastleLevelData>(R"({"stats": {"Hp": 5}})", R"(stats: the field "HpRegen" is missing)");
    // Rows are numbered from 1 in list order, so the first row cannot be level 2.
    ExpectError<SOCampaign>(R"({"waveByLevelInfos": [{"level": 2}]})", "waveByLevelInfos[0]: this row is numbered 2");
    ExpectError<SOSkillUpgrade>(R"({"skillData": [{"kind": "Gloom"}]})", R"(skillData[0].kind: "Gloom" is not one of)");
    // The kind is known here, but neither it nor the common part has a field "size". Unknown
    // fields are refused, not skipped.
    ExpectError<SOSkillUpgrade>(R"({"skillData": [{"kind": "Glow", "size": 1}]})", R"(skillData[0]: the field "size")");
}

TEST_F(TableReadingTest, ASkillIsReadByItsKind)
{
    // One text serves two tables: the catalogue finds a skill by hero and id, the registry by id
    // alone.
    constexpr std::string_view TEXT = R"({"skillUpgrades": [{"heroId": 3, "skillData": [{
        "kind": "Glow", "id": 7, "radius": 2.5, "applyToWeapons": [2],
        "levelData": [{"level": 1, "price": 20, "skillDescription": "Glows."}]}]}]})";
    SOHeroUpgradeData catalogue;
    Read(TEXT, catalogue);

    // The cast succeeds only if the reader made a GlowSkill, not some other kind of skill.
    const auto* skill = dynamic_cast<const GlowSkill*>(catalogue.GetSkillById(3, 7));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->radius, 2.5F);
    EXPECT_EQ(skill->GetPrice(1), 20);
    // Level 2 has no row, which gives a price of 0 and an empty description, not an error.
    EXPECT_EQ(skill->GetPrice(2), 0);
    EXPECT_EQ(skill->GetSkillDescription(2), "");
    EXPECT_FALSE(skill->AppliesToWeapon(1));
    EXPECT_FALSE(skill->AppliesToAnUnlockedWeapon(3));
    // Skill 7 exists, but it belongs to hero 3.
    EXPECT_EQ(catalogue.GetSkillById(1, 7), nullptr);

    SOSkillRegistry registry;
    Read(TEXT, registry);
    ASSERT_NE(registry.GetSkill(7), nullptr);
    EXPECT_EQ(registry.GetSkill(7)->GetSkillDescription(1), "Glows.");
    EXPECT_EQ(registry.GetSkill(8), nullptr);
}

// None of the game's templates is registered here.
TEST_F(TableReadingTest, ABadFileFailsOnlyItsOwnTableAndIsNamed)
{
    // The tables must be registered before the holder is initialized, and their loading takes some
    // frames to finish.
    RegisterDesignData();
    AddressableDataHolder::Instance()->Initialize();
    ASSERT_TRUE(StepUntil([] { return AddressableDataHolder::Instance()->Initialized(); }));

    // The shipped heroes name templates that are unknown here, so this table stays empty and the
    // log says where. The campaign loads all the same.
    EXPECT_FALSE(SOHeroDiceData::Instance());
    EXPECT_GE(CountLogged("content/data/heroes.json: heroDices[0].heroPrefab: "), 1);
    EXPECT_NE(SOCampaign::Instance()->GetWaveData(1, 1), nullptr);
}

} // namespace
} // namespace Games::Scripts
