/*
 * Builds the content folder of one test from files written on the spot. The constructor sets the
 * folders apart and leaves an empty catalogue behind. The other methods then add bundles or clips,
 * and each file goes out through WriteContent with a path relative to the content folder.
 */
#include "support/OwnContentTest.h"

#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace Testing {
namespace {

constexpr std::uint32_t SAMPLE_RATE = 8000;

template <class Number>
std::string BytesOf(Number number)
{
    return {reinterpret_cast<const char*>(&number), sizeof(number)};
}

// The length of the body fills the single entry of the page's segment table, so a body must stay
// below 255 bytes.
std::string OggPage(std::int64_t samplesSoFar, const std::string& body)
{
    return "OggS" + std::string(2, '\0') + BytesOf(samplesSoFar) + std::string(12, '\0') + '\1'
           + static_cast<char>(body.size()) + body;
}

} // namespace

OwnContentTest::OwnContentTest()
{
    // This has to come before the next line, or the content would land inside the save folder.
    settings.contentFolder = settings.dataFolder / "content";
    settings.dataFolder /= "save";
    WriteCatalogue({});
}

void OwnContentTest::WriteContent(const std::string& name, std::string_view bytes) const
{
    Engine::Files::Write(settings.contentFolder / name, bytes);
}

void OwnContentTest::WriteCatalogue(const std::vector<Bundle>& bundles) const
{
    std::vector<std::string> entries;
    entries.reserve(bundles.size());
    for (const Bundle& bundle : bundles) {
        entries.push_back(fmt::format(
            R"({{"name": "{}", "keys": ["{}"], "remote": {{"url": "{}", "size": {}, "sha256": "{}"}}}})", bundle.name,
            bundle.key, bundle.url, bundle.bytes.size(), Engine::Crypto::Sha256(bundle.bytes)));
    }
    WriteContent("data/catalogue.json", fmt::format(R"({{"bundles": [{}]}})", fmt::join(entries, ",")));
}

void OwnContentTest::WriteClip(const std::string& key, float seconds) const
{
    const std::string identification = "\1vorbis" + std::string(4, '\0') + '\1' + BytesOf(SAMPLE_RATE);
    // The last page carries the clip's length: 1.5 seconds give 12000 samples.
    WriteContent(key + ".ogg", OggPage(0, identification) + OggPage(std::llround(seconds * SAMPLE_RATE), "sound"));
}

} // namespace Testing
