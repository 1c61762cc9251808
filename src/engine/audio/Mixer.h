// The sound device, private to the audio sources and clips. It is opened for a windowed game when the first clip is
// loaded, and stays open while anything that it made is alive.
#pragma once

#include <memory>
#include <string>

namespace Engine {

// A clip as the device plays it.
struct Playable;

enum class Decoding {
    AtOnce,
    // For music, which would be slow and large to decode whole. Only one such clip is heard at a time.
    Streamed,
};

// Null when the game runs silently. Throws when the bytes cannot be decoded.
std::shared_ptr<Playable> MakePlayable(std::string oggBytes, Decoding decoding);

// One playing of a clip, which ends when this is destroyed.
class Voice final {
public:
    Voice(std::shared_ptr<Playable> playable, float volume, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float volume) const;

private:
    bool HasStream() const;

    std::shared_ptr<Playable> _playable;
    int _channel = 0;
};

} // namespace Engine
