#pragma once
// A draw record of a model: one indexed range drawn with one material.

#include <cstdint>

struct XQMODEL_DRAW {
    int32_t primitive;  // XQPRIMITIVE
    int32_t first_index;
    int32_t index_count;
    int32_t base_vertex;  // added to every index
    uint16_t material;
    uint16_t mask_word;
    uint32_t mask_bits;
    uint16_t group_size_a;
    uint16_t group_size_b;
};
