// Fuzz target: the response header parser takes any raw header block and must build a header
// list (or record why it stopped) without reading past the text; the header readers built on
// the list (content length, range total) answer for any value.
//
// Input: the raw header text (a zero byte ends it, as the transport's text ends).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/heap/heap.h"
#include "engine/base/net/http.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/http_header_list.h"

namespace {

XQHTTP* g_client = nullptr;

void WriteSeeds(const char* directory) {
    const char* seeds[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: 12\r\nContent-Encoding: gzip\r\n\r\n",
        "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-5/100\r\nConnection: close\r\n",
        "HTTP/1.1 503 Service Unavailable\r\nRetry-After: Fri, 31 Dec 2199 23:59:59 GMT\r\nX-Empty:\r\nNext: v\r\n",
        "HTTP/1.0 404 Not Found\r\n:novalue\r\n",
    };
    int n = 0;
    for (const char* seed : seeds) XQFuzz_WriteSeed(directory, n++, seed, std::strlen(seed));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    g_client = new XQHTTP(get_global_heap(), "fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    XQHTTP::REQUEST request(g_client, 0, "http://fuzz.test/");
    uint32_t result = 0;
    request.ParseHeaders(&result, text.c_str());
    if (request.ResponseHeaders != nullptr) {
        for (XQHTTP_HEADER* h = request.ResponseHeaders->First(); h != nullptr; h = request.ResponseHeaders->Next(h)) {
            if (std::strlen(h->name) == 0 || std::strlen(h->value) == 0) std::abort();
        }
        (void)request.GetContentLength();
        (void)request.GetContentRangeTotal();
        request.ResponseHeaders->~XQHTTP_HEADER_LIST();
        XQHeap_Free(request.ResponseHeaders);
        request.ResponseHeaders = nullptr;
    }
    return 0;
}
