// Fuzz target: address texts come from settings files and servers. Parsing any text must read
// only the text, and formatting the result with every part and parsing it again must give the
// same address.
//
// Input: the address text (8-bit); the same bytes in pairs as 16-bit text.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes seeds there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/net/network_address.h"
#include "engine/base/net/socket.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        const char* texts[] = {" 10.0.0.1:3074", "192.168.1.5:80:9000", "1. 2..4:", "300.1.1.1:70000"};
        for (int i = 0; i < 4; ++i) XQFuzz_WriteSeed(seeds, i, texts[i], std::strlen(texts[i]));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    XQNETWORKADDRESS a{};
    XQNetworkAddress_Parse(&a, text.c_str());
    std::u16string wide;
    for (size_t i = 0; i + 1 < size; i += 2) wide.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    XQNETWORKADDRESS w{};
    XQNetworkAddress_ParseWide(&w, wide.c_str());

    XQSTRING formatted;
    XQNetworkAddress_Format(&a, &formatted, true, true, true);
    XQNETWORKADDRESS back{};
    XQNetworkAddress_Parse(&back, formatted.GetText8());
    if (back.address != a.address || back.port != a.port || back.second != a.second) __builtin_trap();
    char buffer[28];
    XQNetAddress_Format(&a, buffer, sizeof buffer, 1, 1);
    if (std::strcmp(buffer, formatted.GetText8()) != 0) __builtin_trap();
    return 0;
}
