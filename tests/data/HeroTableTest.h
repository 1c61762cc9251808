// The fixture of tests that need a loaded dice table: heroes 1 to 4, with the default weapons and ten pieces each.
#pragma once

#include "data/heroes/SOHeroDiceData.h"
#include "data/records/PlayerModel.h"
#include "support/EngineTest.h"

namespace Games::Scripts {

class HeroTableTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Assets::RegisterData("heroes", [] {
            auto table = std::make_unique<SOHeroDiceData>();
            for (const int id : {1, 2, 3, 4}) {
                table->heroDices.push_back({.id = id, .weaponData = {{.id = 1}, {.id = 2}, {.id = 3}}});
            }
            return table;
        });
        Resources::Register<AddressableDataHolder>("Data/Singleton", [](AddressableDataHolder& holder) {
            holder.dataReferenceInfos = {{"SOHeroDiceData", DataReference("heroes")}};
        });
        AddressableDataHolder::Instance()->Initialize();
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(SOHeroDiceData::Instance()); }));
    }

    static SOHeroDiceData& Table() { return *SOHeroDiceData::Instance(); }
};

} // namespace Games::Scripts
