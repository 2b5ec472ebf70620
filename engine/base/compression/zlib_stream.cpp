#include "engine/base/compression/zlib_stream.h"

#include <zlib.h>

#include <cstring>

#include "engine/base/compression/compression.h"
#include "engine/base/compression/zlib_front.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileHash = 0x7E3A1C59u;  // allocation tag of this file
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint64_t kRecordSize = 112;
// A capacity taken from a container header is outside data: the first buffer is at most this
// large and grows with the output.
constexpr uint64_t kFirstBufferLimit = 16u << 20;

z_stream* Z(void* p) { return static_cast<z_stream*>(p); }

uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uInt Clamp32(uint64_t n) { return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(n); }

}  // namespace

XQZLIB_STREAM::~XQZLIB_STREAM() {
    if (Work != nullptr) {
        uint32_t result = 0;
        XQZlibStream_Finish(this, &result);
    }
}

uint64_t XQZLIB_STREAM::Stage(const uint8_t* data, uint64_t length) {
    if (StagedStart != 0) {
        if (StagedLength != 0) std::memmove(Work, Work + StagedStart, StagedLength);
        StagedStart = 0;
    }
    uint64_t room = StagingSize - StagedLength;
    uint64_t n = length < room ? length : room;
    if (n != 0) std::memcpy(Work + StagedLength, data, n);
    StagedLength += n;
    return n;
}

uint32_t XQZLIB_STREAM::StartInflating() {
    const uint8_t* in = Work + StagedStart;
    uint64_t n = StagedLength;
    bool full = StagedLength == StagingSize;
    if (Format == 0 || Format == 1) {
        int32_t found = XQZlib_DetectFormat(in, n, Format == 1) + 1;
        if (found == 2) return full ? XQZLIB_STREAM_MISSING_HEADER : kSuccess;  // not recognised (yet)
        Format = found;
    }
    uint64_t header = 0;
    if (Format == 3) {
        header = 2;
    } else if (Format == 5) {
        header = 16;
    } else if (Format == 4) {
        int64_t length = XQZlib_GzipHeaderLength(in, n);
        if (length == -1) return XQZLIB_STREAM_BAD_GZIP_HEADER;
        if (length == -2) return XQZLIB_STREAM_BAD_GZIP_METHOD;
        if (length == -3) return XQZLIB_STREAM_BAD_HEADER_CRC;
        if (length == 0) return full ? XQZLIB_STREAM_EOF : kSuccess;
        header = static_cast<uint64_t>(length);
    }
    if (n < header) return full ? XQZLIB_STREAM_EOF : kSuccess;
    int magnitude = WindowBits < 0 ? -WindowBits : WindowBits;
    int bits = WindowBits;
    if (Format == 2 || Format == 4) bits = (magnitude == 0 || Format == 4) ? -15 : -magnitude;
    WindowBits = bits;
    z_stream* z = Z(ZStream);
    std::memset(z, 0, sizeof(*z));
    XQZlib_SetHeapAllocator(z, Heap);
    if (inflateInit2_(z, bits, "1.2.6", static_cast<int>(kRecordSize)) != Z_OK) return XQZLIB_STREAM_ZLIB_ERROR;
    if (Format == 5) {
        if (OwnsBuffer && Capacity == 0) {
            Capacity = Be32(in + 4);
            if (Capacity > kFirstBufferLimit) Capacity = kFirstBufferLimit;
        }
        StagedStart += 16;
        StagedLength -= 16;
    } else if (Format == 4) {
        StagedStart += header;
        StagedLength -= header;
    }
    State = INFLATING;
    if (Sink == nullptr && Buffer == nullptr) {
        if (Capacity == 0) Capacity = 65536;
        Buffer = static_cast<uint8_t*>(
            XQHeap_Allocate(Heap ? Heap : get_global_heap(), Capacity, 0, 0, kFileHash, __LINE__, 0));
        if (Buffer == nullptr) return kOutOfMemory;
        OwnsBuffer = true;
    }
    return kSuccess;
}

uint32_t XQZLIB_STREAM::Inflate(const uint8_t* data, uint64_t length, uint64_t* consumed, float timeLimit,
                                bool* progress) {
    z_stream* z = Z(ZStream);
    while (LastCode == Z_OK || LastCode == Z_BUF_ERROR) {
        bool fromStaging = StagedLength > 0;
        if (fromStaging) {
            z->next_in = Work + StagedStart;
            z->avail_in = Clamp32(StagedLength);
        } else {
            z->next_in = const_cast<Bytef*>(data ? data + *consumed : nullptr);
            z->avail_in = data ? Clamp32(length - *consumed) : 0;
        }
        uint8_t* out;
        if (Sink != nullptr) {
            out = Work + HalfSize;
            z->avail_out = Clamp32(HalfSize);
        } else {
            out = Buffer + z->total_out;
            z->avail_out = Clamp32(Capacity - z->total_out);
        }
        z->next_out = out;
        uInt inBefore = z->avail_in, outBefore = z->avail_out;
        int code = (inBefore == 0 && outBefore == 0) ? Z_BUF_ERROR : inflate(z, Z_NO_FLUSH);
        uint64_t usedIn = inBefore - z->avail_in, produced = outBefore - z->avail_out;
        if (fromStaging) {
            StagedStart += usedIn;
            StagedLength -= usedIn;
        } else {
            *consumed += usedIn;
        }
        z->next_in = nullptr;
        z->avail_in = 0;
        if (Format == 4 && produced != 0) Crc = static_cast<uint32_t>(crc32(Crc, out, static_cast<uInt>(produced)));
        if (Sink != nullptr && produced != 0) {
            uint32_t result = 0;
            uint64_t done = 0;
            Sink->Write(&result, out, Sink->GetPosition(), produced, &done, timeLimit);
            if (result != kSuccess || done != produced) return result != kSuccess ? result : XQZLIB_STREAM_ZLIB_ERROR;
        }
        if (usedIn != 0 || produced != 0) *progress = true;
        if (code == Z_STREAM_END) {
            LastCode = Z_STREAM_END;
            State = Format == 4 ? TRAILER : DONE;
            return kSuccess;
        }
        if (code != Z_OK && code != Z_BUF_ERROR) return XQZLIB_STREAM_ZLIB_ERROR;
        LastCode = code;
        if (usedIn == 0 && produced == 0) {
            if (Sink == nullptr && OwnsBuffer && z->total_out == Capacity) {
                if (Capacity >= XQCOMPRESS_MAX_EXPANDED_SIZE) return kOutOfMemory;
                uint64_t grow = Capacity * 2;
                if (grow > XQCOMPRESS_MAX_EXPANDED_SIZE) grow = XQCOMPRESS_MAX_EXPANDED_SIZE;
                void* bigger =
                    XQHeap_Reallocate(Heap ? Heap : get_global_heap(), Buffer, grow, 0, 0, kFileHash, __LINE__, 0);
                if (bigger == nullptr) return kOutOfMemory;
                Buffer = static_cast<uint8_t*>(bigger);
                Capacity = grow;
                LastCode = Z_OK;
                continue;
            }
            break;
        }
    }
    return kSuccess;
}

uint32_t XQZLIB_STREAM::ReadTrailer() {
    if (StagedLength < 8) return kSuccess;
    const uint8_t* t = Work + StagedStart;
    if (Le32(t) != Crc) return XQZLIB_STREAM_BAD_TRAILER_CRC;
    if (Le32(t + 4) != static_cast<uint32_t>(Z(ZStream)->total_out)) return XQZLIB_STREAM_BAD_TRAILER_SIZE;
    StagedStart += 8;
    StagedLength -= 8;
    State = DONE;
    return kSuccess;
}

uint32_t* XQZLIB_STREAM::Write(uint32_t* result, const void* source, uint64_t, uint64_t count, uint64_t* done,
                               float timeLimit) {
    const uint8_t* data = static_cast<const uint8_t*>(source);
    if (data == nullptr) count = 0;
    uint64_t consumed = 0;
    uint32_t r = kSuccess;
    if (Work == nullptr || State == IDLE) {
        if (done) *done = 0;
        *result = XQZLIB_STREAM_NOT_BEGUN;
        return result;
    }
    for (;;) {
        bool progress = false;
        if (State == HEADER) {
            uint64_t n = Stage(data + consumed, count - consumed);
            consumed += n;
            progress |= n != 0;
            r = StartInflating();
            if (r != kSuccess || State == HEADER) break;
        }
        if (State == INFLATING) {
            if (StagedLength > 0 && consumed < count) {
                uint64_t n = Stage(data + consumed, count - consumed);
                consumed += n;
                progress |= n != 0;
            }
            r = Inflate(data, count, &consumed, timeLimit, &progress);
            if (r != kSuccess) break;
        }
        if (State == TRAILER) {
            uint64_t need = StagedLength < 8 ? 8 - StagedLength : 0;
            uint64_t take = count - consumed < need ? count - consumed : need;
            uint64_t n = Stage(data + consumed, take);
            consumed += n;
            progress |= n != 0;
            r = ReadTrailer();
            if (r != kSuccess) break;
            progress |= State == DONE;
        }
        if (State == DONE || !progress) break;
    }
    // Input zlib could not take now is kept and counted as consumed, so it is not handed in twice.
    if (r == kSuccess && State == INFLATING && consumed < count) consumed += Stage(data + consumed, count - consumed);
    if (r != kSuccess) LastCode = -1;
    if (done) *done = consumed;
    *result = r;
    return result;
}

uint32_t XQZlibStream_Begin(XQZLIB_STREAM* s, XQSTREAM* sink, void** bufferOut, uint64_t* sizeOut, int32_t format,
                            int32_t windowBits, uint64_t workSize) {
    if (s->Work != nullptr) {
        uint32_t ignored = 0;
        XQZlibStream_Finish(s, &ignored);
    }
    s->BufferOut = bufferOut;
    s->SizeOut = sizeOut;
    s->Buffer = bufferOut ? static_cast<uint8_t*>(*bufferOut) : nullptr;
    s->Capacity = (s->Buffer && sizeOut) ? *sizeOut : 0;
    s->OwnsBuffer = s->Buffer == nullptr;
    workSize &= ~uint64_t(15);
    if (workSize <= kRecordSize) return kOutOfMemory;
    s->Work = static_cast<uint8_t*>(
        XQHeap_Allocate(s->Heap ? s->Heap : get_global_heap(), workSize, 16, 0, kFileHash, __LINE__, 0));
    if (s->Work == nullptr) return kOutOfMemory;
    s->ZStream = s->Work + workSize - kRecordSize;
    std::memset(s->ZStream, 0, kRecordSize);
    uint64_t usable = workSize - kRecordSize;
    s->Sink = sink;
    s->HalfSize = sink ? usable / 2 : usable;
    s->StagingSize = s->HalfSize;
    s->StagedStart = s->StagedLength = 0;
    s->State = XQZLIB_STREAM::HEADER;
    s->Crc = 0;
    s->LastCode = 0;
    s->Format = format;
    s->WindowBits = windowBits;
    return kSuccess;
}

uint32_t XQZlibStream_Finish(XQZLIB_STREAM* s, uint32_t* result) {
    if (s->Work == nullptr) {
        *result = XQZLIB_STREAM_NOT_BEGUN;
        return *result;
    }
    z_stream* z = Z(s->ZStream);
    uint64_t size = 0;
    uint32_t r;
    if (s->State < XQZLIB_STREAM::INFLATING) {
        r = XQZLIB_STREAM_MISSING_HEADER;
    } else {
        uint64_t total = z->total_out;
        int end = inflateEnd(z);
        if (s->State == XQZLIB_STREAM::DONE && end == Z_OK) {
            r = kSuccess;
            size = total;
        } else {
            r = XQZLIB_STREAM_ZLIB_ERROR;
        }
    }
    if (s->OwnsBuffer && s->Buffer != nullptr) {
        if (size == 0) {
            XQHeap_FreeEx(s->Buffer, kFileHash, __LINE__);
            s->Buffer = nullptr;
        } else {
            void* shrunk =
                XQHeap_Reallocate(s->Heap ? s->Heap : get_global_heap(), s->Buffer, size, 0, 0, kFileHash, __LINE__, 0);
            if (shrunk != nullptr) s->Buffer = static_cast<uint8_t*>(shrunk);
        }
    }
    if (s->BufferOut) *s->BufferOut = s->Sink ? *s->BufferOut : s->Buffer;
    if (s->SizeOut) *s->SizeOut = size;
    XQHeap_FreeEx(s->Work, kFileHash, __LINE__);
    s->Work = nullptr;
    s->ZStream = nullptr;
    s->Buffer = nullptr;
    s->Capacity = 0;
    s->OwnsBuffer = false;
    s->State = XQZLIB_STREAM::IDLE;
    *result = r;
    return r;
}
