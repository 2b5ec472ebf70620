#pragma once
// XQSOCKET: the engine's IPv4 socket object (stream or datagram) over the host socket layer.
// Every operation answers a result code, the name hash of a word: "SUCCESS", "TIMEOUT",
// "CONNECTION_REFUSED", "CONNECTION_CLOSED", "SOCKET_ERROR", "NOT_OPEN", "INVALID_ARGUMENT". The
// system's own error number of the last failure is kept in LastError. Time-outs are seconds;
// XQSOCKET_WAIT_FOREVER (or anything at least as large) waits without limit.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/typeid/base_class.h"

struct XQNETWORKADDRESS;

inline constexpr float XQSOCKET_WAIT_FOREVER = 3.402823466e38f;

inline constexpr uint32_t XQSOCKET_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQSOCKET_TIMEOUT = XQHash_Const8("TIMEOUT");
inline constexpr uint32_t XQSOCKET_CONNECTION_REFUSED = XQHash_Const8("CONNECTION_REFUSED");
inline constexpr uint32_t XQSOCKET_CONNECTION_CLOSED = XQHash_Const8("CONNECTION_CLOSED");
inline constexpr uint32_t XQSOCKET_SOCKET_ERROR = XQHash_Const8("SOCKET_ERROR");
inline constexpr uint32_t XQSOCKET_NOT_OPEN = XQHash_Const8("NOT_OPEN");
inline constexpr uint32_t XQSOCKET_INVALID_ARGUMENT = XQHash_Const8("INVALID_ARGUMENT");

class XQSOCKET : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x4F1A5C37u;
    XQBASECLASS_TYPE_OPERATIONS(XQSOCKET, XQBASECLASS);

    enum KIND : int32_t { STREAM = 0, DATAGRAM = 1 };

    explicit XQSOCKET(const char* name = nullptr);
    // Closes the socket first.
    ~XQSOCKET() override;
    XQSOCKET(const XQSOCKET&) = delete;
    XQSOCKET& operator=(const XQSOCKET&) = delete;

    // Stream: creates a socket, binds it to `local` (null: any) and connects to `peer`.
    uint32_t Connect(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* peer, float timeoutSeconds);
    // Datagram: creates a socket bound to `local` and, when `peer` is given, connected to it.
    uint32_t Open(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* peer);
    // Stream: creates a socket bound to the port on every local address and listens.
    uint32_t Listen(uint16_t port, int backlog);
    uint32_t Accept(XQSOCKET* client, float timeoutSeconds);
    // Shuts down and closes; closing a closed socket succeeds.
    uint32_t Close();
    uint32_t GetAvailable(uint64_t* count);
    // One receive of at most `size` bytes.
    uint32_t Receive(void* buffer, uint64_t size, uint64_t* received, float timeoutSeconds);
    uint32_t ReceiveFrom(XQNETWORKADDRESS* from, void* buffer, uint64_t size, uint64_t* received, float timeoutSeconds);
    // Receives until exactly `size` bytes arrived.
    uint32_t ReceiveExactly(void* buffer, uint64_t size, float timeoutSeconds);
    // Sends until every byte has left.
    uint32_t SendAll(const void* data, uint64_t size, float timeoutSeconds);
    // One datagram to `to` (a stream socket sends on its connection).
    uint32_t SendTo(const XQNETWORKADDRESS* to, const void* data, uint64_t size, float timeoutSeconds);
    // The local address the socket is bound to.
    uint32_t GetLocalAddress(XQNETWORKADDRESS* out);

    bool IsOpen() const { return Handle >= 0; }

    const char* Name;
    int32_t Kind = STREAM;
    int32_t Handle = -1;
    uint8_t Opened = 0;  // bound (and connected when it has a peer)
    int32_t LastError = 0;
    uint32_t LastResult = XQSOCKET_SUCCESS;

private:
    uint32_t Create(int32_t kind);
    uint32_t Done(uint32_t result);
};

// Parses "a.b.c.d" with up to two ":number" parts (port, then the second number). 1 on success;
// 0 leaves *out cleared.
int XQNetworkAddress_Parse(XQNETWORKADDRESS* out, const char* text);
// Writes "a.b.c.d" (first octet from the lowest byte), then ":port" and ":second" when asked.
// Returns the buffer (empty when it is too small).
char* XQNetAddress_ToText8(const XQNETWORKADDRESS* address, char* buffer, int32_t size, int withPort, int withSecond);
