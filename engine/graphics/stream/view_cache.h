#pragma once
// The cache of API view objects a texture keeps, keyed by the view description.
// Nodes form a bitwise trie on the key (depth d branches on key bit d); nodes
// with the same key but another kind or description hang off each other through
// `next`.

#include <cstdint>

struct XQCRITICAL_SECTION;
class XQTEXTURE;
namespace host::gpu {
class Object;
}

struct XQVIEWCACHE_NODE {
  XQVIEWCACHE_NODE *childSet;   // next level for a set key bit
  XQVIEWCACHE_NODE *childClear; // next level for a clear key bit
  XQVIEWCACHE_NODE *next;       // another node with the same key
  host::gpu::Object *view;      // created by the caller for a new node
  host::gpu::Object *second;
  uint32_t kind;
  uint32_t key;
  uint32_t length; // description bytes that follow the node
  uint32_t reserved;
  uint8_t *Description() { return reinterpret_cast<uint8_t *>(this + 1); }
};
static_assert(sizeof(XQVIEWCACHE_NODE) == 56);

using XQVIEWCACHE_CALLBACK = void (*)(XQVIEWCACHE_NODE *node);

// The node of this kind, key and description, added (zero-filled, with the
// description copied; zeros when `description` is null) on the graphics heap
// when there is none. Null only when the allocation fails.
XQVIEWCACHE_NODE *XQViewCache_FindOrAdd(XQVIEWCACHE_NODE **root, uint32_t kind,
                                        uint32_t key, const void *description,
                                        uint32_t length);
// Post-order over every node (set child, clear child, next, then the node);
// unless `keep` is set each node is freed after its callback and its slot
// cleared.
void XQViewCache_Walk(XQVIEWCACHE_NODE **root, XQVIEWCACHE_CALLBACK callback,
                      int keep);
void XQViewCache_WalkLocked(XQCRITICAL_SECTION *lock, XQVIEWCACHE_NODE **root,
                            XQVIEWCACHE_CALLBACK callback, int keep);
// Drops the node's two API objects.
void XQViewCache_ReleaseNode(XQVIEWCACHE_NODE *node);
// Releases and frees every view of the texture and clears its cache.
void XQViewCache_ReleaseAll(XQTEXTURE *owner);

// First 8-byte entry whose leading u32 equals the id, or null.
const void *XQIdArray_Find(const void *array, int32_t count, uint32_t id);
