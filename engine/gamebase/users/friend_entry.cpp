#include "engine/gamebase/users/friend_entry.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/base64.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kNull = XQHash_Const8("NULL");

// Copies the text into a field of `size` bytes, cut at a whole byte and terminated; true when the
// whole text fitted.
bool CopyText(char* field, uint64_t size, const char* text) {
    if (text == nullptr) text = "";
    const uint64_t length = std::strlen(text);
    const uint64_t kept = length < size ? length : size - 1;
    std::memcpy(field, text, kept);
    std::memset(field + kept, 0, size - kept);
    return kept == length;
}

}  // namespace

void XQFriendEntry_Clear(XQFRIEND_ENTRY* entry) {
    if (entry != nullptr) std::memset(entry, 0, sizeof *entry);
}

uint32_t* XQFriendEntry_SetUserId(XQFRIEND_ENTRY* entry, uint32_t* result, uint64_t userId) {
    *result = kNull;
    if (entry != nullptr) {
        entry->userId = userId;
        *result = kSuccess;
    }
    return result;
}

uint32_t* XQFriendEntry_SetOnlineState(XQFRIEND_ENTRY* entry, uint32_t* result, uint32_t state) {
    *result = kNull;
    if (entry != nullptr) {
        entry->onlineState = state;
        *result = kSuccess;
    }
    return result;
}

#define XQ_FRIEND_TEXT_SETTER(Function, Field, Cut)                                                              \
    uint32_t* Function(XQFRIEND_ENTRY* entry, uint32_t* result, const char* text) {                              \
        *result = entry == nullptr ? kNull : CopyText(entry->Field, sizeof entry->Field, text) ? kSuccess : Cut; \
        return result;                                                                                           \
    }
XQ_FRIEND_TEXT_SETTER(XQFriendEntry_SetName, name, XQFRIENDENTRY_NAME_CUT)
XQ_FRIEND_TEXT_SETTER(XQFriendEntry_SetDisplayName, displayName, XQFRIENDENTRY_DISPLAY_NAME_CUT)
XQ_FRIEND_TEXT_SETTER(XQFriendEntry_SetGameText, gameText, XQFRIENDENTRY_GAME_TEXT_CUT)
XQ_FRIEND_TEXT_SETTER(XQFriendEntry_SetDataText, dataText, XQFRIENDENTRY_DATA_TEXT_CUT)
XQ_FRIEND_TEXT_SETTER(XQFriendEntry_SetPlayedGame, playedGame, XQFRIENDENTRY_PLAYED_GAME_CUT)
#undef XQ_FRIEND_TEXT_SETTER

uint32_t* XQFriendEntry_SetDataBytes(XQFRIEND_ENTRY* entry, uint32_t* result, const void* bytes, uint64_t length) {
    if (entry == nullptr) {
        *result = kNull;
        return result;
    }
    if ((4 * length + 8) / 3 > 254 || (length != 0 && bytes == nullptr)) {
        *result = XQFRIENDENTRY_DATA_TEXT_CUT;
        return result;
    }
    std::memset(entry->dataText, 0, sizeof entry->dataText);
    XQBASE64 encoder(entry->dataText, sizeof entry->dataText);
    encoder.SetAlphabet('+', '/', '=', 0x7FFFFFFE);
    encoder.Encode(bytes, length, true);
    *result = kSuccess;
    return result;
}

uint64_t XQFriendEntry_GetDataBytes(const XQFRIEND_ENTRY* entry, void* buffer) {
    if (entry == nullptr || buffer == nullptr) return 0;
    const uint64_t length = strnlen(entry->dataText, sizeof entry->dataText);
    if (length == 0) return 0;
    // Base64 never decodes to more bytes than it has characters, so the caller's buffer of the
    // text's length holds the output whatever the text says.
    XQBASE64 decoder(buffer, length);
    decoder.SetAlphabet('+', '/', '=', 0x7FFFFFFE);
    decoder.Decode(entry->dataText, length, true, true);
    return decoder.OwnLength();
}

uint32_t* XQFriendEntry_FormatName(const XQFRIEND_ENTRY* entry, uint32_t* result, XQSTRING* builder) {
    if (entry == nullptr) {
        *result = kNull;
        return result;
    }
    if (builder != nullptr) {
        const uint64_t nameLength = strnlen(entry->name, sizeof entry->name);
        const uint64_t displayLength = strnlen(entry->displayName, sizeof entry->displayName);
        builder->Append8(entry->name, static_cast<int32_t>(nameLength));
        if (displayLength != 0 &&
            (displayLength != nameLength || std::memcmp(entry->name, entry->displayName, nameLength) != 0)) {
            builder->Append8("(", 1);
            builder->Append8(entry->displayName, static_cast<int32_t>(displayLength));
            builder->Append8(")", 1);
        }
    }
    *result = kSuccess;
    return result;
}
