// The dense linear algebra (XQLA) against Eigen 3.4, with the reference LAPACK (and C MINPACK for
// the non-linear fit) as a third column: general eigen decomposition with right vectors (3, 10,
// 100), SVD with all vectors (3x3, 5x9, 100x100), LU inverse (10, 100), pivoted-QR least squares
// (100x50), a 9-parameter camera fit by Levenberg-Marquardt, and the fixed-sweep 3x3 SVD against
// JacobiSVD<Matrix3d>. Every case copies its input once per iteration in all three columns.
// Prints ours / Eigen and ours / reference per case (below 1.0: ours is faster). Targets: at
// most 1.5x Eigen for every case of order 10 or more; the 3x3 SVD at most 150 ns and 1.0x Eigen.
// The machine may be shared and noisy: run with --benchmark_repetitions to see the spread.

#include "gamelib/game/xqla/xqla.h"

#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>
#include <vector>

extern "C" {
void dgeev_(const char*, const char*, const int*, double*, const int*, double*, double*, double*, const int*, double*,
            const int*, double*, const int*, int*, std::size_t, std::size_t);
void dgesvd_(const char*, const char*, const int*, const int*, double*, const int*, double*, double*, const int*,
             double*, const int*, double*, const int*, int*, std::size_t, std::size_t);
void dgetrf_(const int*, const int*, double*, const int*, int*, int*);
void dgetri_(const int*, double*, const int*, const int*, double*, const int*, int*);
void dgelsy_(const int*, const int*, const int*, double*, const int*, double*, const int*, int*, const double*, int*,
             double*, const int*, int*);
int lmdif(int (*fcn)(void*, int, int, const double*, double*, int), void* p, int m, int n, double* x, double* fvec,
          double ftol, double xtol, double gtol, int maxfev, double epsfcn, double* diag, int mode, double factor,
          int nprint, int* nfev, double* fjac, int ldfjac, int* ipvt, double* qtf, double* wa1, double* wa2,
          double* wa3, double* wa4);
}

namespace {

using MatrixRM = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

std::vector<double> Random(int m, int n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<double> a(static_cast<std::size_t>(m) * n);
    for (double& v : a) v = dist(rng);
    return a;
}

// ---- general eigen decomposition ----

void XqEigen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> A = Random(n, n, 1);
    std::vector<double> a(n * n), wr(n), wi(n), vr(n * n);
    for (auto _ : state) {
        a = A;
        XQLA_EigenCompute(0, 1, n, a.data(), n, wr.data(), wi.data(), nullptr, 1, vr.data(), n);
        benchmark::DoNotOptimize(vr.data());
    }
}
void EigenEigen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> A = Random(n, n, 1);
    MatrixRM a(n, n);
    Eigen::EigenSolver<Eigen::MatrixXd> solver(n);
    for (auto _ : state) {
        a = Eigen::Map<const MatrixRM>(A.data(), n, n);
        solver.compute(a, true);
        benchmark::DoNotOptimize(solver.eigenvectors().data());
    }
}
void LapackEigen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> A = Random(n, n, 1);
    std::vector<double> a(n * n), wr(n), wi(n), vr(n * n), work(8 * n + 64);
    const int lwork = static_cast<int>(work.size()), one = 1;
    int info;
    double vl;
    for (auto _ : state) {
        a = A;
        dgeev_("N", "V", &n, a.data(), &n, wr.data(), wi.data(), &vl, &one, vr.data(), &n, work.data(), &lwork, &info,
               1, 1);
        benchmark::DoNotOptimize(vr.data());
    }
}

// ---- SVD ----

void XqSvd(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    const int k = std::min(m, n);
    const int mnthr = static_cast<int>(static_cast<float>(k) * 1.6f);
    const int ucols = (m >= n && m >= mnthr) ? n : m;
    const std::vector<double> A = Random(m, n, 2);
    std::vector<double> a(m * n), s(k), u(m * ucols), vt(n * n);
    for (auto _ : state) {
        a = A;
        XQLA_SingularValueDecomposition(m, n, a.data(), n, s.data(), u.data(), ucols, vt.data(), n);
        benchmark::DoNotOptimize(vt.data());
    }
}
void EigenSvd(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    const std::vector<double> A = Random(m, n, 2);
    MatrixRM a(m, n);
    Eigen::BDCSVD<Eigen::MatrixXd> svd(m, n, Eigen::ComputeFullU | Eigen::ComputeFullV);
    for (auto _ : state) {
        a = Eigen::Map<const MatrixRM>(A.data(), m, n);
        svd.compute(a, Eigen::ComputeFullU | Eigen::ComputeFullV);
        benchmark::DoNotOptimize(svd.matrixV().data());
    }
}
void LapackSvd(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
    const int k = std::min(m, n);
    const std::vector<double> A = Random(m, n, 2);
    std::vector<double> a(m * n), s(k), u(m * m), vt(n * n), work(10 * (m + n) * (m + n) + 64);
    const int lwork = static_cast<int>(work.size());
    int info;
    for (auto _ : state) {
        a = A;
        dgesvd_("A", "A", &m, &n, a.data(), &m, s.data(), u.data(), &m, vt.data(), &n, work.data(), &lwork, &info, 1,
                1);
        benchmark::DoNotOptimize(vt.data());
    }
}

// ---- LU inverse ----

void XqInverse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> A = Random(n, n, 3), inv(n * n);
    for (int i = 0; i < n; ++i) A[i * n + i] += n;
    for (auto _ : state) {
        XQLA_MatInvert(n, A.data(), n, inv.data());
        benchmark::DoNotOptimize(inv.data());
    }
}
void EigenInverse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> A = Random(n, n, 3);
    for (int i = 0; i < n; ++i) A[i * n + i] += n;
    MatrixRM a = Eigen::Map<const MatrixRM>(A.data(), n, n), inv(n, n);
    Eigen::PartialPivLU<MatrixRM> lu(n);
    for (auto _ : state) {
        lu.compute(a);
        inv = lu.inverse();
        benchmark::DoNotOptimize(inv.data());
    }
}
void LapackInverse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> A = Random(n, n, 3), a(n * n), work(64 * n);
    for (int i = 0; i < n; ++i) A[i * n + i] += n;
    std::vector<int> ipiv(n);
    const int lwork = static_cast<int>(work.size());
    int info;
    for (auto _ : state) {
        a = A;
        dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
        dgetri_(&n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

// ---- pivoted-QR least squares ----

constexpr int kLsRows = 100, kLsCols = 50;

void XqLeastSquares(benchmark::State& state) {
    const std::vector<double> A = Random(kLsRows, kLsCols, 4), B = Random(kLsRows, 1, 5);
    std::vector<double> a(A.size()), b(B.size());
    std::vector<int32_t> jpvt(kLsCols);
    for (auto _ : state) {
        a = A;
        b = B;
        std::fill(jpvt.begin(), jpvt.end(), 0);
        benchmark::DoNotOptimize(
            XQLA_LeastSquaresOrthogonal(kLsRows, kLsCols, 1, a.data(), kLsCols, b.data(), 1, jpvt.data(), 1e-10));
    }
}
void EigenLeastSquares(benchmark::State& state) {
    const std::vector<double> A = Random(kLsRows, kLsCols, 4), B = Random(kLsRows, 1, 5);
    MatrixRM a(kLsRows, kLsCols);
    Eigen::VectorXd b = Eigen::Map<const Eigen::VectorXd>(B.data(), kLsRows), x(kLsCols);
    Eigen::ColPivHouseholderQR<MatrixRM> qr(kLsRows, kLsCols);
    for (auto _ : state) {
        a = Eigen::Map<const MatrixRM>(A.data(), kLsRows, kLsCols);
        qr.compute(a);
        x = qr.solve(b);
        benchmark::DoNotOptimize(x.data());
    }
}
void LapackLeastSquares(benchmark::State& state) {
    const std::vector<double> A = Random(kLsRows, kLsCols, 4), B = Random(kLsRows, 1, 5);
    std::vector<double> a(A.size()), b(B.size()), work(64 * kLsRows);
    std::vector<int> jpvt(kLsCols);
    const int m = kLsRows, n = kLsCols, nrhs = 1, lwork = static_cast<int>(work.size());
    const double rcond = 1e-10;
    int rank, info;
    for (auto _ : state) {
        // Column-major copy of the row-major input.
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j) a[j * m + i] = A[i * n + j];
        b = B;
        std::fill(jpvt.begin(), jpvt.end(), 0);
        dgelsy_(&m, &n, &nrhs, a.data(), &m, b.data(), &m, jpvt.data(), &rcond, &rank, work.data(), &lwork, &info);
        benchmark::DoNotOptimize(b.data());
    }
}

// ---- 9-parameter camera fit ----

struct CAMERA {
    std::vector<double> points, observed;
};
CAMERA g_camera;
const double kTruth[9] = {0.1, -0.2, 0.05, 0.3, -0.1, 5.0, 800.0, 320.0, 240.0};
const double kStart[9] = {0.0, 0.0, 0.0, 0.0, 0.0, 4.0, 700.0, 300.0, 250.0};
constexpr int kPoints = 30;

template <typename T>
void Project(const T* p, const double* X, T* uv) {
    const T th = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    T R[9];
    if (th < 1e-12) {
        for (int i = 0; i < 9; ++i) R[i] = i % 4 == 0 ? 1.0 : 0.0;
    } else {
        const T k0 = p[0] / th, k1 = p[1] / th, k2 = p[2] / th, c = std::cos(th), s = std::sin(th), t = 1 - c;
        const T r[9] = {c + k0 * k0 * t,      k0 * k1 * t - k2 * s, k0 * k2 * t + k1 * s,
                        k1 * k0 * t + k2 * s, c + k1 * k1 * t,      k1 * k2 * t - k0 * s,
                        k2 * k0 * t - k1 * s, k2 * k1 * t + k0 * s, c + k2 * k2 * t};
        for (int i = 0; i < 9; ++i) R[i] = r[i];
    }
    T Y[3];
    for (int i = 0; i < 3; ++i) Y[i] = R[3 * i] * X[0] + R[3 * i + 1] * X[1] + R[3 * i + 2] * X[2] + p[3 + i];
    uv[0] = p[6] * Y[0] / Y[2] + p[7];
    uv[1] = p[6] * Y[1] / Y[2] + p[8];
}
void CameraResiduals(const double* x, double* f) {
    for (int i = 0; i < kPoints; ++i) {
        double uv[2];
        Project(x, &g_camera.points[3 * i], uv);
        f[2 * i] = uv[0] - g_camera.observed[2 * i];
        f[2 * i + 1] = uv[1] - g_camera.observed[2 * i + 1];
    }
}
void XqCallback(int32_t, int32_t, const double* x, double* f, int32_t*, void*) { CameraResiduals(x, f); }
int MinpackCallback(void*, int, int, const double* x, double* f, int) {
    CameraResiduals(x, f);
    return 0;
}
struct EIGEN_FUNCTOR {
    using Scalar = double;
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;
    enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };
    int inputs() const { return 9; }
    int values() const { return 2 * kPoints; }
    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& f) const {
        CameraResiduals(x.data(), f.data());
        return 0;
    }
};

void SetUpCamera() {
    for (int i = 0; i < kPoints; ++i) {
        const std::vector<double> X = Random(1, 3, 3000 + i);
        g_camera.points.insert(g_camera.points.end(), X.begin(), X.end());
        double uv[2];
        Project(kTruth, X.data(), uv);
        g_camera.observed.push_back(uv[0]);
        g_camera.observed.push_back(uv[1]);
    }
}

void XqFit(benchmark::State& state) {
    const int m = 2 * kPoints, n = 9;
    std::vector<double> x(n), fvec(m), diag(n), fjac(m * n), qtf(n);
    std::vector<int32_t> ipvt(n);
    for (auto _ : state) {
        std::copy(kStart, kStart + n, x.begin());
        benchmark::DoNotOptimize(XQLA_MinLevMar(&XqCallback, m, n, x.data(), fvec.data(), 1e-10, 1e-10, 0.0, 0.0,
                                                diag.data(), 1, 100.0, fjac.data(), n, ipvt.data(), qtf.data(),
                                                nullptr));
    }
}
void EigenFit(benchmark::State& state) {
    EIGEN_FUNCTOR functor;
    Eigen::NumericalDiff<EIGEN_FUNCTOR> diff(functor);
    Eigen::VectorXd x(9);
    for (auto _ : state) {
        x = Eigen::Map<const Eigen::VectorXd>(kStart, 9);
        Eigen::LevenbergMarquardt<Eigen::NumericalDiff<EIGEN_FUNCTOR>> lm(diff);
        lm.parameters.ftol = 1e-10;
        lm.parameters.xtol = 1e-10;
        benchmark::DoNotOptimize(lm.minimize(x));
    }
}
void MinpackFit(benchmark::State& state) {
    const int m = 2 * kPoints, n = 9;
    std::vector<double> x(n), fvec(m), diag(n), fjac(m * n), qtf(n), w1(n), w2(n), w3(n), w4(m);
    std::vector<int> ipvt(n);
    int nfev;
    for (auto _ : state) {
        std::copy(kStart, kStart + n, x.begin());
        benchmark::DoNotOptimize(lmdif(&MinpackCallback, nullptr, m, n, x.data(), fvec.data(), 1e-10, 1e-10, 0.0,
                                       200 * (n + 1), 0.0, diag.data(), 1, 100.0, 0, &nfev, fjac.data(), m, ipvt.data(),
                                       qtf.data(), w1.data(), w2.data(), w3.data(), w4.data()));
    }
}

// ---- 3x3 SVD ----

void XqSvd3(benchmark::State& state) {
    const std::vector<double> A = Random(64, 9, 6);
    double sigma[3], U[9], V[9];
    std::size_t i = 0;
    for (auto _ : state) {
        XQLA_Svd3x3(&A[9 * (i++ & 63)], sigma, U, V);
        benchmark::DoNotOptimize(sigma);
        benchmark::DoNotOptimize(U);
        benchmark::DoNotOptimize(V);
    }
}
void EigenSvd3(benchmark::State& state) {
    const std::vector<double> A = Random(64, 9, 6);
    std::size_t i = 0;
    Eigen::JacobiSVD<Eigen::Matrix3d> svd;
    for (auto _ : state) {
        const Eigen::Matrix3d a = Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(&A[9 * (i++ & 63)]);
        svd.compute(a, Eigen::ComputeFullU | Eigen::ComputeFullV);
        benchmark::DoNotOptimize(svd.matrixU().data());
        benchmark::DoNotOptimize(svd.matrixV().data());
    }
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
    std::map<std::string, double> fastest;
};

struct CASE {
    const char* label;
    std::string suffix;  // benchmark name after the column prefix
    bool hasReference;
};

}  // namespace

int main(int argc, char** argv) {
    SetUpCamera();
    auto add3 = [](const char* what, void (*ours)(benchmark::State&), void (*eigen)(benchmark::State&),
                   void (*reference)(benchmark::State&), std::vector<std::vector<int64_t>> args) {
        for (const auto& a : args) {
            auto* b1 = benchmark::RegisterBenchmark((std::string("xq/") + what).c_str(), ours);
            auto* b2 = benchmark::RegisterBenchmark((std::string("eigen/") + what).c_str(), eigen);
            benchmark::internal::Benchmark* b3 =
                reference ? benchmark::RegisterBenchmark((std::string("ref/") + what).c_str(), reference) : nullptr;
            for (auto* b : {b1, b2, b3})
                if (b) b->Args(a)->Unit(benchmark::kMicrosecond);
        }
    };
    add3("eigen", XqEigen, EigenEigen, LapackEigen, {{3}, {10}, {100}});
    add3("svd", XqSvd, EigenSvd, LapackSvd, {{3, 3}, {5, 9}, {100, 100}});
    add3("inverse", XqInverse, EigenInverse, LapackInverse, {{10}, {100}});
    add3("leastsquares", XqLeastSquares, EigenLeastSquares, LapackLeastSquares, {{100}});
    add3("fit9", XqFit, EigenFit, MinpackFit, {{9}});
    add3("svd3x3", XqSvd3, EigenSvd3, nullptr, {{3}});
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const std::vector<CASE> cases = {
        {"eigen 3", "eigen/3", true},
        {"eigen 10", "eigen/10", true},
        {"eigen 100", "eigen/100", true},
        {"svd 3x3", "svd/3/3", true},
        {"svd 5x9", "svd/5/9", true},
        {"svd 100x100", "svd/100/100", true},
        {"inverse 10", "inverse/10", true},
        {"inverse 100", "inverse/100", true},
        {"lsq 100x50", "leastsquares/100", true},
        {"lm fit 9", "fit9/9", true},
        {"Svd3x3", "svd3x3/3", false},
    };
    std::printf(
        "\nRatio ours / Eigen 3.4 and ours / reference (LAPACK; C MINPACK for the fit); below 1.0: ours "
        "is faster\n");
    std::printf("Targets: <= 1.5x Eigen from order 10 up; Svd3x3 <= 150 ns and <= 1.0x Eigen's JacobiSVD<Matrix3d>\n");
    std::printf("%-14s %10s %10s %12s %12s %12s\n", "case", "/Eigen", "/ref", "ours us", "Eigen us", "ref us");
    for (const CASE& c : cases) {
        auto ours = reporter.fastest.find("xq/" + c.suffix);
        auto eigen = reporter.fastest.find("eigen/" + c.suffix);
        auto ref = reporter.fastest.find("ref/" + c.suffix);
        if (ours == reporter.fastest.end() || eigen == reporter.fastest.end()) continue;
        const bool haveRef = c.hasReference && ref != reporter.fastest.end();
        std::printf("%-14s %10.2f %10s %12.3f %12.3f %12s\n", c.label, ours->second / eigen->second,
                    haveRef ? std::to_string(ours->second / ref->second).substr(0, 5).c_str() : "-", ours->second,
                    eigen->second, haveRef ? std::to_string(ref->second).substr(0, 8).c_str() : "-");
    }
    benchmark::Shutdown();
    return 0;
}
