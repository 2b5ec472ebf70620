// Job pool throughput: 100,000 small jobs, independent and in dependency chains, on the engine's
// job pool against a plain pool of std::threads sharing one mutex-guarded queue (the baseline).
// Prints jobs per second for both and the ratio pool / baseline.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/threads/job_pool.h"

namespace {

constexpr int kJobs = 100000;
constexpr int kChainLength = 10;
constexpr int kRounds = 5;

std::atomic<uint64_t> g_sink{0};

// A small piece of work: a few dozen integer steps.
void SmallWork(void* data) {
    uint64_t x = reinterpret_cast<uintptr_t>(data) | 1u;
    for (int i = 0; i < 32; ++i) x = x * 6364136223846793005ull + 1442695040888963407ull;
    g_sink.fetch_add(x & 1u, std::memory_order_relaxed);
}

// ---- baseline: std::thread workers over one shared queue, with dependency counters ----

struct BaselineJob {
    void (*function)(void*);
    void* data;
    std::atomic<int> waitCount{0};
    std::vector<BaselineJob*> successors;
};

class BaselinePool {
public:
    explicit BaselinePool(int workers) {
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~BaselinePool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void Submit(const std::vector<BaselineJob*>& ready) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (BaselineJob* job : ready) queue_.push_back(job);
        }
        cv_.notify_all();
    }
    void WaitAll(int total) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_cv_.wait(lock, [&] { return finished_ == total; });
        finished_ = 0;
    }

private:
    void Loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            BaselineJob* job = queue_.front();
            queue_.pop_front();
            lock.unlock();
            job->function(job->data);
            std::vector<BaselineJob*> released;
            for (BaselineJob* s : job->successors)
                if (s->waitCount.fetch_sub(1) == 1) released.push_back(s);
            lock.lock();
            for (BaselineJob* s : released) queue_.push_front(s);
            if (!released.empty()) cv_.notify_all();
            if (++finished_ == total_) done_cv_.notify_all();
        }
    }

public:
    int total_ = 0;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::condition_variable done_cv_;
    std::deque<BaselineJob*> queue_;
    std::vector<std::thread> threads_;
    int finished_ = 0;
    bool stop_ = false;
};

double RunBaseline(BaselinePool& pool, bool chains) {
    std::vector<BaselineJob> jobs(kJobs);
    std::vector<BaselineJob*> ready;
    for (int i = 0; i < kJobs; ++i) {
        jobs[i].function = SmallWork;
        jobs[i].data = reinterpret_cast<void*>(static_cast<uintptr_t>(i));
        if (chains && i % kChainLength != 0) {
            jobs[i - 1].successors.push_back(&jobs[i]);
            jobs[i].waitCount = 1;
        } else {
            ready.push_back(&jobs[i]);
        }
    }
    pool.total_ = kJobs;
    auto start = std::chrono::steady_clock::now();
    pool.Submit(ready);
    pool.WaitAll(kJobs);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- the engine's job pool ----

// Every job without a successor of its own feeds one join job whose done event ends the
// round: the pool counts completions under its lock, as the baseline counts them under its mutex.
double RunPool(XQJOBPOOL* pool, bool chains, XQTHREADEVENT* done) {
    XQJOB_LIST list;
    std::vector<XQJOB*> jobs(kJobs);
    XQJOB* join = XQJob_Create(&list, nullptr, nullptr, done, 0, nullptr, 0, __LINE__);
    for (int i = 0; i < kJobs; ++i) {
        jobs[i] = XQJob_Create(&list, SmallWork, reinterpret_cast<void*>(static_cast<uintptr_t>(i)), nullptr, 1,
                               nullptr, 0, __LINE__);
        if (chains && i % kChainLength != 0) XQJob_AddDependency(jobs[i], jobs[i - 1]);
        bool lastOfChain = !chains || i % kChainLength == kChainLength - 1 || i == kJobs - 1;
        if (lastOfChain) XQJob_AddDependency(join, jobs[i]);
    }
    XQEvent_Reset(done);
    auto start = std::chrono::steady_clock::now();
    XQJobPool_Submit(pool, &list, 1);
    XQEvent_Wait(done, XQEVENT_WAIT_FOREVER);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(std::vector<double> times) { return *std::min_element(times.begin(), times.end()); }

}  // namespace

int main(int argc, char** argv) {
    // One worker per processor, at most 10, as the game starts its pool; a count can be given.
    int workers = std::min<int>(10, std::max(1, __builtin_popcountll(XQThread_GetProcessAffinityMask())));
    if (argc > 1) workers = std::max(1, std::atoi(argv[1]));
    std::printf("job throughput: %d small jobs, %d workers, chains of %d, best of %d rounds\n", kJobs, workers,
                kChainLength, kRounds);

    XQJOBPOOL pool;
    XQJobPool_Create(&pool, workers, 0, 0x20000, 0, nullptr, "BenchJob");
    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    BaselinePool baseline(workers);

    for (bool chains : {false, true}) {
        std::vector<double> poolTimes, baseTimes;
        for (int r = 0; r < kRounds; ++r) {
            poolTimes.push_back(RunPool(&pool, chains, &done));
            baseTimes.push_back(RunBaseline(baseline, chains));
        }
        double poolRate = kJobs / Best(poolTimes);
        double baseRate = kJobs / Best(baseTimes);
        std::printf("%-18s job pool %12.0f jobs/s   std::thread pool %12.0f jobs/s   ratio %.2f\n",
                    chains ? "dependency chains" : "independent", poolRate, baseRate, poolRate / baseRate);
    }
    XQJobPool_Stop(&pool);
    XQEvent_Destroy(&done);
    return g_sink.load() == 0xFFFFFFFFFFFFFFFFull ? 1 : 0;
}
