#include "engine/base/diagnostics/gzip_batch.h"

#include <zlib.h>

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqgzip_batch");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kStreamFailed = XQHash_Const8("STREAM_FAILED");
// Input handed to deflate in one call (its counters are 32-bit).
constexpr uint64_t kMostPerCall = 1u << 30;

void* HeapAlloc(XQHEAPINTERFACE* heap, uint64_t size, int line) {
    return XQHeap_Allocate(heap, size, 16, 0, kFileTag, line, 0);
}

voidpf ZAlloc(voidpf opaque, uInt items, uInt size) {
    return HeapAlloc(static_cast<XQHEAPINTERFACE*>(opaque), static_cast<uint64_t>(items) * size, __LINE__);
}
void ZFree(voidpf, voidpf block) { XQHeap_Free(block); }

}  // namespace

struct XQGZIP_BATCH::STREAM {
    z_stream z;
};

XQGZIP_BATCH::XQGZIP_BATCH(XQHEAPINTERFACE* heap) : heap_(heap) {}

XQGZIP_BATCH::~XQGZIP_BATCH() {
    Close();
    XQHeap_Free(output_);
}

bool XQGZIP_BATCH::Open() {
    Close();
    stream_ = static_cast<STREAM*>(HeapAlloc(heap_, sizeof(STREAM), __LINE__));
    if (stream_ == nullptr) return false;
    std::memset(stream_, 0, sizeof(STREAM));
    stream_->z.zalloc = ZAlloc;
    stream_->z.zfree = ZFree;
    stream_->z.opaque = heap_;
    // Window bits 15 + 16: a gzip member with header and trailer.
    if (deflateInit2(&stream_->z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        XQHeap_Free(stream_);
        stream_ = nullptr;
        return false;
    }
    open_ = 1;
    return true;
}

void XQGZIP_BATCH::Close() {
    if (stream_ != nullptr) {
        if (open_) deflateEnd(&stream_->z);
        XQHeap_Free(stream_);
        stream_ = nullptr;
    }
    open_ = 0;
}

// Runs the compressor over the pending input (Z_NO_FLUSH) or finishes the member, appending
// every produced byte to the output.
uint32_t XQGZIP_BATCH::Run(bool finish) {
    z_stream& z = stream_->z;
    for (;;) {
        if (outputCapacity_ - outputSize_ < 256) {
            uint64_t capacity = outputCapacity_ < FRESH_OUTPUT_BYTES ? FRESH_OUTPUT_BYTES : outputCapacity_ * 2;
            char* grown = static_cast<char*>(HeapAlloc(heap_, capacity, __LINE__));
            if (grown == nullptr) return kOutOfMemory;
            if (outputSize_ != 0) std::memcpy(grown, output_, outputSize_);
            XQHeap_Free(output_);
            output_ = grown;
            outputCapacity_ = capacity;
        }
        uint64_t room = outputCapacity_ - outputSize_;
        if (room > kMostPerCall) room = kMostPerCall;
        z.next_out = reinterpret_cast<Bytef*>(output_ + outputSize_);
        z.avail_out = static_cast<uInt>(room);
        int status = deflate(&z, finish ? Z_FINISH : Z_NO_FLUSH);
        outputSize_ += room - z.avail_out;
        if (status == Z_STREAM_ERROR) return kStreamFailed;
        if (finish) {
            if (status == Z_STREAM_END) return kSuccess;
        } else if (z.avail_in == 0 && z.avail_out != 0) {
            return kSuccess;
        }
    }
}

uint32_t XQGZIP_BATCH::Write(const void* data, uint64_t length, uint64_t* consumed) {
    *consumed = 0;
    if (!open_ || stream_ == nullptr) return kStreamFailed;
    const char* at = static_cast<const char*>(data);
    uint64_t left = length;
    do {
        uint64_t part = left < kMostPerCall ? left : kMostPerCall;
        stream_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(at));
        stream_->z.avail_in = static_cast<uInt>(part);
        uint32_t status = Run(false);
        if (status != kSuccess) return status;
        at += part;
        left -= part;
    } while (left != 0);
    *consumed = length;
    return kSuccess;
}

void XQGZIP_BATCH::Finish(char** block, uint64_t* size) {
    *block = nullptr;
    *size = 0;
    uint32_t finished = kStreamFailed;
    if (open_ && stream_ != nullptr) {
        stream_->z.next_in = nullptr;
        stream_->z.avail_in = 0;
        finished = Run(true);
    }
    Close();
    if (finished == kSuccess) {
        *block = output_;
        *size = outputSize_;
    } else {
        XQHeap_Free(output_);
    }
    output_ = static_cast<char*>(HeapAlloc(heap_, FRESH_OUTPUT_BYTES, __LINE__));
    outputCapacity_ = output_ != nullptr ? FRESH_OUTPUT_BYTES : 0;
    outputSize_ = 0;
    Open();
}
