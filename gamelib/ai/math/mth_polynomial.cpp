#include "gamelib/ai/math/mth_polynomial.h"

#include <cmath>

#include "engine/base/math/fast_math.h"

namespace {

constexpr float kEpsilon = 1.1920929e-7f;  // 2^-23
constexpr float kLargest = 3.4028235e38f;
constexpr float kTwoPi = 6.2831853f;

float CubeRoot(float x) { return XQMath_PowApprox(x, 0.33333334f); }

// Sine and cosine of an angle in radians, through the quarter-turn sine-cosine.
float SinCos(float radians, float* cosine) { return XQMath_SinCosQuarterTurns(radians * 0.63661977f, cosine); }

MTH_COMPLEX Add(MTH_COMPLEX a, MTH_COMPLEX b) { return {a.re + b.re, a.im + b.im}; }
MTH_COMPLEX Sub(MTH_COMPLEX a, MTH_COMPLEX b) { return {a.re - b.re, a.im - b.im}; }
MTH_COMPLEX Mul(MTH_COMPLEX a, MTH_COMPLEX b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
MTH_COMPLEX Scale(MTH_COMPLEX a, float s) { return {a.re * s, a.im * s}; }

// Smith's division: divides by the larger of the divisor's parts first.
MTH_COMPLEX Div(MTH_COMPLEX a, MTH_COMPLEX b) {
    if (std::fabs(b.re) >= std::fabs(b.im)) {
        const float r = b.im / b.re;
        const float den = b.re + r * b.im;
        return {(a.re + r * a.im) / den, (a.im - r * a.re) / den};
    }
    const float r = b.re / b.im;
    const float den = b.im + r * b.re;
    return {(a.re * r + a.im) / den, (a.im * r - a.re) / den};
}

void Put(MTH_COMPLEX_ROOT* slot, MTH_COMPLEX z) { *slot = MTH_COMPLEX_ROOT{z.re, z.im, {0.0f, 0.0f}}; }

// Safeguarded Newton on a polynomial P with derivative D (see MTH_PolishCubicRoot).
template <class P, class D>
float Polish(P p, D dp, float x0) {
    float h = p(x0);
    if (std::fabs(h) <= 1e-4f) return x0;
    float positive = h >= 0.0f ? x0 : kLargest;
    float negative = h >= 0.0f ? -kLargest : x0;
    auto record = [&](float x, float value) {
        if (value >= 0.0f) {
            positive = x;
        } else {
            negative = x;
        }
    };
    float m = x0;
    int steps = 0;
    for (;;) {
        const float r = m - h / dp(m);
        const float pr = p(r);
        ++steps;
        record(r, pr);
        if (std::fabs(pr) < std::fabs(h)) {
            m = r;
            h = pr;
        } else {
            if (positive == kLargest || negative == -kLargest) return m;
            float previous = r;
            for (;;) {
                const float mid = 0.5f * (positive + negative);
                if (mid == previous) return m;
                const float pm = p(mid);
                ++steps;
                record(mid, pm);
                if (std::fabs(pm) < std::fabs(h)) {
                    m = mid;
                    h = pm;
                    break;
                }
                previous = mid;
                if (steps >= 32) break;
            }
        }
        if (std::fabs(h) <= 1e-4f || steps >= 32) return m;
    }
}

}  // namespace

int32_t MTH_SolveQuadratic(float a, float b, float c, float* out) {
    if (a != 0.0f) {
        const float disc = b * b - 4.0f * a * c;
        if (disc > 0.0f) {
            const float root = std::sqrt(disc);
            const float q = b >= 0.0f ? -0.5f * (b + root) : -0.5f * (b - root);
            out[0] = q / a;
            out[1] = c / q;
            return 2;
        }
        if (disc == 0.0f) {
            out[0] = -b / (2.0f * a);
            return 1;
        }
        return 0;
    }
    if (b != 0.0f) {
        out[0] = -c / b;
        return 1;
    }
    return 0;
}

float MTH_PolishCubicRoot(float a, float b, float c, float d, float x0) {
    return Polish([=](float x) { return ((a * x + b) * x + c) * x + d; },
                  [=](float x) { return (3.0f * a * x + 2.0f * b) * x + c; }, x0);
}

float MTH_PolishQuarticRoot(float a, float b, float c, float d, float e, float x0) {
    return Polish([=](float x) { return (((a * x + b) * x + c) * x + d) * x + e; },
                  [=](float x) { return ((4.0f * a * x + 3.0f * b) * x + 2.0f * c) * x + d; }, x0);
}

int32_t MTH_SolveCubic(float a, float b, float c, float d, float* out) {
    if (std::fabs(a) < 1e-5f) return MTH_SolveQuadratic(b, c, d, out);
    if (std::fabs(d) < 1e-5f) {
        const int32_t n = MTH_SolveQuadratic(a, b, c, out);
        out[n] = 0.0f;
        return n + 1;
    }
    auto polish = [=](float x) { return MTH_PolishCubicRoot(a, b, c, d, x); };
    const float g = b / (3.0f * a);
    const float h = c / (3.0f * a) - g * g;
    const float f = g * g * g - g * c / (2.0f * a) + d / (2.0f * a);
    const float disc = h * h * h + f * f;
    if (disc > kEpsilon) {
        const float root = std::sqrt(disc);
        const float m = f >= 0.0f ? -CubeRoot(root + f) : CubeRoot(root - f);
        const float y = m == 0.0f ? m : m - h / m;
        out[0] = polish(y - g);
        return 1;
    }
    if (disc >= -kEpsilon) {
        const float o = f >= 0.0f ? -CubeRoot(f) : CubeRoot(-f);
        out[0] = polish(2.0f * o - g);
        out[1] = polish(-o - g);
        out[2] = out[1];
        return 3;
    }
    float cosine;
    const float sine = SinCos(XQMath_ATan2(std::sqrt(-disc), -f) / 3.0f, &cosine);
    const float r = std::sqrt(-h);
    const float root3 = 1.7320508f;
    out[0] = polish(2.0f * r * cosine - g);
    out[1] = polish(-g - r * (cosine + root3 * sine));
    out[2] = polish(-g - r * (cosine - root3 * sine));
    return 3;
}

int32_t MTH_SolveCubicComplex(float a, float b, float c, float d, MTH_COMPLEX_ROOT* out) {
    if (std::fabs(a) < 1e-5f) return MTH_SolveComplexQuadratic({b, 0.0f}, {c, 0.0f}, {d, 0.0f}, out);
    if (std::fabs(d) < 1e-5f) {
        const int32_t n = MTH_SolveComplexQuadratic({a, 0.0f}, {b, 0.0f}, {c, 0.0f}, out);
        Put(&out[n], {0.0f, 0.0f});
        return n + 1;
    }
    auto polish = [=](float x) { return MTH_PolishCubicRoot(a, b, c, d, x); };
    const float e = b / (3.0f * a);
    const float f = c / (3.0f * a);
    const float g = e * e * e - 1.5f * e * f + d / (2.0f * a);
    const float h = e * e - f;
    const float l = h * h * h;
    if (g * g >= l) {
        float m = CubeRoot(std::sqrt(g * g - l) + std::fabs(g));
        if (g >= 0.0f) m = -m;
        const float k = m == 0.0f ? 0.0f : h / m;
        Put(&out[0], {polish(m + k - e), 0.0f});
        const float re = -0.5f * m - 0.5f * k - e;
        const float im = 0.8660254f * (m - k);
        Put(&out[1], {re, im});
        Put(&out[2], {re, -im});
        return 3;
    }
    const float theta = XQMath_ACosTurns(g / std::sqrt(l)) * kTwoPi;
    const float scale = -2.0f * std::sqrt(h);
    const float deltas[3] = {0.0f, 2.0943952f, -2.0943952f};
    for (int i = 0; i < 3; ++i) {
        float cosine;
        SinCos(theta / 3.0f + deltas[i], &cosine);
        Put(&out[i], {polish(scale * cosine - e), 0.0f});
    }
    return 3;
}

int32_t MTH_SolveQuartic(float a, float b, float c, float d, float e, float* out) {
    if (std::fabs(a) < 1e-5f) return MTH_SolveCubic(b, c, d, e, out);
    if (std::fabs(e) < 1e-5f) {
        const int32_t n = MTH_SolveCubic(a, b, c, d, out);
        out[n] = 0.0f;
        return n + 1;
    }
    auto polish = [=](float x) { return MTH_PolishQuarticRoot(a, b, c, d, e, x); };
    const float f = b / (4.0f * a);
    const float ca = c / a;
    const float da = d / a;
    const float p = ca - 6.0f * f * f;
    const float q = 8.0f * f * f * f - 2.0f * f * ca + da;
    const float r = (ca - 3.0f * f * f) * f * f - f * da + e / a;
    int32_t count = 0;
    if (std::fabs(q) >= kEpsilon) {
        MTH_COMPLEX_ROOT z[3];
        const int32_t n = MTH_SolveCubicComplex(1.0f, 0.5f * p, (p * p - 4.0f * r) / 16.0f, -q * q / 64.0f, z);
        MTH_COMPLEX kept[2];
        int32_t found = 0;
        for (int32_t i = n; i-- > 0 && found < 2;) {
            const MTH_COMPLEX zi{z[i].re, z[i].im};
            if (MTH_ComplexAbs(zi) != 0.0f) kept[found++] = zi;
        }
        if (found < 2) return 0;
        MTH_COMPLEX s1, s2;
        MTH_ComplexSqrt(kept[0], &s1);
        MTH_ComplexSqrt(kept[1], &s2);
        const MTH_COMPLEX s3 = Div({-q, 0.0f}, Scale(Mul(s1, s2), 8.0f));
        const MTH_COMPLEX candidates[4] = {Add(Add(s1, s2), s3), Sub(Sub(s1, s2), s3), Sub(Sub(s2, s1), s3),
                                           Add(Sub(Scale(s1, -1.0f), s2), s3)};
        for (const MTH_COMPLEX& y : candidates) {
            if (std::fabs(y.im) < kEpsilon) out[count++] = polish(y.re - f);
        }
        return count;
    }
    MTH_COMPLEX_ROOT w[2];
    const int32_t n = MTH_SolveComplexQuadratic({1.0f, 0.0f}, {p, 0.0f}, {r, 0.0f}, w);
    for (int32_t i = 0; i < n; ++i) {
        MTH_COMPLEX s;
        MTH_ComplexSqrt({w[i].re, w[i].im}, &s);
        if (std::fabs(s.im) < kEpsilon) {
            out[count++] = polish(s.re - f);
            out[count++] = polish(-s.re - f);
        }
    }
    return count;
}

int32_t MTH_SolveComplexQuadratic(MTH_COMPLEX a, MTH_COMPLEX b, MTH_COMPLEX c, MTH_COMPLEX_ROOT* out) {
    if (MTH_ComplexAbs(a) == 0.0f) {
        if (MTH_ComplexAbs(b) == 0.0f) return 0;
        Put(&out[0], Div(Scale(c, -1.0f), b));
        return 1;
    }
    MTH_COMPLEX s;
    MTH_ComplexSqrt(Sub(Mul(b, b), Scale(Mul(a, c), 4.0f)), &s);
    if (MTH_ComplexAbs(s) != 0.0f) {
        const float alignment = b.re * s.re + b.im * s.im;  // Re(conj(b) s)
        const MTH_COMPLEX q = Scale(alignment >= 0.0f ? Add(b, s) : Sub(b, s), -0.5f);
        Put(&out[0], Div(q, a));
        Put(&out[1], Div(c, q));
    } else {
        const MTH_COMPLEX root = Div(Scale(b, -1.0f), Scale(a, 2.0f));
        Put(&out[0], root);
        Put(&out[1], root);
    }
    return 2;
}

float MTH_ComplexAbs(MTH_COMPLEX z) {
    const float x = std::fabs(z.re);
    const float y = std::fabs(z.im);
    if (x == y) return x * 1.4142135f;
    if (x > y) {
        const float t = z.im / z.re;
        return x * std::sqrt(1.0f + t * t);
    }
    const float t = z.re / z.im;
    return y * std::sqrt(1.0f + t * t);
}

MTH_COMPLEX* MTH_ComplexSqrt(MTH_COMPLEX z, MTH_COMPLEX* out) {
    const float x = std::fabs(z.re);
    const float y = std::fabs(z.im);
    float w;
    if (x == y) {
        w = std::sqrt(x) * 1.0986841f;
    } else if (x > y) {
        const float t = z.im / z.re;
        w = std::sqrt(x) * std::sqrt((1.0f + std::sqrt(1.0f + t * t)) * 0.5f);
    } else {
        const float t = z.re / z.im;
        w = std::sqrt(y) * std::sqrt((x / y + std::sqrt(1.0f + t * t)) * 0.5f);
    }
    if (w == 0.0f) {
        *out = MTH_COMPLEX{0.0f, 0.0f};
    } else if (z.re >= 0.0f) {
        *out = MTH_COMPLEX{w, z.im / (2.0f * w)};
    } else {
        *out = MTH_COMPLEX{y / (2.0f * w), z.im >= 0.0f ? w : -w};
    }
    return out;
}
