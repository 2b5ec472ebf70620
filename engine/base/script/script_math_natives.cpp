// The script machine's math natives. Transcendental functions go through the portable
// double-precision functions so that scripts compute the same bits on every machine.
#include <bit>
#include <cmath>

#include "engine/base/math/portable_math.h"
#include "engine/base/script/script.h"
#include "engine/base/script/script_internal.h"

using namespace xqscript;

namespace {

// A native of n arguments finds argument i in slot i from the top, writes its result into the
// slot of its last argument and raises the stack pointer by n - 1 slots.
template <int N, typename F>
const uint8_t* Native(XQSCRIPT_MACHINE* m, F f) {
    if (Depth(m) < N) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW);
    double result;
    if constexpr (N == 1) {
        result = f(Slot(m, 0));
    } else if constexpr (N == 2) {
        result = f(Slot(m, 0), Slot(m, 1));
    } else {
        result = f(Slot(m, 0), Slot(m, 1), Slot(m, 2));
    }
    m->sp += 8 * (N - 1);
    SetSlot(m, 0, result);
    return Next(m);
}

inline double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// The rounding natives use the processor's rounding modes.
inline double Floor(double a) { return __builtin_floor(a); }
inline double Ceil(double a) { return __builtin_ceil(a); }

const uint8_t* Abs(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return std::bit_cast<double>(std::bit_cast<uint64_t>(a) & ~(1ull << 63)); });
}
const uint8_t* Acos(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Acos(a); });
}
const uint8_t* Asin(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Asin(a); });
}
const uint8_t* Atan(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Atan(a); });
}
const uint8_t* Atan2(XQSCRIPT_MACHINE* m) {
    return Native<2>(m, [](double a, double b) { return XQMathD_Atan2(a, b); });
}
const uint8_t* Ceiling(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return Ceil(a); });
}
const uint8_t* Cos(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Cos(a); });
}
const uint8_t* Degamma(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) {
        return a > 0.040449936 ? XQMathD_Pow(a * 0.9478672985781991 + 0.05213270142180095, 2.4)
                               : a * 0.07739938080495357;
    });
}
const uint8_t* Degrees(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return a * 57.29577720165253; });
}
const uint8_t* Engamma(XQSCRIPT_MACHINE* m) {
    return Native<1>(
        m, [](double a) { return a > 0.0031308 ? 1.055 * XQMathD_Pow(a, 0.4166666666666667) - 0.055 : a * 12.92; });
}
const uint8_t* FloorNative(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return Floor(a); });
}
const uint8_t* Frac(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return a - Floor(a); });
}
const uint8_t* Int(XQSCRIPT_MACHINE* m) {
    // Through a signed 64-bit integer; values it cannot hold give the processor's indefinite value.
    return Native<1>(m, [](double a) {
        const double t = __builtin_trunc(a);
        if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) return static_cast<double>(INT64_MIN);
        return static_cast<double>(static_cast<int64_t>(t));
    });
}
const uint8_t* Lerp(XQSCRIPT_MACHINE* m) {
    return Native<3>(m, [](double a, double b, double c) { return (b - a) * c + a; });
}
const uint8_t* Log10(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Log10(a); });
}
const uint8_t* Log2(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Log2(a); });
}
const uint8_t* LogE(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Log(a); });
}
const uint8_t* Pow(XQSCRIPT_MACHINE* m) {
    return Native<2>(m, [](double a, double b) { return XQMathD_Pow(a, b); });
}
const uint8_t* Pow10(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Pow(10.0, a); });
}
const uint8_t* Pow2(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Exp2(a); });
}
const uint8_t* PowE(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Exp(a); });
}
const uint8_t* Radians(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return a * 0.017453292942564074; });
}
const uint8_t* Round(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return __builtin_nearbyint(a); });
}
const uint8_t* Saturate(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return Clamp01(a); });
}
const uint8_t* Sin(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Sin(a); });
}
const uint8_t* Smoothstep(XQSCRIPT_MACHINE* m) {
    return Native<3>(m, [](double a, double b, double c) { return Clamp01((c - a) / (b - a)); });
}
const uint8_t* Sqr(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return a * a; });
}
const uint8_t* Sqrt(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return __builtin_sqrt(a); });
}
const uint8_t* Tan(XQSCRIPT_MACHINE* m) {
    return Native<1>(m, [](double a) { return XQMathD_Tan(a); });
}

constexpr XQSCRIPT_RECORD Row(uint64_t key, uint16_t in, XQSCRIPT_HANDLER h) {
    return XQSCRIPT_RECORD{static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32), 0, h, -1, in, 8};
}

constexpr XQSCRIPT_RECORD kNatives[] = {
    Row(0x00900000289351A6ull, 8, Abs),         Row(0x00900000C3266DEDull, 8, Acos),
    Row(0x00900000EA5C05C2ull, 8, Asin),        Row(0x0090000027CA994Full, 8, Atan),
    Row(0x00900000FC912895ull, 16, Atan2),      Row(0x00900000B6F073A7ull, 8, Ceiling),
    Row(0x009000009EB9FB85ull, 8, Cos),         Row(0x00900000B8CD0E0Dull, 8, Degamma),
    Row(0x00900000CF125C84ull, 8, Degrees),     Row(0x00900000747DF57Aull, 8, Engamma),
    Row(0x00900000BE45D62Eull, 8, FloorNative), Row(0x00900000C021A1F9ull, 8, Frac),
    Row(0x009000001451DAB1ull, 8, Int),         Row(0x0090000053A4F424ull, 24, Lerp),
    Row(0x0090000054B960BFull, 8, Log10),       Row(0x00900000F154B75Aull, 8, Log2),
    Row(0x00900000045B730Dull, 8, LogE),        Row(0x0090000087B422B5ull, 16, Pow),
    Row(0x00900000ED8FB94Cull, 8, Pow10),       Row(0x00900000A1594D2Cull, 8, Pow2),
    Row(0x009000005456897Bull, 8, PowE),        Row(0x0090000074C86C3Full, 8, Radians),
    Row(0x00900000C5EEEA34ull, 8, Round),       Row(0x009000003515CE06ull, 8, Saturate),
    Row(0x00900000B7C393AAull, 8, Sin),         Row(0x009000007CE1EC7Eull, 24, Smoothstep),
    Row(0x0090000021D957BCull, 8, Sqr),         Row(0x00900000479C7C58ull, 8, Sqrt),
    Row(0x009000007A550F27ull, 8, Tan),         Row(0x00900000A00377FAull, 24, XQScript_Clamp),
};

}  // namespace

const XQSCRIPT_RECORD* XQScript_GetNativeTable(int32_t* count) {
    *count = static_cast<int32_t>(sizeof kNatives / sizeof kNatives[0]);
    return kNatives;
}
