#include "host/os/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {

thread_local int t_lastError = 0;

SocketStatus Fail() {
    t_lastError = errno;
    if (errno == ECONNREFUSED) return SocketStatus::kRefused;
    if (errno == ECONNRESET || errno == EPIPE) return SocketStatus::kClosed;
    return SocketStatus::kError;
}

sockaddr_in MakeAddress(uint32_t address, uint16_t port) {
    sockaddr_in a;
    std::memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = address;
    a.sin_port = htons(port);
    return a;
}

uint64_t NowMicroseconds() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

// Waits until the socket is ready for the given events; kOk, kTimeout or kError.
SocketStatus WaitReady(int socket, short events, uint64_t timeoutMicroseconds) {
    uint64_t start = NowMicroseconds();
    for (;;) {
        int waitMs = -1;
        if (timeoutMicroseconds != kSocketWaitForever) {
            uint64_t elapsed = NowMicroseconds() - start;
            uint64_t left = elapsed >= timeoutMicroseconds ? 0 : timeoutMicroseconds - elapsed;
            uint64_t ms = (left + 999) / 1000;
            waitMs = ms > 1000000 ? 1000000 : static_cast<int>(ms);
        }
        pollfd p{socket, events, 0};
        int rc = ::poll(&p, 1, waitMs);
        if (rc > 0) return SocketStatus::kOk;  // errors and hang-ups are reported by the next call
        if (rc < 0) {
            if (errno == EINTR) continue;
            return Fail();
        }
        if (timeoutMicroseconds != kSocketWaitForever && NowMicroseconds() - start >= timeoutMicroseconds)
            return SocketStatus::kTimeout;
    }
}

}  // namespace

int SocketCreate(bool stream) {
    int s = ::socket(AF_INET, (stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
    if (s < 0) {
        t_lastError = errno;
        return kInvalidSocket;
    }
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    return s;
}

SocketStatus SocketBind(int socket, uint32_t address, uint16_t port) {
    sockaddr_in a = MakeAddress(address, port);
    if (::bind(socket, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) return Fail();
    return SocketStatus::kOk;
}

SocketStatus SocketConnect(int socket, uint32_t address, uint16_t port, uint64_t timeoutMicroseconds) {
    sockaddr_in a = MakeAddress(address, port);
    int flags = ::fcntl(socket, F_GETFL, 0);
    ::fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(socket, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    SocketStatus status = SocketStatus::kOk;
    if (rc != 0) {
        if (errno != EINPROGRESS) {
            status = Fail();
        } else {
            status = WaitReady(socket, POLLOUT, timeoutMicroseconds);
            if (status == SocketStatus::kOk) {
                int error = 0;
                socklen_t len = sizeof(error);
                ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &len);
                if (error != 0) {
                    errno = error;
                    status = Fail();
                }
            }
        }
    }
    ::fcntl(socket, F_SETFL, flags);
    return status;
}

SocketStatus SocketListen(int socket, int backlog) {
    if (::listen(socket, backlog) != 0) return Fail();
    return SocketStatus::kOk;
}

SocketStatus SocketAccept(int socket, int* client, uint64_t timeoutMicroseconds) {
    if (client) *client = kInvalidSocket;
    SocketStatus status = WaitReady(socket, POLLIN, timeoutMicroseconds);
    if (status != SocketStatus::kOk) return status;
    int c = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return Fail();
    if (client)
        *client = c;
    else
        ::close(c);
    return SocketStatus::kOk;
}

SocketStatus SocketReceive(int socket, void* buffer, size_t size, size_t* received, uint64_t timeoutMicroseconds) {
    if (received) *received = 0;
    SocketStatus status = WaitReady(socket, POLLIN, timeoutMicroseconds);
    if (status != SocketStatus::kOk) return status;
    ssize_t n = ::recv(socket, buffer, size, 0);
    if (n < 0) return Fail();
    if (n == 0 && size > 0) {
        int type = 0;
        socklen_t len = sizeof(type);
        ::getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &len);
        if (type == SOCK_STREAM) return SocketStatus::kClosed;
    }
    if (received) *received = static_cast<size_t>(n);
    return SocketStatus::kOk;
}

SocketStatus SocketReceiveFrom(int socket, uint32_t* address, uint16_t* port, void* buffer, size_t size,
                               size_t* received, uint64_t timeoutMicroseconds) {
    if (received) *received = 0;
    SocketStatus status = WaitReady(socket, POLLIN, timeoutMicroseconds);
    if (status != SocketStatus::kOk) return status;
    sockaddr_in from;
    socklen_t len = sizeof(from);
    std::memset(&from, 0, sizeof(from));
    ssize_t n = ::recvfrom(socket, buffer, size, 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) return Fail();
    if (address) *address = from.sin_addr.s_addr;
    if (port) *port = ntohs(from.sin_port);
    if (received) *received = static_cast<size_t>(n);
    return SocketStatus::kOk;
}

SocketStatus SocketSend(int socket, const void* data, size_t size, size_t* sent, uint64_t timeoutMicroseconds) {
    if (sent) *sent = 0;
    SocketStatus status = WaitReady(socket, POLLOUT, timeoutMicroseconds);
    if (status != SocketStatus::kOk) return status;
    ssize_t n = ::send(socket, data, size, MSG_NOSIGNAL);
    if (n < 0) return Fail();
    if (sent) *sent = static_cast<size_t>(n);
    return SocketStatus::kOk;
}

SocketStatus SocketSendTo(int socket, uint32_t address, uint16_t port, const void* data, size_t size, size_t* sent,
                          uint64_t timeoutMicroseconds) {
    if (sent) *sent = 0;
    SocketStatus status = WaitReady(socket, POLLOUT, timeoutMicroseconds);
    if (status != SocketStatus::kOk) return status;
    sockaddr_in a = MakeAddress(address, port);
    ssize_t n = ::sendto(socket, data, size, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    if (n < 0) return Fail();
    if (sent) *sent = static_cast<size_t>(n);
    return SocketStatus::kOk;
}

SocketStatus SocketAvailable(int socket, size_t* count) {
    int n = 0;
    if (::ioctl(socket, FIONREAD, &n) != 0) {
        if (count) *count = 0;
        return Fail();
    }
    if (count) *count = static_cast<size_t>(n);
    return SocketStatus::kOk;
}

SocketStatus SocketLocalAddress(int socket, uint32_t* address, uint16_t* port) {
    sockaddr_in a;
    socklen_t len = sizeof(a);
    std::memset(&a, 0, sizeof(a));
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&a), &len) != 0) return Fail();
    if (address) *address = a.sin_addr.s_addr;
    if (port) *port = ntohs(a.sin_port);
    return SocketStatus::kOk;
}

SocketStatus SocketShutdown(int socket) {
    if (::shutdown(socket, SHUT_RDWR) != 0) return Fail();
    return SocketStatus::kOk;
}

void SocketClose(int socket) {
    if (socket >= 0) ::close(socket);
}

int SocketLastError() { return t_lastError; }

uint32_t SocketLoopbackAddress() { return htonl(INADDR_LOOPBACK); }

}  // namespace host
