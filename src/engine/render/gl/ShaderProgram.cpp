/*
 * Builds one GL program from the shared vertex shader and the fragment shader that belongs to the
 * shading. The constructor reads, compiles and links; after that, Use makes the program current
 * and tells it the size of the target.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/application/Application.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The number of the shading picks the name, so the order here must be that of the enumeration.
constexpr std::array<const char*, SHADING_COUNT> FRAGMENT_SHADERS{"sprite.frag", "shrunk-sprite.frag", "backdrop.frag",
                                                                  "solid.frag",  "glyph.frag",         "wipe.frag"};

std::string ReadShader(const char* name)
{
    return Files::Read(Application::Settings().contentFolder / "shaders" / name);
}

// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zeroed, so that a silent compiler yields an empty text; a longer report is cut off at 511
    // characters.
    std::array<char, 512> report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    glAttachShader(program, shader);
    // This only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return report.data();
}

} // namespace

ShaderProgram::ShaderProgram(Shading shading)
{
    const char* name = FRAGMENT_SHADERS.at(static_cast<std::size_t>(shading));
    const std::string vertexSource = ReadShader("shape.vert");
    // The files are read before the program exists, so a missing one leaves nothing to delete. The
    // line directive makes the compiler count from the start of the named file; it needs a line of
    // its own, so common.glsl must end with a line break.
    const std::string fragmentSource = ReadShader("common.glsl") + "#line 1\n" + ReadShader(name);

    _program = glCreateProgram();
    std::string report = Attach(_program, GL_VERTEX_SHADER, vertexSource);
    report += Attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    // A shader that did not compile makes the link fail too, so this one check covers both.
    if (isLinked == GL_FALSE) {
        // The destructor does not run when the constructor throws.
        glDeleteProgram(_program);
        throw std::runtime_error(
            fmt::format("The shaders shape.vert, common.glsl and {} do not compile: {}", name, report));
    }
    _targetSizeLocation = glGetUniformLocation(_program, "targetSize");
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(_program);
}

void ShaderProgram::Use(Vector2 targetSize) const
{
    // The uniform goes to the program in use, so this comes first.
    glUseProgram(_program);
    glUniform2f(_targetSizeLocation, targetSize.x, targetSize.y);
}

} // namespace Engine
