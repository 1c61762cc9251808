/*
 * Finds a hero's effect by searching the table's rows. A row must name its effect, while a hero
 * without a row gets an empty template.
 */
#include "data/looks/SOVFXData.h"

#include "data/json/AssetFields.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {

void HeroVFX::Read(JsonObject& json)
{
    json.Read("heroId", heroId);
    json.Require("vfx", vfx);
}

ObjectTemplate SOVFXData::GetHeroVFX(int heroId) const
{
    const HeroVFX* entry = FindBy(heroVFXs, &HeroVFX::heroId, heroId);
    return entry != nullptr ? entry->vfx : ObjectTemplate();
}

void SOVFXData::Read(JsonObject& json)
{
    json.Read("heroVFXs", heroVFXs);
}

} // namespace Games::Scripts::SOData
