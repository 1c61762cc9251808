// The fixture of a test that writes the content it needs, in place of the baked content.
#pragma once

#include "engine/assets/LoadHandle.h"
#include "support/EngineTest.h"

namespace Testing {

class OwnContentTest : public EngineTest {
protected:
    struct Bundle {
        std::string name;
        std::string key;
        std::string url;
        // What the catalogue's size and checksum are taken from.
        std::string bytes;
    };

    OwnContentTest();

    void WriteContent(const std::string& name, std::string_view bytes) const;
    // A catalogue of remote bundles. The loader reads it on its first use.
    void WriteCatalogue(const std::vector<Bundle>& bundles) const;
    // Only the pages that tell a clip's length: enough while no sound device is open.
    void WriteClip(const std::string& key, float seconds) const;

    template <class T>
    Engine::LoadHandle<T> Finish(Engine::LoadHandle<T> load)
    {
        EXPECT_TRUE(StepUntil([&load] { return load.IsDone(); }));
        return load;
    }
};

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace Testing
