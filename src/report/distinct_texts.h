#pragma once

#include "report/text_blocks.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Every text a report writes, each distinct text once (letter case counts), by index in the
// order of arrival, kept in TextBlocks: a view of one stays valid as long as the pool.
class DistinctTexts {
public:
    DistinctTexts() = default;
    DistinctTexts(const DistinctTexts&) = delete;
    DistinctTexts& operator=(const DistinctTexts&) = delete;

    // The index of text, added at the end when the pool does not hold it yet.
    std::int32_t IndexOf(std::string_view text);
    const std::vector<std::string_view>& Texts() const { return texts_; }
    // Gives back the index's room once no more texts are expected; the next IndexOf makes it
    // again.
    void ReleaseIndex();

private:
    std::int32_t Append(std::string_view text, std::size_t hash);
    void Place(std::size_t hash, std::int32_t index);
    // Places every text afresh in an index of at least length slots, at most seven eighths full.
    void Reindex(std::size_t length);
    static std::size_t HashOf(std::string_view text);
    static std::uint8_t TagOf(std::size_t hash);

    std::vector<std::string_view> texts_;
    // Each text's hash, so that growing the index never reads the texts again.
    std::vector<std::size_t> hashes_;
    TextBlocks blocks_;
    // Open addressing with linear probing, a power of two long. A slot's tag holds seven bits of
    // its text's hash (0: empty), so that a search reads a small array of bytes and looks at a
    // text only when the tags agree: most texts of a long report are new, and their search then
    // stays in the processor's cache.
    std::vector<std::uint8_t> tags_;
    std::vector<std::int32_t> indexes_;
};
