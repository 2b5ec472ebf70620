#pragma once
// 4x4 float matrices used with row vectors: a point transforms as v' = v * M; rows 0-2 hold the
// transformed axes, row 3 the translation, and column 3 is (0, 0, 0, 1) for affine matrices.
// Angles are 16-bit angles (65,536 units to the turn).

#include <cstdint>

struct alignas(16) XQMATRIX {
    float m[4][4];
};

struct XQVECTOR3F {
    float x, y, z;
};

void XQMatrix_Add(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b);
void XQMatrix_Subtract(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b);
// Affine product: column 3 of a is taken as (0, 0, 0, 1).
void XQMatrix_Multiply(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b);
void XQMatrix_Multiply4x4(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b);
// out[i] = in[i] * m (affine product) for count matrices.
void XQMatrix_TransformArray(XQMATRIX* out, const XQMATRIX* in, const XQMATRIX* m, int32_t count);
// Rows 0-2 become the 3x3 product; a's column 3 and row 3 are kept.
void XQMatrix_MultiplyRotation(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b);
// 1, or 0 when |determinant| <= 1e-23 (the 3x3 part then becomes the identity). Works in place.
int XQMatrix_Invert3x3(XQMATRIX* out, const XQMATRIX* m);
int XQMatrix_InvertAffine(XQMATRIX* out, const XQMATRIX* m);
void XQMatrix_InvertOrthonormal(XQMATRIX* out, const XQMATRIX* m);
int XQMatrix_IsOrthonormal(const XQMATRIX* m, float lengthTolerance, float orthogonalityTolerance);

void XQMatrix_InitRotationAxis(XQMATRIX* out, const XQVECTOR3F* axis, int32_t angle);
void XQMatrix_InitRotationAxisSinCos(XQMATRIX* out, const XQVECTOR3F* axis, float sine, float cosine);
void XQMatrix_InitRotationY(XQMATRIX* out, int32_t angle);
void XQMatrix_InitRotationZ(XQMATRIX* out, int32_t angle);
// M = Rz(c) * Ry(b) * Rx(a).
void XQMatrix_InitRotationEuler(XQMATRIX* out, int32_t a, int32_t b, int32_t c);
// M = M * R (post-rotation, all four rows).
void XQMatrix_RotateX(XQMATRIX* m, int32_t angle);
void XQMatrix_RotateY(XQMATRIX* m, int32_t angle);
void XQMatrix_RotateZ(XQMATRIX* m, int32_t angle);
void XQMatrix_RotateXYZ(XQMATRIX* m, int32_t a, int32_t b, int32_t c);
void XQMatrix_RotateZYX(XQMATRIX* m, int32_t a, int32_t b, int32_t c);
// M = R * M on the 3x3 part.
void XQMatrix_PreRotateX(XQMATRIX* m, int32_t angle);
void XQMatrix_PreRotateY(XQMATRIX* m, int32_t angle);
void XQMatrix_PreRotateZ(XQMATRIX* m, int32_t angle);
