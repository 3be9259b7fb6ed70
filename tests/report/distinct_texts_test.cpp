#include "report/distinct_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Enough texts to grow the index many times over, texts longer than a block, the empty text, and
// texts added by both searches before and after the index was given back: every text keeps its
// first index and reads back as it was given.
TEST(DistinctTexts, EachTextHasOneIndexThroughGrowthAndAfterTheIndexIsGivenBack) {
    DistinctTexts pool;
    std::vector<std::string> given;
    const auto text = [](int i) {
        if (i == 0) {
            return std::string();
        }
        return i % 1000 == 7 ? std::string(70000 + i, char('a' + i % 26)) : "text " + std::to_string(i);
    };
    const auto check = [&](int from, int to, bool bySearch) {
        for (int i = from; i < to; ++i) {
            const std::string t = text(i);
            const std::int32_t index = bySearch ? pool.IndexOfBySearch(t) : pool.IndexOf(t);
            if (static_cast<std::size_t>(i) == given.size()) {
                given.push_back(t);
            }
            ASSERT_EQ(index, i) << t.substr(0, 20);
        }
    };
    check(0, 20000, false);
    check(0, 20000, false);
    pool.ReleaseIndex();
    check(15000, 20100, true);
    check(0, 30000, false);
    pool.ReleaseIndex();
    check(0, 30500, false);
    EXPECT_EQ(pool.IndexOf("TEXT 5"), 30500);
    EXPECT_EQ(pool.IndexOf("text 5"), 5);
    ASSERT_EQ(pool.Texts().size(), 30501u);
    for (std::size_t i = 0; i < given.size(); ++i) {
        ASSERT_EQ(pool.Texts()[i], given[i]) << i;
    }
}

} // namespace
