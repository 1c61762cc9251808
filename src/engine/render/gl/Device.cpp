#include "engine/render/gl/Device.h"

#include "engine/render/sprites/SpriteCatalogue.h"

#include <fmt/format.h>

#include <bit>
#include <cstddef>

namespace Engine {
namespace {

// A driver that renders on the processor holds most of a kilobyte for each triangle until it has drawn it. A large
// picture is therefore handed over in parts, of which one is drawn while the next is prepared. Yet each part costs
// such a driver time of its own: a battle cut into parts of 2000 triangles takes a sixth longer to draw than whole. So
// a picture goes over whole when it fits beside what the driver may still hold of the last one.
class PartPacer final {
public:
    // `held` is how many triangles of the last picture the driver may not have drawn yet.
    PartPacer(std::size_t pictureTriangles, std::size_t held)
        : _partTriangles(pictureTriangles + held <= MOST_HELD_TRIANGLES ? pictureTriangles : PART_TRIANGLES)
    {
    }
    ~PartPacer() { glDeleteSync(_lastPart); }
    PartPacer(const PartPacer&) = delete;
    PartPacer& operator=(const PartPacer&) = delete;

    // Before each draw call.
    void MakeRoomFor(std::size_t triangles)
    {
        if (_triangles > 0 && _triangles + triangles > _partTriangles) {
            if (_lastPart != nullptr) {
                glClientWaitSync(_lastPart, 0, LONGEST_WAIT_NS);
                glDeleteSync(_lastPart);
            }
            _lastPart = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
            _triangles = 0;
        }
        _triangles += triangles;
    }

    // Once the whole picture is handed over, the driver may still hold its last part.
    std::size_t LastPartTriangles() const { return _triangles; }

private:
    // Room for most pictures of a full battle beside the one before, and as much memory as the game can spare.
    static constexpr std::size_t MOST_HELD_TRIANGLES = 12000;
    static constexpr std::size_t PART_TRIANGLES = 2000;
    static constexpr GLuint64 LONGEST_WAIT_NS = 100'000'000;

    std::size_t _partTriangles;
    std::size_t _triangles = 0;
    GLsync _lastPart = nullptr;
};

// GL takes an offset into a buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DeclareAttribute(GLuint location, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(TargetVertex),
                          BufferOffset(offset));
}

// The buffer is kept from frame to frame: a new one for each shreds a software driver's heap, by tens of megabytes.
template <class T>
void Stream(GLenum buffer, std::span<const T> data, std::size_t& capacity)
{
    if (data.size_bytes() > capacity) {
        capacity = std::bit_ceil(data.size_bytes());
        glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(data.size_bytes()), data.data());
}

void Clear(Color color)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetEnabled(GLenum capability, bool isEnabled)
{
    (isEnabled ? glEnable : glDisable)(capability);
}

Picture ReadPicture(int width, int height)
{
    Picture picture{width, height};
    picture.pixels.reserve(static_cast<std::size_t>(width) * height * 3);
    std::vector<PackedColor> row(width);
    for (int y = height - 1; y >= 0; --y) {
        glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        const std::size_t start = picture.pixels.size();
        picture.pixels.resize(start + row.size() * 3);
        std::uint8_t* out = &picture.pixels[start];
        for (const PackedColor& pixel : row) {
            *out++ = pixel[0];
            *out++ = pixel[1];
            *out++ = pixel[2];
        }
    }
    return picture;
}

} // namespace

Device::Device()
{
    for (int shading = 0; shading < SHADING_COUNT; ++shading) {
        _programs.emplace_back(static_cast<Shading>(shading));
    }
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(TargetVertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(TargetVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(TargetVertex, color));
    DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(TargetVertex, secondColor));
    DeclareAttribute(4, 3, GL_FLOAT, offsetof(TargetVertex, parameters));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

DrawStatistics Device::DrawToWindow(const Batcher& picture, Vector2 corner, Vector2 windowSize)
{
    if (picture.TargetSize() != windowSize) {
        Clear({});
    }
    return Draw(picture, corner);
}

Picture Device::DrawToMemory(const Batcher& picture)
{
    const int width = RoundToInt(picture.TargetSize().x);
    const int height = RoundToInt(picture.TargetSize().y);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (std::min(width, height) < 1 || std::max(width, height) > largest) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{} pixels", width, height));
    }

    // Deleting the framebuffer makes the window the target again.
    const GlObject pixels(glGenRenderbuffers, glDeleteRenderbuffers);
    const GlObject framebuffer(glGenFramebuffers, glDeleteFramebuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels.Name());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("There is no memory for a picture of {}x{} pixels", width, height));
    }
    Draw(picture, {0, 0});
    return ReadPicture(width, height);
}

void Device::WarmUp()
{
    if (_warmShadings < SHADING_COUNT) {
        const auto shading = static_cast<Shading>(_warmShadings++);
        Batcher speck;
        speck.Begin({1, 1}, {});
        speck.Add({shading, shading == Shading::Glyph ? &_blankField : nullptr},
                  std::array<TargetVertex, 3>{{{{0, 0}}, {{2, 0}}, {{0, 2}}}}, std::array{0U, 1U, 2U});
        Draw(speck, {0, 0});
        return;
    }
    for (const Texture& page : SpriteCatalogue::Get().Pages()) {
        if (!_textures.HasMemoryFor(page)) {
            _textures.Bind(page);
            return;
        }
    }
}

DrawStatistics Device::Draw(const Batcher& picture, Vector2 corner)
{
    const Vector2 size = picture.TargetSize();
    const glm::ivec2 origin(corner);
    glViewport(origin.x, origin.y, RoundToInt(size.x), RoundToInt(size.y));
    if (!picture.IsBackgroundCovered()) {
        glScissor(origin.x, origin.y, RoundToInt(size.x), RoundToInt(size.y));
        SetEnabled(GL_SCISSOR_TEST, origin != glm::ivec2(0));
        Clear(picture.Background());
        glDisable(GL_SCISSOR_TEST);
    }

    _indices.clear();
    for (const Batch& batch : picture.Batches()) {
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    }
    Stream(GL_ARRAY_BUFFER, picture.Vertices(), _vertexCapacity);
    Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, _indexCapacity);

    std::size_t first = 0;
    PartPacer pacer(_indices.size() / 3, _heldTriangles);
    for (const Batch& batch : picture.Batches()) {
        pacer.MakeRoomFor(batch.indices.size() / 3);
        _programs[static_cast<std::size_t>(batch.key.shading)].Use(size);
        _textures.Bind(batch.key.texture != nullptr ? *batch.key.texture : _blankPage, picture.Batches());
        SetEnabled(GL_BLEND, batch.key.shading != Shading::Backdrop);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
        first += batch.indices.size();
    }
    _heldTriangles = pacer.LastPartTriangles();
    return {static_cast<int>(picture.Batches().size()), static_cast<int>(first / 3), _textures.Bytes()};
}

} // namespace Engine
