// The numeric kernels built with optimisation and without compute the same bits: the lane order
// of the inner products is fixed in the code, and nothing may contract or reassociate it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "gamelib/ai/math/mth_matrix.h"
#include "gamelib/ai/math/mth_root_finder.h"

// The unoptimised copy (built from the same sources under another namespace).
namespace numeric_o0 {
float MTH_Dot(const float* a, const float* b, uint32_t n);
MTH_QR* MTH_MatrixDecomposeQR(MTH_QR* qr, const MTH_MATRIX* m, float* rdiag);
void MTH_MatrixSolveLeastSquares(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs);
int MTH_PackedCholesky(MTH_PACKED_TRIANGLE* a);
void MTH_MatrixTimesTranspose(MTH_PACKED_TRIANGLE* out, const MTH_MATRIX* m);
int32_t Math_FindRoot(MTH_VECTOR* variables, MTH_ROOT_PROBLEM* problem, const MTH_ROOT_SETTINGS* settings,
                      const MTH_VECTOR* scale, float damping, MTH_VECTOR* valuesBuffer, MTH_MATRIX* jacobianBuffer,
                      int32_t* iterations);
}  // namespace numeric_o0

namespace {

struct Aligned {
    explicit Aligned(size_t n) : storage(n + 4, 0.0f) {
        data = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(storage.data()) + 15) & ~uintptr_t{15});
    }
    std::vector<float> storage;
    float* data;
};

bool SameBits(const float* a, const float* b, size_t n) { return std::memcmp(a, b, n * sizeof(float)) == 0; }

TEST(NumericDeterminism, FactorisationsMatchTheUnoptimisedBuild) {
    std::mt19937 rng(31);
    std::uniform_real_distribution<float> u(-3, 3);
    const uint32_t unknowns = 13, equations = 29, stride = MTH_RoundUp4(equations);
    Aligned m1(unknowns * stride), m2(unknowns * stride), rhs(stride), x1(16), x2(16), d1(16), d2(16);
    for (uint32_t i = 0; i < unknowns * stride; ++i) m1.data[i] = m2.data[i] = u(rng);
    for (uint32_t e = 0; e < equations; ++e) rhs.data[e] = u(rng);
    MTH_MATRIX a{m1.data, unknowns, equations, stride * 4}, b{m2.data, unknowns, equations, stride * 4};
    std::vector<float> p1(MTH_PackedSize(unknowns)), p2(MTH_PackedSize(unknowns));
    MTH_PACKED_TRIANGLE t1{p1.data(), 0}, t2{p2.data(), 0};
    MTH_MatrixTimesTranspose(&t1, &a);
    numeric_o0::MTH_MatrixTimesTranspose(&t2, &b);
    for (uint32_t i = 0; i < unknowns; ++i) {
        p1[MTH_PackedRowOffset(i) + i] += 50.0f;
        p2[MTH_PackedRowOffset(i) + i] += 50.0f;
    }
    MTH_PackedCholesky(&t1);
    numeric_o0::MTH_PackedCholesky(&t2);
    for (uint32_t i = 0; i < unknowns; ++i)
        EXPECT_TRUE(SameBits(&p1[MTH_PackedRowOffset(i)], &p2[MTH_PackedRowOffset(i)], i + 1)) << i;
    MTH_QR q1, q2;
    MTH_MatrixDecomposeQR(&q1, &a, d1.data);
    numeric_o0::MTH_MatrixDecomposeQR(&q2, &b, d2.data);
    MTH_VECTOR r{rhs.data, equations}, o1{x1.data, unknowns}, o2{x2.data, unknowns};
    MTH_MatrixSolveLeastSquares(&q1, &o1, &r);
    numeric_o0::MTH_MatrixSolveLeastSquares(&q2, &o2, &r);
    EXPECT_TRUE(SameBits(m1.data, m2.data, unknowns * stride));
    EXPECT_TRUE(SameBits(x1.data, x2.data, unknowns));
    EXPECT_EQ(MTH_Dot(m1.data, m1.data + 3, 37), numeric_o0::MTH_Dot(m1.data, m1.data + 3, 37));
}

class Coupled : public MTH_ROOT_PROBLEM {
public:
    void Evaluate(const MTH_VECTOR* x, MTH_VECTOR* v, MTH_MATRIX* j) override {
        for (uint32_t r = 0; r < 24; ++r) {
            float s = -0.3f * static_cast<float>(r);
            for (uint32_t c = 0; c < 18; ++c) s += static_cast<float>((r * 7 + c * 3) % 11) * 0.1f * x->data[c];
            const uint32_t c = r % 18;
            s += 0.05f * x->data[c] * x->data[c];
            v->data[r] = s;
            if (j != nullptr) {
                float* row = MTH_Row(*j, r);
                for (uint32_t k = 0; k < 18; ++k) row[k] = static_cast<float>((r * 7 + k * 3) % 11) * 0.1f;
                row[c] += 0.1f * x->data[c];
            }
        }
    }
    int32_t GetNumValues() override { return 24; }
    int32_t GetNumVariables() override { return 18; }
};

TEST(NumericDeterminism, RootFinderMatchesTheUnoptimisedBuild) {
    const MTH_ROOT_SETTINGS s{20, 10.0f, 1e-6f, 1e-5f, 1e-7f, 0, 0, 0, 0, 0};
    for (float damping : {0.0f, 1.0f}) {
        Coupled p1, p2;
        Aligned x1(20), x2(20);
        MTH_VECTOR v1{x1.data, 18}, v2{x2.data, 18};
        int32_t i1 = -1, i2 = -2;
        const int32_t r1 = Math_FindRoot(&v1, &p1, &s, nullptr, damping, nullptr, nullptr, &i1);
        const int32_t r2 = numeric_o0::Math_FindRoot(&v2, &p2, &s, nullptr, damping, nullptr, nullptr, &i2);
        EXPECT_EQ(r1, r2) << damping;
        EXPECT_EQ(i1, i2) << damping;
        EXPECT_TRUE(SameBits(x1.data, x2.data, 18)) << damping;
    }
}

}  // namespace
