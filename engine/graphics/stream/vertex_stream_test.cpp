#include "engine/graphics/stream/vertex_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/stream/view_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr int32_t kFloat3 = 6;  // R32G32B32_FLOAT, 12 bytes
constexpr int32_t kFloat2 = 16; // R32G32_FLOAT, 8 bytes

XQVERTEX_ELEMENT Element(const char *semantic, uint32_t index, uint32_t stream,
                         uint32_t offset, int32_t format,
                         uint32_t extraBits = 0) {
  XQVERTEX_ELEMENT element{};
  element.semantic = XQHash_Const8(semantic);
  element.semantic_index = index;
  XQVertexElement_Set(&element, stream, offset, format);
  element.stream_word |= extraBits;
  return element;
}

XQVERTEX_DESCRIPTION Layout(std::vector<XQVERTEX_ELEMENT> &elements,
                            uint32_t streams, uint32_t stride) {
  XQVERTEX_DESCRIPTION layout{};
  layout.elements = elements.data();
  layout.element_count = static_cast<int32_t>(elements.size());
  layout.stream_count = streams;
  layout.stride = stride;
  return layout;
}

TEST(VertexLayout, HashCoversIdentitiesAndCount) {
  XQVERTEX_DESCRIPTION empty{};
  const uint8_t zeros[4] = {};
  EXPECT_EQ(XQVertexLayout_Hash(&empty), XQCrc32_Compute(zeros, 4));
  std::vector<XQVERTEX_ELEMENT> elements = {
      Element("POSITION", 0, 0, 0, kFloat3),
      Element("TEXCOORD", 0, 0, 12, kFloat2)};
  elements[1].device_data[0] = 0x55; // outside the identity: not hashed
  XQVERTEX_DESCRIPTION layout = Layout(elements, 1, 20);
  std::vector<uint8_t> bytes(36);
  std::memcpy(bytes.data(), &elements[0], 16);
  std::memcpy(bytes.data() + 16, &elements[1], 16);
  bytes[32] = 2;
  EXPECT_EQ(XQVertexLayout_Hash(&layout),
            XQCrc32_Compute(bytes.data(), bytes.size()));
}

TEST(VertexLayout, StreamSizes) {
  std::vector<XQVERTEX_ELEMENT> elements = {
      Element("POSITION", 0, 0, 0, kFloat3),
      Element("TEXCOORD", 0, 0, 12, kFloat2),
      Element("TEXCOORD", 1, 1, 16, kFloat3,
              XQVERTEX_ELEMENT_PER_INSTANCE), // ends at 28, per instance
      Element("NORMAL", 0, 0, 40, kFloat3,
              XQVERTEX_ELEMENT_NOT_STREAMED), // not from a stream
      Element("COLOR", 0, 5, 0, kFloat3),     // stream out of range
  };
  XQVERTEX_DESCRIPTION layout = Layout(elements, 2, 20);
  XQTEXTURE_INIT_PARAMETERS records[2];
  EXPECT_EQ(XQVertexLayout_ComputeStreamSizes(records, 2, &layout, 100, 7, 1),
            XQSTREAM_LAYOUT_MISMATCH);
  EXPECT_EQ(records[0].kind, 12);
  EXPECT_EQ(records[0].stride, 20);
  EXPECT_EQ(records[0].min_size, 2000u);
  EXPECT_EQ(records[0].per_instance, 0);
  EXPECT_EQ(records[1].stride, 28);
  EXPECT_EQ(records[1].min_size, 28u * 7);
  EXPECT_EQ(records[1].per_instance, 1);

  elements.pop_back();
  layout = Layout(elements, 2, 20);
  EXPECT_EQ(XQVertexLayout_ComputeStreamSizes(records, 2, &layout, 100, 7, 1),
            XQSTREAM_SUCCESS);
  // A record count other than the layout's stream count is a mismatch; the
  // records there are still sized.
  EXPECT_EQ(XQVertexLayout_ComputeStreamSizes(records, 1, &layout, 10, 7, 1),
            XQSTREAM_LAYOUT_MISMATCH);
  EXPECT_EQ(records[0].min_size, 200u);
}

TEST(VertexLayout, StreamSetOwnsZeroedData) {
  std::vector<XQVERTEX_ELEMENT> elements = {
      Element("POSITION", 0, 0, 0, kFloat3), Element("COLOR", 0, 1, 0, 28)};
  XQVERTEX_DESCRIPTION layout = Layout(elements, 2, 12);
  XQSTREAM_SET set{};
  ASSERT_EQ(XQStreamSet_Init(&set, &layout, 50, 1, 1, nullptr, 0),
            XQSTREAM_SUCCESS);
  ASSERT_EQ(set.stream_count, 2);
  EXPECT_EQ(set.records[0].min_size, 600u);
  EXPECT_EQ(set.records[1].min_size, 200u);
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(set.records[i].data, nullptr);
    const auto *data = static_cast<const uint8_t *>(set.records[i].data);
    for (uint64_t b = 0; b < set.records[i].min_size; ++b)
      ASSERT_EQ(data[b], 0);
  }
  // Init again releases what the set held first.
  ASSERT_EQ(XQStreamSet_Init(&set, &layout, 5, 1, 0, nullptr, 0),
            XQSTREAM_SUCCESS);
  EXPECT_EQ(set.records[0].data, nullptr);
  XQStreamSet_Release(&set);
  EXPECT_EQ(set.records, nullptr);
}

TEST(VertexFetch, DefaultsSlotsAndDecodeVectors) {
  XQVERTEX_ELEMENT texcoord =
      Element("TEXCOORD", 2, 0, 24, kFloat2, XQVERTEX_ELEMENT_DECODE);
  for (uint32_t byte = 16; byte < 48; byte += 4) {
    uint32_t value = byte;
    std::memcpy(reinterpret_cast<uint8_t *>(&texcoord) + byte, &value, 4);
  }
  std::vector<XQVERTEX_ELEMENT> elements = {
      Element("POSITION", 1, 0, 0, kFloat3), Element("COLOR", 0, 0, 12, 28),
      texcoord, Element("TEXCOORD", 9, 0, 0, kFloat2)};
  XQVERTEX_DESCRIPTION layout = Layout(elements, 1, 32);
  uint32_t block[164];
  XQVertexFetch_Build(&layout, block, nullptr);
  const uint32_t one = 0x3F800000u;
  EXPECT_EQ(block[3], one);  // position 0 decode (0, 0, 0, 1)
  EXPECT_EQ(block[4], one);  // texcoord 0 decode (1, 1, 0, 0)
  EXPECT_EQ(block[12], 32u); // POSITION 0 slot: default stride
  EXPECT_EQ(block[16], 32u); // POSITION 1 slot
  EXPECT_EQ(block[17], 0u);
  EXPECT_EQ(block[112 / 4], 32u); // COLOR 0
  EXPECT_EQ(block[112 / 4 + 1], 12u);
  // TEXCOORD 2: source slot, then decode vectors A and B of set 2.
  const uint32_t base = (144 + 64 * 2) / 4;
  EXPECT_EQ(block[base + 1], 24u);
  EXPECT_EQ(block[base + 4], 32u);
  EXPECT_EQ(block[base + 5], 36u);
  EXPECT_EQ(block[base + 6], 16u);
  EXPECT_EQ(block[base + 7], 20u);
  EXPECT_EQ(block[base + 12], 40u);
  EXPECT_EQ(block[base + 15], 28u);
  EXPECT_EQ(block[(144 + 64 * 7 + 48) / 4], one); // set 7 keeps its default
}

TEST(ViewCache, FindsSharesAndChainsByDescription) {
  XQVIEWCACHE_NODE *root = nullptr;
  const uint32_t descriptionA[4] = {1, 2, 3, 4};
  const uint32_t descriptionB[4] = {1, 2, 3, 5};
  const uint32_t keyA = XQCrc32_Compute(descriptionA, sizeof(descriptionA));
  XQVIEWCACHE_NODE *a =
      XQViewCache_FindOrAdd(&root, 1, keyA, descriptionA, sizeof(descriptionA));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(root, a);
  EXPECT_EQ(
      XQViewCache_FindOrAdd(&root, 1, keyA, descriptionA, sizeof(descriptionA)),
      a);
  // Same key, other description or kind: a new node on the key's chain.
  XQVIEWCACHE_NODE *b =
      XQViewCache_FindOrAdd(&root, 1, keyA, descriptionB, sizeof(descriptionB));
  XQVIEWCACHE_NODE *c =
      XQViewCache_FindOrAdd(&root, 2, keyA, descriptionA, sizeof(descriptionA));
  ASSERT_TRUE(b && c);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(std::memcmp(b->Description(), descriptionB, sizeof(descriptionB)),
            0);
  // Other keys branch on their bits.
  std::vector<XQVIEWCACHE_NODE *> others;
  for (uint32_t key = 0; key < 40; ++key) {
    others.push_back(
        XQViewCache_FindOrAdd(&root, 1, key * 0x9E3779B9u, nullptr, 0));
    ASSERT_NE(others.back(), nullptr);
  }
  for (uint32_t key = 0; key < 40; ++key)
    EXPECT_EQ(XQViewCache_FindOrAdd(&root, 1, key * 0x9E3779B9u, nullptr, 0),
              others[key]);
  static int visited;
  visited = 0;
  XQViewCache_Walk(
      &root, [](XQVIEWCACHE_NODE *) { ++visited; }, 1);
  EXPECT_EQ(visited, 43);
  visited = 0;
  XQViewCache_Walk(
      &root,
      [](XQVIEWCACHE_NODE *node) {
        XQViewCache_ReleaseNode(node);
        ++visited;
      },
      0);
  EXPECT_EQ(visited, 43);
  EXPECT_EQ(root, nullptr);
}

TEST(ViewCache, FindsEightByteIdEntries) {
  const uint32_t entries[6] = {7, 100, 9, 200, 7, 300};
  EXPECT_EQ(XQIdArray_Find(entries, 3, 7), &entries[0]);
  EXPECT_EQ(XQIdArray_Find(entries, 3, 9), &entries[2]);
  EXPECT_EQ(XQIdArray_Find(entries, 3, 100), nullptr);
}

} // namespace
