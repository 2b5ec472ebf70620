// The in-memory DDS image: header rules, data layout, loading, writing and planar blocks.
#include "engine/graphics/dds/dds.h"

#include <climits>
#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/stream/memory_stream.h"
#include "engine/base/stream/stream.h"
#include "engine/graphics/dds/image_detect.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/texture/codec.h"

namespace {

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

constexpr uint32_t kFileHash = 0xD0D5F11Eu;

struct LEGACY_ROW {
    uint32_t Code;
    uint32_t Flags;
    uint32_t Bits;
    uint32_t Masks[4];
};

// Direct3D 9 codes and the DDS pixel formats that stand for them, searched in order.
constexpr LEGACY_ROW kLegacyRows[] = {
    {52, 0x20001, 8, {0xF, 0, 0, 0xF0}},
    {28, 0x2, 8, {0, 0, 0, 0xFF}},
    {50, 0x20000, 8, {0xFF, 0, 0, 0}},
    {27, 0x40, 8, {0xE0, 0x1C, 0x3, 0}},
    {25, 0x41, 16, {0x7C00, 0x3E0, 0x1F, 0x8000}},
    {26, 0x41, 16, {0xF00, 0xF0, 0xF, 0xF000}},
    {51, 0x20001, 16, {0xFF, 0, 0, 0xFF00}},
    {29, 0x41, 16, {0xE0, 0x1C, 0x3, 0xFF00}},
    {81, 0x20000, 16, {0xFFFF, 0, 0, 0}},
    {23, 0x40, 16, {0xF800, 0x7E0, 0x1F, 0}},
    {24, 0x40, 16, {0x7C00, 0x3E0, 0x1F, 0}},
    {30, 0x40, 16, {0xF00, 0xF0, 0xF, 0}},
    {31, 0x41, 32, {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000}},
    {35, 0x41, 32, {0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000}},
    {20, 0x40, 24, {0xFF0000, 0xFF00, 0xFF, 0}},
    {32, 0x41, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}},
    {21, 0x41, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
    {33, 0x40, 32, {0xFF, 0xFF00, 0xFF0000, 0}},
    {22, 0x40, 32, {0xFF0000, 0xFF00, 0xFF, 0}},
    {33, 0x40, 32, {0xFF, 0xFF00, 0xFF0000, 0}},
    {34, 0x40, 32, {0xFFFF, 0xFFFF0000, 0, 0}},
    {FourCC('G', '8', 'R', '8'), 0x40, 16, {0xFF, 0xFF00, 0, 0}},
    {60, 0x80000, 16, {0xFF, 0xFF00, 0, 0}},
    {FourCC('S', 'B', 'T', '3'), 0x80000, 24, {0xFF, 0xFF00, 0xFF0000, 0}},
    {63, 0x80000, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}},
    {FourCC('S', 'B', 'T', '3'), 0x80000, 16, {0xFF, 0xFF00, 0xFF0000, 0}},
    {64, 0x80000, 32, {0xFFFF, 0xFFFF0000, 0, 0}},
    {61, 0x40000, 16, {0x1F, 0x3E0, 0xFC00, 0}},
    {67, 0x80001, 32, {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000}},
    {62, 0x40000, 32, {0xFF, 0xFF00, 0xFF0000, 0}},
    {FourCC('L', 'U', 'M', '1'), 0x20000, 1, {0x1, 0, 0, 0}},
    {FourCC('L', 'U', 'M', '2'), 0x20000, 2, {0x3, 0, 0, 0}},
    {FourCC('L', 'U', 'M', '4'), 0x20000, 4, {0xF, 0, 0, 0}},
    {FourCC('I', 'D', 'X', '1'), 0x800, 1, {0x1, 0, 0, 0}},
    {FourCC('I', 'D', 'X', '2'), 0x1000, 2, {0x3, 0, 0, 0}},
    {FourCC('I', 'D', 'X', '4'), 0x8, 4, {0xF, 0, 0, 0}},
    {41, 0x20, 8, {0xFF, 0, 0, 0}},
    {101, 0x10, 16, {0xFFFF, 0, 0, 0}},
    {40, 0x21, 16, {0xFF, 0, 0, 0xFF00}},
};

uint64_t SatMul(uint64_t a, uint64_t b) {
    uint64_t r;
    return __builtin_mul_overflow(a, b, &r) ? UINT64_MAX : r;
}
uint64_t SatAdd(uint64_t a, uint64_t b) {
    uint64_t r;
    return __builtin_add_overflow(a, b, &r) ? UINT64_MAX : r;
}

uint32_t MipSize(uint32_t size, uint32_t mip) {
    const uint32_t s = mip >= 32 ? 0u : size >> mip;
    return s != 0 ? s : 1u;
}

// Element geometry of the image: bits per element and block sizes.
struct GEOMETRY {
    uint32_t Bits;
    uint32_t BlockWidth;
    uint32_t BlockHeight;
    uint32_t BlockDepth;
};

GEOMETRY GetGeometry(const XQDDS* image) {
    GEOMETRY g{0, 1, 1, 1};
    const int32_t format = static_cast<int32_t>(image->Dx10.Format);
    if (format > 0 && format < XQFORMAT_COUNT) {
        const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
        g.Bits = info.bits_per_element;
        g.BlockWidth = info.block_width != 0 ? info.block_width : 1u;
        g.BlockHeight = info.block_height != 0 ? info.block_height : 1u;
        g.BlockDepth = info.block_depth != 0 ? info.block_depth : 1u;
        if (g.Bits != 0) return g;
    }
    const uint32_t code = image->LegacyCode;
    if (code != 0 && XQDDS_LegacyBitsPerTexel(code) != 0) {
        g.Bits = XQDDS_LegacyBitsPerTexel(code);
        if (XQFormat_IsLegacyBlockFourCC(code)) {
            g.Bits *= 16;
            g.BlockWidth = g.BlockHeight = 4;
        }
        return g;
    }
    g.Bits = image->Header.PixelFormat.BitCount <= 128 ? image->Header.PixelFormat.BitCount : 0;
    return g;
}

// Bytes of one row, the rows and the slices of a mip.
void MipLayout(const XQDDS* image, const GEOMETRY& g, uint32_t mip, uint64_t* rowBytes, uint64_t* rows,
               uint64_t* slices) {
    const uint64_t w = MipSize(image->Header.Width, mip);
    const uint64_t h = MipSize(image->Header.Height, mip);
    const uint64_t d = MipSize(image->Header.Depth, mip);
    uint64_t row = (SatMul(g.Bits, (w + g.BlockWidth - 1) / g.BlockWidth) + 7) / 8;
    if (mip == 0 && g.BlockWidth == 1 && g.BlockHeight == 1 && g.BlockDepth == 1 &&
        (image->Header.Flags & XQDDS_FLAG_PITCH) != 0 && image->Header.PitchOrLinearSize > row) {
        // The stored pitch may pad rows; a pitch below the pixels' own size is not trusted.
        row = image->Header.PitchOrLinearSize;
    }
    *rowBytes = row;
    *rows = (h + g.BlockHeight - 1) / g.BlockHeight;
    *slices = (d + g.BlockDepth - 1) / g.BlockDepth;
}

uint64_t MipBytes(const XQDDS* image, const GEOMETRY& g, uint32_t mip) {
    uint64_t row, rows, slices;
    MipLayout(image, g, mip, &row, &rows, &slices);
    return SatMul(SatMul(row, rows), slices);
}

uint32_t StoredMips(const XQDDS* image) {
    const uint32_t m = image->Header.MipCount == 0 ? 1u : image->Header.MipCount;
    return m > XQDDS_MAX_MIPS ? XQDDS_MAX_MIPS : m;
}

uint64_t FaceBytes(const XQDDS* image, const GEOMETRY& g) {
    uint64_t total = 0;
    for (uint32_t m = 0; m < StoredMips(image); ++m) total = SatAdd(total, MipBytes(image, g, m));
    return total;
}

XQHEAPINTERFACE* HeapOf(const XQDDS* image) { return image->Heap != nullptr ? image->Heap : GetTempHeap(); }

uint32_t FullChain(uint32_t w, uint32_t h, uint32_t d) {
    uint32_t largest = w > h ? w : h;
    if (d > largest) largest = d;
    uint32_t n = 1;
    while (largest > 1) {
        largest >>= 1;
        ++n;
    }
    return n;
}

bool UsesDx10(const XQDDS* image) {
    return (image->Header.PixelFormat.Flags & XQDDS_PF_FOURCC) != 0 &&
           image->Header.PixelFormat.FourCC == XQDDS_FOURCC_DX10;
}

}  // namespace

uint32_t XQDDS_LegacyBitsPerTexel(uint32_t code) {
    switch (code) {
        case 20:
            return 24;
        case 21:
        case 22:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 62:
        case 63:
        case 64:
        case 67:
        case 71:
        case 75:
        case 77:
        case 79:
        case 82:
        case 83:
        case 102:
        case 112:
        case 114:
        case FourCC('M', 'E', 'T', '1'):
        case FourCC('4', '5', '6', '5'):
        case FourCC('8', '5', '6', '5'):
            return 32;
        case 27:
        case 28:
        case 41:
        case 50:
        case 52:
        case FourCC('B', 'C', '7', ' '):
        case FourCC('D', 'X', 'N', ' '):
        case FourCC('A', 'T', 'I', '1'):
        case FourCC('A', 'T', 'I', '2'):
        case FourCC('D', 'X', 'T', '2'):
        case FourCC('D', 'X', 'T', '3'):
        case FourCC('D', 'X', 'T', '4'):
        case FourCC('D', 'X', 'T', '5'):
        case FourCC('B', 'C', '6', 'S'):
        case FourCC('B', 'C', '6', 'U'):
        case FourCC('D', 'X', '5', 'L'):
            return 8;
        case 36:
        case 110:
        case 113:
        case 115:
            return 64;
        case 116:
            return 128;
        case FourCC('L', 'U', 'M', '1'):
        case FourCC('I', 'D', 'X', '1'):
            return 1;
        case FourCC('L', 'U', 'M', '2'):
        case FourCC('I', 'D', 'X', '2'):
            return 2;
        case FourCC('D', 'X', 'T', '1'):
        case FourCC('C', 'T', 'X', '1'):
        case FourCC('L', 'U', 'M', '4'):
        case FourCC('I', 'D', 'X', '4'):
        case FourCC('D', 'X', '1', 'N'):
        case FourCC('D', 'X', '1', 'L'):
        case FourCC('D', 'X', '3', 'L'):
        case FourCC('D', 'X', '1', 'A'):
        case FourCC('D', 'X', '3', 'A'):
        case FourCC('D', 'X', '5', 'A'):
            return 4;
        case FourCC('H', 'L', 'F', '3'):
        case FourCC('S', 'R', 'T', '3'):
        case FourCC('U', 'S', 'T', '3'):
            return 48;
        case FourCC('S', 'B', 'T', '3'):
            return 24;
        case FourCC('F', 'L', 'T', '3'):
            return 96;
        case 23:
        case 24:
        case 25:
        case 26:
        case 29:
        case 30:
        case 40:
        case 51:
        case 60:
        case 61:
        case 70:
        case 73:
        case 80:
        case 81:
        case 101:
        case 111:
        case 117:
        case FourCC('Y', 'U', 'Y', '2'):
        case FourCC('U', 'Y', 'V', 'Y'):
        case FourCC('G', 'R', 'G', 'B'):
        case FourCC('R', 'G', 'B', 'G'):
        case FourCC('G', '8', 'R', '8'):
            return 16;
        default:
            return 0;
    }
}

bool XQDDS_LegacyCodeIsPlain(uint32_t code) {
    switch (code) {
        case 0:
        case 41:
        case FourCC('B', 'C', '7', ' '):
        case FourCC('D', 'X', 'N', ' '):
        case FourCC('A', 'T', 'I', '1'):
        case FourCC('A', 'T', 'I', '2'):
        case FourCC('L', 'U', 'M', '1'):
        case FourCC('L', 'U', 'M', '2'):
        case FourCC('L', 'U', 'M', '4'):
        case FourCC('I', 'D', 'X', '1'):
        case FourCC('I', 'D', 'X', '2'):
        case FourCC('I', 'D', 'X', '4'):
        case FourCC('C', 'T', 'X', '1'):
        case FourCC('H', 'L', 'F', '3'):
        case FourCC('S', 'B', 'T', '3'):
        case FourCC('F', 'L', 'T', '3'):
        case FourCC('S', 'R', 'T', '3'):
        case FourCC('U', 'S', 'T', '3'):
        case FourCC('G', '8', 'R', '8'):
        case FourCC('D', 'X', '1', 'A'):
        case FourCC('D', 'X', '3', 'A'):
        case FourCC('D', 'X', '5', 'A'):
        case FourCC('D', 'X', '1', 'L'):
        case FourCC('D', 'X', '3', 'L'):
        case FourCC('D', 'X', '5', 'L'):
        case FourCC('B', 'C', '6', 'S'):
        case FourCC('B', 'C', '6', 'U'):
            return false;
        default:
            return true;
    }
}

void XQDDS_Construct(XQDDS* image) { std::memset(image, 0, sizeof(*image)); }

void XQDDS_Destruct(XQDDS* image) {
    XQDDS_FreeData(image);
    XQDDS_SetText(image, nullptr);
}

void XQDDS_FreeData(XQDDS* image) {
    if (image->Data != nullptr && image->OwnsData != 0) XQHeap_FreeEx(image->Data, image->SiteHash, image->SiteLine);
    image->Data = nullptr;
    image->OwnsData = 0;
}

bool XQDDS_AllocData(XQDDS* image) {
    XQDDS_FreeData(image);
    const uint64_t size = XQDDS_GetDataSize(image);
    if (size == UINT64_MAX || size == 0) return false;
    void* block = XQHeap_Allocate(HeapOf(image), size, 16, XQHEAP_FLAG_ZERO, image->SiteHash, image->SiteLine, 0);
    if (block == nullptr) return false;
    image->Data = static_cast<uint8_t*>(block);
    image->OwnsData = 1;
    return true;
}

uint8_t* XQDDS_GetData(XQDDS* image) {
    if (image->Data == nullptr) XQDDS_AllocData(image);
    return image->Data;
}

bool XQDDS_SetText(XQDDS* image, const char* text) {
    if (image->Text != nullptr) XQHeap_FreeEx(image->Text, image->SiteHash, image->SiteLine);
    image->Text = nullptr;
    if (text == nullptr) return true;
    const uint64_t length = std::strlen(text);
    char* copy =
        static_cast<char*>(XQHeap_Allocate(HeapOf(image), length + 1, 1, 0, image->SiteHash, image->SiteLine, 0));
    if (copy == nullptr) return false;
    std::memcpy(copy, text, length + 1);
    image->Text = copy;
    return true;
}

bool XQDDS_Assign(XQDDS* image, const XQDDS* other) {
    if (image == other) return true;
    XQDDS_Destruct(image);
    image->Header = other->Header;
    image->Dx10 = other->Dx10;
    image->LegacyCode = other->LegacyCode;
    image->Heap = other->Heap;
    image->SiteHash = other->SiteHash;
    image->SiteLine = other->SiteLine;
    image->CodecFlags = other->CodecFlags;
    image->BitsPerElement = other->BitsPerElement;
    image->Codec = nullptr;
    if (other->Data != nullptr) {
        if (!XQDDS_AllocData(image)) return false;
        std::memcpy(image->Data, other->Data, XQDDS_GetDataSize(image));
    }
    return XQDDS_SetText(image, other->Text);
}

uint32_t XQDDS_GetFaceCount(const XQDDS* image) {
    uint32_t faces;
    if (UsesDx10(image) && image->Dx10.ArraySize != 0) {
        const uint64_t n =
            static_cast<uint64_t>(image->Dx10.ArraySize) * ((image->Dx10.MiscFlags & XQDDS_MISC_CUBE) != 0 ? 6 : 1);
        faces = n > 0x7FFFFFFFu ? 0x7FFFFFFFu : static_cast<uint32_t>(n);
    } else {
        faces = static_cast<uint32_t>(__builtin_popcount(image->Header.Caps2 & XQDDS_CAPS2_ALL_FACES));
    }
    return faces < 1 ? 1 : faces;
}

uint32_t XQDDS_CountFaces(const XQDDS* image) { return XQDDS_GetFaceCount(image); }
uint32_t XQDDS_GetMipCount(const XQDDS* image) { return StoredMips(image); }

uint64_t XQDDS_GetDataOffset(const XQDDS* image, int32_t face, int32_t mip) {
    const GEOMETRY g = GetGeometry(image);
    const uint64_t faceBytes = FaceBytes(image, g);
    const uint32_t faces = XQDDS_GetFaceCount(image);
    const uint32_t f =
        face < 0 ? 0u : (static_cast<uint32_t>(face) < faces - 1 ? static_cast<uint32_t>(face) : faces - 1);
    uint64_t offset = SatMul(faceBytes, f);
    if (mip < 0) return offset;
    if (static_cast<uint32_t>(mip) >= StoredMips(image)) return SatAdd(offset, faceBytes);
    for (uint32_t m = 0; m < static_cast<uint32_t>(mip); ++m) offset = SatAdd(offset, MipBytes(image, g, m));
    return offset;
}

uint64_t XQDDS_GetDataSize(const XQDDS* image) { return XQDDS_GetDataOffset(image, INT_MAX, INT_MAX); }

int32_t XQDDS_GetFormat(const XQDDS* image) {
    const int32_t f = static_cast<int32_t>(image->Dx10.Format);
    return f > 0 && f < XQFORMAT_COUNT ? f : 0;
}

bool XQDDS_IsBlockCompressed(const XQDDS* image) {
    const int32_t format = XQDDS_GetFormat(image);
    if (format != 0) return XQFormat_IsBlock(format);
    return XQFormat_IsLegacyBlockFourCC(image->LegacyCode) ||
           ((image->Header.PixelFormat.Flags & XQDDS_PF_FOURCC) != 0 &&
            XQFormat_IsLegacyBlockFourCC(image->Header.PixelFormat.FourCC));
}

bool XQDDS_HasDX10Header(const XQDDS* image) { return UsesDx10(image); }

bool XQDDS_IsValid(const XQDDS* image) {
    const XQDDS_HEADER& h = image->Header;
    if (h.Magic != XQDDS_MAGIC || h.Size < 112 || (h.Caps & 0x1000u) == 0) return false;
    if (h.MipCount > XQDDS_MAX_MIPS) return false;
    if (UsesDx10(image)) {
        return image->Dx10.Format >= 1 && image->Dx10.Format <= 266 && image->Dx10.Dimension >= 2 &&
               image->Dx10.Dimension <= 4 && image->Dx10.ArraySize >= 1;
    }
    return (h.Flags & 0x1001u) == 0x1001u && h.PixelFormat.Size >= 32 && h.PixelFormat.BitCount <= 128;
}

uint32_t XQDDS_GetLegacyCode(XQDDS* image) {
    const XQDDS_PIXELFORMAT& pf = image->Header.PixelFormat;
    uint32_t code = 0;
    if ((pf.Flags & XQDDS_PF_FOURCC) == 0) {
        for (const LEGACY_ROW& row : kLegacyRows) {
            if ((pf.Flags & row.Flags) == row.Flags && pf.BitCount == row.Bits && pf.Masks[0] == row.Masks[0] &&
                pf.Masks[1] == row.Masks[1] && pf.Masks[2] == row.Masks[2] && pf.Masks[3] == row.Masks[3]) {
                code = row.Code;
                break;
            }
        }
    } else if (pf.FourCC == XQDDS_FOURCC_DX10) {
        code = XQFormat_GetInfo(XQDDS_GetFormat(image)).legacy_code;
    } else {
        code = pf.FourCC;
    }
    image->LegacyCode = code;
    return code;
}

uint32_t XQDDS_FixHeader(XQDDS* image, bool forceDx10) {
    XQDDS_HEADER& h = image->Header;
    if (h.Width == 0) h.Width = 1;
    if (h.Height == 0) h.Height = 1;
    if (h.Depth == 0) h.Depth = 1;
    if (h.MipCount == 0) h.MipCount = 1;
    const bool dx10 = UsesDx10(image);
    if ((dx10 && (image->Dx10.MiscFlags & XQDDS_MISC_CUBE) != 0) || (h.Caps2 & XQDDS_CAPS2_CUBE) != 0)
        h.Caps2 |= 0xFE00u;
    h.Magic = XQDDS_MAGIC;
    h.Size = 124;
    h.Flags |= 0x1001u;
    if (h.Width > 1) h.Flags |= 0x4u;
    if (h.Height > 1) h.Flags |= 0x2u;
    if (h.Depth > 1) h.Flags |= 0x800000u;
    if (h.MipCount > 1) h.Flags |= 0x20000u;
    const uint32_t faces = XQDDS_GetFaceCount(image);
    h.Caps |= 0x1000u;
    if (h.MipCount > 1) {
        h.Caps |= 0x400008u;
    } else if (faces > 1 || h.Depth > 1) {
        h.Caps |= 0x8u;
    }
    h.PixelFormat.Size = 32;
    image->Dx10.Dimension = h.Depth > 1 ? 4u : (h.Height > 1 ? 3u : 2u);
    if (image->LegacyCode == 0) XQDDS_GetLegacyCode(image);
    if (XQDDS_GetFormat(image) == 0) image->Dx10.Format = static_cast<uint32_t>(XQFormat_FromLegacy(image->LegacyCode));
    const bool cube = (h.Caps2 & XQDDS_CAPS2_CUBE) != 0;
    const bool needDx10 = forceDx10 || (cube ? faces > 6 : faces > 1) || image->LegacyCode == 0 ||
                          !XQDDS_LegacyCodeIsPlain(image->LegacyCode);
    if (needDx10) {
        if (!UsesDx10(image)) {
            if (image->Dx10.ArraySize == 0) image->Dx10.ArraySize = cube ? (faces + 5) / 6 : faces;
            if (cube) image->Dx10.MiscFlags |= XQDDS_MISC_CUBE;
        }
        h.PixelFormat.Flags = XQDDS_PF_FOURCC;
        h.PixelFormat.FourCC = XQDDS_FOURCC_DX10;
    } else if (UsesDx10(image)) {
        h.PixelFormat.FourCC = image->LegacyCode;
    }
    if ((h.PixelFormat.Flags & XQDDS_PF_FOURCC) != 0) {
        for (const LEGACY_ROW& row : kLegacyRows) {
            if (row.Code == h.PixelFormat.FourCC) {
                h.PixelFormat.Flags = row.Flags;
                h.PixelFormat.FourCC = 0;
                h.PixelFormat.BitCount = row.Bits;
                std::memcpy(h.PixelFormat.Masks, row.Masks, sizeof(row.Masks));
                break;
            }
        }
    }
    uint32_t bits = 0;
    if (UsesDx10(image)) bits = XQFormat_GetInfo(XQDDS_GetFormat(image)).bits_per_element;
    if (bits == 0 && image->LegacyCode != 0) {
        bits = XQDDS_LegacyBitsPerTexel(image->LegacyCode);
        if (XQFormat_IsLegacyBlockFourCC(image->LegacyCode)) bits *= 16;
    }
    if (bits == 0) bits = h.PixelFormat.BitCount <= 128 ? h.PixelFormat.BitCount : 0;
    if (bits == 0) {
        const uint32_t all =
            h.PixelFormat.Masks[0] | h.PixelFormat.Masks[1] | h.PixelFormat.Masks[2] | h.PixelFormat.Masks[3];
        if (all != 0) bits = 32u - static_cast<uint32_t>(__builtin_clz(all));
    }
    image->BitsPerElement = bits;
    return bits;
}

void XQDDS_SetLayout(XQDDS* image, uint32_t width, uint32_t height, uint32_t depth, uint32_t faces, uint32_t mips,
                     bool cube) {
    XQDDS_FreeData(image);
    XQDDS_HEADER& h = image->Header;
    const uint32_t format = image->Dx10.Format;
    const uint32_t legacy = image->LegacyCode;
    std::memset(&h, 0, sizeof(h));
    std::memset(&image->Dx10, 0, sizeof(image->Dx10));
    image->Dx10.Format = format;
    image->LegacyCode = legacy;
    h.Magic = XQDDS_MAGIC;
    h.Size = 124;
    h.Flags = 0x1007u;
    h.Caps = 0x1000u;
    h.Width = width == 0 ? 1 : width;
    h.Height = height == 0 ? 1 : height;
    h.Depth = depth == 0 ? 1 : depth;
    const uint32_t chain = FullChain(h.Width, h.Height, h.Depth);
    h.MipCount = mips < 1 || mips > chain ? chain : mips;
    h.PixelFormat.Size = 32;
    if (faces < 1) faces = 1;
    const bool dx10 = !XQDDS_LegacyCodeIsPlain(legacy) || (cube ? faces > 6 : faces > 1);
    const GEOMETRY g = GetGeometry(image);
    const bool block = g.BlockWidth > 1 || g.BlockHeight > 1;
    if (block) {
        const uint64_t texelBits =
            static_cast<uint64_t>(g.Bits) / (static_cast<uint64_t>(g.BlockWidth) * g.BlockHeight);
        h.Flags = 0x81007u;
        h.PitchOrLinearSize = static_cast<uint32_t>(texelBits * ((h.Width + 3u) & ~3u) * ((h.Height + 3u) & ~3u) / 8);
    } else {
        h.Flags = 0x100Fu;
        h.PitchOrLinearSize = static_cast<uint32_t>((static_cast<uint64_t>(h.Width) * g.Bits + 7) / 8);
    }
    if (dx10) {
        h.PixelFormat.Flags = XQDDS_PF_FOURCC;
        h.PixelFormat.FourCC = XQDDS_FOURCC_DX10;
        image->Dx10.ArraySize = cube ? faces / 6 : faces;
        if (image->Dx10.ArraySize == 0) image->Dx10.ArraySize = 1;
        if (cube) image->Dx10.MiscFlags |= XQDDS_MISC_CUBE;
    } else {
        h.PixelFormat.Flags = XQDDS_PF_FOURCC;
        h.PixelFormat.FourCC = legacy;
        static constexpr uint32_t kCubeBits[7] = {0, 0, 0xE00u, 0x1E00u, 0x3E00u, 0x7E00u, 0xFE00u};
        if (faces <= 6) h.Caps2 = kCubeBits[faces];
    }
    XQDDS_FixHeader(image, false);
}

bool XQDDS_Init(XQDDS* image, int32_t format, uint32_t width, uint32_t height, uint32_t depth, uint32_t faces,
                uint32_t mips, bool cube, uint32_t siteHash, int32_t siteLine) {
    XQDDS_FreeData(image);
    std::memset(&image->Header, 0, sizeof(image->Header));
    std::memset(&image->Dx10, 0, sizeof(image->Dx10));
    image->SiteHash = siteHash;
    image->SiteLine = siteLine;
    image->Codec = nullptr;
    if (format <= 0 || format >= XQFORMAT_COUNT) return false;
    image->Dx10.Format = static_cast<uint32_t>(format);
    image->LegacyCode = XQFormat_GetInfo(format).legacy_code;
    XQDDS_SetLayout(image, width, height, depth, faces, mips, cube);
    return true;
}

const XQCODEC* XQDDS_GetCodec(XQDDS* image) {
    const int32_t format = XQDDS_GetFormat(image);
    const XQCODEC* codec = nullptr;
    if (format != 0) {
        codec = XQCodec_Get(format, image->CodecFlags);
    } else if (image->LegacyCode != 0) {
        codec = XQCodec_GetForFourCC(image->LegacyCode, image->CodecFlags, image->CodecStorage,
                                     sizeof(image->CodecStorage));
    }
    if (codec == nullptr && format == 0 && (image->Header.PixelFormat.Flags & XQDDS_PF_FOURCC) == 0) {
        codec = XQCodec_GetForSurface(0, image->Header.PixelFormat.BitCount, image->Header.PixelFormat.Masks,
                                      (image->Header.PixelFormat.Flags & XQDDS_PF_LUMINANCE) != 0, image->CodecFlags,
                                      image->CodecStorage, sizeof(image->CodecStorage));
    }
    image->Codec = codec;
    return codec;
}

bool XQDDS_DescribeSurface(XQDDS* image, int32_t face, int32_t mip, XQDDS_SURFACE* s) {
    XQDDS_SURFACE_Clear(s);
    const uint32_t faces = XQDDS_GetFaceCount(image);
    const uint32_t mips = StoredMips(image);
    const bool inRange =
        face >= 0 && mip >= 0 && static_cast<uint32_t>(face) < faces && static_cast<uint32_t>(mip) < mips;
    const int32_t f = face < 0 ? 0 : (static_cast<uint32_t>(face) >= faces ? static_cast<int32_t>(faces - 1) : face);
    const int32_t m = mip < 0 ? 0 : (static_cast<uint32_t>(mip) >= mips ? static_cast<int32_t>(mips - 1) : mip);
    const GEOMETRY g = GetGeometry(image);
    uint64_t row, rows, slices;
    MipLayout(image, g, static_cast<uint32_t>(m), &row, &rows, &slices);
    s->Format = static_cast<uint32_t>(XQDDS_GetFormat(image));
    s->Layout = (g.Bits & 0xFFu) | ((g.BlockWidth & 0xFu) << 8) | ((g.BlockHeight & 0xFu) << 12) |
                ((g.BlockDepth & 0x7u) << 16) | ((static_cast<uint32_t>(m) & 0x1Fu) << 19);
    s->Face = f;
    const uint32_t w = MipSize(image->Header.Width, static_cast<uint32_t>(m));
    const uint32_t h = MipSize(image->Header.Height, static_cast<uint32_t>(m));
    const uint32_t d = MipSize(image->Header.Depth, static_cast<uint32_t>(m));
    s->Width = w > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(w);
    s->Height = h > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(h);
    s->Depth = static_cast<uint16_t>(d > 0xFFFFu ? 0xFFFFu : d);
    s->Flags = image->CodecFlags;
    s->RowPitch = row > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(row);
    const uint64_t slice = row * rows;
    s->SlicePitch = slice > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(slice);
    s->Codec = XQDDS_GetCodec(image);
    uint8_t* data = XQDDS_GetData(image);
    s->Data = data != nullptr ? data + XQDDS_GetDataOffset(image, f, m) : nullptr;
    return inRange && data != nullptr;
}

void XQDDS_GetSurface(XQDDS* image, XQDDS_SURFACE* surface, int32_t face, int32_t mip) {
    XQDDS_DescribeSurface(image, face, mip, surface);
}

bool XQDDS_DescribeAllSurfaces(XQDDS* image, XQDDS_SURFACE* surfaces, int32_t faceBias, int32_t mipBias) {
    const int32_t faces = static_cast<int32_t>(XQDDS_GetFaceCount(image)) - faceBias;
    const int32_t mips = static_cast<int32_t>(StoredMips(image)) - mipBias;
    if (faces <= 0 || mips <= 0) return false;
    bool ok = true;
    for (int32_t f = 0; f < faces; ++f)
        for (int32_t m = 0; m < mips; ++m)
            ok &= XQDDS_DescribeSurface(image, f + faceBias, m + mipBias, &surfaces[f * mips + m]);
    return ok;
}

bool XQDDS_LoadFromMemory(XQDDS* image, const void* bytes, uint64_t length) {
    XQDDS_FreeData(image);
    if (bytes == nullptr || length < sizeof(XQDDS_HEADER)) return false;
    const uint8_t* b = static_cast<const uint8_t*>(bytes);
    std::memcpy(&image->Header, b, sizeof(XQDDS_HEADER));
    std::memset(&image->Dx10, 0, sizeof(image->Dx10));
    image->LegacyCode = 0;
    uint64_t headerBytes = sizeof(XQDDS_HEADER);
    if (UsesDx10(image)) {
        if (length < headerBytes + sizeof(XQDDS_HEADER_DX10)) return false;
        std::memcpy(&image->Dx10, b + headerBytes, sizeof(XQDDS_HEADER_DX10));
        headerBytes += sizeof(XQDDS_HEADER_DX10);
    }
    if (!XQDDS_IsValid(image)) return false;
    if (XQDDS_FixHeader(image, false) == 0) return false;
    const uint64_t size = XQDDS_GetDataSize(image);
    if (size == UINT64_MAX || length - headerBytes < size) return false;
    image->Data = const_cast<uint8_t*>(b + headerBytes);
    image->OwnsData = 0;
    return true;
}

bool XQDDS_ReadHeader(XQDDS* image, XQSTREAM* stream, uint32_t siteHash, int32_t siteLine) {
    XQDDS_FreeData(image);
    image->SiteHash = siteHash;
    image->SiteLine = siteLine;
    std::memset(&image->Dx10, 0, sizeof(image->Dx10));
    image->LegacyCode = 0;
    if (XQStream_ReadAll(stream, &image->Header, sizeof(XQDDS_HEADER)) != sizeof(XQDDS_HEADER)) return false;
    if (UsesDx10(image) &&
        XQStream_ReadAll(stream, &image->Dx10, sizeof(XQDDS_HEADER_DX10)) != sizeof(XQDDS_HEADER_DX10))
        return false;
    if (!XQDDS_IsValid(image)) return false;
    return XQDDS_FixHeader(image, false) != 0;
}

bool XQDDS_ReadData(XQDDS* image, XQSTREAM* stream) {
    const uint64_t size = XQDDS_GetDataSize(image);
    const uint64_t streamSize = stream->GetSize();
    const uint64_t position = stream->GetPosition();
    // The stream must hold the data before a block of that size is taken.
    if (size == UINT64_MAX || size == 0 || position > streamSize || streamSize - position < size) return false;
    if (!XQDDS_AllocData(image)) return false;
    if (XQStream_ReadAll(stream, image->Data, size) != size) {
        XQDDS_FreeData(image);
        return false;
    }
    return true;
}

bool XQDDS_ReadText(XQDDS* image, XQSTREAM* stream) {
    XQDDS_SetText(image, nullptr);
    const uint64_t size = stream->GetSize();
    const uint64_t position = stream->GetPosition();
    if (position >= size) return true;
    const uint64_t length = size - position;
    char* text =
        static_cast<char*>(XQHeap_Allocate(HeapOf(image), length + 1, 1, 0, image->SiteHash, image->SiteLine, 0));
    if (text == nullptr) return false;
    const uint64_t read = XQStream_ReadAll(stream, text, length);
    text[read < length ? read : length] = 0;
    const uint64_t used = std::strlen(text);
    if (used == 0) {
        XQHeap_FreeEx(text, image->SiteHash, image->SiteLine);
    } else {
        char* shrunk = static_cast<char*>(
            XQHeap_Reallocate(HeapOf(image), text, used + 1, 1, 0, image->SiteHash, image->SiteLine, 0));
        image->Text = shrunk != nullptr ? shrunk : text;
    }
    return read == length;
}

bool XQDDS_CheckStreamHeader(XQSTREAM* stream, bool readWhole) {
    uint8_t header[148];
    uint64_t got;
    if (readWhole) {
        got = XQStream_ReadAll(stream, header, sizeof(header));
    } else {
        got = stream->Peek(header, sizeof(header));
    }
    if (got < 128) return false;
    return XQDDS_CheckMemoryHeader(header, got);
}

bool XQDDS_WriteHeader(XQDDS* image, XQSTREAM* stream) {
    XQDDS_FixHeader(image, false);
    XQDDS_HEADER h = image->Header;
    if ((h.PixelFormat.Flags & XQDDS_PF_FOURCC) != 0) {
        h.PixelFormat.BitCount = 0;
    } else {
        h.PixelFormat.FourCC = 0;
    }
    if ((h.Flags & 0x4u) == 0) h.Width = 0;
    if ((h.Flags & 0x2u) == 0) h.Height = 0;
    if ((h.Flags & 0x800000u) == 0) h.Depth = 0;
    if ((h.Flags & 0x20000u) == 0) h.MipCount = 0;
    bool ok = XQStream_WriteAll(stream, &h, sizeof(h)) == sizeof(h);
    if (ok && UsesDx10(image)) ok = XQStream_WriteAll(stream, &image->Dx10, sizeof(image->Dx10)) == sizeof(image->Dx10);
    XQDDS_FixHeader(image, false);
    return ok;
}

bool XQDDS_WriteData(XQDDS* image, XQSTREAM* stream) {
    const uint64_t size = XQDDS_GetDataSize(image);
    if (image->Data == nullptr) return size == 0;
    if (size == UINT64_MAX) return false;
    return XQStream_WriteAll(stream, image->Data, size) == size;
}

bool XQDDS_WriteText(const XQDDS* image, XQSTREAM* stream) {
    if (image->Text == nullptr) return true;
    const uint64_t length = std::strlen(image->Text);
    return XQStream_WriteAll(stream, image->Text, length) == length;
}

namespace {

bool Interleave(void* destination, uint64_t destinationSize, const void* source, uint64_t sourceSize,
                XQHEAPINTERFACE* heap, uint32_t planes) {
    const uint64_t blockBytes = 4ull * planes;
    const uint64_t count = (destinationSize < sourceSize ? destinationSize : sourceSize) / blockBytes;
    const uint8_t* from = static_cast<const uint8_t*>(source);
    void* copy = nullptr;
    if (destination == source && count != 0) {
        copy =
            XQHeap_Allocate(heap != nullptr ? heap : GetTempHeap(), count * blockBytes, 16, 0, kFileHash, __LINE__, 0);
        if (copy == nullptr) return false;
        std::memcpy(copy, source, count * blockBytes);
        from = static_cast<const uint8_t*>(copy);
    }
    uint8_t* to = static_cast<uint8_t*>(destination);
    for (uint64_t k = 0; k < count; ++k)
        for (uint32_t p = 0; p < planes; ++p) std::memcpy(to + k * blockBytes + 4 * p, from + p * count * 4 + 4 * k, 4);
    if (copy != nullptr) XQHeap_Free(copy);
    return true;
}

}  // namespace

bool XQDDS_Interleave4(void* destination, uint64_t destinationSize, const void* source, uint64_t sourceSize,
                       XQHEAPINTERFACE* heap) {
    return Interleave(destination, destinationSize, source, sourceSize, heap, 4);
}

bool XQDDS_Interleave2(void* destination, uint64_t destinationSize, const void* source, uint64_t sourceSize,
                       XQHEAPINTERFACE* heap) {
    return Interleave(destination, destinationSize, source, sourceSize, heap, 2);
}

bool XQDDS_RestorePlanarBlocks(XQDDS* image) {
    if ((image->Header.Flags & XQDDS_FLAG_PLANAR) == 0) return true;
    const int32_t format = XQDDS_GetFormat(image);
    const bool engineBlock = format != 0 && XQFormat_IsBlock(format) && format < 94;
    const bool legacyBlock = format == 0 && XQFormat_IsLegacyBlockFourCC(image->LegacyCode);
    if (!engineBlock && !legacyBlock) return false;
    const GEOMETRY g = GetGeometry(image);
    const uint32_t texelBits = g.Bits / 16;
    if (texelBits != 4 && texelBits != 8) return false;
    uint8_t* data = image->Data;
    if (data == nullptr) return false;
    const uint64_t size = XQDDS_GetDataSize(image);
    const bool ok = texelBits == 4 ? XQDDS_Interleave2(data, size, data, size, HeapOf(image))
                                   : XQDDS_Interleave4(data, size, data, size, HeapOf(image));
    if (ok) image->Header.Flags &= ~XQDDS_FLAG_PLANAR;
    return ok;
}
