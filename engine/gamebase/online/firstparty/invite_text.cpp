#include "engine/gamebase/online/firstparty/invite_text.h"

#include <cstdio>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/base64.h"
#include "engine/base/support/string_sink.h"
#include "engine/base/support/text_sink.h"
#include "engine/gamebase/online/firstparty/first_party.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");

}  // namespace

uint32_t* XQOnlineInvite_BuildText(uint32_t* result, XQHEAPINTERFACE* heap, uint64_t sessionId, const void* payload,
                                   uint64_t length, XQSTRING* text) {
    *result = kOutOfMemory;
    if (text == nullptr) return result;
    XQTEXT_BUFFER compressed(heap);
    if (payload != nullptr && length != 0)
        XQGzip_CompressBuffer(&compressed, heap, payload, length, 8, 6, nullptr, nullptr, 0, __LINE__);
    char number[32];
    std::snprintf(number, sizeof number, "%llu,", static_cast<unsigned long long>(sessionId));
    text->Append8(number, -1);
    XQSTRING_SINK sink(text);
    XQBASE64 encoder(&sink);  // URL-safe alphabet with "=" padding, no line breaks
    if (compressed.Length() != 0)
        encoder.Encode(compressed.Text(), compressed.Length(), true);
    else if (payload != nullptr)
        encoder.Encode(payload, length, true);
    *result = sink.Failed() || compressed.Failed() ? kOutOfMemory : kSuccess;
    return result;
}

uint32_t* XQOnlineInvite_Send(uint32_t* result, XQONLINE_FIRST_PARTY* layer, uint64_t invitee, uint64_t sessionId,
                              const void* payload, uint64_t length) {
    if (layer == nullptr)
        *result = XQINVITE_NO_FIRST_PARTY_ONLINE;
    else if (layer->GetFirstUser() == 0)
        *result = XQINVITE_NO_USER;
    else if (invitee == 0)
        *result = XQINVITE_NO_INVITEE;
    else if (sessionId == 0)
        *result = XQINVITE_NO_SESSION;
    else {
        XQSTRING text(layer->GetHeap() != nullptr ? layer->GetHeap() : get_global_heap(), 256, 1, true, 0, __LINE__);
        XQOnlineInvite_BuildText(result, get_global_heap(), sessionId, payload, length, &text);
        if (*result == kSuccess) layer->InviteUserToGame(result, invitee, text.GetText8());
    }
    return result;
}
