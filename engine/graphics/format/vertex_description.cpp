// Vertex description layout, stride and hash.
#include "engine/graphics/format/vertex_description.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/format/format.h"

namespace {

uint32_t ElementBytes(int32_t format) {
    return (XQFormat_GetInfo(format).bits_per_element + 7u) / 8u;
}

uint32_t ElementAlignment(int32_t format) {
    uint32_t alignment = XQFormat_GetInfo(format).alignment;
    return alignment == 0 ? 1 : alignment;
}

}  // namespace

uint32_t XQVertexElement_GetStream(const XQVERTEX_ELEMENT& element) {
    return (element.stream_word >> 8) & 0xFFu;
}

uint32_t XQVertexElement_GetOffset(const XQVERTEX_ELEMENT& element) {
    return (element.stream_word >> 16) & 0x1FFu;
}

int32_t XQVertexElement_GetFormat(const XQVERTEX_ELEMENT& element) {
    return XQFormat_FromBits(element.format_word);
}

void XQVertexElement_Set(XQVERTEX_ELEMENT* element, uint32_t stream, uint32_t offset, int32_t format) {
    element->stream_word = (element->stream_word & ~0x01FFFF00u) | ((stream & 0xFFu) << 8) | ((offset & 0x1FFu) << 16);
    element->format_word = (element->format_word & ~0x3FFu) | (static_cast<uint32_t>(format) & 0x3FFu);
}

uint32_t XQVertexDescription_Init(XQVERTEX_DESCRIPTION* description, XQVERTEX_ELEMENT* elements, int32_t count,
                                  int32_t assignOffsets) {
    *description = XQVERTEX_DESCRIPTION{};
    description->elements = elements;
    description->element_count = count;
    if (assignOffsets != 0 && elements != nullptr) {
        uint32_t running[32] = {};
        for (int32_t i = 0; i < count; ++i) {
            XQVERTEX_ELEMENT& element = elements[i];
            uint32_t stream = XQVertexElement_GetStream(element);
            if (stream == XQVERTEX_ELEMENT_NO_STREAM) {
                continue;
            }
            // Slots beyond the 32 running offsets share the last one rather than reading past them.
            uint32_t& offset = running[stream < 32 ? stream : 31];
            int32_t format = XQVertexElement_GetFormat(element);
            uint32_t alignment = ElementAlignment(format);
            offset = (offset + alignment - 1) / alignment * alignment;
            element.stream_word = (element.stream_word & ~0x01FF0000u) | ((offset & 0x1FFu) << 16);
            offset += ElementBytes(format);
        }
    }
    XQVertexDescription_Update(description);
    return description->hash;
}

void XQVertexDescription_Update(XQVERTEX_DESCRIPTION* description) {
    const XQVERTEX_ELEMENT* elements = description->elements;
    int32_t count = elements != nullptr && description->element_count > 0 ? description->element_count : 0;
    uint32_t largestStream = 0;
    uint32_t end = 0;
    uint32_t alignment = 1;
    uint32_t crc = 0xFFFFFFFFu;
    for (int32_t i = 0; i < count; ++i) {
        const XQVERTEX_ELEMENT& element = elements[i];
        uint32_t stream = XQVertexElement_GetStream(element);
        largestStream = stream > largestStream ? stream : largestStream;
        if (stream == 0) {
            int32_t format = XQVertexElement_GetFormat(element);
            uint32_t elementEnd = XQVertexElement_GetOffset(element) + ElementBytes(format);
            end = elementEnd > end ? elementEnd : end;
            uint32_t elementAlignment = ElementAlignment(format);
            alignment = elementAlignment > alignment ? elementAlignment : alignment;
        }
        XQCrc32_Update(&crc, &element, 16);
    }
    int32_t storedCount = description->element_count;
    uint8_t countBytes[4] = {static_cast<uint8_t>(storedCount), static_cast<uint8_t>(storedCount >> 8),
                             static_cast<uint8_t>(storedCount >> 16), static_cast<uint8_t>(storedCount >> 24)};
    XQCrc32_Update(&crc, countBytes, 4);
    description->stream_count = count > 0 ? largestStream + 1 : 0;
    description->stride = (end + alignment - 1) / alignment * alignment;
    description->hash = ~crc;
}
