#include "gamelib/ai/math/mth_root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/threads/job_pool.h"
#include "gamelib/ai/math/mth_scratch.h"

namespace {

struct PaddedVector {
    explicit PaddedVector(std::vector<float> values) : storage(MTH_RoundUp4(values.size()) + 4, 0.0f) {
        data = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(storage.data()) + 15) & ~uintptr_t{15});
        for (size_t i = 0; i < values.size(); ++i) data[i] = values[i];
        view = MTH_VECTOR{data, static_cast<uint32_t>(values.size())};
    }
    std::vector<float> storage;
    float* data;
    MTH_VECTOR view;
};

// A problem given by a function of the variables; the Jacobian is supplied by the caller too.
class FunctionProblem : public MTH_ROOT_PROBLEM {
public:
    using Values = std::function<void(const float* x, float* v, MTH_MATRIX* j)>;
    FunctionProblem(int32_t values, int32_t variables, Values f) : nv_(values), nx_(variables), f_(std::move(f)) {}
    void Evaluate(const MTH_VECTOR* x, MTH_VECTOR* v, MTH_MATRIX* j) override {
        ++evaluations;
        if (j != nullptr) {
            jacobianAt.push_back(x->count > 0 ? x->data[0] : 0.0f);
            for (uint32_t r = 0; r < j->rows; ++r)
                for (uint32_t c = 0; c < j->cols; ++c) MTH_Row(*j, r)[c] = 0.0f;
        }
        f_(x->data, v->data, j);
    }
    int32_t GetNumValues() override { return nv_; }
    int32_t GetNumVariables() override { return nx_; }
    int evaluations = 0;
    std::vector<float> jacobianAt;

private:
    int32_t nv_, nx_;
    Values f_;
};

MTH_ROOT_SETTINGS FlightSettings() { return {10, 100.0f, 1e-4f, 1e-3f, 1e-4f, 0, 0, 0, 0, 0}; }

// A linear system A x = b with the given rows, as a root problem.
FunctionProblem Linear(std::vector<std::vector<float>> a, std::vector<float> b) {
    const int32_t rows = static_cast<int32_t>(a.size());
    const int32_t cols = static_cast<int32_t>(a[0].size());
    return FunctionProblem(rows, cols, [a, b](const float* x, float* v, MTH_MATRIX* j) {
        for (size_t r = 0; r < a.size(); ++r) {
            float s = -b[r];
            for (size_t c = 0; c < a[r].size(); ++c) {
                s += a[r][c] * x[c];
                if (j != nullptr) MTH_Row(*j, static_cast<uint32_t>(r))[c] = a[r][c];
            }
            v[r] = s;
        }
    });
}

TEST(RootFinder, RegularSystemTakesTheFullNewtonStep) {
    FunctionProblem p = Linear({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3});
    PaddedVector x({0, 0, 0});
    int32_t count = -5;
    const MTH_ROOT_SETTINGS s = FlightSettings();
    EXPECT_EQ(Math_FindRoot(&x.view, &p, &s, nullptr, 0.0f, nullptr, nullptr, &count), MTH_ROOT_CONVERGED);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(x.data[0], 2, 1e-4f);
    EXPECT_NEAR(x.data[1], 3, 1e-4f);
    EXPECT_NEAR(x.data[2], -1, 1e-4f);
    EXPECT_EQ(p.evaluations, 2);  // start and the accepted full step
}

TEST(RootFinder, StartAtTheRootAndNoIterations) {
    FunctionProblem p = Linear({{1, 0}, {0, 1}}, {0, 0});
    PaddedVector x({0.0001f, 0});
    int32_t count = -5;
    MTH_ROOT_SETTINGS s = FlightSettings();
    EXPECT_EQ(Math_FindRoot(&x.view, &p, &s, nullptr, 0.0f, nullptr, nullptr, &count), MTH_ROOT_CONVERGED);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(p.evaluations, 1);
    x.data[0] = 5;
    s.MaxIterations = 0;
    EXPECT_EQ(Math_FindRoot(&x.view, &p, &s, nullptr, 0.0f, nullptr, nullptr, &count), MTH_ROOT_FAILED);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(x.data[0], 5.0f);
}

TEST(RootFinder, NonlinearSystemsOnEveryPath) {
    // Circle x^2 + y^2 = 4 meets the line y = x - 1 at ((1 + sqrt 7) / 2, (sqrt 7 - 1) / 2).
    auto f = [](const float* x, float* v, MTH_MATRIX* j) {
        v[0] = x[0] * x[0] + x[1] * x[1] - 4;
        v[1] = x[1] - x[0] + 1;
        if (j != nullptr) {
            MTH_Row(*j, 0)[0] = 2 * x[0];
            MTH_Row(*j, 0)[1] = 2 * x[1];
            MTH_Row(*j, 1)[0] = -1;
            MTH_Row(*j, 1)[1] = 1;
        }
    };
    const float rootX = (1 + std::sqrt(7.0f)) / 2;
    const MTH_ROOT_SETTINGS coupled{20, 10.0f, 1e-6f, 1e-3f, 1e-7f, 0, 0, 0, 0, 0};
    PaddedVector scale({1, 1});
    struct Case {
        float damping;
        const MTH_VECTOR* scale;
    } cases[] = {{0.0f, nullptr}, {1.0f, &scale.view}, {0.1f, nullptr}};
    for (const Case& c : cases) {
        FunctionProblem p(2, 2, f);
        PaddedVector x({3, 0});
        int32_t count = 0;
        const int32_t r = Math_FindRoot(&x.view, &p, &coupled, c.scale, c.damping, nullptr, nullptr, &count);
        EXPECT_TRUE(r == MTH_ROOT_CONVERGED || r == MTH_ROOT_STALLED) << c.damping << " " << r;
        EXPECT_NEAR(x.data[0], rootX, 2e-3f) << c.damping;
        EXPECT_NEAR(x.data[1], rootX - 1, 2e-3f) << c.damping;
    }
    // More values than variables with damping 0: the least-squares step of a consistent system.
    FunctionProblem over(3, 2, [](const float* x, float* v, MTH_MATRIX* j) {
        v[0] = x[0] * x[0] - 9;
        v[1] = x[1] - 2;
        v[2] = x[0] + x[1] - 5;
        if (j != nullptr) {
            MTH_Row(*j, 0)[0] = 2 * x[0];
            MTH_Row(*j, 1)[1] = 1;
            MTH_Row(*j, 2)[0] = 1;
            MTH_Row(*j, 2)[1] = 1;
        }
    });
    PaddedVector x({1, 0});
    const int32_t r = Math_FindRoot(&x.view, &over, &coupled, nullptr, 0.0f, nullptr, nullptr, nullptr);
    EXPECT_TRUE(r == MTH_ROOT_CONVERGED || r == MTH_ROOT_STALLED) << r;
    EXPECT_NEAR(x.data[0], 3, 1e-3f);
    EXPECT_NEAR(x.data[1], 2, 1e-3f);
}

TEST(RootFinder, StepLimitDecays) {
    FunctionProblem p = Linear({{1}}, {100});
    PaddedVector x({0});
    MTH_ROOT_SETTINGS s{6, 10.0f, 1e-6f, 1e-3f, 1e-4f, 0, 0, 1, 2, 0};
    EXPECT_EQ(Math_FindRoot(&x.view, &p, &s, nullptr, 0.0f, nullptr, nullptr, nullptr), MTH_ROOT_FAILED);
    // The start, then the full steps of iterations 0 to 5: 10, 10, 10, 10, then 10 / 2, 10 / 3.
    ASSERT_EQ(p.jacobianAt.size(), 7u);
    const float expected[] = {0, 10, 20, 30, 40, 45, 45 + 10.0f / 3};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(p.jacobianAt[i], expected[i], 1e-4f) << i;
}

TEST(RootFinder, RelativeStepUsesTheSignedStartValue) {
    const MTH_ROOT_SETTINGS s{10, 100.0f, 0.01f, 1e-3f, 1e-4f, 0, 0, 0, 0, 0};
    // At +50 a step of 0.4 is below TolX relative to 50: no move, converged.
    FunctionProblem high = Linear({{1}}, {50.4f});
    PaddedVector x({50});
    EXPECT_EQ(Math_FindRoot(&x.view, &high, &s, nullptr, 0.0f, nullptr, nullptr, nullptr), MTH_ROOT_CONVERGED);
    EXPECT_EQ(x.data[0], 50.0f);
    // At -50 the same step counts relative to 1 and is taken.
    FunctionProblem low = Linear({{1}}, {-49.6f});
    x.data[0] = -50;
    EXPECT_EQ(Math_FindRoot(&x.view, &low, &s, nullptr, 0.0f, nullptr, nullptr, nullptr), MTH_ROOT_CONVERGED);
    EXPECT_NEAR(x.data[0], -49.6f, 1e-4f);
}

class CountingAssert : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("CountingAssert");
    XQBASECLASS_TYPE_OPERATIONS(CountingAssert, XQASSERT_LOG_FUNCTION);
    void Log(int, int, uint64_t, const char* channel, const char* subchannel, const char*, const char*,
             const char* file, int line, const char16_t*, XQFORMAT_ARGUMENT_LIST*) override {
        ++count;
        where = std::string(channel) + "/" + subchannel + " " + file + ":" + std::to_string(line);
    }
    int count = 0;
    std::string where;
};

// A sparse diagonal problem: value r is x_r - (r + 1).
FunctionProblem Diagonal(int32_t values, int32_t variables) {
    return FunctionProblem(values, variables, [values](const float* x, float* v, MTH_MATRIX* j) {
        for (int32_t r = 0; r < values; ++r) {
            v[r] = x[r] - static_cast<float>(r + 1);
            if (j != nullptr) MTH_Row(*j, static_cast<uint32_t>(r))[r] = 1.0f;
        }
    });
}

TEST(RootFinder, ProblemSizeLimit) {
    CountingAssert log;
    XQAssert_GetStandardErrorLog()->Unlink();
    XQASSERT_DISPATCHER::Get()->AddLogFunction(&log, 0);
    FunctionProblem tooMany = Diagonal(400, 250);
    std::vector<float> storage(400, 7.0f);
    MTH_VECTOR x{storage.data(), 250};
    int32_t count = -5;
    const MTH_ROOT_SETTINGS s = FlightSettings();
    EXPECT_EQ(Math_FindRoot(&x, &tooMany, &s, nullptr, 0.0f, nullptr, nullptr, &count), MTH_ROOT_FAILED);
    log.Unlink();
    XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(log.where, "AI/MATH mth_root_finder:320");
    EXPECT_EQ(count, -5);
    EXPECT_EQ(tooMany.evaluations, 0);
    EXPECT_EQ(storage[0], 7.0f);
}

struct LimitJob {
    int32_t result = -1;
    float worst = 1e9f;
    uint64_t allocationsOnSecondCall = 99;
};

void SolveLimitProblem(void* data) {
    auto* job = static_cast<LimitJob*>(data);
    const MTH_ROOT_SETTINGS s = FlightSettings();
    alignas(16) static float storage[400];
    for (int pass = 0; pass < 2; ++pass) {
        FunctionProblem p = Diagonal(250, 400);  // 250 x 400 = 100000: the largest accepted
        for (float& v : storage) v = 0.0f;
        MTH_VECTOR x{storage, 400};
        const uint64_t before = MTH_ScratchAllocationCount();
        job->result = Math_FindRoot(&x, &p, &s, nullptr, 0.0f, nullptr, nullptr, nullptr);
        if (pass == 1) job->allocationsOnSecondCall = MTH_ScratchAllocationCount() - before;
    }
    job->worst = 0.0f;
    for (int r = 0; r < 250; ++r) job->worst = std::fmax(job->worst, std::fabs(storage[r] - static_cast<float>(r + 1)));
    for (int c = 250; c < 400; ++c) job->worst = std::fmax(job->worst, std::fabs(storage[c]));
}

TEST(RootFinder, LimitSizeProblemRunsOnA128KiBWorkerWithReusedScratch) {
    XQJOBPOOL pool;
    XQJobPool_Create(&pool, 1, 0, 0x20000, 0, nullptr, "RootJob");
    ASSERT_EQ(pool.WorkerCount, 1);
    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    LimitJob job;
    XQJOB_LIST list;
    XQJob_Create(&list, SolveLimitProblem, &job, &done, 0, nullptr, 0, __LINE__);
    XQJobPool_Submit(&pool, &list, 1);
    ASSERT_EQ(XQEvent_Wait(&done, 120000000), 1);
    XQJobPool_Stop(&pool);
    XQEvent_Destroy(&done);
    EXPECT_EQ(job.result, MTH_ROOT_CONVERGED);
    EXPECT_LT(job.worst, 1e-3f);
    EXPECT_EQ(job.allocationsOnSecondCall, 0u);
}

}  // namespace
