// The codec registry, legacy format mapping and the surface operations.
#include "engine/graphics/dds/dds_surface.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/base/boot/boot.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/texture/codec.h"

namespace {

constexpr uint32_t kRegistryKey = 0x86EA5C6Bu;

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

struct XQCODEC_REGISTRY {
    uint32_t Initialised;
    const XQCODEC* Linear[XQFORMAT_COUNT];
    const XQCODEC* Srgb[XQFORMAT_COUNT];
    const XQCODEC* Alternative[XQFORMAT_COUNT];
    const XQCODEC* BlockLinear[XQCODEC_QUALITY_COUNT][XQCODEC_BLOCK_CODEC_COUNT];
    const XQCODEC* BlockSrgb[XQCODEC_QUALITY_COUNT][XQCODEC_BLOCK_CODEC_COUNT];
};

// The first format the table assigns to each block codec id.
int32_t FormatOfBlockCodec(int32_t id) {
    for (int32_t f = 1; f < XQFORMAT_COUNT; ++f) {
        if (XQFormat_GetInfo(f).codec == id) return f;
    }
    return 0;
}

void FillRegistry(XQCODEC_REGISTRY* r) {
    for (int32_t q = 0; q < XQCODEC_QUALITY_COUNT; ++q) {
        for (int32_t j = 1; j < XQCODEC_BLOCK_CODEC_COUNT; ++j) {
            const int32_t format = FormatOfBlockCodec(j);
            const uint32_t flags = static_cast<uint32_t>(q) << XQCODEC_QUALITY_SHIFT;
            const XQCODEC* linear = XQCodec_FindBlock(j, format, flags);
            const XQCODEC* srgb = XQCodec_FindBlock(j, format, flags | XQCODEC_FLAG_SRGB);
            r->BlockLinear[q][j] = linear != nullptr ? linear : XQCodec_GetNull();
            r->BlockSrgb[q][j] = srgb != nullptr ? srgb : XQCodec_GetNull();
        }
        r->BlockLinear[q][0] = r->BlockSrgb[q][0] = XQCodec_GetNull();
    }
    for (int32_t f = 0; f < XQFORMAT_COUNT; ++f) {
        const XQFORMAT_INFO& info = XQFormat_GetInfo(f);
        r->Linear[f] = r->Srgb[f] = r->Alternative[f] = XQCodec_GetNull();
        if (f == 0 || info.block_width != 1 || info.block_height != 1 || info.block_depth != 1) continue;
        int32_t linearFormat = XQFormat_GetLinear(f);
        if (linearFormat == 0) linearFormat = f;
        const uint32_t own = XQFormat_GetSrgb(f) == f && linearFormat != f ? XQCODEC_FLAG_SRGB : 0u;
        const XQCODEC* c = XQCodec_Find(linearFormat, own);
        if (c == nullptr) c = XQCodec_Find(f, own);
        const XQCODEC* s = XQCodec_Find(linearFormat, XQCODEC_FLAG_SRGB);
        if (s == nullptr) s = XQCodec_Find(f, XQCODEC_FLAG_SRGB);
        const XQCODEC* a = XQCodec_Find(linearFormat, XQCODEC_FLAG_ALTERNATIVE);
        if (a == nullptr) a = XQCodec_Find(f, XQCODEC_FLAG_ALTERNATIVE);
        if (c != nullptr) r->Linear[f] = c;
        if (s != nullptr) r->Srgb[f] = s;
        if (a != nullptr) r->Alternative[f] = a;
    }
    r->Initialised = 1;
}

XQCODEC_REGISTRY* GetRegistry() {
    static XQCODEC_REGISTRY* cached = nullptr;
    XQCODEC_REGISTRY* r = __atomic_load_n(&cached, __ATOMIC_ACQUIRE);
    if (r != nullptr) return r;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    r = static_cast<XQCODEC_REGISTRY*>(boot->Find(kRegistryKey, nullptr));
    if (r == nullptr) {
        // Built once per process (the static initialisation is guarded); a module that loses the
        // race to register keeps the registered one.
        static XQCODEC_REGISTRY* own = [] {
            static XQCODEC_REGISTRY registry{};
            FillRegistry(&registry);
            return &registry;
        }();
        r = static_cast<XQCODEC_REGISTRY*>(boot->Register(kRegistryKey, own));
    }
    __atomic_store_n(&cached, r, __ATOMIC_RELEASE);
    return r;
}

}  // namespace

const XQCODEC* XQCodec_Get(int32_t format, uint32_t flags) {
    if (format <= 0 || format >= XQFORMAT_COUNT) return nullptr;
    const XQCODEC_REGISTRY* r = GetRegistry();
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    if (XQFormat_GetSrgb(format) == format && XQFormat_GetLinear(format) != format) flags |= XQCODEC_FLAG_SRGB;
    const bool srgb = (flags & XQCODEC_FLAG_SRGB) != 0 && (flags & XQCODEC_FLAG_ALTERNATIVE) == 0;
    const XQCODEC* codec;
    if (info.codec != 0) {
        uint32_t q = (flags & XQCODEC_QUALITY_MASK) >> XQCODEC_QUALITY_SHIFT;
        if (q >= static_cast<uint32_t>(XQCODEC_QUALITY_COUNT)) q = 0;
        codec = srgb ? r->BlockSrgb[q][info.codec] : r->BlockLinear[q][info.codec];
        const int32_t nearest = codec->NearestQuality(static_cast<int32_t>(q));
        if (nearest != static_cast<int32_t>(q) && nearest >= 0 && nearest < XQCODEC_QUALITY_COUNT)
            codec = srgb ? r->BlockSrgb[nearest][info.codec] : r->BlockLinear[nearest][info.codec];
    } else if ((flags & XQCODEC_FLAG_ALTERNATIVE) != 0) {
        codec = r->Alternative[format];
    } else {
        codec = srgb ? r->Srgb[format] : r->Linear[format];
    }
    return codec != nullptr && codec->IsValid() ? codec : nullptr;
}

const XQCODEC* XQCodec_GetForFourCC(uint32_t code, uint32_t flags, void* buffer, uint32_t bufferSize) {
    switch (code) {
        case FourCC('D', 'X', 'N', ' '):
        case FourCC('A', 'T', 'I', '2'):
            return XQCodec_Get(83, flags);
        case FourCC('A', 'T', 'I', '1'):
            return XQCodec_Get(80, flags);
        case FourCC('D', 'X', 'T', '1'):
            return XQCodec_Get(71, flags);
        case FourCC('C', 'T', 'X', '1'):
            return XQCodec_Get(252, flags);
        case FourCC('D', 'X', 'T', '2'):
        case FourCC('D', 'X', 'T', '3'):
            return XQCodec_Get(74, flags);
        case FourCC('D', 'X', 'T', '4'):
        case FourCC('D', 'X', 'T', '5'):
            return XQCodec_Get(77, flags);
        case FourCC('D', 'X', '1', 'A'):
        case FourCC('D', 'X', '3', 'A'):
        case FourCC('D', 'X', '5', 'A'):
        case FourCC('D', 'X', '1', 'L'):
        case FourCC('D', 'X', '3', 'L'):
        case FourCC('D', 'X', '5', 'L'):
        case FourCC('D', 'X', '1', 'N'):
            return nullptr;
        default:
            break;
    }
    // Legacy numbers and the other codes the format table knows.
    const int32_t format = XQFormat_FromLegacy(code);
    if (format != 0) {
        const XQCODEC* codec = XQCodec_Get(format, flags);
        if (codec != nullptr) return codec;
    }
    (void)buffer;
    (void)bufferSize;
    return nullptr;
}

const XQCODEC* XQCodec_GetForSurface(uint32_t fourCC, uint32_t bitCount, const uint32_t masks[4], bool luminance,
                                     uint32_t flags, void* buffer, uint32_t bufferSize) {
    if (fourCC != 0) return XQCodec_GetForFourCC(fourCC, flags, buffer, bufferSize);
    return XQCodec_BuildFromMasks(buffer, bufferSize, bitCount, masks, luminance);
}

int32_t XQFormat_FromLegacy(uint32_t code) {
    switch (code) {
        case 21:
            return 87;
        case 22:
            return 88;
        case 23:
            return 85;
        case 25:
            return 86;
        case 26:
        case 30:
            return 115;
        case 28:
            return 65;
        case 31:
            return 24;
        case 32:
            return 28;
        case 34:
            return 35;
        case 36:
            return 11;
        case 41:
            return 62;
        case 60:
            return 51;
        case 63:
            return 31;
        case 64:
            return 37;
        case 70:
        case 80:
            return 55;
        case 75:
            return 45;
        case 82:
            return 40;
        case 101:
            return 57;
        case 102:
            return 42;
        case 110:
            return 13;
        case 111:
            return 54;
        case 112:
            return 34;
        case 113:
            return 10;
        case 114:
            return 41;
        case 115:
            return 16;
        case 116:
            return 2;
        case FourCC('D', 'X', 'N', ' '):
        case FourCC('A', 'T', 'I', '2'):
            return 83;
        case FourCC('A', 'T', 'I', '1'):
            return 80;
        case FourCC('D', 'X', 'T', '1'):
            return 71;
        case FourCC('I', 'D', 'X', '1'):
            return 66;
        case FourCC('C', 'T', 'X', '1'):
            return 252;
        case FourCC('D', 'X', 'T', '2'):
        case FourCC('D', 'X', 'T', '3'):
            return 74;
        case FourCC('D', 'X', 'T', '4'):
        case FourCC('D', 'X', 'T', '5'):
            return 77;
        case FourCC('H', 'L', 'F', '3'):
            return 129;
        case FourCC('S', 'B', 'T', '3'):
            return 124;
        case FourCC('S', 'R', 'T', '3'):
            return 128;
        case FourCC('U', 'S', 'T', '3'):
            return 127;
        case FourCC('G', 'R', 'G', 'B'):
            return 68;
        case FourCC('R', 'G', 'B', 'G'):
            return 69;
        case FourCC('B', 'C', '6', 'S'):
            return 96;
        case FourCC('B', 'C', '6', 'U'):
            return 95;
        case FourCC('B', 'C', '7', ' '):
            return 98;
        case FourCC('G', '8', 'R', '8'):
            return 49;
        default:
            return 0;
    }
}

bool XQFormat_IsLegacyBlockFourCC(uint32_t code) {
    switch (code) {
        case FourCC('D', 'X', 'N', ' '):
        case FourCC('A', 'T', 'I', '1'):
        case FourCC('D', 'X', 'T', '1'):
        case FourCC('C', 'T', 'X', '1'):
        case FourCC('A', 'T', 'I', '2'):
        case FourCC('D', 'X', 'T', '2'):
        case FourCC('D', 'X', 'T', '3'):
        case FourCC('D', 'X', 'T', '4'):
        case FourCC('D', 'X', 'T', '5'):
        case FourCC('D', 'X', '1', 'A'):
        case FourCC('D', 'X', '3', 'A'):
        case FourCC('D', 'X', '5', 'A'):
        case FourCC('D', 'X', '1', 'L'):
        case FourCC('D', 'X', '3', 'L'):
        case FourCC('D', 'X', '5', 'L'):
        case FourCC('D', 'X', '1', 'N'):
            return true;
        default:
            return false;
    }
}

int32_t XQFormat_GetCompressionFamily(int32_t f) {
    if (f < 70 || f > 248) return 0;
    if (f <= 78) return 1;
    if ((f >= 79 && f <= 84) || (f >= 94 && f <= 99)) return 2;
    if ((f >= 136 && f <= 188 && (f - 136) % 4 == 0) || (f >= 194 && f <= 230 && (f - 194) % 4 == 0)) return 4;
    if (f >= 231 && f <= 238) return 5;
    if (f >= 239) return 6;
    if ((f >= 85 && f <= 93) || (f >= 100 && f <= 132) || f == 189 || f == 190) return 0;
    return 3;
}

bool XQFormat_IsViewCompatible(int32_t a, int32_t b) {
    const XQFORMAT_INFO& ia = XQFormat_GetInfo(a);
    const XQFORMAT_INFO& ib = XQFormat_GetInfo(b);
    for (int c = 0; c < 4; ++c) {
        if (ia.component_bits[c] == 0) continue;
        const uint8_t ta = ia.component_type[c];
        const uint8_t tb = ib.component_type[c];
        if (ta == XQFORMAT_TYPE_TYPELESS) continue;
        if (ib.component_bits[c] < ia.component_bits[c]) return false;
        if (ta == tb) continue;
        if (ta == XQFORMAT_TYPE_FLOAT) return false;
        const bool floatWider = tb == XQFORMAT_TYPE_FLOAT && ib.component_bits[c] > ia.component_bits[c];
        const bool pair = (ta == 6 || ta == 9) && (tb == 6 || tb == 9);
        if (!floatWider && !pair) return false;
    }
    return true;
}

uint64_t XQFormat_GetTotalSize(int32_t format, uint32_t width, uint32_t height, uint32_t elements, uint32_t mips) {
    uint64_t total = 0;
    for (uint32_t i = 0; i < mips && i < 32; ++i) {
        const uint32_t w = (width >> i) != 0 ? width >> i : 1;
        const uint32_t h = (height >> i) != 0 ? height >> i : 1;
        total += XQFormat_GetImageBytes(format, w, h, 1) * elements;
    }
    return total;
}

// ---- surfaces ----

void XQDDS_SURFACE_Clear(XQDDS_SURFACE* s) {
    std::memset(s, 0, sizeof(*s));
    s->Layout = (1u << 8) | (1u << 12) | (1u << 16);
}

namespace {

uint32_t MakeLayout(uint32_t bits, uint32_t bw, uint32_t bh, uint32_t bd) {
    return (bits & 0xFFu) | ((bw & 0xFu) << 8) | ((bh & 0xFu) << 12) | ((bd & 0x7u) << 16);
}

void SetPitches(XQDDS_SURFACE* s) {
    const uint64_t bw = s->GetBlockWidth() != 0 ? s->GetBlockWidth() : 1;
    const uint64_t bh = s->GetBlockHeight() != 0 ? s->GetBlockHeight() : 1;
    const uint64_t w = s->Width > 0 ? static_cast<uint64_t>(s->Width) : 0;
    const uint64_t h = s->Height > 0 ? static_cast<uint64_t>(s->Height) : 0;
    const uint64_t row = (((w + bw - 1) / bw) * s->GetBitsPerElement() + 7) / 8;
    s->RowPitch = static_cast<uint32_t>(row);
    s->SlicePitch = static_cast<uint32_t>(((h + bh - 1) / bh) * row);
}

}  // namespace

void XQDDS_SURFACE_Init(XQDDS_SURFACE* s, int32_t format, int32_t width, int32_t height, int32_t depth, void* data,
                        uint32_t flags) {
    XQDDS_SURFACE_Clear(s);
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    s->Format = static_cast<uint32_t>(format);
    s->Layout = MakeLayout(info.bits_per_element, info.block_width, info.block_height, info.block_depth);
    s->Width = width;
    s->Height = height;
    s->Depth = static_cast<uint16_t>(depth < 1 ? 1 : depth);
    s->Flags = flags;
    s->Data = static_cast<uint8_t*>(data);
    s->Codec = XQCodec_Get(format, flags);
    SetPitches(s);
}

void XQDDS_SURFACE_InitWithCodec(XQDDS_SURFACE* s, const XQCODEC* codec, int32_t width, int32_t height, int32_t depth,
                                 void* data, uint32_t flags) {
    XQDDS_SURFACE_Clear(s);
    if (codec != nullptr) {
        s->Format = static_cast<uint32_t>(codec->Format);
        s->Layout = MakeLayout(codec->BitsPerElement, codec->BlockWidth, codec->BlockHeight, codec->BlockDepth);
    }
    s->Width = width;
    s->Height = height;
    s->Depth = static_cast<uint16_t>(depth < 1 ? 1 : depth);
    s->Flags = flags;
    s->Data = static_cast<uint8_t*>(data);
    s->Codec = codec;
    SetPitches(s);
}

int32_t XQDDS_SURFACE_SubRegion(XQDDS_SURFACE* s, int32_t width, int32_t height, int32_t depth, int32_t x, int32_t y,
                                int32_t z) {
    auto clampRange = [](int32_t& offset, int32_t& size, int32_t full) {
        if (offset < 0) offset = 0;
        if (offset > full) offset = full;
        if (size < 0) size = 0;
        if (size > full - offset) size = full - offset;
    };
    int32_t d = depth;
    clampRange(x, width, s->Width);
    clampRange(y, height, s->Height);
    clampRange(z, d, s->Depth);
    s->X += x;
    s->Y += y;
    s->Z += z;
    s->Width = width;
    s->Height = height;
    s->Depth = static_cast<uint16_t>(d);
    const int32_t bd = static_cast<int32_t>(s->GetBlockDepth() != 0 ? s->GetBlockDepth() : 1);
    return s->Z / bd;
}

namespace {

bool Inside(const XQDDS_SURFACE* s, int32_t x, int32_t y, int32_t z) {
    return x >= 0 && y >= 0 && z >= 0 && x < s->Width && y < s->Height && z < (s->Depth == 0 ? 1 : s->Depth);
}

// The address of the element holding full-surface texel (x, y, z) and the texel's index inside
// the element row (plain codecs) or block.
const uint8_t* ElementRow(const XQDDS_SURFACE* s, int32_t x, int32_t y, int32_t z, int32_t* column) {
    const uint32_t bw = s->GetBlockWidth() != 0 ? s->GetBlockWidth() : 1;
    const uint32_t bh = s->GetBlockHeight() != 0 ? s->GetBlockHeight() : 1;
    const uint32_t bd = s->GetBlockDepth() != 0 ? s->GetBlockDepth() : 1;
    const uint64_t row = static_cast<uint64_t>(static_cast<uint32_t>(y) / bh) * s->RowPitch +
                         static_cast<uint64_t>(static_cast<uint32_t>(z) / bd) * s->SlicePitch;
    *column = static_cast<int32_t>(static_cast<uint32_t>(x) / bw);
    return s->Data + row;
}

void ReadTexel(const XQDDS_SURFACE* s, float out[4], int32_t x, int32_t y, int32_t z) {
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    if (s->Codec == nullptr || s->Data == nullptr || !Inside(s, x, y, z)) return;
    x += s->X;
    y += s->Y;
    z += s->Z;
    int32_t column = 0;
    const uint8_t* row = ElementRow(s, x, y, z, &column);
    if (!s->Codec->IsBlock()) {
        s->Codec->ReadFloat4(row, column, out);
        return;
    }
    const uint32_t bw = s->GetBlockWidth();
    const uint32_t bh = s->GetBlockHeight();
    if (bw == 0 || bh == 0 || bw * bh > 64) return;
    float texels[64][4];
    const uint8_t* block = row + static_cast<uint64_t>(column) * (s->GetBitsPerElement() / 8);
    if (!s->Codec->DecodeBlock(block, texels)) return;
    const uint32_t index = (static_cast<uint32_t>(y) % bh) * bw + static_cast<uint32_t>(x) % bw;
    std::memcpy(out, texels[index], sizeof(float) * 4);
}

// The byte holding the stencil of a depth-stencil format, or -1.
int32_t StencilByteOf(int32_t format) {
    if (format >= 19 && format <= 22) return 4;
    if (format >= 44 && format <= 47) return 3;
    if (format >= 118 && format <= 120) return 2;
    return -1;
}

uint32_t PackRGBA8(const float c[4]) {
    uint32_t packed = 0;
    for (int i = 0; i < 4; ++i) {
        const float v = c[i] > 0.0f ? (c[i] < 1.0f ? c[i] : 1.0f) : 0.0f;
        packed |= static_cast<uint32_t>(v * 255.0f + 0.5f) << (8 * i);
    }
    return packed;
}

}  // namespace

uint32_t XQDDS_SURFACE_ReadRGBA8(const XQDDS_SURFACE* s, int32_t x, int32_t y, int32_t z) {
    if (!Inside(s, x, y, z)) return 0;
    float c[4];
    ReadTexel(s, c, x, y, z);
    return PackRGBA8(c);
}

void XQDDS_SURFACE_ReadFloat4(const XQDDS_SURFACE* s, float out[4], int32_t x, int32_t y, int32_t z) {
    ReadTexel(s, out, x, y, z);
}

bool XQDDS_SURFACE_WriteFloat4(XQDDS_SURFACE* s, int32_t x, int32_t y, int32_t z, const float colour[4]) {
    if (s->Codec == nullptr || s->Data == nullptr || !Inside(s, x, y, z)) return false;
    x += s->X;
    y += s->Y;
    z += s->Z;
    int32_t column = 0;
    uint8_t* row = const_cast<uint8_t*>(ElementRow(s, x, y, z, &column));
    if (!s->Codec->IsBlock()) {
        s->Codec->WriteFloat4(row, column, colour);
        return true;
    }
    // A texel of a compressed block: decode, change, encode again.
    const uint32_t bw = s->GetBlockWidth();
    const uint32_t bh = s->GetBlockHeight();
    if (bw == 0 || bh == 0 || bw * bh > 64) return false;
    float texels[64][4];
    uint8_t* block = row + static_cast<uint64_t>(column) * (s->GetBitsPerElement() / 8);
    if (!s->Codec->DecodeBlock(block, texels)) return false;
    std::memcpy(texels[(static_cast<uint32_t>(y) % bh) * bw + static_cast<uint32_t>(x) % bw], colour,
                sizeof(float) * 4);
    return s->Codec->EncodeBlock(texels, block);
}

namespace {

// One axis of a filtered read in 8.8 fixed point: the texel, its neighbour and the fraction.
void FixedAxis(float coordinate, int32_t size, bool wrap, int32_t* first, int32_t* second, int32_t* fraction) {
    if (size <= 0) size = 1;
    const double scaled = static_cast<double>(coordinate) * 256.0 + 0.5;
    int64_t fixed = scaled >= 9.0e15
                        ? static_cast<int64_t>(9.0e15)
                        : (scaled <= -9.0e15 ? static_cast<int64_t>(-9.0e15) : static_cast<int64_t>(scaled));
    int64_t integer = fixed >> 8;  // floor
    int32_t f = static_cast<int32_t>(fixed & 0xFF);
    if (wrap) {
        integer %= size;
        if (integer < 0) integer += size;
    } else if (integer < 0) {
        integer = 0;
        f = 0;
    } else if (integer >= size - 1) {
        integer = size - 1;
        f = 0;
    }
    *first = static_cast<int32_t>(integer);
    *second = static_cast<int32_t>(integer + 1 < size ? integer + 1 : (wrap ? 0 : size - 1));
    *fraction = f;
}

void FloatAxis(float coordinate, int32_t size, bool wrap, int32_t* first, int32_t* second, float* fraction) {
    if (size <= 0) size = 1;
    double c = coordinate != coordinate ? 0.0 : static_cast<double>(coordinate);
    if (c > 1.0e15) c = 1.0e15;
    if (c < -1.0e15) c = -1.0e15;
    double integer = std::floor(c);
    double f = c - integer;
    int64_t i = static_cast<int64_t>(integer);
    if (wrap) {
        i %= size;
        if (i < 0) i += size;
    } else if (i < 0) {
        i = 0;
        f = 0.0;
    } else if (i >= size - 1) {
        i = size - 1;
        f = 0.0;
    }
    *first = static_cast<int32_t>(i);
    *second = static_cast<int32_t>(i + 1 < size ? i + 1 : (wrap ? 0 : size - 1));
    *fraction = static_cast<float>(f);
}

uint32_t SampleSlice(const XQDDS_SURFACE* s, int32_t x0, int32_t x1, int32_t fx, int32_t y0, int32_t y1, int32_t fy,
                     int32_t z) {
    if (fx == 0 && fy == 0) return XQDDS_SURFACE_ReadRGBA8(s, x0, y0, z);
    const uint32_t t[4] = {XQDDS_SURFACE_ReadRGBA8(s, x0, y0, z), XQDDS_SURFACE_ReadRGBA8(s, x1, y0, z),
                           XQDDS_SURFACE_ReadRGBA8(s, x0, y1, z), XQDDS_SURFACE_ReadRGBA8(s, x1, y1, z)};
    const uint32_t w[4] = {static_cast<uint32_t>((256 - fy) * (256 - fx)), static_cast<uint32_t>((256 - fy) * fx),
                           static_cast<uint32_t>(fy * (256 - fx)), static_cast<uint32_t>(fy * fx)};
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        uint32_t sum = 0;
        for (int i = 0; i < 4; ++i) sum += ((t[i] >> (8 * c)) & 0xFFu) * w[i];
        out |= ((sum >> 16) & 0xFFu) << (8 * c);
    }
    return out;
}

}  // namespace

uint32_t XQDDS_SURFACE_SampleRGBA8(const XQDDS_SURFACE* s, float u, float v, float w) {
    int32_t x0, x1, fx, y0, y1, fy, z0, z1, fz;
    FixedAxis(u, s->Width, (s->Flags & XQSURFACE_FLAG_WRAP_X) != 0, &x0, &x1, &fx);
    FixedAxis(v, s->Height, (s->Flags & XQSURFACE_FLAG_WRAP_Y) != 0, &y0, &y1, &fy);
    FixedAxis(w, s->Depth, (s->Flags & XQSURFACE_FLAG_WRAP_Z) != 0, &z0, &z1, &fz);
    if (fz != 0 && z1 != z0) {
        const uint32_t a = SampleSlice(s, x0, x1, fx, y0, y1, fy, z0);
        const uint32_t b = SampleSlice(s, x0, x1, fx, y0, y1, fy, z1);
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c) {
            const uint32_t ca = (a >> (8 * c)) & 0xFFu;
            const uint32_t cb = (b >> (8 * c)) & 0xFFu;
            out |= (((ca * static_cast<uint32_t>(256 - fz) + cb * static_cast<uint32_t>(fz)) >> 8) & 0xFFu) << (8 * c);
        }
        return out;
    }
    return SampleSlice(s, x0, x1, fx, y0, y1, fy, z0);
}

void XQDDS_SURFACE_SampleFloat4(const XQDDS_SURFACE* s, float out[4], float u, float v, float w) {
    int32_t x0, x1, y0, y1, z0, z1;
    float fx, fy, fz;
    FloatAxis(u, s->Width, (s->Flags & XQSURFACE_FLAG_WRAP_X) != 0, &x0, &x1, &fx);
    FloatAxis(v, s->Height, (s->Flags & XQSURFACE_FLAG_WRAP_Y) != 0, &y0, &y1, &fy);
    FloatAxis(w, s->Depth, (s->Flags & XQSURFACE_FLAG_WRAP_Z) != 0, &z0, &z1, &fz);
    auto slice = [&](int32_t z, float r[4]) {
        float t[4][4];
        ReadTexel(s, t[0], x0, y0, z);
        if (fx == 0.0f && fy == 0.0f) {
            std::memcpy(r, t[0], sizeof(float) * 4);
            return;
        }
        ReadTexel(s, t[1], x1, y0, z);
        ReadTexel(s, t[2], x0, y1, z);
        ReadTexel(s, t[3], x1, y1, z);
        const float wts[4] = {(1 - fy) * (1 - fx), (1 - fy) * fx, fy * (1 - fx), fy * fx};
        for (int c = 0; c < 4; ++c) r[c] = t[0][c] * wts[0] + t[1][c] * wts[1] + t[2][c] * wts[2] + t[3][c] * wts[3];
    };
    slice(z0, out);
    if (fz != 0.0f && z1 != z0) {
        float b[4];
        slice(z1, b);
        for (int c = 0; c < 4; ++c) out[c] = out[c] * (1 - fz) + b[c] * fz;
    }
}

// ---- conversions ----

bool XQSurface_Convert(XQDDS_SURFACE* d, const XQDDS_SURFACE* s) {
    if (d->Codec == nullptr || s->Codec == nullptr) return false;
    const int32_t width = d->Width < s->Width ? d->Width : s->Width;
    const int32_t height = d->Height < s->Height ? d->Height : s->Height;
    const int32_t depth =
        (d->Depth < s->Depth ? d->Depth : s->Depth) == 0 ? 1 : (d->Depth < s->Depth ? d->Depth : s->Depth);
    if (width <= 0 || height <= 0 || d->Data == nullptr) return width <= 0 || height <= 0;
    const bool sameCodec = d->Codec == s->Codec && d->Layout == s->Layout && d->X == 0 && d->Y == 0 && d->Z == 0 &&
                           s->X == 0 && s->Y == 0 && s->Z == 0;
    if (sameCodec) {
        // Whole element rows: (bits x elements per row + 7) / 8 bytes each.
        const uint32_t bw = d->GetBlockWidth() != 0 ? d->GetBlockWidth() : 1;
        const uint32_t bh = d->GetBlockHeight() != 0 ? d->GetBlockHeight() : 1;
        const uint32_t bd = d->GetBlockDepth() != 0 ? d->GetBlockDepth() : 1;
        const uint64_t rowBytes = ((static_cast<uint64_t>(width) + bw - 1) / bw * d->GetBitsPerElement() + 7) / 8;
        const uint32_t rows = (static_cast<uint32_t>(height) + bh - 1) / bh;
        const uint32_t slices = (static_cast<uint32_t>(depth) + bd - 1) / bd;
        for (uint32_t z = 0; z < slices; ++z) {
            for (uint32_t y = 0; y < rows; ++y) {
                uint8_t* to =
                    d->Data + static_cast<uint64_t>(z) * d->SlicePitch + static_cast<uint64_t>(y) * d->RowPitch;
                if (s->Data == nullptr) {
                    std::memset(to, 0, rowBytes);
                } else {
                    std::memcpy(
                        to, s->Data + static_cast<uint64_t>(z) * s->SlicePitch + static_cast<uint64_t>(y) * s->RowPitch,
                        rowBytes);
                }
            }
        }
        return true;
    }
    // Stencil to or from a depth-stencil format: the stencil byte is copied as it is.
    const int32_t stencilByte[2] = {StencilByteOf(static_cast<int32_t>(d->Format)),
                                    StencilByteOf(static_cast<int32_t>(s->Format))};
    if (s->Data != nullptr && ((d->Format == XQFORMAT_S8_UINT && stencilByte[1] >= 0) ||
                               (s->Format == XQFORMAT_S8_UINT && stencilByte[0] >= 0))) {
        const uint32_t toBytes = d->GetBitsPerElement() / 8, fromBytes = s->GetBitsPerElement() / 8;
        const int32_t to = d->Format == XQFORMAT_S8_UINT ? 0 : stencilByte[0];
        const int32_t from = s->Format == XQFORMAT_S8_UINT ? 0 : stencilByte[1];
        for (int32_t z = 0; z < depth; ++z)
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    uint8_t* o = d->Data + static_cast<uint64_t>(z + d->Z) * d->SlicePitch +
                                 static_cast<uint64_t>(y + d->Y) * d->RowPitch +
                                 static_cast<uint64_t>(x + d->X) * toBytes;
                    const uint8_t* i = s->Data + static_cast<uint64_t>(z + s->Z) * s->SlicePitch +
                                       static_cast<uint64_t>(y + s->Y) * s->RowPitch +
                                       static_cast<uint64_t>(x + s->X) * fromBytes;
                    o[to] = i[from];
                }
        return true;
    }
    if (!d->Codec->IsBlock()) {
        float c[4];
        for (int32_t z = 0; z < depth; ++z)
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    ReadTexel(s, c, x, y, z);
                    XQDDS_SURFACE_WriteFloat4(d, x, y, z, c);
                }
        return true;
    }
    // Compressed destination: each block is gathered from the source (edge texels repeat past
    // the common part) and encoded once.
    const int32_t bw = static_cast<int32_t>(d->GetBlockWidth());
    const int32_t bh = static_cast<int32_t>(d->GetBlockHeight());
    if (bw <= 0 || bh <= 0 || bw * bh > 64 || d->X % bw != 0 || d->Y % bh != 0) return false;
    float texels[64][4];
    for (int32_t z = 0; z < depth; ++z) {
        for (int32_t by = 0; by < height; by += bh) {
            for (int32_t bx = 0; bx < width; bx += bw) {
                for (int32_t ty = 0; ty < bh; ++ty)
                    for (int32_t tx = 0; tx < bw; ++tx) {
                        const int32_t x = bx + tx < width ? bx + tx : width - 1;
                        const int32_t y = by + ty < height ? by + ty : height - 1;
                        ReadTexel(s, texels[ty * bw + tx], x, y, z);
                    }
                int32_t column = 0;
                uint8_t* row = const_cast<uint8_t*>(ElementRow(d, d->X + bx, d->Y + by, d->Z + z, &column));
                if (!d->Codec->EncodeBlock(texels, row + static_cast<uint64_t>(column) * (d->GetBitsPerElement() / 8)))
                    return false;
            }
        }
    }
    return true;
}

bool XQSurface_ScaleBias(XQDDS_SURFACE* d, const XQDDS_SURFACE* s, const float scale[4], const float bias[4]) {
    if (d->Codec == nullptr || s->Codec == nullptr || d->Codec->IsBlock()) return false;
    const int32_t width = d->Width < s->Width ? d->Width : s->Width;
    const int32_t height = d->Height < s->Height ? d->Height : s->Height;
    const int32_t depth = d->Depth < s->Depth ? d->Depth : s->Depth;
    float c[4];
    for (int32_t z = 0; z < (depth == 0 ? 1 : depth); ++z)
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                ReadTexel(s, c, x, y, z);
                for (int i = 0; i < 4; ++i) c[i] = c[i] * scale[i] + bias[i];
                XQDDS_SURFACE_WriteFloat4(d, x, y, z, c);
            }
    return true;
}

bool XQSurface_WriteFloat4Rows(XQDDS_SURFACE* d, const float* pixels, int32_t width, int32_t rows, uint32_t flags) {
    if (d->Codec == nullptr || d->Codec->IsBlock() || width <= 0 || rows <= 0) return false;
    if (width > d->Width) width = d->Width;
    if (rows > d->Height) rows = d->Height;
    if ((flags & XQSURFACE_FLAG_DITHER) == 0) {
        for (int32_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < width; ++x)
                XQDDS_SURFACE_WriteFloat4(d, x, y, 0, pixels + 4 * (static_cast<int64_t>(y) * width + x));
        return true;
    }
    // Two alternating rows of pending error (with one guard pixel on each side).
    const int64_t span = static_cast<int64_t>(width) + 2;
    float stackRows[2][4 * 66];
    float* heapRows = nullptr;
    float* current = stackRows[0];
    float* next = stackRows[1];
    if (span > 66) {
        heapRows = static_cast<float*>(XQHeap_Allocate(GetTempHeap(), sizeof(float) * 8 * static_cast<uint64_t>(span),
                                                       16, XQHEAP_FLAG_ZERO, 0x999459CDu, __LINE__, 0));
        if (heapRows == nullptr) return false;
        current = heapRows;
        next = heapRows + span * 4;
    } else {
        std::memset(stackRows, 0, sizeof(stackRows));
    }
    for (int32_t y = 0; y < rows; ++y) {
        std::memset(next, 0, sizeof(float) * 4 * static_cast<size_t>(span));
        for (int32_t x = 0; x < width; ++x) {
            float want[4];
            float stored[4];
            for (int c = 0; c < 4; ++c)
                want[c] = pixels[4 * (static_cast<int64_t>(y) * width + x) + c] + current[4 * (x + 1) + c];
            XQDDS_SURFACE_WriteFloat4(d, x, y, 0, want);
            ReadTexel(d, stored, x, y, 0);
            for (int c = 0; c < 4; ++c) {
                const float e = want[c] - stored[c];
                current[4 * (x + 2) + c] += e * 0.4375f;
                next[4 * x + c] += e * 0.1875f;
                next[4 * (x + 1) + c] += e * 0.3125f;
                next[4 * (x + 2) + c] += e * 0.0625f;
            }
        }
        float* t = current;
        current = next;
        next = t;
    }
    if (heapRows != nullptr) XQHeap_Free(heapRows);
    return true;
}

void XQSurface_SetFlags(XQDDS_SURFACE* s, uint32_t flags) {
    const uint32_t changed = s->Flags ^ flags;
    s->Flags = flags;
    if ((changed & (XQCODEC_FLAG_SRGB | XQCODEC_FLAG_ALTERNATIVE | XQCODEC_QUALITY_MASK)) != 0)
        s->Codec = XQCodec_Get(static_cast<int32_t>(s->Format), flags);
}

void XQSurface_SetFormat(XQDDS_SURFACE* s, int32_t format) {
    if (static_cast<uint32_t>(format) == s->Format) return;
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    s->Format = static_cast<uint32_t>(format);
    s->Layout = (s->Layout & (0x1Fu << 19)) |
                MakeLayout(info.bits_per_element, info.block_width, info.block_height, info.block_depth);
    s->Codec = XQCodec_Get(format, s->Flags);
}

void XQFormat_GetRange(int32_t format, uint32_t flags, float largest[4], float smallest[4]) {
    const XQCODEC* codec = XQCodec_Get(format, flags);
    for (int c = 0; c < 4; ++c) largest[c] = smallest[c] = 0.0f;
    if (codec == nullptr || codec->IsBlock()) {
        for (int c = 0; c < 4; ++c) largest[c] = 1.0f;
        return;
    }
    uint8_t element[16] = {};
    const float top[4] = {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
    const float bottom[4] = {-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX};
    codec->WriteFloat4(element, 0, top);
    codec->ReadFloat4(element, 0, largest);
    std::memset(element, 0, sizeof(element));
    codec->WriteFloat4(element, 0, bottom);
    codec->ReadFloat4(element, 0, smallest);
}

bool XQFormat_EncodeConstantColor(int32_t format, uint32_t flags, const float colour[4], const uint32_t* integers,
                                  uint8_t out[16]) {
    std::memset(out, 0, 16);
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    const XQCODEC* codec = XQCodec_Get(format, flags);
    const uint32_t bits = info.bits_per_element;
    if (codec == nullptr || codec->IsBlock() || bits == 0 || bits > 128) return false;
    const bool integerType = info.data_type == XQFORMAT_TYPE_UINT || info.data_type == XQFORMAT_TYPE_SINT;
    if (integers != nullptr && integerType && bits == 32 * ((bits + 31) / 32) && info.component_bits[0] == 32) {
        for (int c = 0; c < 4; ++c) {
            const uint32_t v = info.component_bits[c] != 0 ? integers[c] : 0u;
            std::memcpy(out + 4 * c, &v, 4);
        }
        if (bits < 128) std::memset(out + bits / 8, 0, 16 - bits / 8);
    } else {
        codec->WriteFloat4(out, 0, colour);
    }
    // Replicate the pixel over the 16 bytes.
    if (bits == 24) {
        std::memcpy(out + 3, out, 3);
        std::memcpy(out + 6, out, 6);
        std::memcpy(out + 12, out, 4);
    } else if (bits == 48) {
        std::memcpy(out + 6, out, 6);
        std::memcpy(out + 12, out, 4);
    } else if (bits == 96) {
        std::memcpy(out + 12, out, 4);
    } else if (bits <= 64) {
        for (uint32_t b = bits; b < 32; b *= 2) {
            uint32_t word;
            std::memcpy(&word, out, 4);
            word |= word << b;
            std::memcpy(out, &word, 4);
        }
        if (bits <= 32) std::memcpy(out + 4, out, 4);
        std::memcpy(out + 8, out, 8);
    }
    return true;
}
