#include "engine/graphics/stream/view_cache.h"

#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"
#include "engine/graphics/device/graphics_heap.h"
#include "engine/graphics/texture/texture_record.h"
#include "host/gpu/gpu.h"

namespace {

constexpr uint32_t kFileHash =
    XQHash_Const8("engine/graphics/stream/view_cache.cpp");

bool Matches(XQVIEWCACHE_NODE *node, uint32_t kind, uint32_t key,
             const void *description, uint32_t length) {
  if (node->kind != kind || node->key != key || node->length != length)
    return false;
  if (length == 0)
    return true;
  if (description == nullptr) {
    for (uint32_t i = 0; i < length; ++i)
      if (node->Description()[i] != 0)
        return false;
    return true;
  }
  return std::memcmp(node->Description(), description, length) == 0;
}

void WalkSlot(XQVIEWCACHE_NODE **slot, XQVIEWCACHE_CALLBACK callback,
              int keep) {
  XQVIEWCACHE_NODE *node = *slot;
  if (node == nullptr)
    return;
  WalkSlot(&node->childSet, callback, keep);
  WalkSlot(&node->childClear, callback, keep);
  WalkSlot(&node->next, callback, keep);
  if (callback != nullptr)
    callback(node);
  if (!keep) {
    XQHeap_FreeIn(XQGraphics_GetHeap(), node, kFileHash, __LINE__);
    *slot = nullptr;
  }
}

} // namespace

XQVIEWCACHE_NODE *XQViewCache_FindOrAdd(XQVIEWCACHE_NODE **root, uint32_t kind,
                                        uint32_t key, const void *description,
                                        uint32_t length) {
  XQVIEWCACHE_NODE **slot = root;
  for (uint32_t depth = 0;
       depth < 32 && *slot != nullptr && (*slot)->key != key; ++depth)
    slot =
        (key & (1u << depth)) != 0 ? &(*slot)->childSet : &(*slot)->childClear;
  while (*slot != nullptr && !Matches(*slot, kind, key, description, length))
    slot = &(*slot)->next;
  if (*slot != nullptr)
    return *slot;
  auto *node = static_cast<XQVIEWCACHE_NODE *>(
      XQHeap_Allocate(XQGraphics_GetHeap(), sizeof(XQVIEWCACHE_NODE) + length,
                      8, 0, kFileHash, __LINE__, 0));
  if (node == nullptr)
    return nullptr;
  std::memset(node, 0, sizeof(XQVIEWCACHE_NODE) + length);
  node->kind = kind;
  node->key = key;
  node->length = length;
  if (description != nullptr && length != 0)
    std::memcpy(node->Description(), description, length);
  *slot = node;
  return node;
}

void XQViewCache_Walk(XQVIEWCACHE_NODE **root, XQVIEWCACHE_CALLBACK callback,
                      int keep) {
  WalkSlot(root, callback, keep);
}

void XQViewCache_WalkLocked(XQCRITICAL_SECTION *lock, XQVIEWCACHE_NODE **root,
                            XQVIEWCACHE_CALLBACK callback, int keep) {
  XQCRITICAL_SECTION_SCOPE hold(lock);
  WalkSlot(root, callback, keep);
}

void XQViewCache_ReleaseNode(XQVIEWCACHE_NODE *node) {
  if (node->view != nullptr)
    node->view->Release();
  if (node->second != nullptr)
    node->second->Release();
  node->view = nullptr;
  node->second = nullptr;
}

void XQViewCache_ReleaseAll(XQTEXTURE *owner) {
  auto **root = reinterpret_cast<XQVIEWCACHE_NODE **>(&owner->views);
  XQViewCache_Walk(root, XQViewCache_ReleaseNode, 0);
  owner->views = nullptr;
}

const void *XQIdArray_Find(const void *array, int32_t count, uint32_t id) {
  const auto *bytes = static_cast<const uint8_t *>(array);
  for (int32_t i = 0; bytes != nullptr && i < count; ++i) {
    uint32_t entry;
    std::memcpy(&entry, bytes + 8 * i, 4);
    if (entry == id)
      return bytes + 8 * i;
  }
  return nullptr;
}
