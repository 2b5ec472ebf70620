#include <gtest/gtest.h>

#include <string>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/stream/crc32_string.h"

namespace {

TEST(MessageHash, EqualsTheCrcOfTheFormattedMessage) {
    EXPECT_EQ(XQHash_FormatString8(u"PLAYER_NAME", nullptr), XQCrc32_Compute("PLAYER_NAME", 11));
    int32_t id = 42;
    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(id)};
    EXPECT_EQ(XQHash_FormatString8(u"player_{0}", args.List()), XQHash_String8("player_42"));
    EXPECT_EQ(XQHash_Format(XQHash_String8("team/"), u"player_{0}", args.List()), XQHash_String8("team/player_42"));
    EXPECT_EQ(XQHash_FormatString8(u"", nullptr), 0u);
    EXPECT_EQ(XQHash_PrintfString8("player_%d", args.List()), XQHash_String8("player_42"));
    EXPECT_EQ(XQHash_FormatString16(u"player_%d", args.List()), XQHash_String8("player_42"));
    XQFORMAT_ARGUMENT_LIST* slot = args.List();
    EXPECT_EQ(XQHash_PrintfVar(0, u"p%d", &slot), XQHash_String8("p42"));
    // Longer than the 256-byte buffer: hashed in chunks, same value.
    std::u16string longFormat(700, u'x');
    std::string longText(700, 'x');
    EXPECT_EQ(XQHash_FormatString8(longFormat.c_str(), nullptr), XQCrc32_Compute(longText.data(), longText.size()));
}

TEST(MessageHash, HashingBuilderContinuesARegister) {
    uint32_t reg = ~XQCrc32_Compute("abc", 3);
    XQCRC32_STRING s(&reg);
    s.Append8("def", 3);
    EXPECT_EQ(s.GetCrc(), XQCrc32_Compute("abcdef", 6));
}

}  // namespace
