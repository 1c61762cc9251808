// Every skill by its id, whichever hero has it. It is read from the upgrade catalogue's file, so that a skill is
// authored in one place.
#pragma once

#include "data/upgrades/SOSkillData.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

#include <map>

namespace Games::Scripts::SOData {

class SOSkillRegistry final : public ScriptableObjectSingleton<SOSkillRegistry> {
public:
    // Null when there is none. Of two skills with one id, the later is answered.
    const SOSkillData* GetSkill(int id);
    // To be called after a change to `allSkills`.
    void ClearCache() { _cache.clear(); }

    void Read(JsonObject& json);

    std::vector<SkillRef> allSkills;

private:
    std::map<int, SkillRef> _cache;
};

} // namespace Games::Scripts::SOData
