#include "engine/base/system/exit_hooks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/atomic/string/name_hash.h"

namespace {

TEST(ExitHooks, RunOnceInOrderWithTheirBoundsAndCountLateOnes) {
    XQEXIT_HOOKS hooks;
    std::string order;
    struct CALL {
        std::string* order;
        char mark;
        bool finishes;
        float seen = -1.0f;
    } first{&order, 'a', true}, second{&order, 'b', false};
    auto hook = [](void* user, float seconds) {
        auto* call = static_cast<CALL*>(user);
        *call->order += call->mark;
        call->seen = seconds;
        return call->finishes;
    };
    EXPECT_EQ(hooks.Register("first", hook, &first, 1.5f), XQHash_Const8("SUCCESS"));
    EXPECT_EQ(hooks.Register("second", hook, &second, 0.25f), XQHash_Const8("SUCCESS"));
    EXPECT_EQ(hooks.Register("none", nullptr, nullptr, 1.0f), XQHash_Const8("NULL"));
    EXPECT_EQ(hooks.Run(), 1);
    EXPECT_EQ(order, "ab");
    EXPECT_FLOAT_EQ(first.seen, 1.5f);
    EXPECT_FLOAT_EQ(second.seen, 0.25f);
    EXPECT_EQ(hooks.Run(), 0);  // once only
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(hooks.Register("late", hook, &first, 1.0f), XQHash_Const8("SHUT_DOWN"));
}

}  // namespace
