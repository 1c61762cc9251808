/*
 * Wraps each text in a record with its length and writes it to the file named by the key. Reading
 * takes the text out and builds the record again to check it.
 */
#include "foundation/storage/BinaryStorageUtils.h"

#include "engine/application/Application.h"
#include "engine/storage/Files.h"
#include "foundation/Prelude.h"

#include <fmt/core.h>

namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils {
namespace {

std::filesystem::path FileOf(std::string_view key)
{
    // This has to come before the join, where an absolute key would replace the data folder
    // altogether.
    if (!Files::StaysInside(key)) {
        throw std::invalid_argument(fmt::format("The key '{}' does not name a file in the data folder", key));
    }
    return Application::Settings().dataFolder / key;
}

// The first line gives the length, which shows up a file that was cut short or is something else.
std::string RecordOf(std::string_view text)
{
    return fmt::format("text {}\n{}", text.size(), text);
}

} // namespace

void SetString(std::string_view key, std::string_view data)
{
    Files::Write(FileOf(key), RecordOf(data));
}

std::string GetString(std::string_view key, std::string_view defaultData)
{
    const std::filesystem::path file = FileOf(key);
    if (!std::filesystem::exists(file)) {
        return std::string(defaultData);
    }

    const std::string record = Files::Read(file);
    // Without a line break, find gives npos, and adding 1 wraps to 0, so the whole record counts
    // as text and fails the comparison.
    std::string text = record.substr(record.find('\n') + 1);
    // A record cut to "text 5", a line break and "ab" is rebuilt with length 2 and so differs.
    if (record != RecordOf(text)) {
        throw std::runtime_error(file.string() + " does not hold a text record");
    }
    return text;
}

} // namespace Games::Scripts::Utils::DataHelper::BinaryStorageUtils
