#include "engine/base/net/network_address.h"

#include <gtest/gtest.h>

#include "engine/base/atomic/string/format.h"
#include "engine/base/stream/string_builder.h"

namespace {

TEST(NetworkAddress, ParsesBlanksMissingNumbersAndPorts) {
    struct Case {
        const char* text;
        uint32_t address;
        uint16_t port, second;
    } cases[] = {
        {" 10.0.0.1:3074", 0x0A000001u, 3074, 0},
        {"192.168.1.5:80:9000", 0xC0A80105u, 80, 9000},
        {"1. 2.3.4", 0x01020304u, 0, 0},
        {"10..1.2", 0x0A000102u, 0, 0},
        {"10.1", 0x0A010000u, 0, 0},
        {"", 0, 0, 0},
        {"300.1.1.1:70000", 0x2C010101u, 4464, 0},  // numbers keep their low bits
        {"1.2.3.4:65536:65537", 0x01020304u, 0, 1},
    };
    for (const Case& c : cases) {
        XQNETWORKADDRESS a{1, 2, 3};
        EXPECT_EQ(XQNetworkAddress_Parse(&a, c.text), &a);
        EXPECT_EQ(a.address, c.address) << c.text;
        EXPECT_EQ(a.port, c.port) << c.text;
        EXPECT_EQ(a.second, c.second) << c.text;
    }
    XQNETWORKADDRESS w{};
    XQNetworkAddress_ParseWide(&w, u"127.0.0.1:8");
    EXPECT_EQ(w.address, 0x7F000001u);
    EXPECT_EQ(w.port, 8);
}

TEST(NetworkAddress, FormatsTheAskedPartsInOrder) {
    XQNETWORKADDRESS a{};
    XQNetworkAddress_Parse(&a, "192.168.1.5:80:9000");
    struct Case {
        const char16_t* format;
        const char* text;
    } cases[] = {
        {u"{0}", "192.168.1.5:80:9000"}, {u"{0:P}", ":80"},   {u"{0:vI}", "192.168.1.5:9000"},
        {u"{0:pi}", "192.168.1.5:80"},   {u"[{0:}]", "[]"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        XQFORMAT_ARGUMENTS<1> args{XQFormatArg(a)};
        XQString_FormatToBuffer8(buffer, sizeof buffer, c.format, args.List());
        EXPECT_STREQ(buffer, c.text);
    }
    XQSTRING text;
    XQNetworkAddress_Format(&a, &text, true, false, true);
    EXPECT_STREQ(text.GetText8(), "192.168.1.5:9000");
}

}  // namespace
