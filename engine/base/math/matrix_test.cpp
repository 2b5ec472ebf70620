#include "engine/base/math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

XQMATRIX Identity() { return XQMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}; }

// Row vector times matrix, w = 1.
void Transform(const XQMATRIX& m, const float in[3], float out[3]) {
    for (int j = 0; j < 3; ++j) out[j] = in[0] * m.m[0][j] + in[1] * m.m[1][j] + in[2] * m.m[2][j] + m.m[3][j];
}

void ExpectNear(const XQMATRIX& a, const XQMATRIX& b, float tolerance) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], tolerance) << i << "," << j;
}

TEST(Matrix, RotationYTakesXToMinusZ) {
    XQMATRIX m;
    XQMatrix_InitRotationY(&m, 0x4000);
    const float x[3] = {1, 0, 0};
    float r[3];
    Transform(m, x, r);
    EXPECT_NEAR(r[0], 0.0f, 1e-6f);
    EXPECT_NEAR(r[1], 0.0f, 1e-6f);
    EXPECT_NEAR(r[2], -1.0f, 1e-6f);
}

TEST(Matrix, RotationFamilyAgrees) {
    const int32_t a = 0x1234, b = -0x2345, c = 0x3456;
    XQMATRIX euler;
    XQMatrix_InitRotationEuler(&euler, a, b, c);
    // Rz(c) * Ry(b) * Rx(a) built from single rotations and full products.
    XQMATRIX rz, ry, rx = Identity(), t;
    XQMatrix_InitRotationZ(&rz, c);
    XQMatrix_InitRotationY(&ry, b);
    XQMatrix_RotateX(&rx, a);
    XQMatrix_Multiply4x4(&t, &rz, &ry);
    XQMatrix_Multiply4x4(&t, &t, &rx);
    ExpectNear(euler, t, 1e-6f);
    // Post-rotation in the other order equals RotateZYX on the identity.
    XQMATRIX zyx = Identity();
    XQMatrix_RotateZYX(&zyx, a, b, c);
    ExpectNear(zyx, euler, 1e-6f);
    // Pre-rotation multiplies from the left.
    XQMATRIX pre = euler, rxm;
    XQMatrix_PreRotateX(&pre, 0x777);
    XQMATRIX rxOnly = Identity();
    XQMatrix_RotateX(&rxOnly, 0x777);
    XQMatrix_Multiply4x4(&rxm, &rxOnly, &euler);
    ExpectNear(pre, rxm, 1e-6f);
    // Axis rotation about z equals the z rotation.
    XQVECTOR3F axis{0, 0, 1};
    XQMATRIX az;
    XQMatrix_InitRotationAxis(&az, &axis, c);
    ExpectNear(az, rz, 1e-6f);
    EXPECT_EQ(XQMatrix_IsOrthonormal(&euler, 1e-5f, 1e-5f), 1);
    // RotateXYZ applies X first.
    XQMATRIX xyz = Identity(), manual = Identity();
    XQMatrix_RotateXYZ(&xyz, a, b, c);
    XQMatrix_RotateX(&manual, a);
    XQMatrix_RotateY(&manual, b);
    XQMatrix_RotateZ(&manual, c);
    ExpectNear(xyz, manual, 0.0f);
    XQMATRIX py = Identity(), pz = Identity();
    XQMatrix_PreRotateY(&py, b);
    XQMatrix_PreRotateZ(&pz, c);
    ExpectNear(py, ry, 1e-6f);
    ExpectNear(pz, rz, 1e-6f);
}

TEST(Matrix, AffineProductAndInverses) {
    XQMATRIX m;
    XQMatrix_InitRotationEuler(&m, 0x1000, 0x2000, 0x3000);
    m.m[3][0] = 5;
    m.m[3][1] = -2;
    m.m[3][2] = 7;
    XQMATRIX inv, product;
    ASSERT_EQ(XQMatrix_InvertAffine(&inv, &m), 1);
    XQMatrix_Multiply(&product, &m, &inv);
    ExpectNear(product, Identity(), 1e-5f);
    XQMATRIX ortho;
    XQMatrix_InvertOrthonormal(&ortho, &m);
    ExpectNear(ortho, inv, 1e-5f);
    // Scaled, non-orthonormal matrix through the general inverse, in place.
    XQMATRIX s = m;
    s.m[0][0] *= 3;
    s.m[1][1] *= 0.5f;
    XQMATRIX sInv = s;
    ASSERT_EQ(XQMatrix_InvertAffine(&sInv, &sInv), 1);
    XQMatrix_Multiply(&product, &sInv, &s);
    ExpectNear(product, Identity(), 1e-5f);
    XQMATRIX array[2] = {m, s}, out[2];
    XQMatrix_TransformArray(out, array, &inv, 2);
    ExpectNear(out[0], Identity(), 1e-5f);
    // Sum and difference.
    XQMATRIX sum, diff;
    XQMatrix_Add(&sum, &m, &s);
    XQMatrix_Subtract(&diff, &sum, &s);
    ExpectNear(diff, m, 1e-6f);
    // The rotation product keeps a's row 3.
    XQMATRIX rot;
    XQMatrix_MultiplyRotation(&rot, &m, &inv);
    EXPECT_EQ(rot.m[3][0], 5.0f);
    EXPECT_NEAR(rot.m[0][0], 1.0f, 1e-5f);
}

TEST(Matrix, SingularInverseLeavesIdentity) {
    XQMATRIX m{{{1, 2, 3, 0}, {2, 4, 6, 0}, {0, 1, 0, 0}, {9, 8, 7, 1}}};
    XQMATRIX out;
    EXPECT_EQ(XQMatrix_Invert3x3(&out, &m), 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(out.m[i][j], i == j ? 1.0f : 0.0f);
    EXPECT_EQ(out.m[3][0], 9.0f);
    EXPECT_EQ(XQMatrix_InvertAffine(&out, &m), 0);
    EXPECT_EQ(out.m[3][2], 7.0f);
}

TEST(Matrix, OrthonormalTest) {
    XQMATRIX id = Identity();
    EXPECT_EQ(XQMatrix_IsOrthonormal(&id, 0, 0), 1);
    XQMATRIX parallel{{{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}};
    EXPECT_EQ(XQMatrix_IsOrthonormal(&parallel, 1e-3f, 1e-3f), 0);
    XQMATRIX projective = id;
    projective.m[2][3] = 1e-9f;
    EXPECT_EQ(XQMatrix_IsOrthonormal(&projective, 1, 1), 0);
    XQMATRIX stretched = id;
    stretched.m[1][1] = 1.01f;
    EXPECT_EQ(XQMatrix_IsOrthonormal(&stretched, 1e-3f, 1e-3f), 0);
    EXPECT_EQ(XQMatrix_IsOrthonormal(&stretched, 0.02f, 1e-3f), 1);
}

}  // namespace
