#include "engine/base/compression/compression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/support/text_sink.h"

namespace {

std::vector<uint8_t> Sample(size_t n) {
    std::vector<uint8_t> data(n);
    for (size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>((i * 7) % 23 + (i / 100));
    return data;
}

TEST(Compression, RoundTripsEveryWorkingMethod) {
    std::vector<uint8_t> data = Sample(50000);
    for (uint32_t method : {0u, 8u, 14u}) {
        XQCOMPRESS_OUTPUT out = {nullptr};
        uint64_t size = 0;
        ASSERT_EQ(XQCompress_Buffer(&out, &size, data.data(), data.size(), method, nullptr, -1, 20, 0, __LINE__),
                  XQCOMPRESS_SUCCESS)
            << method;
        if (method != 0) {
            EXPECT_LT(size, data.size());
        }
        void* plain = nullptr;
        uint64_t plainSize = data.size();
        ASSERT_EQ(XQDecompress_Buffer(&plain, &plainSize, out.buffer, size, method, nullptr, 0, __LINE__),
                  XQCOMPRESS_SUCCESS)
            << method;
        ASSERT_EQ(plainSize, data.size());
        EXPECT_EQ(std::memcmp(plain, data.data(), data.size()), 0);
        // One byte less room than the data needs fails instead of writing past the buffer.
        uint64_t shortSize = data.size() - 1;
        void* shortBuffer = nullptr;
        EXPECT_NE(XQDecompress_Buffer(&shortBuffer, &shortSize, out.buffer, size, method, nullptr, 0, __LINE__),
                  XQCOMPRESS_SUCCESS);
        XQHeap_Free(shortBuffer);
        XQHeap_Free(plain);
        XQHeap_Free(out.buffer);
    }
}

TEST(Compression, StoredSizeChecksAndUnknownMethods) {
    uint8_t source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t small[7];
    XQCOMPRESS_OUTPUT out = {small};
    uint64_t size = sizeof(small);
    EXPECT_EQ(XQCompress_Buffer(&out, &size, source, 8, 0, nullptr, 0, 0, 0, 0), XQCOMPRESS_OUTPUT_TOO_SMALL);
    void* buffer = small;
    size = 7;
    EXPECT_EQ(XQDecompress_Buffer(&buffer, &size, source, 8, 0, nullptr, 0, 0), XQCOMPRESS_INPUT_TOO_LARGE);
    out.buffer = nullptr;
    size = 0;
    EXPECT_EQ(XQCompress_Buffer(&out, &size, source, 8, 9, nullptr, 0, 0, 0, 0), XQCOMPRESS_UNKNOWN_METHOD);
    buffer = small;
    size = 7;
    EXPECT_EQ(XQDecompress_Buffer(&buffer, &size, source, 8, 9, nullptr, 0, 0), XQCOMPRESS_UNKNOWN_METHOD);
    // Oodle is not available on this platform.
    EXPECT_EQ(XQCompress_Buffer(&out, &size, source, 8, 23, nullptr, 0, 0, 0, 0), XQCOMPRESS_CODEC_NOT_AVAILABLE);
    EXPECT_EQ(XQDecompress_Buffer(&buffer, &size, source, 8, 23, nullptr, 0, 0), XQCOMPRESS_CODEC_NOT_AVAILABLE);
    // An implausible expected size is refused before anything is allocated.
    void* none = nullptr;
    size = 1ull << 40;
    EXPECT_EQ(XQDecompress_Buffer(&none, &size, source, 8, 8, nullptr, 0, 0), XQCOMPRESS_SIZE_REFUSED);
    EXPECT_EQ(none, nullptr);
    // Garbage is no deflate stream.
    uint8_t plain[64];
    buffer = plain;
    size = sizeof(plain);
    uint8_t junk[5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(XQDecompress_Buffer(&buffer, &size, junk, 5, 8, nullptr, 0, 0), XQCOMPRESS_INFLATE_FAILED);
}

TEST(Gzip, WriterAndHeaderReaderAgree) {
    std::vector<uint8_t> data = Sample(3000);
    XQTEXT_BUFFER text;
    uint8_t extraBytes[3] = {9, 8, 7};
    XQGZIP_EXTRA extra = {extraBytes, 3};
    ASSERT_EQ(XQGzip_CompressBuffer(&text, nullptr, data.data(), data.size(), 8, 9, &extra, "name.json", 0, 0),
              XQCOMPRESS_SUCCESS);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.Text());
    uint64_t length = text.Length();
    const uint8_t* payload = nullptr;
    uint64_t payloadSize = 0;
    uint8_t method = 0;
    uint32_t plainSize = 0, crc = 0;
    const char* name = nullptr;
    uint64_t header =
        XQGzip_ParseHeader(bytes, length, &payload, &payloadSize, &method, &plainSize, &crc, &name, nullptr);
    ASSERT_EQ(header, 10u + 2 + 3 + 10);
    EXPECT_STREQ(name, "name.json");
    EXPECT_EQ(payload, bytes + header);
    EXPECT_EQ(payloadSize, length - header - 8);
    EXPECT_EQ(method, 8);
    EXPECT_EQ(plainSize, data.size());
    void* plain = nullptr;
    uint64_t size = plainSize;
    ASSERT_EQ(XQDecompress_Buffer(&plain, &size, payload, payloadSize, method, nullptr, 0, 0), XQCOMPRESS_SUCCESS);
    EXPECT_EQ(std::memcmp(plain, data.data(), data.size()), 0);
    XQHeap_Free(plain);
    // The stream reader takes the same member.
    void* inflated = nullptr;
    uint64_t inflatedSize = 0;
    ASSERT_TRUE(XQInflate_Stream(&inflated, &inflatedSize, bytes, length, nullptr, 3, 1 << 20));
    EXPECT_EQ(inflatedSize, data.size());
    XQHeap_Free(inflated);
}

TEST(Gzip, HeaderReaderStaysInsideTheBuffer) {
    const uint8_t nine[9] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(XQGzip_ParseHeader(nine, 9, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
    // A name without terminator, an extra field longer than the data, a header CRC past the end.
    std::vector<std::vector<uint8_t>> bad = {
        {0x1F, 0x8B, 8, 8, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'},
        {0x1F, 0x8B, 8, 4, 0, 0, 0, 0, 0, 0, 0xFF, 0x00, 1, 2, 3, 4, 5, 6, 7, 8},
        {0x1F, 0x8B, 8, 2, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7},
    };
    for (auto& b : bad)
        EXPECT_EQ(XQGzip_ParseHeader(b.data(), b.size(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                  0u);
}

struct MemoryArchive : XQZIP_ARCHIVE_READER {
    std::vector<uint8_t> bytes;
    uint64_t GetSize() override { return bytes.size(); }
    bool ReadAt(uint64_t offset, void* buffer, uint64_t length) override {
        if (offset > bytes.size() || bytes.size() - offset < length) return false;
        std::memcpy(buffer, bytes.data() + offset, length);
        return true;
    }
};

void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, static_cast<uint16_t>(x));
    Put16(v, static_cast<uint16_t>(x >> 16));
}

TEST(Zip, EndRecordReader) {
    MemoryArchive archive;
    archive.bytes.assign(30, 0);
    auto classic = [&](uint16_t onDisk, uint16_t total) {
        archive.bytes.resize(30);
        Put32(archive.bytes, 0x06054B50u);
        Put16(archive.bytes, 0);
        Put16(archive.bytes, 0);
        Put16(archive.bytes, onDisk);
        Put16(archive.bytes, total);
        Put32(archive.bytes, 100);
        Put32(archive.bytes, 7);
        Put16(archive.bytes, 0);
    };
    XQZIP_END end;
    classic(3, 3);
    ASSERT_EQ(XQZip_ReadEnd(&archive, &end), XQCOMPRESS_SUCCESS);
    EXPECT_EQ(end.signature, 0x06064B50u);
    EXPECT_EQ(end.totalEntries, 3u);
    EXPECT_EQ(end.directorySize, 100u);
    EXPECT_EQ(end.directoryOffset, 7u);
    classic(3, 4);
    EXPECT_EQ(XQZip_ReadEnd(&archive, &end), XQZIP_MULTI_DISK);
    archive.bytes.assign(10, 0);
    EXPECT_EQ(XQZip_ReadEnd(&archive, &end), XQZIP_NOT_AN_ARCHIVE);
    archive.bytes.assign(64, 0);
    EXPECT_EQ(XQZip_ReadEnd(&archive, &end), XQZIP_NOT_AN_ARCHIVE);
}

TEST(Zip, CentralEntriesAreBounded) {
    std::vector<uint8_t> directory;
    for (int i = 0; i < 2; ++i) {
        size_t at = directory.size();
        directory.resize(at + 46, 0);
        directory[at] = 0x50;
        directory[at + 1] = 0x4B;
        directory[at + 2] = 1;
        directory[at + 3] = 2;
        directory[at + 28] = 3;  // name length
        directory.insert(directory.end(), {'a', 'b', 'c'});
    }
    const uint8_t* first = directory.data();
    const uint8_t* end = first + directory.size();
    const uint8_t* entry = nullptr;
    ASSERT_EQ(XQZip_NextCentralEntry(&entry, nullptr, first, end), XQCOMPRESS_SUCCESS);
    EXPECT_EQ(entry, first);
    ASSERT_EQ(XQZip_NextCentralEntry(&entry, entry, first, end), XQCOMPRESS_SUCCESS);
    EXPECT_EQ(entry, first + 49);
    EXPECT_EQ(XQZip_NextCentralEntry(&entry, entry, first, end), XQZIP_NO_ENTRY);
    EXPECT_EQ(entry, nullptr);
    // A name running past the end of the directory is refused.
    EXPECT_EQ(XQZip_NextCentralEntry(&entry, nullptr, first, first + 48), XQZIP_NO_ENTRY);
}

TEST(Lzma, FrontEndServesTheProbabilityTableOnce) {
    XQLZMA_FRONT_END frontEnd;
    frontEnd.heap = nullptr;
    frontEnd.tableInUse = false;
    void* a = XQLzma_Alloc(&frontEnd, 15980);
    void* b = XQLzma_Alloc(&frontEnd, 15980);
    EXPECT_EQ(a, frontEnd.table);
    EXPECT_NE(b, frontEnd.table);
    XQLzma_Free(&frontEnd, b);
    XQLzma_Free(&frontEnd, a);
    EXPECT_FALSE(frontEnd.tableInUse);
}

}  // namespace
