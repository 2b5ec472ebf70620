#pragma once
// The "11" back end's cache of state objects (blend, rasteriser, depth-stencil and sampler
// states): one object per distinct description, found by the CRC-32 of the key bytes and
// compared on the full key, kept until the cache is cleared. Lookup, insertion and creation all
// run under the cache's one lock.

#include <cstdint>

namespace host::gpu {
class Object;
}

// Creates the object of a key; null when creation fails (nothing is cached then).
using XQDX11_STATE_CREATE_FN = host::gpu::Object* (*)(const void* key, void* context);

// The object cached under (tag, key bytes), created through `create` on first use. The cache
// keeps the reference that creation handed out; the caller gets no reference of its own.
host::gpu::Object* XQDx11StateCache_FindOrCreate(uint32_t tag, const void* key, uint32_t size,
                                                 XQDX11_STATE_CREATE_FN create, void* context);
// Entries held (all tags).
uint32_t XQDx11StateCache_GetCount();
// Releases every cached object and empties the cache (the device goes away).
void XQDx11StateCache_Clear();
