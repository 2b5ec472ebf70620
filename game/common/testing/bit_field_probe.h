#pragma once
// Test helper: checks where the compiler put a bit-field of a stored record. The probe keeps one
// zeroed record, the caller sets one field to all ones, and Expect() verifies that exactly the
// stored bits [byte * 8 + bit, byte * 8 + bit + width) are set in the bytes around the field's
// storage word (a bit-field store only ever touches its own storage unit), then zeroes them again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace fc_testing {

// Kept out of line so that assigning it to a narrow field is not a constant conversion.
[[gnu::noinline]] inline uint64_t AllOnes() {
    static volatile uint64_t ones = ~uint64_t{0};
    return ones;
}

template <typename RECORD>
class BitFieldProbe {
public:
    BitFieldProbe() : m_Storage(new unsigned char[sizeof(RECORD)]) { std::memset(m_Storage.get(), 0, sizeof(RECORD)); }

    RECORD& Record() { return *reinterpret_cast<RECORD*>(m_Storage.get()); }

    void Expect(const char* name, unsigned byte, unsigned bit, unsigned width) {
        const uint64_t first = uint64_t{byte} * 8 + bit;
        const uint64_t last = first + width;  // one past
        const uint64_t lo = byte >= 16 ? byte - 16 : 0;
        const uint64_t hi = std::min<uint64_t>(sizeof(RECORD), uint64_t{byte} + 24);
        std::string wrong;
        for (uint64_t b = lo * 8; b < hi * 8; ++b) {
            const bool set = (m_Storage[b / 8] >> (b % 8)) & 1;
            const bool want = b >= first && b < last;
            if (set != want) {
                wrong = "bit " + std::to_string(b / 8) + "." + std::to_string(b % 8) + (set ? " set" : " clear");
                break;
            }
        }
        EXPECT_TRUE(wrong.empty()) << name << ": expected +" << byte << " bits " << bit << ".." << (bit + width - 1)
                                   << ", found " << wrong;
        std::memset(m_Storage.get() + lo, 0, hi - lo);
    }

private:
    std::unique_ptr<unsigned char[]> m_Storage;
};

}  // namespace fc_testing

// Sets FIELD of the probe's record to all ones and checks its stored position.
#define FC_PROBE_BIT_FIELD(probe, FIELD, byte, bit, width) \
    do {                                                   \
        (probe).Record().FIELD = fc_testing::AllOnes();    \
        (probe).Expect(#FIELD, (byte), (bit), (width));    \
    } while (0)
