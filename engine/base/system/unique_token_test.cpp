#include "engine/base/system/unique_token.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(UniqueToken, SameAddressFromEveryThread) {
    std::vector<const void*> seen(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = XQUniqueToken(); });
    for (auto& t : threads) t.join();
    ASSERT_NE(seen[0], nullptr);
    for (const void* token : seen) EXPECT_EQ(token, seen[0]);
    EXPECT_EQ(XQUniqueToken(), seen[0]);
}

}  // namespace
