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

}  // namespace host
