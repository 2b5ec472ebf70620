#pragma once
// The layout of one subresource (one mip of one slice) in linear memory: its format's element
// and block sizes, where the region starts and how big it is, and the row and slice pitches of
// the memory that holds it.

#include <cstdint>

struct XQFOOTPRINT {
    uint32_t word;  // bits 0-7 bits per element, 8-11 block width, 12-15 block height, 16-18 block
                    // depth, 19-23 mip
    int32_t slice;
    uint32_t x, y;
    uint32_t width, height;  // in texels
    uint16_t z, depth;
    uint32_t row_pitch;
    uint64_t slice_pitch;  // bytes of one depth slice: rows of blocks times the row pitch
    void* data;
    int32_t format;
    uint32_t rows;    // rows of blocks in one depth slice
    uint64_t offset;  // placement in a staging buffer
};
static_assert(sizeof(XQFOOTPRINT) == 64);

// Fills a footprint of a width x height x depth region of the format packed at `data` (rows of
// whole blocks, no padding). Slice and mip are 0.
void XQFootprint_Init(XQFOOTPRINT* footprint, int32_t format, uint32_t width, uint32_t height, uint32_t depth,
                      void* data);
inline uint32_t XQFootprint_GetMip(const XQFOOTPRINT* f) { return (f->word >> 19) & 0x1Fu; }
inline void XQFootprint_SetMip(XQFOOTPRINT* f, uint32_t mip) {
    f->word = (f->word & ~(0x1Fu << 19)) | ((mip & 0x1Fu) << 19);
}
inline uint32_t XQFootprint_GetBlockHeight(const XQFOOTPRINT* f) { return (f->word >> 12) & 0xFu; }
// Bytes the subresource occupies: slice pitch times the depth in blocks.
uint64_t XQFootprint_GetSize(const XQFOOTPRINT* footprint);
