#include "engine/base/net/socket.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/base/boot/network.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "host/net/socket.h"

namespace {

// The host layer takes addresses in network byte order; XQNETWORKADDRESS holds host order.
uint32_t ToNetworkOrder(uint32_t address) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(address);
    return address;
}

uint32_t FromNetworkOrder(uint32_t address) { return ToNetworkOrder(address); }

uint64_t Microseconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;  // negative and NaN only look
    if (seconds >= XQSOCKET_WAIT_FOREVER) return host::kSocketWaitForever;
    double us = static_cast<double>(seconds) * 1000000.0;
    if (us >= 9.0e18) return host::kSocketWaitForever;
    return static_cast<uint64_t>(us);
}

// Every single send or receive moves at most this many bytes.
constexpr uint64_t kMaxTransfer = 2147483647u;

constexpr int kWouldBlock = 10035;
constexpr int kTimedOut = 10060;
constexpr int kNoBuffers = 10055;

struct NamedError {
    int number;
    uint32_t code;
};

#define XQ_WSA(n, name) {n, XQHash_Const8(name)}
constexpr NamedError kWinsockNames[] = {
    XQ_WSA(4, "WSAEINTR"),
    XQ_WSA(9, "WSAEBADF"),
    XQ_WSA(13, "WSAEACCES"),
    XQ_WSA(14, "WSAEFAULT"),
    XQ_WSA(22, "WSAEINVAL"),
    XQ_WSA(24, "WSAEMFILE"),
    XQ_WSA(35, "WSAEWOULDBLOCK"),
    XQ_WSA(36, "WSAEINPROGRESS"),
    XQ_WSA(37, "WSAEALREADY"),
    XQ_WSA(38, "WSAENOTSOCK"),
    XQ_WSA(39, "WSAEDESTADDRREQ"),
    XQ_WSA(40, "WSAEMSGSIZE"),
    XQ_WSA(41, "WSAEPROTOTYPE"),
    XQ_WSA(42, "WSAENOPROTOOPT"),
    XQ_WSA(43, "WSAEPROTONOSUPPORT"),
    XQ_WSA(44, "WSAESOCKTNOSUPPORT"),
    XQ_WSA(45, "WSAEOPNOTSUPP"),
    XQ_WSA(46, "WSAEPFNOSUPPORT"),
    XQ_WSA(47, "WSAEAFNOSUPPORT"),
    XQ_WSA(48, "WSAEADDRINUSE"),
    XQ_WSA(49, "WSAEADDRNOTAVAIL"),
    XQ_WSA(50, "WSAENETDOWN"),
    XQ_WSA(51, "WSAENETUNREACH"),
    XQ_WSA(52, "WSAENETRESET"),
    XQ_WSA(53, "WSAECONNABORTED"),
    XQ_WSA(54, "WSAECONNRESET"),
    XQ_WSA(55, "WSAENOBUFS"),
    XQ_WSA(56, "WSAEISCONN"),
    XQ_WSA(57, "WSAENOTCONN"),
    XQ_WSA(58, "WSAESHUTDOWN"),
    XQ_WSA(59, "WSAETOOMANYREFS"),
    XQ_WSA(60, "WSAETIMEDOUT"),
    XQ_WSA(61, "WSAECONNREFUSED"),
    XQ_WSA(62, "WSAELOOP"),
    XQ_WSA(63, "WSAENAMETOOLONG"),
    XQ_WSA(64, "WSAEHOSTDOWN"),
    XQ_WSA(65, "WSAEHOSTUNREACH"),
    XQ_WSA(66, "WSAENOTEMPTY"),
    XQ_WSA(67, "WSAEPROCLIM"),
    XQ_WSA(68, "WSAEUSERS"),
    XQ_WSA(69, "WSAEDQUOT"),
    XQ_WSA(70, "WSAESTALE"),
    XQ_WSA(71, "WSAEREMOTE"),
    XQ_WSA(91, "WSASYSNOTREADY"),
    XQ_WSA(92, "WSAVERNOTSUPPORTED"),
    XQ_WSA(93, "WSANOTINITIALISED"),
    XQ_WSA(101, "WSAEDISCON"),
    XQ_WSA(102, "WSAENOMORE"),
    XQ_WSA(103, "WSAECANCELLED"),
    XQ_WSA(104, "WSAEINVALIDPROCTABLE"),
    XQ_WSA(105, "WSAEINVALIDPROVIDER"),
    XQ_WSA(106, "WSAEPROVIDERFAILEDINIT"),
    XQ_WSA(107, "WSASYSCALLFAILURE"),
    XQ_WSA(108, "WSASERVICE_NOT_FOUND"),
    XQ_WSA(109, "WSATYPE_NOT_FOUND"),
    XQ_WSA(110, "WSA_E_NO_MORE"),
    XQ_WSA(111, "WSA_E_CANCELLED"),
    XQ_WSA(112, "WSAEREFUSED"),
};
#undef XQ_WSA

struct ErrorTable {
    uint32_t codes[113];
    constexpr ErrorTable() : codes() {
        // Numbers that name no Winsock error stand for the generic failure.
        for (uint32_t& code : codes) code = XQSOCKET_GENERIC_FAILURE;
        codes[0] = XQSOCKET_PEER_CLOSED;
        for (const NamedError& e : kWinsockNames) codes[e.number] = e.code;
    }
};
constexpr ErrorTable kErrorTable;

void AdjustOpenSockets(int delta) { XQSystem()->OpenSockets.fetch_add(delta, std::memory_order_relaxed); }

uint32_t WaitResult(host::SocketWaitResult wait) {
    switch (wait) {
        case host::SocketWaitResult::kReady:
            return XQSOCKET_SUCCESS;
        case host::SocketWaitResult::kTimeout:
            return XQSOCKET_TIMEOUT;
        case host::SocketWaitResult::kException:
            return XQSOCKET_ERROR;
        default:
            return XQSocket_ErrorCode(host::SocketLastWinsockError());
    }
}

}  // namespace

uint32_t XQSocket_ErrorCode(int32_t winsockError) {
    int64_t i = winsockError < 0 ? -static_cast<int64_t>(winsockError) : winsockError;
    if (i >= 10000) i -= 10000;
    if (i > 112) return XQSOCKET_UNKNOWN_SOCKET_ERROR;
    return kErrorTable.codes[i];
}

XQSOCKET::XQSOCKET(const char* name) : Name(name != nullptr ? name : "XQSOCKET") {
    XQNetwork_Get();  // the process's network service is up before any socket is made
}

XQSOCKET::~XQSOCKET() {
    Close();
    FirstResult = LastResult = 0;
    FirstDetail = LastDetail = 0;
}

uint32_t XQSOCKET::Record(uint32_t result, int32_t detail) {
    if (FirstResult == 0) {
        FirstResult = result;
        FirstDetail = detail;
    }
    LastResult = result;
    LastDetail = detail;
    return result;
}

uint32_t XQSOCKET::RecordSystemError() {
    int error = host::SocketLastWinsockError();
    return Record(XQSocket_ErrorCode(error), error);
}

uint32_t XQSOCKET::Fail(uint32_t result, int32_t detail) {
    Record(result, detail);
    Close();
    return result;
}

bool XQSOCKET::CreateSystemSocket(bool tcp) {
    int s = host::SocketCreate(tcp);
    if (s < 0) {
        RecordSystemError();
        return false;
    }
    Socket = s;
    AdjustOpenSockets(1);
    ApplyOptions(tcp);
    return true;
}

void XQSOCKET::ApplyOptions(bool tcp) {
    // A failed option is noted and otherwise ignored: the socket still works without it.
    struct Option {
        host::SocketOption option;
        int value;
    };
    const Option common[] = {{host::SocketOption::kReuseAddress, 1},
                             {host::SocketOption::kNonBlocking, 1},
                             {host::SocketOption::kSendBuffer, 1048576},
                             {host::SocketOption::kReceiveBuffer, 1048576}};
    for (const Option& o : common)
        if (!host::SocketSetOption(Socket, o.option, o.value)) Record(XQSOCKET_GENERIC_FAILURE, -1);
    if (!tcp) return;
    if (!host::SocketSetOption(Socket, host::SocketOption::kNoDelay, 1)) Record(XQSOCKET_GENERIC_FAILURE, -1);
    if (!host::SocketSetOption(Socket, host::SocketOption::kKeepAlive, 1)) Record(XQSOCKET_GENERIC_FAILURE, -1);
}

bool XQSOCKET::ReadLocalAddress() {
    uint32_t address = 0;
    uint16_t port = 0;
    if (host::SocketLocalAddress(Socket, &address, &port) != host::SocketStatus::kOk) return false;
    LocalAddress = XQNETWORKADDRESS{FromNetworkOrder(address), port, 0};
    return true;
}

uint32_t XQSOCKET::Connect(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* remote, float timeout) {
    if (IsOpen()) return XQSOCKET_ALREADY_CONNECTED;
    if (remote == nullptr) return Record(XQSOCKET_INVALID_ADDRESS, 0);
    if (!(timeout > 0.0f)) return Fail(XQSOCKET_PEER_CLOSED, 0);
    Kind = XQSOCKET_KIND_TCP;
    RemoteAddress = *remote;
    LocalAddress = local != nullptr ? *local : XQNETWORKADDRESS{0, 0, 0};
    if (!CreateSystemSocket(true)) return LastResult;
    if (host::SocketBind(Socket, ToNetworkOrder(LocalAddress.address), LocalAddress.port) != host::SocketStatus::kOk ||
        !ReadLocalAddress())
        return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    RemoteAddress.second = 0;
    if (host::SocketConnectNow(Socket, ToNetworkOrder(remote->address), remote->port)) {
        Connected = 1;
        return XQSOCKET_SUCCESS;
    }
    int error = host::SocketLastWinsockError();
    if (error != kWouldBlock && error != kTimedOut) return Fail(XQSocket_ErrorCode(error), error);
    uint32_t wait = WaitWritable(timeout);
    if (wait != XQSOCKET_SUCCESS && wait != XQSOCKET_ERROR) {
        // Nothing within the time-out: the wait's own result, the socket closed.
        return Fail(wait, wait == XQSOCKET_TIMEOUT ? kTimedOut : host::SocketLastWinsockError());
    }
    int pending = 0;
    if (!host::SocketPendingError(Socket, &pending)) return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    if (pending != 0) return Fail(XQSocket_ErrorCode(pending), pending);
    if (wait == XQSOCKET_ERROR) return Fail(XQSOCKET_ERROR, -1);
    Connected = 1;
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::Listen(const XQNETWORKADDRESS* local, int32_t backlog) {
    if (IsOpen()) return XQSOCKET_ALREADY_CONNECTED;
    Kind = XQSOCKET_KIND_LISTEN;
    LocalAddress = local != nullptr ? *local : XQNETWORKADDRESS{0, 0, 0};
    RemoteAddress = XQNETWORKADDRESS{0, 0, 0};
    if (!CreateSystemSocket(true)) return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    if (host::SocketBind(Socket, ToNetworkOrder(LocalAddress.address), LocalAddress.port) != host::SocketStatus::kOk ||
        !ReadLocalAddress() || host::SocketListen(Socket, backlog > 0 ? backlog : 4096) != host::SocketStatus::kOk)
        return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    Kind = XQSOCKET_KIND_LISTEN;
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::Accept(XQSOCKET* listener, float timeout) {
    if (listener == nullptr || !listener->IsOpen()) return XQSOCKET_NOT_CONNECTED;
    if (listener->Kind != XQSOCKET_KIND_LISTEN) return XQSOCKET_NOT_LISTENING;
    if (IsOpen()) return XQSOCKET_ALREADY_CONNECTED;
    uint32_t wait = listener->WaitReadable(timeout);
    if (wait != XQSOCKET_SUCCESS) return wait;
    uint32_t address = 0;
    uint16_t port = 0;
    int s = host::SocketAcceptNow(listener->Socket, &address, &port);
    if (s < 0) return RecordSystemError();
    Socket = s;
    AdjustOpenSockets(1);
    ApplyOptions(true);
    RemoteAddress = XQNETWORKADDRESS{FromNetworkOrder(address), port, 0};
    LocalAddress = listener->LocalAddress;
    Kind = XQSOCKET_KIND_TCP;
    Connected = 1;
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::OpenUdp(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* remote, bool broadcast) {
    if (IsOpen()) return XQSOCKET_ALREADY_CONNECTED;
    Kind = XQSOCKET_KIND_UDP;
    LocalAddress = local != nullptr ? *local : XQNETWORKADDRESS{0, 0, 0};
    RemoteAddress = XQNETWORKADDRESS{0, 0, 0};
    if (!CreateSystemSocket(false)) return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    if (!host::SocketSetOption(Socket, host::SocketOption::kBroadcast, broadcast ? 1 : 0))
        Record(XQSOCKET_GENERIC_FAILURE, -1);
    if (host::SocketBind(Socket, ToNetworkOrder(LocalAddress.address), LocalAddress.port) != host::SocketStatus::kOk ||
        !ReadLocalAddress())
        return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    if (remote != nullptr && remote->address != 0) {
        if (!host::SocketConnectNow(Socket, ToNetworkOrder(remote->address), remote->port))
            return Fail(XQSOCKET_GENERIC_FAILURE, -1);
        RemoteAddress = XQNETWORKADDRESS{remote->address, remote->port, 0};
    }
    Connected = 1;
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::Close() {
    Connected = 0;
    if (IsOpen()) {
        // A stream whose peer already went (not connected) is no failure of ours; datagram
        // sockets have nothing to shut down.
        if (Kind == XQSOCKET_KIND_TCP && host::SocketShutdown(Socket) != host::SocketStatus::kOk &&
            host::SocketLastWinsockError() != 10057 && LastResult == 0)
            Record(XQSOCKET_GENERIC_FAILURE, -1);
        host::SocketClose(Socket);
        AdjustOpenSockets(-1);
    }
    Socket = -1;
    Kind = 0;
    LocalAddress = XQNETWORKADDRESS{0, 0, 0};
    RemoteAddress = XQNETWORKADDRESS{0, 0, 0};
    return LastResult != 0 ? LastResult : XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::GetBytesAvailable(uint64_t* count) {
    if (count) *count = 0;
    if (!IsOpen()) return XQSOCKET_NOT_CONNECTED;
    size_t n = 0;
    if (host::SocketAvailable(Socket, &n) != host::SocketStatus::kOk) return Record(XQSOCKET_GENERIC_FAILURE, -1);
    if (count) *count = n;
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::WaitReadable(float timeout) {
    if (!IsOpen()) return XQSOCKET_NOT_CONNECTED;
    return WaitResult(host::SocketWait(Socket, false, Microseconds(timeout)));
}

uint32_t XQSOCKET::WaitWritable(float timeout) {
    if (!IsOpen()) return XQSOCKET_NOT_CONNECTED;
    return WaitResult(host::SocketWait(Socket, true, Microseconds(timeout)));
}

uint32_t XQSOCKET::Receive(void* buffer, uint64_t size, uint64_t* received, float timeout) {
    if (received) *received = 0;
    if (!IsOpen()) return Record(XQSOCKET_NOT_CONNECTED, 0);
    uint32_t wait = WaitReadable(timeout);
    if (wait != XQSOCKET_SUCCESS && wait != XQSOCKET_ERROR) return wait;
    int64_t n = host::SocketReceiveNow(Socket, buffer, size > kMaxTransfer ? kMaxTransfer : size);
    if (n > 0) {
        if (received) *received = static_cast<uint64_t>(n);
        return XQSOCKET_SUCCESS;
    }
    if (n == 0 && size == 0) return XQSOCKET_SUCCESS;
    int error = n == 0 ? 0 : host::SocketLastWinsockError();
    if (error == kWouldBlock || error == kTimedOut) return XQSOCKET_SUCCESS;
    return Fail(XQSocket_ErrorCode(error), error);
}

uint32_t XQSOCKET::Send(const void* data, uint64_t size, uint64_t* sent, float timeout) {
    if (sent) *sent = 0;
    if (!IsOpen()) return Record(XQSOCKET_NOT_CONNECTED, 0);
    if (timeout > 0.0f) {
        uint32_t wait = WaitWritable(timeout);
        if (wait != XQSOCKET_SUCCESS && wait != XQSOCKET_ERROR) return wait;
    }
    int64_t n = host::SocketSendNow(Socket, data, size > kMaxTransfer ? kMaxTransfer : size);
    if (n > 0 || (n == 0 && size == 0)) {
        if (sent) *sent = static_cast<uint64_t>(n);
        return XQSOCKET_SUCCESS;
    }
    int error = n == 0 ? kWouldBlock : host::SocketLastWinsockError();
    if (error == kWouldBlock || error == kTimedOut) return XQSOCKET_SUCCESS;
    if (error == kNoBuffers) return XQSOCKET_NO_BUFFER_SPACE;
    return Fail(XQSocket_ErrorCode(error), error);
}

uint32_t XQSOCKET::ReceiveAll(void* buffer, uint64_t size, float timeout) {
    if (size == 0) return XQSOCKET_SUCCESS;
    if (!IsOpen()) return Record(XQSOCKET_NOT_CONNECTED, 0);
    uint64_t done = 0;
    while (done < size) {
        uint64_t n = 0;
        uint32_t result = Receive(static_cast<char*>(buffer) + done, size - done, &n, timeout);
        if (result == XQSOCKET_TIMEOUT) return done == 0 ? result : Fail(XQSOCKET_RECEIVE_INCOMPLETE, 0);
        if (result != XQSOCKET_SUCCESS) return result;
        done += n;
    }
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::SendAll(const void* data, uint64_t size, float timeout) {
    if (size == 0) return XQSOCKET_SUCCESS;
    if (!IsOpen()) return Record(XQSOCKET_NOT_CONNECTED, 0);
    // Without a time-out Send never waits; wait here instead of spinning on a full buffer.
    float pieceTimeout = timeout > 0.0f ? timeout : XQSOCKET_WAIT_FOREVER;
    uint64_t done = 0;
    uint64_t piece = size;
    while (done < size) {
        uint64_t n = 0;
        uint32_t result = Send(static_cast<const char*>(data) + done, piece, &n, pieceTimeout);
        if (result == XQSOCKET_SUCCESS) {
            done += n;
            piece = size - done;
        } else if (result == XQSOCKET_NO_BUFFER_SPACE) {
            if (piece <= 1) return result;
            piece = (piece + 1) / 2;
        } else if (result == XQSOCKET_TIMEOUT) {
            return done == 0 ? result : Fail(XQSOCKET_SEND_INCOMPLETE, 0);
        } else {
            return result;
        }
    }
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::ReceiveFrom(XQNETWORKADDRESS* address, void* buffer, uint64_t size, uint64_t* received,
                               float timeout) {
    if (received) *received = 0;
    if (!IsOpen()) return Record(XQSOCKET_NOT_CONNECTED, 0);
    if (Kind != XQSOCKET_KIND_UDP) return Record(XQSOCKET_NOT_DATAGRAM, 0);
    if (timeout > 0.0f) {
        uint32_t wait = WaitReadable(timeout);
        if (wait != XQSOCKET_SUCCESS && wait != XQSOCKET_ERROR) return wait;
    }
    uint64_t limit = size > kMaxTransfer ? kMaxTransfer : size;
    int64_t n;
    if (RemoteAddress.address == 0) {
        uint32_t from = 0;
        uint16_t port = 0;
        n = host::SocketReceiveFromNow(Socket, &from, &port, buffer, limit);
        if (n >= 0 && address != nullptr) *address = XQNETWORKADDRESS{FromNetworkOrder(from), port, 0};
    } else {
        bool any = address == nullptr || (address->address == 0 && address->port == 0 && address->second == 0);
        if (!any && (address->address != RemoteAddress.address || address->port != RemoteAddress.port))
            return Record(XQSOCKET_WRONG_PEER, 0);
        n = host::SocketReceiveNow(Socket, buffer, limit);
    }
    if (n > 0) {
        if (received) *received = static_cast<uint64_t>(n);
        return XQSOCKET_SUCCESS;
    }
    if (n < 0) {
        int error = host::SocketLastWinsockError();
        if (error == kWouldBlock || error == kTimedOut) return XQSOCKET_SUCCESS;
        return Fail(XQSOCKET_GENERIC_FAILURE, -1);
    }
    return Fail(XQSOCKET_PEER_CLOSED, 0);
}

uint32_t XQSOCKET::SendTo(const XQNETWORKADDRESS* address, const void* data, uint64_t size, float timeout) {
    if (!IsOpen()) return Record(XQSOCKET_NOT_CONNECTED, 0);
    if (Kind != XQSOCKET_KIND_UDP) return Record(XQSOCKET_NOT_DATAGRAM, 0);
    if (size > XQSOCKET_MAX_DATAGRAM) return Record(XQSOCKET_DATAGRAM_TOO_LARGE, 0);
    if (timeout > 0.0f) {
        uint32_t wait = WaitWritable(timeout);
        if (wait != XQSOCKET_SUCCESS && wait != XQSOCKET_ERROR) return wait;
    }
    int64_t n;
    if (RemoteAddress.address == 0) {
        if (address == nullptr) return Record(XQSOCKET_INVALID_ADDRESS, 0);
        n = host::SocketSendToNow(Socket, ToNetworkOrder(address->address), address->port, data, size);
    } else {
        if (address != nullptr && (address->address != RemoteAddress.address || address->port != RemoteAddress.port))
            return Record(XQSOCKET_INVALID_ADDRESS, 0);
        n = host::SocketSendNow(Socket, data, size);
    }
    if (n < 0) {
        int error = host::SocketLastWinsockError();
        if (error == kWouldBlock || error == kTimedOut) return XQSOCKET_SUCCESS;
        return Fail(XQSocket_ErrorCode(error), error);
    }
    if (static_cast<uint64_t>(n) != size) return Record(XQSOCKET_DATAGRAM_PARTIAL, 0);
    return XQSOCKET_SUCCESS;
}

uint32_t* XQSOCKET::Read(uint32_t* result, void* destination, uint64_t, uint64_t count, uint64_t* done,
                         float timeLimit) {
    uint64_t n = 0;
    uint32_t r = Receive(destination, count, &n, timeLimit);
    if (done) *done = n;
    if (result) *result = r;
    return result;
}

uint32_t* XQSOCKET::Write(uint32_t* result, const void* source, uint64_t, uint64_t count, uint64_t* done,
                          float timeLimit) {
    uint64_t n = 0;
    uint32_t r = Send(source, count, &n, timeLimit);
    if (done) *done = n;
    if (result) *result = r;
    return result;
}

char* XQNetAddress_Format(const XQNETWORKADDRESS* address, char* buffer, int32_t size, int withPort, int withExtra) {
    if (buffer == nullptr || size <= 0) return buffer;
    buffer[0] = 0;
    if (address == nullptr) return buffer;
    uint32_t a = address->address;
    char text[40];
    int n = std::snprintf(text, sizeof(text), "%u.%u.%u.%u", a >> 24, (a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF);
    if (withPort) n += std::snprintf(text + n, sizeof(text) - n, ":%u", address->port);
    if (withExtra) n += std::snprintf(text + n, sizeof(text) - n, ":%u", address->second);
    if (n < size) std::memcpy(buffer, text, static_cast<size_t>(n) + 1);
    return buffer;
}
