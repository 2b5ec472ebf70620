#include "engine/graphics/stream/vertex_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash =
    XQHash_Const8("engine/graphics/stream/vertex_stream.cpp");
constexpr int32_t kVertexBufferKind = 12;

bool IsStreamed(const XQVERTEX_ELEMENT &element) {
  return (element.stream_word & XQVERTEX_ELEMENT_NOT_STREAMED) == 0 &&
         XQVertexElement_GetStream(element) != XQVERTEX_ELEMENT_NO_STREAM;
}

uint32_t ElementSize(const XQVERTEX_ELEMENT &element) {
  if (element.format_word < 0x100000u)
    return XQFormat_GetInfo(XQVertexElement_GetFormat(element)).bits_per_pixel /
           8u;
  return element.format_word >> 20;
}

XQTEXTURE_INIT_PARAMETERS MakeTemplate() {
  XQTEXTURE_INIT_PARAMETERS record = XQTEXTURE_DEFAULT_PARAMETERS;
  record.kind = kVertexBufferKind;
  record.format = 0;
  record.stride = 0;
  record.min_size = 0;
  record.data = nullptr;
  record.per_instance = 0;
  return record;
}

void Put(uint8_t *block, uint32_t byte, uint32_t a, uint32_t b) {
  if (byte + 8 > XQVERTEX_FETCH_BLOCK_SIZE)
    return;
  std::memcpy(block + byte, &a, 4);
  std::memcpy(block + byte + 4, &b, 4);
}

void PutVector(uint8_t *block, uint32_t byte, const uint32_t (&v)[4]) {
  if (byte + 16 > XQVERTEX_FETCH_BLOCK_SIZE)
    return;
  std::memcpy(block + byte, v, 16);
}

uint32_t Word(const XQVERTEX_ELEMENT &element, uint32_t byte) {
  uint32_t value;
  std::memcpy(&value, reinterpret_cast<const uint8_t *>(&element) + byte, 4);
  return value;
}

} // namespace

const XQTEXTURE_INIT_PARAMETERS &XQVertexLayout_StreamTemplate() {
  static const XQTEXTURE_INIT_PARAMETERS record = MakeTemplate();
  return record;
}

uint32_t XQVertexLayout_Hash(const XQVERTEX_DESCRIPTION *layout) {
  uint32_t crc = 0;
  for (int32_t i = 0; i < layout->element_count; ++i)
    crc = XQCrc32_Continue(crc, &layout->elements[i], 16);
  uint8_t count[4];
  uint32_t n = static_cast<uint32_t>(layout->element_count);
  for (int i = 0; i < 4; ++i)
    count[i] = static_cast<uint8_t>(n >> (8 * i));
  return XQCrc32_Continue(crc, count, 4);
}

uint32_t XQVertexLayout_ComputeStreamSizes(XQTEXTURE_INIT_PARAMETERS *records,
                                           int32_t recordCount,
                                           const XQVERTEX_DESCRIPTION *layout,
                                           uint32_t vertexCount,
                                           uint32_t instanceCount,
                                           int fromTemplate) {
  for (int32_t i = 0; i < recordCount; ++i) {
    if (fromTemplate) {
      records[i] = XQVertexLayout_StreamTemplate();
    } else {
      records[i].kind = kVertexBufferKind;
      records[i].data = nullptr;
      records[i].min_size = 0;
      records[i].per_instance = 0;
    }
  }
  const int32_t streamCount = static_cast<int32_t>(layout->stream_count);
  uint32_t result =
      recordCount == streamCount ? XQSTREAM_SUCCESS : XQSTREAM_LAYOUT_MISMATCH;
  const uint32_t limit =
      static_cast<uint32_t>(std::max(0, std::min(recordCount, streamCount)));
  for (int32_t i = layout->element_count - 1; i >= 0; --i) {
    const XQVERTEX_ELEMENT &element = layout->elements[i];
    if (!IsStreamed(element))
      continue;
    uint32_t stream = XQVertexElement_GetStream(element);
    if (stream >= limit) {
      result = XQSTREAM_LAYOUT_MISMATCH;
      continue;
    }
    XQTEXTURE_INIT_PARAMETERS &record = records[stream];
    uint32_t end = ElementSize(element) + XQVertexElement_GetOffset(element);
    if (end <= static_cast<uint32_t>(record.stride))
      continue;
    record.stride = static_cast<int32_t>(end);
    uint64_t count = vertexCount;
    if (element.stream_word & XQVERTEX_ELEMENT_PER_INSTANCE) {
      count = instanceCount;
      record.per_instance = 1;
    }
    record.min_size =
        std::max<uint64_t>(record.min_size, uint64_t{end} * count);
  }
  return result;
}

void XQStreamSet_Release(XQSTREAM_SET *set) {
  if (set->records != nullptr) {
    if (set->owns_data) {
      for (int32_t i = 0; i < set->stream_count; ++i) {
        if (set->records[i].data != nullptr)
          XQHeap_FreeEx(const_cast<void *>(set->records[i].data), kFileHash,
                        __LINE__);
        set->records[i].data = nullptr;
      }
    }
    if (set->owns_records) {
      for (int32_t i = 0; i < set->stream_count; ++i)
        set->records[i].~XQTEXTURE_INIT_PARAMETERS();
      XQHeap_FreeEx(set->records, kFileHash, __LINE__);
    }
  }
  *set = XQSTREAM_SET{};
}

uint32_t XQStreamSet_AllocateData(XQSTREAM_SET *set, XQHEAPINTERFACE *heap,
                                  uint32_t tag) {
  if (heap == nullptr)
    heap = get_global_heap();
  set->owns_data = 1;
  for (int32_t i = 0; i < set->stream_count; ++i) {
    XQTEXTURE_INIT_PARAMETERS &record = set->records[i];
    if (record.min_size == 0 || record.data != nullptr)
      continue;
    void *data =
        XQHeap_Allocate(heap, record.min_size, 16, 0, kFileHash, __LINE__, tag);
    if (data == nullptr)
      return XQSTREAM_OUT_OF_MEMORY;
    std::memset(data, 0, record.min_size);
    record.data = data;
  }
  return XQSTREAM_SUCCESS;
}

uint32_t XQStreamSet_Init(XQSTREAM_SET *set, const XQVERTEX_DESCRIPTION *layout,
                          uint32_t vertexCount, uint32_t instanceCount,
                          int allocateData, XQHEAPINTERFACE *heap,
                          uint32_t tag) {
  XQStreamSet_Release(set);
  if (heap == nullptr)
    heap = get_global_heap();
  set->instance_count = instanceCount;
  set->vertex_count = vertexCount;
  set->stream_count = static_cast<int32_t>(layout->stream_count);
  if (set->stream_count > 0) {
    auto *records = static_cast<XQTEXTURE_INIT_PARAMETERS *>(
        XQHeap_Allocate(heap,
                        sizeof(XQTEXTURE_INIT_PARAMETERS) *
                            static_cast<uint64_t>(set->stream_count),
                        16, 0, kFileHash, __LINE__, tag));
    if (records == nullptr) {
      set->stream_count = 0;
      return XQSTREAM_OUT_OF_MEMORY;
    }
    for (int32_t i = 0; i < set->stream_count; ++i)
      new (&records[i]) XQTEXTURE_INIT_PARAMETERS();
    set->records = records;
    set->owns_records = 1;
  }
  uint32_t result = XQVertexLayout_ComputeStreamSizes(
      set->records, set->stream_count, layout, vertexCount, instanceCount, 1);
  if (allocateData &&
      XQStreamSet_AllocateData(set, heap, tag) != XQSTREAM_SUCCESS)
    return XQSTREAM_OUT_OF_MEMORY;
  return result;
}

void XQVertexFetch_Build(const XQVERTEX_DESCRIPTION *layout, void *out,
                         XQTEXTURE *const *streamBuffers) {
  auto *block = static_cast<uint8_t *>(out);
  std::memset(block, 0, XQVERTEX_FETCH_BLOCK_SIZE);
  const uint32_t one = 0x3F800000u; // 1.0f
  const uint32_t position[4] = {0, 0, 0, one};
  const uint32_t texcoord[4] = {one, one, 0, 0};
  PutVector(block, 0, position);
  PutVector(block, 32, position);
  PutVector(block, 16, texcoord);
  for (uint32_t vector = 10; vector <= 40; vector += 2)
    PutVector(block, vector * 16, texcoord);
  uint32_t defaultStride = layout->stride;
  if (streamBuffers != nullptr)
    defaultStride = streamBuffers[0] != nullptr ? streamBuffers[0]->stride : 0;
  for (uint32_t byte = 48; byte < 128; byte += 8)
    Put(block, byte, defaultStride, 0);
  for (uint32_t set = 0; set < 8; ++set) {
    uint32_t base = 144 + 64 * set;
    Put(block, base, defaultStride, 0);
    Put(block, base + 8, defaultStride, 0);
    Put(block, base + 32, defaultStride, 0);
  }

  constexpr uint32_t kPosition = XQHash_Const8("POSITION"),
                     kNormal = XQHash_Const8("NORMAL"),
                     kColor = XQHash_Const8("COLOR"),
                     kTangent = XQHash_Const8("TANGENT"),
                     kBinormal = XQHash_Const8("BINORMAL"),
                     kBlendWeight = XQHash_Const8("BLENDWEIGHT"),
                     kBlendIndices = XQHash_Const8("BLENDINDICES"),
                     kTexcoord = XQHash_Const8("TEXCOORD");
  for (int32_t i = 0; i < layout->element_count; ++i) {
    const XQVERTEX_ELEMENT &element = layout->elements[i];
    const uint32_t set = element.semantic_index;
    uint32_t slot;
    if (element.semantic == kTexcoord || element.semantic == kTangent ||
        element.semantic == kBinormal) {
      if (set > 7)
        continue;
      slot = 144 + 64 * set +
             (element.semantic == kTexcoord  ? 0
              : element.semantic == kTangent ? 8
                                             : 32);
    } else {
      if (set > 1)
        continue;
      if (element.semantic == kPosition)
        slot = 48 + 16 * set;
      else if (element.semantic == kNormal)
        slot = 56 + 16 * set;
      else if (element.semantic == kBlendIndices)
        slot = 80 + 16 * set;
      else if (element.semantic == kBlendWeight)
        slot = 88 + 16 * set;
      else if (element.semantic == kColor)
        slot = 112 + 8 * set;
      else
        continue;
    }
    uint32_t stride = layout->stride;
    if (streamBuffers != nullptr) {
      uint32_t stream = XQVertexElement_GetStream(element);
      stride = stream < layout->stream_count && streamBuffers[stream] != nullptr
                   ? streamBuffers[stream]->stride
                   : 0;
    }
    Put(block, slot, stride, XQVertexElement_GetOffset(element) & 0x1FFu);
    if ((element.stream_word & XQVERTEX_ELEMENT_DECODE) == 0)
      continue;
    if (element.semantic == kPosition) {
      const uint32_t v[4] = {Word(element, 16), Word(element, 20),
                             Word(element, 24), Word(element, 32)};
      PutVector(block, 32 * set, v);
    } else if (element.semantic == kTexcoord) {
      const uint32_t a[4] = {Word(element, 32), Word(element, 36),
                             Word(element, 16), Word(element, 20)};
      const uint32_t b[4] = {Word(element, 40), Word(element, 44),
                             Word(element, 24), Word(element, 28)};
      if (set == 0)
        PutVector(block, 16, a);
      PutVector(block, 144 + 64 * set + 16, a);
      PutVector(block, 144 + 64 * set + 48, b);
    }
  }
}
