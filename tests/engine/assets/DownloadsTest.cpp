/*
 * Checks the download of content bundles listed in a catalogue: their size, their cache and what a
 * load gets when a download goes wrong. A local server plays the remote side, and its answers can
 * be changed in the middle of a test. Calling Start again reads the catalogue anew while the data
 * folder, and the cache in it, stays. A load prefers the bundle from the catalogue and falls back
 * on the file shipped with the content.
 */
#include "engine/assets/Downloads.h"

#include "engine/assets/Assets.h"
#include "support/LoopbackServer.h"
#include "support/OwnContentTest.h"

namespace {

using namespace Engine;
using Testing::Contains;
using Testing::LoopbackServer;

class DownloadsTest : public Testing::OwnContentTest {
protected:
    // The bytes still to be fetched for a key: 0 if the bundle is cached already or the key is
    // unknown.
    std::int64_t SizeOf(const std::string& key) { return Finish(Downloads::GetDownloadSize({key})).Result(); }
    bool HasCache() const { return std::filesystem::exists(settings.dataFolder / "cache"); }

    // The text that the loader hands to the reader of the data asset "Table".
    std::string ReadTable()
    {
        std::string text;
        // Registered afresh on each call, because the reader writes to a string local to it. The
        // load must therefore finish before the string is returned.
        Assets::RegisterDataFile("Table", "table.json", [&text](const DataFile& file) {
            text = file.text;
            return std::make_unique<DataAsset>();
        });
        Finish(Assets::LoadData("Table"));
        return text;
    }
};

TEST_F(DownloadsTest, ABundleEntersTheCacheOnlyWhenWholeAndStaysUntilItChangesOrIsCleared)
{
    LoopbackServer server;
    const std::string bytes(1000, 'a');
    // The server holds back after 250 of the 1000 bytes, which keeps the download at a quarter
    // until the test lets it go on.
    server.answers["/table"] = {.body = bytes, .bytesAllowed = 250};
    WriteCatalogue({{"data/table.json", "Table", server.Url("/table"), bytes}});
    EXPECT_EQ(SizeOf("Table"), 1000);
    EXPECT_EQ(SizeOf("Other"), 0);

    const LoadHandle<> download = Downloads::DownloadDependencies("Table");
    ASSERT_TRUE(StepUntil([&] { return download.CompletedFraction() == 0.25F; }));
    EXPECT_FALSE(HasCache());
    server.answers["/table"].bytesAllowed = 1000;
    EXPECT_TRUE(Finish(download).HasSucceeded());

    Start();
    EXPECT_EQ(SizeOf("Table"), 0);
    EXPECT_EQ(ReadTable(), bytes);

    // Same name, key and length, but other bytes, so the cached copy no longer matches and the
    // full size is due again.
    WriteCatalogue({{"data/table.json", "Table", server.Url("/table"), std::string(1000, 'b')}});
    Start();
    EXPECT_EQ(SizeOf("Table"), 1000);
    Downloads::ClearCache();
    EXPECT_FALSE(HasCache());
}

TEST_F(DownloadsTest, ABadDownloadIsNeverCachedAndALoadFallsBackOnTheShippedFile)
{
    LoopbackServer server;
    WriteContent("data/table.json", "shipped");
    WriteCatalogue({{"data/table.json", "Table", server.Url("/table"), "promised"}});

    // The promised text has 8 bytes. The first answer is right but comes with an error status, and
    // the second has the right length, so only the checksum gives it away. The others are too
    // short and too long.
    const std::pair<LoopbackServer::Answer, const char*> cases[] = {
        {{"promised", 500}, "500"}, {{"tampered"}, "checksum"}, {{"short"}, "5 bytes"}, {{"far too long"}, "longer"}};
    for (const auto& [answer, error] : cases) {
        server.answers["/table"] = answer;
        EXPECT_TRUE(Contains(Finish(Downloads::DownloadDependencies("Table")).Error(), error)) << error;
        EXPECT_FALSE(HasCache());
    }
    EXPECT_EQ(ReadTable(), "shipped");

    // No download is asked for here: the load itself fetches the bundle once the server answers
    // properly.
    server.answers["/table"] = {"promised"};
    EXPECT_EQ(ReadTable(), "promised");
}

TEST_F(DownloadsTest, ACatalogueNameCannotLeaveTheCacheFolder)
{
    WriteContent("data/table.json", "shipped");
    // Besides paths that lead outside, this covers names that give no file at all and a zero
    // character, which the raw string leaves for the JSON reader to decode.
    for (const char* name : {"../../store.db", "/tmp/file", "data/../../../file", "", "data/", R"(a\u0000b)"}) {
        WriteCatalogue({{name, "Table", "http://127.0.0.1:1/", "bytes"}});
        Start();
        EXPECT_EQ(Finish(Downloads::Initialize()).Error(),
                  "content/data/catalogue.json: bundles[0].name: expected a path inside the content folder");
        // A refused catalogue stops downloads, but loading from the shipped content goes on.
        EXPECT_EQ(Finish(Downloads::DownloadDependencies("Table")).Status(), LoadStatus::Failed);
        EXPECT_EQ(ReadTable(), "shipped");
    }
}

} // namespace
