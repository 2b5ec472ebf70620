// Fuzz target: URL texts and upgrade replies come from callers and servers. Splitting any URL
// must give pointers in order inside the text, and the upgrade request built from it must fit or
// be refused; judging any reply must give "SUCCESS" only with the right accept key.
//
// Input: a URL text, a zero byte, then the reply text.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed of a valid URL and reply there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/heap/heap.h"
#include "engine/base/net/url.h"
#include "engine/base/net/websocket.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

constexpr char kKey[] = "dGhlIHNhbXBsZSBub25jZQ==";

void WriteSeeds(const char* directory) {
    char accept[29];
    XQWebSocket_AcceptKey(kKey, accept);
    std::string seed = std::string("ws://host:8080/chat?room=1") + '\0' +
                       "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Accept: " +
                       accept + "\r\n\r\n";
    XQFuzz_WriteSeed(directory, 0, seed.data(), seed.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string parts[2];
    XQFuzz_SplitAtZeros(data, size, parts, 2);
    const std::string& url = parts[0];
    XQURL_PARTS p;
    XQUrl_Split(&p, url.c_str());
    const char* end = url.c_str() + url.size();
    const char* order[] = {p.Text,      p.SchemeBegin, p.SchemeEnd, p.HostBegin, p.HostEnd,
                           p.PortBegin, p.PortEnd,     p.PathBegin, p.PathEnd,   p.QueryBegin};
    for (int i = 1; i < 10; ++i)
        if (order[i] < order[i - 1] || order[i] > end) __builtin_trap();
    (void)XQUrl_GetPort(&p);

    XQWEBSOCKET ws(get_global_heap(), nullptr);
    char request[1024];
    uint64_t length = XQWebSocket_BuildUpgradeRequest(&ws, &p, request, sizeof request);
    if (length >= sizeof request || (length > 0 && std::strlen(request) != length)) __builtin_trap();

    std::strcpy(ws.Key, kKey);
    uint32_t detail = 0;
    uint32_t r = XQWebSocket_ParseUpgradeReply(&ws, parts[1].c_str(), &detail);
    if (r == XQWEBSOCKET_SUCCESS) {
        char accept[29];
        XQWebSocket_AcceptKey(kKey, accept);
        if (std::strstr(parts[1].c_str(), accept) == nullptr) __builtin_trap();
    }
    return 0;
}
