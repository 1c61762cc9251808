/*
 * Checks what the storage helpers write and read back. LocalStorageUtils encrypts text and puts it
 * as Base64 into KeyValueStore, so the tests use the store directly to see the raw form or to
 * plant damage. BinaryStorageUtils keeps text in files of the data folder. In both, a missing
 * value gives the default, while a damaged one throws.
 */
#include "engine/application/Culture.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/Prelude.h"
#include "foundation/storage/BinaryStorageUtils.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Games::Scripts::Utils::DataHelper {
namespace {

using namespace LocalStorageUtils;

class StoredValueTest : public Testing::EngineTest {
protected:
    // What the command-line tool makes of the input under the build's key.
    std::string Openssl(std::string_view direction, std::string_view input) const
    {
        // The tool takes the key in hexadecimal. Two digits for every byte keep a leading zero, so
        // 10 becomes 0a and the length stays right.
        std::string key;
        for (const unsigned char byte : Crypto::FromBase64(PIPKEEP_STORE_KEY)) {
            key += fmt::format("{:02x}", byte);
        }
        Files::Write(settings.dataFolder / "in", input);
        // With -A the Base64 stays on one line; without it the tool breaks the text every 64
        // characters, and the two forms would differ.
        const std::string command = fmt::format("cd '{}' && openssl enc {} -aes-128-ecb -a -A -K {} -in in -out out",
                                                settings.dataFolder.string(), direction, key);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(settings.dataFolder / "out");
    }
};

TEST_F(StoredValueTest, SpeaksTheSameFormatAsOpenssl)
{
    const std::string text = "Pâté: a text of several blocks, long enough for Base64 to want a line break in it.";
    SetString("ours", text);
    EXPECT_EQ(Openssl("-d", KeyValueStore::GetString("ours")), text);

    KeyValueStore::SetString("theirs", Openssl("-e", text));
    EXPECT_EQ(GetString("theirs"), text);
    // ECB uses no random start value, so the same text under the same key gives the same result
    // and can be compared whole.
    EXPECT_EQ(KeyValueStore::GetString("ours"), KeyValueStore::GetString("theirs"));
}

TEST_F(StoredValueTest, KeepsEveryKindAcrossARestart)
{
    SetString("empty", "");
    // The lowest int. It is written as a difference because 2147483648 by itself does not fit an
    // int.
    SetInt("int", -2147483647 - 1);
    // This is 2^53 + 1, the first whole number a double cannot hold, so a detour through double
    // would change it.
    SetLong("long", 9007199254740993);
    SetFloat("float", 1.5e-9F);
    SetBoolean("on", true);
    SetInt("two", 2);
    Step();
    // Starts the engine again, so the values must come from what was kept between runs.
    Start();

    EXPECT_EQ(GetString("empty", "default"), "");
    EXPECT_EQ(GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(GetLong("long"), 9007199254740993);
    EXPECT_EQ(GetFloat("float"), 1.5e-9F);
    EXPECT_EQ(GetString("on"), "1");
    // The key exists, so the default does not apply, and a stored 2 does not count as true.
    EXPECT_FALSE(GetBoolean("two", true));

    EXPECT_EQ(GetInt("never", 4), 4);
    EXPECT_TRUE(GetBoolean("never", true));
    EXPECT_FALSE(HasKey("never"));
}

TEST_F(StoredValueTest, AFloatSurvivesAChangeOfCulture)
{
    Engine::Culture::SetDecimalSeparator(',');
    SetFloat("speed", 1.5F);
    Engine::Culture::SetDecimalSeparator('.');
    // The text carries the separator of the moment it was written, so reading must accept a comma
    // although the culture now uses a point.
    EXPECT_EQ(GetString("speed"), "1,5");
    EXPECT_EQ(GetFloat("speed"), 1.5F);
}

TEST_F(StoredValueTest, ADamagedValueThrowsInsteadOfAnsweringTheDefault)
{
    // The first is no Base64. The second is, but its four characters give three bytes, less than
    // one AES block of 16.
    for (const char* stored : {"not Base64!", "AAAA"}) {
        KeyValueStore::SetString("k", stored);
        EXPECT_ANY_THROW(GetString("k")) << stored;
    }
    // These decrypt without trouble but are no int. The last is one above the greatest,
    // 2147483647.
    for (const char* text : {"", "12 gold", "1.5", "1,000", "2147483648"}) {
        SetString("k", text);
        EXPECT_ANY_THROW(GetInt("k")) << text;
    }
}

TEST_F(StoredValueTest, ASecondDamagedValueDoesNotReplaceTheFirst)
{
    for (const char* stored : {"first", "second"}) {
        KeyValueStore::SetString("k", stored);
        SetAsideDamaged("k", "for a test");
    }
    EXPECT_EQ(KeyValueStore::GetString("k.damaged"), "first");
    EXPECT_EQ(KeyValueStore::GetString("k.damaged.2"), "second");
}

TEST_F(StoredValueTest, TextFilesStayInTheDataFolderAndAreChecked)
{
    EXPECT_EQ(BinaryStorageUtils::GetString("note", "none"), "none");
    BinaryStorageUtils::SetString("note", "two\nlines");
    EXPECT_EQ(BinaryStorageUtils::GetString("note"), "two\nlines");

    const std::filesystem::path file = settings.dataFolder / "note";
    // Cutting off the last byte must be noticed on reading, instead of giving a shortened text.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    EXPECT_ANY_THROW(BinaryStorageUtils::GetString("note"));

    // A key may not climb out of the folder, be an absolute path or be empty. Writing and reading
    // both refuse it.
    for (const char* key : {"../note", "/tmp/note", "a/../../note", ""}) {
        EXPECT_THROW(BinaryStorageUtils::SetString(key, "x"), std::invalid_argument) << key;
        EXPECT_THROW(BinaryStorageUtils::GetString(key), std::invalid_argument) << key;
    }
}

} // namespace
} // namespace Games::Scripts::Utils::DataHelper
