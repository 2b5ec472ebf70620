// PNG reading, pixel conversion, filtering and writing.
#include "engine/graphics/dds/png_image.h"

#include <zlib.h>

#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/compression/zlib_front.h"
#include "engine/base/heap/heap.h"
#include "engine/base/math/fast_math.h"
#include "engine/base/stream/stream.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/graphics/dds/png_image.cpp");
constexpr uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint32_t kIHDR = XQPng_ChunkType("IHDR");
constexpr uint32_t kIDAT = XQPng_ChunkType("IDAT");
constexpr uint32_t kIEND = XQPng_ChunkType("IEND");
constexpr uint32_t kPLTE = XQPng_ChunkType("PLTE");
constexpr uint32_t kTRNS = XQPng_ChunkType("tRNS");
constexpr uint32_t kTEXT = XQPng_ChunkType("tEXt");
constexpr uint32_t kGAMA = XQPng_ChunkType("gAMA");
constexpr uint32_t kSRGB = XQPng_ChunkType("sRGB");
// Deflate cannot expand a byte of input into more than about 1032 bytes of output: image data
// larger than that many times the bytes left in a stream of known size cannot be in it.
constexpr uint64_t kDeflateMaxRatio = 1032;
constexpr uint64_t kRawLimit = 1ull << 30;

struct Pass {
    uint32_t x0, y0, dx, dy;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kPlain = {0, 0, 1, 1};

uint32_t ReadBe32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void WriteBe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

uint32_t ChannelCount(uint32_t colourType) {
    switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

// The layout of an image: bits per pixel and the passes with their sizes.
struct Layout {
    uint32_t width = 0, height = 0, depth = 0, colourType = 0, channels = 0;
    uint64_t bitsPerPixel = 0;
    int passCount = 0;
    Pass passes[7] = {};
    uint64_t passWidth[7] = {}, passHeight[7] = {}, rowBytes[7] = {};  // rowBytes includes the type byte
    uint64_t rawSize = 0;

    explicit Layout(const uint8_t* header) {
        width = ReadBe32(header);
        height = ReadBe32(header + 4);
        depth = header[8];
        colourType = header[9];
        channels = ChannelCount(colourType);
        bitsPerPixel = static_cast<uint64_t>(channels) * depth;
        bool interlaced = header[12] != 0;
        passCount = interlaced ? 7 : 1;
        for (int p = 0; p < passCount; ++p) {
            passes[p] = interlaced ? kAdam7[p] : kPlain;
            const Pass& pass = passes[p];
            passWidth[p] = (static_cast<uint64_t>(width) + pass.dx - 1 - pass.x0) / pass.dx;
            passHeight[p] = (static_cast<uint64_t>(height) + pass.dy - 1 - pass.y0) / pass.dy;
            if (width <= pass.x0) passWidth[p] = 0;
            if (height <= pass.y0) passHeight[p] = 0;
            rowBytes[p] = (bitsPerPixel * passWidth[p] + 7) / 8 + 1;
            if (passWidth[p] != 0 && passHeight[p] != 0) {
                rawSize += passHeight[p] * rowBytes[p];
            }
        }
    }
    bool Empty(int p) const { return passWidth[p] == 0 || passHeight[p] == 0; }
};

// Reads `bits` (1-57) bits most significant first starting at bit `bit` of `row`.
inline uint64_t ReadSample(const uint8_t* row, uint64_t bit, uint32_t bits) {
    if (bits == 8) return row[bit >> 3];
    if (bits == 16) {
        const uint8_t* p = row + (bit >> 3);
        return (static_cast<uint64_t>(p[0]) << 8) | p[1];
    }
    uint64_t value = 0;
    uint32_t need = bits;
    const uint8_t* p = row + (bit >> 3);
    uint32_t offset = static_cast<uint32_t>(bit & 7);
    while (need > 0) {
        uint32_t take = 8 - offset < need ? 8 - offset : need;
        uint32_t byte = *p;
        uint32_t part = (byte >> (8 - offset - take)) & ((1u << take) - 1);
        value = (value << take) | part;
        need -= take;
        offset = 0;
        ++p;
    }
    return value;
}

inline void WriteSample(uint8_t* row, uint64_t bit, uint32_t bits, uint64_t value) {
    uint8_t* p = row + (bit >> 3);
    uint32_t offset = static_cast<uint32_t>(bit & 7);
    uint32_t left = bits;
    while (left > 0) {
        uint32_t take = 8 - offset < left ? 8 - offset : left;
        uint32_t part = static_cast<uint32_t>((value >> (left - take)) & ((1u << take) - 1));
        uint32_t shift = 8 - offset - take;
        uint32_t mask = ((1u << take) - 1) << shift;
        *p = static_cast<uint8_t>((*p & ~mask) | (part << shift));
        left -= take;
        offset = 0;
        ++p;
    }
}

// v of a `depth`-bit sample scaled to 0..255, rounded half up.
inline uint8_t ToByte(uint64_t v, uint32_t depth) {
    if (depth == 8) return static_cast<uint8_t>(v);
    uint64_t m = (depth >= 64) ? ~0ull : ((1ull << depth) - 1);
    if (depth <= 32) return static_cast<uint8_t>((v * 510 + m) / (2 * m));
    long double scaled = static_cast<long double>(v) * 255.0L / static_cast<long double>(m) + 0.5L;
    return static_cast<uint8_t>(std::floor(scaled));
}

inline uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = p > a ? p - a : a - p;
    int pb = p > b ? p - b : b - p;
    int pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    if (pb <= pc) return static_cast<uint8_t>(b);
    return static_cast<uint8_t>(c);
}

// The header test on the first 33 bytes.
int HeaderTest(const uint8_t* b, int lenient) {
    if (std::memcmp(b, kSignature, 8) != 0 || ReadBe32(b + 12) != kIHDR) return 0;
    uint32_t length = ReadBe32(b + 8);
    const uint8_t* h = b + 16;
    if (lenient == 0) {
        if (length != 13) return 0;
        if (XQPng_Crc32(0, b + 12, 17) != ReadBe32(b + 29)) return 0;
        if (h[10] != 0 || h[11] != 0 || h[12] > 1) return 0;
    } else if (length < 13) {
        return 0;
    }
    uint32_t colourType = h[9];
    if (colourType != 0 && colourType != 2 && colourType != 3 && colourType != 4 && colourType != 6) return 0;
    uint32_t depth = h[8];
    if (depth < 1 || depth > 57) return 0;
    int64_t width = static_cast<int32_t>(ReadBe32(h));
    int64_t height = static_cast<int32_t>(ReadBe32(h + 4));
    if (width <= 0 || height <= 0) return 0;
    int64_t bpp = static_cast<int64_t>(ChannelCount(colourType)) * depth;
    int64_t rowBytes = (bpp * width + 7) / 8;
    // rowBytes < 2^39 and height < 2^31: compare by division so nothing overflows.
    if (rowBytes > 0x7FFFFFFF / height) return 0;
    return 1;
}

void* Allocate(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment, int line) {
    return XQHeap_Allocate(heap, size, alignment, 0, kFileHash, line, 0);
}

// Stream helpers at the current position.
uint64_t ReadHere(XQSTREAM* stream, void* destination, uint64_t count) {
    uint32_t result = 0;
    uint64_t done = 0;
    uint64_t position = stream->GetPosition();
    stream->Read(&result, destination, position, count, &done, 3.402823466e38f);
    if (done > count) done = count;
    stream->Seek(position + done);
    return done;
}

bool WriteAll(XQSTREAM* stream, const void* source, uint64_t count) {
    uint32_t result = 0;
    uint64_t done = 0;
    uint64_t position = stream->GetPosition();
    stream->Write(&result, source, position, count, &done, 3.402823466e38f);
    if (done > count) done = count;
    stream->Seek(position + done);
    return done == count;
}

bool WriteChunk(XQSTREAM* stream, uint32_t type, const uint8_t* data, uint32_t length) {
    uint8_t head[8];
    WriteBe32(head, length);
    WriteBe32(head + 4, type);
    uint32_t crc = XQPng_Crc32(0, head + 4, 4);
    crc = XQPng_Crc32(crc, data, length);
    uint8_t tail[4];
    WriteBe32(tail, crc);
    return WriteAll(stream, head, 8) && (length == 0 || WriteAll(stream, data, length)) && WriteAll(stream, tail, 4);
}

float SrgbToLinear(float c) {
    if (c > 0.040449936f) return XQMath_PowApprox(c * 0.9478673f + 0.0521327f, 2.4f);
    return c * 0.07739938f;
}

}  // namespace

uint32_t XQPng_Crc32(uint32_t crc, const void* bytes, uint64_t count) {
    uint32_t reg = ~crc;
    XQCrc32_Update(&reg, bytes, count);
    return ~reg;
}

int XQPng_IsPngData(const void* buffer, uint64_t size, int lenient) {
    if (buffer == nullptr || size < 33) return 0;
    return HeaderTest(static_cast<const uint8_t*>(buffer), lenient);
}

int XQPng_IsPngStream(XQSTREAM* stream, int lenient, int plainRead) {
    if (stream == nullptr) return 0;
    uint8_t head[33];
    uint64_t got = 0;
    if (plainRead != 0) {
        got = ReadHere(stream, head, 33);
    } else {
        uint32_t result = 0;
        stream->Read(&result, head, stream->GetPosition(), 33, &got, 3.402823466e38f);
    }
    return got >= 33 ? HeaderTest(head, lenient) : 0;
}

uint32_t XQPNG_IMAGE::GetChunkLength(const uint8_t* chunk) { return ReadBe32(chunk); }

uint32_t XQPNG_IMAGE::GetChunkTypeOf(const uint8_t* chunk) { return ReadBe32(chunk + 4); }

uint8_t* XQPNG_IMAGE::FindChunk(uint32_t type) const {
    for (int32_t i = 0; i < ChunkCount; ++i) {
        if (GetChunkTypeOf(Chunks[i]) == type) return Chunks[i];
    }
    return nullptr;
}

uint32_t XQPNG_IMAGE::GetWidth() const { return ChunkCount > 0 ? ReadBe32(Chunks[0] + 8) : 0; }
uint32_t XQPNG_IMAGE::GetHeight() const { return ChunkCount > 0 ? ReadBe32(Chunks[0] + 12) : 0; }
uint32_t XQPNG_IMAGE::GetBitDepth() const { return ChunkCount > 0 ? Chunks[0][16] : 0; }
uint32_t XQPNG_IMAGE::GetColourType() const { return ChunkCount > 0 ? Chunks[0][17] : 0; }
uint32_t XQPNG_IMAGE::GetInterlace() const { return ChunkCount > 0 ? Chunks[0][20] : 0; }

void XQPNG_IMAGE::Clear() {
    for (int32_t i = 0; i < ChunkCount; ++i) XQHeap_FreeEx(Chunks[i], kFileHash, __LINE__);
    if (Chunks != nullptr) XQHeap_FreeEx(Chunks, kFileHash, __LINE__);
    if (Raw != nullptr) XQHeap_FreeEx(Raw, kFileHash, __LINE__);
    XQHEAPINTERFACE* heap = Heap;
    *this = XQPNG_IMAGE{};
    Heap = heap;
}

uint8_t* XQPNG_IMAGE::AddChunk(uint32_t type, uint32_t length) {
    if (length > 0x7FFFFFFFu) return nullptr;
    XQHEAPINTERFACE* heap = Heap ? Heap : get_global_heap();
    uint8_t* chunk = static_cast<uint8_t*>(Allocate(heap, static_cast<uint64_t>(length) + 12, 0, __LINE__));
    if (chunk == nullptr) return nullptr;
    WriteBe32(chunk, length);
    WriteBe32(chunk + 4, type);
    std::memset(chunk + 8 + length, 0, 4);
    uint64_t capacity = 8;
    while (capacity <= static_cast<uint64_t>(ChunkCount)) capacity *= 2;
    uint8_t** grown = static_cast<uint8_t**>(
        XQHeap_Reallocate(heap, Chunks, capacity * sizeof(uint8_t*), 0, 0, kFileHash, __LINE__, 0));
    if (grown == nullptr) {
        XQHeap_FreeEx(chunk, kFileHash, __LINE__);
        return nullptr;
    }
    Chunks = grown;
    Chunks[ChunkCount++] = chunk;
    if (type == kPLTE) Plte = chunk;
    if (type == kTRNS) Trns = chunk;
    return chunk;
}

int XQPNG_IMAGE::RemoveChunkAt(int32_t index) {
    if (index < 0 || index >= ChunkCount) return 0;
    uint8_t* chunk = Chunks[index];
    for (int32_t i = index; i + 1 < ChunkCount; ++i) Chunks[i] = Chunks[i + 1];
    --ChunkCount;
    if (chunk == Plte) Plte = nullptr;
    if (chunk == Trns) Trns = nullptr;
    XQHeap_FreeEx(chunk, kFileHash, __LINE__);
    return 1;
}

int XQPNG_IMAGE::RemoveChunk(uint32_t type) {
    for (int32_t i = 0; i < ChunkCount; ++i) {
        if (GetChunkTypeOf(Chunks[i]) == type) return RemoveChunkAt(i);
    }
    return 0;
}

int XQPNG_IMAGE::SetHeader(const uint8_t* header) {
    if (header == nullptr) return 0;
    if (ChunkCount == 0 && AddChunk(kIHDR, 13) == nullptr) return 0;
    if (GetChunkLength(Chunks[0]) < 13) return 0;
    std::memcpy(Chunks[0] + 8, header, 13);
    Layout layout(header);
    RowSize = static_cast<int32_t>((layout.bitsPerPixel * layout.width + 7) / 8 + 1);
    if (layout.rawSize > kRawLimit) {
        Clear();
        return 0;
    }
    if (layout.rawSize != RawSize || Raw == nullptr) {
        XQHEAPINTERFACE* heap = Heap ? Heap : get_global_heap();
        uint64_t size = layout.rawSize ? layout.rawSize : 1;
        uint8_t* raw = static_cast<uint8_t*>(XQHeap_Reallocate(heap, Raw, size, 16, 0, kFileHash, __LINE__, 0));
        if (raw == nullptr) {
            Clear();
            return 0;
        }
        uint64_t old = Raw ? RawSize : 0;
        if (size > old) std::memset(raw + old, 0, size - old);
        Raw = raw;
        RawSize = layout.rawSize;
    }
    return 1;
}

int XQPNG_IMAGE::ReadMemory(const void* bytes, uint64_t size, int lenient) {
    XQSTRING view;
    view.Attach(const_cast<void*>(bytes), size, 0, false, true, 1, false);
    return Read(&view, lenient);
}

int XQPNG_IMAGE::Read(XQSTREAM* stream, int lenient) {
    Clear();
    if (stream == nullptr) return 0;
    uint8_t head[33];
    if (ReadHere(stream, head, 33) != 33 || HeaderTest(head, lenient) == 0) return 0;
    // The pixel data must be able to come from what is left of a stream of known size.
    uint64_t streamSize = stream->GetSize();
    uint64_t position = stream->GetPosition();
    if (streamSize != 0 && streamSize >= position) {
        Layout layout(head + 16);
        if (layout.rawSize > (streamSize - position) * kDeflateMaxRatio + 1024) return 0;
    }
    if (SetHeader(head + 16) == 0) return 0;
    std::memset(Raw, 0, RawSize ? RawSize : 1);
    XQHEAPINTERFACE* heap = Heap ? Heap : get_global_heap();
    auto* inflater = static_cast<XQZLIB_INFLATER*>(Allocate(heap, sizeof(XQZLIB_INFLATER), 8, __LINE__));
    if (inflater == nullptr) return 0;
    if (inflater->Init(Raw, RawSize, nullptr, 0, 15) == 0) {
        XQHeap_FreeEx(inflater, kFileHash, __LINE__);
        return 0;
    }
    z_stream* z = reinterpret_cast<z_stream*>(inflater->Stream);
    bool failed = false;
    bool inflateBroken = false;
    uint8_t* buffer = nullptr;
    uint64_t bufferSize = 0;
    for (;;) {
        uint8_t chunkHead[8];
        if (ReadHere(stream, chunkHead, 8) != 8) {
            failed = true;
            break;
        }
        uint32_t length = ReadBe32(chunkHead);
        uint32_t type = ReadBe32(chunkHead + 4);
        if (type == kIEND) {
            if (length != 0 && lenient == 0) failed = true;
            break;
        }
        // A length beyond the format's limit, or beyond what the stream still holds, is refused
        // before anything is allocated for it.
        uint64_t left = stream->GetSize();
        uint64_t at = stream->GetPosition();
        if (length > 0x7FFFFFFFu || (left != 0 && (left < at || static_cast<uint64_t>(length) + 4 > left - at))) {
            failed = true;
            break;
        }
        uint64_t need = static_cast<uint64_t>(length) + 12;
        if (bufferSize < need) {
            uint64_t grown = 1024;
            while (grown <= need - 1) grown *= 2;
            if (buffer) XQHeap_FreeEx(buffer, kFileHash, __LINE__);
            buffer = static_cast<uint8_t*>(Allocate(heap, grown, 0, __LINE__));
            bufferSize = buffer ? grown : 0;
            if (buffer == nullptr) {
                failed = true;
                break;
            }
        }
        std::memcpy(buffer, chunkHead, 8);
        if (ReadHere(stream, buffer + 8, static_cast<uint64_t>(length) + 4) != static_cast<uint64_t>(length) + 4) {
            failed = true;
            break;
        }
        if (lenient == 0 &&
            XQPng_Crc32(0, buffer + 4, static_cast<uint64_t>(length) + 4) != ReadBe32(buffer + 8 + length)) {
            failed = true;
            break;
        }
        if (type == kIHDR) {
            if (lenient == 0) failed = true;
            break;
        }
        if (type == kIDAT) {
            if (inflateBroken) {
                continue;
            }
            inflater->SetInput(buffer + 8, length);
            int ok = inflater->Step(false);
            if (ok == 0 && inflater->Status != Z_BUF_ERROR) {
                // Broken deflate data: the rest of the image data is not used.
                inflateBroken = true;
                if (lenient == 0) failed = true;
            }
            if (lenient == 0 && z->avail_in != 0) failed = true;
            continue;
        }
        uint8_t* chunk = AddChunk(type, length);
        if (chunk == nullptr) {
            failed = true;
            continue;
        }
        std::memcpy(chunk + 8, buffer + 8, static_cast<uint64_t>(length) + 4);
    }
    int finished = inflateBroken ? 0 : inflater->End(true);
    if (inflateBroken) inflater->End(false);
    if (lenient == 0 && (finished == 0 || z->avail_in != 0 || z->avail_out != 0)) failed = true;
    XQHeap_FreeEx(inflater, kFileHash, __LINE__);
    if (buffer) XQHeap_FreeEx(buffer, kFileHash, __LINE__);
    Filtered = 1;
    if (GetColourType() == 3 && Plte == nullptr) {
        Chunks[0][17] = 0;
        if (lenient == 0) failed = true;
    }
    return failed ? 0 : 1;
}

int XQPNG_IMAGE::Unfilter() {
    if (Filtered == 0) return 1;
    if (ChunkCount == 0 || Raw == nullptr) return 0;
    Layout layout(Chunks[0] + 8);
    uint64_t b = (layout.bitsPerPixel + 7) / 8;
    uint8_t* row = Raw;
    for (int p = 0; p < layout.passCount; ++p) {
        if (layout.Empty(p)) continue;
        uint64_t bytes = layout.rowBytes[p] - 1;
        uint8_t* previous = nullptr;
        for (uint64_t y = 0; y < layout.passHeight[p]; ++y, row += layout.rowBytes[p]) {
            uint8_t type = row[0];
            if (type > 4) return 0;
            const uint8_t* in = row + 1;
            uint8_t* out = row;  // reconstructed bytes move one byte to the front
            // Each filter type has its own loop; the first pixel (no left neighbour) and the first
            // row (no row above) are the cases with zeros in place of the missing bytes.
            const uint64_t lead = b < bytes ? b : bytes;
            switch (type) {
                case 0:
                    std::memmove(out, in, bytes);
                    break;
                case 1:
                    for (uint64_t i = 0; i < lead; ++i) out[i] = in[i];
                    for (uint64_t i = lead; i < bytes; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - b]);
                    break;
                case 2:
                    if (previous == nullptr) {
                        std::memmove(out, in, bytes);
                    } else {
                        for (uint64_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(in[i] + previous[i]);
                    }
                    break;
                case 3:
                    if (previous == nullptr) {
                        for (uint64_t i = 0; i < lead; ++i) out[i] = in[i];
                        for (uint64_t i = lead; i < bytes; ++i)
                            out[i] = static_cast<uint8_t>(in[i] + (out[i - b] >> 1));
                    } else {
                        for (uint64_t i = 0; i < lead; ++i) out[i] = static_cast<uint8_t>(in[i] + (previous[i] >> 1));
                        for (uint64_t i = lead; i < bytes; ++i)
                            out[i] = static_cast<uint8_t>(in[i] + ((out[i - b] + previous[i]) >> 1));
                    }
                    break;
                default:
                    if (previous == nullptr) {
                        // Paeth with no row above picks the left byte.
                        for (uint64_t i = 0; i < lead; ++i) out[i] = in[i];
                        for (uint64_t i = lead; i < bytes; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - b]);
                    } else {
                        for (uint64_t i = 0; i < lead; ++i) out[i] = static_cast<uint8_t>(in[i] + previous[i]);
                        for (uint64_t i = lead; i < bytes; ++i)
                            out[i] = static_cast<uint8_t>(in[i] + Paeth(out[i - b], previous[i], previous[i - b]));
                    }
                    break;
            }
            row[bytes] = 0;
            previous = row;
        }
    }
    Filtered = 0;
    return 1;
}

int XQPNG_IMAGE::Filter() {
    if (Filtered != 0) return 1;
    if (ChunkCount == 0 || Raw == nullptr) return 0;
    Layout layout(Chunks[0] + 8);
    uint64_t b = (layout.bitsPerPixel + 7) / 8;
    bool adaptive = !(layout.colourType != 3 && layout.depth % 8 == 0);
    XQHEAPINTERFACE* heap = Heap ? Heap : get_global_heap();
    uint64_t passStart = 0;
    for (int p = 0; p < layout.passCount; ++p) {
        if (layout.Empty(p)) continue;
        uint64_t rowBytes = layout.rowBytes[p];
        uint64_t bytes = rowBytes - 1;
        uint8_t* scratch = nullptr;
        if (adaptive) {
            scratch = static_cast<uint8_t*>(Allocate(heap, bytes * 5 + 1, 0, __LINE__));
            if (scratch == nullptr) return 0;
        }
        // Last row first, so that the row above is still unfiltered.
        for (uint64_t y = layout.passHeight[p]; y-- > 0;) {
            uint8_t* row = Raw + passStart + y * rowBytes;
            const uint8_t* previous = y > 0 ? Raw + passStart + (y - 1) * rowBytes : nullptr;
            if (!adaptive) {
                std::memmove(row + 1, row, bytes);
                row[0] = 0;
                continue;
            }
            int candidates = previous ? 5 : 2;
            uint64_t bestCost = ~0ull;
            int best = 0;
            for (int type = 0; type < candidates; ++type) {
                uint8_t* out = scratch + bytes * type;
                for (uint64_t i = 0; i < bytes; ++i) {
                    int left = i >= b ? row[i - b] : 0;
                    int up = previous ? previous[i] : 0;
                    int upLeft = (previous && i >= b) ? previous[i - b] : 0;
                    int predictor = 0;
                    switch (type) {
                        case 1:
                            predictor = left;
                            break;
                        case 2:
                            predictor = up;
                            break;
                        case 3:
                            predictor = (left + up) >> 1;
                            break;
                        case 4:
                            predictor = Paeth(left, up, upLeft);
                            break;
                        default:
                            break;
                    }
                    out[i] = static_cast<uint8_t>(row[i] - predictor);
                }
                uint64_t cost = 0;
                int last = type;
                for (uint64_t i = 0; i < bytes; ++i) {
                    int d = static_cast<int8_t>(out[i]);
                    cost += static_cast<uint64_t>(d > last ? d - last : last - d);
                    last = d;
                }
                if (cost < bestCost) {
                    bestCost = cost;
                    best = type;
                }
            }
            row[0] = static_cast<uint8_t>(best);
            std::memcpy(row + 1, scratch + bytes * best, bytes);
        }
        if (scratch) XQHeap_FreeEx(scratch, kFileHash, __LINE__);
        passStart += layout.passHeight[p] * rowBytes;
    }
    Filtered = 1;
    return 1;
}

namespace {

// Walks every sample position of every pass: fn(row pointer, pass width index, image x, image y).
template <typename Fn>
void ForEachRow(const Layout& layout, uint8_t* raw, Fn&& fn) {
    uint8_t* row = raw;
    for (int p = 0; p < layout.passCount; ++p) {
        if (layout.Empty(p)) continue;
        const Pass& pass = layout.passes[p];
        for (uint64_t y = 0; y < layout.passHeight[p]; ++y, row += layout.rowBytes[p]) {
            fn(row, p, pass, pass.y0 + y * pass.dy);
        }
    }
}

struct Key {
    bool present = false;
    uint64_t value[3] = {};
};

Key TransparencyKey(const Layout& layout, const uint8_t* trns) {
    Key key;
    if (trns == nullptr || layout.depth > 16) return key;
    uint32_t length = XQPNG_IMAGE::GetChunkLength(trns);
    const uint8_t* d = trns + 8;
    uint32_t shift = 16 - layout.depth;
    if (layout.colourType == 0 && length == 2) {
        key.present = true;
        key.value[0] = ((static_cast<uint32_t>(d[0]) << 8) | d[1]) >> shift;
    } else if (layout.colourType == 2 && length == 6) {
        key.present = true;
        for (int c = 0; c < 3; ++c) key.value[c] = ((static_cast<uint32_t>(d[2 * c]) << 8) | d[2 * c + 1]) >> shift;
    }
    return key;
}

}  // namespace

int XQPNG_IMAGE::GetPixelsRgba8(uint8_t* destination, int64_t destinationPitch) {
    if (ChunkCount == 0 || Raw == nullptr || destination == nullptr) return 1;
    if (Filtered != 0) Unfilter();
    Layout layout(Chunks[0] + 8);
    Key key = TransparencyKey(layout, Trns);
    const uint32_t depth = layout.depth;
    const uint64_t channels = layout.channels;
    const uint8_t* plte = Plte ? Plte + 8 : nullptr;
    const uint64_t plteLength = Plte ? GetChunkLength(Plte) : 0;
    const uint8_t* trns = Trns ? Trns + 8 : nullptr;
    const uint64_t trnsLength = Trns ? GetChunkLength(Trns) : 0;
    const uint32_t colourType = layout.colourType;
    ForEachRow(layout, Raw, [&](const uint8_t* row, int p, const Pass& pass, uint64_t y) {
        uint8_t* outRow = destination + static_cast<int64_t>(y) * destinationPitch;
        if (depth == 8 && pass.dx == 1 && colourType == 6) {
            std::memcpy(outRow + 4 * pass.x0, row, 4 * layout.passWidth[p]);
            return;
        }
        if (depth == 8 && pass.dx == 1 && colourType == 2 && !key.present) {
            uint8_t* out = outRow + 4 * pass.x0;
            for (uint64_t i = 0; i < layout.passWidth[p]; ++i) {
                out[4 * i] = row[3 * i];
                out[4 * i + 1] = row[3 * i + 1];
                out[4 * i + 2] = row[3 * i + 2];
                out[4 * i + 3] = 255;
            }
            return;
        }
        uint64_t bit = 0;
        for (uint64_t i = 0; i < layout.passWidth[p]; ++i) {
            uint8_t* out = outRow + 4 * (pass.x0 + i * pass.dx);
            if (colourType == 3) {
                uint64_t index = ReadSample(row, bit, depth);
                bit += depth;
                if (3 * index < plteLength) {
                    out[0] = plte[3 * index];
                    out[1] = plte[3 * index + 1];
                    out[2] = plte[3 * index + 2];
                } else {
                    out[0] = out[1] = out[2] = 0;
                }
                out[3] = index < trnsLength ? trns[index] : 255;
                continue;
            }
            uint64_t s[4];
            for (uint64_t c = 0; c < channels; ++c, bit += depth) s[c] = ReadSample(row, bit, depth);
            switch (colourType) {
                case 0:
                case 4:
                    out[0] = out[1] = out[2] = ToByte(s[0], depth);
                    out[3] = colourType == 4 ? ToByte(s[1], depth) : ((key.present && s[0] == key.value[0]) ? 0 : 255);
                    break;
                case 2:
                case 6:
                    out[0] = ToByte(s[0], depth);
                    out[1] = ToByte(s[1], depth);
                    out[2] = ToByte(s[2], depth);
                    out[3] =
                        colourType == 6
                            ? ToByte(s[3], depth)
                            : ((key.present && s[0] == key.value[0] && s[1] == key.value[1] && s[2] == key.value[2])
                                   ? 0
                                   : 255);
                    break;
                default:
                    break;
            }
        }
    });
    return 1;
}

int XQPNG_IMAGE::GetPixelsRgbaFloat(float* destination, int64_t destinationPitch, int linearise) {
    if (ChunkCount == 0 || Raw == nullptr || destination == nullptr) return 1;
    if (Filtered != 0) Unfilter();
    Layout layout(Chunks[0] + 8);
    Key key = TransparencyKey(layout, Trns);
    const uint32_t depth = layout.depth;
    const double m = std::ldexp(1.0, static_cast<int>(depth)) - 1.0;
    const uint8_t* plte = Plte ? Plte + 8 : nullptr;
    const uint64_t plteLength = Plte ? GetChunkLength(Plte) : 0;
    const uint8_t* trns = Trns ? Trns + 8 : nullptr;
    const uint64_t trnsLength = Trns ? GetChunkLength(Trns) : 0;
    const uint32_t colourType = layout.colourType;
    bool srgb = linearise != 0 && IsSrgb() != 0;
    float gamma = linearise != 0 && !srgb ? GetGamma() : 1.0f;
    bool applyGamma = linearise != 0 && !srgb && gamma != 1.0f;
    float table[256];
    if (srgb && colourType == 3) {
        for (int n = 0; n < 256; ++n) {
            double c = n / 255.0;
            table[n] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
    }
    ForEachRow(layout, Raw, [&](const uint8_t* row, int p, const Pass& pass, uint64_t y) {
        auto* outRow = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(destination) +
                                                static_cast<int64_t>(y) * destinationPitch);
        uint64_t bit = 0;
        for (uint64_t i = 0; i < layout.passWidth[p]; ++i) {
            float* out = outRow + 4 * (pass.x0 + i * pass.dx);
            if (colourType == 3) {
                uint64_t index = ReadSample(row, bit, depth);
                bit += depth;
                uint8_t rgb[3] = {0, 0, 0};
                if (3 * index < plteLength) std::memcpy(rgb, plte + 3 * index, 3);
                for (int c = 0; c < 3; ++c) {
                    out[c] = srgb ? table[rgb[c]] : rgb[c] / 255.0f;
                    if (applyGamma) out[c] = XQMath_PowApprox(out[c], 1.0f / gamma);
                }
                out[3] = (index < trnsLength ? trns[index] : 255) / 255.0f;
                continue;
            }
            uint64_t s[4];
            for (uint64_t c = 0; c < layout.channels; ++c, bit += depth) s[c] = ReadSample(row, bit, depth);
            bool grey = colourType == 0 || colourType == 4;
            for (int c = 0; c < 3; ++c) out[c] = static_cast<float>(static_cast<double>(s[grey ? 0 : c]) / m);
            if (colourType == 4) {
                out[3] = static_cast<float>(static_cast<double>(s[1]) / m);
            } else if (colourType == 6) {
                out[3] = static_cast<float>(static_cast<double>(s[3]) / m);
            } else {
                bool keyed =
                    key.present && (grey ? s[0] == key.value[0]
                                         : (s[0] == key.value[0] && s[1] == key.value[1] && s[2] == key.value[2]));
                out[3] = keyed ? 0.0f : 1.0f;
            }
            for (int c = 0; c < 3; ++c) {
                if (srgb)
                    out[c] = SrgbToLinear(out[c]);
                else if (applyGamma)
                    out[c] = XQMath_PowApprox(out[c], 1.0f / gamma);
            }
        }
    });
    return 1;
}

int XQPNG_IMAGE::SetPixelsRgba8(const uint8_t* source, int64_t sourcePitch) {
    if (ChunkCount == 0 || Raw == nullptr || source == nullptr) return 0;
    Layout layout(Chunks[0] + 8);
    if (layout.colourType == 3) return 0;
    if (Filtered != 0) Unfilter();
    const uint32_t depth = layout.depth;
    const long double m = std::ldexp(1.0L, static_cast<int>(depth)) - 1.0L;
    int order[4] = {0, 1, 2, 3};
    int count = 4;
    switch (layout.colourType) {
        case 0:
            count = 1;
            break;
        case 4:
            count = 2;
            order[1] = 3;
            break;
        case 2:
            count = 3;
            break;
        default:
            break;
    }
    ForEachRow(layout, Raw, [&](uint8_t* row, int p, const Pass& pass, uint64_t y) {
        uint64_t bytes = layout.rowBytes[p] - 1;
        std::memset(row, 0, bytes);
        const uint8_t* inRow = source + static_cast<int64_t>(y) * sourcePitch;
        uint64_t bit = 0;
        for (uint64_t i = 0; i < layout.passWidth[p]; ++i) {
            const uint8_t* in = inRow + 4 * (pass.x0 + i * pass.dx);
            for (int c = 0; c < count; ++c, bit += depth) {
                uint64_t v;
                if (depth == 8) {
                    v = in[order[c]];
                } else {
                    long double scaled = in[order[c]] * m / 255.0L + 0.5L;
                    if (scaled < 0) scaled = 0;
                    if (scaled > m) scaled = m;
                    v = static_cast<uint64_t>(std::floor(scaled));
                }
                WriteSample(row, bit, depth, v);
            }
        }
    });
    return 1;
}

char* XQPNG_IMAGE::GetComment() {
    if (Heap == nullptr) Heap = get_global_heap();
    for (int32_t i = 0; i < ChunkCount; ++i) {
        uint8_t* chunk = Chunks[i];
        if (GetChunkTypeOf(chunk) != kTEXT) continue;
        uint32_t length = GetChunkLength(chunk);
        const char* data = reinterpret_cast<const char*>(chunk + 8);
        uint32_t k = 0;
        while (k < length && data[k] != 0) ++k;
        if (k != 7 || std::memcmp(data, "Comment", 7) != 0) continue;
        if (k + 1 >= length) return nullptr;
        uint32_t textLength = length - k - 1;
        char* copy = static_cast<char*>(Allocate(Heap, static_cast<uint64_t>(textLength) + 1, 1, __LINE__));
        if (copy == nullptr) return nullptr;
        std::memcpy(copy, data + k + 1, textLength);
        copy[textLength] = 0;
        return copy;
    }
    return nullptr;
}

float XQPNG_IMAGE::GetGamma() {
    uint8_t* chunk = FindChunk(kGAMA);
    if (chunk != nullptr && GetChunkLength(chunk) >= 4) {
        uint32_t value = ReadBe32(chunk + 8);
        if (value != 0 && value < 0x80000000u) {
            return value == 100000 ? 1.0f : static_cast<float>(value) * 0.00001f;
        }
    }
    return 0.45454547f;
}

int XQPNG_IMAGE::IsSrgb() {
    if (FindChunk(kSRGB) != nullptr) return 1;
    return FindChunk(kGAMA) != nullptr ? 0 : 1;
}

int XQPNG_IMAGE::Write(XQSTREAM* stream, int zlibLevel, uint32_t largestDataChunk) {
    if (stream == nullptr || ChunkCount == 0 || Raw == nullptr) return 0;
    if (Filtered == 0 && Filter() == 0) return 0;
    if (largestDataChunk == 0) largestDataChunk = 1;
    // Tidy the chunk list.
    uint32_t colourType = GetColourType();
    if (colourType == 3) {
        if (Trns != nullptr) {
            uint32_t length = GetChunkLength(Trns);
            while (length > 0 && Trns[8 + length - 1] == 255) --length;
            WriteBe32(Trns, length);
            if (length == 0) RemoveChunk(kTRNS);
        }
        if (Plte != nullptr) {
            uint32_t length = GetChunkLength(Plte);
            while (length > 3 && Plte[8 + length - 3] == 0 && Plte[8 + length - 2] == 0 && Plte[8 + length - 1] == 0) {
                length -= 3;
            }
            WriteBe32(Plte, length);
        }
    } else {
        while (RemoveChunk(kPLTE) != 0) {
        }
        if (Trns != nullptr) {
            if (colourType == 0 || colourType == 2) {
                uint32_t limit = colourType == 0 ? 2 : 6;
                if (GetChunkLength(Trns) > limit) WriteBe32(Trns, limit);
            } else {
                while (RemoveChunk(kTRNS) != 0) {
                }
            }
        }
    }
    XQHEAPINTERFACE* heap = Heap ? Heap : get_global_heap();
    void* compressed = nullptr;
    uint64_t compressedSize = 0;
    if (XQZlib_CompressBuffer(&compressed, &compressedSize, Raw, RawSize, zlibLevel, heap, 15, kFileHash, __LINE__) ==
        0) {
        return 0;
    }
    bool ok = WriteAll(stream, kSignature, 8);
    for (int32_t i = 0; ok && i < ChunkCount; ++i) {
        ok = WriteChunk(stream, GetChunkTypeOf(Chunks[i]), Chunks[i] + 8, GetChunkLength(Chunks[i]));
    }
    const uint8_t* data = static_cast<const uint8_t*>(compressed);
    for (uint64_t at = 0; ok && at < compressedSize;) {
        uint64_t length = compressedSize - at < largestDataChunk ? compressedSize - at : largestDataChunk;
        ok = WriteChunk(stream, kIDAT, data + at, static_cast<uint32_t>(length));
        at += length;
    }
    XQHeap_FreeEx(compressed, kFileHash, __LINE__);
    bool end = WriteChunk(stream, kIEND, nullptr, 0);
    return ok && end ? 1 : 0;
}
