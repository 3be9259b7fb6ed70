#pragma once

#include <functional>
#include <utility>

// Sets held back to nullptr when it goes out of scope, also when what ran meanwhile threw: a
// global that names an object only while it lives.
template <class T>
struct NullOnExit {
    T*& held;
    ~NullOnExit() { held = nullptr; }
};

// Makes a window of type W from args for one modal showing and frees it when it closes. global
// names the window while its loop runs and is nullptr again afterwards, also when showing it
// throws.
template <class W, class... Args>
void ShowModalOnce(W*& global, const std::function<void(W&)>& prepare = {}, Args&&... args) {
    W window(std::forward<Args>(args)...);
    if (prepare) {
        prepare(window);
    }
    const NullOnExit<W> reset{global};
    global = &window;
    window.ShowModal();
}
