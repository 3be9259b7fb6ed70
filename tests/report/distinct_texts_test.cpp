#include "reference_algorithms.h"
#include "report/distinct_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Enough texts to grow the index many times over, texts longer than a block, the empty text, and
// texts looked up and added before and after the index was given back: every text keeps its first
// index and reads back as it was given.
TEST(DistinctTexts, EachTextHasOneIndexThroughGrowthAndAfterTheIndexIsGivenBack) {
    DistinctTexts pool;
    std::vector<std::string> given;
    const auto text = [](int i) {
        if (i == 0) {
            return std::string();
        }
        return i % 1000 == 7 ? std::string(70000 + i, char('a' + i % 26)) : "text " + std::to_string(i);
    };
    const auto check = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const std::string t = text(i);
            const std::int32_t index = pool.IndexOf(t);
            if (static_cast<std::size_t>(i) == given.size()) {
                given.push_back(t);
            }
            ASSERT_EQ(index, i) << t.substr(0, 20);
        }
    };
    check(0, 20000);
    check(0, 20000);
    pool.ReleaseIndex();
    check(15000, 20100);
    check(0, 30000);
    pool.ReleaseIndex();
    check(0, 30500);
    EXPECT_EQ(pool.IndexOf("TEXT 5"), 30500);
    EXPECT_EQ(pool.IndexOf("text 5"), 5);
    ASSERT_EQ(pool.Texts().size(), 30501u);
    for (std::size_t i = 0; i < given.size(); ++i) {
        ASSERT_EQ(pool.Texts()[i], given[i]) << i;
    }
}

// Texts that recur in any order, differ in letter case only or hold a zero byte, with the index
// given back on the way: each lookup gives the index that a search from the first entry gives,
// and a text that search does not find is added at the end.
TEST(DistinctTexts, IndexesAreThoseOfASearchFromTheFirstEntry) {
    DistinctTexts pool;
    std::vector<std::string> searched;
    std::uint32_t seed = 11;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int n = 0; n < 6000; ++n) {
        if (n % 2000 == 1999) {
            pool.ReleaseIndex();
        }
        const std::uint32_t k = next(1500);
        std::string text = (k % 3 == 0 ? "Text " : "text ") + std::to_string(k / 3);
        if (k % 7 == 0) {
            text += std::string(1, '\0') + "z";
        }
        std::int32_t expected = IndexBySearch(searched, text);
        if (expected < 0) {
            expected = static_cast<std::int32_t>(searched.size());
            searched.push_back(text);
        }
        ASSERT_EQ(pool.IndexOf(text), expected) << n;
    }
    ASSERT_EQ(pool.Texts().size(), searched.size());
    for (std::size_t i = 0; i < searched.size(); ++i) {
        EXPECT_EQ(pool.Texts()[i], searched[i]) << i;
    }
}

} // namespace
