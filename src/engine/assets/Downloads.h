// The loader's catalogue and download cache. A bundle that the catalogue marks remote enters the cache only when it is
// whole and has the promised size and checksum; from then on it is read in place of the shipped file.
#pragma once

#include "engine/assets/LoadHandle.h"

#include <cstdint>
#include <filesystem>

namespace Engine::Downloads {

// Reads the catalogue. When that fails, so do size queries and downloads, and loads read the shipped content.
LoadHandle<> Initialize();

// The bytes that the keys still need; a bundle that several of them share counts once.
LoadHandle<std::int64_t> GetDownloadSize(std::vector<std::string> keys);
// Fails when any bundle of the key does; the others are still fetched.
LoadHandle<> DownloadDependencies(std::string key);
bool NeedsDownload(const std::string& key);

void ClearCache();

// Where a content file such as "data/heroes.json" is read from: the cache, or else the content folder.
std::filesystem::path Locate(const std::string& name);

} // namespace Engine::Downloads
