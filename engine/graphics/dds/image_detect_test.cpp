#include "engine/graphics/dds/image_detect.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

std::vector<uint8_t> DdsHeader(bool dx10, uint32_t format) {
    std::vector<uint8_t> b(dx10 ? 148 : 128, 0);
    std::memcpy(b.data(), "DDS ", 4);
    Put32(b, 4, 124);
    Put32(b, 8, 0x1007);
    Put32(b, 12, 4);
    Put32(b, 16, 4);
    Put32(b, 76, 32);
    Put32(b, 108, 0x1000);
    if (dx10) {
        Put32(b, 80, 4);
        std::memcpy(b.data() + 84, "DX10", 4);
        Put32(b, 128, format);
        Put32(b, 132, 3);
        Put32(b, 140, 1);
    } else {
        Put32(b, 80, 0x41);
        Put32(b, 88, 32);
    }
    return b;
}

std::vector<uint8_t> PngStart() {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D',
                              'R',  0,   0,   0,   4,    0,    0,    0,    4, 8, 6, 0,  0,   0};
    uLong crc = crc32(0, b.data() + 12, 17);
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(crc >> s));
    return b;
}

TEST(ImageDetect, RecognisesDdsAndPngHeaders) {
    std::vector<uint8_t> legacy = DdsHeader(false, 0);
    std::vector<uint8_t> dx10 = DdsHeader(true, 98);
    std::vector<uint8_t> badFormat = DdsHeader(true, 267);
    std::vector<uint8_t> noCaps = DdsHeader(false, 0);
    Put32(noCaps, 108, 0);
    std::vector<uint8_t> png = PngStart();
    std::vector<uint8_t> badPng = PngStart();
    badPng[20] ^= 1;  // the IHDR CRC no longer matches
    EXPECT_EQ(XQImage_DetectSingleFile(legacy.data(), legacy.size()), XQIMAGE_FILE_DDS);
    EXPECT_EQ(XQImage_DetectSingleFile(dx10.data(), dx10.size()), XQIMAGE_FILE_DDS);
    EXPECT_EQ(XQImage_DetectSingleFile(dx10.data(), 147), XQIMAGE_FILE_NONE);
    EXPECT_EQ(XQImage_DetectSingleFile(badFormat.data(), badFormat.size()), XQIMAGE_FILE_NONE);
    EXPECT_EQ(XQImage_DetectSingleFile(noCaps.data(), noCaps.size()), XQIMAGE_FILE_NONE);
    EXPECT_EQ(XQImage_DetectSingleFile(legacy.data(), 127), XQIMAGE_FILE_NONE);
    EXPECT_EQ(XQImage_DetectSingleFile(png.data(), png.size()), XQIMAGE_FILE_PNG);
    EXPECT_EQ(XQImage_DetectSingleFile(badPng.data(), badPng.size()), XQIMAGE_FILE_NONE);
    EXPECT_EQ(XQImage_DetectSingleFile(png.data(), 32), XQIMAGE_FILE_NONE);
    EXPECT_EQ(XQImage_DetectSingleFile(nullptr, 200), XQIMAGE_FILE_NONE);
}

}  // namespace
