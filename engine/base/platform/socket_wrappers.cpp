#include "engine/base/platform/socket_wrappers.h"

#include <cmath>
#include <cstring>
#include <new>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/net/socket.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/clock.h"

namespace {

float Timeout(float seconds) { return (seconds == 0.0f || std::isnan(seconds)) ? XQSOCKET_WAIT_FOREVER : seconds; }

XQSOCKET_RESULT Map(uint32_t result, XQSOCKET_RESULT failure, bool timeoutAllowed) {
    if (result == XQSOCKET_SUCCESS) return XQSOCKET_RESULT_SUCCESS;
    if (timeoutAllowed && result == XQSOCKET_TIMEOUT) return XQSOCKET_RESULT_TIMEOUT;
    return failure;
}

const char* const kNames[] = {"SUCCESS",
                              "TIMEOUT",
                              "ABORT",
                              "UNKNOWN_ERROR",
                              "STATE_ERROR",
                              "CREATE_FAILED",
                              "BIND_FAILED",
                              "CONNECT_FAILED",
                              "LISTEN_FAILED",
                              "ACCEPT_FAILED",
                              "GET_NAME_FAILED",
                              "SHUTDOWN_FAILED",
                              "CLIENT_DISCONNECTED",
                              "WRONG_ADDRESS"};

}  // namespace

XQSOCKET* XQSocket_Construct(void* memory, const char* name) {
    return memory != nullptr ? new (memory) XQSOCKET(name) : nullptr;
}

void XQSocket_Destroy(XQSOCKET* socket) {
    if (socket != nullptr) socket->~XQSOCKET();
}

XQSOCKET_RESULT XQSocket_Open(XQSOCKET* socket, const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* peer, int stream,
                              int, float timeout) {
    if (socket == nullptr) return XQSOCKET_RESULT_CONNECT_FAILED;
    uint32_t result = stream ? socket->Connect(local, peer, Timeout(timeout)) : socket->OpenUdp(local, peer, false);
    return Map(result, XQSOCKET_RESULT_CONNECT_FAILED, true);
}

XQSOCKET_RESULT XQSocket_Close(XQSOCKET* socket) {
    if (socket == nullptr) return XQSOCKET_RESULT_SHUTDOWN_FAILED;
    return Map(socket->Close(), XQSOCKET_RESULT_SHUTDOWN_FAILED, false);
}

int32_t XQSocket_GetMaxPayload(const XQSOCKET* socket) {
    return socket != nullptr && socket->Kind == XQSOCKET_KIND_TCP ? 1460 : 1472;
}

XQSOCKET_RESULT XQSocket_GetAvailable(XQSOCKET* socket, uint32_t* count) {
    if (count) *count = 0;
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    uint64_t n = 0;
    XQSOCKET_RESULT result = Map(socket->GetBytesAvailable(&n), XQSOCKET_RESULT_UNKNOWN_ERROR, true);
    if (count) *count = n > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(n);
    return result;
}

int32_t XQSocket_GetOpenState(const XQSOCKET* socket) { return socket != nullptr && socket->Connected ? 2 : 0; }

XQSOCKET_RESULT XQSocket_Listen(XQSOCKET* socket, uint16_t port) {
    if (socket == nullptr) return XQSOCKET_RESULT_LISTEN_FAILED;
    XQNETWORKADDRESS local{0, port, 0};
    return Map(socket->Listen(&local, 0), XQSOCKET_RESULT_LISTEN_FAILED, false);
}

XQSOCKET_RESULT XQSocket_Accept(XQSOCKET* listening, XQSOCKET* client, float timeout) {
    if (listening == nullptr || client == nullptr) return XQSOCKET_RESULT_LISTEN_FAILED;
    return Map(client->Accept(listening, Timeout(timeout)), XQSOCKET_RESULT_LISTEN_FAILED, true);
}

XQSOCKET_RESULT XQSocket_Receive(XQSOCKET* socket, void* buffer, uint32_t size, uint32_t* received, float timeout) {
    if (received) *received = 0;
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    uint64_t n = 0;
    XQSOCKET_RESULT result =
        Map(socket->Receive(buffer, size, &n, Timeout(timeout)), XQSOCKET_RESULT_UNKNOWN_ERROR, true);
    if (received) *received = static_cast<uint32_t>(n);
    return result;
}

XQSOCKET_RESULT XQSocket_ReceiveFrom(XQSOCKET* socket, XQNETWORKADDRESS* from, void* buffer, uint32_t size,
                                     uint32_t* received, float timeout) {
    if (received) *received = 0;
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    uint64_t n = 0;
    XQSOCKET_RESULT result =
        Map(socket->ReceiveFrom(from, buffer, size, &n, Timeout(timeout)), XQSOCKET_RESULT_UNKNOWN_ERROR, true);
    if (received) *received = static_cast<uint32_t>(n);
    return result;
}

XQSOCKET_RESULT XQSocket_ReceiveAll(XQSOCKET* socket, void* buffer, uint32_t size, float timeout) {
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    return Map(socket->ReceiveAll(buffer, size, Timeout(timeout)), XQSOCKET_RESULT_UNKNOWN_ERROR, false);
}

XQSOCKET_RESULT XQSocket_SendAll(XQSOCKET* socket, const void* data, uint32_t size, uint32_t* sent, float timeout) {
    if (sent) *sent = 0;
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    XQSOCKET_RESULT result = Map(socket->SendAll(data, size, Timeout(timeout)), XQSOCKET_RESULT_UNKNOWN_ERROR, true);
    if (sent && result == XQSOCKET_RESULT_SUCCESS) *sent = size;
    return result;
}

XQSOCKET_RESULT XQSocket_Write(XQSOCKET* socket, const void* data, uint32_t size, float timeout) {
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    return Map(socket->SendAll(data, size, Timeout(timeout)), XQSOCKET_RESULT_UNKNOWN_ERROR, false);
}

XQSOCKET_RESULT XQSocket_SendTo(XQSOCKET* socket, const XQNETWORKADDRESS* to, const void* data, uint32_t size,
                                uint32_t* sent, float timeout) {
    if (sent) *sent = 0;
    if (socket == nullptr) return XQSOCKET_RESULT_UNKNOWN_ERROR;
    XQSOCKET_RESULT result = Map(socket->SendTo(to, data, size, Timeout(timeout)), XQSOCKET_RESULT_UNKNOWN_ERROR, true);
    if (sent && result == XQSOCKET_RESULT_SUCCESS) *sent = size;
    return result;
}

const char* XQSocketResult_Name(int32_t value) {
    return value >= 0 && value < static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0])) ? kNames[value] : nullptr;
}

void XQSocketResult_ToText(XQSTRING* builder, const void* value, const char16_t*) {
    if (builder == nullptr || value == nullptr) return;
    const char* name = XQSocketResult_Name(*static_cast<const int32_t*>(value));
    if (name != nullptr) builder->Append8(name, static_cast<int32_t>(std::strlen(name)));
}

int64_t XQTimer_Now(const void*) { return XQTime_GetTicks(); }

float XQTimer_SecondsBetween(const void*, int64_t end, int64_t start) {
    // The difference is signed: an end before the start gives a negative duration.
    int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(end) - static_cast<uint64_t>(start));
    return static_cast<float>(static_cast<double>(ticks) * XQTime_GetSecondsPerTick());
}

float XQTimer_SecondsSince(const void* timer, int64_t start) {
    return XQTimer_SecondsBetween(timer, XQTime_GetTicks(), start);
}

uint64_t XQTimer_SecondsToTicks(const void*, float seconds) {
    if (!(seconds > 0.0f)) return 0;
    double ticks = static_cast<double>(XQTime_GetTickFrequency()) * static_cast<double>(seconds);
    if (ticks >= 18446744073709551615.0) return ~0ull;
    return static_cast<uint64_t>(ticks);
}
