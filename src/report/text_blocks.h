#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Texts kept end to end in large blocks that never move, so that a report of many records holds
// them without an allocation each, and a view of a kept text stays valid as long as the blocks.
class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;

    // A view of a copy of text that lives as long as the blocks (until Clear).
    std::string_view Keep(std::string_view text);
    void Clear();

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
};
