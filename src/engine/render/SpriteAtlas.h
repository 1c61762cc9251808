// The sprites of one folder of art. Atlases are bound late: the first time that a sprite is to be drawn the engine asks
// for its atlas, and leaves the sprite out until it is answered. While nobody listens, atlases bind by themselves.
#pragma once

#include "engine/signal/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SpriteAtlas final {
public:
    // Takes the atlas that was asked for, or null when it could not be loaded. There is no second request.
    using Answer = std::function<void(const SpriteAtlas*)>;
    static inline const StaticSignal<const std::string&, Answer> OnRequest;

    // Null when no such atlas was baked. The application owns its atlases.
    static const SpriteAtlas* Find(std::string_view name);
    static std::vector<std::string> Names();

    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

    // Whether its sprites can be drawn. The first call makes the request.
    bool Bind();

private:
    std::string _name;
    bool _isRequested = false;
    bool _isBound = false;
};

} // namespace Engine
