/*
 * Reads a sound file whole, measures it and chooses by its length how it is decoded. Any failure
 * throws, so no clip exists without a length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OggLength.h"
#include "engine/storage/Files.h"

#include <stdexcept>

namespace Engine {
namespace {

// Anything longer is music.
constexpr float LONGEST_EFFECT_SECONDS = 8;

} // namespace

AudioClip::AudioClip(std::string name, const std::filesystem::path& file) : _name(std::move(name))
{
    std::string bytes = Files::Read(file);
    // Measured before the bytes are moved into the playable.
    _length = OggLength(bytes);
    if (_length <= 0) {
        throw std::runtime_error(file.string() + " is not an Ogg Vorbis file");
    }
    try {
        // A clip of exactly 8 seconds is still decoded at once; one of 8.5 is streamed.
        _playable =
            MakePlayable(std::move(bytes), _length > LONGEST_EFFECT_SECONDS ? Decoding::Streamed : Decoding::AtOnce);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + " cannot be decoded: " + error.what());
    }
}

} // namespace Engine
