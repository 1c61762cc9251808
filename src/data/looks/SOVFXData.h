// Each hero's own effect, from `content/data/effects.json`.
#pragma once

#include "data/Prelude.h"
#include "foundation/json/JsonReader.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct HeroVFX {
    int heroId = 0;
    ObjectTemplate vfx;

    void Read(JsonObject& json);
};

class SOVFXData final : public ScriptableObjectSingleton<SOVFXData> {
public:
    // Empty for a hero without one.
    ObjectTemplate GetHeroVFX(int heroId) const;

    void Read(JsonObject& json);

    std::vector<HeroVFX> heroVFXs;
};

} // namespace Games::Scripts::SOData
