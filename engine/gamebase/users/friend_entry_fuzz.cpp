// Fuzz target: a friend entry's data text comes from other players through the store client, so
// decoding it is outside input. Any text in the field must decode into a buffer of the text's
// length without writing past it; binary data set through the entry must come back unchanged
// when it fits (189 bytes) and leave the entry untouched when it does not.
//
// Input: byte 0 bit 0 selects setting binary data (else the data text); the rest is the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/support/fuzz_heaps.h"
#include "engine/gamebase/users/friend_entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    XQFRIEND_ENTRY entry;
    XQFriendEntry_Clear(&entry);
    uint32_t result = 0;
    const uint8_t* bytes = data + 1;
    const size_t length = size - 1;
    if (data[0] & 1) {
        XQFriendEntry_SetDataText(&entry, &result, "before");
        XQFriendEntry_SetDataBytes(&entry, &result, bytes, length);
        if (length > XQFRIENDENTRY_MAX_DATA_BYTES) {
            if (result != XQFRIENDENTRY_DATA_TEXT_CUT || std::strcmp(entry.dataText, "before") != 0) std::abort();
            return 0;
        }
        std::vector<uint8_t> out(strnlen(entry.dataText, sizeof entry.dataText) + 1);
        if (XQFriendEntry_GetDataBytes(&entry, out.data()) != length) std::abort();
        if (length != 0 && std::memcmp(out.data(), bytes, length) != 0) std::abort();
        return 0;
    }
    // Any bytes as the data text (cut to the field), decoded into exactly the text's length.
    const size_t kept = length < sizeof entry.dataText - 1 ? length : sizeof entry.dataText - 1;
    std::memcpy(entry.dataText, bytes, kept);
    entry.dataText[kept] = 0;
    const size_t textLength = strnlen(entry.dataText, sizeof entry.dataText);
    std::vector<uint8_t> out(textLength == 0 ? 1 : textLength);
    if (XQFriendEntry_GetDataBytes(&entry, out.data()) > textLength) std::abort();
    return 0;
}
