#include "host/audio/parameter_buffer.h"

#include <algorithm>
#include <cstring>

namespace host::audio {

namespace {
constexpr uint32_t kFresh = 4;
constexpr uint32_t kIndex = 3;
}  // namespace

ParameterTripleBuffer::ParameterTripleBuffer(uint32_t blockSize, const void* initial)
    : size_(blockSize), blocks_(new uint8_t[static_cast<uint64_t>(blockSize) * 3 + 1]()) {
    for (uint32_t i = 0; i < 3; ++i) {
        if (initial != nullptr && size_ != 0) std::memcpy(Block(i), initial, size_);
    }
    back_ = 0;
    latest_ = 0;
    middle_.store(1, std::memory_order_relaxed);
    front_ = 2;
}

void ParameterTripleBuffer::Set(const void* data, uint32_t size) {
    std::lock_guard<std::mutex> lock(setters_);
    const uint32_t count = std::min(size, size_);
    // The setters' block starts as the newest content so that a partial write keeps the rest.
    if (latest_ != back_) std::memcpy(Block(back_), Block(latest_), size_);
    if (count != 0) std::memcpy(Block(back_), data, count);
    latest_ = back_;
    const uint32_t previous = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel);
    back_ = previous & kIndex;
    // latest_ names a block the processing thread may now own, so keep the content in back_ too.
    std::memcpy(Block(back_), Block(latest_), size_);
    latest_ = back_;
}

void ParameterTripleBuffer::Get(void* data, uint32_t size) const {
    std::lock_guard<std::mutex> lock(setters_);
    std::memcpy(data, Block(latest_), std::min(size, size_));
}

const void* ParameterTripleBuffer::BeginProcess(bool* changed) {
    bool fresh = (middle_.load(std::memory_order_acquire) & kFresh) != 0;
    if (fresh) front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
    if (changed != nullptr) *changed = fresh;
    return Block(front_);
}

}  // namespace host::audio
