#pragma once
// The recording fake back end of the GPU layer. Every call on a device, context, queue, list or
// object made by it appends one line to the fake's call log, with its arguments, so that tests
// can assert exact call sequences. Objects are named "#n" in creation order (n from 1).
//
// Line format: "Method(arg, arg) -> result". Objects print as "#n", null as "null", descriptions
// as their key fields. Examples: "CreateQuery(type=2) -> #3", "Begin(#3)", "Release(#3) -> 0".
//
// Tests steer it: FailNext makes the next calls of a method fail (null or kFailed), query results
// are set per query, and mapped memory of committed buffers is real memory the test can read
// and write.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/gpu/gpu.h"

namespace host::gpu {

class FakeGpu {
public:
    FakeGpu();
    ~FakeGpu();
    FakeGpu(const FakeGpu&) = delete;
    FakeGpu& operator=(const FakeGpu&) = delete;

    // The two devices (one reference each, held by the fake; not add-ref'd).
    Device* GetDevice11();
    Device12* GetDevice12();

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // Calls whose line starts with prefix, in order.
    std::vector<std::string> CallsStartingWith(std::string_view prefix) const;

    // The next `count` calls of `method` (its name as logged) fail: creation returns null, calls
    // with a result return kFailed. The failed call is logged with "-> failed".
    void FailNext(std::string_view method, int count = 1);

    // Query results for the "11" context's GetData: not ready until set.
    static void SetQueryResult(Query* query, const void* data, uint32_t size);
    static void SetQueryNotReady(Query* query);

    // Timestamp frequency of queues created from now on; 0 means queues have no timestamps.
    void SetQueueTimestampFrequency(uint64_t frequency) { queueFrequency_ = frequency; }
    // Feature level the "11" device reports.
    void SetFeatureLevel(uint32_t level) { featureLevel_ = level; }

    // Objects created and not yet destroyed.
    uint32_t LiveObjects() const { return live_; }

    // Used by the fake's objects.
    void Log(std::string line) { calls_.push_back(std::move(line)); }
    bool ShouldFail(std::string_view method);
    uint32_t NextId() {
        ++live_;
        return ++nextId_;
    }
    void ObjectDestroyed() { --live_; }
    uint64_t QueueFrequency() const { return queueFrequency_; }
    uint32_t FeatureLevel() const { return featureLevel_; }
    uint64_t NextGpuAddress(uint64_t size);

private:
    struct Failure {
        std::string method;
        int count;
    };
    std::vector<std::string> calls_;
    std::vector<Failure> failures_;
    uint32_t nextId_ = 0;
    uint32_t live_ = 0;
    uint64_t queueFrequency_ = 0;
    uint32_t featureLevel_ = 0xB000;
    uint64_t nextGpuAddress_ = 0x100000000ull;
    Device* device11_ = nullptr;
    Device12* device12_ = nullptr;
};

// "#n" of an object made by a fake, "null" for null.
std::string FakeName(const Object* object);

}  // namespace host::gpu
