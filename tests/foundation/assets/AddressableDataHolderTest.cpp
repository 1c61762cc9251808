#include "foundation/assets/AddressableDataHolder.h"

#include "support/OwnContentTest.h"

namespace {

struct Good final : Engine::DataAsset {};
struct Broken final : Engine::DataAsset {};
struct Mislabelled final : Engine::DataAsset {};
struct Unlisted final : Engine::DataAsset {};

using namespace Games::Scripts;
using AddressableDataHolderTest = Testing::OwnContentTest;

TEST_F(AddressableDataHolderTest, ItBecomesReadyWhateverFailsAndSaysWhatItCannotServe)
{
    Assets::RegisterData("good", [] { return std::make_unique<Good>(); });
    Assets::RegisterData("broken", []() -> std::unique_ptr<DataAsset> { throw std::runtime_error("bad field"); });
    Resources::Register<AddressableDataHolder>("Data/Singleton/Holder", [](AddressableDataHolder& holder) {
        holder.dataReferenceInfos = {{"Good", DataReference("good")},
                                     {"Broken", DataReference("broken")},
                                     {"Mislabelled", DataReference("good")}};
    });
    AddressableDataHolder& holder = *AddressableDataHolder::Instance();
    holder.Initialize();
    holder.Initialize();
    EXPECT_EQ(holder.GetData<Good>(), nullptr);
    EXPECT_EQ(CountLogged("[AddressableDataHolder]"), 0);

    ASSERT_TRUE(StepUntil([&holder] { return holder.Initialized(); }));
    EXPECT_EQ(CountLogged("[AddressableDataHolder] Load failed for typeName='Broken'. Exception: bad field"), 1);
    EXPECT_NE(holder.GetData<Good>(), nullptr);
    EXPECT_EQ(holder.GetData<Broken>(), nullptr);
    EXPECT_EQ(holder.GetData<Mislabelled>(), nullptr);
    EXPECT_EQ(holder.GetData<Unlisted>(), nullptr);
    EXPECT_EQ(CountLogged("Loaded asset is null for 'Broken'. Status=Failed, Exception=bad field"), 1);
    EXPECT_EQ(CountLogged("Loaded asset is null for 'Mislabelled'. Status=Succeeded"), 1);
    EXPECT_EQ(CountLogged("[AddressableDataHolder] Missing cached handle for 'Unlisted'."), 1);
}

} // namespace
