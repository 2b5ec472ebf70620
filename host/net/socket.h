#pragma once
// IPv4 sockets of the operating-system layer: stream and datagram sockets addressed by a 32-bit
// address in network byte order (first octet in the lowest byte) and a port. Every blocking
// operation takes a time-out in microseconds (kWaitForever waits without limit).

#include <cstddef>
#include <cstdint>

namespace host {

enum class SocketStatus {
    kOk,
    kTimeout,
    kRefused,  // the peer refused the connection
    kClosed,   // the peer closed the connection
    kError,    // anything else; SocketLastError() holds the system's code
};

inline constexpr int kInvalidSocket = -1;
inline constexpr uint64_t kSocketWaitForever = ~0ull;

// A new socket (stream or datagram), or kInvalidSocket. Sockets never raise signals.
int SocketCreate(bool stream);
SocketStatus SocketBind(int socket, uint32_t address, uint16_t port);
SocketStatus SocketConnect(int socket, uint32_t address, uint16_t port, uint64_t timeoutMicroseconds);
SocketStatus SocketListen(int socket, int backlog);
SocketStatus SocketAccept(int socket, int* client, uint64_t timeoutMicroseconds);
// One receive of at most size bytes; a stream whose peer closed reports kClosed.
SocketStatus SocketReceive(int socket, void* buffer, size_t size, size_t* received, uint64_t timeoutMicroseconds);
SocketStatus SocketReceiveFrom(int socket, uint32_t* address, uint16_t* port, void* buffer, size_t size,
                               size_t* received, uint64_t timeoutMicroseconds);
// One send of at most size bytes.
SocketStatus SocketSend(int socket, const void* data, size_t size, size_t* sent, uint64_t timeoutMicroseconds);
SocketStatus SocketSendTo(int socket, uint32_t address, uint16_t port, const void* data, size_t size, size_t* sent,
                          uint64_t timeoutMicroseconds);
// Bytes waiting to be read.
SocketStatus SocketAvailable(int socket, size_t* count);
// The local address and port the socket is bound to.
SocketStatus SocketLocalAddress(int socket, uint32_t* address, uint16_t* port);
SocketStatus SocketShutdown(int socket);
void SocketClose(int socket);
// The system's code of the last failure on the calling thread.
int SocketLastError();
// The loopback address 127.0.0.1 in the form above.
uint32_t SocketLoopbackAddress();

// --- Winsock-shaped calls: immediate, on non-blocking sockets, failures as Winsock error numbers ---

// The Winsock error number standing for a system error number (EWOULDBLOCK and EINPROGRESS give
// 10035, ECONNRESET and EPIPE 10054, ETIMEDOUT 10060, ECONNREFUSED 10061, ...); -1 for a system
// error with no Winsock counterpart, 0 for 0.
int SocketWinsockError(int systemError);
// The Winsock number of the last failure on the calling thread.
int SocketLastWinsockError();

enum class SocketOption { kReuseAddress, kNonBlocking, kSendBuffer, kReceiveBuffer, kNoDelay, kKeepAlive, kBroadcast };
// Sets one option; false on failure (last error set).
bool SocketSetOption(int socket, SocketOption option, int value);

enum class SocketWaitResult { kReady, kTimeout, kException, kFailed };
// Waits until the socket is readable (or writable), at most the time-out. kException when the
// socket has an error or hang-up pending without being ready; kFailed when the wait itself fails.
SocketWaitResult SocketWait(int socket, bool writable, uint64_t timeoutMicroseconds);

// One immediate call each: the byte count, or -1 with the last error set (would-block included).
// A stream whose peer closed receives 0.
int64_t SocketReceiveNow(int socket, void* buffer, size_t size);
int64_t SocketSendNow(int socket, const void* data, size_t size);
int64_t SocketReceiveFromNow(int socket, uint32_t* address, uint16_t* port, void* buffer, size_t size);
int64_t SocketSendToNow(int socket, uint32_t address, uint16_t port, const void* data, size_t size);
// Starts a connect without waiting: true when connected at once, false with the last error set
// (10035 while the connect is under way).
bool SocketConnectNow(int socket, uint32_t address, uint16_t port);
// Accepts one waiting connection; kInvalidSocket with the last error set when none.
int SocketAcceptNow(int socket, uint32_t* address, uint16_t* port);
// The pending error of the socket (SO_ERROR) as a Winsock number; false when it cannot be read.
bool SocketPendingError(int socket, int* winsockError);

// The IPv4 address (form above) of a host name or dotted text through the resolver; false when
// the name does not resolve.
bool SocketLookupIPv4(const char* name, uint32_t* address);

}  // namespace host
