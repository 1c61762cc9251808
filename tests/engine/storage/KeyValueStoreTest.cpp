/*
 * Checks when stored values reach the disk and what survives a kill, a restart, damage or a failed
 * write. Tests write through KeyValueStore, let a frame end, and then read a copy of the files
 * through AfterKill, which shows the state on disk and not the values in memory. FullDisk makes
 * writes fail by limiting the file size of the whole process.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Files.h"
#include "engine/storage/StoreFile.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// While it lives, no file of this process can grow past that size.
class FullDisk final {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    explicit FullDisk(std::uintmax_t size) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        // Lowers only the soft limit. The hard limit stays, so the destructor can raise the soft
        // one again.
        const rlimit limit{size, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

class KeyValueStoreTest : public Testing::EngineTest {
protected:
    fs::path Save(const std::string& suffix = {}) const { return settings.dataFolder / ("store.db" + suffix); }

    // What a restart would find if the process were killed now.
    StoredValues AfterKill() const
    {
        // Works on a copy, so the running store keeps its files to itself. An earlier copy goes
        // first, or its leftovers would mix with the new one.
        const fs::path copy = settings.dataFolder / "copy";
        fs::remove_all(copy);
        Files::Write(copy / "store.db", Files::Read(Save()));
        Files::Write(copy / "store.db-wal", Files::Read(Save("-wal")));
        StoredValues values;
        const StoreFile file(copy / "store.db", values);
        return values;
    }
};

TEST_F(KeyValueStoreTest, WritesOfAFrameReachTheDiskTogetherAtItsEnd)
{
    KeyValueStore::SetString("gold", "10");
    KeyValueStore::SetString("level", "2");
    EXPECT_EQ(KeyValueStore::GetString("gold"), "10");
    // Reads see a write at once, but the disk has nothing before the frame ends.
    EXPECT_TRUE(AfterKill().empty());

    Step();
    EXPECT_EQ(AfterKill(), (StoredValues{{"gold", "10"}, {"level", "2"}}));
}

TEST_F(KeyValueStoreTest, ARestartFindsWhatWasWrittenAfterTheLastFrame)
{
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end after "a". The quote would end an SQL string if the value were pasted into a statement.
    const std::string odd("a\0'); DROP TABLE prefs; --", 26);
    KeyValueStore::SetString(odd, odd);
    KeyValueStore::SetString("empty", "");
    // No frame has ended since the writes, so the restart itself has to save them.
    Start();

    EXPECT_EQ(KeyValueStore::GetString(odd), odd);
    EXPECT_TRUE(KeyValueStore::HasKey("empty"));
    EXPECT_FALSE(KeyValueStore::HasKey("missing"));
    EXPECT_EQ(KeyValueStore::GetString("missing"), "");
}

TEST_F(KeyValueStoreTest, NoCommitIsLostWithADamagedJournal)
{
    KeyValueStore::SetString("gold", "10");
    Step();
    Files::Write(Save("-wal"), "damaged");
    // With the journal unreadable, the value can only come from store.db itself.
    EXPECT_EQ(AfterKill(), (StoredValues{{"gold", "10"}}));
}

TEST_F(KeyValueStoreTest, ASecondCopyIsRefusedAndLeavesTheSaveAlone)
{
    KeyValueStore::SetString("gold", "10");
    Stop();
    {
        StoredValues values;
        // Holds the store open as another running game would, and lets go at the end of this block
        // so that the next Start succeeds.
        const StoreFile firstCopy(Save(), values);
        try {
            Start();
            ADD_FAILURE() << "A second copy started";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("The game is already running")) << error.what();
        }
    }
    Start();
    EXPECT_EQ(KeyValueStore::GetString("gold"), "10");
}

TEST_F(KeyValueStoreTest, EveryUnreadableSaveIsKeptAsItWasAndANewOneStarted)
{
    KeyValueStore::SetString("gold", std::string(20'000, 'x'));
    Stop();
    const std::string whole = Files::Read(Save());
    // Changes one byte in a fresh copy, so the damages do not add up. The last case turns "value
    // TEXT" into "walue TEXT".
    const auto withByte = [&whole](std::size_t at, char value) { return std::string(whole).replace(at, 1, 1, value); };

    int number = 0;
    // SQLite itself reads a file of one byte as an empty store.
    for (const std::string& damaged : {std::string(300, 'x'), whole.substr(0, 1), whole.substr(0, whole.size() / 2),
                                       withByte(18, 9), withByte(4096, 77), withByte(whole.find("value TEXT"), 'w')}) {
        SCOPED_TRACE(++number);
        Files::Write(Save(), damaged);
        Start();
        EXPECT_FALSE(KeyValueStore::HasKey("gold"));
        // The log adds up over the rounds, one message each, and the kept files are numbered
        // alike: the third round leaves ".damaged-3".
        EXPECT_EQ(CountLogged("cannot be read"), number);
        EXPECT_TRUE(Files::Read(Save(".damaged-" + std::to_string(number))) == damaged);

        KeyValueStore::SetString("level", "1");
        Step();
        EXPECT_EQ(AfterKill(), (StoredValues{{"level", "1"}}));
        Stop();
    }
}

TEST_F(KeyValueStoreTest, AFailedCommitSavesNothingIsLoggedOnceAndIsTriedAgain)
{
    const std::string large(100'000, 'x');
    {
        // Leaves room for the short value but not for the 100,000 bytes, so a commit that saved
        // only a part would show "gold" below.
        const FullDisk full(fs::file_size(Save("-wal")) + 20'000);
        KeyValueStore::SetString("gold", "0");
        KeyValueStore::SetString("hero", large);
        StepSeconds(3);
    }
    EXPECT_EQ(CountLogged("Cannot save"), 1);
    EXPECT_TRUE(AfterKill().empty());
    EXPECT_EQ(KeyValueStore::GetString("gold"), "0");

    StepSeconds(1.1F);
    EXPECT_TRUE(AfterKill() == (StoredValues{{"gold", "0"}, {"hero", large}}));
}

} // namespace
