#include "engine/graphics/dds/jpeg_codec.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/memory_stream.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int32_t w, int32_t h, int32_t quality) {
    std::vector<uint8_t> out(1 << 20);
    XQMEMORYSTREAM stream(out.data(), 0, out.size());
    EXPECT_EQ(XQJpeg_Encode(&stream, rgba.data(), w, h, quality, nullptr), kSuccess);
    out.resize(stream.GetSize());
    return out;
}

std::vector<uint8_t> Decode(const std::vector<uint8_t>& jpeg, int32_t* w, int32_t* h, uint32_t* result) {
    uint8_t* pixels = nullptr;
    *result = XQJpeg_Decode(jpeg.data(), jpeg.size(), &pixels, w, h, 0, nullptr);
    std::vector<uint8_t> out;
    if (pixels != nullptr) {
        out.assign(pixels, pixels + static_cast<size_t>(*w) * *h * 4);
        XQHeap_Free(pixels);
    }
    return out;
}

std::vector<uint8_t> Gradient(int32_t w, int32_t h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
            p[2] = static_cast<uint8_t>(128);
            p[3] = 7;
        }
    return rgba;
}

// Finds a marker segment and returns the offset of its first payload byte.
size_t FindMarker(const std::vector<uint8_t>& data, uint8_t marker) {
    for (size_t i = 2; i + 1 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == marker) return i + 4;
    return 0;
}

TEST(JpegCodec, EncodesAndDecodesBackClosely) {
    const int32_t w = 37, h = 21;
    std::vector<uint8_t> rgba = Gradient(w, h);
    std::vector<uint8_t> jpeg = Encode(rgba, w, h, 95);
    ASSERT_GT(jpeg.size(), 600u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
    EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
    int32_t dw = 0, dh = 0;
    uint32_t result = 0;
    std::vector<uint8_t> back = Decode(jpeg, &dw, &dh, &result);
    ASSERT_EQ(result, kSuccess);
    ASSERT_EQ(dw, w);
    ASSERT_EQ(dh, h);
    int worst = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        if (i % 4 == 3) {
            EXPECT_EQ(back[i], 255);
            continue;
        }
        worst = std::max(worst, std::abs(back[i] - rgba[i]));
    }
    EXPECT_LE(worst, 12);
}

TEST(JpegCodec, HeadersFollowQualityAndPadding) {
    // A 10 x 10 image is framed as 10 x 10 and coded as 16 x 16 (4 blocks of 3 components).
    std::vector<uint8_t> rgba(10 * 10 * 4, 255);
    std::vector<uint8_t> jpeg = Encode(rgba, 10, 10, 100);
    const size_t sof = FindMarker(jpeg, 0xC0);
    ASSERT_NE(sof, 0u);
    EXPECT_EQ((jpeg[sof + 1] << 8) | jpeg[sof + 2], 10);
    EXPECT_EQ((jpeg[sof + 3] << 8) | jpeg[sof + 4], 10);
    const size_t dqt = FindMarker(jpeg, 0xDB);
    ASSERT_NE(dqt, 0u);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(jpeg[dqt + 1 + i], 1) << "quality 100 quantises by 1";
    // Quality 0 writes the base tables (zigzag order) and above 100 counts as 100.
    jpeg = Encode(rgba, 10, 10, 0);
    EXPECT_EQ(jpeg[FindMarker(jpeg, 0xDB) + 1], 16);
    EXPECT_EQ(jpeg[FindMarker(jpeg, 0xDB) + 2], 11);
    EXPECT_EQ(jpeg[FindMarker(jpeg, 0xDB) + 3], 12);
    EXPECT_EQ(Encode(rgba, 10, 10, 250), Encode(rgba, 10, 10, 100));
    // The padding is black: a white 10 x 10 decodes white inside.
    int32_t w, h;
    uint32_t result;
    std::vector<uint8_t> back = Decode(Encode(rgba, 10, 10, 90), &w, &h, &result);
    ASSERT_EQ(result, kSuccess);
    EXPECT_GE(back[(5 * 10 + 5) * 4], 250);
}

TEST(JpegCodec, RefusesWhatItDoesNotDecode) {
    int32_t w = 0, h = 0;
    uint32_t result = 0;
    Decode({0x89, 'P', 'N', 'G'}, &w, &h, &result);
    EXPECT_EQ(result, XQJPEG_NOT_A_JPEG_FILE);
    std::vector<uint8_t> jpeg = Encode(Gradient(16, 16), 16, 16, 80);
    // A progressive frame header.
    std::vector<uint8_t> progressive = jpeg;
    progressive[FindMarker(progressive, 0xC0) - 3] = 0xC2;
    Decode(progressive, &w, &h, &result);
    EXPECT_EQ(result, XQJPEG_UNSUPPORTED_JPEG_FILE);
    // A segment longer than the data.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + 30);
    Decode(cut, &w, &h, &result);
    EXPECT_EQ(result, XQJPEG_SYNTAX_ERROR);
    // A frame of 65535 x 65535 pixels in a few hundred bytes is refused before its planes.
    std::vector<uint8_t> huge = jpeg;
    const size_t sof = FindMarker(huge, 0xC0);
    huge[sof + 1] = huge[sof + 2] = huge[sof + 3] = huge[sof + 4] = 0xFF;
    Decode(huge, &w, &h, &result);
    EXPECT_EQ(result, XQJPEG_SYNTAX_ERROR);
    // Huffman table ids 2 and 3 are unsupported.
    std::vector<uint8_t> table = jpeg;
    table[FindMarker(table, 0xC4)] = 0x02;
    Decode(table, &w, &h, &result);
    EXPECT_EQ(result, XQJPEG_UNSUPPORTED_JPEG_FILE);
}

// A flat JPEG built from the encoder's tables: every block has DC difference 0 and ends at once.
// `sampling` is the luminance factor byte (0x11 or 0x22); chroma is always 0x11.
std::vector<uint8_t> FlatJpeg(int32_t w, int32_t h, int32_t components, uint8_t sampling) {
    std::vector<uint8_t> jpeg = Encode(std::vector<uint8_t>(16 * 16 * 4, 128), 16, 16, 100);
    std::vector<uint8_t> out;
    const size_t sof = FindMarker(jpeg, 0xC0) - 4;
    out.insert(out.end(), jpeg.begin(), jpeg.begin() + static_cast<long>(sof));
    const uint8_t length = static_cast<uint8_t>(8 + 3 * components);
    const uint8_t frame[] = {0xFF,
                             0xC0,
                             0x00,
                             length,
                             0x08,
                             static_cast<uint8_t>(h >> 8),
                             static_cast<uint8_t>(h),
                             static_cast<uint8_t>(w >> 8),
                             static_cast<uint8_t>(w),
                             static_cast<uint8_t>(components)};
    out.insert(out.end(), frame, frame + sizeof(frame));
    for (int32_t c = 0; c < components; ++c) {
        const uint8_t component[] = {static_cast<uint8_t>(c + 1), c == 0 ? sampling : uint8_t{0x11},
                                     c == 0 ? uint8_t{0} : uint8_t{1}};
        out.insert(out.end(), component, component + 3);
    }
    const size_t dht = FindMarker(jpeg, 0xC4) - 4;
    const size_t sos = FindMarker(jpeg, 0xDA) - 4;
    out.insert(out.end(), jpeg.begin() + static_cast<long>(dht), jpeg.begin() + static_cast<long>(sos));
    const uint8_t scanLength = static_cast<uint8_t>(6 + 2 * components);
    const uint8_t scan[] = {0xFF, 0xDA, 0x00, scanLength, static_cast<uint8_t>(components)};
    out.insert(out.end(), scan, scan + sizeof(scan));
    for (int32_t c = 0; c < components; ++c) {
        const uint8_t selector[] = {static_cast<uint8_t>(c + 1), c == 0 ? uint8_t{0x00} : uint8_t{0x11}};
        out.insert(out.end(), selector, selector + 2);
    }
    const uint8_t tail[] = {0x00, 0x3F, 0x00};
    out.insert(out.end(), tail, tail + 3);
    // Luminance block "00" + "1010", chroma block "00" + "00".
    const int32_t lumaBlocks = sampling == 0x22 ? 4 : 1;
    const int32_t mcuW = sampling == 0x22 ? 16 : 8;
    const int32_t mcus = ((w + mcuW - 1) / mcuW) * ((h + mcuW - 1) / mcuW);
    std::string bits;
    for (int32_t m = 0; m < mcus; ++m) {
        for (int32_t b = 0; b < lumaBlocks; ++b) bits += "001010";
        for (int32_t c = 1; c < components; ++c) bits += "0000";
    }
    while (bits.size() % 8 != 0) bits += '1';
    for (size_t i = 0; i < bits.size(); i += 8)
        out.push_back(static_cast<uint8_t>(std::stoi(bits.substr(i, 8), nullptr, 2)));
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

TEST(JpegCodec, GreyAndSubsampledImages) {
    struct CASE {
        int32_t w, h, components;
        uint8_t sampling;
        uint32_t result;
    } cases[] = {
        {16, 8, 1, 0x11, kSuccess},                      // grey: R = G = B = the sample
        {32, 24, 3, 0x22, kSuccess},                     // 4:2:0, chroma doubled across and down
        {4, 16, 3, 0x22, XQJPEG_UNSUPPORTED_JPEG_FILE},  // chroma 2 pixels wide
    };
    for (const CASE& c : cases) {
        int32_t w = 0, h = 0;
        uint32_t result = 0;
        std::vector<uint8_t> back = Decode(FlatJpeg(c.w, c.h, c.components, c.sampling), &w, &h, &result);
        ASSERT_EQ(result, c.result) << c.w;
        if (result != kSuccess) continue;
        ASSERT_EQ(w, c.w);
        ASSERT_EQ(h, c.h);
        for (size_t i = 0; i < back.size(); i += 4) {
            ASSERT_EQ(back[i], 128);
            ASSERT_EQ(back[i + 1], 128);
            ASSERT_EQ(back[i + 2], 128);
            ASSERT_EQ(back[i + 3], 255);
        }
    }
}

TEST(JpegCodec, SavesFiles) {
    std::vector<uint8_t> rgba = Gradient(24, 16);
    const std::string path = ::testing::TempDir() + "jpeg_codec_test_" + std::to_string(::getpid()) + ".jpg";
    ASSERT_EQ(XQJpeg_SaveFile(path.c_str(), rgba.data(), 24, 16, 80, nullptr), kSuccess);
    std::vector<uint8_t> file;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) file.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    std::remove(path.c_str());
    EXPECT_EQ(file, Encode(rgba, 24, 16, 80));
}

TEST(JpegCodec, ReportsFailedStreamWrites) {
    std::vector<uint8_t> rgba = Gradient(64, 64);
    std::vector<uint8_t> small(100);
    XQMEMORYSTREAM stream(small.data(), 0, small.size());
    EXPECT_NE(XQJpeg_Encode(&stream, rgba.data(), 64, 64, 90, nullptr), kSuccess);
    EXPECT_EQ(XQJpeg_Encode(&stream, rgba.data(), 0, 64, 90, nullptr), XQHash_Const8("OUT_OF_MEMORY"));
}

}  // namespace
