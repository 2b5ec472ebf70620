// Baseline JPEG decoding (integer inverse DCT, table-driven Huffman decoding, filtered chroma
// upsampling) and JFIF encoding (floating-point forward DCT, the standard Huffman tables).
#include "engine/graphics/dds/jpeg_codec.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/stream.h"
#include "engine/base/threads/critical_section.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kInvalidParameter = XQHash_Const8("INVALID_PARAMETER");
constexpr uint32_t kWriteFailed = XQHash_Const8("WRITE_FAILED");
constexpr uint32_t kFileHash = 0x4A504547u;

enum STATUS : int32_t { WORKING = 0, NOT_JPEG = 1, UNSUPPORTED = 2, NO_MEMORY = 3, SYNTAX = 5, FINISHED = 6 };

// Natural (row-major) index of each zigzag position.
constexpr uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                                 41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                                 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct COMPONENT {
    int32_t Id;
    int32_t Hf, Vf;
    int32_t Width, Height, Stride;
    int32_t Qt;
    int32_t DcTable, AcTable;
    int64_t DcPredictor;
    uint8_t* Plane;
};

struct VLC {
    uint8_t Length;
    uint8_t Symbol;
};

struct DECODER {
    const uint8_t* Pos;
    int32_t Left;
    int32_t SegmentLeft;
    int32_t Status;
    int32_t Width, Height;
    int32_t McuCountX, McuCountY, McuWidth, McuHeight;
    int32_t ComponentCount;
    COMPONENT Components[3];
    uint8_t Quant[4][64];
    int32_t QuantUsed, QuantAvailable;
    VLC Tables[4][65536];
    // The entries of codes of up to 9 bits, by the next 9 bits: the same answers from a table
    // that stays in the first-level cache (length 0: look in the full table).
    VLC Fast[4][512];
    uint64_t Buffer;
    int32_t BufferBits;
    int32_t Stop;  // a byte sequence the bit reader must not pass; an error once its bits are needed
    int32_t RestartInterval;
    int64_t Block[64];  // coefficients; all zero between blocks
    int64_t Work[64];   // the rows after the first pass
    XQHEAPINTERFACE* Heap;
};

DECODER g_decoder;
XQCRITICAL_SECTION g_decoderLock = XQCRITICAL_SECTION_STATIC_INIT;
XQCRITICAL_SECTION g_encoderLock = XQCRITICAL_SECTION_STATIC_INIT;

uint8_t Clip(int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<uint8_t>(v)); }

void* Allocate(DECODER* d, uint64_t size) { return XQHeap_Allocate(d->Heap, size, 16, 0, kFileHash, __LINE__, 0); }

void FreePlanes(DECODER* d) {
    for (COMPONENT& c : d->Components) {
        if (c.Plane != nullptr) XQHeap_Free(c.Plane);
        c.Plane = nullptr;
    }
}

void Reset(DECODER* d) {
    FreePlanes(d);
    std::memset(static_cast<void*>(d), 0, sizeof(*d));
}

// ---- bit input ----

// Fills the bit buffer to more than 48 bits. Stuffed bytes (0xFF 0x00) give 0xFF, 0xFF 0xFF keeps
// one 0xFF, a restart marker goes into the buffer with its 0xFF, the end marker ends the data, and
// once the data is used up 0xFF bytes are supplied. Any other marker (or a 0xFF as the last byte)
// stops the filling: reading past it is a syntax error.
void Fill(DECODER* d) {
    while (d->BufferBits <= 48 && d->Stop == 0) {
        if (d->Left <= 0) {
            d->Buffer = (d->Buffer << 8) | 0xFFu;
            d->BufferBits += 8;
            continue;
        }
        const uint8_t byte = *d->Pos;
        if (byte != 0xFF) {
            ++d->Pos;
            --d->Left;
            d->Buffer = (d->Buffer << 8) | byte;
            d->BufferBits += 8;
            continue;
        }
        if (d->Left < 2) {
            d->Stop = 1;
            break;
        }
        const uint8_t marker = d->Pos[1];
        if (marker == 0x00 || marker == 0xFF) {
            d->Pos += 2;
            d->Left -= 2;
            d->Buffer = (d->Buffer << 8) | 0xFFu;
            d->BufferBits += 8;
        } else if (marker == 0xD9) {
            d->Left = 0;
            d->Buffer = (d->Buffer << 8) | 0xFFu;
            d->BufferBits += 8;
        } else if ((marker & 0xF8) == 0xD0) {
            d->Pos += 2;
            d->Left -= 2;
            d->Buffer = (d->Buffer << 16) | 0xFF00u | marker;
            d->BufferBits += 16;
        } else {
            d->Stop = 1;
        }
    }
}

inline uint32_t ShowBits(DECODER* d, int32_t bits) {
    if (d->BufferBits < bits) {
        Fill(d);
        if (d->BufferBits < bits) {
            d->Status = SYNTAX;
            return 0;
        }
    }
    return static_cast<uint32_t>(d->Buffer >> (d->BufferBits - bits)) & ((1u << bits) - 1u);
}

inline void SkipBits(DECODER* d, int32_t bits) {
    if (d->BufferBits < bits) ShowBits(d, bits);
    if (d->BufferBits >= bits) d->BufferBits -= bits;
}

inline uint32_t GetBits(DECODER* d, int32_t bits) {
    const uint32_t v = ShowBits(d, bits);
    SkipBits(d, bits);
    return v;
}

inline int32_t GetVlc(DECODER* d, int32_t slot, uint8_t* symbol) {
    // With 32 bits at hand a code (16 bits at most) and its value bits (15 at most) need no
    // further filling; the look-up itself always takes 16 bits, as the full table is indexed.
    if (d->BufferBits < 32) {
        Fill(d);
        if (d->BufferBits < 16) {
            d->Status = SYNTAX;
            return 0;
        }
    }
    const uint32_t index = static_cast<uint32_t>(d->Buffer >> (d->BufferBits - 16)) & 0xFFFFu;
    VLC entry = d->Fast[slot][index >> 7];
    if (entry.Length == 0) {
        entry = d->Tables[slot][index];
        if (entry.Length == 0) {
            d->Status = SYNTAX;
            return 0;
        }
    }
    d->BufferBits -= entry.Length;
    if (symbol != nullptr) *symbol = entry.Symbol;
    const int32_t n = entry.Symbol & 15;
    if (n == 0) return 0;
    if (d->BufferBits < n) {
        Fill(d);
        if (d->BufferBits < n) {
            d->Status = SYNTAX;
            return 0;
        }
    }
    int32_t v = static_cast<int32_t>(d->Buffer >> (d->BufferBits - n)) & ((1 << n) - 1);
    d->BufferBits -= n;
    if (v < (1 << (n - 1))) v += (-(1 << n)) + 1;
    return v;
}

// ---- segments ----

int32_t Read16(const uint8_t* p) { return (p[0] << 8) | p[1]; }

// Starts a segment: reads its length; false (status set) when it does not fit.
bool BeginSegment(DECODER* d) {
    if (d->Left < 2) {
        d->Status = SYNTAX;
        return false;
    }
    d->SegmentLeft = Read16(d->Pos);
    if (d->SegmentLeft < 2 || d->SegmentLeft > d->Left) {
        d->Status = SYNTAX;
        return false;
    }
    d->Pos += 2;
    d->Left -= 2;
    d->SegmentLeft -= 2;
    return true;
}

void SkipSegmentRest(DECODER* d) {
    d->Pos += d->SegmentLeft;
    d->Left -= d->SegmentLeft;
    d->SegmentLeft = 0;
}

void DecodeFrame(DECODER* d) {
    if (!BeginSegment(d)) return;
    const uint8_t* p = d->Pos;
    if (d->SegmentLeft < 9) {
        d->Status = SYNTAX;
        return;
    }
    if (p[0] != 8) {
        d->Status = UNSUPPORTED;
        return;
    }
    d->Height = Read16(p + 1);
    d->Width = Read16(p + 3);
    d->ComponentCount = p[5];
    if (d->ComponentCount != 1 && d->ComponentCount != 3) {
        d->Status = UNSUPPORTED;
        return;
    }
    if (d->SegmentLeft < 6 + 3 * d->ComponentCount) {
        d->Status = SYNTAX;
        return;
    }
    if (d->Width == 0 || d->Height == 0) {
        d->Status = SYNTAX;
        return;
    }
    int32_t hmax = 1, vmax = 1;
    for (int32_t i = 0; i < d->ComponentCount; ++i) {
        COMPONENT& c = d->Components[i];
        const uint8_t* q = p + 6 + 3 * i;
        c.Id = q[0];
        c.Hf = q[1] >> 4;
        c.Vf = q[1] & 15;
        if (c.Hf == 0 || c.Vf == 0) {
            d->Status = SYNTAX;
            return;
        }
        if ((c.Hf & (c.Hf - 1)) != 0 || (c.Vf & (c.Vf - 1)) != 0) {
            d->Status = UNSUPPORTED;
            return;
        }
        c.Qt = q[2];
        if (c.Qt >= 4) {
            d->Status = SYNTAX;
            return;
        }
        d->QuantUsed |= 1 << c.Qt;
        if (c.Hf > hmax) hmax = c.Hf;
        if (c.Vf > vmax) vmax = c.Vf;
    }
    if (d->ComponentCount == 1) {
        d->Components[0].Hf = d->Components[0].Vf = 1;
        hmax = vmax = 1;
    }
    d->McuWidth = hmax * 8;
    d->McuHeight = vmax * 8;
    d->McuCountX = (d->Width + d->McuWidth - 1) / d->McuWidth;
    d->McuCountY = (d->Height + d->McuHeight - 1) / d->McuHeight;
    // Every block of the scan takes at least two bits (its DC code and an end of block), so a
    // frame whose blocks the remaining input cannot hold is refused before its planes are
    // allocated (data cut short is padded, within a margin).
    uint64_t blocks = 0;
    for (int32_t i = 0; i < d->ComponentCount; ++i) {
        const COMPONENT& c = d->Components[i];
        blocks += static_cast<uint64_t>(d->McuCountX) * d->McuCountY * static_cast<uint64_t>(c.Hf * c.Vf);
    }
    if (blocks > static_cast<uint64_t>(d->Left) * 4 + 16384) {
        d->Status = SYNTAX;
        return;
    }
    for (int32_t i = 0; i < d->ComponentCount; ++i) {
        COMPONENT& c = d->Components[i];
        c.Width = (d->Width * c.Hf + hmax - 1) / hmax;
        c.Height = (d->Height * c.Vf + vmax - 1) / vmax;
        c.Stride = d->McuCountX * c.Hf * 8;
        if ((c.Width < 3 && c.Hf != hmax) || (c.Height < 3 && c.Vf != vmax)) {
            d->Status = UNSUPPORTED;
            return;
        }
        const uint64_t bytes = static_cast<uint64_t>(c.Stride) * (static_cast<uint64_t>(d->McuCountY) * c.Vf * 8);
        c.Plane = static_cast<uint8_t*>(Allocate(d, bytes));
        if (c.Plane == nullptr) {
            d->Status = NO_MEMORY;
            return;
        }
    }
    SkipSegmentRest(d);
}

void DecodeHuffmanTables(DECODER* d) {
    if (!BeginSegment(d)) return;
    while (d->SegmentLeft >= 17) {
        const uint8_t* p = d->Pos;
        const int32_t classId = p[0];
        if ((classId & 0xEC) != 0) {
            d->Status = SYNTAX;
            return;
        }
        if ((classId & 0x02) != 0) {
            d->Status = UNSUPPORTED;
            return;
        }
        const int32_t slot = (classId | (classId >> 3)) & 3;
        VLC* table = d->Tables[slot];
        const uint8_t* counts = p + 1;
        d->Pos += 17;
        d->Left -= 17;
        d->SegmentLeft -= 17;
        int32_t remain = 65536;
        int32_t spread = 65536;
        int32_t filled = 0;
        for (int32_t length = 1; length <= 16; ++length) {
            spread >>= 1;
            const int32_t n = counts[length - 1];
            if (n == 0) continue;
            if (d->SegmentLeft < n) {
                d->Status = SYNTAX;
                return;
            }
            remain -= n * spread;
            if (remain < 0) {
                d->Status = SYNTAX;
                return;
            }
            for (int32_t i = 0; i < n; ++i) {
                const uint8_t symbol = d->Pos[i];
                for (int32_t j = 0; j < spread; ++j) table[filled++] = VLC{static_cast<uint8_t>(length), symbol};
            }
            d->Pos += n;
            d->Left -= n;
            d->SegmentLeft -= n;
        }
        while (filled < 65536) table[filled++] = VLC{0, 0};
        for (int32_t j = 0; j < 512; ++j) {
            const VLC entry = table[j << 7];
            d->Fast[slot][j] = entry.Length <= 9 ? entry : VLC{0, 0};
        }
    }
    if (d->SegmentLeft != 0) d->Status = SYNTAX;
}

void DecodeQuantTables(DECODER* d) {
    if (!BeginSegment(d)) return;
    while (d->SegmentLeft >= 65) {
        const int32_t id = d->Pos[0];
        if (id > 3) {
            d->Status = SYNTAX;
            return;
        }
        d->QuantAvailable |= 1 << id;
        std::memcpy(d->Quant[id], d->Pos + 1, 64);
        d->Pos += 65;
        d->Left -= 65;
        d->SegmentLeft -= 65;
    }
    if (d->SegmentLeft != 0) d->Status = SYNTAX;
}

void DecodeRestartInterval(DECODER* d) {
    if (!BeginSegment(d)) return;
    if (d->SegmentLeft < 2) {
        d->Status = SYNTAX;
        return;
    }
    d->RestartInterval = Read16(d->Pos);
    SkipSegmentRest(d);
}

// ---- blocks ----

void RowIdct(const int64_t* b, int64_t* o) {
    int64_t x0, x1, x2, x3, x4, x5, x6, x7, x8;
    x1 = b[4] * 2048;
    x2 = b[6];
    x3 = b[2];
    x4 = b[1];
    x5 = b[7];
    x6 = b[5];
    x7 = b[3];
    if ((x1 | x2 | x3 | x4 | x5 | x6 | x7) == 0) {
        const int64_t v = b[0] * 8;
        for (int i = 0; i < 8; ++i) o[i] = v;
        return;
    }
    x0 = b[0] * 2048 + 128;
    x8 = 565 * (x4 + x5);
    x4 = x8 + (2841 - 565) * x4;
    x5 = x8 - (2841 + 565) * x5;
    x8 = 2408 * (x6 + x7);
    x6 = x8 - (2408 - 1609) * x6;
    x7 = x8 - (2408 + 1609) * x7;
    x8 = x0 + x1;
    x0 -= x1;
    x1 = 1108 * (x3 + x2);
    x2 = x1 - 3784 * x2;
    x3 = x1 + 1568 * x3;
    x1 = x4 + x6;
    x4 -= x6;
    x6 = x5 + x7;
    x5 -= x7;
    x7 = x8 + x3;
    x8 -= x3;
    x3 = x0 + x2;
    x0 -= x2;
    x2 = (181 * (x4 + x5) + 128) >> 8;
    x4 = (181 * (x4 - x5) + 128) >> 8;
    o[0] = (x7 + x1) >> 8;
    o[1] = (x3 + x2) >> 8;
    o[2] = (x0 + x4) >> 8;
    o[3] = (x8 + x6) >> 8;
    o[4] = (x8 - x6) >> 8;
    o[5] = (x0 - x4) >> 8;
    o[6] = (x3 - x2) >> 8;
    o[7] = (x7 - x1) >> 8;
}

void ColumnIdct(const int64_t* b, uint8_t* out, int32_t stride) {
    int64_t x0, x1, x2, x3, x4, x5, x6, x7, x8;
    x1 = b[8 * 4] * 256;
    x2 = b[8 * 6];
    x3 = b[8 * 2];
    x4 = b[8 * 1];
    x5 = b[8 * 7];
    x6 = b[8 * 5];
    x7 = b[8 * 3];
    if ((x1 | x2 | x3 | x4 | x5 | x6 | x7) == 0) {
        const uint8_t v = Clip(((b[0] + 32) >> 6) + 128);
        for (int i = 0; i < 8; ++i) out[i * stride] = v;
        return;
    }
    x0 = b[0] * 256 + 8192;
    x8 = 565 * (x4 + x5) + 4;
    x4 = (x8 + (2841 - 565) * x4) >> 3;
    x5 = (x8 - (2841 + 565) * x5) >> 3;
    x8 = 2408 * (x6 + x7) + 4;
    x6 = (x8 - (2408 - 1609) * x6) >> 3;
    x7 = (x8 - (2408 + 1609) * x7) >> 3;
    x8 = x0 + x1;
    x0 -= x1;
    x1 = 1108 * (x3 + x2) + 4;
    x2 = (x1 - 3784 * x2) >> 3;
    x3 = (x1 + 1568 * x3) >> 3;
    x1 = x4 + x6;
    x4 -= x6;
    x6 = x5 + x7;
    x5 -= x7;
    x7 = x8 + x3;
    x8 -= x3;
    x3 = x0 + x2;
    x0 -= x2;
    x2 = (181 * (x4 + x5) + 128) >> 8;
    x4 = (181 * (x4 - x5) + 128) >> 8;
    out[0 * stride] = Clip(((x7 + x1) >> 14) + 128);
    out[1 * stride] = Clip(((x3 + x2) >> 14) + 128);
    out[2 * stride] = Clip(((x0 + x4) >> 14) + 128);
    out[3 * stride] = Clip(((x8 + x6) >> 14) + 128);
    out[4 * stride] = Clip(((x8 - x6) >> 14) + 128);
    out[5 * stride] = Clip(((x0 - x4) >> 14) + 128);
    out[6 * stride] = Clip(((x3 - x2) >> 14) + 128);
    out[7 * stride] = Clip(((x7 - x1) >> 14) + 128);
}

void DecodeBlock(DECODER* d, COMPONENT* c, uint8_t* out) {
    const uint8_t* q = d->Quant[c->Qt];
    c->DcPredictor += GetVlc(d, c->DcTable, nullptr);
    // A predictor that broken data drives far beyond any real value is held where the transform
    // cannot overflow.
    const int64_t dc = c->DcPredictor * q[0];
    d->Block[0] = dc > (int64_t{1} << 31) ? (int64_t{1} << 31) : (dc < -(int64_t{1} << 31) ? -(int64_t{1} << 31) : dc);
    uint32_t rows = 1;  // rows of the block holding a coefficient
    int32_t position = 0;
    do {
        uint8_t symbol = 0;
        const int32_t value = GetVlc(d, c->AcTable, &symbol);
        if (d->Status != WORKING) return;
        if (symbol == 0) break;
        if ((symbol & 0x0F) == 0 && symbol != 0xF0) {
            d->Status = SYNTAX;
            return;
        }
        position += (symbol >> 4) + 1;
        if (position > 63) {
            d->Status = SYNTAX;
            return;
        }
        d->Block[kZigzag[position]] = static_cast<int64_t>(value) * q[position];
        rows |= 1u << (kZigzag[position] >> 3);
    } while (position < 63);
    for (int32_t r = 0; r < 8; ++r) {
        int64_t* row = &d->Block[8 * r];
        if ((rows & (1u << r)) == 0) {
            for (int32_t i = 0; i < 8; ++i) d->Work[8 * r + i] = 0;
            continue;
        }
        RowIdct(row, &d->Work[8 * r]);
        for (int32_t i = 0; i < 8; ++i) row[i] = 0;
    }
    for (int32_t i = 0; i < 8; ++i) ColumnIdct(&d->Work[i], out + i, c->Stride);
}

void DecodeScan(DECODER* d) {
    if (!BeginSegment(d)) return;
    const uint8_t* p = d->Pos;
    if (d->SegmentLeft < 4 + 2 * d->ComponentCount || d->ComponentCount == 0) {
        d->Status = d->ComponentCount == 0 ? SYNTAX : SYNTAX;
        return;
    }
    if (p[0] != d->ComponentCount) {
        d->Status = UNSUPPORTED;
        return;
    }
    p += 1;
    for (int32_t i = 0; i < d->ComponentCount; ++i) {
        COMPONENT& c = d->Components[i];
        if (p[0] != c.Id || (p[1] & 0xEE) != 0) {
            d->Status = SYNTAX;
            return;
        }
        c.DcTable = p[1] >> 4;
        c.AcTable = (p[1] & 1) | 2;
        p += 2;
    }
    if (p[0] != 0 || p[1] != 63 || p[2] != 0) {
        d->Status = UNSUPPORTED;
        return;
    }
    SkipSegmentRest(d);
    int32_t restartCount = d->RestartInterval;
    int32_t nextRestart = 0;
    for (int32_t my = 0; my < d->McuCountY; ++my) {
        for (int32_t mx = 0; mx < d->McuCountX; ++mx) {
            for (int32_t i = 0; i < d->ComponentCount; ++i) {
                COMPONENT& c = d->Components[i];
                for (int32_t by = 0; by < c.Vf; ++by) {
                    for (int32_t bx = 0; bx < c.Hf; ++bx) {
                        const uint64_t row = static_cast<uint64_t>(my * c.Vf + by) * 8;
                        const uint64_t column = static_cast<uint64_t>(mx * c.Hf + bx) * 8;
                        DecodeBlock(d, &c, c.Plane + row * static_cast<uint64_t>(c.Stride) + column);
                        if (d->Status != WORKING) return;
                    }
                }
            }
            if (d->RestartInterval != 0 && --restartCount == 0) {
                d->BufferBits &= ~7;
                const uint32_t marker = GetBits(d, 16);
                if (d->Status != WORKING) return;
                if (marker != 0xFFD0u + static_cast<uint32_t>(nextRestart)) {
                    d->Status = SYNTAX;
                    return;
                }
                nextRestart = (nextRestart + 1) & 7;
                restartCount = d->RestartInterval;
                for (COMPONENT& c : d->Components) c.DcPredictor = 0;
            }
        }
    }
    d->Status = FINISHED;
}

// ---- conversion ----

uint8_t Filter(int32_t v) { return Clip((static_cast<int64_t>(v) + 64) >> 7); }

void UpsampleH(DECODER* d, COMPONENT* c) {
    const int32_t w = c->Width;
    uint8_t* out = static_cast<uint8_t*>(Allocate(d, static_cast<uint64_t>(w) * c->Height * 2));
    if (out == nullptr) {
        d->Status = NO_MEMORY;
        return;
    }
    for (int32_t y = 0; y < c->Height; ++y) {
        const uint8_t* a = c->Plane + static_cast<uint64_t>(y) * c->Stride;
        uint8_t* o = out + static_cast<uint64_t>(y) * w * 2;
        o[0] = Filter(139 * a[0] - 11 * a[1]);
        o[1] = Filter(104 * a[0] + 27 * a[1] - 3 * a[2]);
        o[2] = Filter(28 * a[0] + 109 * a[1] - 9 * a[2]);
        for (int32_t x = 0; x + 3 < w; ++x) {
            o[2 * x + 3] = Filter(-9 * a[x] + 111 * a[x + 1] + 29 * a[x + 2] - 3 * a[x + 3]);
            o[2 * x + 4] = Filter(-3 * a[x] + 29 * a[x + 1] + 111 * a[x + 2] - 9 * a[x + 3]);
        }
        const uint8_t* e = a + w;  // one past the row's last sample
        o[2 * w - 3] = Filter(28 * e[-1] + 109 * e[-2] - 9 * e[-3]);
        o[2 * w - 2] = Filter(104 * e[-1] + 27 * e[-2] - 3 * e[-3]);
        o[2 * w - 1] = Filter(139 * e[-1] - 11 * e[-2]);
    }
    XQHeap_Free(c->Plane);
    c->Plane = out;
    c->Width = w * 2;
    c->Stride = c->Width;
}

void UpsampleV(DECODER* d, COMPONENT* c) {
    const int32_t w = c->Width;
    const int32_t h = c->Height;
    const int64_t s1 = c->Stride;
    uint8_t* out = static_cast<uint8_t*>(Allocate(d, static_cast<uint64_t>(w) * h * 2));
    if (out == nullptr) {
        d->Status = NO_MEMORY;
        return;
    }
    for (int32_t x = 0; x < w; ++x) {
        const uint8_t* a = c->Plane + x;
        uint8_t* o = out + x;
        auto at = [&](int64_t row) { return static_cast<int32_t>(a[row * s1]); };
        o[0] = Filter(139 * at(0) - 11 * at(1));
        o[static_cast<int64_t>(w)] = Filter(104 * at(0) + 27 * at(1) - 3 * at(2));
        o[2 * static_cast<int64_t>(w)] = Filter(28 * at(0) + 109 * at(1) - 9 * at(2));
        for (int32_t y = 0; y + 3 < h; ++y) {
            o[(2 * static_cast<int64_t>(y) + 3) * w] =
                Filter(-9 * at(y) + 111 * at(y + 1) + 29 * at(y + 2) - 3 * at(y + 3));
            o[(2 * static_cast<int64_t>(y) + 4) * w] =
                Filter(-3 * at(y) + 29 * at(y + 1) + 111 * at(y + 2) - 9 * at(y + 3));
        }
        const int64_t last = h - 1;
        o[(2 * static_cast<int64_t>(h) - 3) * w] = Filter(28 * at(last) + 109 * at(last - 1) - 9 * at(last - 2));
        o[(2 * static_cast<int64_t>(h) - 2) * w] = Filter(104 * at(last) + 27 * at(last - 1) - 3 * at(last - 2));
        o[(2 * static_cast<int64_t>(h) - 1) * w] = Filter(139 * at(last) - 11 * at(last - 1));
    }
    XQHeap_Free(c->Plane);
    c->Plane = out;
    c->Height = h * 2;
    c->Stride = w;
}

void ConvertPlanes(DECODER* d) {
    for (int32_t i = 0; i < d->ComponentCount && d->Status == WORKING; ++i) {
        COMPONENT& c = d->Components[i];
        while ((c.Width < d->Width || c.Height < d->Height) && d->Status == WORKING) {
            if (c.Width < d->Width) UpsampleH(d, &c);
            if (d->Status != WORKING) break;
            if (c.Height < d->Height) UpsampleV(d, &c);
        }
    }
}

// Writes the decoded picture as RGBA rows: colour from Y, Cb and Cr, or grey on all three.
void WritePixels(DECODER* d, uint8_t* out, uint64_t step) {
    for (int32_t y = 0; y < d->Height; ++y) {
        uint8_t* o = out + static_cast<uint64_t>(y) * step;
        const uint8_t* py = d->Components[0].Plane + static_cast<uint64_t>(y) * d->Components[0].Stride;
        if (d->ComponentCount == 3) {
            const uint8_t* pb = d->Components[1].Plane + static_cast<uint64_t>(y) * d->Components[1].Stride;
            const uint8_t* pr = d->Components[2].Plane + static_cast<uint64_t>(y) * d->Components[2].Stride;
            for (int32_t x = 0; x < d->Width; ++x) {
                const int32_t Y = py[x] << 8;
                const int32_t cb = pb[x] - 128;
                const int32_t cr = pr[x] - 128;
                o[4 * x] = Clip((Y + 359 * cr + 128) >> 8);
                o[4 * x + 1] = Clip((Y - 88 * cb - 183 * cr + 128) >> 8);
                o[4 * x + 2] = Clip((Y + 454 * cb + 128) >> 8);
                o[4 * x + 3] = 255;
            }
        } else {
            for (int32_t x = 0; x < d->Width; ++x) {
                o[4 * x] = o[4 * x + 1] = o[4 * x + 2] = py[x];
                o[4 * x + 3] = 255;
            }
        }
    }
}

uint32_t ResultOf(int32_t status) {
    switch (status) {
        case WORKING:
            return kSuccess;
        case NOT_JPEG:
            return XQJPEG_NOT_A_JPEG_FILE;
        case UNSUPPORTED:
            return XQJPEG_UNSUPPORTED_JPEG_FILE;
        case NO_MEMORY:
            return kOutOfMemory;
        default:
            return XQJPEG_SYNTAX_ERROR;
    }
}

}  // namespace

uint32_t XQJpeg_Decode(const void* data, uint64_t size, uint8_t** pixels, int32_t* width, int32_t* height,
                       int32_t pitch, XQHEAPINTERFACE* heap) {
    XQCRITICAL_SECTION_SCOPE scope(&g_decoderLock);
    DECODER* d = &g_decoder;
    Reset(d);
    d->Heap = heap != nullptr ? heap : get_global_heap();
    d->Pos = static_cast<const uint8_t*>(data);
    d->Left = static_cast<int32_t>(size & 0x7FFFFFFFu);
    if (data == nullptr || d->Left < 2 || d->Pos[0] != 0xFF || d->Pos[1] != 0xD8) {
        d->Status = NOT_JPEG;
    } else {
        d->Pos += 2;
        d->Left -= 2;
    }
    while (d->Status == WORKING) {
        if (d->Left < 2 || d->Pos[0] != 0xFF) {
            d->Status = SYNTAX;
            break;
        }
        const uint8_t marker = d->Pos[1];
        d->Pos += 2;
        d->Left -= 2;
        switch (marker) {
            case 0xC0:
                if (d->ComponentCount != 0) {
                    d->Status = SYNTAX;  // a second frame header
                    break;
                }
                DecodeFrame(d);
                break;
            case 0xC4:
                DecodeHuffmanTables(d);
                break;
            case 0xDB:
                DecodeQuantTables(d);
                break;
            case 0xDD:
                DecodeRestartInterval(d);
                break;
            case 0xDA:
                if (d->ComponentCount == 0) {
                    d->Status = SYNTAX;  // a scan before its frame
                    break;
                }
                DecodeScan(d);
                break;
            case 0xFE:
                if (BeginSegment(d)) SkipSegmentRest(d);
                break;
            default:
                if ((marker & 0xF0) == 0xE0) {
                    if (BeginSegment(d)) SkipSegmentRest(d);
                } else {
                    d->Status = UNSUPPORTED;
                }
                break;
        }
        if (d->Status == FINISHED) break;
    }
    if (d->Status == FINISHED) {
        d->Status = WORKING;
        ConvertPlanes(d);
    }
    uint32_t result = ResultOf(d->Status);
    if (d->Status == WORKING) {
        *width = d->Width;
        *height = d->Height;
        const int64_t rowBytes = static_cast<int64_t>(d->Width) * 4;
        const int64_t step = pitch == 0 ? rowBytes : pitch;
        uint8_t* out = *pixels;
        if (step < rowBytes) {
            result = kInvalidParameter;
        } else if (out == nullptr) {
            out = static_cast<uint8_t*>(
                XQHeap_Allocate(d->Heap, static_cast<uint64_t>(step) * d->Height, 16, 0, kFileHash, __LINE__, 0));
            if (out == nullptr) result = kOutOfMemory;
            *pixels = out;
        }
        if (result == kSuccess) WritePixels(d, out, static_cast<uint64_t>(step));
    }
    Reset(d);
    return result;
}

// ---- encoder ----

namespace {

constexpr uint8_t kLuminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr uint8_t kChrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                      24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                      99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                      99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

constexpr uint8_t kDcLumCounts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t kDcChrCounts[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr uint8_t kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t kAcLumCounts[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D};
constexpr uint8_t kAcLumValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3,
    0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3,
    0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA};
constexpr uint8_t kAcChrCounts[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr uint8_t kAcChrValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0, 0x15, 0x62, 0x72, 0xD1,
    0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A,
    0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA,
    0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA};

struct CODE {
    uint16_t Code;
    uint8_t Length;
};

void BuildCodes(const uint8_t counts[16], const uint8_t* values, CODE* codes) {
    uint32_t code = 0;
    int32_t k = 0;
    for (int32_t length = 1; length <= 16; ++length) {
        for (int32_t i = 0; i < counts[length - 1]; ++i)
            codes[values[k++]] = CODE{static_cast<uint16_t>(code++), static_cast<uint8_t>(length)};
        code <<= 1;
    }
}

struct ENCODER {
    XQSTREAM* Stream;
    uint32_t Result;
    uint8_t Out[4096];
    uint32_t OutCount;
    uint32_t BitBuffer;
    int32_t BitCount;
    CODE DcLum[256], AcLum[256], DcChr[256], AcChr[256];
    float RecipLum[64], RecipChr[64];

    void Flush() {
        if (OutCount == 0 || Result != kSuccess) {
            OutCount = 0;
            return;
        }
        uint32_t result = 0;
        uint64_t done = 0;
        Stream->Write(&result, Out, Stream->GetPosition(), OutCount, &done, 3.402823466e38f);
        if (done != OutCount) Result = result != kSuccess && result != 0 ? result : kWriteFailed;
        OutCount = 0;
    }
    void Put(uint8_t byte) {
        Out[OutCount++] = byte;
        if (OutCount == sizeof(Out)) Flush();
    }
    void PutBytes(const uint8_t* bytes, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) Put(bytes[i]);
    }
    void WriteBits(uint32_t code, int32_t length) {
        BitCount += length;
        BitBuffer |= code << (24 - BitCount);
        while (BitCount >= 8) {
            const uint8_t c = static_cast<uint8_t>(BitBuffer >> 16);
            Put(c);
            if (c == 0xFF) Put(0);
            BitBuffer <<= 8;
            BitCount -= 8;
        }
    }
    void WriteCode(const CODE& c) { WriteBits(c.Code, c.Length); }
};

void ForwardDct(float* d0, float* d1, float* d2, float* d3, float* d4, float* d5, float* d6, float* d7) {
    const float tmp0 = *d0 + *d7, tmp7 = *d0 - *d7, tmp1 = *d1 + *d6, tmp6 = *d1 - *d6;
    const float tmp2 = *d2 + *d5, tmp5 = *d2 - *d5, tmp3 = *d3 + *d4, tmp4 = *d3 - *d4;
    float tmp10 = tmp0 + tmp3, tmp13 = tmp0 - tmp3, tmp11 = tmp1 + tmp2, tmp12 = tmp1 - tmp2;
    *d0 = tmp10 + tmp11;
    *d4 = tmp10 - tmp11;
    const float z1 = (tmp12 + tmp13) * 0.70710677f;
    *d2 = tmp13 + z1;
    *d6 = tmp13 - z1;
    tmp10 = tmp4 + tmp5;
    tmp11 = tmp5 + tmp6;
    tmp12 = tmp6 + tmp7;
    const float z5 = (tmp10 - tmp12) * 0.38268343f;
    const float z2 = tmp10 * 0.5411961f + z5;
    const float z4 = tmp12 * 1.306563f + z5;
    const float z3 = tmp11 * 0.70710677f;
    const float z11 = tmp7 + z3, z13 = tmp7 - z3;
    *d5 = z13 + z2;
    *d3 = z13 - z2;
    *d1 = z11 + z4;
    *d7 = z11 - z4;
}

void WriteMagnitude(ENCODER* e, int32_t v, const CODE* table, int32_t run) {
    const uint32_t magnitude = static_cast<uint32_t>(v < 0 ? -v : v);
    const int32_t category = magnitude == 0 ? 0 : 32 - __builtin_clz(magnitude);
    e->WriteCode(table[(run << 4) | category]);
    if (category != 0) {
        const uint32_t bits = v > 0 ? static_cast<uint32_t>(v) : static_cast<uint32_t>(v + (1 << category) - 1);
        e->WriteBits(bits & ((1u << category) - 1u), category);
    }
}

int32_t EncodeBlock(ENCODER* e, float* block, const float* recip, int32_t dcPredictor, const CODE* dc, const CODE* ac) {
    for (int32_t r = 0; r < 64; r += 8)
        ForwardDct(&block[r], &block[r + 1], &block[r + 2], &block[r + 3], &block[r + 4], &block[r + 5], &block[r + 6],
                   &block[r + 7]);
    for (int32_t c = 0; c < 8; ++c)
        ForwardDct(&block[c], &block[c + 8], &block[c + 16], &block[c + 24], &block[c + 32], &block[c + 40],
                   &block[c + 48], &block[c + 56]);
    int32_t zz[64];
    for (int32_t k = 0; k < 64; ++k) {
        const int32_t i = kZigzag[k];
        zz[k] = static_cast<int32_t>(block[i] * recip[i] + 16384.5f) - 16384;
    }
    const int32_t diff = zz[0] - dcPredictor;
    WriteMagnitude(e, diff, dc, 0);
    int32_t last = 63;
    while (last > 0 && zz[last] == 0) --last;
    if (last == 0) {
        e->WriteCode(ac[0x00]);
        return zz[0];
    }
    int32_t run = 0;
    for (int32_t k = 1; k <= last; ++k) {
        if (zz[k] == 0) {
            ++run;
            continue;
        }
        while (run >= 16) {
            e->WriteCode(ac[0xF0]);
            run -= 16;
        }
        WriteMagnitude(e, zz[k], ac, run);
        run = 0;
    }
    if (last != 63) e->WriteCode(ac[0x00]);
    return zz[0];
}

ENCODER g_encoder;

}  // namespace

uint32_t XQJpeg_Encode(XQSTREAM* stream, const uint8_t* pixels, int32_t width, int32_t height, int32_t quality,
                       XQHEAPINTERFACE* heap) {
    XQCRITICAL_SECTION_SCOPE scope(&g_encoderLock);
    (void)heap;
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || stream == nullptr || pixels == nullptr)
        return kOutOfMemory;
    const int32_t paddedWidth = (width + 7) & ~7;
    const int32_t paddedHeight = (height + 7) & ~7;
    const uint64_t planeBytes = static_cast<uint64_t>(paddedWidth) * static_cast<uint64_t>(paddedHeight) * 3;
    uint8_t* plane = static_cast<uint8_t*>(
        XQHeap_Allocate(get_global_heap(), planeBytes, 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (plane == nullptr) return kOutOfMemory;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = pixels + static_cast<uint64_t>(y) * width * 4;
        uint8_t* out = plane + static_cast<uint64_t>(y) * paddedWidth * 3;
        for (int32_t x = 0; x < width; ++x) {
            out[3 * x] = in[4 * x + 2];
            out[3 * x + 1] = in[4 * x + 1];
            out[3 * x + 2] = in[4 * x];
        }
    }
    ENCODER* e = &g_encoder;
    std::memset(static_cast<void*>(e), 0, sizeof(*e));
    e->Stream = stream;
    e->Result = kSuccess;
    quality = quality < 0 ? 0 : (quality > 100 ? 100 : quality);
    const int32_t s = 100 - quality;
    uint8_t lumZz[64], chrZz[64];
    uint8_t lum[64], chr[64];
    for (int32_t i = 0; i < 64; ++i) {
        int32_t l = (kLuminance[i] * s + 50) / 100;
        int32_t c = (kChrominance[i] * s + 50) / 100;
        lum[i] = static_cast<uint8_t>(l < 1 ? 1 : (l > 255 ? 255 : l));
        chr[i] = static_cast<uint8_t>(c < 1 ? 1 : (c > 255 ? 255 : c));
    }
    static constexpr float kScale[8] = {1.0f, 1.387039845f, 1.306562965f, 1.175875602f,
                                        1.0f, 0.785694958f, 0.5411961f,   0.275899379f};
    for (int32_t k = 0; k < 64; ++k) {
        lumZz[k] = lum[kZigzag[k]];
        chrZz[k] = chr[kZigzag[k]];
    }
    for (int32_t i = 0; i < 64; ++i) {
        const float a = kScale[i / 8] * kScale[i % 8];
        e->RecipLum[i] = 0.125f / (static_cast<float>(lum[i]) * a);
        e->RecipChr[i] = 0.125f / (static_cast<float>(chr[i]) * a);
    }
    BuildCodes(kDcLumCounts, kDcValues, e->DcLum);
    BuildCodes(kAcLumCounts, kAcLumValues, e->AcLum);
    BuildCodes(kDcChrCounts, kDcValues, e->DcChr);
    BuildCodes(kAcChrCounts, kAcChrValues, e->AcChr);

    static constexpr uint8_t kHead[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00, 0x01, 0x01,
                                        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xDB, 0x00, 0x84, 0x00};
    e->PutBytes(kHead, sizeof(kHead));
    e->PutBytes(lumZz, 64);
    e->Put(0x01);
    e->PutBytes(chrZz, 64);
    const uint8_t frame[] = {0xFF,
                             0xC0,
                             0x00,
                             0x11,
                             0x08,
                             static_cast<uint8_t>(height >> 8),
                             static_cast<uint8_t>(height),
                             static_cast<uint8_t>(width >> 8),
                             static_cast<uint8_t>(width),
                             0x03,
                             0x01,
                             0x11,
                             0x00,
                             0x02,
                             0x11,
                             0x01,
                             0x03,
                             0x11,
                             0x01,
                             0xFF,
                             0xC4,
                             0x01,
                             0xA2,
                             0x00};
    e->PutBytes(frame, sizeof(frame));
    e->PutBytes(kDcLumCounts, 16);
    e->PutBytes(kDcValues, 12);
    e->Put(0x10);
    e->PutBytes(kAcLumCounts, 16);
    e->PutBytes(kAcLumValues, 162);
    e->Put(0x01);
    e->PutBytes(kDcChrCounts, 16);
    e->PutBytes(kDcValues, 12);
    e->Put(0x11);
    e->PutBytes(kAcChrCounts, 16);
    e->PutBytes(kAcChrValues, 162);
    static constexpr uint8_t kScan[] = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00,
                                        0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00};
    e->PutBytes(kScan, sizeof(kScan));

    int32_t dcY = 0, dcCb = 0, dcCr = 0;
    float yb[64], cbb[64], crb[64];
    for (int32_t by = 0; by < paddedHeight && e->Result == kSuccess; by += 8) {
        for (int32_t bx = 0; bx < paddedWidth; bx += 8) {
            for (int32_t r = 0; r < 8; ++r) {
                const uint8_t* p = plane + (static_cast<uint64_t>(by + r) * paddedWidth + bx) * 3;
                for (int32_t c = 0; c < 8; ++c) {
                    const int32_t B = p[3 * c], G = p[3 * c + 1], R = p[3 * c + 2];
                    yb[r * 8 + c] = static_cast<float>(((19595 * R + 38470 * G + 7471 * B) >> 16) - 128);
                    cbb[r * 8 + c] = static_cast<float>((-11058 * R - 21708 * G + 32768 * B) >> 16);
                    crb[r * 8 + c] = static_cast<float>((32768 * R - 27438 * G - 5328 * B) >> 16);
                }
            }
            dcY = EncodeBlock(e, yb, e->RecipLum, dcY, e->DcLum, e->AcLum);
            dcCb = EncodeBlock(e, cbb, e->RecipChr, dcCb, e->DcChr, e->AcChr);
            dcCr = EncodeBlock(e, crb, e->RecipChr, dcCr, e->DcChr, e->AcChr);
        }
    }
    if (e->BitCount > 0) e->WriteBits((1u << (8 - e->BitCount)) - 1u, 8 - e->BitCount);
    e->Put(0xFF);
    e->Put(0xD9);
    e->Flush();
    XQHeap_Free(plane);
    return e->Result;
}

uint32_t XQJpeg_SaveFile(const char* path, const uint8_t* pixels, int32_t width, int32_t height, int32_t quality,
                         XQHEAPINTERFACE* heap) {
    XQFILEHANDLE handle;
    uint32_t result = 0;
    XQFILE::Get()->Open(&result, &handle, path, XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    if (result != kSuccess) return result;
    const uint32_t encoded = XQJpeg_Encode(&handle, pixels, width, height, quality, heap);
    uint32_t closed = 0;
    handle.Close(&closed);
    return encoded != kSuccess ? encoded : closed;
}
