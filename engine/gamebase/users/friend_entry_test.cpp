#include "engine/gamebase/users/friend_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

TEST(FriendEntry, TextSettersCutToTheirFieldAndSaySo) {
    XQFRIEND_ENTRY entry;
    XQFriendEntry_Clear(&entry);
    using SETTER = uint32_t* (*)(XQFRIEND_ENTRY*, uint32_t*, const char*);
    const struct {
        SETTER setter;
        const char* field;
        size_t size;
        uint32_t cut;
    } cases[] = {
        {XQFriendEntry_SetName, entry.name, 128, XQFRIENDENTRY_NAME_CUT},
        {XQFriendEntry_SetDisplayName, entry.displayName, 128, XQFRIENDENTRY_DISPLAY_NAME_CUT},
        {XQFriendEntry_SetGameText, entry.gameText, 256, XQFRIENDENTRY_GAME_TEXT_CUT},
        {XQFriendEntry_SetDataText, entry.dataText, 256, XQFRIENDENTRY_DATA_TEXT_CUT},
        {XQFriendEntry_SetPlayedGame, entry.playedGame, 16, XQFRIENDENTRY_PLAYED_GAME_CUT},
    };
    for (const auto& c : cases) {
        uint32_t result = 0;
        const std::string fits(c.size - 1, 'a');
        EXPECT_EQ(*c.setter(&entry, &result, fits.c_str()), kSuccess);
        EXPECT_EQ(std::string(c.field), fits);
        const std::string tooLong(c.size, 'b');
        EXPECT_EQ(*c.setter(&entry, &result, tooLong.c_str()), c.cut);
        EXPECT_EQ(std::string(c.field), tooLong.substr(0, c.size - 1));
        EXPECT_EQ(*c.setter(nullptr, &result, "x"), XQHash_Const8("NULL"));
    }
}

TEST(FriendEntry, DataBytesTravelAsStandardBase64UpTo189Bytes) {
    XQFRIEND_ENTRY entry;
    XQFriendEntry_Clear(&entry);
    uint32_t result = 0;
    const unsigned char bytes[] = {0xFB, 0xFF, 0x00, 0x3E};
    XQFriendEntry_SetDataBytes(&entry, &result, bytes, sizeof bytes);
    EXPECT_EQ(result, kSuccess);
    EXPECT_STREQ(entry.dataText, "+/8APg==");
    unsigned char out[256] = {};
    ASSERT_EQ(XQFriendEntry_GetDataBytes(&entry, out), sizeof bytes);
    EXPECT_EQ(std::memcmp(out, bytes, sizeof bytes), 0);

    unsigned char big[190] = {};
    XQFriendEntry_SetDataBytes(&entry, &result, big, 189);
    EXPECT_EQ(result, kSuccess);
    EXPECT_EQ(XQFriendEntry_GetDataBytes(&entry, out), 189u);
    XQFriendEntry_SetDataText(&entry, &result, "keep");
    XQFriendEntry_SetDataBytes(&entry, &result, big, 190);
    EXPECT_EQ(result, XQFRIENDENTRY_DATA_TEXT_CUT);
    EXPECT_STREQ(entry.dataText, "keep");
}

TEST(FriendEntry, FormatNameShowsADifferentDisplayName) {
    XQFRIEND_ENTRY entry;
    XQFriendEntry_Clear(&entry);
    uint32_t result = 0;
    XQFriendEntry_SetName(&entry, &result, "ann");
    const struct {
        const char* display;
        const char* expected;
    } cases[] = {{"", "ann"}, {"ann", "ann"}, {"Annie", "ann(Annie)"}};
    for (const auto& c : cases) {
        XQFriendEntry_SetDisplayName(&entry, &result, c.display);
        XQSTRING text;
        XQFriendEntry_FormatName(&entry, &result, &text);
        EXPECT_STREQ(text.GetText8(), c.expected);
    }
}

}  // namespace
