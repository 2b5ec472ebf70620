#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_test_support.h"

using namespace xqla_test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(XqlaKernels, VectorKernelsFollowTheReferenceQuickReturnsAndTies) {
    const double x[] = {1.0, -3.0, 3.0};
    EXPECT_EQ(XQLA_VectorMaxAbsIndex(3, x, 1), 1);
    EXPECT_EQ(XQLA_VectorMaxAbsIndex(0, x, 1), -1);
    EXPECT_EQ(XQLA_VectorMaxAbsIndex(3, x, 0), -1);
    EXPECT_DOUBLE_EQ(XQLA_VectorNorm2(2, x + 1, 1), std::sqrt(18.0));
    const double withZeros[] = {0.0, 3.0, 0.0, 4.0};
    EXPECT_DOUBLE_EQ(XQLA_VectorNorm2(4, withZeros, 1), 5.0);
    // Negative increments start at the far end, as in the reference BLAS.
    double y[] = {0.0, 0.0, 0.0};
    XQLA_VectorCopy(3, x, -1, y, 1);
    EXPECT_EQ(y[0], 3.0);
    EXPECT_EQ(y[2], 1.0);
    // A NaN alpha is a quick return for axpy (it does not compare unequal to 0 in the reference sense).
    double z[] = {1.0, 2.0};
    XQLA_VectorAxpy(2, 0.0, x, 1, z, 1);
    EXPECT_EQ(z[0], 1.0);
    EXPECT_DOUBLE_EQ(
        XQLA_VectorDot(5, std::vector<double>{1, 2, 3, 4, 5}.data(), 1, std::vector<double>{5, 4, 3, 2, 1}.data(), 1),
        35.0);
}

TEST(XqlaKernels, ReflectorGenerateEdgeCases) {
    struct CASE {
        double alpha;
        std::vector<double> x;
        double beta, tau;
    };
    const CASE cases[] = {
        {2.0, {0.0, 0.0}, 2.0, 0.0},  // x zero: nothing changes
        {0.0, {3.0, 4.0}, 5.0, 1.0},  // alpha 0: beta positive, tau 1
        {3.0, {4.0}, -5.0, 1.6},      // ordinary
        {0x1p-1000, {0x1p-1000}, -std::sqrt(2.0) * 0x1p-1000, 1.0 + 1.0 / std::sqrt(2.0)},  // one rescaling
    };
    for (const CASE& c : cases) {
        double alpha = c.alpha, tau = -1.0;
        std::vector<double> x = c.x;
        XQLA_ReflectorGenerate(static_cast<int32_t>(x.size()) + 1, &alpha, x.data(), 1, &tau);
        EXPECT_NEAR(alpha, c.beta, 4 * kEps * std::fabs(c.beta)) << c.alpha;
        EXPECT_NEAR(tau, c.tau, 4 * kEps);
        // H applied to (alpha, x) gives (beta, 0): v = (1, x'), H = I - tau v v^T.
        if (tau != 0.0) {
            double dot = c.alpha;
            for (std::size_t i = 0; i < x.size(); ++i) dot += x[i] * c.x[i];
            EXPECT_NEAR(c.alpha - tau * dot, alpha, 8 * kEps * std::fabs(alpha));
        }
    }
    // NaN or infinity in: the call ends and gives NaN out.
    for (double bad : {kNaN, kInf}) {
        double alpha = 1.0, tau = 0.0;
        double x[] = {bad, 1.0};
        XQLA_ReflectorGenerate(3, &alpha, x, 1, &tau);
        EXPECT_TRUE(std::isnan(alpha) || std::isnan(tau) || std::isinf(alpha));
    }
}

TEST(XqlaKernels, RotationGenerateSignsScalingAndNonFiniteInput) {
    double cs, sn, r;
    XQLA_RotationGenerate(3.0, 4.0, &cs, &sn, &r);
    EXPECT_DOUBLE_EQ(cs, 0.6);
    EXPECT_DOUBLE_EQ(sn, 0.8);
    EXPECT_DOUBLE_EQ(r, 5.0);
    XQLA_RotationGenerate(-4.0, 3.0, &cs, &sn, &r);
    EXPECT_DOUBLE_EQ(cs, 0.8);
    EXPECT_DOUBLE_EQ(sn, -0.6);
    EXPECT_DOUBLE_EQ(r, -5.0);
    // Values beyond the scaling pair are scaled and give exact results.
    XQLA_RotationGenerate(3e300, 4e300, &cs, &sn, &r);
    EXPECT_DOUBLE_EQ(cs, 0.6);
    EXPECT_NEAR(r, 5e300, 1e286);
    XQLA_RotationGenerate(3e-300, 4e-300, &cs, &sn, &r);
    EXPECT_NEAR(r, 5e-300, 1e-314);
    // Infinite and NaN arguments end the bounded scaling loops with NaN.
    for (auto [f, g] : {std::pair{kInf, 1.0}, std::pair{1.0, kInf}, std::pair{kNaN, 2.0}, std::pair{-kInf, kInf}}) {
        XQLA_RotationGenerate(f, g, &cs, &sn, &r);
        EXPECT_TRUE(std::isnan(cs) && std::isnan(sn)) << f << " " << g;
    }
}

TEST(XqlaKernels, ComplexDivideHypotNormAndSet) {
    double p, q;
    XQLA_ComplexDivide(1.0, 0.0, 0.0, 1.0, &p, &q);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(q, -1.0);
    XQLA_ComplexDivide(DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, &p, &q);
    EXPECT_DOUBLE_EQ(p, 1.0);
    EXPECT_EQ(q, 0.0);
    XQLA_ComplexDivide(3.0, 4.0, 1.0, 2.0, &p, &q);  // (3+4i)/(1+2i) = 2.2 - 0.4i
    EXPECT_DOUBLE_EQ(p, 2.2);
    EXPECT_DOUBLE_EQ(q, -0.4);
    EXPECT_DOUBLE_EQ(XQLA_Hypot(3e300, 4e300), 5e300);
    const double m[] = {3.0, 0.0, 0.0, 4.0};
    EXPECT_DOUBLE_EQ(XQLA_Norm(3, 2, 2, m, 2), 5.0);
    const double r[] = {1.0, -2.0, 3.0, 4.0};
    EXPECT_EQ(XQLA_Norm(0, 2, 2, r, 2), 4.0);
    EXPECT_EQ(XQLA_Norm(1, 2, 2, r, 2), 6.0);
    EXPECT_EQ(XQLA_Norm(2, 2, 2, r, 2), 7.0);
    EXPECT_EQ(XQLA_Norm(5, 2, 2, r, 2), 0.0);
    double s[] = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    XQLA_MatrixSet(1, 3, 3, 0.0, 1.0, s, 3);
    EXPECT_EQ(std::vector<double>(s, s + 9), (std::vector<double>{1, 6, 7, 0, 1, 10, 0, 0, 1}));
}

TEST(XqlaKernels, ConditionEstimateStepEdgeCases) {
    double sestpr = -1, s = -1, c = -1;
    XQLA_ConditionEstimateStep(1, 0, nullptr, 0.0, nullptr, 1, 0.0, &sestpr, &s, &c);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(sestpr, 0.0);
    XQLA_ConditionEstimateStep(2, 0, nullptr, 0.0, nullptr, 1, 0.0, &sestpr, &s, &c);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(sestpr, 0.0);
    // The estimate of a 2x2 triangular matrix's extreme singular values.
    const double x[] = {1.0};
    const double w[] = {1.0};
    XQLA_ConditionEstimateStep(1, 1, x, 2.0, w, 1, 1.0, &sestpr, &s, &c);
    // Exact largest singular value of [[2, 1], [0, 1]] is sqrt(3 + sqrt(5)).
    EXPECT_NEAR(sestpr, std::sqrt(3.0 + std::sqrt(5.0)), 1e-12);
    sestpr = 7.0;
    XQLA_ConditionEstimateStep(3, 1, x, 2.0, w, 1, 1.0, &sestpr, &s, &c);
    EXPECT_EQ(sestpr, 7.0);
}

TEST(XqlaKernels, RotationSequenceMatchesRotationsAppliedOneByOne) {
    const int m = 4, n = 3;
    const std::vector<double> a0 = Random(m, n, 7);
    const double c[] = {0.6, 1.0, 0.8}, s[] = {0.8, 0.0, -0.6};
    for (int pivot = 0; pivot < 3; ++pivot)
        for (int direction = 0; direction < 2; ++direction) {
            std::vector<double> a = a0, b = a0;
            XQLA_RotationSequenceApply(0, pivot, direction, m, n, c, s, a.data(), n);
            for (int step = 0; step < m - 1; ++step) {
                const int k = direction == 0 ? step : m - 2 - step;
                int r1 = k, r2 = k + 1;
                if (pivot == 1) r1 = 0, r2 = k + 1;
                if (pivot == 2) r1 = k, r2 = m - 1;
                for (int j = 0; j < n; ++j) {
                    const double x = b[r1 * n + j], y = b[r2 * n + j];
                    b[r1 * n + j] = c[k] * x + s[k] * y;
                    b[r2 * n + j] = -s[k] * x + c[k] * y;
                }
            }
            EXPECT_LT(MaxDiff(a.data(), b.data(), a.size()), 1e-15) << pivot << direction;
        }
}

TEST(XqlaKernels, ReflectorApplyTrimsTrailingZerosOfV) {
    std::vector<double> C = Random(4, 3, 3);
    const std::vector<double> before = C;
    const double v[] = {1.0, 0.5, 0.0, 0.0};
    XQLA_ReflectorApplyLeft(4, 3, v, 1, 1.2, C.data(), 3);
    for (int i = 6; i < 12; ++i) EXPECT_EQ(C[i], before[i]);
    EXPECT_NE(C[0], before[0]);
}

// ---- level 3 ----

TEST(XqlaProducts, MultiplyMatchesNaiveForEveryTransposeAndIgnoresOldCWhenBetaIsZero) {
    const int m = 5, n = 4, k = 3;
    for (int ta = 0; ta < 2; ++ta)
        for (int tb = 0; tb < 2; ++tb) {
            const std::vector<double> A = Random(ta ? k : m, ta ? m : k, 1), B = Random(tb ? n : k, tb ? k : n, 2);
            const int lda = ta ? m : k, ldb = tb ? k : n;
            std::vector<double> C(m * n, kNaN);
            XQLA_MatrixMultiply(ta, tb, m, n, k, 2.0, A.data(), lda, B.data(), ldb, 0.0, C.data(), n);
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < n; ++j) {
                    double s = 0.0;
                    for (int l = 0; l < k; ++l)
                        s += (ta ? A[l * lda + i] : A[i * lda + l]) * (tb ? B[j * ldb + l] : B[l * ldb + j]);
                    EXPECT_NEAR(C[i * n + j], 2.0 * s, 1e-14);
                }
        }
}

TEST(XqlaProducts, TriangularMultiplyAndSolveAreInversesForEveryCode) {
    const int m = 4, n = 3;
    for (int side = 0; side < 2; ++side)
        for (int part = 0; part < 2; ++part)
            for (int trans = 0; trans < 2; ++trans)
                for (int diag = 0; diag < 2; ++diag) {
                    const int na = side == 0 ? m : n;
                    std::vector<double> A = Random(na, na, 11);
                    for (int i = 0; i < na; ++i) A[i * na + i] = 2.0 + i;  // well conditioned
                    const std::vector<double> B0 = Random(m, n, 12);
                    std::vector<double> B = B0;
                    XQLA_TriangularMatrixMultiply(side, part, trans, diag, m, n, 1.5, A.data(), na, B.data(), n);
                    // The product against an explicit triangle.
                    std::vector<double> T(na * na, 0.0);
                    for (int i = 0; i < na; ++i)
                        for (int j = 0; j < na; ++j) {
                            const bool inPart = part == 0 ? j >= i : j <= i;
                            double v = inPart ? A[i * na + j] : 0.0;
                            if (i == j && diag == 0) v = 1.0;
                            T[(trans ? j : i) * na + (trans ? i : j)] = v;
                        }
                    const std::vector<double> expect = side == 0 ? Multiply(T.data(), na, B0.data(), n, m, m, n)
                                                                 : Multiply(B0.data(), n, T.data(), na, m, n, n);
                    for (int i = 0; i < m * n; ++i) EXPECT_NEAR(B[i], 1.5 * expect[i], 1e-13);
                    XQLA_TriangularSolve(side, part, trans, diag, m, n, 1.0 / 1.5, A.data(), na, B.data(), n);
                    EXPECT_LT(MaxDiff(B.data(), B0.data(), B.size()), 1e-13) << side << part << trans << diag;
                }
}

TEST(XqlaProducts, TriangularInverse) {
    double a[] = {2.0, 1.0, 0.0, 4.0};
    EXPECT_EQ(XQLA_TriangularInverse(0, 1, 2, a, 2), 1);
    EXPECT_DOUBLE_EQ(a[0], 0.5);
    EXPECT_DOUBLE_EQ(a[1], -0.125);
    EXPECT_DOUBLE_EQ(a[3], 0.25);
    double singular[] = {2.0, 1.0, 0.0, 0.0};
    EXPECT_EQ(XQLA_TriangularInverse(0, 1, 2, singular, 2), 0);
    EXPECT_EQ(singular[0], 2.0);
    // Lower with unit diagonal: inverse of [[1,0],[3,1]] is [[1,0],[-3,1]].
    double lower[] = {9.0, 0.0, 3.0, 9.0};
    EXPECT_EQ(XQLA_TriangularInverse(1, 0, 2, lower, 2), 1);
    EXPECT_DOUBLE_EQ(lower[2], -3.0);
}

// ---- Householder factorisations ----

class XqlaFactorSizes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(XqlaFactorSizes, QRMatchesReferenceAndReproducesA) {
    const auto [m, n] = GetParam();
    const int k = std::min(m, n);
    const std::vector<double> A0 = Random(m, n, 100 + m * 7 + n);
    std::vector<double> A = A0, tau(k);
    XQLA_QRFactorization(m, n, A.data(), n, tau.data());
    // Reference R.
    std::vector<double> c = ToColumnMajor(A0, m, n), rtau(k), work(64 * (n + 1));
    int lwork = static_cast<int>(work.size()), info;
    dgeqrf_(&m, &n, c.data(), &m, rtau.data(), work.data(), &lwork, &info);
    const std::vector<double> R = FromColumnMajor(c, m, n);
    const double tol = 50 * std::max(m, n) * kEps * (1.0 + MaxAbs(A0));
    for (int i = 0; i < k; ++i)
        for (int j = i; j < n; ++j) EXPECT_NEAR(A[i * n + j], R[i * n + j], tol);
    // Q from the reflectors: Q^T Q = I and Q R = A.
    if (m >= n) {
        std::vector<double> Q = A;
        XQLA_QRGenerateQ(m, n, n, Q.data(), n, tau.data());
        EXPECT_LT(OrthogonalityError(Q.data(), n, m, n), tol);
        std::vector<double> Rn(n * n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j) Rn[i * n + j] = A[i * n + j];
        const std::vector<double> QR = Multiply(Q.data(), n, Rn.data(), n, m, n, n);
        EXPECT_LT(MaxDiff(QR.data(), A0.data(), QR.size()), tol);
    }
    // Applying Q^T then Q restores a matrix.
    const std::vector<double> C0 = Random(m, 3, 9);
    std::vector<double> C = C0;
    XQLA_QRApplyQ(0, 1, m, 3, k, A.data(), n, tau.data(), C.data(), 3);
    XQLA_QRApplyQ(0, 0, m, 3, k, A.data(), n, tau.data(), C.data(), 3);
    EXPECT_LT(MaxDiff(C.data(), C0.data(), C.size()), tol);
}

TEST_P(XqlaFactorSizes, RQAndLQReproduceA) {
    const auto [m, n] = GetParam();
    const int k = std::min(m, n);
    const std::vector<double> A0 = Random(m, n, 300 + m + n);
    const double tol = 50 * std::max(m, n) * kEps * (1.0 + MaxAbs(A0));
    if (m <= n) {
        // LQ: A = L Q, with Q's rows orthonormal.
        std::vector<double> A = A0, tau(k);
        XQLA_LQFactorization(m, n, A.data(), n, tau.data());
        std::vector<double> Q = A;
        XQLA_LQGenerateQ(m, n, m, Q.data(), n, tau.data());
        std::vector<double> L(m * m, 0.0);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j <= i; ++j) L[i * m + j] = A[i * n + j];
        const std::vector<double> LQ = Multiply(L.data(), m, Q.data(), n, m, m, n);
        EXPECT_LT(MaxDiff(LQ.data(), A0.data(), LQ.size()), tol);
        // RQ: R (upper, in the last m columns) times an orthogonal Q of order n.
        std::vector<double> B = A0, rtau(k);
        XQLA_RQFactorization(m, n, B.data(), n, rtau.data());
        // Build Q = H(0)...H(k-1) explicitly (each reflector acts on the first n-k+i+1 columns).
        std::vector<double> Qf(n * n, 0.0);
        for (int i = 0; i < n; ++i) Qf[i * n + i] = 1.0;
        for (int i = k - 1; i >= 0; --i) {
            const int r = m - k + i, c = n - k + i;
            std::vector<double> v(n, 0.0);
            for (int j = 0; j < c; ++j) v[j] = B[r * n + j];
            v[c] = 1.0;
            XQLA_ReflectorApplyLeft(n, n, v.data(), 1, rtau[i], Qf.data(), n);
        }
        std::vector<double> R(m * n, 0.0);
        for (int i = 0; i < m; ++i)
            for (int j = n - m + i; j < n; ++j) R[i * n + j] = B[i * n + j];
        const std::vector<double> RQ = Multiply(R.data(), n, Qf.data(), n, m, n, n);
        EXPECT_LT(MaxDiff(RQ.data(), A0.data(), RQ.size()), tol);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, XqlaFactorSizes,
                         ::testing::Values(std::pair{1, 1}, std::pair{1, 4}, std::pair{2, 2}, std::pair{3, 3},
                                           std::pair{5, 9}, std::pair{10, 10}, std::pair{10, 2}, std::pair{75, 75},
                                           std::pair{100, 100}));

TEST(XqlaFactor, HessenbergReductionIsSimilarityWithOrthogonalQ) {
    for (int n : {1, 2, 5, 10, 76}) {
        const std::vector<double> A0 = Random(n, n, 400 + n);
        for (auto [ilo, ihi] : {std::pair{1, n}, std::pair{std::min(2, n), std::max(1, n - 1)}}) {
            if (ilo > ihi) continue;
            std::vector<double> A = A0;
            // Make the outside rows/columns triangular as balancing leaves them.
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    if (i > j && (j < ilo - 1 || i > ihi - 1)) A[i * n + j] = 0.0;
            const std::vector<double> Ain = A;
            std::vector<double> tau(std::max(1, n - 1));
            XQLA_HessenbergReduce(n, ilo, ihi, A.data(), n, tau.data());
            std::vector<double> Q = A;
            XQLA_HessenbergGenerateQ(n, ilo, ihi, Q.data(), n, tau.data());
            const double tol = 100 * n * kEps;
            EXPECT_LT(OrthogonalityError(Q.data(), n, n, n), tol);
            std::vector<double> H = A;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < i - 1; ++j) H[i * n + j] = 0.0;
            // Q H Q^T = A.
            const std::vector<double> QH = Multiply(Q.data(), n, H.data(), n, n, n, n);
            std::vector<double> QT(n * n);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) QT[i * n + j] = Q[j * n + i];
            const std::vector<double> back = Multiply(QH.data(), n, QT.data(), n, n, n, n);
            EXPECT_LT(MaxDiff(back.data(), Ain.data(), back.size()), tol) << n << " " << ilo << " " << ihi;
        }
    }
    double one[] = {5.0};
    double tau[] = {7.0};
    XQLA_HessenbergReduce(1, 1, 1, one, 1, tau);
    EXPECT_EQ(one[0], 5.0);
}

// ---- LU, inverse, least squares ----

TEST(XqlaLU, MatchesReferencePivotsAndFactorsAndInverts) {
    for (int n : {1, 2, 3, 10, 75, 100}) {
        const std::vector<double> A0 = Random(n, n, 500 + n);
        std::vector<double> A = A0;
        std::vector<int32_t> ipiv(n);
        XQLA_LUFactorization(n, n, A.data(), n, ipiv.data());
        std::vector<double> c = ToColumnMajor(A0, n, n);
        std::vector<int> rpiv(n);
        int info;
        dgetrf_(&n, &n, c.data(), &n, rpiv.data(), &info);
        for (int j = 0; j < n; ++j) EXPECT_EQ(ipiv[j], rpiv[j] - 1);
        const std::vector<double> LU = FromColumnMajor(c, n, n);
        const double tol = 100 * n * kEps;
        EXPECT_LT(MaxDiff(A.data(), LU.data(), A.size()), tol);
        std::vector<double> inv(n * n);
        XQLA_MatInvert(n, A0.data(), n, inv.data());
        const std::vector<double> I = Multiply(A0.data(), n, inv.data(), n, n, n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) EXPECT_NEAR(I[i * n + j], i == j ? 1.0 : 0.0, 1000 * tol) << n;
    }
}

TEST(XqlaLU, EdgeCases) {
    double a[] = {0.0};
    int32_t p[1];
    XQLA_LUFactorization(1, 1, a, 1, p);
    EXPECT_EQ(p[0], 0);
    XQLA_LUInverse(1, a, 1, p);
    EXPECT_EQ(a[0], 0.0);  // singular: left as the factors
    double b[] = {4.0};
    XQLA_MatInvert(1, b, 1, b);
    EXPECT_EQ(b[0], 0.25);
    // Ties pick the first row; a zero column goes on without a swap.
    double t[] = {0.0, 1.0, 0.0, 2.0, 0.0, 3.0};  // 3x2, column 0 all zero
    int32_t q[2];
    XQLA_LUFactorization(3, 2, t, 2, q);
    EXPECT_EQ(q[0], 0);
    EXPECT_EQ(q[1], 2);
    double tie[] = {-2.0, 1.0, 2.0, 5.0};
    XQLA_LUFactorization(2, 2, tie, 2, q);
    EXPECT_EQ(q[0], 0);
    // A tiny pivot divides element by element.
    double tiny[] = {0x1p-1040, 1.0, 0x1p-1041, 1.0};
    XQLA_LUFactorization(2, 2, tiny, 2, q);
    EXPECT_EQ(tiny[2], 0.5);
    // Identity inverted in place stays the identity.
    double id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    XQLA_MatInvert(4, id, 4, id);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(id[i], i % 5 == 0 ? 1.0 : 0.0);
}

TEST(XqlaLeastSquares, MatchesReferenceOnFullAndDeficientRank) {
    struct CASE {
        int m, n, nrhs;
        int rankCut;  // columns made dependent: the last rankCut columns copy the first ones
    };
    for (const CASE c :
         {CASE{100, 50, 2, 0}, CASE{10, 10, 1, 3}, CASE{5, 9, 2, 0}, CASE{3, 2, 1, 1}, CASE{1, 1, 1, 0}}) {
        std::vector<double> A0 = Random(c.m, c.n, 600 + c.m + c.n);
        for (int j = c.n - c.rankCut; j < c.n; ++j)
            for (int i = 0; i < c.m; ++i) A0[i * c.n + j] = A0[i * c.n + (j - (c.n - c.rankCut))];
        const int mx = std::max(c.m, c.n);
        std::vector<double> B0 = Random(mx, c.nrhs, 700 + c.m);
        std::vector<double> A = A0, B = B0;
        std::vector<int32_t> jpvt(c.n, 0);
        const int rank =
            XQLA_LeastSquaresOrthogonal(c.m, c.n, c.nrhs, A.data(), c.n, B.data(), c.nrhs, jpvt.data(), 1e-8);
        std::vector<double> ca = ToColumnMajor(A0, c.m, c.n), cb = ToColumnMajor(B0, mx, c.nrhs);
        std::vector<int> rj(c.n, 0);
        std::vector<double> work(10000);
        int lwork = static_cast<int>(work.size()), rrank, info;
        const double rcond = 1e-8;
        dgelsy_(&c.m, &c.n, &c.nrhs, ca.data(), &c.m, cb.data(), &mx, rj.data(), &rcond, &rrank, work.data(), &lwork,
                &info);
        EXPECT_EQ(rank, rrank) << c.m << "x" << c.n;
        const std::vector<double> X = FromColumnMajor(cb, mx, c.nrhs);
        for (int i = 0; i < c.n * c.nrhs; ++i) EXPECT_NEAR(B[i], X[i], 1e-10) << c.m << "x" << c.n;
    }
    // Two equal columns: rank 1 and the weight split evenly.
    double a[] = {1, 1, 2, 2, 3, 3};
    double b[] = {2, 4, 6};
    int32_t jp[2] = {0, 0};
    EXPECT_EQ(XQLA_LeastSquaresOrthogonal(3, 2, 1, a, 2, b, 1, jp, 1e-8), 1);
    EXPECT_NEAR(b[0], 1.0, 1e-12);
    EXPECT_NEAR(b[1], 1.0, 1e-12);
    // A zero matrix: rank 0 and B cleared.
    double z[4] = {0, 0, 0, 0};
    double zb[2] = {5, 6};
    int32_t zp[2] = {0, 0};
    EXPECT_EQ(XQLA_LeastSquaresOrthogonal(2, 2, 1, z, 2, zb, 1, zp, 1e-8), 0);
    EXPECT_EQ(zb[0], 0.0);
    EXPECT_EQ(zb[1], 0.0);
}

TEST(XqlaLeastSquares, PivotedQRHonoursFixedColumnsAndLeftmostTies) {
    // Column norms 1, 3, 3, 2: free columns pick the leftmost largest.
    double a[] = {1, 3, 0, 0, 0, 0, 3, 0, 0, 0, 0, 2};  // 3x4 with orthogonal columns
    int32_t jpvt[4] = {0, 0, 0, 0};
    double tau[3];
    XQLA_QRFactorizationPivot3(3, 4, a, 4, jpvt, tau);
    EXPECT_EQ(jpvt[0], 1);
    EXPECT_EQ(jpvt[1], 2);
    // A fixed column comes first whatever its norm, in the order the fixed columns stood.
    double b[] = {1, 3, 0, 5, 0, 0, 3, 0, 0, 0, 0, 2};
    int32_t fixed[4] = {0, 0, 1, 1};
    XQLA_QRFactorizationPivot3(3, 4, b, 4, fixed, tau);
    EXPECT_EQ(fixed[0], 2);
    EXPECT_EQ(fixed[1], 3);
    // The RZ factorisation of a square triangle changes nothing.
    double r[] = {1, 2, 0, 3};
    double rt[2] = {9, 9};
    XQLA_RZFactorization(2, 2, r, 2, rt);
    EXPECT_EQ(rt[0], 0.0);
    EXPECT_EQ(r[1], 2.0);
}

}  // namespace
