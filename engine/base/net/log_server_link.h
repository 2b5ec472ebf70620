#pragma once
// XQLOGSERVER_LINK: a text output of the message manager that sends the log text it is given to
// the development PC's log service, which the debug client names (development runs only; the
// link only connects to the debug client's configured address). It connects on its first write
// and again on the write after its socket closed.

#include <cstdint>

#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/net/socket.h"

inline constexpr const char* XQLOGSERVER_SERVICE = "XQLogServer2";
inline constexpr uint32_t XQLOGSERVER_TIMEOUT = 0xBE048B88u;

class XQLOGSERVER_LINK : public XQDEBUGMESSAGE_TEXT_SINK {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQLOGSERVER_LINK");
    XQBASECLASS_TYPE_OPERATIONS(XQLOGSERVER_LINK, XQDEBUGMESSAGE_TEXT_SINK);
    ~XQLOGSERVER_LINK() override { Unlink(); }

    uint32_t* WriteText(uint32_t* result, const char* text) override;

    XQSOCKET Socket{"XQLOGSERVER_LINK"};
    int32_t ConnectAttempts = 100;
    float ConnectTimeout = 15.0f;
    uint64_t RetryPauseMicroseconds = 100000;
};

// Connects when needed (asking the debug client for the service, then up to ConnectAttempts
// tries), then sends the data whole. The send's result; TIMEOUT when no try connected.
uint32_t XQLogServerLink_Write(XQLOGSERVER_LINK* link, const void* data, uint64_t length);
