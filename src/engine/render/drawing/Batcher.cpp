/*
 * Sorts shapes into batches by means of a coarse grid, which holds for each cell the last batch
 * that drew there. A new shape may go no earlier than the latest batch among the cells its
 * bounding box touches, so what overlaps keeps its order. Begin must come before the first Add,
 * since it sets the target size and sizes the grid.
 */
#include "engine/render/drawing/Batcher.h"

namespace Engine {
namespace {

constexpr int COLUMNS = 108;
constexpr int ROWS = 192;

// Up to this many cells, the costlier filter of shrunk sprites is cheaper than another draw call.
constexpr int SMALL_SHAPE_CELLS = 340;

int CellAt(float share, int count)
{
    // Shares outside 0 to 1 end in the first or last cell. Of 108 columns, 0.5 gives 54, and 1
    // gives 107 rather than 108.
    return share > 0 ? std::min(static_cast<int>(std::min(share, 1.0F) * static_cast<float>(count)), count - 1) : 0;
}

} // namespace

void Batcher::Begin(Vector2 targetSize, Color background)
{
    _targetSize = targetSize;
    _background = background;
    _isBackgroundCovered = false;
    Clear();
}

void Batcher::CoverAll()
{
    _isBackgroundCovered = true;
    Clear();
}

void Batcher::Clear()
{
    _vertices.clear();
    _batchCount = 0;
    // An untouched cell and one last drawn by the first batch both hold 0, which does no harm:
    // either way the search may start at the first batch.
    _topBatches.assign(static_cast<std::size_t>(COLUMNS) * ROWS, 0);
}

void Batcher::Add(BatchKey key, std::span<const TargetVertex> vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty()) {
        return;
    }
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const TargetVertex& vertex : vertices) {
        bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
        bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
    }
    // Shapes wholly off the target must go before the grid is marked, or they would be clamped
    // into its border cells and hold back later shapes there.
    if (bounds.Intersection({{0, 0}, _targetSize}).IsEmpty()) {
        return;
    }

    const int left = CellAt(bounds.min.x / _targetSize.x, COLUMNS);
    const int width = CellAt(bounds.max.x / _targetSize.x, COLUMNS) - left + 1;
    const int bottom = CellAt(bounds.min.y / _targetSize.y, ROWS);
    const int top = CellAt(bounds.max.y / _targetSize.y, ROWS);
    const auto cellsOf = [this, left, width](int row) {
        return std::span(_topBatches).subspan(static_cast<std::size_t>(row) * COLUMNS + left, width);
    };

    std::uint32_t earliest = 0;
    for (int row = bottom; row <= top; ++row) {
        for (const std::uint32_t batch : cellsOf(row)) {
            earliest = std::max(earliest, batch);
        }
    }
    // A shape of 20 by 17 cells makes 340 and still counts as small.
    const std::size_t chosen = ChooseBatch(key, earliest, width * (top - bottom + 1) <= SMALL_SHAPE_CELLS);
    for (int row = bottom; row <= top; ++row) {
        // The chosen batch is never before the earliest allowed one, so no cell goes back to a
        // lower number.
        std::ranges::fill(cellsOf(row), static_cast<std::uint32_t>(chosen));
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) {
        // After 100 vertices, a shape's indices 0, 1, 2 become 100, 101, 102.
        _batches[chosen].indices.push_back(first + index);
    }
}

std::size_t Batcher::ChooseBatch(BatchKey key, std::size_t earliest, bool isSmall)
{
    // A small sprite may join a batch of shrunk sprites with the same texture, but a batch opened
    // for it below gets its own key.
    const BatchKey substitute =
        isSmall && key.shading == Shading::Sprite ? BatchKey{Shading::ShrunkSprite, key.texture} : key;
    for (std::size_t i = earliest; i < _batchCount; ++i) {
        if (_batches[i].key == key || _batches[i].key == substitute) {
            return i;
        }
    }
    // Entries past the count are left from earlier pictures. Reusing them keeps the memory of
    // their index lists.
    if (_batchCount == _batches.size()) {
        _batches.emplace_back();
    }
    _batches[_batchCount].key = key;
    _batches[_batchCount].indices.clear();
    return _batchCount++;
}

} // namespace Engine
