#include "engine/base/net/network_address.h"

#include <cstdio>

#include "engine/base/stream/string_builder.h"

namespace {

template <class CHAR>
XQNETWORKADDRESS* Parse(XQNETWORKADDRESS* out, const CHAR* text) {
    if (out == nullptr) return out;
    *out = XQNETWORKADDRESS{0, 0, 0};
    if (text == nullptr) return out;
    const CHAR* p = text;
    // One number: blanks, then digits; missing digits read as 0. Values keep their low 32 bits
    // while reading so that a long run of digits cannot overflow.
    auto number = [&p]() -> uint32_t {
        while (*p == ' ' || *p == '\t') ++p;
        uint32_t value = 0;
        while (*p >= '0' && *p <= '9') value = value * 10u + static_cast<uint32_t>(*p++ - '0');
        return value;
    };
    uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        address = (address << 8) | (number() & 0xFFu);
        if (i < 3) {
            if (*p != '.') {
                address <<= 8 * (3 - i);  // the missing numbers read as 0
                out->address = address;
                return out;
            }
            ++p;
        }
    }
    out->address = address;
    if (*p != ':') return out;
    ++p;
    out->port = static_cast<uint16_t>(number());
    if (*p != ':') return out;
    ++p;
    out->second = static_cast<uint16_t>(number());
    return out;
}

}  // namespace

XQNETWORKADDRESS* XQNetworkAddress_Parse(XQNETWORKADDRESS* out, const char* text) { return Parse(out, text); }

XQNETWORKADDRESS* XQNetworkAddress_ParseWide(XQNETWORKADDRESS* out, const char16_t* text) { return Parse(out, text); }

void XQNetworkAddress_Format(const XQNETWORKADDRESS* address, XQSTRING* builder, bool withAddress, bool withPort,
                             bool withSecond) {
    if (address == nullptr || builder == nullptr) return;
    char text[40];
    int n = 0;
    uint32_t a = address->address;
    if (withAddress)
        n += std::snprintf(text + n, sizeof text - n, "%u.%u.%u.%u", a >> 24, (a >> 16) & 0xFF, (a >> 8) & 0xFF,
                           a & 0xFF);
    if (withPort) n += std::snprintf(text + n, sizeof text - n, ":%u", unsigned(address->port));
    if (withSecond) n += std::snprintf(text + n, sizeof text - n, ":%u", unsigned(address->second));
    if (n > 0) builder->Append8(text, n);
}
