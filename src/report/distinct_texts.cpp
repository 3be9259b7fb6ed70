#include "report/distinct_texts.h"

#include <algorithm>
#include <functional>

std::size_t DistinctTexts::HashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

std::uint8_t DistinctTexts::TagOf(std::size_t hash) {
    return static_cast<std::uint8_t>(0x80 | ((hash >> (8 * sizeof hash - 7)) & 0x7F));
}

void DistinctTexts::Place(std::size_t hash, std::int32_t index) {
    const std::size_t mask = tags_.size() - 1;
    std::size_t i = hash & mask;
    while (tags_[i] != 0) {
        i = (i + 1) & mask;
    }
    tags_[i] = TagOf(hash);
    indexes_[i] = index;
}

void DistinctTexts::Reindex(std::size_t length) {
    while (8 * texts_.size() > 7 * length) {
        length *= 2;
    }
    if (hashes_.size() != texts_.size()) {
        hashes_.clear();
        for (std::string_view kept : texts_) {
            hashes_.push_back(HashOf(kept));
        }
    }
    tags_.assign(length, 0);
    indexes_.assign(length, -1);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        Place(hashes_[i], static_cast<std::int32_t>(i));
    }
}

void DistinctTexts::ReleaseIndex() {
    tags_ = {};
    indexes_ = {};
    hashes_ = {};
}

std::int32_t DistinctTexts::Append(std::string_view text, std::size_t hash) {
    const auto index = static_cast<std::int32_t>(texts_.size());
    hashes_.push_back(hash);
    texts_.push_back(blocks_.Keep(text));
    if (8 * texts_.size() > 7 * tags_.size()) {
        Reindex(std::max<std::size_t>(64, 2 * tags_.size()));
    } else {
        Place(hash, index);
    }
    return index;
}

std::int32_t DistinctTexts::IndexOf(std::string_view text) {
    const std::size_t hash = HashOf(text);
    if (tags_.empty() && !texts_.empty()) {
        Reindex(64);
    }
    if (!tags_.empty()) {
        const std::size_t mask = tags_.size() - 1;
        const std::uint8_t tag = TagOf(hash);
        for (std::size_t i = hash & mask; tags_[i] != 0; i = (i + 1) & mask) {
            if (tags_[i] == tag && texts_[static_cast<std::size_t>(indexes_[i])] == text) {
                return indexes_[i];
            }
        }
    }
    return Append(text, hash);
}
