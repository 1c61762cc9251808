// Gathers the shapes of one picture into few batches. A shape may join any earlier batch of its kind, so long as
// nothing that it overlaps is drawn after that batch: the picture stays that of drawing every shape in its turn.
#pragma once

#include "engine/math/Rect.h"
#include "engine/render/drawing/Batch.h"

#include <span>

namespace Engine {

class Batcher final {
public:
    // Forgets the last picture, but keeps its memory.
    void Begin(Vector2 targetSize, Color background);

    // Indices count from the first of these vertices.
    void Add(BatchKey key, std::span<const TargetVertex> vertices, std::span<const std::uint32_t> indices);
    // The next shape is opaque and fills the target, so all before it is dropped.
    void CoverAll();

    Vector2 TargetSize() const { return _targetSize; }
    Color Background() const { return _background; }
    bool IsBackgroundCovered() const { return _isBackgroundCovered; }
    std::span<const TargetVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return std::span(_batches).first(_batchCount); }

private:
    void Clear();
    std::size_t ChooseBatch(BatchKey key, std::size_t earliest, bool isSmall);

    Vector2 _targetSize{0};
    Color _background;
    bool _isBackgroundCovered = false;

    std::vector<TargetVertex> _vertices;
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    // For each cell of a coarse grid over the target, the last batch that draws on it.
    std::vector<std::uint32_t> _topBatches;
};

} // namespace Engine
