// A callable like a standard function, but with room of its own that the owner chooses: what fits is kept inside it,
// and what does not is kept on the heap and can be asked for ahead of a call, in a loop over thousands of them. It can
// be moved but not copied, and calling an empty one is a fault.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity>
class InlineFunction;

template <class Result, class... Arguments, std::size_t Capacity>
class InlineFunction<Result(Arguments...), Capacity> final {
    static_assert(Capacity >= sizeof(void*), "A callable that does not fit is kept by a pointer in its place");

public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<std::decay_t<Callable>, InlineFunction>
                 && std::is_invocable_r_v<Result, std::decay_t<Callable>&, Arguments...>)
    InlineFunction(Callable&& callable) : _kind(&KIND<std::decay_t<Callable>>)
    {
        using Stored = std::decay_t<Callable>;
        if constexpr (IsInline<Stored>()) {
            new (_storage.data()) Stored(std::forward<Callable>(callable));
        } else {
            new (_storage.data()) Stored*(new Stored(std::forward<Callable>(callable)));
        }
    }

    InlineFunction(InlineFunction&& other) noexcept : _kind(std::exchange(other._kind, nullptr))
    {
        if (_kind != nullptr) {
            _kind->move(other._storage.data(), _storage.data());
        }
    }

    InlineFunction& operator=(InlineFunction&& other) noexcept
    {
        if (this != &other) {
            Clear();
            _kind = std::exchange(other._kind, nullptr);
            if (_kind != nullptr) {
                _kind->move(other._storage.data(), _storage.data());
            }
        }
        return *this;
    }

    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Clear(); }

    explicit operator bool() const { return _kind != nullptr; }

    // Asks for a callable that lives on the heap ahead of a call, in a loop over many that would otherwise wait on
    // each.
    void Prefetch() const
    {
        if (_kind != nullptr && !_kind->isInline) {
            __builtin_prefetch(*reinterpret_cast<void* const*>(_storage.data()));
        }
    }

    // Like a standard function, a const one still calls its callable as it is, which may change itself.
    Result operator()(Arguments... arguments) const
    {
        return _kind->call(_storage.data(), std::forward<Arguments>(arguments)...);
    }

private:
    // How to call, move and destroy one type of callable, kept once for each.
    struct Kind {
        Result (*call)(std::byte* storage, Arguments&&... arguments);
        // Leaves `from` empty of the callable, so that only `to` destroys it.
        void (*move)(std::byte* from, std::byte* to) noexcept;
        void (*destroy)(std::byte* storage) noexcept;
        bool isInline;
    };

    template <class Stored>
    static constexpr bool IsInline()
    {
        return sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(void*)
               && std::is_nothrow_move_constructible_v<Stored>;
    }

    template <class Stored>
    static Stored& Held(std::byte* storage)
    {
        if constexpr (IsInline<Stored>()) {
            return *std::launder(reinterpret_cast<Stored*>(storage));
        } else {
            return **std::launder(reinterpret_cast<Stored**>(storage));
        }
    }

    template <class Stored>
    static constexpr Kind KIND{
        [](std::byte* storage, Arguments&&... arguments) -> Result {
            return static_cast<Result>(Held<Stored>(storage)(std::forward<Arguments>(arguments)...));
        },
        [](std::byte* from, std::byte* to) noexcept {
            if constexpr (IsInline<Stored>()) {
                Stored& moving = Held<Stored>(from);
                new (to) Stored(std::move(moving));
                moving.~Stored();
            } else {
                new (to) Stored*(&Held<Stored>(from));
            }
        },
        [](std::byte* storage) noexcept {
            if constexpr (IsInline<Stored>()) {
                Held<Stored>(storage).~Stored();
            } else {
                delete &Held<Stored>(storage);
            }
        },
        IsInline<Stored>(),
    };

    void Clear()
    {
        if (const Kind* kind = std::exchange(_kind, nullptr)) {
            kind->destroy(_storage.data());
        }
    }

    const Kind* _kind = nullptr;
    alignas(void*) mutable std::array<std::byte, Capacity> _storage;
};

} // namespace Engine
