#include "host/gpu/gpu.h"

namespace host::gpu {

uint32_t Object::AddRef() { return __atomic_add_fetch(&refs_, 1u, __ATOMIC_RELAXED); }

uint32_t Object::Release() {
    const uint32_t remaining = __atomic_sub_fetch(&refs_, 1u, __ATOMIC_ACQ_REL);
    OnRelease(remaining);
    if (remaining == 0) delete this;
    return remaining;
}

}  // namespace host::gpu
