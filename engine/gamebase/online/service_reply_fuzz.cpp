// Fuzz target: service replies are outside input. A reply of either packet format, with the
// size header it announces, goes through the request's receive stream and its decoding exactly
// as a transfer would deliver it: in pieces, with an announced size that may be larger or
// smaller than what arrives. The request must end with a result, never read or write outside
// its buffer, and never allocate beyond the manager's reply bound.
//
// Input: byte 0 bit 0 selects the binary field-list format (else JSON), bit 1 an HTTP status of
// 404 instead of 200; bytes 1-4 the announced size (little-endian); byte 5 the piece length
// (0 means 1); the rest is the reply body.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/net/http.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/http_header_list.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/service_request.h"

namespace {

int64_t Ticks() { return 1; }
double PerTick() { return 1e-6; }
const XQONLINE_TIMER kTimer{Ticks, PerTick};
XQHTTP* g_http = nullptr;
XQONLINE_SERVICE_MANAGER* g_manager = nullptr;

class SINK : public XQONLINE_SERVICE_REQUEST::CALLBACK {
public:
    using CALLBACK::CALLBACK;
    uint32_t* ReceiveCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*, const void*, uint64_t) override {
        *result = XQONLINE_SUCCESS;
        return result;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    XQAssert_GetStandardErrorLog()->Unlink();
    g_http = new XQHTTP(get_global_heap(), "fuzz", 1);
    g_manager = new XQONLINE_SERVICE_MANAGER(&kTimer, XQSystem(), g_http, get_global_heap(), nullptr);
    g_manager->Logging = false;
    g_manager->MaxReplyBytes = 1 << 20;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    uint32_t format = (data[0] & 1) ? XQONLINE_FORMAT_FIELDLIST : XQONLINE_FORMAT_JSON;
    uint32_t announced = 0;
    std::memcpy(&announced, data + 1, 4);
    size_t piece = data[5] != 0 ? data[5] : 1;
    const uint8_t* body = data + 6;
    size_t length = size - 6;

    XQONLINE_SERVICE_REQUEST* request = nullptr;
    uint32_t r = 0;
    g_manager->CreateRequest(&r, &request, 0, "http://127.0.0.1:9/", 0, "POST", format);
    if (request == nullptr) return 0;
    SINK sink(g_manager);
    request->Callback = &sink;
    sink.PendingId.store(request->RequestId);

    XQHTTP::REQUEST transfer(g_http, 0, "http://127.0.0.1:9/");
    transfer.Status = (data[0] & 2) ? 404 : 200;
    char header[96];
    std::snprintf(header, sizeof header, "HTTP/1.1 %u X\r\n%s: %u\r\n\r\n", transfer.Status,
                  format == XQONLINE_FORMAT_JSON ? "Content-Length" : "XQFIELDLIST_SIZE", announced);
    transfer.ParseHeaders(&r, header);
    uint32_t told = 0;
    request->OnReplyHeaders(&told, &transfer);
    if (told == XQONLINE_SUCCESS) {
        for (size_t at = 0; at < length; at += piece) {
            size_t n = length - at < piece ? length - at : piece;
            uint64_t done = 0;
            request->Receive.Write(&r, body + at, at, n, &done, 1.0f);
        }
    } else {
        request->Abort(&r, told);
    }
    if (transfer.ResponseHeaders != nullptr) {
        transfer.ResponseHeaders->~XQHTTP_HEADER_LIST();
        XQHeap_Free(transfer.ResponseHeaders);
        transfer.ResponseHeaders = nullptr;
    }
    request->Http.HttpStatus = transfer.Status;
    request->Stop(&r);
    return 0;
}
