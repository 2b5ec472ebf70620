#include "engine/gamebase/online/firstparty/invite_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/diagnostics/gzip_test_support.h"
#include "engine/base/events/event_manager.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/base64.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/firstparty/first_party.h"
#include "engine/gamebase/online/firstparty/first_party_null.h"

namespace {

TEST(InviteText, SessionNumberCommaThenBase64UrlOfTheGzipPayload) {
    const std::string payload = "lobby=7;mode=ranked;slots=3";
    XQSTRING text;
    uint32_t result = 0;
    XQOnlineInvite_BuildText(&result, get_global_heap(), 12, payload.data(), payload.size(), &text);
    ASSERT_EQ(result, XQHash_Const8("SUCCESS"));
    const std::string invite(text.GetText8(), text.GetLength());
    ASSERT_EQ(invite.substr(0, 3), "12,");
    const std::string encoded = invite.substr(3);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_="),
              std::string::npos);
    std::string bytes(encoded.size(), '\0');
    bytes.resize(XQBase64_DecodeToBuffer(bytes.data(), encoded.data(), encoded.size()));
    std::string inflated;
    ASSERT_TRUE(XQTest_Gunzip(bytes, &inflated));
    EXPECT_EQ(inflated, payload);
}

TEST(InviteText, SendingChecksItsArgumentsThenAsksTheStoreClient) {
    XQONLINE_FIRST_PARTY layer(XQEVENT_MANAGER::Get(), XQSystem());
    uint32_t result = 0;
    layer.Init(&result, get_global_heap(), 0x4000);
    const char payload[] = "x";
    EXPECT_EQ(*XQOnlineInvite_Send(&result, nullptr, 5, 12, payload, 1), XQINVITE_NO_FIRST_PARTY_ONLINE);
    EXPECT_EQ(*XQOnlineInvite_Send(&result, &layer, 5, 12, payload, 1), XQINVITE_NO_USER);
    void* memory = XQHeap_Allocate(get_global_heap(), sizeof(XQONLINE_FIRST_PARTY_NULL), 16, 0, 0, __LINE__, 0);
    layer.SetImplementation(&result, new (memory) XQONLINE_FIRST_PARTY_NULL());
    EXPECT_EQ(*XQOnlineInvite_Send(&result, &layer, 0, 12, payload, 1), XQINVITE_NO_INVITEE);
    EXPECT_EQ(*XQOnlineInvite_Send(&result, &layer, 5, 0, payload, 1), XQINVITE_NO_SESSION);
    // The null store client refuses invitations.
    EXPECT_EQ(*XQOnlineInvite_Send(&result, &layer, 5, 12, payload, 1), XQFIRSTPARTY_NOT_SUPPORTED);
}

}  // namespace
