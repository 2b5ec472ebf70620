#include "engine/base/support/http_header_list.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

TEST(HttpHeaderList, NamesMatchWithoutCaseValuesWithCase) {
    XQHTTP_HEADER_LIST list(nullptr);
    uint32_t result = 0;
    EXPECT_EQ(list.Add(&result, "content-length", "1234"), kSuccess);
    list.Add(&result, "Connection", "Close");
    list.Add(&result, "Transfer-Encoding", "chunked");
    EXPECT_STREQ(list.GetValue("Content-Length"), "1234");
    EXPECT_EQ(list.GetInteger("CONTENT-LENGTH"), 1234);
    EXPECT_FALSE(list.HasValue("Connection", 0x130181C4u));  // "close"
    EXPECT_TRUE(list.HasValue("transfer-encoding", 0x3F89F5DCu));
    EXPECT_EQ(list.Find("Missing"), nullptr);
}

TEST(HttpHeaderList, DuplicatesOrderAndIndexing) {
    XQHTTP_HEADER_LIST list(nullptr);
    uint32_t result = 0;
    list.Add(&result, "X", "first");
    list.Add(&result, "x", "second");
    EXPECT_STREQ(list.GetValue("X"), "first");
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list.GetAt(1)->value, "second");
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);

    XQHTTP_HEADER_LIST copy(list);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_STREQ(copy.GetAt(0)->value, "first");
    EXPECT_EQ(copy.AppendAll(&result, nullptr), kSuccess);
    copy.AppendAll(&result, &list);
    EXPECT_EQ(copy.GetCount(), 4);
    copy.Clear();
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(copy.First(), nullptr);
}

TEST(HttpHeaderList, GetIntegerForms) {
    XQHTTP_HEADER_LIST list(nullptr);
    uint32_t result = 0;
    struct Case {
        const char* value;
        int64_t expected;
    } cases[] = {{"  42", 42}, {"0x1F", 31}, {"$10", 16}, {"TRUE", 1}, {"false", 0}, {"abc", 0}, {"-7", -7}};
    for (const Case& c : cases) {
        list.Clear();
        list.AddBounded(&result, "Retry-After", 11, c.value, 100);
        EXPECT_EQ(list.GetInteger("Retry-After"), c.expected) << c.value;
    }
    EXPECT_EQ(list.GetInteger("Absent"), 0);
    // Bounded names are cut at their length.
    list.AddBounded(&result, "Range-extra", 5, "bytes", 3);
    EXPECT_STREQ(list.GetValue("range"), "byt");
}

}  // namespace
