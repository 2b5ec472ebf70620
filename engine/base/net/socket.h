#pragma once
// XQSOCKET: the engine's IPv4 socket (a TCP client, a TCP listener with accept, or a UDP
// endpoint) and a byte stream whose Read and Write are Receive and Send. Sockets are
// non-blocking; every call waits at most its time-out, given in seconds (XQSOCKET_WAIT_FOREVER or
// more: no limit). Results are name hashes: "SUCCESS", "TIMEOUT", "NOT_CONNECTED", ..., and for
// a failure of the system's socket layer the code of that error's Winsock name
// (XQSocket_ErrorCode). A socket keeps its first and last failure (result and detail, the
// Winsock error number or -1 for a generic failure); they survive Close and are cleared only by
// the destructor. One thread uses a socket at a time.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/stream/stream.h"

inline constexpr float XQSOCKET_WAIT_FOREVER = 3.402823466e38f;

inline constexpr uint32_t XQSOCKET_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQSOCKET_TIMEOUT = XQHash_Const8("TIMEOUT");
inline constexpr uint32_t XQSOCKET_ERROR = XQHash_Const8("ERROR");  // the socket is in the exception set
inline constexpr uint32_t XQSOCKET_NOT_CONNECTED = XQHash_Const8("NOT_CONNECTED");
inline constexpr uint32_t XQSOCKET_ALREADY_CONNECTED = XQHash_Const8("ALREADY_CONNECTED");
inline constexpr uint32_t XQSOCKET_INVALID_ADDRESS = XQHash_Const8("INVALID_ADDRESS");
inline constexpr uint32_t XQSOCKET_UNKNOWN_SOCKET_ERROR = XQHash_Const8("UNKNOWN_SOCKET_ERROR");
inline constexpr uint32_t XQSOCKET_PEER_CLOSED = 0xEE4DD929u;         // the peer closed the connection
inline constexpr uint32_t XQSOCKET_GENERIC_FAILURE = 0x994AE9BFu;     // detail -1
inline constexpr uint32_t XQSOCKET_NOT_LISTENING = 0xD0B2754Eu;       // accept from a socket that does not listen
inline constexpr uint32_t XQSOCKET_NOT_DATAGRAM = 0xBBE8AEE3u;        // datagram call on a socket that is not UDP
inline constexpr uint32_t XQSOCKET_DATAGRAM_TOO_LARGE = 0xA15BEF9Bu;  // more than XQSOCKET_MAX_DATAGRAM bytes
inline constexpr uint32_t XQSOCKET_DATAGRAM_PARTIAL = 0x1F5AECB6u;    // datagram sent in part
inline constexpr uint32_t XQSOCKET_WRONG_PEER = 0x47D29243u;          // datagram address is not the connected peer
inline constexpr uint32_t XQSOCKET_RECEIVE_INCOMPLETE = 0xB8264B3Cu;  // ReceiveAll timed out after some bytes
inline constexpr uint32_t XQSOCKET_SEND_INCOMPLETE = 0x87023096u;     // SendAll timed out after some bytes
inline constexpr uint32_t XQSOCKET_NO_BUFFER_SPACE = 0xE18E8025u;

inline constexpr uint32_t XQSOCKET_KIND_NONE = XQHash_Const8("NONE");
inline constexpr uint32_t XQSOCKET_KIND_TCP = XQHash_Const8("TCP");
inline constexpr uint32_t XQSOCKET_KIND_LISTEN = XQHash_Const8("LISTEN");
inline constexpr uint32_t XQSOCKET_KIND_UDP = XQHash_Const8("UDP");

// The largest datagram payload.
inline constexpr uint64_t XQSOCKET_MAX_DATAGRAM = 1472;

class XQSOCKET : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQSOCKET");
    XQBASECLASS_TYPE_OPERATIONS(XQSOCKET, XQSTREAM);

    // A closed socket; `name` (not owned) names its owner in diagnostics.
    explicit XQSOCKET(const char* name = nullptr);
    ~XQSOCKET() override;
    XQSOCKET(const XQSOCKET&) = delete;
    XQSOCKET& operator=(const XQSOCKET&) = delete;

    // TCP client bound to `local` (null: any) and connected to `remote` within the time-out. A
    // failed connect records the error, closes the socket and returns the error's code.
    uint32_t Connect(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* remote, float timeout);
    // TCP listener bound to `local` (null: any address, any port); backlog 0: the system's largest.
    uint32_t Listen(const XQNETWORKADDRESS* local, int32_t backlog);
    // Makes this closed socket the next connection waiting on `listener`.
    uint32_t Accept(XQSOCKET* listener, float timeout);
    // UDP endpoint bound to `local`, connected to `remote` when its address is not 0.
    uint32_t OpenUdp(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* remote, bool broadcast);
    // Shuts down and closes; returns the last failure recorded ("SUCCESS" when there is none).
    uint32_t Close();
    uint32_t GetBytesAvailable(uint64_t* count);
    // One receive or send. Nothing to move within the time-out gives "TIMEOUT" (unrecorded); a
    // call that would block after the wait gives "SUCCESS" with 0 bytes.
    uint32_t Receive(void* buffer, uint64_t size, uint64_t* received, float timeout);
    uint32_t Send(const void* data, uint64_t size, uint64_t* sent, float timeout);
    // Loop until every byte moved; each wait has the full time-out.
    uint32_t ReceiveAll(void* buffer, uint64_t size, float timeout);
    uint32_t SendAll(const void* data, uint64_t size, float timeout);
    // Datagrams. An unconnected socket receives from anyone (the sender is written to `address`)
    // and sends to `address`; a connected one only talks to its peer.
    uint32_t ReceiveFrom(XQNETWORKADDRESS* address, void* buffer, uint64_t size, uint64_t* received, float timeout);
    uint32_t SendTo(const XQNETWORKADDRESS* address, const void* data, uint64_t size, float timeout);
    // "SUCCESS", "TIMEOUT", "ERROR" or the code of the wait's failure; nothing is recorded.
    uint32_t WaitReadable(float timeout);
    uint32_t WaitWritable(float timeout);

    // The stream face: Read is Receive, Write is Send (the position is ignored).
    uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                   float timeLimit) override;
    uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                    float timeLimit) override;

    bool IsOpen() const { return Socket >= 0; }
    // The system socket, for layers that run their own protocol over it (TLS).
    int32_t GetSystemSocket() const { return Socket; }

    int32_t Socket = -1;
    XQNETWORKADDRESS RemoteAddress{0, 0, 0};
    XQNETWORKADDRESS LocalAddress{0, 0, 0};
    const char* Name;
    uint32_t Connected = 0;
    uint32_t Kind = XQSOCKET_KIND_NONE;
    uint32_t FirstResult = 0;
    uint32_t LastResult = 0;
    int32_t FirstDetail = 0;
    int32_t LastDetail = 0;

private:
    uint32_t Record(uint32_t result, int32_t detail);
    uint32_t RecordSystemError();
    uint32_t Fail(uint32_t result, int32_t detail);  // records, closes, returns the result
    bool CreateSystemSocket(bool tcp);
    void ApplyOptions(bool tcp);
    bool ReadLocalAddress();
};

// The code of a Winsock error number: |e| (less 10000 when 10000 or more) indexes a table of 113
// codes (0: the peer closed, 1: the generic failure, else the hash of the Winsock name); beyond
// it, "UNKNOWN_SOCKET_ERROR".
uint32_t XQSocket_ErrorCode(int32_t winsockError);

// "a.b.c.d" (most significant byte first), then ":port" and ":extra" when asked, into the
// caller's buffer (28 bytes hold the longest text); returns the buffer (empty when too small).
char* XQNetAddress_Format(const XQNETWORKADDRESS* address, char* buffer, int32_t size, int withPort, int withExtra);
