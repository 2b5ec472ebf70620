// Format table queries: family members, sizes, names and the depth read formats.
#include "engine/graphics/format/format.h"

namespace {

bool IsValid(int32_t format) {
    return format >= 0 && format < XQFORMAT_COUNT;
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

const XQFORMAT_INFO& XQFormat_GetInfo(int32_t format) {
    return XQFormatInfoTable[IsValid(format) ? format : 0];
}

int32_t XQFormat_GetTypeless(int32_t format) {
    return static_cast<int32_t>(XQFormat_GetInfo(format).family & 0x3FFu);
}

int32_t XQFormat_GetLinear(int32_t format) {
    return static_cast<int32_t>((XQFormat_GetInfo(format).family >> 10) & 0x3FFu);
}

int32_t XQFormat_GetSrgb(int32_t format) {
    return static_cast<int32_t>((XQFormat_GetInfo(format).family >> 20) & 0x3FFu);
}

bool XQFormat_HasSrgbForm(int32_t format) {
    if (XQFormat_GetInfo(format).data_type == XQFORMAT_TYPE_UNORM_SRGB) return true;
    const int32_t srgb = XQFormat_GetSrgb(format);
    return srgb != format && srgb != 0;
}

bool XQFormat_IsBlock(int32_t format) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    return info.block_width * info.block_height * info.block_depth > 1;
}

uint64_t XQFormat_GetRowBytes(int32_t format, uint32_t width) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    if (info.block_width == 0) {
        return 0;
    }
    uint64_t blocks = (static_cast<uint64_t>(width) + info.block_width - 1) / info.block_width;
    return (blocks * info.bits_per_element + 7) / 8;
}

uint64_t XQFormat_GetImageBytes(int32_t format, uint32_t width, uint32_t height, uint32_t depth) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    if (info.block_height == 0 || info.block_depth == 0) {
        return 0;
    }
    uint64_t rows = (static_cast<uint64_t>(height) + info.block_height - 1) / info.block_height;
    uint64_t slices = (static_cast<uint64_t>(depth) + info.block_depth - 1) / info.block_depth;
    return XQFormat_GetRowBytes(format, width) * rows * slices;
}

const char* XQFormat_GetName(int32_t format) {
    for (int32_t i = 0; i < XQFORMAT_NAME_COUNT; ++i) {
        if (XQFormatNameIdTable[i] == format) {
            return XQFormatNameTable[i];
        }
    }
    return nullptr;
}

int32_t XQFormat_FindByName(const char* name) {
    if (name == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < XQFORMAT_NAME_COUNT; ++i) {
        const char* a = XQFormatNameTable[i];
        const char* b = name;
        while (*a != 0 && UpperAscii(*b) == *a) {
            ++a;
            ++b;
        }
        if (*a == 0 && *b == 0) {
            return XQFormatNameIdTable[i];
        }
    }
    return -1;
}

bool XQFormat_HasStencil(int32_t format) {
    return format == XQFORMAT_D32_FLOAT_S8X24_UINT || format == XQFORMAT_D24_UNORM_S8_UINT ||
           format == XQFORMAT_D16_UNORM_S8_UINT;
}

bool XQFormat_IsStencilRead(int32_t format) {
    return format == XQFORMAT_X32_TYPELESS_G8X24_UINT || format == XQFORMAT_X24_TYPELESS_G8_UINT ||
           format == XQFORMAT_X16_TYPELESS_G8_UINT;
}

int32_t XQFormat_GetDepthReadFormat(int32_t format, bool stencil) {
    switch (format) {
    case XQFORMAT_D24_UNORM_S8_UINT:
        return stencil ? XQFORMAT_X24_TYPELESS_G8_UINT : XQFORMAT_R24_UNORM_X8_TYPELESS;
    case XQFORMAT_D16_UNORM_S8_UINT:
        return stencil ? XQFORMAT_X16_TYPELESS_G8_UINT : XQFORMAT_R16_UNORM_X8_TYPELESS;
    case XQFORMAT_D32_FLOAT_S8X24_UINT:
        return stencil ? XQFORMAT_X32_TYPELESS_G8X24_UINT : XQFORMAT_R32_FLOAT_X8X24_TYPELESS;
    case XQFORMAT_D16_UNORM:
        return XQFORMAT_R16_UNORM;
    case XQFORMAT_D32_FLOAT:
        return XQFORMAT_R32_FLOAT;
    default:
        return format;
    }
}
