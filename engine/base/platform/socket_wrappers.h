#pragma once
// Flat socket and timer functions that engine and game code call instead of the socket object
// and the clocks: socket results are folded into the small XQSOCKET_RESULT enumeration, and
// elapsed times are single-precision seconds over the engine's tick counter.

#include <cstdint>

class XQSOCKET;
class XQSTRING;
struct XQNETWORKADDRESS;

enum XQSOCKET_RESULT : int32_t {
    XQSOCKET_RESULT_SUCCESS = 0,
    XQSOCKET_RESULT_TIMEOUT = 1,
    XQSOCKET_RESULT_ABORT = 2,
    XQSOCKET_RESULT_UNKNOWN_ERROR = 3,
    XQSOCKET_RESULT_STATE_ERROR = 4,
    XQSOCKET_RESULT_CREATE_FAILED = 5,
    XQSOCKET_RESULT_BIND_FAILED = 6,
    XQSOCKET_RESULT_CONNECT_FAILED = 7,
    XQSOCKET_RESULT_LISTEN_FAILED = 8,
    XQSOCKET_RESULT_ACCEPT_FAILED = 9,
    XQSOCKET_RESULT_GET_NAME_FAILED = 10,
    XQSOCKET_RESULT_SHUTDOWN_FAILED = 11,
    XQSOCKET_RESULT_CLIENT_DISCONNECTED = 12,
    XQSOCKET_RESULT_WRONG_ADDRESS = 13,
};

// Time-outs are seconds; exactly 0 (or NaN) means no limit.
XQSOCKET* XQSocket_Construct(void* memory, const char* name);
void XQSocket_Destroy(XQSOCKET* socket);
XQSOCKET_RESULT XQSocket_Open(XQSOCKET* socket, const XQNETWORKADDRESS* local, const XQNETWORKADDRESS* peer, int stream,
                              int ignored, float timeout);
XQSOCKET_RESULT XQSocket_Close(XQSOCKET* socket);
int32_t XQSocket_GetMaxPayload(const XQSOCKET* socket);
XQSOCKET_RESULT XQSocket_GetAvailable(XQSOCKET* socket, uint32_t* count);
// 2 when the socket is open (bound, and connected when it has a peer), else 0.
int32_t XQSocket_GetOpenState(const XQSOCKET* socket);
XQSOCKET_RESULT XQSocket_Listen(XQSOCKET* socket, uint16_t port);
XQSOCKET_RESULT XQSocket_Accept(XQSOCKET* listening, XQSOCKET* client, float timeout);
XQSOCKET_RESULT XQSocket_Receive(XQSOCKET* socket, void* buffer, uint32_t size, uint32_t* received, float timeout);
XQSOCKET_RESULT XQSocket_ReceiveFrom(XQSOCKET* socket, XQNETWORKADDRESS* from, void* buffer, uint32_t size,
                                     uint32_t* received, float timeout);
XQSOCKET_RESULT XQSocket_ReceiveAll(XQSOCKET* socket, void* buffer, uint32_t size, float timeout);
XQSOCKET_RESULT XQSocket_SendAll(XQSOCKET* socket, const void* data, uint32_t size, uint32_t* sent, float timeout);
XQSOCKET_RESULT XQSocket_Write(XQSOCKET* socket, const void* data, uint32_t size, float timeout);
XQSOCKET_RESULT XQSocket_SendTo(XQSOCKET* socket, const XQNETWORKADDRESS* to, const void* data, uint32_t size,
                                uint32_t* sent, float timeout);

// The name of a result value ("CLIENT_DISCONNECTED"), null when out of range.
const char* XQSocketResult_Name(int32_t value);
// To-text handler of the formatting engine: appends the name of the XQSOCKET_RESULT at `value`.
void XQSocketResult_ToText(XQSTRING* builder, const void* value, const char16_t* formatSpec);

// Timers (the timer argument is not used).
int64_t XQTimer_Now(const void* timer);
// Seconds from start to end; negative when end lies before start.
float XQTimer_SecondsBetween(const void* timer, int64_t end, int64_t start);
float XQTimer_SecondsSince(const void* timer, int64_t start);
// Ticks in the given seconds; 0 for negative or NaN, saturated at the largest count.
uint64_t XQTimer_SecondsToTicks(const void* timer, float seconds);
