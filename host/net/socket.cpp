#include "host/net/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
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

int SocketWinsockError(int systemError) {
    switch (systemError) {
        case 0: return 0;
        case EINTR: return 10004;
        case EBADF: return 10009;
        case EACCES: return 10013;
        case EFAULT: return 10014;
        case EINVAL: return 10022;
        case EMFILE: return 10024;
        case EAGAIN: return 10035;  // EWOULDBLOCK is the same number here
        case EINPROGRESS: return 10035;  // a non-blocking connect under way reports would-block
        case EALREADY: return 10037;
        case ENOTSOCK: return 10038;
        case EDESTADDRREQ: return 10039;
        case EMSGSIZE: return 10040;
        case EPROTOTYPE: return 10041;
        case ENOPROTOOPT: return 10042;
        case EPROTONOSUPPORT: return 10043;
        case ESOCKTNOSUPPORT: return 10044;
        case EOPNOTSUPP: return 10045;
        case EPFNOSUPPORT: return 10046;
        case EAFNOSUPPORT: return 10047;
        case EADDRINUSE: return 10048;
        case EADDRNOTAVAIL: return 10049;
        case ENETDOWN: return 10050;
        case ENETUNREACH: return 10051;
        case ENETRESET: return 10052;
        case ECONNABORTED: return 10053;
        case ECONNRESET: return 10054;
        case EPIPE: return 10054;  // writing to a connection the peer reset
        case ENOBUFS: return 10055;
        case EISCONN: return 10056;
        case ENOTCONN: return 10057;
        case ESHUTDOWN: return 10058;
        case ETOOMANYREFS: return 10059;
        case ETIMEDOUT: return 10060;
        case ECONNREFUSED: return 10061;
        case ELOOP: return 10062;
        case ENAMETOOLONG: return 10063;
        case EHOSTDOWN: return 10064;
        case EHOSTUNREACH: return 10065;
        case ENOTEMPTY: return 10066;
        case EUSERS: return 10068;
        case EDQUOT: return 10069;
        case ESTALE: return 10070;
        case EREMOTE: return 10071;
        default: return -1;
    }
}

int SocketLastWinsockError() { return SocketWinsockError(t_lastError); }

bool SocketSetOption(int socket, SocketOption option, int value) {
    int rc = 0;
    switch (option) {
        case SocketOption::kReuseAddress:
            rc = ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof(value));
            break;
        case SocketOption::kNonBlocking: {
            int flags = ::fcntl(socket, F_GETFL, 0);
            rc = flags < 0 ? -1 : ::fcntl(socket, F_SETFL, value ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
            break;
        }
        case SocketOption::kSendBuffer:
            rc = ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &value, sizeof(value));
            break;
        case SocketOption::kReceiveBuffer:
            rc = ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &value, sizeof(value));
            break;
        case SocketOption::kNoDelay:
            rc = ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value));
            break;
        case SocketOption::kKeepAlive:
            rc = ::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &value, sizeof(value));
            break;
        case SocketOption::kBroadcast:
            rc = ::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &value, sizeof(value));
            break;
    }
    if (rc != 0) {
        t_lastError = errno;
        return false;
    }
    return true;
}

SocketWaitResult SocketWait(int socket, bool writable, uint64_t timeoutMicroseconds) {
    uint64_t start = NowMicroseconds();
    for (;;) {
        int waitMs = -1;
        if (timeoutMicroseconds != kSocketWaitForever) {
            uint64_t elapsed = NowMicroseconds() - start;
            uint64_t left = elapsed >= timeoutMicroseconds ? 0 : timeoutMicroseconds - elapsed;
            uint64_t ms = (left + 999) / 1000;
            waitMs = ms > 1000000 ? 1000000 : static_cast<int>(ms);
        }
        pollfd p{socket, static_cast<short>(writable ? POLLOUT : POLLIN), 0};
        int rc = ::poll(&p, 1, waitMs);
        if (rc > 0) {
            if ((p.revents & (writable ? POLLOUT : POLLIN)) != 0) return SocketWaitResult::kReady;
            if ((p.revents & POLLNVAL) != 0) {
                t_lastError = EBADF;
                return SocketWaitResult::kFailed;
            }
            return SocketWaitResult::kException;  // error or hang-up without readiness
        }
        if (rc < 0) {
            if (errno == EINTR) continue;
            t_lastError = errno;
            return SocketWaitResult::kFailed;
        }
        if (timeoutMicroseconds != kSocketWaitForever && NowMicroseconds() - start >= timeoutMicroseconds)
            return SocketWaitResult::kTimeout;
    }
}

int64_t SocketReceiveNow(int socket, void* buffer, size_t size) {
    ssize_t n = ::recv(socket, buffer, size, MSG_DONTWAIT);
    if (n < 0) t_lastError = errno;
    return n;
}

int64_t SocketSendNow(int socket, const void* data, size_t size) {
    ssize_t n = ::send(socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) t_lastError = errno;
    return n;
}

int64_t SocketReceiveFromNow(int socket, uint32_t* address, uint16_t* port, void* buffer, size_t size) {
    sockaddr_in from;
    socklen_t len = sizeof(from);
    std::memset(&from, 0, sizeof(from));
    ssize_t n = ::recvfrom(socket, buffer, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) {
        t_lastError = errno;
        return n;
    }
    if (address) *address = from.sin_addr.s_addr;
    if (port) *port = ntohs(from.sin_port);
    return n;
}

int64_t SocketSendToNow(int socket, uint32_t address, uint16_t port, const void* data, size_t size) {
    sockaddr_in a = MakeAddress(address, port);
    ssize_t n =
        ::sendto(socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    if (n < 0) t_lastError = errno;
    return n;
}

bool SocketConnectNow(int socket, uint32_t address, uint16_t port) {
    sockaddr_in a = MakeAddress(address, port);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) return true;
    t_lastError = errno;
    return false;
}

int SocketAcceptNow(int socket, uint32_t* address, uint16_t* port) {
    sockaddr_in from;
    socklen_t len = sizeof(from);
    std::memset(&from, 0, sizeof(from));
    int c = ::accept4(socket, reinterpret_cast<sockaddr*>(&from), &len, SOCK_CLOEXEC);
    if (c < 0) {
        t_lastError = errno;
        return kInvalidSocket;
    }
    if (address) *address = from.sin_addr.s_addr;
    if (port) *port = ntohs(from.sin_port);
    return c;
}

bool SocketPendingError(int socket, int* winsockError) {
    int error = 0;
    socklen_t len = sizeof(error);
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &len) != 0) {
        t_lastError = errno;
        return false;
    }
    if (error != 0) t_lastError = error;
    if (winsockError) *winsockError = SocketWinsockError(error);
    return true;
}

bool SocketLookupIPv4(const char* name, uint32_t* address) {
    if (address) *address = 0;
    if (name == nullptr || name[0] == 0) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &result) != 0 || result == nullptr) return false;
    bool found = false;
    for (addrinfo* entry = result; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addr == nullptr) continue;
        if (address) *address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
        found = true;
        break;
    }
    ::freeaddrinfo(result);
    return found;
}

}  // namespace host
