#include "engine/graphics/format/footprint.h"

#include <cstring>

#include "engine/graphics/format/format.h"

namespace {

uint32_t CeilDiv(uint32_t a, uint32_t b) { return b == 0 ? a : (a + b - 1) / b; }

uint32_t BlockDepth(const XQFOOTPRINT* f) {
    const uint32_t d = (f->word >> 16) & 7u;
    return d != 0 ? d : 1;
}

}  // namespace

void XQFootprint_Init(XQFOOTPRINT* f, int32_t format, uint32_t width, uint32_t height, uint32_t depth, void* data) {
    std::memset(f, 0, sizeof *f);
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    const uint32_t bw = info.block_width != 0 ? info.block_width : 1;
    const uint32_t bh = info.block_height != 0 ? info.block_height : 1;
    const uint32_t bd = info.block_depth != 0 ? info.block_depth : 1;
    f->word = info.bits_per_element | (bw & 0xFu) << 8 | (bh & 0xFu) << 12 | (bd & 7u) << 16;
    f->format = format;
    f->width = width != 0 ? width : 1;
    f->height = height != 0 ? height : 1;
    f->depth = static_cast<uint16_t>(depth != 0 ? depth : 1);
    const uint32_t across = CeilDiv(f->width, bw);
    f->row_pitch = static_cast<uint32_t>((uint64_t{across} * info.bits_per_element + 7) / 8);
    f->rows = CeilDiv(f->height, bh);
    f->slice_pitch = uint64_t{f->rows} * f->row_pitch;
    f->data = data;
}

uint64_t XQFootprint_GetSize(const XQFOOTPRINT* f) { return f->slice_pitch * CeilDiv(f->depth, BlockDepth(f)); }
