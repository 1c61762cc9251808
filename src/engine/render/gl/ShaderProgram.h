// The shaders of one kind of shading, read from the content and compiled. The device owns one of each.
#pragma once

#include "engine/render/drawing/Batch.h"

#include <GLES3/gl3.h>

namespace Engine {

class ShaderProgram final {
public:
    // Throws when a shader is missing or does not compile.
    explicit ShaderProgram(Shading shading);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use(Vector2 targetSize) const;

private:
    GLuint _program = 0;
    GLint _targetSizeLocation = 0;
};

} // namespace Engine
