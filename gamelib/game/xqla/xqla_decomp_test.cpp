#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_test_support.h"

using namespace xqla_test;

namespace {

// ---- singular value decomposition ----

struct SVD_RESULT {
    std::vector<double> s, u, vt;
};

SVD_RESULT OurSvd(const std::vector<double>& A0, int m, int n) {
    const int k = std::min(m, n);
    const int mnthr = static_cast<int>(static_cast<float>(k) * 1.6f);
    const int ucols = (m >= n && m >= mnthr) ? n : m;
    SVD_RESULT r{std::vector<double>(k), std::vector<double>(m * ucols), std::vector<double>(n * n)};
    std::vector<double> A = A0;
    XQLA_SingularValueDecomposition(m, n, A.data(), n, r.s.data(), r.u.data(), ucols, r.vt.data(), n);
    return r;
}

class XqlaSvdShapes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(XqlaSvdShapes, ValuesMatchReferenceAndFactorsReproduceA) {
    const auto [m, n] = GetParam();
    const int k = std::min(m, n);
    const std::vector<double> A0 = Random(m, n, 800 + 13 * m + n);
    const SVD_RESULT r = OurSvd(A0, m, n);
    const int ucols = static_cast<int>(r.u.size()) / m;
    std::vector<double> c = ToColumnMajor(A0, m, n), s(k), u(m * m), vt(n * n), work(10 * (m + n) * (m + n));
    int lwork = static_cast<int>(work.size()), info;
    dgesvd_("A", "A", &m, &n, c.data(), &m, s.data(), u.data(), &m, vt.data(), &n, work.data(), &lwork, &info, 1, 1);
    ASSERT_EQ(info, 0);
    const double norm = s[0];
    const double tol = 20 * std::max(m, n) * kEps * std::max(1.0, norm);
    for (int i = 0; i < k; ++i) {
        EXPECT_NEAR(r.s[i], s[i], tol) << m << "x" << n << " value " << i;
        EXPECT_GE(r.s[i], 0.0);
        if (i > 0) {
            EXPECT_LE(r.s[i], r.s[i - 1]);
        }
    }
    EXPECT_LT(OrthogonalityError(r.u.data(), ucols, m, ucols), tol);
    std::vector<double> v(n * n);  // rows of V^T as columns
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) v[i * n + j] = r.vt[j * n + i];
    EXPECT_LT(OrthogonalityError(v.data(), n, n, n), tol);
    // U diag(S) V^T = A.
    std::vector<double> us(m * n, 0.0);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < k; ++j) us[i * n + j] = r.u[i * ucols + j] * r.s[j];
    const std::vector<double> back = Multiply(us.data(), n, r.vt.data(), n, m, n, n);
    EXPECT_LT(MaxDiff(back.data(), A0.data(), back.size()), tol) << m << "x" << n;
}

INSTANTIATE_TEST_SUITE_P(Shapes, XqlaSvdShapes,
                         ::testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{5, 9},
                                           std::pair{10, 2}, std::pair{4, 5}, std::pair{2, 3}, std::pair{10, 10},
                                           std::pair{9, 5}, std::pair{75, 76}, std::pair{100, 100},
                                           std::pair{100, 50}));

TEST(XqlaSvd, SmallKernelsAndGradedBidiagonal) {
    double ssmin, ssmax, snr, csr, snl, csl;
    XQLA_SingularValues2x2(3.0, 0.0, 4.0, &ssmin, &ssmax);
    EXPECT_DOUBLE_EQ(ssmin, 3.0);
    EXPECT_DOUBLE_EQ(ssmax, 4.0);
    XQLA_SingularValues2x2(0.0, 3.0, 4.0, &ssmin, &ssmax);
    EXPECT_EQ(ssmin, 0.0);
    EXPECT_DOUBLE_EQ(ssmax, 5.0);
    const double f = 2.0, g = -1.5, h = 0.25;
    XQLA_Svd2x2(f, g, h, &ssmin, &ssmax, &snr, &csr, &snl, &csl);
    // (csl snl; -snl csl) (f g; 0 h) (csr -snr; snr csr) = diag(ssmax, ssmin)
    const double l00 = csl * f, l01 = csl * g + snl * h, l10 = -snl * f, l11 = -snl * g + csl * h;
    EXPECT_NEAR(l00 * csr + l01 * snr, ssmax, 1e-15);
    EXPECT_NEAR(-l00 * snr + l01 * csr, 0.0, 1e-15);
    EXPECT_NEAR(l10 * csr + l11 * snr, 0.0, 1e-15);
    EXPECT_NEAR(-l10 * snr + l11 * csr, ssmin, 1e-15);
    // A graded lower bidiagonal: values keep their high relative accuracy.
    double d[] = {1.0, 1e-5, 1e-10, 1e-15};
    double e[] = {1e-3, 1e-8, 1e-13};
    double dl[4], el[3];
    std::copy(d, d + 4, dl);
    std::copy(e, e + 3, el);
    XQLA_BidiagonalSvd(1, 4, 0, 0, 0, dl, el, nullptr, 1, nullptr, 1, nullptr, 1);
    for (int i = 0; i + 1 < 4; ++i) EXPECT_GE(dl[i], dl[i + 1]);
    EXPECT_GT(dl[3], 0.0);
}

TEST(XqlaSvd3x3, EdgeCasesAndRandomAgreeWithGeneralSvd) {
    auto check = [](const double* A, const double* expectSigma) {
        double sigma[3], U[9], V[9];
        XQLA_Svd3x3(A, sigma, U, V);
        for (int i = 0; i < 3; ++i)
            if (expectSigma) {
                EXPECT_NEAR(sigma[i], expectSigma[i], 1e-9);
            }
        // A = U diag(sigma) V^T, U and V rotations.
        double US[9], VT[9], back[9];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                US[3 * i + j] = U[3 * i + j] * sigma[j];
                VT[3 * i + j] = V[3 * j + i];
            }
        XQLA_Matrix3Multiply(US, VT, back);
        // Four fixed sweeps of approximate rotations leave an off-diagonal residue of about 1e-7.
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(back[i], A[i], 5e-6);
        auto det = [](const double* M) {
            return M[0] * (M[4] * M[8] - M[5] * M[7]) - M[1] * (M[3] * M[8] - M[5] * M[6]) +
                   M[2] * (M[3] * M[7] - M[4] * M[6]);
        };
        EXPECT_NEAR(det(U), 1.0, 1e-9);
        EXPECT_NEAR(det(V), 1.0, 1e-9);
        EXPECT_GE(sigma[0], std::fabs(sigma[1]) - 1e-12);
        EXPECT_GE(sigma[1], std::fabs(sigma[2]) - 1e-12);
    };
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double one[3] = {1, 1, 1};
    check(id, one);
    const double d132[9] = {1, 0, 0, 0, 3, 0, 0, 0, 2};
    const double s321[3] = {3, 2, 1};
    check(d132, s321);
    const double refl[9] = {1, 0, 0, 0, 1, 0, 0, 0, -1};
    const double s11m1[3] = {1, 1, -1};
    check(refl, s11m1);
    const double rankDef[9] = {1, 2, 3, 2, 4, 6, 1, 0, 1};
    double sigma[3], U[9], V[9];
    XQLA_Svd3x3(rankDef, sigma, U, V);
    EXPECT_NEAR(sigma[2], 0.0, 1e-9);
    check(rankDef, nullptr);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const std::vector<double> A = Random(3, 3, 900 + seed);
        const SVD_RESULT r = OurSvd(A, 3, 3);
        double s3[3], u3[9], v3[9];
        XQLA_Svd3x3(A.data(), s3, u3, v3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(s3[i]), r.s[i], 5e-6) << seed;
        check(A.data(), nullptr);
    }
    const double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    const double b[9] = {1, 0, 1, 0, 2, 0, 3, 0, 1};
    double c[9];
    XQLA_Matrix3Multiply(a, b, c);
    EXPECT_EQ(c[0], 10.0);
    EXPECT_EQ(c[8], 17.0);
}

// ---- Schur-form kernels ----

TEST(XqlaSchur, Schur2x2StandardForms) {
    struct CASE {
        double a, b, c, d;
        double rt1r, rt1i, rt2r, rt2i;
    };
    const CASE cases[] = {
        {1, 2, 0, 3, 1, 0, 3, 0},    // already upper triangular
        {0, -1, 1, 0, 0, 1, 0, -1},  // rotation: +-i
        {1, 0, 1, 2, 2, 0, 1, 0},    // b = 0: rows and columns swapped
        {4, 1, 2, 3, 5, 0, 2, 0},    // real pair
    };
    for (const CASE& k : cases) {
        double a = k.a, b = k.b, c = k.c, d = k.d, r1r, r1i, r2r, r2i, cs, sn;
        XQLA_Schur2x2(&a, &b, &c, &d, &r1r, &r1i, &r2r, &r2i, &cs, &sn);
        EXPECT_NEAR(r1r, k.rt1r, 1e-14);
        EXPECT_NEAR(r1i, k.rt1i, 1e-14);
        EXPECT_NEAR(r2r, k.rt2r, 1e-14);
        EXPECT_NEAR(r2i, k.rt2i, 1e-14);
        // [a b; c d]_in = [cs -sn; sn cs] [A B; C D] [cs sn; -sn cs]
        const double m00 = cs * a - sn * c, m01 = cs * b - sn * d, m10 = sn * a + cs * c, m11 = sn * b + cs * d;
        EXPECT_NEAR(m00 * cs - m01 * sn, k.a, 1e-14);
        EXPECT_NEAR(m00 * sn + m01 * cs, k.b, 1e-14);
        EXPECT_NEAR(m10 * cs - m11 * sn, k.c, 1e-14);
        EXPECT_NEAR(m10 * sn + m11 * cs, k.d, 1e-14);
        if (c != 0.0) {
            EXPECT_EQ(a, d);
        }
    }
    double a = 1, b = 2, c = 0, d = 3, r1r, r1i, r2r, r2i, cs, sn;
    XQLA_Schur2x2(&a, &b, &c, &d, &r1r, &r1i, &r2r, &r2i, &cs, &sn);
    EXPECT_EQ(cs, 1.0);
    EXPECT_EQ(sn, 0.0);
    EXPECT_EQ(b, 2.0);
    double c0 = 1, b0 = 0, cc0 = 1, d0 = 2;
    XQLA_Schur2x2(&c0, &b0, &cc0, &d0, &r1r, &r1i, &r2r, &r2i, &cs, &sn);
    EXPECT_EQ(cs, 0.0);
    EXPECT_EQ(sn, 1.0);
}

TEST(XqlaSchur, SmallSystemSolveAndReorderAgreeWithReference) {
    const double A[] = {2.0};
    const double B[] = {4.0};
    double X[4], scale, xnorm;
    XQLA_SmallSystemSolve(0, 1, 1, 0.0, 1.0, A, 1, 1.0, 1.0, B, 1, 0.0, 0.0, X, 2, &scale, &xnorm);
    EXPECT_EQ(X[0], 2.0);
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(xnorm, 2.0);
    // A complex 2x2 solve checked by substitution: (A - (wr + i wi)) x = b.
    const double A2[] = {1.0, 2.0, -3.0, 0.5};
    const double B2[] = {1.0, 0.5, -2.0, 1.0};
    for (int trans = 0; trans < 2; ++trans) {
        XQLA_SmallSystemSolve(trans, 2, 2, 1e-300, 1.0, A2, 2, 1.0, 1.0, B2, 2, 0.3, 0.7, X, 2, &scale, &xnorm);
        using C = std::complex<double>;
        const C x0(X[0], X[1]), x1(X[2], X[3]), w(0.3, 0.7);
        const double a01 = trans ? A2[2] : A2[1], a10 = trans ? A2[1] : A2[2];
        const C r0 = (A2[0] - w) * x0 + a01 * x1, r1 = a10 * x0 + (A2[3] - w) * x1;
        EXPECT_NEAR(r0.real(), scale * B2[0], 1e-14);
        EXPECT_NEAR(r0.imag(), scale * B2[1], 1e-14);
        EXPECT_NEAR(r1.real(), scale * B2[2], 1e-14);
        EXPECT_NEAR(r1.imag(), scale * B2[3], 1e-14);
    }
    // Reordering a Schur form with 1x1 and 2x2 blocks, against the reference.
    const int n = 6;
    std::vector<double> T = Random(n, n, 1234);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j) T[i * n + j] = 0.0;
    // 2x2 standard blocks at rows 2-3 and 5-6 (1-based).
    T[1 * n + 1] = T[2 * n + 2] = 0.5;
    T[1 * n + 2] = 2.0;
    T[2 * n + 1] = -0.7;
    T[4 * n + 4] = T[5 * n + 5] = -1.5;
    T[4 * n + 5] = 1.0;
    T[5 * n + 4] = -3.0;
    for (auto [f, l] : {std::pair{1, 6}, std::pair{6, 1}, std::pair{2, 4}, std::pair{5, 2}, std::pair{3, 3}}) {
        std::vector<double> t = T, q(n * n, 0.0);
        for (int i = 0; i < n; ++i) q[i * n + i] = 1.0;
        int32_t ifst = f, ilst = l;
        EXPECT_EQ(XQLA_SchurReorder(2, n, t.data(), n, q.data(), n, &ifst, &ilst), 1);
        std::vector<double> ct = ToColumnMajor(T, n, n), cq(n * n, 0.0), work(n);
        for (int i = 0; i < n; ++i) cq[i * n + i] = 1.0;
        int rf = f, rl = l, info;
        dtrexc_("V", &n, ct.data(), &n, cq.data(), &n, &rf, &rl, work.data(), &info, 1);
        EXPECT_EQ(ilst, rl);
        // Schur vectors are determined up to sign (the rotation generator's sign convention differs
        // between reference releases), so T and Q agree in magnitude.
        std::vector<double> rt = FromColumnMajor(ct, n, n), rq = FromColumnMajor(cq, n, n);
        for (std::vector<double>* v : {&t, &q, &rt, &rq})
            for (double& x : *v) x = std::fabs(x);
        EXPECT_LT(MaxDiff(t.data(), rt.data(), t.size()), 1e-12) << f << "->" << l;
        EXPECT_LT(MaxDiff(q.data(), rq.data(), q.size()), 1e-12);
    }
}

// ---- eigen decomposition ----

struct EIG {
    std::vector<double> wr, wi, vl, vr, a;
};

EIG OurEig(const std::vector<double>& A0, int n, bool left, bool right) {
    EIG e{std::vector<double>(n), std::vector<double>(n), std::vector<double>(left ? n * n : 1),
          std::vector<double>(right ? n * n : 1), A0};
    XQLA_EigenCompute(left, right, n, e.a.data(), n, e.wr.data(), e.wi.data(), e.vl.data(), n, e.vr.data(), n);
    return e;
}

// Largest residual of A v = lambda v (right) or A^T u = conj(lambda) u (left) over all vectors.
double EigenResidual(const std::vector<double>& A, int n, const EIG& e, bool left) {
    const std::vector<double>& V = left ? e.vl : e.vr;
    double worst = 0.0;
    for (int j = 0; j < n; ++j) {
        using C = std::complex<double>;
        const C lambda(e.wr[j], left ? -e.wi[j] : e.wi[j]);
        int re = j, im = -1;
        double sign = 1.0;
        if (e.wi[j] > 0.0) im = j + 1;
        if (e.wi[j] < 0.0) {
            re = j - 1;
            im = j;
            sign = -1.0;
        }
        for (int i = 0; i < n; ++i) {
            C av = 0.0;
            for (int k = 0; k < n; ++k) {
                const double a = left ? A[k * n + i] : A[i * n + k];
                av += a * C(V[k * n + re], im >= 0 ? sign * V[k * n + im] : 0.0);
            }
            const C lv = lambda * C(V[i * n + re], im >= 0 ? sign * V[i * n + im] : 0.0);
            worst = std::fmax(worst, std::abs(av - lv));
        }
    }
    return worst;
}

std::vector<std::pair<double, double>> Sorted(const std::vector<double>& wr, const std::vector<double>& wi) {
    std::vector<std::pair<double, double>> v;
    for (std::size_t i = 0; i < wr.size(); ++i) v.emplace_back(wr[i], wi[i]);
    std::sort(v.begin(), v.end());
    return v;
}

class XqlaEigenSizes : public ::testing::TestWithParam<int> {};

TEST_P(XqlaEigenSizes, ValuesMatchReferenceAndVectorsSatisfyTheirEquations) {
    const int n = GetParam();
    const std::vector<double> A = Random(n, n, 1000 + n);
    const EIG e = OurEig(A, n, n <= 100, true);
    std::vector<double> c = ToColumnMajor(A, n, n), wr(n), wi(n), vl(n * n), vr(n * n), work(10 * n + 64);
    int lwork = static_cast<int>(work.size()), info;
    dgeev_("N", "N", &n, c.data(), &n, wr.data(), wi.data(), vl.data(), &n, vr.data(), &n, work.data(), &lwork, &info,
           1, 1);
    ASSERT_EQ(info, 0);
    const double anorm = XQLA_Norm(1, n, n, A.data(), n);
    const double tol = 50 * n * kEps * anorm;
    const auto ours = Sorted(e.wr, e.wi), ref = Sorted(wr, wi);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(ours[i].first, ref[i].first, 100 * tol) << n << " eigenvalue " << i;
        EXPECT_NEAR(std::fabs(ours[i].second), std::fabs(ref[i].second), 100 * tol) << n << " eigenvalue " << i;
    }
    // Pairs: positive imaginary part first.
    for (int i = 0; i < n; ++i)
        if (e.wi[i] > 0.0) {
            ASSERT_LT(i + 1, n);
            EXPECT_EQ(e.wi[i + 1], -e.wi[i]);
            EXPECT_EQ(e.wr[i + 1], e.wr[i]);
        }
    EXPECT_LT(EigenResidual(A, n, e, false), tol) << n;
    if (n <= 100) {
        EXPECT_LT(EigenResidual(A, n, e, true), tol) << n;
    }
    // Unit columns, pairs with a real largest component.
    for (int j = 0; j < n; ++j) {
        if (e.wi[j] < 0.0) continue;
        double s = 0.0;
        for (int i = 0; i < n; ++i) {
            s += e.vr[i * n + j] * e.vr[i * n + j];
            if (e.wi[j] > 0.0) s += e.vr[i * n + j + 1] * e.vr[i * n + j + 1];
        }
        EXPECT_NEAR(s, 1.0, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, XqlaEigenSizes, ::testing::Values(1, 2, 3, 5, 10, 75, 76, 100, 200));

TEST(XqlaEigen, EdgeCases) {
    {
        const EIG e = OurEig({7.0}, 1, true, true);
        EXPECT_EQ(e.wr[0], 7.0);
        EXPECT_EQ(e.wi[0], 0.0);
        EXPECT_EQ(e.vr[0], 1.0);
        EXPECT_EQ(e.vl[0], 1.0);
    }
    {
        const EIG e = OurEig({0.0, -1.0, 1.0, 0.0}, 2, false, true);
        EXPECT_EQ(e.wr[0], 0.0);
        EXPECT_EQ(e.wi[0], 1.0);
        EXPECT_EQ(e.wi[1], -1.0);
        // The second column is 0 at the row of largest modulus.
        const int k = std::fabs(e.vr[0]) >= std::fabs(e.vr[2]) ? 0 : 1;
        EXPECT_EQ(e.vr[k * 2 + 1], 0.0);
    }
    {
        // A diagonal matrix keeps the diagonal order and unit vectors.
        const EIG e = OurEig({3, 0, 0, 0, -1, 0, 0, 0, 2}, 3, false, true);
        EXPECT_EQ(e.wr, (std::vector<double>{3, -1, 2}));
        for (int i = 0; i < 9; ++i) EXPECT_EQ(std::fabs(e.vr[i]), i % 4 == 0 ? 1.0 : 0.0);
        double a[9] = {3, 0, 0, 0, -1, 0, 0, 0, 2}, scale[3];
        int32_t ilo, ihi;
        XQLA_Balance(3, 3, a, 3, &ilo, &ihi, scale);
        EXPECT_EQ(ilo, 1);
        EXPECT_EQ(ihi, 1);
    }
    {
        // A NaN ends balancing early and the call returns.
        double a[4] = {1.0, std::nan(""), 2.0, 3.0}, scale[2];
        int32_t ilo, ihi;
        XQLA_Balance(2, 2, a, 2, &ilo, &ihi, scale);
        SUCCEED();
    }
}

TEST(XqlaEigen, BalancingMatchesReference) {
    const int n = 6;
    std::vector<double> A = Random(n, n, 77);
    for (int j = 0; j < n; ++j) A[1 * n + j] *= 1e6;                // badly scaled row
    for (int i = 0; i < n; ++i) A[i * n + 4] = i == 4 ? 2.0 : 0.0;  // isolated column
    std::vector<double> a = A, scale(n);
    int32_t ilo, ihi;
    XQLA_Balance(3, n, a.data(), n, &ilo, &ihi, scale.data());
    std::vector<double> c = ToColumnMajor(A, n, n), rs(n);
    int rilo, rihi, info;
    dgebal_("B", &n, c.data(), &n, &rilo, &rihi, rs.data(), &info, 1);
    EXPECT_EQ(ilo, rilo);
    EXPECT_EQ(ihi, rihi);
    for (int i = 0; i < n; ++i) EXPECT_EQ(scale[i], rs[i]) << i;
    const std::vector<double> ra = FromColumnMajor(c, n, n);
    EXPECT_LT(MaxDiff(a.data(), ra.data(), a.size()), 1e-9);
}

TEST(XqlaEigen, SchurFormOfOrder500ThroughTheMultishiftSolver) {
    // A normal matrix Q D Q^T with known, well-conditioned eigenvalues (real ones and pairs from
    // 2x2 blocks), reduced to Hessenberg form.
    const int n = 500;
    std::vector<double> D(n * n, 0.0);
    std::vector<std::pair<double, double>> expect;
    for (int i = 0; i < n;) {
        if (i % 7 == 3 && i + 1 < n) {
            const double a = -1.0 + 2.0 * i / n, b = 0.5 + 0.001 * i;
            D[i * n + i] = D[(i + 1) * n + i + 1] = a;
            D[i * n + i + 1] = b;
            D[(i + 1) * n + i] = -b;
            expect.emplace_back(a, b);
            expect.emplace_back(a, -b);
            i += 2;
        } else {
            D[i * n + i] = -2.0 + 4.0 * i / n;
            expect.emplace_back(D[i * n + i], 0.0);
            i += 1;
        }
    }
    std::vector<double> Q = Random(n, n, 5000), tau(n);
    XQLA_QRFactorization(n, n, Q.data(), n, tau.data());
    XQLA_QRGenerateQ(n, n, n, Q.data(), n, tau.data());
    std::vector<double> QD(n * n), H(n * n);
    XQLA_MatrixMultiply(0, 0, n, n, n, 1.0, Q.data(), n, D.data(), n, 0.0, QD.data(), n);
    XQLA_MatrixMultiply(0, 1, n, n, n, 1.0, QD.data(), n, Q.data(), n, 0.0, H.data(), n);
    XQLA_HessenbergReduce(n, 1, n, H.data(), n, tau.data());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i - 1; ++j) H[i * n + j] = 0.0;

    std::vector<double> T = H, Z(n * n), wr(n), wi(n);
    ASSERT_EQ(XQLA_EigenHessenbergQR(5, 1, n, 1, n, T.data(), n, wr.data(), wi.data(), Z.data(), n), 0);
    const double tol = 100 * n * kEps * XQLA_Norm(1, n, n, H.data(), n);
    EXPECT_LT(OrthogonalityError(Z.data(), n, n, n), 100 * n * kEps);
    // Z T Z^T = H, and T quasi-triangular with standard 2x2 blocks.
    std::vector<double> ZT(n * n), back(n * n);
    XQLA_MatrixMultiply(0, 0, n, n, n, 1.0, Z.data(), n, T.data(), n, 0.0, ZT.data(), n);
    XQLA_MatrixMultiply(0, 1, n, n, n, 1.0, ZT.data(), n, Z.data(), n, 0.0, back.data(), n);
    EXPECT_LT(MaxDiff(back.data(), H.data(), back.size()), tol);
    for (int i = 2; i < n; ++i)
        for (int j = 0; j < i - 1; ++j) ASSERT_EQ(T[i * n + j], 0.0);
    for (int i = 1; i + 1 < n; ++i) EXPECT_FALSE(T[i * n + i - 1] != 0.0 && T[(i + 1) * n + i] != 0.0);
    const auto ours = Sorted(wr, wi);
    std::sort(expect.begin(), expect.end());
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(ours[i].first, expect[i].first, 1e-10) << i;
        EXPECT_NEAR(ours[i].second, expect[i].second, 1e-10) << i;
    }
    // The same eigenvalues through the eigenvalue-only path.
    std::vector<double> E = H, wr2(n), wi2(n);
    ASSERT_EQ(XQLA_EigenHessenbergQR(4, 0, n, 1, n, E.data(), n, wr2.data(), wi2.data(), nullptr, 1), 0);
    const auto only = Sorted(wr2, wi2);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(only[i].first, expect[i].first, 1e-10) << i;
}

// ---- Levenberg-Marquardt ----

void Rosenbrock(int32_t, int32_t, const double* x, double* f, int32_t*, void*) {
    f[0] = 10.0 * (x[1] - x[0] * x[0]);
    f[1] = 1.0 - x[0];
}

struct LINEAR {
    std::vector<double> A, b;
    int m, n;
};
void Linear(int32_t m, int32_t n, const double* x, double* f, int32_t*, void* user) {
    const LINEAR* p = static_cast<const LINEAR*>(user);
    for (int i = 0; i < m; ++i) {
        double s = -p->b[i];
        for (int j = 0; j < n; ++j) s += p->A[i * n + j] * x[j];
        f[i] = s;
    }
}

// A pinhole camera with a rotation vector (3), translation (3), focal length and principal point
// (3) fitted to projected points.
struct CAMERA {
    std::vector<double> points, observed;
};
void Project(const double* p, const double* X, double* uv) {
    const double th = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    double R[9];
    if (th < 1e-12) {
        const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(I, I + 9, R);
    } else {
        const double k[3] = {p[0] / th, p[1] / th, p[2] / th}, c = std::cos(th), s = std::sin(th), t = 1 - c;
        const double r[9] = {c + k[0] * k[0] * t,        k[0] * k[1] * t - k[2] * s, k[0] * k[2] * t + k[1] * s,
                             k[1] * k[0] * t + k[2] * s, c + k[1] * k[1] * t,        k[1] * k[2] * t - k[0] * s,
                             k[2] * k[0] * t - k[1] * s, k[2] * k[1] * t + k[0] * s, c + k[2] * k[2] * t};
        std::copy(r, r + 9, R);
    }
    double Y[3];
    for (int i = 0; i < 3; ++i) Y[i] = R[3 * i] * X[0] + R[3 * i + 1] * X[1] + R[3 * i + 2] * X[2] + p[3 + i];
    uv[0] = p[6] * Y[0] / Y[2] + p[7];
    uv[1] = p[6] * Y[1] / Y[2] + p[8];
}
void Camera(int32_t m, int32_t, const double* x, double* f, int32_t*, void* user) {
    const CAMERA* c = static_cast<const CAMERA*>(user);
    for (int i = 0; i < m / 2; ++i) {
        double uv[2];
        Project(x, &c->points[3 * i], uv);
        f[2 * i] = uv[0] - c->observed[2 * i];
        f[2 * i + 1] = uv[1] - c->observed[2 * i + 1];
    }
}

struct ORACLE_CALL {
    LevMarResidualCallback fcn;
    void* user;
};
int OracleCallback(void* p, int m, int n, const double* x, double* fvec, int iflag) {
    const ORACLE_CALL* call = static_cast<const ORACLE_CALL*>(p);
    int32_t flag = iflag;
    call->fcn(m, n, x, fvec, &flag, call->user);
    return flag < 0 ? flag : 0;
}

}  // namespace

extern "C" int lmdif(int (*fcn)(void*, int, int, const double*, double*, int), void* p, int m, int n, double* x,
                     double* fvec, double ftol, double xtol, double gtol, int maxfev, double epsfcn, double* diag,
                     int mode, double factor, int nprint, int* nfev, double* fjac, int ldfjac, int* ipvt, double* qtf,
                     double* wa1, double* wa2, double* wa3, double* wa4);

namespace {

struct LM_CASE {
    const char* name;
    LevMarResidualCallback fcn;
    void* user;
    int m, n;
    std::vector<double> x0;
    double ftol, xtol, gtol;
};

TEST(XqlaLevMar, TerminationCodesAndPointsMatchTheReferenceDriver) {
    LINEAR lin{Random(8, 3, 42), Random(8, 1, 43), 8, 3};
    CAMERA cam;
    const double truth[9] = {0.1, -0.2, 0.05, 0.3, -0.1, 5.0, 800.0, 320.0, 240.0};
    for (int i = 0; i < 30; ++i) {
        const std::vector<double> X = Random(1, 3, 3000 + i);
        cam.points.insert(cam.points.end(), X.begin(), X.end());
        double uv[2];
        Project(truth, X.data(), uv);
        cam.observed.push_back(uv[0]);
        cam.observed.push_back(uv[1]);
    }
    const std::vector<LM_CASE> cases = {
        {"rosenbrock", &Rosenbrock, nullptr, 2, 2, {-1.2, 1.0}, 1e-8, 1e-8, 0.0},
        {"rosenbrock-tight", &Rosenbrock, nullptr, 2, 2, {-1.2, 1.0}, 0.0, 0.0, 0.0},  // runs to an eps test
        {"linear", &Linear, &lin, 8, 3, {0.0, 0.0, 0.0}, 1e-10, 1e-10, 0.0},
        {"camera", &Camera, &cam, 60, 9, {0.0, 0.0, 0.0, 0.0, 0.0, 4.0, 700.0, 300.0, 250.0}, 1e-10, 1e-10, 0.0},
        {"camera-maxfev", &Camera, &cam, 60, 9, {1.0, 1.0, 1.0, 1.0, 1.0, 9.0, 100.0, 0.0, 0.0}, 0.0, 0.0, 0.0},
    };
    for (const LM_CASE& c : cases) {
        std::vector<double> x = c.x0, fvec(c.m), diag(c.n), fjac(c.m * c.n), qtf(c.n);
        std::vector<int32_t> ipvt(c.n);
        const int info = XQLA_MinLevMar(c.fcn, c.m, c.n, x.data(), fvec.data(), c.ftol, c.xtol, c.gtol, 0.0,
                                        diag.data(), 1, 100.0, fjac.data(), c.n, ipvt.data(), qtf.data(), c.user);
        std::vector<double> rx = c.x0, rf(c.m), rdiag(c.n), rfjac(c.m * c.n), rqtf(c.n), w1(c.n), w2(c.n), w3(c.n),
                            w4(c.m);
        std::vector<int> ripvt(c.n);
        int nfev = 0;
        ORACLE_CALL call{c.fcn, c.user};
        const int rinfo = lmdif(&OracleCallback, &call, c.m, c.n, rx.data(), rf.data(), c.ftol, c.xtol, c.gtol,
                                200 * (c.n + 1), 0.0, rdiag.data(), 1, 100.0, 0, &nfev, rfjac.data(), c.m, ripvt.data(),
                                rqtf.data(), w1.data(), w2.data(), w3.data(), w4.data());
        EXPECT_EQ(info, rinfo) << c.name;
        // A run cut off by the evaluation limit far from a minimum amplifies rounding differences;
        // only its termination code is compared.
        if (std::string(c.name) != "camera-maxfev") {
            for (int j = 0; j < c.n; ++j) EXPECT_NEAR(x[j], rx[j], 1e-6 * (1.0 + std::fabs(rx[j]))) << c.name;
        }
        if (std::string(c.name) == "camera") {
            for (int j = 0; j < 9; ++j) EXPECT_NEAR(x[j], truth[j], 1e-6 * (1.0 + std::fabs(truth[j])));
        }
    }
    // The easy entry on Rosenbrock ends near (1, 1).
    double x[2] = {-1.2, 1.0};
    const int info = XQLA_MinLevMarSimple(&Rosenbrock, 2, 2, x, 1e-8, nullptr);
    EXPECT_GE(info, 1);
    EXPECT_LE(info, 4);
    EXPECT_NEAR(x[0], 1.0, 1e-6);
    EXPECT_NEAR(x[1], 1.0, 1e-6);
}

TEST(XqlaLevMar, CallbackStopAndStepKernels) {
    auto stopper = [](int32_t, int32_t, const double*, double* f, int32_t* flag, void* user) {
        ++*static_cast<int*>(user);
        f[0] = f[1] = 1.0;
        *flag = -1;
    };
    int calls = 0;
    double x[2] = {1.0, 2.0};
    EXPECT_EQ(XQLA_MinLevMarSimple(stopper, 2, 2, x, 1e-8, &calls), -1);
    EXPECT_EQ(calls, 1);
    // Jacobian steps: eps itself at x = 0, sqrt(eps) scaled otherwise, 2^-26 when epsfcn is 0.
    auto identity = [](int32_t m, int32_t, const double* x, double* f, int32_t*, void*) {
        for (int i = 0; i < m; ++i) f[i] = x[i] * x[i];
    };
    double xs[2] = {0.0, 3.0}, fv[2] = {0.0, 9.0}, jac[4], wa[2];
    int32_t flag = 1;
    XQLA_LevMarJacobian(identity, 2, 2, xs, fv, jac, 2, &flag, 0.0, wa, nullptr);
    EXPECT_EQ(flag, 2);
    EXPECT_DOUBLE_EQ(jac[0], 0x1p-26);  // (h^2 - 0)/h with h = 2^-26
    EXPECT_NEAR(jac[3], 6.0, 1e-6);
    EXPECT_EQ(jac[1], 0.0);
    // A radius so large that the Gauss-Newton step fits: par 0 and no damped solve.
    double r[4] = {2.0, 1.0, 0.0, 1.0}, diag[2] = {1.0, 1.0}, qtb[2] = {1.0, 1.0}, step[2], sdiag[2], w1[2], w2[2];
    int32_t ipvt[2] = {0, 1};
    double par = 0.5;
    XQLA_LevMarParameter(2, r, 2, ipvt, diag, qtb, 100.0, &par, step, sdiag, w1, w2);
    EXPECT_EQ(par, 0.0);
    EXPECT_DOUBLE_EQ(step[1], 1.0);
    EXPECT_DOUBLE_EQ(step[0], 0.0);
    // A small radius gives a damped step of about that length.
    par = 0.0;
    XQLA_LevMarParameter(2, r, 2, ipvt, diag, qtb, 0.1, &par, step, sdiag, w1, w2);
    EXPECT_GT(par, 0.0);
    EXPECT_NEAR(std::hypot(step[0], step[1]), 0.1, 0.011);
    // Zero diag: the least-squares solution of R x = Q^T b.
    double r2[4] = {2.0, 1.0, 0.0, 1.0}, zero[2] = {0.0, 0.0}, xs2[2], sd[2], wk[2];
    XQLA_LevMarQRSolve(2, r2, 2, ipvt, zero, qtb, xs2, sd, wk);
    EXPECT_DOUBLE_EQ(xs2[1], 1.0);
    EXPECT_DOUBLE_EQ(xs2[0], 0.0);
}

// ---- threads: no state between calls ----

TEST(XqlaThreads, TwoThreadsOnDistinctDataGetWhatOneThreadGets) {
    const int n = 40;
    const std::vector<double> A = Random(n, n, 4242), B = Random(n, n, 4343);
    const EIG ea = OurEig(A, n, false, true), eb = OurEig(B, n, false, true);
    const SVD_RESULT sa = OurSvd(A, n, n), sb = OurSvd(B, n, n);
    EIG ta, tb;
    SVD_RESULT ua, ub;
    std::thread t1([&] {
        for (int i = 0; i < 5; ++i) {
            ta = OurEig(A, n, false, true);
            ua = OurSvd(A, n, n);
        }
    });
    std::thread t2([&] {
        for (int i = 0; i < 5; ++i) {
            tb = OurEig(B, n, false, true);
            ub = OurSvd(B, n, n);
        }
    });
    t1.join();
    t2.join();
    EXPECT_EQ(ta.vr, ea.vr);
    EXPECT_EQ(tb.wr, eb.wr);
    EXPECT_EQ(ua.s, sa.s);
    EXPECT_EQ(ub.u, sb.u);
}

}  // namespace

namespace {

TEST(XqlaEigen, TriangularEigenvectorsSelectedAndUnitForms) {
    // Upper triangular with distinct diagonal: right vector k has x[k] = 1 and zeros below row k.
    const int n = 4;
    const double T[16] = {1, 2, 3, 4, 0, 5, 6, 7, 0, 0, 9, 1, 0, 0, 0, -2};
    std::vector<double> VR(n * n, 7.0), VL(n * n, 7.0);
    int32_t m = 0;
    XQLA_EigenVectorTriangular(2, 0, nullptr, n, T, n, VL.data(), n, VR.data(), n, n, &m);
    EXPECT_EQ(m, n);
    for (int k = 0; k < n; ++k) {
        double largest = 0.0;
        for (int i = 0; i < n; ++i) largest = std::fmax(largest, std::fabs(VR[i * n + k]));
        EXPECT_DOUBLE_EQ(largest, 1.0);
        for (int i = k + 1; i < n; ++i) EXPECT_EQ(VR[i * n + k], 0.0);
        for (int i = 0; i < k; ++i) EXPECT_EQ(VL[i * n + k], 0.0);
        // T v = T(k,k) v and T^T u = T(k,k) u.
        for (int i = 0; i < n; ++i) {
            double tv = 0.0, tu = 0.0;
            for (int j = 0; j < n; ++j) {
                tv += T[i * n + j] * VR[j * n + k];
                tu += T[j * n + i] * VL[j * n + k];
            }
            EXPECT_NEAR(tv, T[k * n + k] * VR[i * n + k], 1e-13);
            EXPECT_NEAR(tu, T[k * n + k] * VL[i * n + k], 1e-13);
        }
    }
    // Selected mode: only the second row of a pair selected selects the pair.
    const double P[9] = {1, 2, 3, 0, 4, 5, 0, -6, 4};  // standard 2x2 block at rows 2-3
    int32_t select[3] = {0, 0, 1};
    std::vector<double> V(9, 0.0);
    XQLA_EigenVectorTriangular(1, 2, select, 3, P, 3, nullptr, 1, V.data(), 3, 3, &m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(select[1], 1);
    EXPECT_EQ(select[2], 0);
    // Columns 0 and 1 hold the real and imaginary parts for 4 + i sqrt(30).
    using C = std::complex<double>;
    const C lambda(4.0, std::sqrt(30.0));
    for (int i = 0; i < 3; ++i) {
        C tv = 0.0;
        for (int j = 0; j < 3; ++j) tv += P[i * 3 + j] * C(V[j * 3 + 0], V[j * 3 + 1]);
        EXPECT_NEAR(std::abs(tv - lambda * C(V[i * 3 + 0], V[i * 3 + 1])), 0.0, 1e-13);
    }
    // A 1x1 matrix: both vectors are (1).
    const double one[1] = {3.0};
    double vl = 0, vr = 0;
    XQLA_EigenVectorTriangular(2, 0, nullptr, 1, one, 1, &vl, 1, &vr, 1, 1, &m);
    EXPECT_EQ(vl, 1.0);
    EXPECT_EQ(vr, 1.0);
}

TEST(XqlaEigen, HessenbergQRSmallCases) {
    // ilo = ihi: one eigenvalue copied from the diagonal, H unchanged, status 0.
    double h1[4] = {2.0, 1.0, 0.0, 3.0}, wr[2], wi[2];
    EXPECT_EQ(XQLA_EigenHessenbergQR(5, 0, 2, 2, 2, h1, 2, wr, wi, nullptr, 1), 0);
    EXPECT_EQ(wr[0], 2.0);
    EXPECT_EQ(wr[1], 3.0);
    EXPECT_EQ(h1[1], 1.0);
    // A real pair is split into two 1x1 blocks; a complex pair stays a standard block.
    double real[4] = {4.0, 1.0, 2.0, 3.0}, cplx[4] = {1.0, -2.0, 3.0, 1.0};
    double z[4];
    EXPECT_EQ(XQLA_EigenHessenbergQR(5, 1, 2, 1, 2, real, 2, wr, wi, z, 2), 0);
    EXPECT_EQ(real[2], 0.0);
    EXPECT_EQ(wi[0], 0.0);
    EXPECT_NEAR(std::max(wr[0], wr[1]), 5.0, 1e-14);
    EXPECT_EQ(XQLA_EigenHessenbergQR(5, 1, 2, 1, 2, cplx, 2, wr, wi, z, 2), 0);
    EXPECT_NE(cplx[2], 0.0);
    EXPECT_EQ(cplx[0], cplx[3]);
    EXPECT_NEAR(wi[0], std::sqrt(6.0), 1e-14);
    // Zero trailing block: zero shifts, and the iteration still ends.
    double zero[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    double w3r[3], w3i[3];
    EXPECT_EQ(XQLA_EigenHessenbergQR(4, 0, 3, 1, 3, zero, 3, w3r, w3i, nullptr, 1), 0);
    EXPECT_EQ(w3r[0], 0.0);
    // The multishift solver on a matrix of order 11 or less is the small solver.
    const std::vector<double> A = Random(10, 10, 99);
    std::vector<double> H1 = A, H2 = A, r1(10), i1(10), r2(10), i2(10);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < i - 1; ++j) H1[i * 10 + j] = H2[i * 10 + j] = 0.0;
    EXPECT_EQ(XQLA_EigenQR0(1, 0, 10, 1, 10, H1.data(), 10, r1.data(), i1.data(), 1, 10, nullptr, 1), 0);
    EXPECT_EQ(XQLA_EigenQRSmall(1, 0, 10, 1, 10, H2.data(), 10, r2.data(), i2.data(), 1, 10, nullptr, 1), 0);
    EXPECT_EQ(H1, H2);
    EXPECT_EQ(r1, r2);
}

}  // namespace

namespace {

bool AnyNaN(const std::vector<double>& v) {
    for (double x : v)
        if (std::isnan(x)) return true;
    return false;
}

TEST(XqlaNonFinite, DriversEndAndReportNaNForNaNOrInfiniteInput) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        for (int n : {3, 10}) {
            std::vector<double> A = Random(n, n, 31);
            A[n + 1] = bad;
            const SVD_RESULT s = OurSvd(A, n, n);
            EXPECT_TRUE(AnyNaN(s.s) || AnyNaN(s.u) || AnyNaN(s.vt)) << bad << " " << n;
            const EIG e = OurEig(A, n, true, true);
            EXPECT_TRUE(AnyNaN(e.wr) || AnyNaN(e.wi) || AnyNaN(e.vr) || AnyNaN(e.a)) << bad << " " << n;
            std::vector<double> B = Random(n, 1, 32), a = A;
            std::vector<int32_t> jpvt(n, 0);
            XQLA_LeastSquaresOrthogonal(n, n, 1, a.data(), n, B.data(), 1, jpvt.data(), 1e-8);
            EXPECT_TRUE(AnyNaN(B) || AnyNaN(a)) << bad << " " << n;
        }
        double sigma[3], U[9], V[9];
        const double A3[9] = {1, 2, 3, 4, bad, 6, 7, 8, 10};
        XQLA_Svd3x3(A3, sigma, U, V);
        EXPECT_TRUE(std::isnan(sigma[0]) || std::isnan(sigma[1]) || std::isnan(sigma[2]) || std::isnan(U[0]));
    }
    // A residual that turns NaN ends the minimiser within its evaluation limit.
    auto nanResidual = [](int32_t m, int32_t, const double* x, double* f, int32_t*, void*) {
        for (int i = 0; i < m; ++i) f[i] = x[0] > 0.5 ? std::nan("") : x[0] - 2.0 + i;
    };
    double x[1] = {0.0};
    const int info = XQLA_MinLevMarSimple(nanResidual, 2, 1, x, 1e-10, nullptr);
    EXPECT_GE(info, 1);
    EXPECT_LE(info, 8);
}

}  // namespace
