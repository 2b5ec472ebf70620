#include "gamelib/ai/math/mth_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/base/heap/heap.h"

namespace {

// A padded row-major matrix owned by the test.
struct TestMatrix {
    TestMatrix(uint32_t rows, uint32_t cols, float fill = 0.0f)
        : storage(static_cast<size_t>(rows) * MTH_RoundUp4(cols) + 4, fill) {
        auto* base = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(storage.data()) + 15) & ~uintptr_t{15});
        view = MTH_MATRIX{base, rows, cols, MTH_PaddedStride(cols)};
    }
    float& operator()(uint32_t r, uint32_t c) { return MTH_Row(view, r)[c]; }
    std::vector<float> storage;
    MTH_MATRIX view;
};

struct TestVector {
    explicit TestVector(uint32_t n) : storage(MTH_RoundUp4(n) + 4, 0.0f) {
        auto* base = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(storage.data()) + 15) & ~uintptr_t{15});
        view = MTH_VECTOR{base, n};
    }
    float& operator[](uint32_t i) { return view.data[i]; }
    std::vector<float> storage;
    MTH_VECTOR view;
};

TEST(FloatMatrix, DotFoldsLanesInAFixedOrder) {
    // Lanes fold as (l0 + l1) + (l2 + l3): both 1s are absorbed by 1e8 (a plain loop gives 1).
    std::vector<float> a{1e8f, 1, -1e8f, 1, 0, 0, 0, 0, 2, 0, 0, 0};
    std::vector<float> ones(a.size(), 1.0f);
    EXPECT_EQ(MTH_Dot(a.data(), ones.data(), 4), 0.0f);
    std::vector<float> counting{1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 100, 100};  // masked tail
    EXPECT_EQ(MTH_Dot(counting.data(), ones.data(), 9), 45.0f);
    EXPECT_EQ(MTH_Dot(counting.data(), counting.data(), 6), 91.0f);
    EXPECT_EQ(MTH_Dot(a.data(), ones.data(), 0), 0.0f);
    TestVector v(5);
    for (uint32_t i = 0; i < 5; ++i) v[i] = -static_cast<float>(i);
    v.view.data[5] = 99.0f;  // padding is not read
    EXPECT_EQ(MTH_VectorSumSquares(&v.view), 30.0f);
    EXPECT_EQ(MTH_VectorMaxAbs(&v.view), 4.0f);
    MTH_VECTOR empty{v.view.data, 0};
    EXPECT_EQ(MTH_VectorSumSquares(&empty), 0.0f);
    EXPECT_EQ(MTH_VectorMaxAbs(&empty), 0.0f);
}

// The documented lane order written as plain scalar code.
float ReferenceDot(const float* a, const float* b, uint32_t n) {
    float x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    uint32_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (int l = 0; l < 4; ++l) {
            x[l] = x[l] + a[i + l] * b[i + l];
            y[l] = y[l] + a[i + 4 + l] * b[i + 4 + l];
        }
    if (i + 4 <= n) {
        for (int l = 0; l < 4; ++l) x[l] = x[l] + a[i + l] * b[i + l];
        i += 4;
    }
    float lane[4];
    for (int l = 0; l < 4; ++l) lane[l] = x[l] + y[l];
    for (uint32_t l = 0; i + l < n; ++l) lane[l] = lane[l] + a[i + l] * b[i + l];
    return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}

TEST(FloatMatrix, DotMatchesTheDocumentedOrderBitForBit) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> u(-1000, 1000);
    std::vector<float> a(64), b(64);
    for (int trial = 0; trial < 20; ++trial) {
        for (size_t i = 0; i < a.size(); ++i) {
            a[i] = u(rng);
            b[i] = u(rng) * (i % 3 == 0 ? 1e-4f : 1.0f);
        }
        for (uint32_t n = 0; n <= 41; ++n) {
            for (uint32_t offset : {0u, 1u, 3u}) {
                const float got = MTH_Dot(a.data() + offset, b.data() + offset, n);
                const float want = ReferenceDot(a.data() + offset, b.data() + offset, n);
                EXPECT_EQ(std::memcmp(&got, &want, 4), 0) << n << " " << offset;
            }
        }
    }
}

TEST(FloatMatrix, ProductsIgnorePadding) {
    TestMatrix m(3, 5, 1234.0f);  // padding columns hold junk
    for (uint32_t r = 0; r < 3; ++r)
        for (uint32_t c = 0; c < 5; ++c) m(r, c) = static_cast<float>(r + 1) * (c % 2 == 0 ? 1.0f : -1.0f);
    std::vector<float> packed(MTH_PackedSize(3), -7.0f);
    MTH_PACKED_TRIANGLE p{packed.data(), 0};
    MTH_MatrixTimesTranspose(&p, &m.view);
    EXPECT_EQ(p.n, 3u);
    for (uint32_t i = 0; i < 3; ++i)
        for (uint32_t j = 0; j <= i; ++j)
            EXPECT_EQ(packed[MTH_PackedRowOffset(i) + j], 5.0f * (i + 1) * (j + 1)) << i << "," << j;
    TestVector v(3), out(5);
    v[0] = 1;
    v[1] = 1;
    v[2] = 1;
    MTH_MatrixTransposeTimesVector(&out.view, &v.view, &m.view);
    for (uint32_t c = 0; c < 8; ++c) EXPECT_EQ(out.view.data[c], c >= 5 ? 0.0f : (c % 2 == 0 ? 6.0f : -6.0f)) << c;
    TestVector s(5);
    for (uint32_t c = 0; c < 5; ++c) s[c] = static_cast<float>(c);
    MTH_MatrixScaleColumns(&m.view, &s.view);
    EXPECT_EQ(m(2, 3), -9.0f);
    EXPECT_EQ(m(2, 5), 1234.0f);
}

TEST(FloatMatrix, QRSolvesRegularAndUnderdeterminedSystems) {
    // 3 x 3: rows are the equations.
    TestMatrix a(3, 3);
    const float rows[3][3] = {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}};
    for (uint32_t r = 0; r < 3; ++r)
        for (uint32_t c = 0; c < 3; ++c) a(r, c) = rows[r][c];
    TestVector rhs(3), x(3), rdiag(3);
    rhs[0] = 8;
    rhs[1] = -11;
    rhs[2] = -3;
    MTH_QR qr;
    MTH_MatrixDecomposeQR(&qr, &a.view, rdiag.view.data);
    EXPECT_EQ(qr.rankDeficient, 0u);
    MTH_MatrixSolveMinNorm(&qr, &x.view, &rhs.view);
    EXPECT_NEAR(x[0], 2, 1e-5f);
    EXPECT_NEAR(x[1], 3, 1e-5f);
    EXPECT_NEAR(x[2], -1, 1e-5f);
    // 2 x 3: x + y + z = 3, x - y = 0 has the smallest solution (1, 1, 1).
    TestMatrix b(2, 3);
    b(0, 0) = b(0, 1) = b(0, 2) = 1;
    b(1, 0) = 1;
    b(1, 1) = -1;
    TestVector r2(2), x2(3);
    r2[0] = 3;
    MTH_MatrixDecomposeQR(&qr, &b.view, rdiag.view.data);
    MTH_MatrixSolveMinNorm(&qr, &x2.view, &r2.view);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_NEAR(x2[i], 1, 1e-5f) << i;
}

TEST(FloatMatrix, ZeroRowIsRankDeficientAndGivesZero) {
    TestMatrix a(3, 3);
    a(0, 0) = 2;
    a(2, 2) = 4;
    TestVector rhs(3), x(3), rdiag(3);
    rhs[0] = 2;
    rhs[1] = 5;
    rhs[2] = 8;
    MTH_QR qr;
    MTH_MatrixDecomposeQR(&qr, &a.view, rdiag.view.data);
    EXPECT_EQ(qr.rankDeficient, 1u);
    MTH_MatrixSolveMinNorm(&qr, &x.view, &rhs.view);
    EXPECT_NEAR(x[0], 1, 1e-6f);
    EXPECT_EQ(x[1], 0.0f);
    EXPECT_NEAR(x[2], 2, 1e-6f);
}

TEST(FloatMatrix, LeastSquaresMatchesNormalEquationsInDouble) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1);
    for (uint32_t unknowns : {1u, 3u, 8u}) {
        const uint32_t equations = unknowns * 2 + 1;
        TestMatrix t(unknowns, equations);  // stored transposed
        TestVector rhs(equations), out(unknowns), rdiag(unknowns);
        std::vector<double> a(static_cast<size_t>(equations) * unknowns);
        for (uint32_t e = 0; e < equations; ++e) {
            rhs[e] = u(rng);
            for (uint32_t k = 0; k < unknowns; ++k) a[e * unknowns + k] = t(k, e) = u(rng);
        }
        // Reference: solve A^T A x = A^T b by Gaussian elimination in double.
        std::vector<double> n(unknowns * unknowns), y(unknowns);
        for (uint32_t i = 0; i < unknowns; ++i) {
            for (uint32_t j = 0; j < unknowns; ++j)
                for (uint32_t e = 0; e < equations; ++e)
                    n[i * unknowns + j] += a[e * unknowns + i] * a[e * unknowns + j];
            for (uint32_t e = 0; e < equations; ++e) y[i] += a[e * unknowns + i] * rhs[e];
        }
        for (uint32_t i = 0; i < unknowns; ++i)
            for (uint32_t r = i + 1; r < unknowns; ++r) {
                const double f = n[r * unknowns + i] / n[i * unknowns + i];
                for (uint32_t c = i; c < unknowns; ++c) n[r * unknowns + c] -= f * n[i * unknowns + c];
                y[r] -= f * y[i];
            }
        for (uint32_t i = unknowns; i-- > 0;) {
            for (uint32_t c = i + 1; c < unknowns; ++c) y[i] -= n[i * unknowns + c] * y[c];
            y[i] /= n[i * unknowns + i];
        }
        MTH_QR qr;
        MTH_MatrixDecomposeQR(&qr, &t.view, rdiag.view.data);
        MTH_MatrixSolveLeastSquares(&qr, &out.view, &rhs.view);
        for (uint32_t i = 0; i < unknowns; ++i) EXPECT_NEAR(out[i], y[i], 1e-4) << unknowns << ":" << i;
    }
}

TEST(FloatMatrix, LeastSquaresStaysFiniteWhenRankDeficient) {
    TestMatrix t(2, 3);  // second unknown never appears
    t(0, 0) = 1;
    t(0, 1) = 1;
    TestVector rhs(3), out(2), rdiag(2);
    rhs[0] = 1;
    rhs[1] = 3;
    MTH_QR qr;
    MTH_MatrixDecomposeQR(&qr, &t.view, rdiag.view.data);
    EXPECT_EQ(qr.rankDeficient, 1u);
    MTH_MatrixSolveLeastSquares(&qr, &out.view, &rhs.view);
    EXPECT_NEAR(out[0], 2, 1e-6f);
    EXPECT_EQ(out[1], 0.0f);
}

TEST(FloatMatrix, CholeskySolveAndInverse) {
    const uint32_t n = 5;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1, 1);
    TestMatrix g(n, n);
    for (uint32_t r = 0; r < n; ++r)
        for (uint32_t c = 0; c < n; ++c) g(r, c) = u(rng) + (r == c ? 3.0f : 0.0f);
    std::vector<float> packed(MTH_PackedSize(n));
    MTH_PACKED_TRIANGLE a{packed.data(), n};
    MTH_MatrixTimesTranspose(&a, &g.view);  // symmetric positive definite
    std::vector<float> original = packed;
    EXPECT_EQ(MTH_PackedCholesky(&a), 1);
    TestVector b(n), x(n);
    for (uint32_t i = 0; i < n; ++i) b[i] = static_cast<float>(i) - 2.0f;
    MTH_PackedCholeskySolve(&x.view, &b.view, &a);
    auto full = [&](uint32_t i, uint32_t j) {
        return i >= j ? original[MTH_PackedRowOffset(i) + j] : original[MTH_PackedRowOffset(j) + i];
    };
    for (uint32_t i = 0; i < n; ++i) {
        float s = 0;
        for (uint32_t j = 0; j < n; ++j) s += full(i, j) * x[j];
        EXPECT_NEAR(s, b[i], 1e-3f) << i;
    }
    // The inverse from the factor stored reversed and transposed.
    for (uint32_t p : {(4u - n % 4u) % 4u}) {
        std::vector<float> reversed(MTH_PackedReversedSize(n, p), NAN);
        for (uint32_t k = 0; k < n; ++k)
            for (uint32_t c = k; c < n; ++c)
                reversed[MTH_PackedReversedIndex(n, p, k, c)] = packed[MTH_PackedRowOffset(c) + k];
        MTH_REVERSED_FACTOR f{n, p, reversed.data()};
        TestMatrix inverse(n, n, 55.0f);
        MTH_PackedInverseFromCholesky(&inverse.view, &f);
        for (uint32_t i = 0; i < n; ++i)
            for (uint32_t j = 0; j < n; ++j) {
                float s = 0;
                for (uint32_t k = 0; k < n; ++k) s += full(i, k) * inverse(k, j);
                EXPECT_NEAR(s, i == j ? 1.0f : 0.0f, 1e-3f) << i << "," << j;
                EXPECT_EQ(inverse(i, j), inverse(j, i));
            }
    }
}

TEST(FloatMatrix, CholeskySolveZeroDiagonalGivesZero) {
    std::vector<float> packed(MTH_PackedSize(2), 0.0f);
    packed[MTH_PackedRowOffset(0)] = 2;
    packed[MTH_PackedRowOffset(1) + 1] = 0;
    MTH_PACKED_TRIANGLE l{packed.data(), 2};
    TestVector b(2), x(2);
    b[0] = 4;
    b[1] = 1;
    MTH_PackedCholeskySolve(&x.view, &b.view, &l);
    EXPECT_EQ(x[0], 1.0f);
    EXPECT_EQ(x[1], 0.0f);
}

TEST(FloatMatrix, MultiplyAccumulate) {
    TestMatrix a(2, 3), b(3, 2), c(2, 2, 1.0f);
    float v = 1;
    for (uint32_t r = 0; r < 2; ++r)
        for (uint32_t k = 0; k < 3; ++k) a(r, k) = v++;
    for (uint32_t k = 0; k < 3; ++k)
        for (uint32_t j = 0; j < 2; ++j) b(k, j) = static_cast<float>(k == j);
    a(1, 1) = 0;  // a skipped weight
    MTH_MatrixMultiplyAccumulate(2, 2, 3, 2.0f, a.view.data, a.view.stride, b.view.data, b.view.stride, 0.5f,
                                 c.view.data, c.view.stride);
    EXPECT_EQ(c(0, 0), 2.5f);
    EXPECT_EQ(c(0, 1), 4.5f);
    EXPECT_EQ(c(1, 0), 8.5f);
    EXPECT_EQ(c(1, 1), 0.5f);
    // A bad stride leaves C alone.
    MTH_MatrixMultiplyAccumulate(2, 2, 3, 1.0f, a.view.data, 12, b.view.data, b.view.stride, 0.0f, c.view.data,
                                 c.view.stride);
    EXPECT_EQ(c(0, 0), 2.5f);
}

TEST(FloatMatrix, HeapMatrixCountsReferences) {
    MTH_HEAP_MATRIX m{};
    MTH_HeapMatrixAllocate(&m, get_global_heap(), 3, 5);
    ASSERT_NE(m.data, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(m.block), 1);
    EXPECT_EQ(m.stride, 20u);
    EXPECT_EQ(m.elementSize, 4u);
    MTH_HEAP_MATRIX shared = m;
    ++*static_cast<int32_t*>(shared.block);
    MTH_HeapMatrixAllocate(&m, get_global_heap(), 2, 2);  // drops one reference of the shared block
    EXPECT_EQ(*static_cast<int32_t*>(shared.block), 1);
    EXPECT_NE(m.block, shared.block);
    EXPECT_EQ(MTH_HeapMatrixRelease(&shared), 0);
    EXPECT_EQ(shared.block, nullptr);
    MTH_HeapMatrixAllocate(&m, get_global_heap(), 4, 4);  // the only reference: freed first (ASan checks)
    MTH_HeapMatrixRelease(&m);
    EXPECT_EQ(m.data, nullptr);
}

}  // namespace
