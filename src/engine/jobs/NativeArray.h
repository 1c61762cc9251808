// A block of plain values of a fixed length, of which the workers of a job may each write their own entries.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
    requires std::is_trivially_copyable_v<T>
class NativeArray final {
public:
    // Holds nothing.
    NativeArray() = default;

    // Cleared.
    explicit NativeArray(int length) : _values(std::make_unique<T[]>(static_cast<std::size_t>(length))), _length(length)
    {
    }

    bool IsAllocated() const { return _values != nullptr; }
    int Length() const { return IsAllocated() ? _length : 0; }

    // What a job carries. It is good until the array is released or replaced.
    std::span<T> Span() { return {_values.get(), static_cast<std::size_t>(Length())}; }
    T& operator[](int index) { return Span()[static_cast<std::size_t>(index)]; }

    void Clear() { std::ranges::fill(Span(), T{}); }
    void Release() { _values.reset(); }

private:
    std::unique_ptr<T[]> _values;
    int _length = 0;
};

} // namespace Engine
