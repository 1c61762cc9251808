// Draws batches with OpenGL ES 3. It lives in the context, and within the life of the window whose GL context it uses.
#pragma once

#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawing/Batcher.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/sprites/Texture.h"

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

    std::deque<ShaderProgram> _programs;
    TextureCache _textures;
    GlObject _vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlObject _vertexBuffer{glGenBuffers, glDeleteBuffers};
    GlObject _indexBuffer{glGenBuffers, glDeleteBuffers};
    std::vector<std::uint32_t> _indices;
    // Of the two buffers, in bytes.
    std::size_t _vertexCapacity = 0;
    std::size_t _indexCapacity = 0;
    // Of the last picture, those that the driver may not have drawn yet.
    std::size_t _heldTriangles = 0;

    // Stand-ins of an odd size, like the real ones, so that a driver prepares the same code for them.
    Texture _blankPage{.width = 3, .height = 3};
    Texture _blankField{
        .kind = Texture::Kind::DistanceField, .width = 3, .height = 3, .texels = std::vector<std::uint8_t>(9)};
    int _warmShadings = 0;
};

} // namespace Engine
