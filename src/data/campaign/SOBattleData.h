// What a battle begins with, from `content/data/battle.json`.
#pragma once

#include "data/Prelude.h"
#include "foundation/json/JsonReader.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

class SOBattleData final : public ScriptableObjectSingleton<SOBattleData> {
public:
    int GoldBeginBattle() const { return goldBeginBattle; }
    // A negative amount is refused, while 0 is allowed and starts a battle without gold.
    void Read(JsonObject& json) { json.Read("goldBeginBattle", goldBeginBattle, AtLeast(0)); }

    // The value an object holds before a file is read into it.
    int goldBeginBattle = 10;
};

} // namespace Games::Scripts::SOData
