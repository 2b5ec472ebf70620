#include "engine/base/compression/zlib_front.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/compression/zlib_streams.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kNotImplemented = XQHash_Const8("NOT_IMPLEMENTED");

std::vector<uint8_t> GameLikeBytes(size_t n, uint32_t seed = 7) {
    std::vector<uint8_t> v(n);
    uint32_t x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        v[i] = static_cast<uint8_t>((i % 64) < 40 ? (i / 64) & 0xFF : (x >> 24) & 0x0F);
    }
    return v;
}

std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& in, int level = 9) {
    std::vector<uint8_t> out(compressBound(in.size()));
    uLongf n = out.size();
    EXPECT_EQ(compress2(out.data(), &n, in.data(), in.size(), level), Z_OK);
    out.resize(n);
    return out;
}

// A stream that cannot seek and takes writes at its end.
class APPEND_ONLY : public XQSTREAM {
public:
    uint32_t* Write(uint32_t* result, const void* source, uint64_t, uint64_t count, uint64_t* done, float) override {
        const uint8_t* p = static_cast<const uint8_t*>(source);
        bytes.insert(bytes.end(), p, p + count);
        if (done) *done = count;
        *result = XQHash_Const8("SUCCESS");
        return result;
    }
    uint64_t GetPosition() const override { return bytes.size(); }
    std::vector<uint8_t> bytes;
};

}  // namespace

TEST(ZlibFront, DetectsFormatsFromFirstBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool acceptZlib;
        int32_t expected;
    } cases[] = {
        {{0x5A, 0x4C, 0x49}, true, 1},
        {{0x5A, 0x4C, 0x49, 0x42}, true, 4},
        {{0x1F, 0x8B}, false, 3},
        {{0x78, 0x9C}, true, 2},
        {{0x78, 0x9C}, false, 1},
        {{0x78, 0xBB}, true, 1},
        {{0x78}, true, 1},
        {{0x79, 0x9C}, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XQZlib_DetectFormat(c.bytes.data(), c.bytes.size(), c.acceptZlib), c.expected)
            << int(c.bytes[0]) << " " << c.bytes.size();
}

TEST(ZlibFront, CompressBufferLevelsAndBufferRules) {
    auto data = GameLikeBytes(50000);
    void* out9 = nullptr;
    uint64_t n9 = 0;
    ASSERT_EQ(XQZlib_CompressBuffer(&out9, &n9, data.data(), data.size(), 9, nullptr, 0, 0, __LINE__), 1);
    for (int level : {12, -1}) {
        void* out = nullptr;
        uint64_t n = 0;
        ASSERT_EQ(XQZlib_CompressBuffer(&out, &n, data.data(), data.size(), level, nullptr, 0, 0, __LINE__), 1);
        EXPECT_EQ(n, n9);
        EXPECT_EQ(std::memcmp(out, out9, n), 0);
        XQHeap_Free(out);
    }
    // Decodes with plain zlib (window bits 0 became 15: a zlib wrapper).
    std::vector<uint8_t> back(data.size());
    uLongf backSize = back.size();
    ASSERT_EQ(uncompress(back.data(), &backSize, static_cast<Bytef*>(out9), n9), Z_OK);
    EXPECT_EQ(back, data);
    XQHeap_Free(out9);

    uint8_t untouched[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    void* given = untouched;
    uint64_t zero = 0;
    EXPECT_EQ(XQZlib_CompressBuffer(&given, &zero, data.data(), data.size(), 9, nullptr, 0, 0, __LINE__), 0);
    EXPECT_EQ(untouched[0], 1);
    void* none = nullptr;
    uint64_t some = 10;
    EXPECT_EQ(XQZlib_CompressBuffer(&none, &some, data.data(), data.size(), 9, nullptr, 0, 0, __LINE__), 0);
    // A caller buffer too small for the output fails.
    std::vector<uint8_t> small(10);
    void* smallPtr = small.data();
    uint64_t smallSize = small.size();
    EXPECT_EQ(XQZlib_CompressBuffer(&smallPtr, &smallSize, data.data(), data.size(), 9, nullptr, 0, 0, __LINE__), 0);
}

TEST(ZlibFront, UncompressDirectAndInPlace) {
    auto data = GameLikeBytes(200000);
    auto z = ZlibCompress(data);
    std::vector<uint8_t> out(data.size());
    uint64_t n = out.size();
    ASSERT_EQ(XQZlib_Uncompress(out.data(), &n, z.data(), z.size(), 0), 1);
    EXPECT_EQ(n, data.size());
    EXPECT_EQ(out, data);
    n = out.size() - 1;
    EXPECT_EQ(XQZlib_Uncompress(out.data(), &n, z.data(), z.size(), 0), 0);
    // Truncated data fails.
    n = out.size();
    EXPECT_EQ(XQZlib_Uncompress(out.data(), &n, z.data(), z.size() - 3, 0), 0);

    // In place: compressed bytes at the end of a buffer of size + margin.
    for (const auto& input : {data, GameLikeBytes(3000, 99), std::vector<uint8_t>(100000, 'a')}) {
        auto packed = ZlibCompress(input);
        uint64_t margin = XQZlib_InPlaceMargin(input.size(), packed.data(), packed.size(), 0);
        std::vector<uint8_t> buffer(input.size() + margin);
        ASSERT_GE(buffer.size(), packed.size());
        std::memcpy(buffer.data() + buffer.size() - packed.size(), packed.data(), packed.size());
        uint64_t count = buffer.size();
        ASSERT_EQ(
            XQZlib_Uncompress(buffer.data(), &count, buffer.data() + buffer.size() - packed.size(), packed.size(), 0),
            1)
            << input.size() << " margin " << margin;
        EXPECT_EQ(count, input.size());
        EXPECT_EQ(std::memcmp(buffer.data(), input.data(), input.size()), 0);
    }
}

TEST(ZlibFront, UncompressedSizeFromHeaders) {
    // A gzip trailer's size counts modulo 2^32: a member of 4 GiB + 5 bytes says 5.
    std::vector<uint8_t> gz = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF, 3, 0, 0xEF, 0xBE, 0xAD, 0xDE, 5, 0, 0, 0};
    uint32_t method = 0, crc = 0;
    EXPECT_EQ(XQZlib_GetUncompressedSize(gz.data(), gz.size(), 0, &method, false, &crc), 5u);
    EXPECT_EQ(method, 8u);
    EXPECT_EQ(crc, 0xDEADBEEFu);
    uint64_t trailer = 0;
    EXPECT_EQ(XQZlib_GetHeaderSize(gz.data(), gz.size(), &trailer), 10u);
    EXPECT_EQ(trailer, 8u);

    std::vector<uint8_t> container = {'Z', 'L', 'I', 'B', 0, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0x78, 0x9C};
    EXPECT_EQ(XQZlib_GetUncompressedSize(container.data(), container.size(), 0, &method, false, nullptr), 65536u);
    EXPECT_EQ(XQZlib_GetUncompressedSize(container.data(), container.size(), 3, &method, false, nullptr), 0u);
    EXPECT_EQ(XQZlib_GetUncompressedSize(container.data(), 10, 0, &method, false, nullptr), 0u);
    EXPECT_EQ(XQZlib_GetHeaderSize(container.data(), container.size(), nullptr), 16u);
}

TEST(ZlibFront, InflaterStepsChunkByChunk) {
    auto data = GameLikeBytes(70000);
    auto z = ZlibCompress(data);
    auto* inflater =
        static_cast<XQZLIB_INFLATER*>(XQHeap_Allocate(get_global_heap(), sizeof(XQZLIB_INFLATER), 16, 0, 0, 0, 0));
    std::vector<uint8_t> out(data.size());
    ASSERT_EQ(inflater->Init(out.data(), out.size(), nullptr, 0, 15), 1);
    for (size_t at = 0; at < z.size(); at += 1000) {
        inflater->SetInput(z.data() + at, std::min<size_t>(1000, z.size() - at));
        ASSERT_EQ(inflater->Step(false), 1);
    }
    EXPECT_EQ(inflater->End(true), 1);
    EXPECT_EQ(out, data);
    XQHeap_Free(inflater);
}

// Every format through the encoder, into memory and into a stream, back through the decoder.
TEST(ZlibStreams, RoundTripInEveryFormat) {
    auto data = GameLikeBytes(300000);
    for (int32_t format = 1; format <= 4; ++format) {
        XQZLIB_ENCODER encoder;
        void* buffer = nullptr;
        uint64_t count = 0;
        ASSERT_EQ(encoder.OpenBuffer(&buffer, &count, 6, format, 0, 0, __LINE__), 1);
        for (size_t at = 0; at < data.size(); at += 70000)
            encoder.Compress(data.data() + at, std::min<size_t>(70000, data.size() - at), false);
        uint64_t size = encoder.Finish();
        ASSERT_NE(size, 0u) << format;
        EXPECT_EQ(count, size);

        XQZLIB_DECODER decoder;
        void* out = nullptr;
        uint64_t outCount = 0;
        int windowBits = format == 1 ? -15 : 0;
        ASSERT_EQ(decoder.DecompressBuffer(&out, &outCount, buffer, size, format, windowBits, false), data.size())
            << format;
        EXPECT_EQ(std::memcmp(out, data.data(), data.size()), 0);
        XQHeap_Free(out);

        XQHeap_Free(buffer);
    }
}

TEST(ZlibStreams, ContainerCarriesMarginOnlyInMemory) {
    auto data = GameLikeBytes(100000);
    XQZLIB_ENCODER encoder;
    void* buffer = nullptr;
    uint64_t count = 0;
    ASSERT_EQ(encoder.OpenBuffer(&buffer, &count, 9, 4, 0, 0, __LINE__), 1);
    encoder.Compress(data.data(), data.size(), true);
    uint64_t size = encoder.Finish();
    ASSERT_GT(size, 16u);
    const uint8_t* p = static_cast<const uint8_t*>(buffer);
    uint32_t total = (p[8] << 24) | (p[9] << 16) | (p[10] << 8) | p[11];
    uint32_t margin = (p[12] << 24) | (p[13] << 16) | (p[14] << 8) | p[15];
    EXPECT_EQ(total, size);
    // The stored margin lets the container decompress in place behind its own header.
    std::vector<uint8_t> room(data.size() + margin);
    std::memcpy(room.data() + room.size() - (size - 16), p + 16, size - 16);
    uint64_t n = room.size();
    ASSERT_EQ(XQZlib_Uncompress(room.data(), &n, room.data() + room.size() - (size - 16), size - 16, 0), 1);
    EXPECT_EQ(n, data.size());
    XQHeap_Free(buffer);

    XQSTRING seekable;
    ASSERT_EQ(encoder.OpenStream(&seekable, 9, 4, 0, 0, __LINE__), 1);
    encoder.Compress(data.data(), data.size(), false);
    uint64_t streamed = encoder.Finish();
    ASSERT_EQ(streamed, seekable.GetSize());
    const uint8_t* s = static_cast<const uint8_t*>(seekable.GetBuffer());
    EXPECT_EQ(std::memcmp(s, "ZLIB", 4), 0);
    EXPECT_EQ((uint32_t(s[4]) << 24 | s[5] << 16 | s[6] << 8 | s[7]), data.size());
    EXPECT_EQ(s[12] | s[13] | s[14] | s[15], 0);
    XQZLIB_DECODER decoder;
    void* out = nullptr;
    uint64_t outCount = 0;
    seekable.Seek(0);
    EXPECT_EQ(decoder.DecompressStream(&out, &outCount, &seekable, 0, 0, ~0ull, false), data.size());
    XQHeap_Free(out);

    APPEND_ONLY unseekable;
    EXPECT_EQ(encoder.OpenStream(&unseekable, 9, 4, 0, 0, __LINE__), 0);
    EXPECT_EQ(encoder.Status, -1);
}

TEST(ZlibStreams, GzipHeaderFieldsAndTrailerChecks) {
    const std::string text = "a gzip member with every optional header field set";
    std::vector<uint8_t> raw(compressBound(text.size()) + 16);
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = (Bytef*)text.data();
    z.avail_in = text.size();
    z.next_out = raw.data();
    z.avail_out = raw.size();
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    raw.resize(z.total_out);
    deflateEnd(&z);
    std::vector<uint8_t> header = {0x1F, 0x8B, 8, 2 | 4 | 8 | 16, 0, 0, 0, 0, 0, 0xFF, 3, 0, 'x', 'y', 'z'};
    for (char c : std::string("name")) header.push_back(c);
    header.push_back(0);
    for (char c : std::string("comment")) header.push_back(c);
    header.push_back(0);
    uint32_t hcrc = crc32(0, header.data(), header.size());
    header.push_back(hcrc & 0xFF);
    header.push_back((hcrc >> 8) & 0xFF);
    uint32_t crc = crc32(0, (const Bytef*)text.data(), text.size());
    auto member = [&](uint32_t sizeDelta, int alterAt) {
        std::vector<uint8_t> m = header;
        if (alterAt >= 0) m[alterAt] ^= 1;
        m.insert(m.end(), raw.begin(), raw.end());
        uint32_t size = text.size() + sizeDelta;
        for (int i = 0; i < 4; ++i) m.push_back((crc >> (8 * i)) & 0xFF);
        for (int i = 0; i < 4; ++i) m.push_back((size >> (8 * i)) & 0xFF);
        return m;
    };
    auto good = member(0, -1);
    XQZLIB_DECODER decoder;
    XQSTRING source;
    source.Attach(good.data(), good.size(), 0, false, true, 1, false);
    ASSERT_EQ(decoder.Open(&source, 0, 0, ~0ull, false), 1);
    std::vector<char> out(text.size() + 10);
    uint32_t result = 0;
    uint64_t done = 0;
    decoder.Read(&result, out.data(), 0, out.size(), &done, 1.0f);
    EXPECT_EQ(done, text.size());
    EXPECT_EQ(decoder.End(), text.size());
    EXPECT_EQ(std::string(out.data(), done), text);

    auto altered = member(0, 13);  // inside the extra field: the header CRC no longer matches
    source.Attach(altered.data(), altered.size(), 0, false, true, 1, false);
    EXPECT_EQ(decoder.Open(&source, 0, 0, ~0ull, false), 0);

    auto offByOne = member(1, -1);
    source.Attach(offByOne.data(), offByOne.size(), 0, false, true, 1, false);
    ASSERT_EQ(decoder.Open(&source, 0, 0, ~0ull, false), 1);
    decoder.Read(&result, out.data(), 0, out.size(), &done, 1.0f);
    EXPECT_EQ(done, text.size());
    EXPECT_EQ(decoder.End(), 0u);

    // A caller buffer one byte larger than the data fails; the exact size succeeds.
    std::vector<uint8_t> exact(text.size() + 1);
    void* p = exact.data();
    uint64_t n = exact.size();
    EXPECT_EQ(decoder.DecompressBuffer(&p, &n, good.data(), good.size(), 0, 0, false), 0u);
    n = text.size();
    EXPECT_EQ(decoder.DecompressBuffer(&p, &n, good.data(), good.size(), 0, 0, false), text.size());
}

TEST(ZlibStreams, WrongDirectionAnswersNotImplemented) {
    XQZLIB_ENCODER encoder;
    XQZLIB_DECODER decoder;
    uint8_t byte = 0;
    uint32_t result = 0;
    uint64_t done = 5;
    static_cast<XQSTREAM&>(encoder).Read(&result, &byte, 0, 1, &done, 1.0f);
    EXPECT_EQ(result, kNotImplemented);
    EXPECT_EQ(done, 0u);
    static_cast<XQSTREAM&>(decoder).Write(&result, &byte, 0, 1, &done, 1.0f);
    EXPECT_EQ(result, kNotImplemented);
}

TEST(ZlibStreams, StreamModeDecodesFromAFileLikeSource) {
    // A source that is not a memory string is read in blocks; the decoder stops at the limit.
    class CHUNKED : public XQSTREAM {
    public:
        explicit CHUNKED(std::vector<uint8_t> b) : bytes(std::move(b)) {}
        uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                       float) override {
            uint64_t n = position < bytes.size() ? std::min<uint64_t>(count, bytes.size() - position) : 0;
            n = std::min<uint64_t>(n, 777);
            std::memcpy(destination, bytes.data() + position, n);
            pos = position + n;
            if (done) *done = n;
            *result = XQHash_Const8("SUCCESS");
            return result;
        }
        uint64_t Peek(void* d, uint64_t c) override {
            uint64_t n = pos < bytes.size() ? std::min<uint64_t>(c, bytes.size() - pos) : 0;
            std::memcpy(d, bytes.data() + pos, n);
            return n;
        }
        uint64_t GetSize() override { return bytes.size(); }
        uint64_t GetPosition() const override { return pos; }
        bool Seek(uint64_t p) override {
            pos = p;
            return true;
        }
        std::vector<uint8_t> bytes;
        uint64_t pos = 0;
    };
    auto data = GameLikeBytes(120000);
    auto z = ZlibCompress(data);
    CHUNKED source(z);
    XQZLIB_DECODER decoder;
    void* out = nullptr;
    uint64_t n = 0;
    EXPECT_EQ(decoder.DecompressStream(&out, &n, &source, 0, 0, ~0ull, true), data.size());
    EXPECT_EQ(std::memcmp(out, data.data(), data.size()), 0);
    XQHeap_Free(out);
    // Without acceptZlib a zlib stream is not recognised.
    source.Seek(0);
    EXPECT_EQ(decoder.Open(&source, 0, 0, ~0ull, false), 0);
    // UncompressAlloc takes the zlib format.
    void* alloc = nullptr;
    uint64_t allocCount = 0;
    ASSERT_EQ(XQZlib_UncompressAlloc(&alloc, &allocCount, z.data(), z.size(), nullptr, 0), 1);
    EXPECT_EQ(allocCount, data.size());
    XQHeap_Free(alloc);
}

TEST(ZlibStreams, CompressBufferAsWritesEachFormat) {
    auto data = GameLikeBytes(40000);
    XQZLIB_ENCODER encoder;
    for (int32_t format = 1; format <= 4; ++format) {
        void* buffer = nullptr;
        uint64_t count = 0;
        uint64_t size = encoder.XQZlib_CompressBufferAs(&buffer, &count, data.data(), data.size(), 9, format, 0, 0, 0);
        ASSERT_NE(size, 0u) << format;
        const uint8_t* p = static_cast<const uint8_t*>(buffer);
        if (format == 3) {
            const uint8_t header[10] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF};
            EXPECT_EQ(std::memcmp(p, header, 10), 0);
        }
        XQZLIB_DECODER decoder;
        void* out = nullptr;
        uint64_t n = 0;
        EXPECT_EQ(decoder.DecompressBuffer(&out, &n, p, size, format, format == 1 ? -15 : 0, false), data.size());
        XQHeap_Free(out);
        XQHeap_Free(buffer);
    }
}
