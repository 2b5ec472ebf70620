#include "engine/base/math/quaternion.h"

#include <bit>
#include <cmath>

#include "engine/base/math/fast_math.h"

namespace {

constexpr float kInvPi = 0.31830988618f;     // radians of a half angle to quarter turns
constexpr float kTwoOverPi = 0.63661977236f; // radians of a full angle to quarter turns
constexpr float kTwoPi = 6.28318530718f;

inline float Dot4(const XQQUATERNION& a, const XQQUATERNION& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float Dot4(const XQVECTOR4& a, const XQVECTOR4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

inline XQQUATERNION Scale(const XQQUATERNION& q, float s) { return XQQUATERNION{q.x * s, q.y * s, q.z * s, q.w * s}; }
inline XQQUATERNION Negate(const XQQUATERNION& q) { return XQQUATERNION{-q.x, -q.y, -q.z, -q.w}; }

inline XQQUATERNION Normalise(const XQQUATERNION& q) { return Scale(q, 1.0f / std::sqrt(Dot4(q, q))); }

// (x, y, z) scaled to length s, w lane 0; zero when the vector part is zero.
inline XQVECTOR4 AxisTimes(float x, float y, float z, float s) {
    const float len2 = x * x + y * y + z * z;
    if (len2 == 0.0f) return XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
    const float k = s / std::sqrt(len2);
    return XQVECTOR4{x * k, y * k, z * k, 0.0f};
}

// Sine and cosine of an angle given in radians of a half angle (angle / 2).
inline float HalfSinCos(float angle, float* cosine) { return XQMath_SinCosQuarterTurns(angle * kInvPi, cosine); }

inline float ACosRadians(float x) { return XQMath_ACosTurns(x) * kTwoPi; }

// Logarithm of a relative rotation taken the shorter way.
XQVECTOR4 ShortLog(XQQUATERNION r) {
    if (r.w < 0.0f) r = Negate(r);
    return XQMath_QuaternionLog(r);
}

// The fast slerp on values: the weight polynomial corrects linear interpolation towards the arc.
XQQUATERNION Slerp(const XQQUATERNION& p, XQQUATERNION& q, float t) {
    float d = Dot4(p, q);
    if (d < 0.0f) {
        q = Negate(q);
        d = -d;
    }
    const float poly = ((((0.922362f * t - 2.305905f) * t + 2.8912253f) * t - 2.030933f) * t + 0.5227405f) * t +
                       0.0002550583f;
    const float weight = t + poly * (1.0f - d);
    const XQQUATERNION r{p.x + weight * (q.x - p.x), p.y + weight * (q.y - p.y), p.z + weight * (q.z - p.z),
                         p.w + weight * (q.w - p.w)};
    return Normalise(r);
}

// Smallest-three selection: the code of the largest component (0 w, 1 x, 2 y, 3 z), ties going
// to the earlier of w, x, y, z, and the three others in cyclic order after it, negated when the
// largest is negative so that it can be rebuilt as the positive root.
int SmallestThree(const XQQUATERNION& q, float others[3]) {
    const float c[4] = {q.w, q.x, q.y, q.z};
    int code = 1;
    if (!(std::fabs(q.x) > std::fabs(q.w))) code = 0;
    if (std::fabs(q.y) > std::fabs(c[code])) code = 2;
    if (std::fabs(q.z) > std::fabs(c[code])) code = 3;
    const float sign = c[code] < 0.0f ? -1.0f : 1.0f;
    for (int i = 0; i < 3; ++i) others[i] = c[(code + 1 + i) & 3] * sign;
    return code;
}

// Puts the largest component back in its place.
XQQUATERNION Rebuild(int code, float a, float b, float c, float largest) {
    float v[4];
    v[code] = largest;
    v[(code + 1) & 3] = a;
    v[(code + 2) & 3] = b;
    v[(code + 3) & 3] = c;
    return XQQUATERNION{v[1], v[2], v[3], v[0]};
}

// Value of a float lane read from outside: finite and within [-1, 1].
inline float UnitLane(float v) {
    if (!(v >= -1.0f)) return v != v ? 0.0f : -1.0f;
    return v > 1.0f ? 1.0f : v;
}

inline int32_t RoundClamp(float v, int32_t low, int32_t high) {
    const float r = std::nearbyint(v);
    if (!(r >= static_cast<float>(low))) return r != r ? 0 : low;
    if (r > static_cast<float>(high)) return high;
    return static_cast<int32_t>(r);
}

}  // namespace

// ---- construction and conversion -----------------------------------------------------------

XQQUATERNION XQMath_QuaternionFromAxisAngle(const XQVECTOR4& axis, float angle) {
    float c;
    const float s = HalfSinCos(angle, &c);
    return XQQUATERNION{axis.x * s, axis.y * s, axis.z * s, c};
}

XQQUATERNION XQMath_QuaternionFromMatrix(const XQMATRIX& matrix) {
    const auto& m = matrix.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    enum { W, X, Y, Z } which;
    if (m[2][2] < trace && m[1][1] < trace && m[0][0] < trace)
        which = W;
    else if (m[2][2] < trace)
        which = m[1][1] < trace ? X : (m[1][1] > m[0][0] ? Y : X);
    else if (m[2][2] > m[1][1])
        which = m[2][2] > m[0][0] ? Z : X;
    else
        which = m[1][1] > m[0][0] ? Y : X;
    float e;
    switch (which) {
        case W: e = trace + 1.0f; break;
        case X: e = m[0][0] - m[1][1] - m[2][2] + 1.0f; break;
        case Y: e = m[1][1] - m[2][2] - m[0][0] + 1.0f; break;
        default: e = m[2][2] - m[0][0] - m[1][1] + 1.0f; break;
    }
    const float s = e == 0.0f ? 0.0f : 0.5f / std::sqrt(e);
    switch (which) {
        case W: return XQQUATERNION{(m[1][2] - m[2][1]) * s, (m[2][0] - m[0][2]) * s, (m[0][1] - m[1][0]) * s, e * s};
        case X: return XQQUATERNION{e * s, (m[1][0] + m[0][1]) * s, (m[2][0] + m[0][2]) * s, (m[1][2] - m[2][1]) * s};
        case Y: return XQQUATERNION{(m[1][0] + m[0][1]) * s, e * s, (m[2][1] + m[1][2]) * s, (m[2][0] - m[0][2]) * s};
        default: return XQQUATERNION{(m[2][0] + m[0][2]) * s, (m[2][1] + m[1][2]) * s, e * s, (m[0][1] - m[1][0]) * s};
    }
}

XQQUATERNION XQMath_QuaternionFromScaledMatrix(const XQMATRIX& matrix) {
    const auto& m = matrix.m;
    float sum = 0.0f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) sum += m[r][c] * m[r][c];
    const float k2 = sum / 3.0f;
    const float o = k2 == 0.0f ? 0.0f : 1.0f / std::sqrt(k2);
    const float k = o * k2;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    enum { W, X, Y, Z } which;
    if (m[2][2] < trace) {
        if (m[1][1] < trace)
            which = m[0][0] < trace ? W : X;
        else
            which = m[0][0] < m[1][1] ? Y : X;
    } else if (m[1][1] < m[2][2]) {
        which = m[0][0] < m[2][2] ? Z : X;
    } else {
        which = m[0][0] < m[1][1] ? Y : X;
    }
    float u;
    switch (which) {
        case W: u = (trace + k) * o; break;
        case X: u = (m[0][0] - m[1][1] - m[2][2] + k) * o; break;
        case Y: u = (m[1][1] - m[2][2] - m[0][0] + k) * o; break;
        default: u = (m[2][2] - m[0][0] - m[1][1] + k) * o; break;
    }
    const float v = u == 0.0f ? 0.0f : 0.5f / std::sqrt(u);
    const float f = v * o;
    switch (which) {
        case W: return XQQUATERNION{(m[1][2] - m[2][1]) * f, (m[2][0] - m[0][2]) * f, (m[0][1] - m[1][0]) * f, v * u};
        case X: return XQQUATERNION{v * u, (m[1][0] + m[0][1]) * f, (m[2][0] + m[0][2]) * f, (m[1][2] - m[2][1]) * f};
        case Y: return XQQUATERNION{(m[1][0] + m[0][1]) * f, v * u, (m[2][1] + m[1][2]) * f, (m[2][0] - m[0][2]) * f};
        default: return XQQUATERNION{(m[2][0] + m[0][2]) * f, (m[2][1] + m[1][2]) * f, v * u, (m[0][1] - m[1][0]) * f};
    }
}

XQQUATERNION XQMath_QuaternionFromTo(const XQVECTOR4& a, const XQVECTOR4& b) {
    const XQQUATERNION r{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, Dot4(a, b)};
    XQQUATERNION n = Normalise(r);
    n.w += 1.0f;
    return Normalise(n);
}

XQQUATERNION XQMath_QuaternionFromUnitVectors(const XQVECTOR4& a, const XQVECTOR4& b) {
    return Normalise(
        XQQUATERNION{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1.0f + Dot4(a, b)});
}

void XQMath_QuaternionToMatrix(const XQQUATERNION& q, XQMATRIX* out) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    *out = XQMATRIX{{{1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + z * w), 2.0f * (x * z - y * w), 0.0f},
                     {2.0f * (x * y - z * w), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + x * w), 0.0f},
                     {2.0f * (x * z + y * w), 2.0f * (y * z - x * w), 1.0f - 2.0f * (x * x + y * y), 0.0f},
                     {0.0f, 0.0f, 0.0f, 1.0f}}};
}

void XQMath_QuaternionToAxisAngle16(const XQQUATERNION& q, XQVECTOR4* axis, int32_t* angle) {
    const float len2 = q.x * q.x + q.y * q.y + q.z * q.z;
    if (len2 > 0.0f) {
        const float k = 1.0f / std::sqrt(len2);
        *axis = XQVECTOR4{q.x * k, q.y * k, q.z * k, 0.0f};
        *angle = static_cast<int32_t>(XQMath_ACosTurns(q.w) * 131072.0f);
    } else {
        *axis = XQVECTOR4{1.0f, 0.0f, 0.0f, 0.0f};
        *angle = 0;
    }
}

XQVECTOR4 XQMath_QuaternionLog(const XQQUATERNION& q) { return AxisTimes(q.x, q.y, q.z, ACosRadians(q.w)); }

XQQUATERNION XQMath_QuaternionExp(const XQVECTOR4& v) {
    const float theta2 = Dot4(v, v);
    if (theta2 == 0.0f) return XQQUATERNION{0.0f, 0.0f, 0.0f, 1.0f};
    const float theta = std::sqrt(theta2);
    float c;
    const float s = XQMath_SinCosQuarterTurns(theta * kTwoOverPi, &c) / theta;
    return XQQUATERNION{v.x * s, v.y * s, v.z * s, c};
}

// ---- composition and rotation ----------------------------------------------------------------

XQQUATERNION XQMath_QuaternionMultiplyWithMatrices(const XQQUATERNION& a, const XQQUATERNION& b, XQMATRIX* rightMatrix,
                                                   XQMATRIX* leftMatrix) {
    if (rightMatrix != nullptr)
        *rightMatrix = XQMATRIX{{{b.w, b.z, -b.y, b.x}, {-b.z, b.w, b.x, b.y}, {b.y, -b.x, b.w, b.z},
                                 {-b.x, -b.y, -b.z, b.w}}};
    if (leftMatrix != nullptr)
        *leftMatrix = XQMATRIX{{{a.w, -a.z, a.y, a.x}, {a.z, a.w, -a.x, a.y}, {-a.y, a.x, a.w, a.z},
                                {-a.x, -a.y, -a.z, a.w}}};
    return XQMath_QuaternionMultiply(a, b);
}

XQVECTOR4 XQMath_QuaternionRotateWithJacobians(const XQQUATERNION& q, const XQVECTOR4& v, XQMATRIX* jacobianQ,
                                               XQMATRIX* jacobianV) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    const float uu = x * x + y * y + z * z;
    const float uv = x * v.x + y * v.y + z * v.z;
    const float cx = y * v.z - z * v.y, cy = z * v.x - x * v.z, cz = x * v.y - y * v.x;  // u x v
    const float a = w * w - uu;
    const XQVECTOR4 result{a * v.x + 2.0f * uv * x + 2.0f * w * cx, a * v.y + 2.0f * uv * y + 2.0f * w * cy,
                           a * v.z + 2.0f * uv * z + 2.0f * w * cz, v.w};
    if (jacobianQ != nullptr) {
        const float u[3] = {x, y, z};
        const float vv[3] = {v.x, v.y, v.z};
        XQMATRIX& j = *jacobianQ;
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                // d/du_k of a v_i + 2 (u.v) u_i + 2w (u x v)_i; (e_k x v)_i = eps(i, k, m) v_m.
                float d = -2.0f * u[k] * vv[i] + 2.0f * vv[k] * u[i] + (i == k ? 2.0f * uv : 0.0f);
                const int next = (k + 1) % 3, prev = (k + 2) % 3;
                if (i == next) d += -2.0f * w * vv[prev];
                if (i == prev) d += 2.0f * w * vv[next];
                j.m[i][k] = d;
            }
        }
        j.m[0][3] = 2.0f * w * v.x + 2.0f * cx;
        j.m[1][3] = 2.0f * w * v.y + 2.0f * cy;
        j.m[2][3] = 2.0f * w * v.z + 2.0f * cz;
        j.m[3][0] = j.m[3][1] = j.m[3][2] = j.m[3][3] = 0.0f;
    }
    if (jacobianV != nullptr) {
        const float extra = w * w + uu - 1.0f;  // |q|^2 - 1
        *jacobianV = XQMATRIX{{{1.0f - 2.0f * (y * y + z * z) + extra, 2.0f * (x * y - z * w), 2.0f * (x * z + y * w), 0.0f},
                               {2.0f * (x * y + z * w), 1.0f - 2.0f * (x * x + z * z) + extra, 2.0f * (y * z - x * w), 0.0f},
                               {2.0f * (x * z - y * w), 2.0f * (y * z + x * w), 1.0f - 2.0f * (x * x + y * y) + extra, 0.0f},
                               {0.0f, 0.0f, 0.0f, 0.0f}}};
    }
    return result;
}

XQQUATERNION XQMath_RotateAroundX(const XQQUATERNION& q, float angle) {
    float c;
    const float s = HalfSinCos(angle, &c);
    return XQMath_QuaternionMultiply(XQQUATERNION{s, 0.0f, 0.0f, c}, q);
}

XQQUATERNION XQMath_RotateAroundY(const XQQUATERNION& q, float angle) {
    float c;
    const float s = HalfSinCos(angle, &c);
    return XQMath_QuaternionMultiply(XQQUATERNION{0.0f, s, 0.0f, c}, q);
}

XQQUATERNION XQMath_RotateAroundZ(const XQQUATERNION& q, float angle) {
    float c;
    const float s = HalfSinCos(angle, &c);
    return XQMath_QuaternionMultiply(XQQUATERNION{0.0f, 0.0f, s, c}, q);
}

void XQMath_QuaternionClampAngle(XQQUATERNION* out, const XQQUATERNION& q, float maxAngle) {
    float c;
    const float s = HalfSinCos(maxAngle, &c);
    if (c > q.w) {
        const XQVECTOR4 axis = AxisTimes(q.x, q.y, q.z, s);
        *out = XQQUATERNION{axis.x, axis.y, axis.z, c};
    } else {
        *out = q;
    }
}

// ---- velocity and swing-twist ----------------------------------------------------------------

XQQUATERNION XQMath_QuaternionIntegrate(const XQQUATERNION& q, const XQVECTOR4& angularVelocity, float dt) {
    const float h = dt * 0.5f;
    const XQVECTOR4 half{angularVelocity.x * h, angularVelocity.y * h, angularVelocity.z * h, angularVelocity.w * h};
    return Normalise(XQMath_QuaternionMultiply(XQMath_QuaternionExp(half), q));
}

XQVECTOR4 XQMath_QuaternionAngularVelocity(const XQQUATERNION& from, const XQQUATERNION& to, float factor) {
    XQQUATERNION r = XQMath_QuaternionMultiply(to, XQMath_QuaternionConjugate(from));
    if (r.w < 0.0f) r = Negate(r);
    return AxisTimes(r.x, r.y, r.z, 2.0f * ACosRadians(r.w) * factor);
}

namespace {
float TwistComponent(const XQQUATERNION& q, const XQVECTOR4& axis) {
    const float d = q.x * axis.x + q.y * axis.y + q.z * axis.z;
    const float len2 = q.w * q.w + d * d;
    // A half-turn swing has no twist part: it is the identity.
    if (len2 == 0.0f) return 0.0f;
    const float m = d / std::sqrt(len2);
    return q.w < 0.0f ? -m : m;
}
}  // namespace

void XQMath_QuaternionTwist(XQQUATERNION* out, const XQQUATERNION& q, const XQVECTOR4& axis) {
    const float m = TwistComponent(q, axis);
    const float w2 = 1.0f - m * m;
    *out = XQQUATERNION{axis.x * m, axis.y * m, axis.z * m, std::sqrt(w2 > 0.0f ? w2 : 0.0f)};
}

float XQMath_QuaternionTwistAngle(const XQQUATERNION& q, const XQVECTOR4& axis) {
    return 2.0f * XQMath_ASinTurns(TwistComponent(q, axis)) * kTwoPi;
}

// ---- interpolation ---------------------------------------------------------------------------

XQQUATERNION XQMath_QuaternionSlerp(const XQQUATERNION& p, XQQUATERNION* q, float t) { return Slerp(p, *q, t); }

void XQMath_QuaternionSquad(XQQUATERNION* out, const XQQUATERNION& q0, const XQQUATERNION& q1,
                            const XQQUATERNION& q2, const XQQUATERNION& q3, const float knots[4], float t) {
    const float t0 = knots[0], t1 = knots[1], t2 = knots[2], t3 = knots[3];
    const XQVECTOR4 la = ShortLog(XQMath_QuaternionMultiply(XQMath_QuaternionConjugate(q0), q1));
    const XQVECTOR4 lb = ShortLog(XQMath_QuaternionMultiply(XQMath_QuaternionConjugate(q1), q2));
    const XQVECTOR4 lc = ShortLog(XQMath_QuaternionMultiply(XQMath_QuaternionConjugate(q2), q3));
    const float k1 = 0.5f / (t2 - t0);
    const float k2 = 0.5f / (t3 - t1);
    const float a1 = (t2 - t1) * k1, b1 = (t1 - t0) * k1;
    const float a2 = (t3 - t2) * k2, b2 = (t2 - t1) * k2;
    const XQVECTOR4 e1{la.x * a1 - lb.x * b1, la.y * a1 - lb.y * b1, la.z * a1 - lb.z * b1, 0.0f};
    const XQVECTOR4 e2{lb.x * a2 - lc.x * b2, lb.y * a2 - lc.y * b2, lb.z * a2 - lc.z * b2, 0.0f};
    const XQQUATERNION s1 = XQMath_QuaternionMultiply(q1, XQMath_QuaternionExp(e1));
    XQQUATERNION s2 = XQMath_QuaternionMultiply(q2, XQMath_QuaternionExp(e2));
    XQQUATERNION end = q2;
    const XQQUATERNION a = Slerp(q1, end, t);
    XQQUATERNION b = Slerp(s1, s2, t);
    *out = Slerp(a, b, 2.0f * t * (1.0f - t));
}

// ---- derivatives -----------------------------------------------------------------------------

void XQMath_QuaternionExpMultiply(XQQUATERNION* out, const XQQUATERNION& q, const XQVECTOR4& v, XQMATRIX* jacobian) {
    const float theta2 = v.x * v.x + v.y * v.y + v.z * v.z;
    float sinc, cosine, k;  // sin t / t, cos t, (cos t - sin t / t) / t^2
    if (theta2 < 0.00001f) {
        sinc = 1.0f - theta2 / 6.0f;
        cosine = 1.0f;
        k = -1.0f / 3.0f + theta2 / 30.0f;
    } else {
        const float theta = std::sqrt(theta2);
        sinc = XQMath_SinCosQuarterTurns(theta * kTwoOverPi, &cosine) / theta;
        k = (cosine - sinc) / theta2;
    }
    const XQQUATERNION e{v.x * sinc, v.y * sinc, v.z * sinc, cosine};
    *out = XQMath_QuaternionMultiply(q, e);
    if (jacobian == nullptr) return;
    // d e / d v: rows e.x, e.y, e.z, e.w; columns v.x, v.y, v.z.
    const float vv[3] = {v.x, v.y, v.z};
    float de[4][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) de[i][j] = (i == j ? sinc : 0.0f) + vv[i] * vv[j] * k;
    for (int j = 0; j < 3; ++j) de[3][j] = -sinc * vv[j];
    // q (x) e = L(q) e.
    const float left[4][4] = {{q.w, -q.z, q.y, q.x}, {q.z, q.w, -q.x, q.y}, {-q.y, q.x, q.w, q.z},
                              {-q.x, -q.y, -q.z, q.w}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            jacobian->m[r][c] = left[r][0] * de[0][c] + left[r][1] * de[1][c] + left[r][2] * de[2][c] +
                                left[r][3] * de[3][c];
        jacobian->m[r][3] = 0.0f;
    }
}

// ---- storage formats -------------------------------------------------------------------------

void XQMath_QuaternionPackFloats(const XQQUATERNION& q, uint32_t out[3]) {
    float others[3];
    const uint32_t code = static_cast<uint32_t>(SmallestThree(q, others));
    out[0] = std::bit_cast<uint32_t>(others[0]) | ((code >> 1) << 30);
    out[1] = std::bit_cast<uint32_t>(others[1]) | ((code & 1) << 30);
    out[2] = std::bit_cast<uint32_t>(others[2]);
}

XQQUATERNION XQMath_QuaternionUnpackFloats(const uint32_t in[3]) {
    const int code = static_cast<int>(((in[0] >> 30) & 1) << 1 | ((in[1] >> 30) & 1));
    const float a = UnitLane(std::bit_cast<float>(in[0] & ~(1u << 30)));
    const float b = UnitLane(std::bit_cast<float>(in[1] & ~(1u << 30)));
    const float c = UnitLane(std::bit_cast<float>(in[2]));
    const float rest = 1.0f - (a * a + b * b + c * c);
    return Rebuild(code, a, b, c, std::sqrt(rest > 0.0f ? rest : 0.0f));
}

void XQMath_QuaternionPack32(const XQQUATERNION& q, uint32_t* out) {
    float others[3];
    const uint32_t code = static_cast<uint32_t>(SmallestThree(q, others));
    uint32_t word = code << 30;
    for (int i = 0; i < 3; ++i)
        word |= (static_cast<uint32_t>(RoundClamp(others[i] * 712.34784f, -512, 511)) & 0x3FFu) << (10 * i);
    *out = word;
}

XQQUATERNION XQMath_QuaternionUnpack32(uint32_t in) {
    int32_t raw[3];
    for (int i = 0; i < 3; ++i) raw[i] = static_cast<int32_t>((in >> (10 * i)) << 22) >> 22;
    constexpr float kStep = 0.00140380859375f;  // 0.71875 / 512
    const float sum = static_cast<float>(raw[0] * raw[0] + raw[1] * raw[1] + raw[2] * raw[2]);
    const float rest = 1.0f - sum * (kStep * kStep);
    return Rebuild(static_cast<int>(in >> 30), static_cast<float>(raw[0]) * kStep, static_cast<float>(raw[1]) * kStep,
                   static_cast<float>(raw[2]) * kStep, std::sqrt(rest > 0.0f ? rest : 0.0f));
}

void XQMath_QuaternionPack16x3(const XQQUATERNION& q, int16_t out[3]) {
    const XQQUATERNION p = q.w < 0.0f ? Negate(q) : q;
    // A component that rounds to 32,768 saturates: wrapping would flip its sign.
    out[0] = static_cast<int16_t>(RoundClamp(p.x * 32768.0f, -32768, 32767));
    out[1] = static_cast<int16_t>(RoundClamp(p.y * 32768.0f, -32768, 32767));
    out[2] = static_cast<int16_t>(RoundClamp(p.z * 32768.0f, -32768, 32767));
}

XQQUATERNION XQMath_QuaternionUnpack16x3(const int16_t in[3]) {
    const float x = in[0] / 32768.0f, y = in[1] / 32768.0f, z = in[2] / 32768.0f;
    const float rest = 1.0f - x * x - y * y - z * z;
    return XQQUATERNION{x, y, z, std::sqrt(rest > 0.0f ? rest : 0.0f)};
}
