#pragma once
// The friend entry: the 798-byte record in which the store-client bridges return friends and the
// local user, and the head of every extended user record of the user list. Texts are 8-bit,
// zero-terminated and cut to their field; the setters say when they had to cut.

#include <cstdint>

class XQSTRING;

#pragma pack(push, 1)
struct XQFRIEND_ENTRY {
    uint64_t userId;
    uint32_t onlineState;  // 0 "OFFLINE", 1 "ONLINE"
    uint16_t reserved;
    char name[128];
    char displayName[128];
    char gameText[256];
    char dataText[256];  // standard base64 when set from binary data
    char playedGame[16];
};
#pragma pack(pop)
static_assert(sizeof(XQFRIEND_ENTRY) == 798);

// Results of the text setters when the text had to be cut (the entry then holds the cut text).
inline constexpr uint32_t XQFRIENDENTRY_NAME_CUT = 0x7965105Eu;
inline constexpr uint32_t XQFRIENDENTRY_DISPLAY_NAME_CUT = 0xFFCE32FCu;
inline constexpr uint32_t XQFRIENDENTRY_GAME_TEXT_CUT = 0xDB6E983Fu;
inline constexpr uint32_t XQFRIENDENTRY_DATA_TEXT_CUT = 0xDA9699D1u;
inline constexpr uint32_t XQFRIENDENTRY_PLAYED_GAME_CUT = 0xC6ABD618u;
// Largest binary data the data text holds as base64 ((4 * 189 + 8) / 3 = 254).
inline constexpr uint64_t XQFRIENDENTRY_MAX_DATA_BYTES = 189;

void XQFriendEntry_Clear(XQFRIEND_ENTRY* entry);
// Each answers "SUCCESS", "NULL" for a null entry, or its cut result.
uint32_t* XQFriendEntry_SetUserId(XQFRIEND_ENTRY* entry, uint32_t* result, uint64_t userId);
uint32_t* XQFriendEntry_SetOnlineState(XQFRIEND_ENTRY* entry, uint32_t* result, uint32_t state);
uint32_t* XQFriendEntry_SetName(XQFRIEND_ENTRY* entry, uint32_t* result, const char* text);
uint32_t* XQFriendEntry_SetDisplayName(XQFRIEND_ENTRY* entry, uint32_t* result, const char* text);
uint32_t* XQFriendEntry_SetGameText(XQFRIEND_ENTRY* entry, uint32_t* result, const char* text);
uint32_t* XQFriendEntry_SetDataText(XQFRIEND_ENTRY* entry, uint32_t* result, const char* text);
uint32_t* XQFriendEntry_SetPlayedGame(XQFRIEND_ENTRY* entry, uint32_t* result, const char* text);
// Stores binary data as standard base64 (with "+", "/" and "=" padding) in the data text; more than
// 189 bytes answers XQFRIENDENTRY_DATA_TEXT_CUT and leaves the entry unchanged.
uint32_t* XQFriendEntry_SetDataBytes(XQFRIEND_ENTRY* entry, uint32_t* result, const void* bytes, uint64_t length);
// Decodes the data text into `buffer`, which holds at least as many bytes as the text has
// characters; returns the bytes written (0 for a null entry). Characters outside the alphabet are
// skipped, and decoding never writes more than the text's length.
uint64_t XQFriendEntry_GetDataBytes(const XQFRIEND_ENTRY* entry, void* buffer);
// Appends the name, or "name(display name)" when the display name differs and is not empty.
uint32_t* XQFriendEntry_FormatName(const XQFRIEND_ENTRY* entry, uint32_t* result, XQSTRING* builder);
