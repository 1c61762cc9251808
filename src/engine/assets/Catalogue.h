// The loader's catalogue, `content/data/catalogue.json`: the bundles that the content comes in and the keys that need
// each. A bundle that ships with the game has a name and keys:
//
//     {"bundles": [{"name": "sound", "keys": ["sound"]}]}
//
// A remote one is the single content file of that name, and says where to get it and how to know it:
//
//     {"name": "data/heroes.json", "keys": ["SOHeroDiceData"], "remote": {"url": "...", "size": 812, "sha256": "..."}}
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct DataFile;

struct RemoteBundle {
    std::string name;
    std::vector<std::string> keys;
    std::string url;
    std::int64_t size = 0;
    std::string sha256;
};

// Checks every bundle and returns the remote ones. Throws, naming the place in the file, on any that is malformed.
std::vector<RemoteBundle> ReadCatalogue(const DataFile& file);

} // namespace Engine
