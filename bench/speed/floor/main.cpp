// speed_floor FRAMES
//
// The least that any game must pay on this machine: SDL and OpenGL ES, one full-screen picture, and a thousand blended
// quads in one call. Like the game under measurement it draws off screen, waits for its first picture to be finished,
// and from then on for the frame before the one that it has just handed over.

#include "speed/Probe.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <utility>
#include <vector>

namespace Speed {
namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int QUAD_COUNT = 1000;
constexpr int QUAD_SIZE = 64;
// Two triangles to a quad. DrawFrame counts its vertices with this, so it must match the number of
// corners that AddQuad pushes.
constexpr int QUAD_VERTICES = 6;

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 vertex;
out vec2 uv;
void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); })";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

using Vertex = std::array<float, 4>;

void OpenWindow()
{
    // Set before SDL_Init, which picks the driver, and at override priority, so that an
    // SDL_VIDEODRIVER in the environment cannot bring up a real window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
}

void UseShaders()
{
    const GLuint program = glCreateProgram();
    for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A shader that does not compile also fails the link. glUseProgram then raises a GL error,
    // which Measure reads after its last frame.
    glLinkProgram(program);
    glUseProgram(program);
}

// A ramp of red, filled in row by row so that only the driver's copy counts as memory.
GLuint MakeTexture(int width, int height, std::uint8_t alpha)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    std::vector<std::array<std::uint8_t, 4>> row;
    row.reserve(width);
    for (int x = 0; x < width; ++x) {
        // Red is already multiplied by alpha, as the GL_ONE blending in Measure expects. In a
        // sprite 64 wide with alpha 160, x = 32 gives 80 and x = 63 gives 157, so red stays below
        // alpha.
        row.push_back({static_cast<std::uint8_t>(x * alpha / width), 0, 0, alpha});
    }
    for (int y = 0; y < height; ++y) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    }
    return texture;
}

void AddQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height)
{
    for (const auto& [u, v] : {std::pair{0.0F, 0.0F}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        // From pixels to clip space, which runs from -1 to 1: x = 0 becomes -1, 540 becomes 0 and
        // 1080 becomes 1. The shader passes the result on unchanged.
        vertices.push_back({2 * (x + u * width) / WIDTH - 1, 2 * (y + v * height) / HEIGHT - 1, u, v});
    }
}

// The picture, then the quads.
void UseVertices()
{
    std::vector<Vertex> vertices;
    AddQuad(vertices, 0, 0, WIDTH, HEIGHT);
    std::mt19937 random; // NOLINT(cert-msc32-c,cert-msc51-cpp): every run draws the same
    std::uniform_real_distribution<float> share;
    for (int i = 0; i < QUAD_COUNT; ++i) {
        // Drawn in a statement of its own: C++ leaves the order of arguments open, so two draws
        // within the call could swap x and y between compilers. The range ends at 1080 - 64 =
        // 1016, which keeps the whole quad on the screen.
        const float x = share(random) * (WIDTH - QUAD_SIZE);
        AddQuad(vertices, x, share(random) * (HEIGHT - QUAD_SIZE), QUAD_SIZE, QUAD_SIZE);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // 1001 quads of 6 vertices make 6006, at 16 bytes each 96,096 bytes. GL copies them here, so
    // the vector may go when the function returns.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(Vertex)}, vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

constexpr GLuint64 LONGEST_FRAME_NS = 1'000'000'000;

// Returns the fence of the frame, which the driver may still be drawing.
GLsync DrawFrame(GLuint picture, GLuint sprite)
{
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLES, 0, QUAD_VERTICES);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, sprite);
    glDrawArrays(GL_TRIANGLES, QUAD_VERTICES, QUAD_COUNT * QUAD_VERTICES);
    GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // WaitFor passes no flush flag, so the fence must be sent to the driver here. Left in the
    // queue, it might not be signalled before the wait times out.
    glFlush();
    return frame;
}

// Blocks for one second at most and then deletes the fence, so the caller must not use it again.
void WaitFor(GLsync frame)
{
    glClientWaitSync(frame, 0, LONGEST_FRAME_NS);
    glDeleteSync(frame);
}

void Measure(int frames)
{
    OpenWindow();
    UseShaders();
    UseVertices();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLuint picture = MakeTexture(WIDTH, HEIGHT, 255);
    const GLuint sprite = MakeTexture(QUAD_SIZE, QUAD_SIZE, 160);

    GLsync inFlight = DrawFrame(picture, sprite);
    // Waits without deleting, because the first pass of the loop hands this same fence to WaitFor,
    // which then returns at once.
    glClientWaitSync(inFlight, 0, LONGEST_FRAME_NS);
    Record("first_picture_at", NowMs());
    for (int frame = 0; frame < frames; ++frame) {
        const double start = NowMs();
        // The new frame is drawn first, and only then is its fence swapped for the older one,
        // which is waited for. Pass 0 thus draws the second frame and waits for the first, and one
        // frame stays in flight between passes.
        WaitFor(std::exchange(inFlight, DrawFrame(picture, sprite)));
        Record("frame_ms", NowMs() - start);
    }
    WaitFor(inFlight);
    // GL keeps an error until it is asked for, so this one check covers the setup as well as every
    // frame.
    if (glGetError() != GL_NO_ERROR) {
        throw std::runtime_error("The driver refused to draw");
    }
    Record("peak_rss_mb", PeakRssMb());
}

} // namespace
} // namespace Speed

int main(int argc, char** argv)
{
    try {
        // Without an argument no frames are timed, and only the first picture and the peak memory
        // are recorded. Text that is not a number makes std::stoi throw, which ends in exit code
        // 1.
        Speed::Measure(argc > 1 ? std::stoi(argv[1]) : 0);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "speed_floor: " << error.what() << '\n';
        return 1;
    }
}
