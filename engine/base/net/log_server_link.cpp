#include "engine/base/net/log_server_link.h"

#include <cstring>

#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/threads/thread.h"

uint32_t XQLogServerLink_Write(XQLOGSERVER_LINK* link, const void* data, uint64_t length) {
    if (link == nullptr) return XQSOCKET_INVALID_ADDRESS;
    if (!link->Socket.IsOpen() || link->Socket.Connected == 0) {
        link->Socket.Close();
        XQNETWORKADDRESS address{};
        uint32_t found = 0;
        XQDEBUGCLIENT::StartService(XQDEBUGCLIENT::Get(), &found, XQLOGSERVER_SERVICE, &address);
        if (found != XQSOCKET_SUCCESS) return found;
        bool connected = false;
        for (int32_t i = 0; i < link->ConnectAttempts && !connected; ++i) {
            connected = link->Socket.Connect(nullptr, &address, link->ConnectTimeout) == XQSOCKET_SUCCESS;
            if (!connected) XQThread_SleepMicroseconds(link->RetryPauseMicroseconds);
        }
        if (!connected) return XQLOGSERVER_TIMEOUT;
    }
    return link->Socket.SendAll(data, length, XQSOCKET_WAIT_FOREVER);
}

uint32_t* XQLOGSERVER_LINK::WriteText(uint32_t* result, const char* text) {
    *result = text != nullptr ? XQLogServerLink_Write(this, text, std::strlen(text)) : XQSOCKET_SUCCESS;
    return result;
}
