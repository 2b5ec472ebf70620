#pragma once
// The engine's random numbers: an additive lagged Fibonacci generator (lags 24 and 55) over
// 64-bit words, seeded from a 32-bit seed through a shuffled linear congruential sequence. Objects
// that need reproducible private sequences own an XQRANDOM; everything else uses the global one.
// A generator is used by one thread at a time.

#include <cstdint>

class XQRANDOM_GENERATOR_BASE {
public:
    virtual ~XQRANDOM_GENERATOR_BASE() = default;
    virtual void Seed(uint32_t seed) = 0;
    virtual uint64_t Next() = 0;
};

// The intermediate generator class between the base and XQRANDOM.
class XQRANDOM_GENERATOR : public XQRANDOM_GENERATOR_BASE {
public:
    static constexpr uint32_t TYPE_ID = 0xF6502594u;
};

class XQRANDOM final : public XQRANDOM_GENERATOR {
public:
    static constexpr uint32_t TYPE_ID = 0xD489F63Cu;
    static constexpr int TABLE_SIZE = 55;

    XQRANDOM() { Seed(0); }
    explicit XQRANDOM(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed) override;
    uint64_t Next() override;

    uint64_t last = 0;  // the most recent draw
    int32_t j = 54;     // index of the lag-55 word
    int32_t k = 23;     // index of the lag-24 word
    uint64_t table[TABLE_SIZE] = {};
};

XQRANDOM* XQRandom_GetGlobal();
void XQRandom_SeedGlobal(uint32_t seed);

struct XQVECTOR4;

// The low 23 bits of a draw as a float in [0, 1).
float XQMath_RandomBitsToUnitFloat(uint64_t bits);
// A direction on the unit sphere (w = 0) from a 16-bit angle and u in [0, 1); uniform inputs give a
// uniform direction.
XQVECTOR4 XQRandom_UnitSphereDirection(uint16_t angle, float u);
// One step of the polar method: a = 2 u1 - 1, s = a^2 + (2 u2 - 1)^2; 1 when s < 1 (accepted).
int XQRandom_PolarPair(float u1, float u2, float* a, float* s);
// A normally distributed value from an accepted pair of XQRandom_PolarPair.
float XQRandom_GaussianFromPolar(float mean, float standardDeviation, float a, float s);
