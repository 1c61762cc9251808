/*
 * Registers one loader per design table, keyed by the table's short type name, and collects a
 * reference to each. The references are then put into a holder registered as a resource.
 * Registration itself parses nothing: a file's text is read into a table when its loader is run.
 */
#include "data/DesignData.h"

#include "data/campaign/SOBattleData.h"
#include "data/campaign/SOCampaign.h"
#include "data/campaign/SOExpData.h"
#include "data/campaign/SOThemesData.h"
#include "data/castle/SOCastleData.h"
#include "data/gear/SOGameMainData.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "data/looks/SOVFXData.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "data/upgrades/SOSkillRegistry.h"
#include "engine/core/TypeName.h"

namespace Games::Scripts {
namespace {

template <class Table>
DataReferenceInfo RegisterTable(std::string fileName)
{
    // The same name keys the loader and the reference, so the two must stay equal for the
    // reference to find its table.
    const std::string typeName = ShortTypeName<Table>();
    Assets::RegisterDataFile(typeName, std::move(fileName), [](const DataFile& file) {
        auto table = std::make_unique<Table>();
        ReadJson(JsonValue::Parse(file.text, file.name, JsonKind::Authored), *table);
        return table;
    });
    return {typeName, DataReference(typeName)};
}

} // namespace

void RegisterDesignData()
{
    // Two tables name upgrades.json. Each has its own loader and builds its own object from that
    // file.
    const std::vector<DataReferenceInfo> tables{
        RegisterTable<SOBattleData>("battle.json"),        RegisterTable<SOCampaign>("campaign.json"),
        RegisterTable<SOCastleData>("castle.json"),        RegisterTable<SOExpData>("experience.json"),
        RegisterTable<SOGameMainData>("gear.json"),        RegisterTable<SOHeroDiceData>("heroes.json"),
        RegisterTable<SOHeroUpgradeData>("upgrades.json"), RegisterTable<SOSkillRegistry>("upgrades.json"),
        RegisterTable<SOSpriteGame>("sprites.json"),       RegisterTable<SOThemesData>("themes.json"),
        RegisterTable<SOVFXData>("effects.json"),
    };
    // The list is captured by copy, because the local one is gone once this function returns.
    Resources::Register<AddressableDataHolder>(
        std::string(SINGLETON_RESOURCES_PATH),
        [tables](AddressableDataHolder& holder) { holder.dataReferenceInfos = tables; });
}

} // namespace Games::Scripts
