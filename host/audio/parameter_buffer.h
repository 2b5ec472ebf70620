#pragma once
// Parameter hand-over between the thread that sets an effect's parameters and the processing
// thread, without locks on the processing side: three blocks of equal size, one the processing
// thread reads, one published and waiting, one the setter writes. The setter writes a whole block
// and publishes it; the processing thread takes the newest published block at the start of a pass
// and reads it undisturbed until the next pass.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace host::audio {

class ParameterTripleBuffer {
public:
    // `initial` (may be null: zeros) fills all three blocks.
    ParameterTripleBuffer(uint32_t blockSize, const void* initial);
    uint32_t BlockSize() const { return size_; }

    // Setting thread(s): copies min(size, block size) bytes over a copy of the newest block and
    // publishes it.
    void Set(const void* data, uint32_t size);
    // Setting thread(s): the newest block as last set.
    void Get(void* data, uint32_t size) const;

    // Processing thread: the block to use for this pass; *changed is true when it was published
    // since the previous call.
    const void* BeginProcess(bool* changed);

private:
    uint8_t* Block(uint32_t index) const { return blocks_.get() + static_cast<uint64_t>(index) * size_; }

    uint32_t size_;
    std::unique_ptr<uint8_t[]> blocks_;
    mutable std::mutex setters_;
    uint32_t back_ = 0;                // setters' block (under setters_)
    uint32_t latest_ = 0;              // copy of the newest block's content kept in back_'s predecessor
    std::atomic<uint32_t> middle_{1};  // block index | 4 when fresh
    uint32_t front_ = 2;               // processing thread's block
};

}  // namespace host::audio
