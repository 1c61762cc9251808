// Draws batches with OpenGL ES 3. It lives in the context, and within the life of the window whose GL context it uses.
#pragma once

#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawing/Batcher.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/sprites/Texture.h"

#include <array>
#include <deque>

namespace Engine {

class Device final {
public:
    Device();

    // Into the window, with the picture's lower left corner at that pixel; what is left over of the window is black.
    DrawStatistics DrawToWindow(const Batcher& picture, Vector2 corner, Vector2 windowSize);
    Picture DrawToMemory(const Batcher& picture);

    // Does one piece of the work that would otherwise hold up the frame in which something first appears: a driver
    // finishes a shader only when it first draws with it, and pages are large. Call it before drawing a frame.
    void WarmUp();

private:
    DrawStatistics Draw(const Batcher& picture, Vector2 corner);

    // The buffers that a picture's vertices and indices are handed over in. There are two sets, used in turn, since
    // the driver may still be drawing the last frame from one of them.
    struct Streams {
        Streams();

        GlObject vertexArray{glGenVertexArrays, glDeleteVertexArrays};
        GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
        GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
        // In bytes.
        std::size_t vertexCapacity = 0;
        std::size_t indexCapacity = 0;
    };

    std::deque<ShaderProgram> _programs;
    TextureCache _textures;
    std::array<Streams, 2> _streams;
    std::size_t _lastStreams = 0;
    std::vector<std::uint32_t> _indices;

    // Stand-ins of an odd size, like the real ones, so that a driver prepares the same code for them.
    Texture _blankPage{.width = 3, .height = 3};
    Texture _blankField{
        .kind = Texture::Kind::DistanceField, .width = 3, .height = 3, .texels = std::vector<std::uint8_t>(9)};
    int _warmShadings = 0;
};

} // namespace Engine
