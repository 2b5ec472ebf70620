#include "engine/base/math/matrix.h"

#include <cmath>

#include "engine/base/math/fast_math.h"

namespace {

inline void SinCos(int32_t angle, float* s, float* c) {
    *s = XQMath_SinCosQuarterTurns(XQMath_Angle16ToQuarterTurns(angle), c);
}

inline void SetIdentity3x3(XQMATRIX* out) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out->m[i][j] = i == j ? 1.0f : 0.0f;
}

// Cofactor inverse of the 3x3 part into inv; returns 0 when the determinant is too small.
int Inverse3x3(const XQMATRIX* m, float inv[3][3]) {
    const float(*a)[4] = m->m;
    const float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    if (!(std::fabs(det) > 1e-23f)) return 0;
    const float r = 1.0f / det;
    inv[0][0] = c00 * r;
    inv[1][0] = c01 * r;
    inv[2][0] = c02 * r;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * r;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * r;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * r;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * r;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * r;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * r;
    return 1;
}

}  // namespace

void XQMatrix_Add(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out->m[i][j] = a->m[i][j] + b->m[i][j];
}

void XQMatrix_Subtract(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out->m[i][j] = a->m[i][j] - b->m[i][j];
}

void XQMatrix_Multiply(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b) {
    XQMATRIX r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float v = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j];
            if (i == 3) v += b->m[3][j];
            r.m[i][j] = v;
        }
    *out = r;
}

void XQMatrix_Multiply4x4(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b) {
    XQMATRIX r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] =
                a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j] + a->m[i][3] * b->m[3][j];
    *out = r;
}

void XQMatrix_TransformArray(XQMATRIX* out, const XQMATRIX* in, const XQMATRIX* m, int32_t count) {
    for (int32_t i = 0; i < count; ++i) XQMatrix_Multiply(&out[i], &in[i], m);
}

void XQMatrix_MultiplyRotation(XQMATRIX* out, const XQMATRIX* a, const XQMATRIX* b) {
    XQMATRIX r = *a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j];
    *out = r;
}

int XQMatrix_Invert3x3(XQMATRIX* out, const XQMATRIX* m) {
    float inv[3][3];
    const int ok = Inverse3x3(m, inv);
    if (out != m) *out = *m;
    if (!ok) {
        SetIdentity3x3(out);
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out->m[i][j] = inv[i][j];
    return 1;
}

int XQMatrix_InvertAffine(XQMATRIX* out, const XQMATRIX* m) {
    const float t[3] = {m->m[3][0], m->m[3][1], m->m[3][2]};
    if (!XQMatrix_Invert3x3(out, m)) return 0;  // the translation was copied with the rest
    for (int j = 0; j < 3; ++j) out->m[3][j] = -(t[0] * out->m[0][j] + t[1] * out->m[1][j] + t[2] * out->m[2][j]);
    return 1;
}

void XQMatrix_InvertOrthonormal(XQMATRIX* out, const XQMATRIX* m) {
    XQMATRIX r = *m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m->m[j][i];
    for (int j = 0; j < 3; ++j) r.m[3][j] = -(m->m[3][0] * r.m[0][j] + m->m[3][1] * r.m[1][j] + m->m[3][2] * r.m[2][j]);
    *out = r;
}

int XQMatrix_IsOrthonormal(const XQMATRIX* m, float lengthTolerance, float orthogonalityTolerance) {
    if (m->m[3][3] != 1.0f || m->m[0][3] != 0.0f || m->m[1][3] != 0.0f || m->m[2][3] != 0.0f) return 0;
    auto dot = [m](int i, int j) {
        return m->m[i][0] * m->m[j][0] + m->m[i][1] * m->m[j][1] + m->m[i][2] * m->m[j][2] + m->m[i][3] * m->m[j][3];
    };
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(std::sqrt(dot(i, i)) - 1.0f) <= lengthTolerance)) return 0;
    if (!(std::fabs(dot(0, 1)) <= orthogonalityTolerance)) return 0;
    if (!(std::fabs(dot(0, 2)) <= orthogonalityTolerance)) return 0;
    if (!(std::fabs(dot(1, 2)) <= orthogonalityTolerance)) return 0;
    return 1;
}

void XQMatrix_InitRotationAxisSinCos(XQMATRIX* out, const XQVECTOR3F* axis, float s, float c) {
    const float x = axis->x, y = axis->y, z = axis->z;
    const float t = 1.0f - c;
    float(*r)[4] = out->m;
    r[0][0] = x * x * t + c;
    r[0][1] = x * y * t + s * z;
    r[0][2] = x * z * t - s * y;
    r[0][3] = 0.0f;
    r[1][0] = x * y * t - s * z;
    r[1][1] = y * y * t + c;
    r[1][2] = y * z * t + s * x;
    r[1][3] = 0.0f;
    r[2][0] = x * z * t + s * y;
    r[2][1] = y * z * t - s * x;
    r[2][2] = z * z * t + c;
    r[2][3] = 0.0f;
    r[3][0] = r[3][1] = r[3][2] = 0.0f;
    r[3][3] = 1.0f;
}

void XQMatrix_InitRotationAxis(XQMATRIX* out, const XQVECTOR3F* axis, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    XQMatrix_InitRotationAxisSinCos(out, axis, s, c);
}

void XQMatrix_InitRotationY(XQMATRIX* out, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    *out = XQMATRIX{{{c, 0.0f, -s, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {s, 0.0f, c, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
}

void XQMatrix_InitRotationZ(XQMATRIX* out, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    *out = XQMATRIX{{{c, s, 0.0f, 0.0f}, {-s, c, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
}

void XQMatrix_InitRotationEuler(XQMATRIX* out, int32_t a, int32_t b, int32_t c) {
    // Rz(c) * Ry(b) * Rx(a) == ((Rz(c)) post-rotated by Ry(b)) post-rotated by Rx(a).
    XQMatrix_InitRotationZ(out, c);
    XQMatrix_RotateY(out, b);
    XQMatrix_RotateX(out, a);
}

void XQMatrix_RotateX(XQMATRIX* m, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    for (int i = 0; i < 4; ++i) {
        const float y = m->m[i][1], z = m->m[i][2];
        m->m[i][1] = y * c - z * s;
        m->m[i][2] = y * s + z * c;
    }
}

void XQMatrix_RotateY(XQMATRIX* m, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    for (int i = 0; i < 4; ++i) {
        const float x = m->m[i][0], z = m->m[i][2];
        m->m[i][0] = x * c + z * s;
        m->m[i][2] = z * c - x * s;
    }
}

void XQMatrix_RotateZ(XQMATRIX* m, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    for (int i = 0; i < 4; ++i) {
        const float x = m->m[i][0], y = m->m[i][1];
        m->m[i][0] = x * c - y * s;
        m->m[i][1] = x * s + y * c;
    }
}

void XQMatrix_RotateXYZ(XQMATRIX* m, int32_t a, int32_t b, int32_t c) {
    XQMatrix_RotateX(m, a);
    XQMatrix_RotateY(m, b);
    XQMatrix_RotateZ(m, c);
}

void XQMatrix_RotateZYX(XQMATRIX* m, int32_t a, int32_t b, int32_t c) {
    XQMatrix_RotateZ(m, c);
    XQMatrix_RotateY(m, b);
    XQMatrix_RotateX(m, a);
}

void XQMatrix_PreRotateX(XQMATRIX* m, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    for (int j = 0; j < 3; ++j) {
        const float r1 = m->m[1][j], r2 = m->m[2][j];
        m->m[1][j] = c * r1 + s * r2;
        m->m[2][j] = c * r2 - s * r1;
    }
}

void XQMatrix_PreRotateY(XQMATRIX* m, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    for (int j = 0; j < 3; ++j) {
        const float r0 = m->m[0][j], r2 = m->m[2][j];
        m->m[0][j] = c * r0 - s * r2;
        m->m[2][j] = s * r0 + c * r2;
    }
}

void XQMatrix_PreRotateZ(XQMATRIX* m, int32_t angle) {
    float s, c;
    SinCos(angle, &s, &c);
    for (int j = 0; j < 3; ++j) {
        const float r0 = m->m[0][j], r1 = m->m[1][j];
        m->m[0][j] = c * r0 + s * r1;
        m->m[1][j] = c * r1 - s * r0;
    }
}
