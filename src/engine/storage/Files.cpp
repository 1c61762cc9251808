/*
 * Moves whole files through C streams and turns a failure's errno into an exception that names the
 * action and the file. A write goes to a sibling with ".part" added, is forced to disk and is then
 * renamed over the target, so a failure before the rename leaves the old file as it was.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::size_t READ_BLOCK_SIZE = 16384;

File Open(const fs::path& file, const char* mode)
{
    return {std::fopen(file.c_str(), mode), &std::fclose};
}

std::system_error LastError(std::string_view action, const fs::path& file)
{
    // Taken first, because building the message may itself change errno.
    const std::error_code code(errno, std::generic_category());
    return {code, fmt::format("Cannot {} {}", action, file.string())};
}

// A relative folder would move with the working directory, so it counts as unset.
fs::path FolderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

} // namespace

fs::path PlatformDataFolder(std::string_view applicationName)
{
    if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / applicationName;
    }
    if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / applicationName;
    }
    throw std::runtime_error("There is nowhere to keep the save: set HOME or XDG_DATA_HOME to a folder");
}

std::string Read(const fs::path& file)
{
    const File stream = Open(file, "rb");
    if (!stream) {
        throw LastError("read", file);
    }
    std::string bytes;
    std::array<char, READ_BLOCK_SIZE> block{};
    // A short read sets the end mark. A file of exactly 16384 bytes takes a second round, which
    // appends nothing.
    while (std::feof(stream.get()) == 0) {
        bytes.append(block.data(), std::fread(block.data(), 1, block.size(), stream.get()));
        if (std::ferror(stream.get()) != 0) {
            throw LastError("read", file);
        }
    }
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // Beside the target, so that the rename stays within one folder and replaces the file in a
    // single step.
    const fs::path partial = fs::path(file) += ".part";
    const File stream = Open(partial, "wb");
    // The flush hands the stream's buffer to the system and the sync puts it on the disk. Were the
    // rename to come first, a power cut could leave the real name on unfinished contents.
    const bool isWhole = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size()
                         && std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;

    if (!isWhole || std::rename(partial.c_str(), file.c_str()) != 0) {
        // Before the clean-up, which could overwrite errno.
        const std::system_error error = LastError("write", file);
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw std::system_error(error);
    }
}

bool StaysInside(std::string_view name)
{
    const fs::path path(name);
    // "a/b" passes. "../a" does not, nor does "a/", whose last part is empty.
    const auto isPlain = [](const fs::path& part) { return !part.empty() && part != "." && part != ".."; };
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative()
           && std::ranges::all_of(path, isPlain);
}

} // namespace Engine::Files
