// Quaternion math against Eigen's Quaternionf over 1,000,000 rotations: the product, rotating a
// vector and slerp, each writing one result per element into an array. Prints the ratio of our
// time to Eigen's per operation (below 1.0: ours is faster). Our slerp is the engine's fast
// polynomial one; Eigen's computes the angle. The machine may be shared and noisy: run with
// --benchmark_repetitions=N and the table uses each case's fastest repetition.
#include <benchmark/benchmark.h>

#include <Eigen/Geometry>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/math/quaternion.h"

namespace {

constexpr int kCount = 1000000;

struct DATA {
    std::vector<XQQUATERNION> a, b, out;
    std::vector<XQVECTOR4> v, vout;
    std::vector<Eigen::Quaternionf> ea, eb, eout;
    std::vector<Eigen::Vector3f> ev, evout;
    std::vector<float> t;
};

const DATA& Data() {
    static DATA* data = [] {
        auto* d = new DATA;
        std::mt19937 random(3);
        std::normal_distribution<float> normal;
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        auto rotation = [&] {
            float q[4] = {normal(random), normal(random), normal(random), normal(random)};
            const float n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
            return XQQUATERNION{q[0] / n, q[1] / n, q[2] / n, q[3] / n};
        };
        for (int i = 0; i < kCount; ++i) {
            const XQQUATERNION a = rotation(), b = rotation();
            const XQVECTOR4 v{normal(random), normal(random), normal(random), 0.0f};
            d->a.push_back(a);
            d->b.push_back(b);
            d->v.push_back(v);
            d->ea.emplace_back(a.w, a.x, a.y, a.z);
            d->eb.emplace_back(b.w, b.x, b.y, b.z);
            d->ev.emplace_back(v.x, v.y, v.z);
            d->t.push_back(unit(random));
        }
        d->out.resize(kCount);
        d->vout.resize(kCount);
        d->eout.resize(kCount);
        d->evout.resize(kCount);
        return d;
    }();
    return *data;
}

DATA& Mutable() { return const_cast<DATA&>(Data()); }

void Multiply(benchmark::State& state) {
    DATA& d = Mutable();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) d.out[i] = XQMath_QuaternionMultiply(d.a[i], d.b[i]);
        benchmark::ClobberMemory();
    }
}
void EigenMultiply(benchmark::State& state) {
    DATA& d = Mutable();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) d.eout[i] = d.ea[i] * d.eb[i];
        benchmark::ClobberMemory();
    }
}
void Rotate(benchmark::State& state) {
    DATA& d = Mutable();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) d.vout[i] = XQMath_QuaternionRotate(d.a[i], d.v[i]);
        benchmark::ClobberMemory();
    }
}
void EigenRotate(benchmark::State& state) {
    DATA& d = Mutable();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) d.evout[i] = d.ea[i] * d.ev[i];
        benchmark::ClobberMemory();
    }
}
void Slerp(benchmark::State& state) {
    DATA& d = Mutable();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            XQQUATERNION q = d.b[i];
            d.out[i] = XQMath_QuaternionSlerp(d.a[i], &q, d.t[i]);
        }
        benchmark::ClobberMemory();
    }
}
void EigenSlerp(benchmark::State& state) {
    DATA& d = Mutable();
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) d.eout[i] = d.ea[i].slerp(d.t[i], d.eb[i]);
        benchmark::ClobberMemory();
    }
}

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            auto found = fastest.find(name);
            if (found == fastest.end() || time < found->second) fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;
};

}  // namespace

int main(int argc, char** argv) {
    Data();
    benchmark::RegisterBenchmark("xq/multiply", Multiply)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("eigen/multiply", EigenMultiply)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("xq/rotate", Rotate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("eigen/rotate", EigenRotate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("xq/slerp", Slerp)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("eigen/slerp", EigenSlerp)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatio ours / Eigen Quaternionf over %d rotations (target <= 1.2)\n", kCount);
    for (const char* op : {"multiply", "rotate", "slerp"}) {
        auto ours = reporter.fastest.find(std::string("xq/") + op);
        auto eigen = reporter.fastest.find(std::string("eigen/") + op);
        if (ours == reporter.fastest.end() || eigen == reporter.fastest.end()) continue;
        std::printf("%-10s %8.2f   (%.2f ms vs %.2f ms)\n", op, ours->second / eigen->second, ours->second,
                    eigen->second);
    }
    benchmark::Shutdown();
    return 0;
}
