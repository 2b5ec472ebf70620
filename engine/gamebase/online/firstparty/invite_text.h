#pragma once
// Join invitations through the store client. The invite text is the session identifier as an
// unsigned decimal number, one comma, then the payload compressed with gzip (level 6) and written
// in the URL-safe base64 alphabet with "=" padding (the raw payload when compression gives
// nothing).
//
//   XQSTRING text;
//   XQOnlineInvite_BuildText(&result, heap, 12, payload, size, &text);   // "12,H4sIAAAA..."

#include <cstdint>

struct XQHEAPINTERFACE;
class XQSTRING;
class XQONLINE_FIRST_PARTY;

inline constexpr uint32_t XQINVITE_NO_FIRST_PARTY_ONLINE = 0x83C78E03u;
inline constexpr uint32_t XQINVITE_NO_USER = 0x5757D518u;
inline constexpr uint32_t XQINVITE_NO_INVITEE = 0x279618D1u;
inline constexpr uint32_t XQINVITE_NO_SESSION = 0x0588F0E3u;

// Appends the invite text to `text`; "SUCCESS", or "OUT_OF_MEMORY" when it cannot be written.
uint32_t* XQOnlineInvite_BuildText(uint32_t* result, XQHEAPINTERFACE* heap, uint64_t sessionId, const void* payload,
                                   uint64_t length, XQSTRING* text);
// Sends the invitation to `invitee` through the first-party layer: XQINVITE_NO_FIRST_PARTY_ONLINE
// without a layer, XQINVITE_NO_USER without a local user, XQINVITE_NO_INVITEE for invitee 0,
// XQINVITE_NO_SESSION for session 0, else the store client's answer.
uint32_t* XQOnlineInvite_Send(uint32_t* result, XQONLINE_FIRST_PARTY* layer, uint64_t invitee, uint64_t sessionId,
                              const void* payload, uint64_t length);
