// Fuzz target: every byte a WebSocket receives comes from the server. Fed through a stand-in
// transport in pieces with time-outs between them, any byte sequence must give messages whose
// reads stay inside the caller's buffer and the announced sizes, or a clean failure, never a
// read outside the input or a hang.
//
// Input: a control byte per step (bits 0-5: bytes the transport hands over at most, 0 a time-out;
// bits 6-7: read size class), the step bytes after a zero byte... kept simple: the first byte
// seeds the piece sizes, the rest is the stream.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed of valid frames there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/net/websocket.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

class REPLAY final : public XQWEBSOCKET_PEER {
public:
    REPLAY(const uint8_t* data, size_t size, uint8_t pattern) : data_(data), size_(size), pattern_(pattern) {}
    uint32_t Receive(void* buffer, uint64_t size, uint64_t* count, float) override {
        *count = 0;
        ++calls_;
        // Some calls time out, and the others hand over pieces of varying length.
        if (((pattern_ >> (calls_ % 8)) & 1) != 0 || position_ == size_) return XQWEBSOCKET_TIMEOUT;
        uint64_t piece = 1 + (calls_ * 7 + pattern_) % 97;
        uint64_t n = size;
        if (n > piece) n = piece;
        if (n > size_ - position_) n = size_ - position_;
        std::memcpy(buffer, data_ + position_, n);
        position_ += n;
        *count = n;
        return XQWEBSOCKET_SUCCESS;
    }
    uint32_t Send(const void* data, uint64_t length) override {
        if (data == nullptr || length == 0 || length > 6 + 125) __builtin_trap();  // only pongs go out
        return XQWEBSOCKET_SUCCESS;
    }
    bool Done() const { return position_ == size_; }

private:
    const uint8_t* data_;
    size_t size_;
    uint8_t pattern_;
    uint64_t calls_ = 0;
    size_t position_ = 0;
};

void WriteSeeds(const char* directory) {
    std::string s("\x11", 1);
    s += std::string("\x82\x05hello", 7);
    s += std::string("\x89\x03pin", 5);
    s += std::string("\x82\x7E\x00\x80", 4) + std::string(128, 'x');
    s += std::string("\x82\x00", 2);
    s += std::string(
        "\x02\x02"
        "ab"
        "\x80\x01"
        "c",
        7);
    s += std::string("\x88\x02\x03\xE8", 4);
    XQFuzz_WriteSeed(directory, 0, s.data(), s.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    REPLAY peer(data + 1, size - 1, data[0]);
    XQWEBSOCKET ws(get_global_heap(), nullptr);
    ws.MaxFrameLength = 1 << 16;
    if (XQWebSocket_ConnectPeer(&ws, &peer) != XQWEBSOCKET_SUCCESS) return 0;
    std::vector<uint8_t> buffer(300);
    // Every step either moves the stream on or times out; the input bounds the work.
    for (size_t steps = 0; steps < 4 * size + 64; ++steps) {
        uint64_t messageSize = 0;
        uint32_t r = XQWebSocket_WaitForMessage(&ws, &messageSize, 0.0f);
        if (r == XQWEBSOCKET_TIMEOUT) {
            if (peer.Done()) break;
            continue;
        }
        if (r != XQWEBSOCKET_SUCCESS) break;
        if (messageSize > ws.MaxFrameLength) __builtin_trap();
        uint64_t left = messageSize;
        for (size_t reads = 0; left > 0 && reads < 4 * size + 64; ++reads) {
            uint64_t ask = left < buffer.size() ? left : buffer.size();
            uint64_t count = 0;
            r = XQWebSocket_Read(&ws, buffer.data(), ask, &count, 0.0f);
            if (count > ask) __builtin_trap();
            left -= count;
            if (r != XQWEBSOCKET_SUCCESS && r != XQWEBSOCKET_TIMEOUT) break;
            if (r == XQWEBSOCKET_TIMEOUT && peer.Done() && count == 0) break;
        }
        if (ws.State != XQWEBSOCKET_CONNECTED || (left > 0 && peer.Done())) break;
    }
    return 0;
}
