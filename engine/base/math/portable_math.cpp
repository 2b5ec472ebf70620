#include "engine/base/math/portable_math.h"

#include <bit>

inline namespace XQMATHD_NAMESPACE {

int32_t XQMathD_Error = 0;

namespace {

constexpr uint64_t kSignMask = 0x8000000000000000ull;
constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFFull;
constexpr uint64_t kHiddenBit = 0x0010000000000000ull;
constexpr uint64_t kQuietNan = 0xFFF8000000000000ull;

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kTwoOverPi = 0.6366197723675813;
constexpr double kOneOverTwoPi = 0.15915494309189535;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kLn2 = 0.6931471805599453;
constexpr double kOneOverLn2 = 1.4426950408889634;
constexpr double kLog10E = 0.4342944819032518;
constexpr double kSqrtHalf = 0.7071067811865476;
constexpr double kTanPiOver12 = 0.2679491924311227;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kTiny = 7.450580596923828e-09;
constexpr double kReductionLimit = 3.14e30;
constexpr double kExponentLimit = 1842.0;
constexpr double kPi = 3.141592653589793;

inline uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }
inline double FromBits(uint64_t b) { return std::bit_cast<double>(b); }
inline double Nan() { return FromBits(kQuietNan); }
inline int ExponentField(uint64_t b) { return static_cast<int>((b >> 52) & 0x7FF); }
inline double Abs(double x) { return FromBits(Bits(x) & ~kSignMask); }
inline bool SignBit(double x) { return (Bits(x) & kSignMask) != 0; }

inline void SetError(int32_t code) { __atomic_store_n(&XQMathD_Error, code, __ATOMIC_RELAXED); }

// Integer part (toward zero) as a double.
inline double IntegerPart(double x) {
    XQMathD_Truncate(&x, 0);
    return x;
}

// x = f * 2^e with |f| in [0.5, 1), sign kept in f; x finite and non-zero.
inline void Split(double x, double* f, int* e) {
    const int shift = XQMathD_Normalize(&x);
    const uint64_t b = Bits(x);
    *e = ExponentField(b) - 1022 + shift;
    *f = FromBits((b & ~(0x7FFull << 52)) | (1022ull << 52));
}

// The unbiased binary exponent of a finite non-zero value: x in [2^k, 2^(k+1)).
inline int BinaryExponent(double x) {
    const int shift = XQMathD_Normalize(&x);
    return ExponentField(Bits(x)) - 1023 + shift;
}

// Quadrant count modulo 4 of an integer-valued double, as an int whose low two bits match the
// two's complement count.
inline int QuadrantBits(double n) {
    double quarter = n * 0.25;
    XQMathD_Truncate(&quarter, 0);
    return static_cast<int>(n - quarter * 4.0);
}

// Cody-Waite reduction by pi/2 shared by the sine, cosine and tangent. Returns g and sets the
// quadrant bits.
double ReduceQuarterTurns(double x, int* quadrant) {
    if (x < -kReductionLimit || x > kReductionLimit) {
        double t = x * kOneOverTwoPi;
        XQMathD_Truncate(&t, 0);
        x = x + t * -kTwoPi;
    }
    const double c = x * kTwoOverPi;
    const double n = c > 0.0 ? IntegerPart(c + 0.5) : IntegerPart(c - 0.5);
    *quadrant = QuadrantBits(n);
    return x - n * 1.570796012878418 - n * 3.139164786504813e-07;
}

inline double SquareRoot(double x) { return __builtin_sqrt(x); }
inline float SquareRootF(float x) { return __builtin_sqrtf(x); }

}  // namespace

int XQMathD_Classify(double x) {
    const uint64_t b = Bits(x);
    const int exponent = ExponentField(b);
    const uint64_t fraction = b & kFractionMask;
    if (exponent == 2047) return fraction ? 2 : 1;
    if (exponent == 0 && fraction == 0) return 0;
    return -1;
}

int XQMathD_IsNan(double x) { return XQMathD_Classify(x) == 2 ? 1 : 0; }

int XQMathD_Truncate(double* value, int e) {
    uint64_t b = Bits(*value);
    const int cls = XQMathD_Classify(*value);
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return 2;
    }
    if (cls == 1) return 1;
    if (cls == 0) return 0;
    const int exponent = ExponentField(b);
    // Number of low fraction bits whose weight is below 2^-e.
    const long long clear =
        exponent == 0 ? 1074ll - e : 52ll - (static_cast<long long>(exponent) - 1023) - static_cast<long long>(e);
    if (clear <= 0) return 0;
    if (clear >= 53 || (exponent == 0 && clear >= 52)) {
        *value = 0.0;
        return -1;
    }
    const uint64_t mask = (1ull << clear) - 1;
    if ((b & mask) == 0) return 0;
    b &= ~mask;
    *value = FromBits(b);
    return -1;
}

int XQMathD_Normalize(double* value) {
    const uint64_t b = Bits(*value);
    if (ExponentField(b) != 0) return 0;
    uint64_t fraction = b & kFractionMask;
    if (fraction == 0) return 0;
    int shift = 0;
    while (fraction < (1ull << 37)) {
        fraction <<= 16;
        shift += 16;
    }
    while ((fraction & kHiddenBit) == 0) {
        fraction <<= 1;
        ++shift;
    }
    *value = FromBits((b & kSignMask) | (1ull << 52) | (fraction & kFractionMask));
    return -shift;
}

int XQMathD_Scale(double* value, int n) {
    const int cls = XQMathD_Classify(*value);
    if (cls != -1) return cls;
    const int shift = XQMathD_Normalize(value);
    const uint64_t b = Bits(*value);
    const uint64_t sign = b & kSignMask;
    const long long exponent = static_cast<long long>(ExponentField(b)) + n + shift;
    if (exponent >= 2047) {
        *value = FromBits(sign | (0x7FFull << 52));
        return 1;
    }
    if (exponent >= 1) {
        *value = FromBits(sign | (static_cast<uint64_t>(exponent) << 52) | (b & kFractionMask));
        return -1;
    }
    if (exponent >= -53) {
        const uint64_t mantissa = ((b & kFractionMask) | kHiddenBit) >> (1 - exponent);
        *value = FromBits(sign | mantissa);
        return mantissa ? -1 : 0;
    }
    *value = FromBits(sign);
    return 0;
}

int XQMathD_ExpScaled(double* value, int n) {
    const double v = *value;
    const double a = Abs(v);
    if (a > kExponentLimit) {
        *value = v >= 0.0 ? FromBits(0x7FFull << 52) : 0.0;
        return v >= 0.0 ? 1 : 0;
    }
    int k = static_cast<int>(IntegerPart(a * kOneOverLn2 + 0.5));
    const double g = a - k * 0.693145751953125 - k * 1.4286068203094173e-06;
    double r;
    if (g > -kTiny && g < kTiny) {
        r = 1.0;
    } else {
        const double w = g * g;
        const double p = ((w * 3.1555192765684645e-05 + 0.007575318015942278) * w + 0.25) * g;
        r = p / (((w * 7.510402839987004e-07 + 0.000631218943743985) * w + 0.056817302698551224) * w + 0.5 - p) + 0.5;
        k = k + 1;  // r is e^g / 2
    }
    if (v < 0.0) {
        r = 1.0 / r;
        k = -k;
    }
    *value = r;
    return XQMathD_Scale(value, n + k);
}

double XQMathD_SinCos(double x, int q) {
    const int cls = XQMathD_Classify(x);
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    if (cls == 1) {
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    if (cls == 0) return q == 1 ? 1.0 : 0.0;
    int n;
    const double g = ReduceQuarterTurns(x, &n);
    // Beyond about 1e16 the two-part reduction loses every bit of the remainder; a remainder
    // outside the reduced range would feed the polynomials a huge value and give results far
    // outside [-1, 1]. Such an argument is reported as a domain error instead.
    if (!(Abs(g) <= kHalfPi)) {
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    double result;
    const bool sine = ((n ^ q) & 1) == 0;
    if (Abs(g) >= kTiny) {
        const double w = g * g;
        if (sine) {
            result =
                g * (((((((-7.64723e-13 * w + 1.60592578e-10) * w - 2.5052108383e-08) * w + 2.75573192189e-06) * w -
                        0.000198412698412699) *
                           w +
                       0.008333333333333371) *
                          w -
                      0.16666666666666666) *
                         w +
                     1.0);
        } else {
            result =
                ((((((-1.1470879e-11 * w + 2.087712071e-09) * w - 2.75573192202e-07) * w + 2.4801587292937e-05) * w -
                   0.001388888888888893) *
                      w +
                  0.041666666666667324) *
                     w -
                 0.5) *
                    w +
                1.0;
        }
    } else {
        result = sine ? g : 1.0;
    }
    if ((q + n) & 2) result = -result;
    return result;
}

double XQMathD_Sin(double x) { return XQMathD_SinCos(x, 0); }
double XQMathD_Cos(double x) { return XQMathD_SinCos(x, 1); }

double XQMathD_Tan(double x) {
    const int cls = XQMathD_Classify(x);
    if (cls == 0) return 0.0;
    if (cls == 1) {
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    int n;
    const double g = ReduceQuarterTurns(x, &n);
    if (!(Abs(g) <= kHalfPi)) {  // the reduction lost the remainder (see XQMathD_SinCos)
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    double p, r;
    if (Abs(g) > kTiny) {
        const double w = g * g;
        p = g * (((-1.7861707342254428e-05 * w + 0.003424887823589059) * w - 0.13338350006421962) * w + 1.0);
        r = (((4.981943399378651e-07 * w - 0.00031181531907010027) * w + 0.025663832289440112) * w -
             0.46671683339755293) *
                w +
            1.0;
    } else {
        p = g;
        r = 1.0;
    }
    return (n & 1) ? -r / p : p / r;
}

double XQMathD_AsinCore(double x, int /*index*/) {
    const int cls = XQMathD_Classify(x);
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    if (cls == 1) {
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    double y = Abs(x);
    bool large = false;
    if (y < kTiny) {
        // y is the result
    } else if (y < 0.5) {
        const double w = y * y;
        const double p =
            (((-0.6967457344735065 * w + 10.152522233806463) * w - 39.68886299750488) * w + 57.20822787789173) * w -
            27.368494524164255;
        const double q =
            ((((w - 23.823859153670238) * w + 150.95270841030606) * w - 381.8630336175015) * w + 417.14430248260413) *
                w -
            164.2109671449856;
        y = y + y * w * p / q;
    } else {
        if (y > 1.0) {
            SetError(XQMATHD_EDOM);
            return Nan();
        }
        large = true;
        if (y == 1.0) {
            y = 0.0;
        } else {
            const double w = (1.0 - y) / 2.0;
            const double s = 2.0 * SquareRoot(w);
            const double p =
                (((-0.6967457344735065 * w + 10.152522233806463) * w - 39.68886299750488) * w + 57.20822787789173) * w -
                27.368494524164255;
            const double q = ((((w - 23.823859153670238) * w + 150.95270841030606) * w - 381.8630336175015) * w +
                              417.14430248260413) *
                                 w -
                             164.2109671449856;
            y = s + s * w * p / q;
        }
    }
    if (!large) return x >= 0.0 ? y : -y;
    return x >= 0.0 ? kQuarterPi - y + kQuarterPi : y - kHalfPi;
}

double XQMathD_Asin(double x) { return XQMathD_AsinCore(x, 0); }

double XQMathD_Acos(double x) {
    const uint64_t b = Bits(x);
    const uint32_t h = static_cast<uint32_t>(b >> 32) & 0x7FFFFFFFu;
    auto pq = [](double z) {
        const double p = (((((3.479331075960212e-05 * z + 0.0007915349942898145) * z - 0.04005553450067941) * z +
                            0.20121253213486293) *
                               z -
                           0.3255658186224009) *
                              z +
                          0.16666666666666666);
        const double q =
            ((((0.07703815055590194 * z - 0.6882839716054533) * z + 2.0209457602335057) * z - 2.403394911734414) * z +
             1.0);
        return z * p / q;
    };
    constexpr double kPiLow = 6.123233995736766e-17;
    if (h >= 0x3FF00000u) {
        if (h == 0x3FF00000u && static_cast<uint32_t>(b) == 0) return SignBit(x) ? kPi : 0.0;
        return Nan();
    }
    if (h < 0x3FE00000u) {
        if (h <= 0x3C600000u) return kHalfPi;
        const double r = pq(x * x);
        return kHalfPi - (x - (kPiLow - x * r));
    }
    if (SignBit(x)) {
        const double z = (1.0 + x) * 0.5;
        const double s = static_cast<double>(SquareRootF(static_cast<float>(z)));
        const double r = pq(z) * s;
        return kPi - (2.0 * s + r - kPiLow + r - kPiLow);
    }
    const double z = (1.0 - x) * 0.5;
    const double s = static_cast<double>(SquareRootF(static_cast<float>(z)));
    const double c = FromBits(Bits(s) & 0xFFFFFFFF00000000ull);
    const double d = (z - c * c) / (c + s);
    return pq(z) * (2.0 * s) + d + d + 2.0 * c;
}

double XQMathD_AtanCore(double x, int flags) {
    if (x > kTanPiOver12) {
        flags |= 1;
        x = (x * kSqrt3 - 1.0) / (x + kSqrt3);
    }
    if (Abs(x) > kTiny) {
        const double w = x * x;
        const double p =
            ((0.8375829936815006 * w + 8.494624035132068) * w + 20.505855195861653) * w + 13.688768894191927;
        const double q =
            (((w + 15.024001160028575) * w + 59.57843614259735) * w + 86.15734959713025) * w + 41.06630668257578;
        x = x - x * w * p / q;
    }
    static constexpr double kOffsets[8] = {0.0,     0.5235987755982989, kHalfPi, 1.0471975511965979,
                                           kHalfPi, 2.0943951023931957, kPi,     2.6179938779914944};
    double result = ((flags & 2) ? -x : x) + kOffsets[flags & 7];
    if (flags & 8) result = -result;
    return result;
}

double XQMathD_Atan(double x) {
    const int cls = XQMathD_Classify(x);
    if (cls == 0) return 0.0;
    if (cls == 1) return SignBit(x) ? -kHalfPi : kHalfPi;
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    const double y = Abs(x);
    const bool negative = x < 0.0;
    if (y > 1.0) return XQMathD_AtanCore(1.0 / y, negative ? 10 : 2);
    return XQMathD_AtanCore(y, negative ? 8 : 0);
}

double XQMathD_Atan2(double y, double x) {
    const int cy = XQMathD_Classify(y);
    const int cx = XQMathD_Classify(x);
    if (cy >= 1 || cx >= 1) {
        if (cx == 2) {
            SetError(XQMATHD_EDOM);
            return x;
        }
        if (cy == 2) {
            SetError(XQMATHD_EDOM);
            return y;
        }
        int flags = (y < 0.0 ? 8 : 0) + (x < 0.0 ? 6 : 0);
        if (cy == 1 && cx == 1) return XQMathD_AtanCore(1.0, flags);
        if (cy == 1) flags ^= 2;
        return XQMathD_AtanCore(0.0, flags);
    }
    const double ay = Abs(y);
    const double ax = Abs(x);
    int flags = x >= 0.0 ? (y >= 0.0 ? 0 : 8) : (y >= 0.0 ? 6 : 14);
    if (ay > ax) return XQMathD_AtanCore(ax / ay, flags ^ 2);
    if (ax > 0.0) return XQMathD_AtanCore(ay / ax, flags);
    return 0.0;
}

double XQMathD_Exp(double x) {
    const int cls = XQMathD_Classify(x);
    if (cls == 0) return 1.0;
    if (cls == 1) {
        SetError(XQMATHD_ERANGE);
        return SignBit(x) ? 0.0 : FromBits(0x7FFull << 52);
    }
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    double v = x;
    if (XQMathD_ExpScaled(&v, 0) != -1) SetError(XQMATHD_ERANGE);
    return v;
}

double XQMathD_LogBase(double x, int decimal) {
    const int cls = XQMathD_Classify(x);
    if (cls == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    if (SignBit(x) && cls != 0) {
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    if (cls == 0) {
        SetError(XQMATHD_ERANGE);
        return -FromBits(0x7FFull << 52);
    }
    if (cls == 1) {
        SetError(XQMATHD_ERANGE);
        return FromBits(0x7FFull << 52);
    }
    double f;
    int e;
    Split(x, &f, &e);
    double z;
    if (f > kSqrtHalf) {
        z = (f - 0.5 - 0.5) / ((f + 1.0) * 0.5);
    } else {
        e = e - 1;
        z = (f - 0.5) / ((f - 0.5 + 1.0) * 0.5);
    }
    const double w = z * z;
    z = z + (((16.383943563021536 - w * 0.7895611288749126) * w - 64.12494342374558) * (w * z)) /
                (((w - 35.66797773903465) * w + 312.03222091924533) * w - 769.4993210849487);
    if (e != 0) z = z + e * kLn2;
    return decimal == 1 ? z * kLog10E : z;
}

double XQMathD_Log(double x) { return XQMathD_LogBase(x, 0); }
double XQMathD_Log10(double x) { return XQMathD_LogBase(x, 1); }
double XQMathD_Log2(double x) { return XQMathD_LogBase(x, 0) * kOneOverLn2; }

double XQMathD_Pow(double x, double y) {
    const int cx = XQMathD_Classify(x);
    const int cyRaw = XQMathD_Classify(y);
    double t = y;
    // Truncating a NaN exponent would report a domain error of its own; the NaN cases below do that.
    const int c = cyRaw == 2 ? 2 : XQMathD_Truncate(&t, 0);
    if (cx == 0 && c == -1) return 0.0;
    if (cx == -1 && c < 1) {
        if (y == 0.0) return 1.0;
        double f;
        int e;
        Split(x, &f, &e);
        bool odd = false;
        if (f < 0.0) {
            if (c == -1) {
                SetError(XQMATHD_EDOM);
                return Nan();
            }
            double parity = y;
            odd = XQMathD_Truncate(&parity, -1) == -1;
            f = -f;
        }
        if (f < kSqrtHalf) {
            e = e - 1;
            f = 2.0 * f;
        }
        double s = 0.0;
        double g;
        double i = 0.0;
        if (y <= -kExponentLimit) {
            g = e < 0 ? kExponentLimit : (e == 0 ? 0.0 : -kExponentLimit);
        } else if (y >= kExponentLimit) {
            g = e < 0 ? -kExponentLimit : (e == 0 ? 0.0 : kExponentLimit);
        } else {
            const double p = e * y;
            const double m = IntegerPart(p);
            if (m != 0.0) {
                double y16 = y;
                XQMathD_Truncate(&y16, 16);
                s = e * y16 - m + (y - y16) * e;
            } else {
                s = p;
            }
            s = s * kLn2;
            g = m < -kExponentLimit ? -kExponentLimit : (m > kExponentLimit ? kExponentLimit : m);
            i = IntegerPart(y);
            if (i < -1023.0 || i > 1023.0) i = 0.0;
        }
        double r = 1.0;
        if (f != 1.0) {
            if (y - i != 0.0) s = XQMathD_Log(f) * (y - i) + s;
            unsigned bitsLeft = static_cast<unsigned>(static_cast<int>(i < 0.0 ? -i : i));
            double base = f;
            while (bitsLeft) {
                if (bitsLeft & 1u) r = r * base;
                base = base * base;
                bitsLeft >>= 1;
            }
            if (y < 0.0) r = 1.0 / r;
        }
        if (s != 0.0) {
            double u = s;
            if (XQMathD_ExpScaled(&u, 0) == -1)
                r = r * u;
            else
                r = u;
        }
        if (XQMathD_Scale(&r, static_cast<int>(g)) != -1) SetError(XQMATHD_ERANGE);
        return odd ? -r : r;
    }
    if (cx == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    if (cyRaw == 2) {
        SetError(XQMATHD_EDOM);
        return y;
    }
    const double inf = FromBits(0x7FFull << 52);
    if (cyRaw == 1) {
        if (cx == 1) {
            SetError(XQMATHD_ERANGE);
            return inf;
        }
        const double ax = Abs(x);
        if (ax < 1.0) {
            if (y < 0.0) {
                SetError(XQMATHD_ERANGE);
                return inf;
            }
            return 0.0;
        }
        if (ax > 1.0) {
            if (y > 0.0) {
                SetError(XQMATHD_ERANGE);
                return inf;
            }
            return 0.0;
        }
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    // y finite, x zero or infinite.
    if (y == 0.0) return 1.0;
    if (cx == 0) {
        if (y > 0.0) return 0.0;
        SetError(XQMATHD_ERANGE);
        return inf;
    }
    if (y < 0.0) return 0.0;
    SetError(XQMATHD_ERANGE);
    if (SignBit(x) && c != -1) {
        double parity = y;
        if (XQMathD_Truncate(&parity, -1) == -1) return -inf;
    }
    return inf;
}

double XQMathD_Exp2(double x) { return XQMathD_Pow(2.0, x); }

double XQMathD_Fmod(double x, double y) {
    const int cx = XQMathD_Classify(x);
    const int cy = XQMathD_Classify(y);
    if (cx == 2) {
        SetError(XQMATHD_EDOM);
        return x;
    }
    if (cy == 2) {
        SetError(XQMATHD_EDOM);
        return y;
    }
    if (cx == 1 || cy == 0) {
        SetError(XQMATHD_EDOM);
        return Nan();
    }
    if (cx == 0 || cy == 1) return x;
    double r = Abs(x);
    const double b = Abs(y);
    const int k = BinaryExponent(b);
    for (;;) {
        const int j = BinaryExponent(r) - k;
        if (j < 0) break;
        bool subtracted = false;
        for (int jj = j; jj >= 0; --jj) {
            double t = b;
            XQMathD_Scale(&t, jj);
            if (r >= t) {
                r = r - t;
                subtracted = true;
                break;
            }
        }
        // No multiple fitted (r is below b although their exponents agree): r is the remainder.
        if (!subtracted || r == 0.0) break;
    }
    return SignBit(x) ? -r : r;
}

}  // namespace XQMATHD_NAMESPACE
