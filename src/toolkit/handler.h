#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// Runs f and catches everything it throws. AbortError is dropped silently; any other exception
// first closes the innermost running modal form, then shows the modal error dialog titled
// "An unexpected error occurred." with the exception's message and the error icon, through
// ShowError (dialogs.h).
void RunGuarded(const std::function<void()>& f) noexcept;

// Wraps an event handler so that no exception ever crosses a Qt frame. The returned callable
// accepts any arguments: they are passed on when f takes them, dropped when f takes none, so
// Guarded([this] { Refresh(); }) can be connected to a signal that carries values.
template <class F>
auto Guarded(F&& f) {
    return [fn = std::forward<F>(f)](auto&&... args) mutable {
        RunGuarded([&] {
            if constexpr (std::is_invocable_v<decltype(fn)&, decltype(args)...>) {
                fn(std::forward<decltype(args)>(args)...);
            } else {
                fn();
            }
        });
    };
}
