#pragma once

#include <functional>

// Makes a window of type W for one modal showing and frees it when it closes. global names the
// window while its loop runs and is nullptr again afterwards, also when showing it throws.
template <class W>
void ShowModalOnce(W*& global, const std::function<void(W&)>& prepare = {}) {
    W window;
    if (prepare) {
        prepare(window);
    }
    struct Reset {
        W*& global;
        ~Reset() { global = nullptr; }
    } reset{global};
    global = &window;
    window.ShowModal();
}
