#include "engine/base/compression/lzma_front.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "engine/base/compression/compression.h"
#include "engine/base/compression/zlib_stream.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

std::vector<uint8_t> Sample(size_t n) {
    std::vector<uint8_t> v(n);
    uint32_t x = 1;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        v[i] = (i % 100) < 70 ? uint8_t('a' + (i / 100) % 26) : uint8_t(x >> 28);
    }
    return v;
}

uint32_t DictionaryOf(const uint8_t* properties) {
    return properties[1] | (properties[2] << 8) | (properties[3] << 16) | (uint32_t(properties[4]) << 24);
}

}  // namespace

TEST(Lzma, DictionaryRounding) {
    struct {
        uint64_t length;
        uint32_t expected;
    } cases[] = {{90000, 98304}, {100000, 131072}, {5000, 6144}, {1, 4096}, {0, 4096}, {1u << 26, 16u << 20}};
    for (const auto& c : cases)
        EXPECT_EQ(XQLzma_DictionarySize(c.length, XQLzma_LevelDictionary(5)), c.expected) << c.length;
}

TEST(Lzma, EveryKindRoundTripsWithItsHeader) {
    auto data = Sample(90000);
    for (int kind = 0; kind <= 2; ++kind) {
        void* packed = nullptr;
        uint64_t packedSize = 0;
        ASSERT_EQ(XQLzma_CompressLevel(&packed, &packedSize, data.data(), data.size(), kind, 5, 0, nullptr), kSuccess);
        const uint8_t* p = static_cast<const uint8_t*>(packed);
        const uint8_t* properties = kind == 0 ? p : kind == 1 ? p + 14 : p + 4;
        EXPECT_EQ(properties[0], 0x5D);  // lc 3, lp 0, pb 2
        EXPECT_EQ(DictionaryOf(properties), 98304u);
        if (kind == 1) {
            const uint8_t head[12] = {0x1F, 0x8B, 14, 0, 0, 0, 0, 0, 0, 0xFF, 0x09, 0x16};
            EXPECT_EQ(std::memcmp(p, head, 12), 0);
            EXPECT_EQ(p[packedSize - 4] | (p[packedSize - 3] << 8) | (p[packedSize - 2] << 16), 90000);
        }
        // Known sizes allocate; kind 2 needs the caller's buffer of the exact size.
        std::vector<uint8_t> exact(data.size());
        void* out = kind == 2 ? exact.data() : nullptr;
        uint64_t outSize = kind == 2 ? exact.size() : 0;
        uint64_t consumed = packedSize;
        ASSERT_EQ(XQLzma_Decompress(&out, &outSize, packed, &consumed, kind, get_global_heap(), true), kSuccess)
            << kind;
        EXPECT_EQ(outSize, data.size());
        EXPECT_EQ(std::memcmp(out, data.data(), data.size()), 0);
        if (kind != 2) XQHeap_Free(out);

        // Truncated data and, for kind 1, an altered CRC.
        out = nullptr;
        outSize = 0;
        consumed = packedSize / 2;
        if (kind == 0) {
            EXPECT_EQ(XQLzma_Decompress(&out, &outSize, packed, &consumed, kind, get_global_heap(), true),
                      XQHash_Const8("SZ_ERROR_INPUT_EOF"));
            EXPECT_EQ(out, nullptr);
        }
        if (kind == 1) {
            static_cast<uint8_t*>(packed)[packedSize - 8] ^= 1;
            consumed = packedSize;
            EXPECT_EQ(XQLzma_Decompress(&out, &outSize, packed, &consumed, kind, get_global_heap(), true),
                      XQLZMA_RESULT_CRC_MISMATCH);
            EXPECT_EQ(out, nullptr);
        }
        XQHeap_Free(packed);
    }
}

TEST(Lzma, InputAndContainerErrors) {
    uint8_t buffer[1024];
    void* out = buffer;
    uint64_t size = sizeof(buffer);
    auto data = Sample(1);
    // One byte allocates 1024 bytes and uses a 4 KiB dictionary.
    void* packed = nullptr;
    uint64_t packedSize = 0;
    ASSERT_EQ(XQLzma_CompressLevel(&packed, &packedSize, data.data(), 1, 0, 5, 0, nullptr), kSuccess);
    EXPECT_EQ(DictionaryOf(static_cast<uint8_t*>(packed)), 4096u);
    XQHeap_Free(packed);
    packed = nullptr;
    EXPECT_EQ(XQLzma_CompressLevel(&packed, &packedSize, data.data(), 0, 0, 5, 0, nullptr),
              XQHash_Const8("SZ_ERROR_INPUT_EOF"));
    uint8_t tiny[13];
    void* tinyPtr = tiny;
    uint64_t tinySize = sizeof(tiny);
    EXPECT_EQ(XQLzma_CompressLevel(&tinyPtr, &tinySize, data.data(), 1, 0, 5, 0, nullptr),
              XQHash_Const8("SZ_ERROR_OUTPUT_EOF"));

    uint8_t kind2[16] = {0x09, 0x16, 4, 0, 0x5D, 0, 0x10, 0, 0};
    uint64_t n = sizeof(kind2);
    EXPECT_EQ(XQLzma_Decompress(&out, &size, kind2, &n, 2, nullptr, false), XQLZMA_RESULT_BAD_PROPERTY_SIZE);
    uint8_t gz[20] = {0x1F, 0x8B, 8};
    n = sizeof(gz);
    EXPECT_EQ(XQLzma_Decompress(&out, &size, gz, &n, 1, nullptr, false), XQLZMA_RESULT_UNSUPPORTED_METHOD);
    gz[1] = 0;
    EXPECT_EQ(XQLzma_Decompress(&out, &size, gz, &n, 1, nullptr, false), XQLZMA_RESULT_INVALID_GZIP_HEADER);
    for (int kind : {3, -1, 7}) {
        n = sizeof(kind2);
        EXPECT_EQ(XQLzma_Decompress(&out, &size, kind2, &n, kind, nullptr, false),
                  XQHash_Const8("SZ_ERROR_UNSUPPORTED"));
    }
    // A stored size above the expansion limit is never allocated.
    uint8_t kind0[32] = {0x5D, 0, 0x10, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
    void* none = nullptr;
    uint64_t noneSize = 0;
    n = sizeof(kind0);
    EXPECT_EQ(XQLzma_Decompress(&none, &noneSize, kind0, &n, 0, get_global_heap(), false),
              XQHash_Const8("OUT_OF_MEMORY"));
    EXPECT_EQ(none, nullptr);
    // A stated size of 0 allocates nothing and asks for an output buffer.
    std::memset(kind0 + 5, 0, 8);
    n = sizeof(kind0);
    EXPECT_EQ(XQLzma_Decompress(&none, &noneSize, kind0, &n, 0, get_global_heap(), false),
              XQHash_Const8("SZ_ERROR_OUTPUT_EOF"));
    EXPECT_EQ(none, nullptr);
}

TEST(Oodle, NeverLoadsAndTheDispatcherSaysSo) {
    EXPECT_FALSE(XQOodle_Load());
    void* out = nullptr;
    uint64_t size = 0;
    uint8_t byte = 1;
    for (uint32_t method : {19u, 33u})
        EXPECT_EQ(XQOodle_Compress(&out, &size, &byte, 1, method, 0, nullptr), XQLZMA_RESULT_UNSUPPORTED_METHOD);
    EXPECT_EQ(XQOodle_Compress(&out, &size, &byte, 1, 20, 0, nullptr), XQOODLE_RESULT_NOT_LOADED);
    size = 1;
    EXPECT_EQ(XQOodle_Decompress(&out, &size, &byte, 1, 0, nullptr, false), XQOODLE_RESULT_NOT_LOADED);
    for (uint32_t method : {20u, 26u, 32u}) {
        XQCOMPRESS_OUTPUT output = {nullptr};
        uint64_t n = 0;
        EXPECT_EQ(XQCompress_Buffer(&output, &n, &byte, 1, method, nullptr, 0, 0, 0, 0), 0x12483FA7u);
        void* buffer = nullptr;
        uint64_t expected = 0;
        EXPECT_EQ(XQDecompress_Buffer(&buffer, &expected, &byte, 1, method, nullptr, 0, 0), 0x12483FA7u);
    }
}

namespace {

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& in, int windowBits) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&z, in.size()) + 32);
    z.next_in = const_cast<uint8_t*>(in.data());
    z.avail_in = in.size();
    z.next_out = out.data();
    z.avail_out = out.size();
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Feeds the bytes in pieces, handing unconsumed bytes in again as the HTTP transport does.
uint32_t Feed(XQZLIB_STREAM* s, const std::vector<uint8_t>& bytes, size_t piece, uint64_t* totalConsumed) {
    size_t at = 0;
    *totalConsumed = 0;
    int stalls = 0;
    while (at < bytes.size() && stalls < 3) {
        size_t n = std::min(piece, bytes.size() - at);
        uint32_t result = 0;
        uint64_t consumed = 0;
        s->Write(&result, bytes.data() + at, 0, n, &consumed, 1.0f);
        if (result != kSuccess) return result;
        at += consumed;
        *totalConsumed += consumed;
        stalls = consumed == 0 ? stalls + 1 : 0;
    }
    return kSuccess;
}

}  // namespace

TEST(ZlibStream, InflatesEveryFormatIntoABufferOrASink) {
    auto data = Sample(200000);
    std::vector<uint8_t> gzip = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF};
    auto raw = Deflate(data, -15);
    gzip.insert(gzip.end(), raw.begin(), raw.end());
    uint32_t crc = crc32(0, data.data(), data.size());
    for (int i = 0; i < 4; ++i) gzip.push_back(uint8_t(crc >> (8 * i)));
    for (int i = 0; i < 4; ++i) gzip.push_back(uint8_t(data.size() >> (8 * i)));
    auto zlib = Deflate(data, 15);
    std::vector<uint8_t> container = {'Z', 'L', 'I', 'B', 0, 3, 0x0D, 0x40, 0, 0, 0, 0, 0, 0, 0, 0};
    container.insert(container.end(), zlib.begin(), zlib.end());
    struct {
        int32_t format;
        const std::vector<uint8_t>* bytes;
    } cases[] = {{0, &gzip}, {0, &container}, {1, &zlib}, {2, &raw}, {3, &zlib}, {4, &gzip}, {5, &container}};
    for (const auto& c : cases) {
        for (bool toSink : {false, true}) {
            XQZLIB_STREAM s;
            XQSTRING sink;
            void* buffer = nullptr;
            uint64_t size = 0;
            ASSERT_EQ(XQZlibStream_Begin(&s, toSink ? &sink : nullptr, &buffer, &size, c.format, 0, 4096), kSuccess);
            uint64_t consumed = 0;
            ASSERT_EQ(Feed(&s, *c.bytes, 1500, &consumed), kSuccess) << c.format;
            EXPECT_EQ(consumed, c.bytes->size()) << c.format;
            uint32_t result = 0;
            EXPECT_EQ(XQZlibStream_Finish(&s, &result), kSuccess) << c.format << " " << toSink;
            ASSERT_EQ(size, data.size());
            const void* got = toSink ? sink.GetBuffer() : buffer;
            if (toSink) {
                ASSERT_EQ(sink.GetSize(), data.size());
            }
            EXPECT_EQ(std::memcmp(got, data.data(), data.size()), 0);
            if (!toSink) XQHeap_Free(buffer);
        }
    }
}

TEST(ZlibStream, BytesKeptWhenTheBufferIsFullCountAsConsumed) {
    auto data = Sample(50000);
    auto zlib = Deflate(data, 15);
    std::vector<uint8_t> out(data.size());
    void* buffer = out.data();
    uint64_t size = 1000;  // far too small at first
    XQZLIB_STREAM s;
    ASSERT_EQ(XQZlibStream_Begin(&s, nullptr, &buffer, &size, 3, 0, 1 << 16), kSuccess);
    uint32_t result = 0;
    uint64_t consumed = 0;
    s.Write(&result, zlib.data(), 0, zlib.size(), &consumed, 1.0f);
    EXPECT_EQ(result, kSuccess);
    // Everything was taken (the rest waits in the staging area): nothing is fed twice.
    EXPECT_EQ(consumed, zlib.size());
    XQZlibStream_Finish(&s, &result);
    EXPECT_EQ(result, XQZLIB_STREAM_ZLIB_ERROR);
}

TEST(ZlibStream, Failures) {
    auto data = Sample(3000);
    auto zlib = Deflate(data, 15);
    uint32_t result = 0;
    {
        XQZLIB_STREAM s;
        EXPECT_EQ(XQZlibStream_Finish(&s, &result), XQZLIB_STREAM_NOT_BEGUN);
        void* buffer = nullptr;
        uint64_t size = 0;
        ASSERT_EQ(XQZlibStream_Begin(&s, nullptr, &buffer, &size, 0, 0, 4096), kSuccess);
        uint64_t consumed = 0;
        Feed(&s, zlib, 100, &consumed);
        EXPECT_EQ(XQZlibStream_Finish(&s, &result), XQZLIB_STREAM_MISSING_HEADER);
        EXPECT_EQ(size, 0u);
    }
    std::vector<uint8_t> gzip = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF};
    auto raw = Deflate(data, -15);
    gzip.insert(gzip.end(), raw.begin(), raw.end());
    uint32_t crc = crc32(0, data.data(), data.size()) ^ 1;
    for (int i = 0; i < 4; ++i) gzip.push_back(uint8_t(crc >> (8 * i)));
    for (int i = 0; i < 4; ++i) gzip.push_back(uint8_t(data.size() >> (8 * i)));
    {
        XQZLIB_STREAM s;
        void* buffer = nullptr;
        uint64_t size = 0;
        ASSERT_EQ(XQZlibStream_Begin(&s, nullptr, &buffer, &size, 4, 0, 4096), kSuccess);
        uint64_t consumed = 0;
        EXPECT_EQ(Feed(&s, gzip, 700, &consumed), XQZLIB_STREAM_BAD_TRAILER_CRC);
        XQZlibStream_Finish(&s, &result);
        EXPECT_EQ(result, XQZLIB_STREAM_ZLIB_ERROR);
        EXPECT_EQ(buffer, nullptr);
    }
    gzip[2] = 9;
    {
        XQZLIB_STREAM s;
        void* buffer = nullptr;
        uint64_t size = 0;
        ASSERT_EQ(XQZlibStream_Begin(&s, nullptr, &buffer, &size, 0, 0, 4096), kSuccess);
        uint64_t consumed = 0;
        EXPECT_EQ(Feed(&s, gzip, 700, &consumed), XQZLIB_STREAM_BAD_GZIP_METHOD);
    }
}
