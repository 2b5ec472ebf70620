#include "engine/base/net/url.h"

#include "host/net/socket.h"

namespace {

bool IsSchemeChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}  // namespace

void XQUrl_Split(XQURL_PARTS* parts, const char* url) {
    const char* p = url;
    parts->Text = url;
    parts->SchemeBegin = url;
    parts->SchemeEnd = url;
    while (IsSchemeChar(*p)) ++p;
    if (p[0] == ':' && p[1] == '/' && p[2] == '/') parts->SchemeEnd = p + 1;
    p = parts->SchemeEnd;
    while (*p == '/') ++p;
    parts->HostBegin = p;
    while (*p != 0 && *p != '/' && *p != ':') ++p;
    parts->HostEnd = p;
    if (*p == ':') {
        ++p;
        parts->PortBegin = p;
        while (*p >= '0' && *p <= '9') ++p;
        parts->PortEnd = p;
    } else {
        parts->PortBegin = parts->PortEnd = p;
    }
    parts->PathBegin = p;
    while (*p != 0 && *p != '?') ++p;
    parts->PathEnd = p;
    parts->QueryBegin = p;
}

uint64_t XQUrl_AppendHost(const XQURL_PARTS* parts, char* buffer, uint64_t size) {
    if (buffer == nullptr || size == 0) return 0;
    uint64_t n = static_cast<uint64_t>(parts->HostEnd - parts->HostBegin);
    if (n > size - 1) n = size - 1;
    for (uint64_t i = 0; i < n; ++i) buffer[i] = parts->HostBegin[i];
    buffer[n] = 0;
    return n;
}

uint32_t XQUrl_GetPort(const XQURL_PARTS* parts) {
    uint64_t value = 0;
    for (const char* p = parts->PortBegin; p < parts->PortEnd; ++p) {
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        if (value > 65535) return 0;
    }
    return static_cast<uint32_t>(value);
}

XQNETWORKADDRESS XQNet_LookupHostIPv4(const char* host) {
    uint32_t address = 0;
    if (!host::SocketLookupIPv4(host, &address)) return XQNETWORKADDRESS{0, 0, 0};
    return XQNETWORKADDRESS{__builtin_bswap32(address), 0, 0};
}
