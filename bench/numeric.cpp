// The numeric library against Eigen 3.4 (a peer library, used by benchmarks only): the QR
// least-squares solve for 8 x 8, 32 x 16 and 64 x 32 floats against HouseholderQR<float> (target
// <= 1.5), the closed-form quartic against Eigen's polynomial solver over the same 4,096 quartics
// (target <= 1.0), Curve_Evaluate on tables of 2 to 6 keys in nanoseconds, and Math_FindRoot on
// an IK-sized problem (60 values, 40 variables) in microseconds with its heap allocations per
// call (target 0). Prints the ratio of our time to Eigen's (below 1.0: ours is faster). The
// machine may be shared and noisy: run with --benchmark_repetitions=N and the table uses each
// case's fastest repetition.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <unsupported/Eigen/Polynomials>
#include <vector>

#include "gamelib/ai/math/mth_curve.h"
#include "gamelib/ai/math/mth_matrix.h"
#include "gamelib/ai/math/mth_polynomial.h"
#include "gamelib/ai/math/mth_root_finder.h"
#include "gamelib/ai/math/mth_scratch.h"

namespace {

// 16-byte aligned float storage.
struct ALIGNED {
    explicit ALIGNED(size_t n) : storage(n + 4, 0.0f) {
        data = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(storage.data()) + 15) & ~uintptr_t{15});
    }
    std::vector<float> storage;
    float* data;
};

struct LS_CASE {
    int equations, unknowns;
};
const LS_CASE kSizes[] = {{8, 8}, {32, 16}, {64, 32}};

struct LS_DATA {
    Eigen::MatrixXf a;
    Eigen::VectorXf b;
    std::vector<float> transposed;  // unknowns x equations, rows padded
};

const LS_DATA& Problem(int index) {
    static std::vector<LS_DATA>* data = [] {
        auto* all = new std::vector<LS_DATA>;
        std::mt19937 random(5);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        for (const LS_CASE& c : kSizes) {
            LS_DATA d;
            d.a = Eigen::MatrixXf(c.equations, c.unknowns);
            d.b = Eigen::VectorXf(c.equations);
            const uint32_t stride = MTH_RoundUp4(c.equations);
            d.transposed.assign(static_cast<size_t>(c.unknowns) * stride, 0.0f);
            for (int e = 0; e < c.equations; ++e) {
                d.b[e] = u(random);
                for (int k = 0; k < c.unknowns; ++k) d.transposed[k * stride + e] = d.a(e, k) = u(random);
            }
            all->push_back(std::move(d));
        }
        return all;
    }();
    return (*data)[index];
}

void LeastSquares(benchmark::State& state) {
    const LS_CASE c = kSizes[state.range(0)];
    const LS_DATA& d = Problem(static_cast<int>(state.range(0)));
    const uint32_t stride = MTH_RoundUp4(c.equations);
    ALIGNED work(d.transposed.size()), rhs(stride), out(MTH_RoundUp4(c.unknowns)), rdiag(MTH_RoundUp4(c.unknowns));
    std::memcpy(rhs.data, d.b.data(), sizeof(float) * c.equations);
    for (auto _ : state) {
        std::memcpy(work.data, d.transposed.data(), sizeof(float) * d.transposed.size());
        MTH_MATRIX m{work.data, static_cast<uint32_t>(c.unknowns), static_cast<uint32_t>(c.equations), stride * 4};
        MTH_QR qr;
        MTH_MatrixDecomposeQR(&qr, &m, rdiag.data);
        MTH_VECTOR x{out.data, static_cast<uint32_t>(c.unknowns)};
        MTH_VECTOR b{rhs.data, static_cast<uint32_t>(c.equations)};
        MTH_MatrixSolveLeastSquares(&qr, &x, &b);
        benchmark::DoNotOptimize(out.data);
        benchmark::ClobberMemory();
    }
}

void EigenLeastSquares(benchmark::State& state) {
    const LS_DATA& d = Problem(static_cast<int>(state.range(0)));
    Eigen::HouseholderQR<Eigen::MatrixXf> qr(d.a.rows(), d.a.cols());
    Eigen::VectorXf x(d.a.cols());
    for (auto _ : state) {
        qr.compute(d.a);
        x = qr.solve(d.b);
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
}

constexpr int kQuartics = 4096;

const std::vector<std::array<float, 5>>& Quartics() {
    static auto* data = [] {
        auto* q = new std::vector<std::array<float, 5>>;
        std::mt19937 random(8);
        std::uniform_real_distribution<float> u(-5.0f, 5.0f);
        for (int i = 0; i < kQuartics; ++i) {
            // Products of real and complex roots, as the ray-against-torus queries produce.
            double r[4] = {u(random), u(random), u(random), u(random)};
            double c[5] = {1, 0, 0, 0, 0};
            if (i % 2 == 0) {
                for (double x : r)
                    for (int k = 4; k > 0; --k) c[k] -= x * c[k - 1];
            } else {
                const double p1[3] = {1, -2 * r[0], r[0] * r[0] + r[1] * r[1]};
                const double p2[3] = {1, -(r[2] + r[3]), r[2] * r[3]};
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b) c[a + b] += (a + b == 0 ? 0 : p1[a] * p2[b]);
            }
            q->push_back({1.0f, static_cast<float>(c[1]), static_cast<float>(c[2]), static_cast<float>(c[3]),
                          static_cast<float>(c[4])});
        }
        return q;
    }();
    return *data;
}

void Quartic(benchmark::State& state) {
    const auto& q = Quartics();
    float roots[4];
    for (auto _ : state) {
        int32_t total = 0;
        for (const auto& c : q) {
            total += MTH_SolveQuartic(c[0], c[1], c[2], c[3], c[4], roots);
            benchmark::DoNotOptimize(roots);
        }
        benchmark::DoNotOptimize(total);
    }
}

void EigenQuartic(benchmark::State& state) {
    const auto& q = Quartics();
    Eigen::PolynomialSolver<float, 4> solver;
    std::vector<float> roots;
    for (auto _ : state) {
        size_t total = 0;
        for (const auto& c : q) {
            Eigen::Matrix<float, 5, 1> coefficients(c[4], c[3], c[2], c[1], c[0]);  // lowest degree first
            solver.compute(coefficients);
            roots.clear();
            solver.realRoots(roots);
            total += roots.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

constexpr int kCurveCalls = 4096;

void CurveEvaluate(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    CURVE_KEY table[6];
    for (int k = 0; k < keys; ++k) table[k] = CURVE_KEY{static_cast<float>(k * 10), static_cast<float>(k * k)};
    std::vector<float> xs(kCurveCalls);
    std::mt19937 random(2);
    std::uniform_real_distribution<float> u(-5.0f, keys * 10.0f);
    for (float& x : xs) x = u(random);
    for (auto _ : state) {
        float sum = 0.0f;
        for (float x : xs) sum += Curve_Evaluate(x, table, keys);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCurveCalls);
}

// Sixty coupled constraints on forty variables: linear terms plus a small square of each
// variable, as an IK pass's position and orientation constraints give.
class IK_SIZED : public MTH_ROOT_PROBLEM {
public:
    IK_SIZED() : a(60 * 40), b(60) {
        std::mt19937 random(4);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        for (float& v : a) v = u(random);
        for (float& v : b) v = u(random);
    }
    void Evaluate(const MTH_VECTOR* x, MTH_VECTOR* v, MTH_MATRIX* j) override {
        for (int r = 0; r < 60; ++r) {
            float s = -b[r];
            for (int c = 0; c < 40; ++c) s += a[r * 40 + c] * x->data[c];
            const int c = r % 40;
            s += 0.1f * x->data[c] * x->data[c];
            v->data[r] = s;
            if (j != nullptr) {
                float* row = MTH_Row(*j, static_cast<uint32_t>(r));
                for (int k = 0; k < 40; ++k) row[k] = a[r * 40 + k];
                row[c] += 0.2f * x->data[c];
            }
        }
    }
    int32_t GetNumValues() override { return 60; }
    int32_t GetNumVariables() override { return 40; }
    std::vector<float> a, b;
};

double gAllocationsPerCall = -1.0;

void FindRoot(benchmark::State& state) {
    IK_SIZED problem;
    ALIGNED x(40);
    const MTH_ROOT_SETTINGS settings{20, 10.0f, 1e-6f, 1e-3f, 1e-7f, 0, 0, 0, 0, 0};
    MTH_VECTOR variables{x.data, 40};
    Math_FindRoot(&variables, &problem, &settings, nullptr, 1.0f, nullptr, nullptr, nullptr);  // warm the arena
    const uint64_t before = MTH_ScratchAllocationCount();
    for (auto _ : state) {
        std::memset(x.data, 0, sizeof(float) * 40);
        benchmark::DoNotOptimize(
            Math_FindRoot(&variables, &problem, &settings, nullptr, 1.0f, nullptr, nullptr, nullptr));
    }
    gAllocationsPerCall =
        static_cast<double>(MTH_ScratchAllocationCount() - before) / static_cast<double>(state.iterations());
}

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            const double time = run.GetAdjustedRealTime();
            auto found = fastest.find(name);
            if (found == fastest.end() || time < found->second) fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Get(const std::string& name) const {
        for (const auto& [key, value] : fastest) {
            if (key.rfind(name, 0) == 0) return value;
        }
        return -1.0;
    }
    std::map<std::string, double> fastest;
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 0; i < 3; ++i) Problem(i);
    Quartics();
    benchmark::RegisterBenchmark("xq/least_squares", LeastSquares)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("eigen/least_squares", EigenLeastSquares)
        ->DenseRange(0, 2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("xq/quartic", Quartic)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("eigen/quartic", EigenQuartic)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("xq/curve", CurveEvaluate)->DenseRange(2, 6)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("xq/find_root", FindRoot)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nLeast squares, ours / Eigen HouseholderQR<float> (target <= 1.5)\n");
    for (int i = 0; i < 3; ++i) {
        const std::string suffix = "/" + std::to_string(i);
        const double ours = reporter.Get("xq/least_squares" + suffix);
        const double eigen = reporter.Get("eigen/least_squares" + suffix);
        if (ours > 0 && eigen > 0)
            std::printf("%2d x %-2d %8.2f   (%.3f us vs %.3f us)\n", kSizes[i].equations, kSizes[i].unknowns,
                        ours / eigen, ours, eigen);
    }
    const double quartic = reporter.Get("xq/quartic"), eigenQuartic = reporter.Get("eigen/quartic");
    if (quartic > 0 && eigenQuartic > 0)
        std::printf(
            "\nQuartic, ours / Eigen PolynomialSolver over %d quartics (target <= 1.0): %.3f   (%.1f us vs "
            "%.1f us)\n",
            kQuartics, quartic / eigenQuartic, quartic, eigenQuartic);
    std::printf("\nCurve_Evaluate, ns per call\n");
    for (int keys = 2; keys <= 6; ++keys) {
        const double t = reporter.Get("xq/curve/" + std::to_string(keys));
        if (t > 0) std::printf("%d keys  %6.2f ns\n", keys, t * 1000.0 / kCurveCalls);
    }
    const double root = reporter.Get("xq/find_root");
    if (root > 0)
        std::printf(
            "\nMath_FindRoot, 60 values x 40 variables: %.1f us per call, %.3f heap allocations per call "
            "(target 0)\n",
            root, gAllocationsPerCall);
    benchmark::Shutdown();
    return 0;
}
