#include "engine/graphics/dds/png_image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(data.size() + 4));
    Put32(out, static_cast<uint32_t>(crc));
}

Bytes Header(uint32_t w, uint32_t h, uint8_t depth, uint8_t colour, uint8_t interlace = 0) {
    Bytes d;
    Put32(d, w);
    Put32(d, h);
    d.insert(d.end(), {depth, colour, 0, 0, interlace});
    return d;
}

Bytes Deflate(const Bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
    out.resize(size);
    return out;
}

// A PNG made by the test: the header, extra chunks before the image data, the filtered rows
// (type byte included) deflated into `idatParts` chunks, and IEND.
Bytes MakePng(const Bytes& ihdr, const Bytes& filteredRows,
              const std::vector<std::pair<std::string, Bytes>>& extra = {}, int idatParts = 1, bool end = true) {
    Bytes out = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    PutChunk(out, "IHDR", ihdr);
    for (const auto& [type, data] : extra) PutChunk(out, type.c_str(), data);
    Bytes z = Deflate(filteredRows);
    size_t part = (z.size() + idatParts - 1) / idatParts;
    for (size_t at = 0; at < z.size(); at += part) {
        PutChunk(out, "IDAT", Bytes(z.begin() + at, z.begin() + std::min(z.size(), at + part)));
    }
    if (end) PutChunk(out, "IEND", {});
    return out;
}

struct Image {
    XQPNG_IMAGE png{};
    ~Image() { png.Clear(); }
};

std::vector<uint8_t> Rgba(XQPNG_IMAGE& png) {
    std::vector<uint8_t> pixels(static_cast<size_t>(png.GetWidth()) * png.GetHeight() * 4, 0xCD);
    EXPECT_EQ(png.GetPixelsRgba8(pixels.data(), png.GetWidth() * 4), 1);
    return pixels;
}

// Writes an image into memory and returns the bytes.
Bytes WriteImage(XQPNG_IMAGE& png, uint32_t largestChunk = 0x40000000) {
    std::vector<uint8_t> buffer(1 << 20);
    XQSTRING stream(buffer.data(), buffer.size(), 1);
    EXPECT_EQ(png.Write(&stream, 9, largestChunk), 1);
    buffer.resize(stream.GetPosition());
    return buffer;
}

std::vector<std::string> ChunkTypes(const Bytes& file) {
    std::vector<std::string> types;
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = (file[at] << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) | file[at + 3];
        types.emplace_back(reinterpret_cast<const char*>(file.data() + at + 4), 4);
        at += 12 + length;
    }
    return types;
}

TEST(PngImage, WritesAndReadsRgbaImages) {
    const uint32_t w = 5, h = 3;
    Bytes pixels(w * h * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + 11);
    Image out;
    Bytes header = Header(w, h, 8, 6);
    ASSERT_EQ(out.png.SetHeader(header.data()), 1);
    ASSERT_EQ(out.png.SetPixelsRgba8(pixels.data(), w * 4), 1);
    Bytes file = WriteImage(out.png);
    EXPECT_EQ(ChunkTypes(file), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Whole-byte samples are written with filter type 0 on every row.
    for (uint32_t y = 0; y < h; ++y) EXPECT_EQ(out.png.Raw[y * (w * 4 + 1)], 0);

    Image in;
    ASSERT_EQ(in.png.ReadMemory(file.data(), file.size(), 0), 1);
    EXPECT_EQ(Rgba(in.png), pixels);

    // The same data split into many image-data chunks reads the same.
    Bytes split = WriteImage(out.png, 7);
    EXPECT_GT(ChunkTypes(split).size(), 4u);
    Image again;
    ASSERT_EQ(again.png.ReadMemory(split.data(), split.size(), 0), 1);
    EXPECT_EQ(Rgba(again.png), pixels);
}

TEST(PngImage, EverySampleDepthAndColourTypeRoundTrips) {
    const uint32_t w = 7, h = 3;
    Bytes pixels(w * h * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 73 + 5);
    for (uint8_t colour : {0, 2, 4, 6}) {
        for (uint8_t depth : {1, 2, 3, 4, 5, 8, 12, 16, 31, 57}) {
            for (uint8_t interlace : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "colour " << int(colour) << " depth " << int(depth) << " adam7 " << int(interlace));
                Image out;
                Bytes header = Header(w, h, depth, colour, interlace);
                ASSERT_EQ(out.png.SetHeader(header.data()), 1);
                ASSERT_EQ(out.png.SetPixelsRgba8(pixels.data(), w * 4), 1);
                Bytes file = WriteImage(out.png);
                Image in;
                ASSERT_EQ(in.png.ReadMemory(file.data(), file.size(), 0), 1);
                Bytes got = Rgba(in.png);
                const long double m = std::ldexp(1.0L, depth) - 1;
                for (size_t p = 0; p < w * h; ++p) {
                    const uint8_t* src = &pixels[p * 4];
                    auto quantise = [&](uint8_t v) {
                        long double q = std::floor(v * m / 255.0L + 0.5L);
                        return static_cast<int>(std::floor(q * 255.0L / m + 0.5L));
                    };
                    bool grey = colour == 0 || colour == 4;
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(got[p * 4 + c], quantise(src[grey ? 0 : c])) << p;
                    int alpha = (colour == 4 || colour == 6) ? quantise(src[3]) : 255;
                    ASSERT_EQ(got[p * 4 + 3], alpha) << p;
                }
            }
        }
    }
}

TEST(PngImage, AdamSevenOfThinImagesMatchesThePlainImage) {
    for (auto [w, h] : {std::pair<uint32_t, uint32_t>{1, 9}, {9, 1}, {1, 1}, {13, 11}}) {
        Bytes pixels(w * h * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 29 + 3);
        Bytes got[2];
        for (uint8_t interlace : {0, 1}) {
            Image out;
            Bytes header = Header(w, h, 8, 6, interlace);
            ASSERT_EQ(out.png.SetHeader(header.data()), 1);
            ASSERT_EQ(out.png.SetPixelsRgba8(pixels.data(), w * 4), 1);
            Bytes file = WriteImage(out.png);
            Image in;
            ASSERT_EQ(in.png.ReadMemory(file.data(), file.size(), 0), 1);
            got[interlace] = Rgba(in.png);
        }
        EXPECT_EQ(got[0], got[1]) << w << "x" << h;
        EXPECT_EQ(got[0], pixels);
    }
}

TEST(PngImage, StrictAndLenientReading) {
    const Bytes grey = {0, 10, 20, 0, 30, 40};  // two rows of two 8-bit samples, filter 0
    Bytes good = MakePng(Header(2, 2, 8, 0), grey);
    Bytes noEnd = MakePng(Header(2, 2, 8, 0), grey, {}, 1, false);
    Bytes badCrc = MakePng(Header(2, 2, 8, 0), grey, {{"tIME", {1, 2, 3, 4, 5, 6, 7}}});
    badCrc[33 + 8 + 7] ^= 0xFF;  // last CRC byte of the tIME chunk
    Bytes noPalette = MakePng(Header(2, 2, 8, 3), grey);
    struct Case {
        const char* name;
        const Bytes& file;
        int strict, lenient;
    };
    const Case cases[] = {
        {"good", good, 1, 1},
        {"no IEND", noEnd, 0, 0},
        {"bad ancillary CRC", badCrc, 0, 1},
        {"palette without PLTE", noPalette, 0, 1},
    };
    for (const Case& c : cases) {
        for (int lenient : {0, 1}) {
            Image image;
            EXPECT_EQ(image.png.ReadMemory(c.file.data(), c.file.size(), lenient), lenient ? c.lenient : c.strict)
                << c.name << " lenient " << lenient;
        }
    }
    Image lenientPalette;
    lenientPalette.png.ReadMemory(noPalette.data(), noPalette.size(), 1);
    EXPECT_EQ(lenientPalette.png.GetColourType(), 0u);
    EXPECT_EQ(Rgba(lenientPalette.png), (Bytes{10, 10, 10, 255, 20, 20, 20, 255, 30, 30, 30, 255, 40, 40, 40, 255}));
}

TEST(PngImage, RefusesChunksLongerThanTheInput) {
    Bytes file = MakePng(Header(2, 2, 8, 0), {0, 1, 2, 0, 3, 4}, {{"zzZz", {1, 2, 3}}});
    file[33] = 0x7F;  // the extra chunk now claims about 2 GiB
    for (int lenient : {0, 1}) {
        Image image;
        EXPECT_EQ(image.png.ReadMemory(file.data(), file.size(), lenient), 0);
    }
    // A header whose pixels could not come from the bytes that follow is refused before allocating.
    Bytes huge = MakePng(Header(30000, 30000, 16, 6), {0});
    Image image;
    EXPECT_EQ(image.png.ReadMemory(huge.data(), huge.size(), 1), 0);
    EXPECT_EQ(image.png.Raw, nullptr);
}

TEST(PngImage, SampleConversions) {
    struct Case {
        const char* name;
        Bytes ihdr;
        Bytes rows;
        std::vector<std::pair<std::string, Bytes>> extra;
        Bytes rgba;
    };
    const Case cases[] = {
        {"1-bit grey", Header(3, 1, 1, 0), {0, 0xA0}, {}, {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"3-bit grey", Header(2, 1, 3, 0), {0, 0x7C}, {}, {109, 109, 109, 255, 255, 255, 255, 255}},
        {"16-bit grey", Header(2, 1, 16, 0), {0, 0x00, 0x80, 0xFF, 0x7F}, {}, {0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey key 0x00FF", Header(2, 1, 8, 0), {0, 0, 7}, {{"tRNS", {0x00, 0xFF}}}, {0, 0, 0, 0, 7, 7, 7, 255}},
        {"palette",
         Header(3, 1, 8, 3),
         {0, 0, 1, 2},
         {{"PLTE", {1, 2, 3, 4, 5, 6}}, {"tRNS", {9}}},
         {1, 2, 3, 9, 4, 5, 6, 255, 0, 0, 0, 255}},
        {"rgb key",
         Header(2, 1, 8, 2),
         {0, 1, 2, 3, 1, 2, 4},
         {{"tRNS", {1, 0, 2, 0, 3, 0}}},  // keys are shifted right by 16 - depth
         {1, 2, 3, 0, 1, 2, 4, 255}},
    };
    for (const Case& c : cases) {
        Bytes file = MakePng(c.ihdr, c.rows, c.extra);
        Image image;
        ASSERT_EQ(image.png.ReadMemory(file.data(), file.size(), 0), 1) << c.name;
        EXPECT_EQ(Rgba(image.png), c.rgba) << c.name;
    }
    // 16-bit samples round to nearest: 0x0081 -> floor(129 x 255 / 65535 + 0.5) = 1, 0xFF00 -> 254.
    Bytes file = MakePng(Header(2, 1, 16, 0), {0, 0x00, 0x81, 0xFF, 0x00});
    Image image;
    ASSERT_EQ(image.png.ReadMemory(file.data(), file.size(), 0), 1);
    Bytes rgba = Rgba(image.png);
    EXPECT_EQ(rgba[0], 1);  // 129 x 255 / 65535 = 0.502
    EXPECT_EQ(rgba[4], 254);
    float floats[8];
    image.png.GetPixelsRgbaFloat(floats, 32, 0);
    EXPECT_FLOAT_EQ(floats[4], static_cast<float>(0xFF00 / 65535.0));
    EXPECT_EQ(floats[7], 1.0f);
}

TEST(PngImage, ReconstructsEveryFilterType) {
    // Two rows of three RGB pixels, filtered with Sub, Up, Average and Paeth by hand.
    const uint8_t a[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    const uint8_t b[9] = {15, 25, 35, 45, 55, 65, 75, 85, 95};
    for (uint8_t type = 1; type <= 4; ++type) {
        Bytes rows = {0};
        rows.insert(rows.end(), a, a + 9);
        rows.push_back(type);
        for (int i = 0; i < 9; ++i) {
            int left = i >= 3 ? b[i - 3] : 0, up = a[i], upLeft = i >= 3 ? a[i - 3] : 0;
            int p = left + up - upLeft;
            int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
            int paeth = (pa <= pb && pa <= pc) ? left : (pb <= pc ? up : upLeft);
            int predictor[5] = {0, left, up, (left + up) / 2, paeth};
            rows.push_back(static_cast<uint8_t>(b[i] - predictor[type]));
        }
        Bytes file = MakePng(Header(3, 2, 8, 2), rows);
        Image image;
        ASSERT_EQ(image.png.ReadMemory(file.data(), file.size(), 0), 1);
        Bytes rgba = Rgba(image.png);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(rgba[12 + (i / 3) * 4 + i % 3], b[i]) << int(type);
    }
    // A filter type above 4 stops reconstruction; the getter still succeeds.
    Bytes file = MakePng(Header(1, 2, 8, 0), {0, 5, 9, 6});
    Image image;
    ASSERT_EQ(image.png.ReadMemory(file.data(), file.size(), 0), 1);
    EXPECT_EQ(image.png.Unfilter(), 0);
    EXPECT_EQ(image.png.Filtered, 1);
}

TEST(PngImage, PaletteImagesFilterAdaptivelyAndTidyTheirChunks) {
    Image out;
    Bytes header = Header(6, 4, 2, 3);
    ASSERT_EQ(out.png.SetHeader(header.data()), 1);
    uint8_t* plte = out.png.AddChunk(XQPng_ChunkType("PLTE"), 12);
    const uint8_t palette[12] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0};
    std::memcpy(plte + 8, palette, 12);
    uint8_t* trns = out.png.AddChunk(XQPng_ChunkType("tRNS"), 3);
    const uint8_t alpha[3] = {100, 255, 255};
    std::memcpy(trns + 8, alpha, 3);
    // Indices 0..2 in a ramp, written straight into the unfiltered rows.
    for (uint32_t y = 0; y < 4; ++y) {
        uint8_t* row = out.png.Raw + y * out.png.RowSize;
        row[0] = static_cast<uint8_t>((y % 3) << 6 | ((y + 1) % 3) << 4 | ((y + 2) % 3) << 2);
        row[1] = static_cast<uint8_t>((y % 3) << 6 | ((y + 1) % 3) << 4);
    }
    EXPECT_EQ(out.png.SetPixelsRgba8(nullptr, 0), 0);
    Bytes file = WriteImage(out.png);
    Image in;
    ASSERT_EQ(in.png.ReadMemory(file.data(), file.size(), 0), 1);
    EXPECT_EQ(XQPNG_IMAGE::GetChunkLength(in.png.Plte), 9u);  // trailing black entry dropped
    EXPECT_EQ(XQPNG_IMAGE::GetChunkLength(in.png.Trns), 1u);  // trailing opaque entries dropped
    Bytes rgba = Rgba(in.png);
    for (uint32_t y = 0; y < 4; ++y) {
        for (uint32_t x = 0; x < 6; ++x) {
            uint32_t index = (y + x) % 3;
            if (x >= 3 && x < 5) index = (y + x - 3) % 3;
            if (x == 5) index = 0;
            if (x >= 3) continue;  // only the first three pixels use the ramp
            const uint8_t* p = &rgba[(y * 6 + x) * 4];
            EXPECT_EQ(p[0], palette[index * 3]);
            EXPECT_EQ(p[3], index == 0 ? 100 : 255);
        }
    }
}

TEST(PngImage, KeepsAncillaryChunksAndComments) {
    std::string comment = std::string("Comment") + '\0' + "{\"Format\":\"BC7\"}";
    Bytes commentBytes(comment.begin(), comment.end());
    Bytes file =
        MakePng(Header(1, 1, 8, 0), {0, 42}, {{"tEXt", commentBytes}, {"zzZz", {7}}, {"gAMA", {0, 1, 0x86, 0xA0}}});
    Image image;
    ASSERT_EQ(image.png.ReadMemory(file.data(), file.size(), 0), 1);
    char* text = image.png.GetComment();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "{\"Format\":\"BC7\"}");
    XQHeap_Free(text);
    EXPECT_EQ(image.png.GetGamma(), 1.0f);
    EXPECT_EQ(image.png.IsSrgb(), 0);
    Bytes written = WriteImage(image.png);
    EXPECT_EQ(ChunkTypes(written), (std::vector<std::string>{"IHDR", "tEXt", "zzZz", "gAMA", "IDAT", "IEND"}));

    std::string keywordOnly = std::string("Comment") + '\0';
    Bytes bare = MakePng(Header(1, 1, 8, 0), {0, 42}, {{"tEXt", Bytes(keywordOnly.begin(), keywordOnly.end())}});
    Image empty;
    ASSERT_EQ(empty.png.ReadMemory(bare.data(), bare.size(), 0), 1);
    EXPECT_EQ(empty.png.GetComment(), nullptr);
    EXPECT_FLOAT_EQ(empty.png.GetGamma(), 0.45454547f);
    EXPECT_EQ(empty.png.IsSrgb(), 1);
}

TEST(PngImage, HeaderTest) {
    Bytes file = MakePng(Header(4, 4, 8, 6), Bytes(4 * 17, 0));
    EXPECT_EQ(XQPng_IsPngData(file.data(), file.size(), 0), 1);
    EXPECT_EQ(XQPng_IsPngData(file.data(), 32, 1), 0);
    struct Case {
        const char* name;
        Bytes ihdr;
        int strict, lenient;
    };
    Bytes interlace2 = Header(4, 4, 8, 6, 2);
    Bytes filter1 = Header(4, 4, 8, 6);
    filter1[11] = 1;
    const Case cases[] = {
        {"depth 57", Header(4, 4, 57, 0), 1, 1},
        {"depth 58", Header(4, 4, 58, 0), 0, 0},
        {"colour 5", Header(4, 4, 8, 5), 0, 0},
        {"zero width", Header(0, 4, 8, 0), 0, 0},
        {"width 2^31", Header(0x80000000u, 1, 8, 0), 0, 0},
        {"too large", Header(0x10000, 0x10000, 8, 6), 0, 0},
        {"interlace 2", interlace2, 0, 1},
        {"filter 1", filter1, 0, 1},
    };
    for (const Case& c : cases) {
        Bytes png = MakePng(c.ihdr, {0});
        EXPECT_EQ(XQPng_IsPngData(png.data(), png.size(), 0), c.strict) << c.name;
        EXPECT_EQ(XQPng_IsPngData(png.data(), png.size(), 1), c.lenient) << c.name;
    }
    // A 14-byte IHDR passes the lenient test; the reader goes on at byte 33, inside that chunk,
    // so what follows must still parse as chunks for the read to succeed.
    Bytes longHeader = Header(1, 1, 8, 0);
    longHeader.push_back(0);
    Bytes png = MakePng(longHeader, {0, 42});
    EXPECT_EQ(XQPng_IsPngData(png.data(), png.size(), 0), 0);
    EXPECT_EQ(XQPng_IsPngData(png.data(), png.size(), 1), 1);
    Image image;
    EXPECT_EQ(image.png.ReadMemory(png.data(), png.size(), 1), 0);
}

}  // namespace
