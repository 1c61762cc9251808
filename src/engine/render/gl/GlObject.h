// Owns one object of the GL context, which must outlive it.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {

class GlObject final {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject(Generate generate, Delete release) : _release(release) { generate(1, &_name); }
    ~GlObject() { _release(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
    Delete _release;
};

} // namespace Engine
