#pragma once
// Test helper: checks where the compiler put a bit-field of a stored record. The probe zeroes one
// record, the caller sets one field to all ones, and Expect() verifies that exactly the stored
// bits [byte * 8 + bit, byte * 8 + bit + width) are set and no other bit of the record.

#include <gtest/gtest.h>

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
    BitFieldProbe() : m_Storage(new unsigned char[sizeof(RECORD)]) {}

    RECORD& Clear() {
        std::memset(m_Storage.get(), 0, sizeof(RECORD));
        return *reinterpret_cast<RECORD*>(m_Storage.get());
    }

    void Expect(const char* name, unsigned byte, unsigned bit, unsigned width) const {
        const uint64_t first = uint64_t{byte} * 8 + bit;
        const uint64_t last = first + width;  // one past
        std::string wrong;
        for (uint64_t b = 0; b < uint64_t{sizeof(RECORD)} * 8; ++b) {
            const bool set = (m_Storage[b / 8] >> (b % 8)) & 1;
            const bool want = b >= first && b < last;
            if (set != want) {
                wrong = "bit " + std::to_string(b / 8) + "." + std::to_string(b % 8) + (set ? " set" : " clear");
                break;
            }
        }
        EXPECT_TRUE(wrong.empty()) << name << ": expected +" << byte << " bits " << bit << ".." << (bit + width - 1)
                                   << ", found " << wrong;
    }

private:
    std::unique_ptr<unsigned char[]> m_Storage;
};

}  // namespace fc_testing

// Sets FIELD of the probe's record to all ones and checks its stored position.
#define FC_PROBE_BIT_FIELD(probe, FIELD, byte, bit, width) \
    do {                                                   \
        (probe).Clear().FIELD = fc_testing::AllOnes();     \
        (probe).Expect(#FIELD, (byte), (bit), (width));    \
    } while (0)
