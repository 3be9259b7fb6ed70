#include "report/text_blocks.h"

#include <algorithm>

std::string_view TextBlocks::Keep(std::string_view text) {
    constexpr std::size_t BlockSize = 64 * 1024;
    if (text.empty()) {
        return {};
    }
    if (text.size() > left_) {
        // A text longer than a block gets one of its own; the block being filled goes on.
        const std::size_t size = std::max(BlockSize, text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        if (size > BlockSize) {
            std::copy(text.begin(), text.end(), blocks_.back().get());
            return {blocks_.back().get(), text.size()};
        }
        free_ = blocks_.back().get();
        left_ = size;
    }
    char* kept = free_;
    std::copy(text.begin(), text.end(), kept);
    free_ += text.size();
    left_ -= text.size();
    return {kept, text.size()};
}

void TextBlocks::Clear() {
    blocks_.clear();
    free_ = nullptr;
    left_ = 0;
}
