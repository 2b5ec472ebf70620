#include "engine/base/math/portable_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/base/math/random.h"

// The unoptimised copy of the same sources, built into the test binary under another namespace.
namespace portable_o0 {
extern int32_t XQMathD_Error;
double XQMathD_Sin(double x);
double XQMathD_Cos(double x);
double XQMathD_Tan(double x);
double XQMathD_Asin(double x);
double XQMathD_Acos(double x);
double XQMathD_Atan(double x);
double XQMathD_Atan2(double y, double x);
double XQMathD_Exp(double x);
double XQMathD_Exp2(double x);
double XQMathD_Log(double x);
double XQMathD_Log10(double x);
double XQMathD_Log2(double x);
double XQMathD_Pow(double x, double y);
double XQMathD_Fmod(double x, double y);
}  // namespace portable_o0

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;
uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

// Relative closeness to the C library's value, for catching wrong constants.
void ExpectClose(double actual, double expected, double tolerance, const char* what, double x) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << "(" << x << ")";
        return;
    }
    const double scale = std::fabs(expected) > 1.0 ? std::fabs(expected) : 1.0;
    EXPECT_LE(std::fabs(actual - expected), tolerance * scale)
        << what << "(" << x << ") = " << actual << " vs " << expected;
}

TEST(PortableMath, AgreesWithTheLibraryOverOrdinaryRanges) {
    for (double x = -20.0; x <= 20.0; x += 0.0137) {
        ExpectClose(XQMathD_Sin(x), std::sin(x), 1e-15, "sin", x);
        ExpectClose(XQMathD_Cos(x), std::cos(x), 1e-15, "cos", x);
        if (std::fabs(std::cos(x)) > 1e-3) ExpectClose(XQMathD_Tan(x), std::tan(x), 1e-13, "tan", x);
        ExpectClose(XQMathD_Atan(x), std::atan(x), 1e-15, "atan", x);
        ExpectClose(XQMathD_Exp(x), std::exp(x), 1e-14, "exp", x);
        ExpectClose(XQMathD_Exp2(x), std::exp2(x), 1e-14, "exp2", x);
        ExpectClose(XQMathD_Atan2(x, 3.5 - x), std::atan2(x, 3.5 - x), 1e-15, "atan2", x);
        ExpectClose(XQMathD_Fmod(x, 2.75), std::fmod(x, 2.75), 1e-15, "fmod", x);
    }
    for (double x = 1e-6; x < 1e6; x *= 1.37) {
        ExpectClose(XQMathD_Log(x), std::log(x), 1e-15, "log", x);
        ExpectClose(XQMathD_Log10(x), std::log10(x), 1e-15, "log10", x);
        ExpectClose(XQMathD_Log2(x), std::log2(x), 1e-15, "log2", x);
        ExpectClose(XQMathD_Pow(x, 1.7), std::pow(x, 1.7), 1e-13, "pow", x);
        ExpectClose(XQMathD_Pow(x, -3.0), std::pow(x, -3.0), 1e-13, "pow", x);
    }
    for (double x = -1.0; x <= 1.0; x += 0.00731) {
        ExpectClose(XQMathD_Asin(x), std::asin(x), 1e-15, "asin", x);
        // Beyond +-0.5 the arc cosine takes a single-precision square root.
        ExpectClose(XQMathD_Acos(x), std::acos(x), x <= -0.5 ? 1e-7 : (x >= 0.5 ? 1e-8 : 1e-15), "acos", x);
    }
    ExpectClose(XQMathD_Pow(-1.5, 3.0), -3.375, 1e-15, "pow", -1.5);
    ExpectClose(XQMathD_Pow(0.999, 1e5), std::pow(0.999, 1e5), 1e-10, "pow", 0.999);
    ExpectClose(XQMathD_Pow(2.0, 0.5), std::numbers::sqrt2, 1e-15, "pow", 2.0);
}

TEST(PortableMath, SpecialValuesAndErrorWord) {
    auto run = [](auto fn) {
        XQMathD_Error = 0;
        const double r = fn();
        return std::pair<double, int32_t>(r, XQMathD_Error);
    };
    struct Row {
        const char* what;
        double (*fn)();
        double expected;
        int32_t error;
    } rows[] = {
        {"sin 0", [] { return XQMathD_Sin(0.0); }, 0.0, 0},
        {"cos 0", [] { return XQMathD_Cos(0.0); }, 1.0, 0},
        {"tan -0", [] { return XQMathD_Tan(-0.0); }, 0.0, 0},
        {"sin inf", [] { return XQMathD_Sin(kInf); }, NAN, XQMATHD_EDOM},
        {"acos 1.0000001", [] { return XQMathD_Acos(1.0000001); }, NAN, 0},
        {"asin 1.0000001", [] { return XQMathD_Asin(1.0000001); }, NAN, XQMATHD_EDOM},
        {"acos -1", [] { return XQMathD_Acos(-1.0); }, kPi, 0},
        {"acos 0", [] { return XQMathD_Acos(0.0); }, kPi / 2, 0},
        {"acos 1", [] { return XQMathD_Acos(1.0); }, 0.0, 0},
        {"asin 1", [] { return XQMathD_Asin(1.0); }, kPi / 2, 0},
        {"asin -1", [] { return XQMathD_Asin(-1.0); }, -kPi / 2, 0},
        {"atan2 0 0", [] { return XQMathD_Atan2(0.0, 0.0); }, 0.0, 0},
        {"atan2 1 -inf", [] { return XQMathD_Atan2(1.0, -kInf); }, kPi, 0},
        {"atan2 -inf -inf", [] { return XQMathD_Atan2(-kInf, -kInf); }, -3 * kPi / 4, 0},
        {"atan2 inf 1", [] { return XQMathD_Atan2(kInf, 1.0); }, kPi / 2, 0},
        {"atan inf", [] { return XQMathD_Atan(-kInf); }, -kPi / 2, 0},
        {"pow -8 1/3", [] { return XQMathD_Pow(-8.0, 1.0 / 3.0); }, NAN, XQMATHD_EDOM},
        {"pow -2 3", [] { return XQMathD_Pow(-2.0, 3.0); }, -8.0, 0},
        {"pow 1 inf", [] { return XQMathD_Pow(1.0, kInf); }, NAN, XQMATHD_EDOM},
        {"pow 0 -0.5", [] { return XQMathD_Pow(0.0, -0.5); }, 0.0, 0},
        {"pow 0 -1", [] { return XQMathD_Pow(0.0, -1.0); }, kInf, XQMATHD_ERANGE},
        {"pow 0 2", [] { return XQMathD_Pow(0.0, 2.0); }, 0.0, 0},
        {"pow 0.5 inf", [] { return XQMathD_Pow(0.5, kInf); }, 0.0, 0},
        {"pow 0.5 -inf", [] { return XQMathD_Pow(0.5, -kInf); }, kInf, XQMATHD_ERANGE},
        {"pow -inf 3", [] { return XQMathD_Pow(-kInf, 3.0); }, -kInf, XQMATHD_ERANGE},
        {"pow -inf 2", [] { return XQMathD_Pow(-kInf, 2.0); }, kInf, XQMATHD_ERANGE},
        {"pow inf -1", [] { return XQMathD_Pow(kInf, -1.0); }, 0.0, 0},
        {"pow 2 2000", [] { return XQMathD_Pow(2.0, 2000.0); }, kInf, XQMATHD_ERANGE},
        {"pow 2 -1074", [] { return XQMathD_Pow(2.0, -1074.0); }, 4.9406564584124654e-324, 0},
        {"exp 710", [] { return XQMathD_Exp(710.0); }, kInf, XQMATHD_ERANGE},
        {"exp -1e6", [] { return XQMathD_Exp(-1e6); }, 0.0, XQMATHD_ERANGE},
        {"exp -inf", [] { return XQMathD_Exp(-kInf); }, 0.0, XQMATHD_ERANGE},
        {"exp 0", [] { return XQMathD_Exp(0.0); }, 1.0, 0},
        {"log 0", [] { return XQMathD_Log(0.0); }, -kInf, XQMATHD_ERANGE},
        {"log -1", [] { return XQMathD_Log(-1.0); }, NAN, XQMATHD_EDOM},
        {"log inf", [] { return XQMathD_Log(kInf); }, kInf, XQMATHD_ERANGE},
        {"log subnormal", [] { return XQMathD_Log(4.9406564584124654e-324); }, -744.4400719213812, 0},
        {"fmod 5.5 -2", [] { return XQMathD_Fmod(5.5, -2.0); }, 1.5, 0},
        {"fmod -5.5 2", [] { return XQMathD_Fmod(-5.5, 2.0); }, -1.5, 0},
        {"fmod 3 inf", [] { return XQMathD_Fmod(3.0, kInf); }, 3.0, 0},
        {"fmod 5 7", [] { return XQMathD_Fmod(5.0, 7.0); }, 5.0, 0},
        {"fmod 1 0", [] { return XQMathD_Fmod(1.0, 0.0); }, NAN, XQMATHD_EDOM},
        {"fmod 6 3", [] { return XQMathD_Fmod(6.0, 3.0); }, 0.0, 0},
    };
    for (const Row& row : rows) {
        const auto [r, error] = run(row.fn);
        if (std::isnan(row.expected)) {
            EXPECT_EQ(Bits(r), 0xFFF8000000000000ull) << row.what;
        } else if (row.expected == 0.0 || std::isinf(row.expected)) {
            EXPECT_EQ(Bits(r), Bits(row.expected)) << row.what;
        } else {
            EXPECT_NEAR(r, row.expected, 4e-16 * std::fabs(row.expected)) << row.what;
        }
        EXPECT_EQ(error, row.error) << row.what;
    }
    // A NaN argument comes back as itself with a domain error.
    const double nan = std::bit_cast<double>(0x7FF0000000000123ull);
    const auto [r, error] = run([] { return XQMathD_Pow(std::bit_cast<double>(0x7FF0000000000123ull), 0.5); });
    EXPECT_EQ(Bits(r), Bits(nan));
    EXPECT_EQ(error, XQMATHD_EDOM);
    EXPECT_EQ(XQMathD_IsNan(nan), 1);
    EXPECT_EQ(XQMathD_IsNan(kInf), 0);
}

TEST(PortableMath, HugeTrigonometricArguments) {
    // Up to about 1e15 the reduction keeps a usable remainder; results stay within [-1, 1].
    for (double x = 1e9; x < 1e15; x *= 3.7) {
        EXPECT_LE(std::fabs(XQMathD_Sin(x)), 1.0 + 1e-9) << x;
        EXPECT_LE(std::fabs(XQMathD_Cos(-x)), 1.0 + 1e-9) << x;
    }
    // Far beyond it (and beyond the whole-turn reduction at 3.14e30) the remainder is lost: a
    // domain error, never a value such as 1e78.
    for (double x : {1e22, -1e25, 1e40, 1e300}) {
        XQMathD_Error = 0;
        const double s = XQMathD_Sin(x), c = XQMathD_Cos(x), t = XQMathD_Tan(x);
        EXPECT_TRUE(std::isnan(s) || std::fabs(s) <= 1.0) << x;
        EXPECT_TRUE(std::isnan(c) || std::fabs(c) <= 1.0) << x;
        EXPECT_TRUE(std::isnan(s) == (XQMathD_Error == XQMATHD_EDOM)) << x;
        (void)t;
    }
    XQMathD_Error = 0;
    EXPECT_TRUE(std::isnan(XQMathD_Sin(1e22)));
    EXPECT_EQ(XQMathD_Error, XQMATHD_EDOM);
}

TEST(PortableMath, InternalOperations) {
    struct {
        double in;
        int e;
        double out;
        int code;
    } truncations[] = {{2.75, 0, 2.0, -1},   {3.0, 0, 3.0, 0},   {3.0, -1, 2.0, -1},
                       {2.0, -1, 2.0, 0},    {-0.5, 0, 0.0, -1}, {1.0 + 1.0 / 65536 + 1e-9, 16, 1.0 + 1.0 / 65536, -1},
                       {1e300, 0, 1e300, 0}, {0.0, 0, 0.0, 0}};
    for (const auto& t : truncations) {
        double v = t.in;
        EXPECT_EQ(XQMathD_Truncate(&v, t.e), t.code) << t.in;
        EXPECT_EQ(Bits(v), Bits(t.out)) << t.in;
    }
    double v = 1.0;
    EXPECT_EQ(XQMathD_Scale(&v, 1024), 1);
    EXPECT_EQ(v, kInf);
    v = 1.0;
    EXPECT_EQ(XQMathD_Scale(&v, -1074), -1);
    EXPECT_EQ(v, 4.9406564584124654e-324);
    v = 1.0;
    EXPECT_EQ(XQMathD_Scale(&v, -1075), 0);  // the lost bits are dropped, not rounded
    v = 4.9406564584124654e-324;
    EXPECT_EQ(XQMathD_Scale(&v, 1074), -1);
    EXPECT_EQ(v, 1.0);
    v = 4.9406564584124654e-324;
    EXPECT_EQ(XQMathD_Normalize(&v), -52);
    EXPECT_EQ(XQMathD_Classify(0.0), 0);
    EXPECT_EQ(XQMathD_Classify(-kInf), 1);
    EXPECT_EQ(XQMathD_Classify(NAN), 2);
    EXPECT_EQ(XQMathD_Classify(-3.0), -1);
}

// Both builds of the functions give the same bits, NaN payloads and error words included.
TEST(PortableMath, OptimisedAndUnoptimisedBuildsGiveIdenticalBits) {
    XQRANDOM random(2024);
    auto nextInput = [&random](int i) {
        const uint64_t r = random.Next();
        switch (i % 4) {
            case 0:  // any bit pattern: specials, subnormals, huge values
                return std::bit_cast<double>(r);
            case 1:  // ordinary magnitudes
                return (static_cast<double>(r >> 11) / 9007199254740992.0 - 0.5) * 40.0;
            case 2:  // the unit interval and a little beyond
                return (static_cast<double>(r >> 11) / 9007199254740992.0 - 0.5) * 2.2;
            default:  // wide magnitudes of both signs
                return std::ldexp(static_cast<double>(r >> 11) / 9007199254740992.0, static_cast<int>(r % 200) - 100) *
                       ((r & 1) ? -1.0 : 1.0);
        }
    };
    using Unary = double (*)(double);
    using Binary = double (*)(double, double);
    const struct {
        const char* name;
        Unary optimised, unoptimised;
    } unary[] = {
        {"sin", XQMathD_Sin, portable_o0::XQMathD_Sin},    {"cos", XQMathD_Cos, portable_o0::XQMathD_Cos},
        {"tan", XQMathD_Tan, portable_o0::XQMathD_Tan},    {"asin", XQMathD_Asin, portable_o0::XQMathD_Asin},
        {"acos", XQMathD_Acos, portable_o0::XQMathD_Acos}, {"atan", XQMathD_Atan, portable_o0::XQMathD_Atan},
        {"exp", XQMathD_Exp, portable_o0::XQMathD_Exp},    {"exp2", XQMathD_Exp2, portable_o0::XQMathD_Exp2},
        {"log", XQMathD_Log, portable_o0::XQMathD_Log},    {"log10", XQMathD_Log10, portable_o0::XQMathD_Log10},
        {"log2", XQMathD_Log2, portable_o0::XQMathD_Log2}};
    const struct {
        const char* name;
        Binary optimised, unoptimised;
    } binary[] = {{"atan2", XQMathD_Atan2, portable_o0::XQMathD_Atan2},
                  {"pow", XQMathD_Pow, portable_o0::XQMathD_Pow},
                  {"fmod", XQMathD_Fmod, portable_o0::XQMathD_Fmod}};
    int mismatches = 0;
    for (int i = 0; i < 20000 && mismatches < 10; ++i) {
        const double x = nextInput(i), y = nextInput(i / 4 + i);
        for (const auto& f : unary) {
            XQMathD_Error = portable_o0::XQMathD_Error = 0;
            const uint64_t a = Bits(f.optimised(x)), b = Bits(f.unoptimised(x));
            if (a != b || XQMathD_Error != portable_o0::XQMathD_Error) {
                ++mismatches;
                ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ") " << std::hex << a << " vs " << b;
            }
        }
        for (const auto& f : binary) {
            XQMathD_Error = portable_o0::XQMathD_Error = 0;
            const uint64_t a = Bits(f.optimised(x, y)), b = Bits(f.unoptimised(x, y));
            if (a != b || XQMathD_Error != portable_o0::XQMathD_Error) {
                ++mismatches;
                ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ", " << y << ") " << std::hex << a << " vs "
                              << b;
            }
        }
    }
    // The two copies really are separate code with separate error words.
    XQMathD_Error = 0;
    portable_o0::XQMathD_Error = 0;
    portable_o0::XQMathD_Log(-1.0);
    EXPECT_EQ(XQMathD_Error, 0);
    EXPECT_EQ(portable_o0::XQMathD_Error, XQMATHD_EDOM);
}

}  // namespace
