#include "engine/base/net/socket.h"

#include <cstdio>
#include <cstring>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "host/net/socket.h"

namespace {

uint64_t TimeoutMicroseconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;                          // 0, negative and NaN only look
    if (seconds >= 1.8e13f) return host::kSocketWaitForever;  // beyond any real wait
    return static_cast<uint64_t>(static_cast<double>(seconds) * 1000000.0);
}

uint32_t ResultOf(host::SocketStatus status) {
    switch (status) {
        case host::SocketStatus::kOk:
            return XQSOCKET_SUCCESS;
        case host::SocketStatus::kTimeout:
            return XQSOCKET_TIMEOUT;
        case host::SocketStatus::kRefused:
            return XQSOCKET_CONNECTION_REFUSED;
        case host::SocketStatus::kClosed:
            return XQSOCKET_CONNECTION_CLOSED;
        default:
            return XQSOCKET_SOCKET_ERROR;
    }
}

// Elapsed-time budget for operations made of several waits.
struct Budget {
    explicit Budget(float seconds) : total(TimeoutMicroseconds(seconds)), start(NowMicroseconds()) {}
    static uint64_t NowMicroseconds() {
        return static_cast<uint64_t>(XQTime_GetTicks()) / (XQTime_GetTickFrequency() / 1000000u);
    }
    uint64_t Left() const {
        if (total == host::kSocketWaitForever) return total;
        uint64_t elapsed = NowMicroseconds() - start;
        return elapsed >= total ? 0 : total - elapsed;
    }
    uint64_t total;
    uint64_t start;
};

}  // namespace

XQSOCKET::XQSOCKET(const char* name) : Name(name != nullptr ? name : "XQSOCKET") {}

XQSOCKET::~XQSOCKET() { Close(); }

uint32_t XQSOCKET::Done(uint32_t result) {
    LastResult = result;
    if (result != XQSOCKET_SUCCESS && result != XQSOCKET_TIMEOUT) LastError = host::SocketLastError();
    return result;
}

uint32_t XQSOCKET::Create(int32_t kind) {
    Close();
    Kind = kind;
    Handle = host::SocketCreate(kind == STREAM);
    if (Handle < 0) return Done(XQSOCKET_SOCKET_ERROR);
    XQSystem()->OpenSockets.fetch_add(1, std::memory_order_relaxed);
    return XQSOCKET_SUCCESS;
}

uint32_t XQSOCKET::Connect(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* peer, float timeoutSeconds) {
    if (peer == nullptr) return Done(XQSOCKET_INVALID_ARGUMENT);
    uint32_t result = Create(STREAM);
    if (result != XQSOCKET_SUCCESS) return result;
    if (local != nullptr && (local->address != 0 || local->port != 0)) {
        result = ResultOf(host::SocketBind(Handle, local->address, local->port));
        if (result != XQSOCKET_SUCCESS) return Done(result);
    }
    result = ResultOf(host::SocketConnect(Handle, peer->address, peer->port, TimeoutMicroseconds(timeoutSeconds)));
    if (result == XQSOCKET_SUCCESS) Opened = 1;
    return Done(result);
}

uint32_t XQSOCKET::Open(const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* peer) {
    uint32_t result = Create(DATAGRAM);
    if (result != XQSOCKET_SUCCESS) return result;
    result =
        ResultOf(host::SocketBind(Handle, local != nullptr ? local->address : 0, local != nullptr ? local->port : 0));
    if (result == XQSOCKET_SUCCESS && peer != nullptr && peer->address != 0)
        result = ResultOf(host::SocketConnect(Handle, peer->address, peer->port, 0));
    if (result == XQSOCKET_SUCCESS) Opened = 1;
    return Done(result);
}

uint32_t XQSOCKET::Listen(uint16_t port, int backlog) {
    uint32_t result = Create(STREAM);
    if (result != XQSOCKET_SUCCESS) return result;
    result = ResultOf(host::SocketBind(Handle, 0, port));
    if (result == XQSOCKET_SUCCESS) result = ResultOf(host::SocketListen(Handle, backlog));
    if (result == XQSOCKET_SUCCESS) Opened = 1;
    return Done(result);
}

uint32_t XQSOCKET::Accept(XQSOCKET* client, float timeoutSeconds) {
    if (client == nullptr) return Done(XQSOCKET_INVALID_ARGUMENT);
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    int accepted = host::kInvalidSocket;
    uint32_t result = ResultOf(host::SocketAccept(Handle, &accepted, TimeoutMicroseconds(timeoutSeconds)));
    if (result == XQSOCKET_SUCCESS) {
        client->Close();
        client->Kind = STREAM;
        client->Handle = accepted;
        client->Opened = 1;
        XQSystem()->OpenSockets.fetch_add(1, std::memory_order_relaxed);
    }
    return Done(result);
}

uint32_t XQSOCKET::Close() {
    if (Handle < 0) return XQSOCKET_SUCCESS;
    uint32_t result = XQSOCKET_SUCCESS;
    if (Kind == STREAM && Opened) {
        host::SocketStatus status = host::SocketShutdown(Handle);
        // A peer that already went away is no failure of ours.
        if (status != host::SocketStatus::kOk && status != host::SocketStatus::kClosed &&
            host::SocketLastError() != 107 /* not connected */)
            result = XQSOCKET_SOCKET_ERROR;
    }
    host::SocketClose(Handle);
    Handle = -1;
    Opened = 0;
    XQSystem()->OpenSockets.fetch_sub(1, std::memory_order_relaxed);
    return Done(result);
}

uint32_t XQSOCKET::GetAvailable(uint64_t* count) {
    if (count) *count = 0;
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    size_t n = 0;
    uint32_t result = ResultOf(host::SocketAvailable(Handle, &n));
    if (count) *count = n;
    return Done(result);
}

uint32_t XQSOCKET::Receive(void* buffer, uint64_t size, uint64_t* received, float timeoutSeconds) {
    if (received) *received = 0;
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    if (buffer == nullptr && size > 0) return Done(XQSOCKET_INVALID_ARGUMENT);
    size_t n = 0;
    uint32_t result = ResultOf(host::SocketReceive(Handle, buffer, size, &n, TimeoutMicroseconds(timeoutSeconds)));
    if (received) *received = n;
    return Done(result);
}

uint32_t XQSOCKET::ReceiveFrom(XQNETWORKADDRESS* from, void* buffer, uint64_t size, uint64_t* received,
                               float timeoutSeconds) {
    if (received) *received = 0;
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    if (buffer == nullptr && size > 0) return Done(XQSOCKET_INVALID_ARGUMENT);
    size_t n = 0;
    uint32_t address = 0;
    uint16_t port = 0;
    uint32_t result = ResultOf(
        host::SocketReceiveFrom(Handle, &address, &port, buffer, size, &n, TimeoutMicroseconds(timeoutSeconds)));
    if (from != nullptr && result == XQSOCKET_SUCCESS) {
        from->address = address;
        from->port = port;
        from->second = 0;
    }
    if (received) *received = n;
    return Done(result);
}

uint32_t XQSOCKET::ReceiveExactly(void* buffer, uint64_t size, float timeoutSeconds) {
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    if (buffer == nullptr && size > 0) return Done(XQSOCKET_INVALID_ARGUMENT);
    Budget budget(timeoutSeconds);
    uint64_t done = 0;
    while (done < size) {
        size_t n = 0;
        uint32_t result =
            ResultOf(host::SocketReceive(Handle, static_cast<char*>(buffer) + done, size - done, &n, budget.Left()));
        if (result != XQSOCKET_SUCCESS) return Done(result);
        done += n;
    }
    return Done(XQSOCKET_SUCCESS);
}

uint32_t XQSOCKET::SendAll(const void* data, uint64_t size, float timeoutSeconds) {
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    if (data == nullptr && size > 0) return Done(XQSOCKET_INVALID_ARGUMENT);
    Budget budget(timeoutSeconds);
    uint64_t done = 0;
    while (done < size) {
        size_t n = 0;
        uint32_t result =
            ResultOf(host::SocketSend(Handle, static_cast<const char*>(data) + done, size - done, &n, budget.Left()));
        if (result != XQSOCKET_SUCCESS) return Done(result);
        done += n;
    }
    return Done(XQSOCKET_SUCCESS);
}

uint32_t XQSOCKET::SendTo(const XQNETWORKADDRESS* to, const void* data, uint64_t size, float timeoutSeconds) {
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    if (data == nullptr && size > 0) return Done(XQSOCKET_INVALID_ARGUMENT);
    size_t n = 0;
    host::SocketStatus status =
        Kind == STREAM || to == nullptr
            ? host::SocketSend(Handle, data, size, &n, TimeoutMicroseconds(timeoutSeconds))
            : host::SocketSendTo(Handle, to->address, to->port, data, size, &n, TimeoutMicroseconds(timeoutSeconds));
    uint32_t result = ResultOf(status);
    if (result == XQSOCKET_SUCCESS && n != size) result = XQSOCKET_SOCKET_ERROR;
    return Done(result);
}

uint32_t XQSOCKET::GetLocalAddress(XQNETWORKADDRESS* out) {
    if (out == nullptr) return Done(XQSOCKET_INVALID_ARGUMENT);
    if (Handle < 0) return Done(XQSOCKET_NOT_OPEN);
    uint32_t address = 0;
    uint16_t port = 0;
    uint32_t result = ResultOf(host::SocketLocalAddress(Handle, &address, &port));
    out->address = address;
    out->port = port;
    out->second = 0;
    return Done(result);
}

int XQNetworkAddress_Parse(XQNETWORKADDRESS* out, const char* text) {
    if (out == nullptr) return 0;
    out->address = 0;
    out->port = 0;
    out->second = 0;
    if (text == nullptr) return 0;
    uint32_t octets[4] = {};
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        if (*p < '0' || *p > '9') return 0;
        uint32_t value = 0;
        int digits = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + static_cast<uint32_t>(*p++ - '0');
            if (++digits > 3 || value > 255) return 0;
        }
        octets[i] = value;
        if (i < 3 && *p++ != '.') return 0;
    }
    uint32_t numbers[2] = {};
    for (int i = 0; i < 2 && *p == ':'; ++i) {
        ++p;
        if (*p < '0' || *p > '9') return 0;
        uint32_t value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + static_cast<uint32_t>(*p++ - '0');
            if (value > 0xFFFF) return 0;
        }
        numbers[i] = value;
    }
    if (*p != 0) return 0;
    out->address = octets[0] | (octets[1] << 8) | (octets[2] << 16) | (octets[3] << 24);
    out->port = static_cast<uint16_t>(numbers[0]);
    out->second = static_cast<uint16_t>(numbers[1]);
    return 1;
}

char* XQNetAddress_ToText8(const XQNETWORKADDRESS* address, char* buffer, int32_t size, int withPort, int withSecond) {
    if (buffer == nullptr || size <= 0) return buffer;
    buffer[0] = 0;
    if (address == nullptr) return buffer;
    uint32_t a = address->address;
    char text[40];
    int n = std::snprintf(text, sizeof(text), "%u.%u.%u.%u", a & 0xFF, (a >> 8) & 0xFF, (a >> 16) & 0xFF, a >> 24);
    if (withPort) n += std::snprintf(text + n, sizeof(text) - n, ":%u", address->port);
    if (withSecond) n += std::snprintf(text + n, sizeof(text) - n, ":%u", address->second);
    if (n < size) std::memcpy(buffer, text, static_cast<size_t>(n) + 1);
    return buffer;
}
