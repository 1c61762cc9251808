/*
 * Checks the loading of assets by key, through handles that complete on a later frame, and the
 * lookup of resources registered in code. A load either gives its handle a result or fails it with
 * an error that names the cause, and listeners hear of it once it is done. The tests write their
 * own small content files and look at the handles before and after stepping.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "support/OwnContentTest.h"

namespace {

using namespace Engine;
using Testing::Contains;
using AssetsTest = Testing::OwnContentTest;

struct Table final : DataAsset {
    std::string text;
};

TEST_F(AssetsTest, ALoadCompletesOnALaterFrameAndMakesItsAssetOnce)
{
    WriteContent("data/table.json", "{}");
    std::vector<std::string> events;
    Assets::RegisterDataFile("Table", "table.json", [&events](const DataFile& file) {
        events.push_back(file.name + " " + file.text);
        return std::make_unique<Table>();
    });
    const auto first = Assets::LoadData("Table");
    // Asked for before the first load is done, so both handles must share it. The reader runs once
    // and both results are the same object.
    const auto second = Assets::LoadData("Table");
    auto goneOwner = std::make_unique<Tracked>();
    first.OnCompleted([](const auto&) { throw std::runtime_error("A listener's own fault"); });
    first.OnCompleted(goneOwner.get(), [&events](const auto&) { events.emplace_back("gone"); });
    first.OnCompleted([&events](const auto&) { events.emplace_back("early"); });
    // The listener tied to this owner is dropped with it, so "gone" must not turn up among the
    // events.
    goneOwner.reset();
    EXPECT_FALSE(first.IsDone());

    Step();
    // The load is already done, so this listener is called at once, without another step.
    first.OnCompleted([&events](const auto&) { events.emplace_back("late"); });
    EXPECT_EQ(events, (std::vector<std::string>{"content/data/table.json {}", "early", "late"}));
    EXPECT_TRUE(first.Result() && first.Result() == second.Result());
    // The throwing listener is reported once and does not keep the others from being called.
    EXPECT_EQ(TakeExceptions().size(), 1U);
}

TEST_F(AssetsTest, WhatCannotBeLoadedFailsItsHandleAndSaysWhy)
{
    Assets::RegisterDataFile("Lost", "lost.json", [](const DataFile&) { return std::make_unique<Table>(); });
    // The file starts with the mark of an Ogg stream, so the first bytes alone do not give it
    // away.
    WriteContent("sound/noise.ogg", "OggS and then nothing of the kind");

    EXPECT_TRUE(Contains(Finish(Assets::LoadData("Lost")).Error(), "lost.json"));
    EXPECT_TRUE(Contains(Finish(Assets::LoadData("Unknown")).Error(), "Unknown"));
    EXPECT_TRUE(Contains(Finish(Assets::LoadTemplate("Unknown")).Error(), "Unknown"));
    EXPECT_TRUE(Contains(Finish(Assets::LoadScene("Unknown")).Error(), "Unknown"));
    EXPECT_TRUE(Contains(Finish(Assets::LoadAudioClip("sound/noise")).Error(), "not an Ogg Vorbis file"));
    EXPECT_TRUE(Contains(Finish(Assets::LoadAudioClip("../outside")).Error(), "not a path inside"));

    Scenes::Register("Broken", [](Scene&) { throw std::runtime_error("No such sprite"); });
    EXPECT_EQ(Finish(Assets::LoadScene("Broken")).Status(), LoadStatus::Failed);
    // Only the scene builder threw. The failures before it were told through their handles alone.
    EXPECT_EQ(TakeExceptions().size(), 1U);

    ObjectTemplate::Register("Coin", [](SceneObject&) {});
    SceneObject& parent = SceneObject::Create("Parent");
    const auto orphan = Assets::Instantiate("Coin", &parent);
    // The parent goes before the object has been made under it, so the handle fails instead of
    // waiting for ever.
    World::Get().DestroyEverything();
    EXPECT_TRUE(Contains(Finish(orphan).Error(), "destroyed"));
}

TEST_F(AssetsTest, StoppingInTheMiddleOfALoadLetsGoOfItsListeners)
{
    const auto captured = std::make_shared<int>();
    Assets::LoadData("Table").Then([](const auto&) { return 1; }).OnCompleted([captured](const auto&) {});
    // The load has had no frame to finish in. The count falls to 1 only if the handle chain and
    // its listener are released.
    Stop();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(AssetsTest, ResourcesAreFoundByPathOrFolderAndKept)
{
    Resources::Register<Table>("Data/Singleton/Table", [](Table& table) { table.text = "under"; });
    // This path begins with the same letters as the folder, but a folder matches only whole path
    // segments. That is also why "Data/Single" finds nothing.
    Resources::Register<Table>("Data/SingletonToo", [](Table& table) { table.text = "beside"; });

    ASSERT_EQ(Resources::LoadAll("Data/Singleton").size(), 1U);
    EXPECT_EQ(Resources::Load<Table>("Data/Singleton")->text, "under");
    // The folder and the full path lead to the same object, which is made once and kept.
    EXPECT_EQ(Resources::Load<Table>("Data/Singleton"), Resources::Load<Table>("Data/Singleton/Table"));
    EXPECT_EQ(Resources::Load<Table>("Data/Single"), nullptr);
}

} // namespace
