#include "engine/base/compression/zip.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"

namespace {

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

std::string Text(size_t n, char seed) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s.push_back(char('a' + (i * 7 + seed) % 5));
    return s;
}

std::vector<uint8_t> Bytes(XQSTRING& s) {
    const uint8_t* p = static_cast<const uint8_t*>(s.GetBuffer());
    return std::vector<uint8_t>(p, p + s.GetSize());
}

// Builds an archive with the writer and returns its bytes.
std::vector<uint8_t> Build(const std::vector<std::pair<std::string, std::string>>& files, uint32_t flags,
                           const char* comment = nullptr) {
    XQZIP zip;
    for (const auto& f : files) {
        uint32_t r = 0;
        zip.AddFile(&r, f.first.c_str(), f.second.data(), f.second.size(), flags, nullptr);
        EXPECT_EQ(r, XQZIP_RESULT_SUCCESS) << f.first;
    }
    if (comment)
        zip.Comment = static_cast<char*>(XQHeap_Allocate(get_global_heap(), std::strlen(comment) + 1, 0, 0, 0, 0, 0)),
        std::strcpy(zip.Comment, comment);
    XQSTRING out;
    uint32_t r = 0;
    zip.Save(&r, &out, flags);
    EXPECT_EQ(r, XQZIP_RESULT_SUCCESS);
    return Bytes(out);
}

uint32_t Open(XQZIP* zip, XQSTRING* source, std::vector<uint8_t>& bytes, uint32_t flags = 0) {
    source->Attach(bytes.data(), bytes.size(), 0, false, true, 1, false);
    uint32_t r = 0;
    zip->OpenForRead(&r, nullptr, flags, source);
    return r;
}

// Position of the first local header, central header and end record signatures.
size_t Find(const std::vector<uint8_t>& bytes, uint32_t signature, size_t from = 0) {
    for (size_t i = from; i + 4 <= bytes.size(); ++i)
        if (Le32(&bytes[i]) == signature) return i;
    return std::string::npos;
}

constexpr uint32_t kDeflate = 8 | (0x1Fu << 8) | (0x3Fu << 13);  // deflate, default level and parameter

}  // namespace

TEST(Zip, WritesAndReadsBackEntries) {
    const std::string big = Text(5000, 1);
    std::vector<uint8_t> bytes =
        Build({{"big.txt", big}, {"tiny.bin", "0123456789"}, {"empty", ""}}, kDeflate, "archive comment");
    XQZIP zip;
    XQSTRING source;
    ASSERT_EQ(Open(&zip, &source, bytes), XQZIP_RESULT_SUCCESS);
    ASSERT_EQ(zip.EntryCount, 3u);
    EXPECT_STREQ(zip.Comment, "archive comment");
    int32_t index = zip.FindEntry("big.txt", false);
    ASSERT_GE(index, 0);
    XQZIP::FILE* e = zip.Entries[index];
    EXPECT_EQ(e->Method, 8u);
    EXPECT_LT(e->CompressedSize, big.size());
    // Loading is lazy: nothing until asked.
    EXPECT_EQ(e->Data, nullptr);
    const char* data = static_cast<const char*>(e->GetData(XQZIP_FLAG_NUL_TERMINATE, 0, __LINE__));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data, e->UncompressedSize), big);
    EXPECT_EQ(data[e->UncompressedSize], 0);
    // Ten bytes that deflate cannot shrink are stored, version needed 10.
    XQZIP::FILE* tiny = zip.Entries[zip.FindEntry("tiny.bin", false)];
    EXPECT_EQ(tiny->Method, 0u);
    size_t local = Find(bytes, 0x04034B50u, Find(bytes, 0x04034B50u) + 1);
    ASSERT_NE(local, std::string::npos);
    EXPECT_EQ(Le16(&bytes[local + 4]), 10);
    EXPECT_EQ(Le16(&bytes[local + 8]), 0);
    EXPECT_EQ(std::string(static_cast<const char*>(tiny->GetData(0, 0, 0)), 10), "0123456789");

    EXPECT_EQ(zip.FindEntry("BIG.TXT", false), -1);
    EXPECT_EQ(zip.FindEntry("BIG.TXT", true), index);
    EXPECT_EQ(zip.FindEntry("", false), -1);
    uint32_t r = 0;
    zip.CloseVolumes(&r);
    EXPECT_EQ(r, XQZIP_RESULT_SUCCESS);
    zip.CloseVolumes(&r);
    EXPECT_EQ(r, XQZIP_RESULT_ARCHIVE_IS_NOT_OPEN);
}

TEST(Zip, FixedTimeMakesIdenticalArchivesAndHighBytesSetTheUtf8Flag) {
    std::vector<std::pair<std::string, std::string>> files = {{"a.bin", Text(300, 2)}, {"caf\xC3\xA9.txt", "x"}};
    auto first = Build(files, kDeflate | XQZIP_FLAG_FIXED_TIME);
    auto second = Build(files, kDeflate | XQZIP_FLAG_FIXED_TIME);
    EXPECT_EQ(first, second);
    size_t local = Find(first, 0x04034B50u, Find(first, 0x04034B50u) + 1);
    size_t central = Find(first, 0x02014B50u, Find(first, 0x02014B50u) + 1);
    EXPECT_EQ(Le16(&first[local + 6]), 0x800);
    EXPECT_EQ(Le16(&first[central + 8]), 0x800);
    EXPECT_EQ(Le16(&first[Find(first, 0x04034B50u) + 6]), 0);
    EXPECT_EQ(Le16(&first[local + 10]), 0x8800);
    EXPECT_EQ(Le16(&first[local + 12]), 0x4421);
}

TEST(Zip, AddFileTwiceAndRemoval) {
    XQZIP zip;
    uint32_t r = 0;
    zip.AddFile(&r, "a", "abc", 3, 0, nullptr);
    EXPECT_EQ(r, XQZIP_RESULT_SUCCESS);
    zip.AddFile(&r, "a", "abc", 3, 0, nullptr);
    EXPECT_EQ(r, XQZIP_RESULT_ALREADY_PRESENT);
    zip.AddFile(&r, "a", "abd", 3, 0, nullptr);
    EXPECT_EQ(r, XQZIP_RESULT_CONTENT_CONFLICT);
    // Removing an entry that is not the last also drops entries of size 0; the last one alone.
    zip.AddEntry("empty", false, 0, 0);
    zip.AddFile(&r, "b", "b", 1, 0, nullptr);
    zip.AddFile(&r, "c", "c", 1, 0, nullptr);
    ASSERT_EQ(zip.EntryCount, 4u);
    EXPECT_EQ(zip.RemoveEntry(3, false), 1);
    EXPECT_EQ(zip.EntryCount, 3u);
    EXPECT_EQ(zip.RemoveEntry(0, false), 1);
    ASSERT_EQ(zip.EntryCount, 1u);
    EXPECT_STREQ(zip.Entries[0]->Name, "b");
    EXPECT_EQ(zip.FindEntry("b", false), 0);
    EXPECT_EQ(zip.FindEntry("empty", false), -1);
}

TEST(Zip, EndRecordSearch) {
    std::string comment(65535, 'c');
    auto bytes = Build({{"x", "hello"}}, 0, comment.c_str());
    {
        XQZIP zip;
        XQSTRING source;
        ASSERT_EQ(Open(&zip, &source, bytes), XQZIP_RESULT_SUCCESS);
        EXPECT_EQ(std::strlen(zip.Comment), 65535u);
    }
    // Bytes after the longest comment put the end record out of reach.
    bytes.insert(bytes.end(), 21, 'z');
    {
        XQZIP zip;
        XQSTRING source;
        EXPECT_EQ(Open(&zip, &source, bytes), XQZIP_RESULT_NOT_A_ZIP_ARCHIVE);
        EXPECT_EQ(zip.VolumeCount, 0u);
    }
    std::vector<uint8_t> junk(100, 0x50);
    XQZIP zip;
    XQSTRING source;
    EXPECT_EQ(Open(&zip, &source, junk), XQZIP_RESULT_NOT_A_ZIP_ARCHIVE);
}

// Directory records that share one local header (as archivers that store identical contents
// once write them) are separate entries.
TEST(Zip, RecordsSharingLocalDataStaySeparateEntries) {
    auto bytes = Build({{"a.txt", "same bytes"}, {"b.txt", "same bytes"}, {"c.txt", "other"}}, 0);
    size_t first = Find(bytes, 0x02014B50u);
    size_t second = Find(bytes, 0x02014B50u, first + 1);
    ASSERT_NE(second, std::string::npos);
    std::memcpy(&bytes[second + 42], &bytes[first + 42], 4);  // b.txt points at a.txt's local header
    XQZIP zip;
    XQSTRING source;
    ASSERT_EQ(Open(&zip, &source, bytes), XQZIP_RESULT_SUCCESS);
    ASSERT_EQ(zip.EntryCount, 3u);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        int32_t index = zip.FindEntry(name, false);
        ASSERT_GE(index, 0) << name;
        const char* data = static_cast<const char*>(zip.Entries[index]->GetData(0, 0, __LINE__));
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(std::string(data, zip.Entries[index]->UncompressedSize), name[0] == 'c' ? "other" : "same bytes");
    }
}

TEST(Zip, ChecksumsAndUnsupportedEntries) {
    auto bytes = Build({{"c", Text(4000, 3)}, {"s", "stored"}}, kDeflate);
    size_t local = Find(bytes, 0x04034B50u);
    // Alter a byte inside the first entry's compressed data.
    bytes[local + 30 + 1 + 20] ^= 0x01;
    {
        XQZIP zip;
        XQSTRING source;
        ASSERT_EQ(Open(&zip, &source, bytes), XQZIP_RESULT_SUCCESS);
        uint32_t r = 0;
        zip.Entries[0]->LoadData(&r, 0, 0, 0);
        EXPECT_EQ(r, XQZIP_RESULT_BAD_CHECKSUM);
        EXPECT_EQ(zip.Entries[0]->Data, nullptr);
    }
    auto plain = Build({{"c", Text(4000, 3)}, {"s", "stored"}}, kDeflate);
    size_t second = Find(plain, 0x04034B50u, local + 1);
    plain[second + 30 + 1] ^= 0x01;           // stored bytes are not checked
    plain[Find(plain, 0x04034B50u) + 6] = 1;  // encrypted
    XQZIP zip;
    XQSTRING source;
    ASSERT_EQ(Open(&zip, &source, plain), XQZIP_RESULT_SUCCESS);
    uint32_t r = 0;
    zip.Entries[1]->LoadData(&r, 0, 0, 0);
    EXPECT_EQ(r, XQZIP_RESULT_SUCCESS);
    zip.Entries[0]->LoadData(&r, 0, 0, 0);
    EXPECT_EQ(r, XQZIP_RESULT_ENCRYPTION_NOT_SUPPORTED);
}

TEST(Zip, LocalHeaderScanAndStreamingEntries) {
    auto bytes = Build({{"one", Text(2000, 4)}, {"two", "2"}}, kDeflate);
    {
        XQZIP zip;
        XQSTRING source;
        ASSERT_EQ(Open(&zip, &source, bytes, XQZIP_FLAG_SCAN_LOCAL_HEADERS), XQZIP_RESULT_SUCCESS);
        ASSERT_EQ(zip.EntryCount, 2u);
        EXPECT_EQ(zip.Entries[0]->Method, 0u);  // read and decompressed during the scan
        EXPECT_EQ(std::string(reinterpret_cast<char*>(zip.Entries[0]->Data), 2000), Text(2000, 4));
    }
    // Without any central directory the scan still finds the entries.
    std::vector<uint8_t> noDirectory(bytes.begin(), bytes.begin() + Find(bytes, 0x02014B50u));
    {
        XQZIP zip;
        XQSTRING source;
        ASSERT_EQ(Open(&zip, &source, noDirectory, XQZIP_FLAG_SCAN_LOCAL_HEADERS), XQZIP_RESULT_SUCCESS);
        EXPECT_EQ(zip.EntryCount, 2u);
    }
    bytes[6] |= 8;
    XQZIP zip;
    XQSTRING source;
    EXPECT_EQ(Open(&zip, &source, bytes, XQZIP_FLAG_SCAN_LOCAL_HEADERS), XQZIP_RESULT_STREAMING_FILES_NOT_SUPPORTED);
}

TEST(Zip, Zip64RecordFrom65535Entries) {
    for (uint32_t count : {65534u, 65535u}) {
        XQZIP zip;
        char name[16];
        for (uint32_t i = 0; i < count; ++i) {
            std::snprintf(name, sizeof(name), "%u", i);
            uint32_t r = 0;
            zip.AddFile(&r, name, name, 1, 0, nullptr);
        }
        XQSTRING out;
        uint32_t r = 0;
        zip.Save(&r, &out, XQZIP_FLAG_FIXED_TIME);
        ASSERT_EQ(r, XQZIP_RESULT_SUCCESS);
        auto bytes = Bytes(out);
        size_t end = bytes.size() - 22;
        ASSERT_EQ(Le32(&bytes[end]), 0x06054B50u);
        bool zip64 = Le32(&bytes[end - 20]) == 0x07064B50u;
        EXPECT_EQ(zip64, count == 65535u) << count;
        if (zip64) {
            EXPECT_EQ(Le16(&bytes[end + 10]), 0xFFFF);
            XQZIP back;
            XQSTRING source;
            ASSERT_EQ(Open(&back, &source, bytes), XQZIP_RESULT_SUCCESS);
            EXPECT_EQ(back.EntryCount, 65535u);
            EXPECT_EQ(back.FindEntry("65534", false), 65534);
        }
    }
}

TEST(Zip, CentralEntryTakesSizesFromItsZip64Block) {
    auto bytes = Build({{"z", "zip64 sizes"}}, 0);
    // Rewrite the central entry: both sizes 0xFFFFFFFF, a ZIP64 block (uncompressed, compressed).
    size_t central = Find(bytes, 0x02014B50u);
    std::vector<uint8_t> rebuilt(bytes.begin(), bytes.begin() + central);
    std::vector<uint8_t> header(bytes.begin() + central, bytes.begin() + central + 47);
    std::memset(&header[20], 0xFF, 8);
    header[30] = 20;  // extra length
    rebuilt.insert(rebuilt.end(), header.begin(), header.end());
    uint8_t extra[20] = {1, 0, 16, 0, 11, 0, 0, 0, 0, 0, 0, 0, 11};
    rebuilt.insert(rebuilt.end(), extra, extra + 20);
    std::vector<uint8_t> end(bytes.end() - 22, bytes.end());
    uint32_t size = 47 + 20;
    end[12] = uint8_t(size), end[13] = 0;
    rebuilt.insert(rebuilt.end(), end.begin(), end.end());
    XQZIP zip;
    XQSTRING source;
    ASSERT_EQ(Open(&zip, &source, rebuilt), XQZIP_RESULT_SUCCESS);
    EXPECT_EQ(zip.Entries[0]->UncompressedSize, 11u);
    EXPECT_EQ(zip.Entries[0]->CompressedSize, 11u);
    EXPECT_EQ(std::string(static_cast<char*>(zip.Entries[0]->GetData(0, 0, 0)), 11), "zip64 sizes");
}

TEST(Zip, GzipImportAndExport) {
    const std::string text = Text(3000, 5);
    XQZIP zip;
    uint32_t r = 0;
    zip.AddFile(&r, "named.txt", text.data(), text.size(), kDeflate, nullptr);
    XQSTRING gz;
    zip.Entries[0]->WriteGzip(&r, &gz, true, false);
    ASSERT_EQ(r, XQZIP_RESULT_SUCCESS);
    auto bytes = Bytes(gz);
    const uint8_t head[4] = {0x1F, 0x8B, 8, 8};
    EXPECT_EQ(std::memcmp(bytes.data(), head, 4), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&bytes[10])), "named.txt");
    // zlib reads it as a gzip file.
    std::vector<uint8_t> back(text.size());
    z_stream z{};
    inflateInit2(&z, 16 + 15);
    z.next_in = bytes.data();
    z.avail_in = bytes.size();
    z.next_out = back.data();
    z.avail_out = back.size();
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    inflateEnd(&z);
    EXPECT_EQ(std::string(back.begin(), back.end()), text);

    // A lone gzip file opens as a one-entry archive.
    XQZIP single;
    XQSTRING source;
    ASSERT_EQ(Open(&single, &source, bytes, XQZIP_FLAG_ACCEPT_GZIP), XQZIP_RESULT_SUCCESS);
    ASSERT_EQ(single.EntryCount, 1u);
    EXPECT_STREQ(single.Entries[0]->Name, "named.txt");
    EXPECT_EQ(std::string(static_cast<char*>(single.Entries[0]->GetData(0, 0, 0)), text.size()), text);
}

TEST(Zip, SplitVolumesOnDisk) {
    char folder[] = "/tmp/fc_zip_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/pack.001";
    XQZIP zip;
    uint32_t r = 0;
    for (int i = 0; i < 6; ++i) {
        std::string name = "f" + std::to_string(i), body = Text(3000 + i, char(i));
        zip.AddFile(&r, name.c_str(), body.data(), body.size(), 0, nullptr);
    }
    zip.SaveToPath(&r, path.c_str(), XQZIP_FLAG_SPAN_VOLUMES, 4096);
    ASSERT_EQ(r, XQZIP_RESULT_SUCCESS);
    EXPECT_EQ(access((std::string(folder) + "/pack.004").c_str(), F_OK), 0);
    XQZIP back;
    back.OpenForRead(&r, path.c_str(), 0, nullptr);
    ASSERT_EQ(r, XQZIP_RESULT_SUCCESS);
    EXPECT_GE(back.VolumeCount, 4u);
    ASSERT_EQ(back.EntryCount, 6u);
    for (int i = 0; i < 6; ++i) {
        XQZIP::FILE* e = back.Entries[back.FindEntry(("f" + std::to_string(i)).c_str(), false)];
        const char* data = static_cast<const char*>(e->GetData(0, 0, 0));
        ASSERT_NE(data, nullptr) << i;
        EXPECT_EQ(std::string(data, e->UncompressedSize), Text(3000 + i, char(i)));
    }
    back.Close();
    // Opened through a later part, the split archive is refused.
    XQZIP later;
    std::string last = std::string(folder) + "/pack.00" + std::to_string(4);
    uint32_t volumes = 0;
    while (access((std::string(folder) + "/pack.00" + std::to_string(volumes + 1)).c_str(), F_OK) == 0) ++volumes;
    last = std::string(folder) + "/pack.00" + std::to_string(volumes);
    later.OpenForRead(&r, last.c_str(), 0, nullptr);
    EXPECT_EQ(r, XQZIP_RESULT_INVALID_MULTI_DISK_ARCHIVE);
    for (uint32_t i = 1; i <= volumes; ++i) unlink((std::string(folder) + "/pack.00" + std::to_string(i)).c_str());
    rmdir(folder);
}

TEST(ZipStringTable, NamesAndSourceFiles) {
    EXPECT_TRUE(XQZip_IsHashTaggedName("x.0123456789abcdef.bin", -1));
    EXPECT_TRUE(XQZip_IsHashTaggedName("a.b.0123456789ABCDEF.c", -1));
    EXPECT_FALSE(XQZip_IsHashTaggedName("0123456789abcdef.bin", -1));
    EXPECT_FALSE(XQZip_IsHashTaggedName("x.0123456789abcdeg.bin", -1));
    EXPECT_FALSE(XQZip_IsHashTaggedName("x.0123456789abcde.bin", -1));

    XQZIP zip;
    uint32_t r = 0;
    zip.AddFile(&r, "a.bin", "1", 1, 0, "src/one.json");
    zip.AddFile(&r, "b.bin", "2", 1, 0, nullptr);
    zip.AddFile(&r, "x.0123456789ABCDEF.bin", "3", 1, 0, "src/three.json");
    zip.AddFile(&r, "a.bin", "1", 1, 0, "src/one.json");
    EXPECT_EQ(r, XQZIP_RESULT_ALREADY_PRESENT);
    EXPECT_STREQ(zip.Entries[0]->Comment, "{\"SourceFile\":\"src/one.json\"}");
    zip.Entries[0]->AddSourceFile("src/two.json");
    EXPECT_STREQ(zip.Entries[0]->Comment, "{\"SourceFile\":[\"src/two.json\",\"src/one.json\"]}");

    XQSTRING out;
    zip.SaveWithStringTable(&r, &out, false);
    ASSERT_EQ(r, XQZIP_RESULT_SUCCESS);
    auto bytes = Bytes(out);
    XQZIP back;
    XQSTRING source;
    ASSERT_EQ(Open(&back, &source, bytes), XQZIP_RESULT_SUCCESS);
    int32_t table = back.FindEntry("stringtable.txt", false);
    ASSERT_GE(table, 0);
    XQZIP::FILE* e = back.Entries[table];
    const char* text = static_cast<const char*>(e->GetData(XQZIP_FLAG_NUL_TERMINATE, 0, 0));
    ASSERT_NE(text, nullptr);
    std::string lines(text, e->UncompressedSize);
    for (const char* expected :
         {"\"a\"", "\"b\"", "\"bin\"", "\"src/one.json\"", "\"src/two.json\"", "\"src/three.json\""})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected;
    EXPECT_EQ(lines.find("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(lines.find("\"x\""), std::string::npos);
    // Lines in ascending hash order.
    uint32_t previous = 0;
    for (size_t at = 0; at < lines.size(); at = lines.find('\n', at) + 1) {
        uint32_t hash = std::stoul(lines.substr(at, 8), nullptr, 16);
        EXPECT_GE(hash, previous);
        previous = hash;
        if (lines.find('\n', at) == std::string::npos) break;
    }

    XQSTRING dropped;
    back.SaveWithStringTable(&r, &dropped, true);
    auto droppedBytes = Bytes(dropped);
    XQZIP plain;
    XQSTRING plainSource;
    ASSERT_EQ(Open(&plain, &plainSource, droppedBytes), XQZIP_RESULT_SUCCESS);
    EXPECT_EQ(plain.FindEntry("stringtable.txt", false), -1);
    for (uint32_t i = 0; i < plain.EntryCount; ++i) EXPECT_EQ(plain.Entries[i]->Comment, nullptr);
}

TEST(ZipStringTable, LongSourceRecordsKeepTheirEnds) {
    XQZIP zip;
    uint32_t r = 0;
    zip.AddFile(&r, "big", "x", 1, 0, nullptr);
    XQZIP::FILE* e = zip.Entries[0];
    // 20 texts of 4,000 characters: about 80,000 characters serialised.
    for (int i = 0; i < 20; ++i) e->AddSourceFile((std::string(4000, char('a' + i))).c_str());
    ASSERT_NE(e->Comment, nullptr);
    EXPECT_LE(std::strlen(e->Comment), 65534u);
    std::string comment = e->Comment;
    // The newest text comes first in the record; the oldest ('a') is the last element and stays.
    EXPECT_NE(comment.find(std::string(4000, 't')), std::string::npos);
    EXPECT_NE(comment.find(std::string(4000, 'a')), std::string::npos);
}
