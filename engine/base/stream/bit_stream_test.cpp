#include "engine/base/stream/bit_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(XQBITSTREAM& bits) {
    const auto* p = static_cast<const uint8_t*>(bits.Memory.GetBuffer());
    return std::vector<uint8_t>(p, p + bits.Memory.GetSize());
}

TEST(BitStream, ByteLayoutOfBothOrders) {
    for (int msb : {1, 0}) {
        XQBITSTREAM bits(msb);
        XQBitStream_WriteBits(&bits, 1, 1);
        XQBitStream_WriteBits(&bits, 5, 3);
        XQBitStream_WriteBits(&bits, 0, 4);
        EXPECT_EQ(Bytes(bits), std::vector<uint8_t>{static_cast<uint8_t>(msb ? 0xD0 : 0x0B)}) << msb;
        EXPECT_EQ(bits.PendingBits, 0);
    }
}

// Widths up to 57, exactly 64 and exactly 128 keep the bytes the unsplit layout gives: the first
// bit written is bit 7 (or bit 0) of the first byte, across the whole value.
TEST(BitStream, WideValuesKeepTheStraightLayout) {
    XQBITSTREAM msb(1);
    XQBitStream_WriteBits(&msb, 0x0123456789ABCDEFull, 64);
    EXPECT_EQ(Bytes(msb), (std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
    XQBITSTREAM lsb(0);
    XQBitStream_WriteBits(&lsb, 0x0123456789ABCDEFull, 64);
    EXPECT_EQ(Bytes(lsb), (std::vector<uint8_t>{0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01}));

    XQBITSTREAM wide(1);
    const XQUINT128 value{0x1122334455667788ull, 0x99AABBCCDDEEFF00ull};
    XQBitStream_WriteBits128(&wide, &value, 128);
    EXPECT_EQ(Bytes(wide), (std::vector<uint8_t>{0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00, 0x11, 0x22, 0x33, 0x44,
                                                 0x55, 0x66, 0x77, 0x88}));
    // A 60-bit value most significant first: its top bits lead, exactly as 4 + 56 bits would.
    XQBITSTREAM sixty(1);
    XQBitStream_WriteBits(&sixty, 0xF23456789ABCDEFull, 60);
    XQBitStream_PadToByte(&sixty);
    EXPECT_EQ(Bytes(sixty), (std::vector<uint8_t>{0xF2, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}));
}

TEST(BitStream, EveryWidthRoundTripsInBothOrders) {
    std::mt19937_64 random(7);
    for (int msb : {1, 0}) {
        XQBITSTREAM bits(msb);
        std::vector<std::pair<XQUINT128, uint32_t>> written;
        for (int round = 0; round < 3; ++round) {
            for (uint32_t width = 1; width <= 128; ++width) {
                XQUINT128 value{random(), random()};
                if (width <= 64) {
                    value.low = width == 64 ? value.low : value.low & ((1ull << width) - 1);
                    value.high = 0;
                    XQBitStream_WriteBits(&bits, value.low, width);
                } else {
                    value.high = width == 128 ? value.high : value.high & ((1ull << (width - 64)) - 1);
                    XQBitStream_WriteBits128(&bits, &value, width);
                }
                written.push_back({value, width});
            }
        }
        XQBitStream_PadToByte(&bits);
        bits.Memory.Seek(0);
        for (const auto& [value, width] : written) {
            XQUINT128 back{};
            if (width <= 64)
                back.low = XQBitStream_ReadBits(&bits, width);
            else
                XQBitStream_ReadBits128(&bits, &back, width);
            ASSERT_EQ(back.low, value.low) << "width " << width << " msb " << msb;
            ASSERT_EQ(back.high, value.high) << "width " << width << " msb " << msb;
        }
    }
}

TEST(BitStream, NinetySixBitsTakeTwelveBytes) {
    for (int msb : {1, 0}) {
        XQBITSTREAM bits(msb);
        const XQUINT128 value{0xFEDCBA9876543210ull, 0x89ABCDEFull};
        XQBitStream_WriteBits128(&bits, &value, 96);
        EXPECT_EQ(bits.Memory.GetSize(), 12u);
        bits.Memory.Seek(0);
        XQUINT128 back{};
        XQBitStream_ReadBits128(&bits, &back, 96);
        EXPECT_EQ(back.low, value.low);
        EXPECT_EQ(back.high, value.high);
        EXPECT_EQ(bits.Memory.GetPosition(), 12u);
        EXPECT_EQ(bits.AvailableBits, 0);
    }
}

TEST(BitStream, ReadingPastTheEndGivesZeroBits) {
    uint8_t data[2] = {0xFF, 0xFF};
    XQSTRING source;
    source.Attach(data, sizeof data, 0, false, true, 1, false);
    XQBITSTREAM bits(&source, 1);
    EXPECT_EQ(XQBitStream_ReadBits(&bits, 12), 0xFFFu);
    // 4 bits left, then nothing: the rest reads as zeros.
    EXPECT_EQ(XQBitStream_ReadBits(&bits, 64), 0xF000000000000000ull);
    XQUINT128 wide{1, 1};
    XQBitStream_ReadBits128(&bits, &wide, 128);
    EXPECT_EQ(wide.low, 0u);
    EXPECT_EQ(wide.high, 0u);
}

}  // namespace
