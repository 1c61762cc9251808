// A sound or a piece of music, from an Ogg Vorbis file. The asset loader owns it.
#pragma once

#include "engine/core/Handle.h"

#include <filesystem>
#include <string>

namespace Engine {

struct Playable;

class AudioClip final : public Tracked {
public:
    // Throws when the file is missing or is not Ogg Vorbis.
    AudioClip(std::string name, const std::filesystem::path& file);

    const std::string& Name() const { return _name; }
    // In seconds.
    float Length() const { return _length; }

private:
    friend class AudioSource;

    std::string _name;
    float _length = 0;
    // Null while the game runs silently.
    std::shared_ptr<Playable> _playable;
};

} // namespace Engine
