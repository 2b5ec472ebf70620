#pragma once
// XQWEBSOCKET: a WebSocket (version 13) client carrying binary messages over a plain TCP socket
// ("ws:" or no scheme) or a TLS socket ("wss:"). Connecting blocks; receiving is polled and
// resumable: WaitForMessage gives the size of the next data frame, Read fills the caller's buffer
// in as many calls as it needs, and a time-out never loses data. Pings are answered with a pong
// echoing their payload, pongs are dropped, a close frame ends the connection. Send frames and
// masks one binary message per call. One thread uses an object at a time.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/net/url.h"

struct XQHEAPINTERFACE;
class XQSYSTEM;
class XQSOCKET;
class XQSECURE_SOCKET;

inline constexpr uint32_t XQWEBSOCKET_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQWEBSOCKET_NULL = 0x135E11FBu;
inline constexpr uint32_t XQWEBSOCKET_BAD_PARAMETER = 0xDFB1B504u;
inline constexpr uint32_t XQWEBSOCKET_ALREADY_CONNECTED = 0xD9B85E36u;
inline constexpr uint32_t XQWEBSOCKET_INVALID_PROTOCOL = 0x4EE31373u;
inline constexpr uint32_t XQWEBSOCKET_INVALID_PARAMETER = 0xA719BF4Au;
inline constexpr uint32_t XQWEBSOCKET_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQWEBSOCKET_HOST_NOT_FOUND = 0x5F6CBE88u;
inline constexpr uint32_t XQWEBSOCKET_TIMEOUT = 0xBE048B88u;
inline constexpr uint32_t XQWEBSOCKET_HTTP_RESULT_CODE = 0x0C9A32EDu;
inline constexpr uint32_t XQWEBSOCKET_EXPECTED_UPGRADE = 0x931B4074u;
// The reply's "Sec-WebSocket-Accept" is missing or does not answer the request's key.
inline constexpr uint32_t XQWEBSOCKET_BAD_ACCEPT_KEY = XQHash_Const8("BAD_ACCEPT_KEY");
inline constexpr uint32_t XQWEBSOCKET_PROTOCOL_ERROR = 0x7F3D291Au;
// A data frame longer than the object's MaxFrameLength (detail 1009, "message too big").
inline constexpr uint32_t XQWEBSOCKET_FRAME_TOO_LARGE = XQHash_Const8("FRAME_TOO_LARGE");
inline constexpr uint32_t XQWEBSOCKET_TERMINATE = 0x2857F6FFu;
inline constexpr uint32_t XQWEBSOCKET_RESERVED_OPCODE = 0x361E9DD9u;
inline constexpr uint32_t XQWEBSOCKET_NO_DATA_FRAME = 0xF7993B6Du;
inline constexpr uint32_t XQWEBSOCKET_INTERNAL_ERROR = 0xBD0358D3u;
inline constexpr uint32_t XQWEBSOCKET_CLOSE_REASON = 0x65BFB3B6u;

// Connection states.
inline constexpr uint32_t XQWEBSOCKET_NOT_CONNECTED = 0x32EC928Fu;
inline constexpr uint32_t XQWEBSOCKET_CONNECTING = 0x42AFE7BCu;
inline constexpr uint32_t XQWEBSOCKET_CONNECTED = 0x5E75065Au;
inline constexpr uint32_t XQWEBSOCKET_DISCONNECTED = 0x0FEA4235u;

inline constexpr uint64_t XQWEBSOCKET_SEND_BUFFER_SIZE = 0x8000;
// Header and payload below this many bytes go out in one write.
inline constexpr uint64_t XQWEBSOCKET_SMALL_FRAME = 1400;
inline constexpr uint64_t XQWEBSOCKET_DEFAULT_MAX_FRAME = 16u << 20;

// The "Origin" host name sent with every upgrade request (default "localhost"); not copied.
void XQWebSocket_SetOrigin(const char* origin);
const char* XQWebSocket_GetOrigin();

// A stand-in for the network under a WebSocket (tests and fuzzing): what the transport would
// receive and send. Receive gives "SUCCESS" or TIMEOUT with the count; other results fail.
class XQWEBSOCKET_PEER {
public:
    virtual ~XQWEBSOCKET_PEER() = default;
    virtual uint32_t Receive(void* buffer, uint64_t size, uint64_t* count, float timeout) = 0;
    virtual uint32_t Send(const void* data, uint64_t length) = 0;
};

inline constexpr int32_t XQWEBSOCKET_TRANSPORT_SECURE = 0;
inline constexpr int32_t XQWEBSOCKET_TRANSPORT_PLAIN = 1;
inline constexpr int32_t XQWEBSOCKET_TRANSPORT_PEER = 2;

struct XQWEBSOCKET_TRANSPORT {
    XQHEAPINTERFACE* Heap;
    XQSYSTEM* Settings;
    XQSOCKET* Plain = nullptr;
    XQSECURE_SOCKET* Secure = nullptr;
    XQWEBSOCKET_PEER* Peer = nullptr;  // not owned
    int32_t Kind = XQWEBSOCKET_TRANSPORT_PLAIN;
    uint32_t AllocationError = 0;
    uint32_t FirstError = 0, FirstDetail = 0, LastError = 0, LastDetail = 0;

    bool HasSocket() const { return Plain != nullptr || Secure != nullptr || Peer != nullptr; }
};

uint32_t XQWebSocketTransport_Connect(XQWEBSOCKET_TRANSPORT* transport, int32_t kind, const XQNETWORKADDRESS* local,
                                      const char* url, float timeout);
uint32_t XQWebSocketTransport_Fail(XQWEBSOCKET_TRANSPORT* transport, uint32_t code, uint32_t detail);
uint32_t XQWebSocketTransport_ReceiveSome(XQWEBSOCKET_TRANSPORT* transport, void* buffer, uint64_t size,
                                          uint64_t* count, float timeout);
uint32_t XQWebSocketTransport_SendAll(XQWEBSOCKET_TRANSPORT* transport, const void* data, uint64_t length);

class XQWEBSOCKET {
public:
    XQWEBSOCKET(XQHEAPINTERFACE* heap, XQSYSTEM* settings);
    ~XQWEBSOCKET();
    XQWEBSOCKET(const XQWEBSOCKET&) = delete;
    XQWEBSOCKET& operator=(const XQWEBSOCKET&) = delete;

    XQWEBSOCKET_TRANSPORT* Transport = nullptr;
    XQHEAPINTERFACE* Heap;
    XQSYSTEM* Settings;
    uint8_t* SendBuffer = nullptr;
    uint64_t SendBufferSize = 0;
    // The header or control payload being filled across calls.
    uint8_t* PendingTarget = nullptr;
    uint8_t* PendingCursor = nullptr;
    uint64_t PendingRemaining = 0;
    int32_t PendingNextState = 0;
    // The caller's buffer while a payload is being read.
    uint8_t* ReadBase = nullptr;
    uint8_t* ReadCursor = nullptr;
    uint64_t ReadRemaining = 0;
    int32_t HttpStatus = 0;
    uint32_t State = XQWEBSOCKET_NOT_CONNECTED;
    uint32_t CloseReason = 0;
    uint32_t FirstError = 0, FirstDetail = 0, LastError = 0, LastDetail = 0;
    // 0 frame expected, 1 two header bytes in, 2 extended length in, 3 header complete, 4 payload
    // of a data frame, 5 control frame (payload in).
    int32_t ReceiveState = 0;
    uint8_t Header[14] = {};
    uint64_t PayloadLength = 0;     // of the current frame
    uint64_t PayloadRemaining = 0;  // of the current data frame, not yet read
    bool Reported = false;          // the current data frame's size was given out
    uint8_t Control[125] = {};
    // Data frames longer than this fail the connection with XQWEBSOCKET_FRAME_TOO_LARGE.
    uint64_t MaxFrameLength = XQWEBSOCKET_DEFAULT_MAX_FRAME;
    char Key[352] = {};  // the handshake key of the last upgrade request
};

// Resolves, connects the transport (local: bound address, null or zero for any), sends the
// upgrade request and checks the reply, all within the time-out.
uint32_t XQWebSocket_Connect(XQWEBSOCKET* ws, const XQNETWORKADDRESS* local, const char* url, float timeout);
// Makes an in-process peer the transport of a closed object, which is then connected (no
// upgrade); the peer is not owned.
uint32_t XQWebSocket_ConnectPeer(XQWEBSOCKET* ws, XQWEBSOCKET_PEER* peer);
uint32_t XQWebSocket_WaitForMessage(XQWEBSOCKET* ws, uint64_t* size, float timeout);
uint32_t XQWebSocket_Read(XQWEBSOCKET* ws, void* buffer, uint64_t size, uint64_t* count, float timeout);
uint32_t XQWebSocket_Send(XQWEBSOCKET* ws, const void* data, uint64_t length);
uint32_t XQWebSocket_Close(XQWEBSOCKET* ws, uint32_t reason);
uint32_t XQWebSocket_Fail(XQWEBSOCKET* ws, uint32_t code, uint32_t detail);
uint32_t XQWebSocket_ReceiveStep(XQWEBSOCKET* ws, float timeout);

// The upgrade request for a split URL into `out` (`size` bytes, at least 1024), with a fresh key
// kept in ws->Key; the length, 0 when it does not fit or no key could be drawn.
uint64_t XQWebSocket_BuildUpgradeRequest(XQWEBSOCKET* ws, const XQURL_PARTS* url, char* out, uint64_t size);
// Judges a NUL-terminated upgrade reply for the key in ws->Key: "SUCCESS", or the failure result
// with its detail in *detail (the connection is not touched). The status goes to ws->HttpStatus.
uint32_t XQWebSocket_ParseUpgradeReply(XQWEBSOCKET* ws, const char* reply, uint32_t* detail);
// The "Sec-WebSocket-Accept" value for a key (28 characters and a NUL).
void XQWebSocket_AcceptKey(const char* key, char out[29]);
// A masked frame header for a binary message of `length` bytes: 6, 8 or 14 bytes.
uint32_t XQWebSocket_BuildFrameHeader(uint8_t* header, uint64_t length, const uint8_t mask[4]);
