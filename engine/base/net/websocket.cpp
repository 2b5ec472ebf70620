#include "engine/base/net/websocket.h"

#include <mbedtls/base64.h>
#include <mbedtls/sha1.h>

#include <cstring>
#include <new>

#include "engine/base/heap/heap.h"
#include "engine/base/net/secure_socket.h"
#include "engine/base/net/socket.h"
#include "engine/base/support/base64.h"
#include "engine/base/system/clock.h"
#include "host/crypto/crypto.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("websocket.cpp");
constexpr float kForever = 3.402823466e38f;
constexpr uint32_t kSchemeWs = 0x6CE15440u;   // "ws:"
constexpr uint32_t kSchemeWss = 0x430562B7u;  // "wss:"
constexpr uint64_t kReplyLimit = 2047;

const char* g_origin = "localhost";

template <typename T, typename... Args>
T* NewIn(XQHEAPINTERFACE* heap, Args&&... args) {
    void* block = XQHeap_Allocate(heap, sizeof(T), 16, 0, kFileHash, __LINE__, 0);
    return block != nullptr ? new (block) T(static_cast<Args&&>(args)...) : nullptr;
}

template <typename T>
void DeleteIn(XQHEAPINTERFACE* heap, T* object) {
    if (object == nullptr) return;
    object->~T();
    XQHeap_FreeIn(heap, object, kFileHash, __LINE__);
}

bool IsSeparator(char c) { return c == ':' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool EqualNoCase(const char* a, uint64_t length, const char* b) {
    if (std::strlen(b) != length) return false;
    for (uint64_t i = 0; i < length; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A decimal integer with an optional sign, read while digits last (0 when none).
int32_t ToInteger(const char* text, uint64_t length) {
    uint64_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

uint64_t PayloadLengthOf(const uint8_t* header) {
    uint8_t code = header[1] & 0x7F;
    if (code < 126) return code;
    if (code == 126) return (static_cast<uint64_t>(header[2]) << 8) | header[3];
    uint64_t length = 0;
    for (int i = 0; i < 8; ++i) length = (length << 8) | header[2 + i];
    return length;
}

void Mask(uint8_t* data, uint64_t length, const uint8_t mask[4], uint64_t offset) {
    for (uint64_t i = 0; i < length; ++i) data[i] ^= mask[(offset + i) & 3];
}

void ClearReceive(XQWEBSOCKET* ws) {
    ws->ReceiveState = 0;
    ws->PendingTarget = ws->PendingCursor = nullptr;
    ws->PendingRemaining = 0;
    ws->PendingNextState = 0;
    ws->ReadBase = ws->ReadCursor = nullptr;
    ws->ReadRemaining = 0;
    ws->PayloadLength = ws->PayloadRemaining = 0;
    ws->Reported = false;
    std::memset(ws->Header, 0, sizeof ws->Header);
}

void SetPending(XQWEBSOCKET* ws, uint8_t* target, uint64_t count, int32_t next) {
    ws->PendingTarget = ws->PendingCursor = target;
    ws->PendingRemaining = count;
    ws->PendingNextState = next;
}

uint32_t FailWithTransport(XQWEBSOCKET* ws, uint32_t result) {
    uint32_t detail = ws->Transport != nullptr ? ws->Transport->LastDetail : 0;
    return XQWebSocket_Fail(ws, result, detail);
}

// Sends a control frame with a payload of at most 125 bytes, masked as every client frame is.
uint32_t SendControl(XQWEBSOCKET* ws, uint8_t opcode, const uint8_t* payload, uint64_t length) {
    uint8_t frame[6 + 125];
    uint8_t mask[4];
    if (!host::CryptoRandom(mask, sizeof mask)) return XQWEBSOCKET_INTERNAL_ERROR;
    frame[0] = static_cast<uint8_t>(0x80 | opcode);
    frame[1] = static_cast<uint8_t>(0x80 | length);
    std::memcpy(frame + 2, mask, 4);
    std::memcpy(frame + 6, payload, length);
    Mask(frame + 6, length, mask, 0);
    return XQWebSocketTransport_SendAll(ws->Transport, frame, 6 + length);
}

}  // namespace

void XQWebSocket_SetOrigin(const char* origin) { g_origin = origin != nullptr ? origin : "localhost"; }
const char* XQWebSocket_GetOrigin() { return g_origin; }

// --- transport ---

uint32_t XQWebSocketTransport_Fail(XQWEBSOCKET_TRANSPORT* t, uint32_t code, uint32_t detail) {
    if (t->FirstError == 0) {
        t->FirstError = code;
        t->FirstDetail = detail;
    }
    t->LastError = code;
    t->LastDetail = detail;
    DeleteIn(t->Heap, t->Plain);
    t->Plain = nullptr;
    if (t->Secure != nullptr) {
        t->Secure->Close(XQWEBSOCKET_CLOSE_REASON);
        DeleteIn(t->Heap, t->Secure);
        t->Secure = nullptr;
    }
    t->Peer = nullptr;
    return code;
}

uint32_t XQWebSocketTransport_Connect(XQWEBSOCKET_TRANSPORT* t, int32_t kind, const XQNETWORKADDRESS* local,
                                      const char* url, float timeout) {
    if (t->HasSocket()) return XQWEBSOCKET_ALREADY_CONNECTED;
    t->Kind = kind;
    t->AllocationError = 0;
    XQURL_PARTS parts;
    XQUrl_Split(&parts, url);
    if (kind == XQWEBSOCKET_TRANSPORT_PLAIN) {
        XQSOCKET* socket = NewIn<XQSOCKET>(t->Heap, "websocket");
        if (socket == nullptr) return XQWebSocketTransport_Fail(t, XQWEBSOCKET_OUT_OF_MEMORY, 0);
        char host[257];
        XQUrl_AppendHost(&parts, host, sizeof host);
        XQNETWORKADDRESS remote = XQNet_LookupHostIPv4(host);
        if (remote.address == 0) {
            DeleteIn(t->Heap, socket);
            return XQWebSocketTransport_Fail(t, XQWEBSOCKET_HOST_NOT_FOUND, 0);
        }
        uint32_t port = XQUrl_GetPort(&parts);
        remote.port = static_cast<uint16_t>(port != 0 ? port : 443);
        t->Plain = socket;
        XQNETWORKADDRESS any{0, 0, 0};
        uint32_t r = socket->Connect(local != nullptr ? local : &any, &remote, timeout);
        if (r != XQSOCKET_SUCCESS) return XQWebSocketTransport_Fail(t, r, static_cast<uint32_t>(socket->LastDetail));
        return XQWEBSOCKET_SUCCESS;
    }
    XQSECURE_SOCKET* secure = NewIn<XQSECURE_SOCKET>(t->Heap, t->Heap, t->Settings);
    if (secure == nullptr) {
        if (t->AllocationError == 0) t->AllocationError = XQWEBSOCKET_OUT_OF_MEMORY;
        return XQWebSocketTransport_Fail(t, t->AllocationError, 0);
    }
    t->Secure = secure;
    uint32_t r = secure->Connect(url, timeout);
    if (r != XQSECURE_SOCKET_SUCCESS) return XQWebSocketTransport_Fail(t, r, secure->LastDetail);
    return XQWEBSOCKET_SUCCESS;
}

uint32_t XQWebSocketTransport_ReceiveSome(XQWEBSOCKET_TRANSPORT* t, void* buffer, uint64_t size, uint64_t* count,
                                          float timeout) {
    if (count == nullptr || (buffer == nullptr && size != 0)) return XQWEBSOCKET_NULL;
    *count = 0;
    if (!t->HasSocket()) return XQWEBSOCKET_DISCONNECTED;
    if (size == 0) return XQWEBSOCKET_SUCCESS;
    uint32_t r;
    uint32_t detail = 0;
    if (t->Plain != nullptr) {
        r = t->Plain->Receive(buffer, size, count, timeout);
        detail = static_cast<uint32_t>(t->Plain->LastDetail);
    } else if (t->Secure != nullptr) {
        r = t->Secure->Receive(buffer, size, count, timeout);
        detail = t->Secure->LastDetail;
    } else {
        r = t->Peer->Receive(buffer, size, count, timeout);
        if (*count > size) *count = size;
    }
    if (r == XQWEBSOCKET_SUCCESS || r == XQWEBSOCKET_TIMEOUT) return r;
    return XQWebSocketTransport_Fail(t, r, detail);
}

uint32_t XQWebSocketTransport_SendAll(XQWEBSOCKET_TRANSPORT* t, const void* data, uint64_t length) {
    if (data == nullptr && length != 0) return XQWEBSOCKET_NULL;
    if (!t->HasSocket()) return XQWEBSOCKET_DISCONNECTED;
    if (length == 0) return XQWEBSOCKET_SUCCESS;
    uint32_t r;
    uint32_t detail = 0;
    if (t->Plain != nullptr) {
        r = t->Plain->SendAll(data, length, kForever);
        detail = static_cast<uint32_t>(t->Plain->LastDetail);
    } else if (t->Secure != nullptr) {
        r = t->Secure->Send(data, length);
        detail = t->Secure->LastDetail;
    } else {
        r = t->Peer->Send(data, length);
    }
    if (r == XQWEBSOCKET_SUCCESS) return r;
    return XQWebSocketTransport_Fail(t, r, detail);
}

// --- client ---

XQWEBSOCKET::XQWEBSOCKET(XQHEAPINTERFACE* heap, XQSYSTEM* settings) : Heap(heap), Settings(settings) {}

XQWEBSOCKET::~XQWEBSOCKET() {
    if (Transport != nullptr || SendBuffer != nullptr) XQWebSocket_Fail(this, XQWEBSOCKET_CLOSE_REASON, 0);
}

uint32_t XQWebSocket_Fail(XQWEBSOCKET* ws, uint32_t code, uint32_t detail) {
    if (ws->FirstError == 0) {
        ws->FirstError = code;
        ws->FirstDetail = detail;
    }
    ws->LastError = code;
    ws->LastDetail = detail;
    if (ws->Transport != nullptr) {
        XQWebSocketTransport_Fail(ws->Transport, XQWEBSOCKET_CLOSE_REASON, 0);
        DeleteIn(ws->Heap, ws->Transport);
        ws->Transport = nullptr;
    }
    if (ws->SendBuffer != nullptr) XQHeap_FreeIn(ws->Heap, ws->SendBuffer, kFileHash, __LINE__);
    ws->SendBuffer = nullptr;
    ws->State = XQWEBSOCKET_DISCONNECTED;
    ClearReceive(ws);
    return code;
}

uint32_t XQWebSocket_Close(XQWEBSOCKET* ws, uint32_t reason) {
    if (ws == nullptr) return XQWEBSOCKET_NULL;
    if (ws->CloseReason == 0) ws->CloseReason = reason;
    return XQWebSocket_Fail(ws, ws->CloseReason, ws->LastDetail);
}

void XQWebSocket_AcceptKey(const char* key, char out[29]) {
    static const char kGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    mbedtls_sha1_context sha;
    unsigned char digest[20];
    mbedtls_sha1_init(&sha);
    mbedtls_sha1_starts_ret(&sha);
    mbedtls_sha1_update_ret(&sha, reinterpret_cast<const unsigned char*>(key), std::strlen(key));
    mbedtls_sha1_update_ret(&sha, reinterpret_cast<const unsigned char*>(kGuid), sizeof kGuid - 1);
    mbedtls_sha1_finish_ret(&sha, digest);
    mbedtls_sha1_free(&sha);
    size_t written = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out), 29, &written, digest, sizeof digest);
    out[written < 29 ? written : 28] = 0;
}

uint64_t XQWebSocket_BuildUpgradeRequest(XQWEBSOCKET* ws, const XQURL_PARTS* url, char* out, uint64_t size) {
    uint8_t random[256];
    if (!host::CryptoRandom(random, sizeof random)) return 0;
    XQBASE64 encoder(ws->Key, sizeof ws->Key);
    encoder.Encode(random, sizeof random, true);
    if (encoder.OwnOverflowed()) return 0;
    ws->Key[encoder.OwnLength()] = 0;

    uint64_t used = 0;
    bool fits = true;
    auto put = [&](const char* text, uint64_t length) {
        if (!fits || used + length >= size) {
            fits = false;
            return;
        }
        std::memcpy(out + used, text, length);
        used += length;
    };
    auto puts = [&](const char* text) { put(text, std::strlen(text)); };
    puts("GET ");
    if (*url->PathBegin == 0)
        puts("/");
    else
        puts(url->PathBegin);
    puts(" HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: ");
    puts(ws->Key);
    puts("\r\nSec-WebSocket-Protocol: chat, superchat\r\nSec-WebSocket-Version: 13\r\nHost: ");
    put(url->HostBegin, static_cast<uint64_t>(url->HostEnd - url->HostBegin));
    if (url->PortEnd != url->PortBegin) {
        // A port the URL names is part of the authority the server sees.
        puts(":");
        put(url->PortBegin, static_cast<uint64_t>(url->PortEnd - url->PortBegin));
    }
    puts("\r\nOrigin: ");
    puts(g_origin);
    puts("\r\n\r\n");
    if (!fits) return 0;
    out[used] = 0;
    return used;
}

uint32_t XQWebSocket_ParseUpgradeReply(XQWEBSOCKET* ws, const char* reply, uint32_t* detail) {
    *detail = 0;
    char expected[29];
    XQWebSocket_AcceptKey(ws->Key, expected);
    bool accepted = false;
    const char* p = reply;
    for (;;) {
        // Blanks and control characters before a line are skipped.
        while (*p != 0 && static_cast<unsigned char>(*p) <= ' ') ++p;
        if (*p == 0) break;
        const char* line = p;
        while (*p != 0 && *p != '\r' && *p != '\n') ++p;
        if (*p == 0) break;  // a line the NUL ends arrived only in part
        const char* end = p;
        const char* q = line;
        const char* name = q;
        while (q < end && !IsSeparator(*q)) ++q;
        uint64_t nameLength = static_cast<uint64_t>(q - name);
        while (q < end && IsSeparator(*q)) ++q;
        const char* value = q;
        while (q < end && !IsSeparator(*q)) ++q;
        uint64_t valueLength = static_cast<uint64_t>(q - value);
        if (EqualNoCase(name, nameLength, "HTTP/1.1")) {
            ws->HttpStatus = ToInteger(value, valueLength);
            if (ws->HttpStatus != 101) {
                *detail = static_cast<uint32_t>(ws->HttpStatus);
                return XQWEBSOCKET_HTTP_RESULT_CODE;
            }
        } else if (EqualNoCase(name, nameLength, "Connection")) {
            if (!EqualNoCase(value, valueLength, "Upgrade")) return XQWEBSOCKET_EXPECTED_UPGRADE;
        } else if (EqualNoCase(name, nameLength, "Sec-WebSocket-Accept")) {
            accepted = valueLength == 28 && std::memcmp(value, expected, 28) == 0;
            if (!accepted) return XQWEBSOCKET_BAD_ACCEPT_KEY;
        }
    }
    return accepted ? XQWEBSOCKET_SUCCESS : XQWEBSOCKET_BAD_ACCEPT_KEY;
}

uint32_t XQWebSocket_Connect(XQWEBSOCKET* ws, const XQNETWORKADDRESS* local, const char* url, float timeout) {
    if (ws == nullptr) return XQWEBSOCKET_NULL;
    if (url == nullptr) return XQWEBSOCKET_BAD_PARAMETER;
    if (ws->Transport != nullptr) return XQWEBSOCKET_ALREADY_CONNECTED;
    XQURL_PARTS parts;
    XQUrl_Split(&parts, url);
    int32_t kind;
    int32_t schemeLength = static_cast<int32_t>(parts.SchemeEnd - parts.SchemeBegin);
    uint32_t scheme = schemeLength == 0 ? 0 : XQHash_String8(parts.SchemeBegin, schemeLength);
    if (scheme == 0 || scheme == kSchemeWs)
        kind = XQWEBSOCKET_TRANSPORT_PLAIN;
    else if (scheme == kSchemeWss)
        kind = XQWEBSOCKET_TRANSPORT_SECURE;
    else
        return XQWEBSOCKET_INVALID_PROTOCOL;

    ws->CloseReason = 0;
    ClearReceive(ws);
    ws->SendBufferSize = XQWEBSOCKET_SEND_BUFFER_SIZE;
    ws->SendBuffer =
        static_cast<uint8_t*>(XQHeap_Allocate(ws->Heap, ws->SendBufferSize, 16, 0, kFileHash, __LINE__, 0));
    if (ws->SendBuffer == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_OUT_OF_MEMORY, 0);
    ws->Transport = NewIn<XQWEBSOCKET_TRANSPORT>(ws->Heap);
    if (ws->Transport == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_OUT_OF_MEMORY, 0);
    ws->Transport->Heap = ws->Heap;
    ws->Transport->Settings = ws->Settings;
    ws->Transport->Kind = kind;

    ws->State = XQWEBSOCKET_CONNECTING;
    uint32_t r = XQWebSocketTransport_Connect(ws->Transport, kind, local, url, timeout);
    if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);

    char request[1024];
    uint64_t length = XQWebSocket_BuildUpgradeRequest(ws, &parts, request, sizeof request);
    if (length == 0) return XQWebSocket_Fail(ws, XQWEBSOCKET_INTERNAL_ERROR, 0);
    r = XQWebSocketTransport_SendAll(ws->Transport, request, length);
    if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);

    // The reply is read up to its empty line and no further, so that frames the server sends
    // right after it stay in the stream.
    // The whole reply has the connect time-out, not each of its bytes.
    char reply[kReplyLimit + 1];
    uint64_t got = 0;
    const int64_t start = XQTime_GetTicks();
    while (got < kReplyLimit) {
        float left = timeout;
        if (timeout < kForever) {
            left = timeout -
                   static_cast<float>(static_cast<double>(XQTime_GetTicks() - start) * XQTime_GetSecondsPerTick());
            if (!(left > 0.0f)) return XQWebSocket_Fail(ws, XQWEBSOCKET_TIMEOUT, 0);
        }
        uint64_t n = 0;
        r = XQWebSocketTransport_ReceiveSome(ws->Transport, reply + got, 1, &n, left);
        if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);
        got += n;
        if (got >= 4 && std::memcmp(reply + got - 4, "\r\n\r\n", 4) == 0) break;
    }
    reply[got] = 0;
    uint32_t detail = 0;
    r = XQWebSocket_ParseUpgradeReply(ws, reply, &detail);
    if (r != XQWEBSOCKET_SUCCESS) return XQWebSocket_Fail(ws, r, detail);
    ws->State = XQWEBSOCKET_CONNECTED;
    return XQWEBSOCKET_SUCCESS;
}

uint32_t XQWebSocket_ConnectPeer(XQWEBSOCKET* ws, XQWEBSOCKET_PEER* peer) {
    if (ws == nullptr || peer == nullptr) return XQWEBSOCKET_NULL;
    if (ws->Transport != nullptr) return XQWEBSOCKET_ALREADY_CONNECTED;
    ws->CloseReason = 0;
    ClearReceive(ws);
    ws->SendBufferSize = XQWEBSOCKET_SEND_BUFFER_SIZE;
    ws->SendBuffer =
        static_cast<uint8_t*>(XQHeap_Allocate(ws->Heap, ws->SendBufferSize, 16, 0, kFileHash, __LINE__, 0));
    if (ws->SendBuffer == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_OUT_OF_MEMORY, 0);
    ws->Transport = NewIn<XQWEBSOCKET_TRANSPORT>(ws->Heap);
    if (ws->Transport == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_OUT_OF_MEMORY, 0);
    ws->Transport->Heap = ws->Heap;
    ws->Transport->Settings = ws->Settings;
    ws->Transport->Kind = XQWEBSOCKET_TRANSPORT_PEER;
    ws->Transport->Peer = peer;
    ws->State = XQWEBSOCKET_CONNECTED;
    return XQWEBSOCKET_SUCCESS;
}

uint32_t XQWebSocket_ReceiveStep(XQWEBSOCKET* ws, float timeout) {
    if (ws->Transport == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_DISCONNECTED, ws->LastDetail);
    if (ws->State != XQWEBSOCKET_CONNECTED) return ws->State;
    if (ws->PendingRemaining > 0) {
        if (ws->PendingCursor == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_INTERNAL_ERROR, 0);
        while (ws->PendingRemaining > 0) {
            uint64_t n = 0;
            uint32_t r =
                XQWebSocketTransport_ReceiveSome(ws->Transport, ws->PendingCursor, ws->PendingRemaining, &n, timeout);
            ws->PendingCursor += n;
            ws->PendingRemaining -= n;
            if (ws->PendingRemaining == 0) break;
            if (r == XQWEBSOCKET_TIMEOUT) return r;
            if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);
        }
        ws->ReceiveState = ws->PendingNextState;
        SetPending(ws, nullptr, 0, 0);
    }
    switch (ws->ReceiveState) {
        case 0:
            std::memset(ws->Header, 0, sizeof ws->Header);
            SetPending(ws, ws->Header, 2, 1);
            return XQWEBSOCKET_SUCCESS;
        case 1: {
            uint8_t code = ws->Header[1] & 0x7F;
            if (code == 126)
                SetPending(ws, ws->Header + 2, 2, 2);
            else if (code == 127)
                SetPending(ws, ws->Header + 2, 8, 2);
            else
                ws->ReceiveState = 2;
            return XQWEBSOCKET_SUCCESS;
        }
        case 2:
            // Server frames are never masked.
            if (ws->Header[1] & 0x80) return XQWebSocket_Fail(ws, XQWEBSOCKET_PROTOCOL_ERROR, 1002);
            ws->PayloadLength = PayloadLengthOf(ws->Header);
            ws->ReceiveState = 3;
            return XQWEBSOCKET_SUCCESS;
        case 3: {
            uint8_t opcode = ws->Header[0] & 0x0F;
            if (opcode <= 2) {
                if (ws->PayloadLength > ws->MaxFrameLength)
                    return XQWebSocket_Fail(ws, XQWEBSOCKET_FRAME_TOO_LARGE, 1009);
                ws->PayloadRemaining = ws->PayloadLength;
                ws->Reported = false;
                ws->ReceiveState = 4;
                return XQWEBSOCKET_SUCCESS;
            }
            if (opcode < 8 || opcode > 10) return XQWebSocket_Fail(ws, XQWEBSOCKET_RESERVED_OPCODE, opcode);
            // Control frames carry at most 125 bytes; their payload is read whole before acting.
            if (ws->PayloadLength > 125) return XQWebSocket_Fail(ws, XQWEBSOCKET_PROTOCOL_ERROR, 1002);
            if (ws->PayloadLength > 0)
                SetPending(ws, ws->Control, ws->PayloadLength, 5);
            else
                ws->ReceiveState = 5;
            return XQWEBSOCKET_SUCCESS;
        }
        case 4:
            if (ws->ReadRemaining == 0) {
                if (ws->PayloadRemaining == 0) ws->ReceiveState = 0;
                return XQWEBSOCKET_SUCCESS;
            }
            {
                uint64_t n = 0;
                uint32_t r =
                    XQWebSocketTransport_ReceiveSome(ws->Transport, ws->ReadCursor, ws->ReadRemaining, &n, timeout);
                ws->ReadCursor += n;
                ws->ReadRemaining -= n;
                ws->PayloadRemaining -= n;
                if (r == XQWEBSOCKET_TIMEOUT) return r;
                if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);
                if (ws->PayloadRemaining == 0) ws->ReceiveState = 0;
                return XQWEBSOCKET_SUCCESS;
            }
        case 5: {
            uint8_t opcode = ws->Header[0] & 0x0F;
            if (opcode == 8) return XQWebSocket_Fail(ws, XQWEBSOCKET_TERMINATE, 0);
            if (opcode == 9) {
                uint32_t r = SendControl(ws, 0x0A, ws->Control, ws->PayloadLength);
                if (r == XQWEBSOCKET_TIMEOUT) return r;  // the next step answers again
                if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);
            }
            ws->ReceiveState = 0;
            return XQWEBSOCKET_SUCCESS;
        }
        default:
            return XQWEBSOCKET_INTERNAL_ERROR;
    }
}

uint32_t XQWebSocket_WaitForMessage(XQWEBSOCKET* ws, uint64_t* size, float timeout) {
    if (ws == nullptr) return XQWEBSOCKET_NULL;
    if (size == nullptr) return XQWEBSOCKET_INVALID_PARAMETER;
    *size = 0;
    if (ws->Transport == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_DISCONNECTED, ws->LastDetail);
    if (ws->State != XQWEBSOCKET_CONNECTED) return ws->State;
    for (;;) {
        if (ws->ReceiveState == 4) {
            // An empty frame is reported once, then stepped over.
            if (ws->PayloadLength == 0 && ws->Reported) {
                ws->ReceiveState = 0;
            } else {
                *size = ws->PayloadLength;
                ws->Reported = true;
                return XQWEBSOCKET_SUCCESS;
            }
        }
        uint32_t r = XQWebSocket_ReceiveStep(ws, timeout);
        if (r != XQWEBSOCKET_SUCCESS) return r;
    }
}

uint32_t XQWebSocket_Read(XQWEBSOCKET* ws, void* buffer, uint64_t size, uint64_t* count, float timeout) {
    if (ws == nullptr) return XQWEBSOCKET_NULL;
    if (count == nullptr) return XQWEBSOCKET_INVALID_PARAMETER;
    *count = 0;
    if (ws->Transport == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_DISCONNECTED, ws->LastDetail);
    if (ws->State != XQWEBSOCKET_CONNECTED) return ws->State;
    if (size == 0) return XQWEBSOCKET_SUCCESS;
    if (buffer == nullptr) return XQWEBSOCKET_NULL;
    if (ws->ReceiveState != 4) return XQWEBSOCKET_NO_DATA_FRAME;
    uint64_t n = size < ws->PayloadRemaining ? size : ws->PayloadRemaining;
    ws->ReadBase = ws->ReadCursor = static_cast<uint8_t*>(buffer);
    ws->ReadRemaining = n;
    uint32_t result = XQWEBSOCKET_SUCCESS;
    while (ws->ReceiveState == 4 && ws->ReadRemaining > 0) {
        uint32_t r = XQWebSocket_ReceiveStep(ws, timeout);
        if (r == XQWEBSOCKET_TIMEOUT) {
            result = r;
            break;
        }
        if (r != XQWEBSOCKET_SUCCESS) return r;
    }
    *count = n - ws->ReadRemaining;
    ws->ReadBase = ws->ReadCursor = nullptr;
    ws->ReadRemaining = 0;
    return result;
}

uint32_t XQWebSocket_BuildFrameHeader(uint8_t* header, uint64_t length, const uint8_t mask[4]) {
    header[0] = 0x82;
    uint32_t at;
    if (length <= 125) {
        header[1] = static_cast<uint8_t>(0x80 | length);
        at = 2;
    } else if (length <= 0xFFFF) {
        header[1] = 0x80 | 126;
        header[2] = static_cast<uint8_t>(length >> 8);
        header[3] = static_cast<uint8_t>(length);
        at = 4;
    } else {
        header[1] = 0x80 | 127;
        for (int i = 0; i < 8; ++i) header[2 + i] = static_cast<uint8_t>(length >> (56 - 8 * i));
        at = 10;
    }
    std::memcpy(header + at, mask, 4);
    return at + 4;
}

uint32_t XQWebSocket_Send(XQWEBSOCKET* ws, const void* data, uint64_t length) {
    if (ws == nullptr) return XQWEBSOCKET_NULL;
    if (ws->Transport == nullptr) return XQWebSocket_Fail(ws, XQWEBSOCKET_DISCONNECTED, ws->LastDetail);
    if (ws->State != XQWEBSOCKET_CONNECTED) return ws->State;
    if (length == 0) return XQWEBSOCKET_SUCCESS;
    if (data == nullptr) return XQWEBSOCKET_NULL;
    uint8_t mask[4];
    if (!host::CryptoRandom(mask, sizeof mask)) return XQWebSocket_Fail(ws, XQWEBSOCKET_INTERNAL_ERROR, 0);
    uint8_t small[XQWEBSOCKET_SMALL_FRAME];
    uint32_t headerLength = XQWebSocket_BuildFrameHeader(small, length, mask);
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (headerLength + length < XQWEBSOCKET_SMALL_FRAME) {
        std::memcpy(small + headerLength, bytes, length);
        Mask(small + headerLength, length, mask, 0);
        uint32_t r = XQWebSocketTransport_SendAll(ws->Transport, small, headerLength + length);
        return r == XQWEBSOCKET_SUCCESS ? r : FailWithTransport(ws, r);
    }
    uint32_t r = XQWebSocketTransport_SendAll(ws->Transport, small, headerLength);
    if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);
    for (uint64_t done = 0; done < length;) {
        uint64_t piece = length - done < ws->SendBufferSize ? length - done : ws->SendBufferSize;
        std::memcpy(ws->SendBuffer, bytes + done, piece);
        Mask(ws->SendBuffer, piece, mask, done);
        r = XQWebSocketTransport_SendAll(ws->Transport, ws->SendBuffer, piece);
        if (r != XQWEBSOCKET_SUCCESS) return FailWithTransport(ws, r);
        done += piece;
    }
    return XQWEBSOCKET_SUCCESS;
}
