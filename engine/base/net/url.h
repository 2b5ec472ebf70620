#pragma once
// URL pieces for the socket protocols: a URL text split into pointers (nothing copied, nothing
// validated), and the IPv4 look-up of a host name.

#include <cstdint>

#include "engine/base/fieldlist/field_list.h"

// Ten pointers into one URL text: scheme "ws:" (with its colon; empty when the text has no
// "letters://" start), host, port digits, path and query ("?..." to the end of the text).
struct XQURL_PARTS {
    const char* Text;
    const char* SchemeBegin;
    const char* SchemeEnd;
    const char* HostBegin;
    const char* HostEnd;
    const char* PortBegin;
    const char* PortEnd;
    const char* PathBegin;
    const char* PathEnd;
    const char* QueryBegin;
};

// Splits a NUL-terminated text: the scheme runs over ASCII letters and "_" and counts only when a
// ":" and "//" follow; the host starts after the scheme and any run of "/" and ends at NUL, "/" or
// ":"; the port is the run of digits after a ":"; the path runs to NUL or "?", the query from
// there to the end.
void XQUrl_Split(XQURL_PARTS* parts, const char* url);
// Copies the host into `buffer` of `size` bytes (cut to fit, always terminated); returns the
// number of characters copied.
uint64_t XQUrl_AppendHost(const XQURL_PARTS* parts, char* buffer, uint64_t size);
// The port digits as a number (0 when none or out of range).
uint32_t XQUrl_GetPort(const XQURL_PARTS* parts);

// The first IPv4 address of a host name (or dotted text) in host byte order, port 0; all zero
// when the name does not resolve.
XQNETWORKADDRESS XQNet_LookupHostIPv4(const char* host);
