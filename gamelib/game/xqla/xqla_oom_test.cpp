// Every driver meets a heap that fails its k-th workspace allocation, for every k the driver makes:
// it must return without writing through a null workspace, leave its outputs as they were, release
// what it had, and report "out of memory" on channel "XQLA".

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/heap/callback_heap.h"
#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_test_support.h"

using namespace xqla_test;

namespace {

void* Malloc(uint64_t size) { return std::malloc(size); }
void* Realloc(void* p, uint64_t size) { return std::realloc(p, size); }
void Release(void* p) { std::free(p); }

class FAILING_HEAP : public XQHEAP_CALLBACK {
public:
    FAILING_HEAP() : XQHEAP_CALLBACK(&Malloc, &Realloc, &Release, nullptr, INT64_MAX) {}
    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override {
        ++count;
        if (count == failAt) return nullptr;
        return XQHEAP_CALLBACK::_Allocate(size, alignment, flags, fileHash, line);
    }
    int count = 0;
    int failAt = -1;
};

struct WARNING {
    std::string channel, subchannel, function;
    std::u16string message;
    uint64_t id;
};

class RECORDING_LOG : public XQASSERT_LOG_FUNCTION {
public:
    void Log(int, int, uint64_t messageId, const char* channel, const char* subchannel, const char* function,
             const char*, const char*, int, const char16_t* message, XQFORMAT_ARGUMENT_LIST*) override {
        warnings.push_back({channel ? channel : "", subchannel ? subchannel : "", function ? function : "",
                            message ? message : u"", messageId});
    }
    std::vector<WARNING> warnings;
};

// Warnings never break into a debugger here.
class CONTINUE_ACTION : public XQASSERT_ACTION_FUNCTION {
public:
    uint32_t* Decide(uint32_t* action, int, uint64_t, const char*, const char*, const char*, const char*, const char*,
                     int, const char16_t*, XQFORMAT_ARGUMENT_LIST*) override {
        *action = XQASSERT_ACTION_CONTINUE;
        return action;
    }
};

class XqlaOutOfMemory : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = XQASSERT_DISPATCHER::Get()->SetActionFunction(&action_);
        XQASSERT_DISPATCHER::Get()->AddLogFunction(&log_, 0);
        XQLA_SetHeapForTesting(&heap_);
    }
    void TearDown() override {
        XQLA_SetHeapForTesting(nullptr);
        log_.Unlink();
        XQASSERT_DISPATCHER::Get()->SetActionFunction(previous_);
    }

    // Runs `call` on fresh copies of `inputs` once to count its allocations, then once for every k
    // with the k-th allocation failing; `outputs` lists which of the buffers are the outputs that
    // must keep their contents.
    void FailEveryAllocation(const std::vector<std::vector<double>>& inputs,
                             const std::function<void(std::vector<std::vector<double>>&)>& call, const char* name) {
        heap_.count = 0;
        heap_.failAt = -1;
        std::vector<std::vector<double>> data = inputs;
        call(data);
        const int total = heap_.count;
        ASSERT_GE(total, 1) << name;
        EXPECT_EQ(heap_.GetAllocatedBlockCount(), 0u) << name;
        for (int k = 1; k <= total; ++k) {
            heap_.count = 0;
            heap_.failAt = k;
            log_.warnings.clear();
            data = inputs;
            call(data);
            EXPECT_EQ(heap_.GetAllocatedBlockCount(), 0u) << name << " k=" << k;
            for (std::size_t b = 0; b < data.size(); ++b)
                EXPECT_EQ(std::memcmp(data[b].data(), inputs[b].data(), data[b].size() * sizeof(double)), 0)
                    << name << " k=" << k << " buffer " << b;
            ASSERT_EQ(log_.warnings.size(), 1u) << name << " k=" << k;
            const WARNING& w = log_.warnings[0];
            EXPECT_EQ(w.channel, "XQLA");
            EXPECT_EQ(w.message, u"out of memory");
            EXPECT_TRUE(w.function == "XQLA_Alloc" || w.function == "XQLA_Alloci");
            EXPECT_EQ(w.id, XQAssert_MessageId("m != null", u"out of memory", w.function.c_str(), "xqla"));
        }
    }

    FAILING_HEAP heap_;
    RECORDING_LOG log_;
    CONTINUE_ACTION action_;
    XQASSERT_ACTION_FUNCTION* previous_ = nullptr;
};

TEST_F(XqlaOutOfMemory, SingularValueDecomposition) {
    for (const auto& shape : {std::pair{3, 3}, std::pair{5, 9}, std::pair{9, 5}, std::pair{10, 2}}) {
        const int m = shape.first, n = shape.second;
        // Buffers: A, S, U, Vt (each prefilled so that a write would show).
        FailEveryAllocation(
            {Random(m, n, 1), std::vector<double>(std::min(m, n), 7.0), std::vector<double>(m * m, 7.0),
             std::vector<double>(n * n, 7.0)},
            [m, n](std::vector<std::vector<double>>& d) {
                const int k = std::min(m, n);
                const int mnthr = static_cast<int>(static_cast<float>(k) * 1.6f);
                const int ucols = (m >= n && m >= mnthr) ? n : m;
                XQLA_SingularValueDecomposition(m, n, d[0].data(), n, d[1].data(), d[2].data(), ucols, d[3].data(), n);
            },
            "svd");
    }
}

TEST_F(XqlaOutOfMemory, LeastSquaresAndInverse) {
    FailEveryAllocation(
        {Random(10, 5, 2), Random(10, 2, 3)},
        [](std::vector<std::vector<double>>& d) {
            int32_t jpvt[5] = {0, 0, 0, 0, 0};
            XQLA_LeastSquaresOrthogonal(10, 5, 2, d[0].data(), 5, d[1].data(), 2, jpvt, 1e-8);
        },
        "least squares");
    FailEveryAllocation(
        {Random(5, 9, 4), Random(9, 1, 5)},
        [](std::vector<std::vector<double>>& d) {
            int32_t jpvt[9] = {};
            XQLA_LeastSquaresOrthogonal(5, 9, 1, d[0].data(), 9, d[1].data(), 1, jpvt, 1e-8);
        },
        "least squares wide");
    FailEveryAllocation(
        {Random(10, 10, 6), std::vector<double>(100, 7.0)},
        [](std::vector<std::vector<double>>& d) { XQLA_MatInvert(10, d[0].data(), 10, d[1].data()); }, "inverse");
}

TEST_F(XqlaOutOfMemory, EigenDecomposition) {
    for (int n : {3, 10, 100}) {
        FailEveryAllocation(
            {Random(n, n, 7), std::vector<double>(n, 7.0), std::vector<double>(n, 7.0), std::vector<double>(n * n, 7.0),
             std::vector<double>(n * n, 7.0)},
            [n](std::vector<std::vector<double>>& d) {
                XQLA_EigenCompute(1, 1, n, d[0].data(), n, d[1].data(), d[2].data(), d[3].data(), n, d[4].data(), n);
            },
            "eigen");
    }
}

void LinearResiduals(int32_t m, int32_t n, const double* x, double* f, int32_t*, void*) {
    for (int i = 0; i < m; ++i) {
        f[i] = -1.0 - i;
        for (int j = 0; j < n; ++j) f[i] += (i + 1.0) * (j + 2.0) * x[j] + (i == j ? 1.0 : 0.0) * x[j];
    }
}

TEST_F(XqlaOutOfMemory, LevenbergMarquardtReturnsImproperInput) {
    int result = -99;
    FailEveryAllocation(
        {{0.5, -0.5, 0.25}, std::vector<double>(6, 7.0)},
        [&result](std::vector<std::vector<double>>& d) {
            double diag[3], fjac[18], qtf[3];
            int32_t ipvt[3];
            result = XQLA_MinLevMar(&LinearResiduals, 6, 3, d[0].data(), d[1].data(), 1e-10, 1e-10, 0.0, 0.0, diag, 1,
                                    100.0, fjac, 3, ipvt, qtf, nullptr);
        },
        "levmar");
    EXPECT_EQ(result, 0);
    FailEveryAllocation(
        {{0.5, -0.5, 0.25}},
        [&result](std::vector<std::vector<double>>& d) {
            result = XQLA_MinLevMarSimple(&LinearResiduals, 6, 3, d[0].data(), 1e-10, nullptr);
        },
        "levmar simple");
    EXPECT_EQ(result, 0);
}

}  // namespace
