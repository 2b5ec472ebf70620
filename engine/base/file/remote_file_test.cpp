#include "engine/base/file/remote_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/boot/boot.h"
#include "engine/base/file/file.h"
#include "engine/base/file/srw_lock.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kClosed = XQHash_Const8("CONNECTION_CLOSED");

// Plays back scripted reply bytes and records what was sent.
class ScriptedConnection : public XQREMOTEFILE_CONNECTION {
public:
    uint32_t Send(const void* data, uint64_t size) override {
        sent.append(static_cast<const char*>(data), size);
        return kSuccess;
    }
    uint32_t Receive(void* data, uint64_t size) override {
        if (reply.size() - position < size) return kClosed;
        std::memcpy(data, reply.data() + position, size);
        position += size;
        return kSuccess;
    }
    void Put32(uint32_t v) {
        for (int i = 0; i < 4; ++i) reply.push_back(static_cast<char>(v >> (8 * i)));
    }
    void Put64(uint64_t v) {
        for (int i = 0; i < 8; ++i) reply.push_back(static_cast<char>(v >> (8 * i)));
    }
    std::string sent;
    std::string reply;
    size_t position = 0;
};

std::string Resolve(ScriptedConnection* connection, uint32_t* result, const char* path = "%depot/game/data.bin") {
    XQREMOTEFILE client;
    client.connection = connection;
    XQSTRING out;
    XQRemoteFile_ResolvePath(&client, result, path, &out);
    return out.GetLength() ? out.GetText8() : "";
}

TEST(RemoteFile, ResolvedPathsMustStayInsideTheirDevice) {
    struct Case {
        const char* reply;
        bool accepted;
    } cases[] = {
        {"game/data.bin", true},   {"../secrets.txt", false}, {"game/../../x", false},      {"/etc/passwd", false},
        {"C:\\windows\\x", false}, {"GAME:../x", false},      {"\\\\server\\share", false},
    };
    for (const Case& c : cases) {
        ScriptedConnection connection;
        connection.Put32(XQREMOTEFILE_RESOLVE_REPLY);
        connection.Put32(kSuccess);
        connection.Put32(static_cast<uint32_t>(std::strlen(c.reply) + 1));
        connection.reply.append(c.reply, std::strlen(c.reply) + 1);
        uint32_t result = 0;
        std::string out = Resolve(&connection, &result);
        EXPECT_EQ(result, c.accepted ? kSuccess : XQREMOTEFILE_BAD_PATH) << c.reply;
        EXPECT_EQ(out, c.accepted ? c.reply : "") << c.reply;
    }
}

TEST(RemoteFile, ResolveRequestsAndReplyErrors) {
    ScriptedConnection connection;
    connection.Put32(XQREMOTEFILE_RESOLVE_REPLY);
    connection.Put32(kSuccess);
    connection.Put32(5000);  // longer than allowed: refused before the text is read
    uint32_t result = 0;
    Resolve(&connection, &result, "%depot/a");
    EXPECT_EQ(result, 0x213A9091u);
    EXPECT_EQ(connection.position, 12u);
    // The request: tag, name length with terminator, name.
    ASSERT_EQ(connection.sent.size(), 8u + 9u);
    EXPECT_EQ(std::memcmp(connection.sent.data() + 8, "%depot/a", 9), 0);
    EXPECT_EQ(static_cast<uint8_t>(connection.sent[4]), 9);

    ScriptedConnection wrongTag;
    wrongTag.Put32(0x12345678u);
    wrongTag.Put32(kSuccess);
    wrongTag.Put32(0);
    Resolve(&wrongTag, &result);
    EXPECT_EQ(result, XQREMOTEFILE_BAD_RESOLVE_REPLY);

    ScriptedConnection refused;
    refused.Put32(XQREMOTEFILE_RESOLVE_REPLY);
    refused.Put32(0x4B5E8527u);
    refused.Put32(0);
    Resolve(&refused, &result);
    EXPECT_EQ(result, 0x4B5E8527u);

    // Without a connection the path is used as given.
    XQSTRING out;
    XQRemoteFile_ResolvePath(nullptr, &result, "%depot/local.txt", &out);
    EXPECT_EQ(result, kSuccess);
    EXPECT_STREQ(out.GetText8(), "%depot/local.txt");
}

TEST(RemoteFile, LoadAndSaveExchanges) {
    ScriptedConnection connection;
    connection.Put32(XQREMOTEFILE_LOAD_REPLY);
    connection.Put32(kSuccess);
    connection.Put64(5);
    connection.reply += "hello";
    connection.Put32(XQREMOTEFILE_SAVE_REPLY);
    connection.Put32(kSuccess);
    XQREMOTEFILE client;
    client.heap = get_global_heap();
    client.connection = &connection;
    XQSTRING builder;
    uint32_t result = 0;
    XQRemoteFile_Load(&client, &result, "%out/x.bin", &builder);
    EXPECT_EQ(result, kSuccess);
    EXPECT_EQ(std::string(static_cast<const char*>(builder.GetBuffer()), builder.GetSize()), "hello");
    connection.sent.clear();
    XQRemoteFile_Save(&client, &result, "%out/y", "abc", 3);
    EXPECT_EQ(result, kSuccess);
    ASSERT_EQ(connection.sent.size(), 16u + 7u + 3u);
    EXPECT_EQ(connection.sent.substr(23), "abc");
    XQRemoteFile_Save(&client, &result, "%out/y", "abc", 3);  // no reply left
    EXPECT_EQ(result, kClosed);
}

TEST(RemoteFile, RequestBuilderErrors) {
    XQREMOTEFILE_REQUEST holder;
    uint32_t result = 0;
    void* message = nullptr;
    uint64_t size = 0;
    XQHEAPINTERFACE* heap = get_global_heap();
    EXPECT_EQ(XQRemoteFile_BuildLoadRequest(&holder, &result, nullptr, "p", &message, &size), 0x67ED21B0u);
    EXPECT_EQ(XQRemoteFile_BuildLoadRequest(&holder, &result, heap, "", &message, &size), 0x1BFDA140u);
    EXPECT_EQ(XQRemoteFile_BuildLoadRequest(&holder, &result, heap, "p", nullptr, &size), 0x589DF79Fu);
    EXPECT_EQ(XQRemoteFile_BuildLoadRequest(&holder, &result, heap, "p", &message, nullptr), 0x533EDBE5u);
    EXPECT_EQ(XQRemoteFile_BuildSaveRequest(&holder, &result, heap, "p", 9, &message, &size), kSuccess);
    EXPECT_EQ(size, 18u);
    EXPECT_EQ(XQRemoteFile_BuildSaveRequest(&holder, &result, heap, "p", 9, &message, &size), 0xBA484D66u);
    XQRemoteFile_FreeRequest(&holder, &result, kSuccess);
    EXPECT_EQ(XQRemoteFile_BuildSaveRequest(&holder, &result, heap, "p", 9, &message, &size), 0x9AAFC9BCu);
    message = nullptr;
    EXPECT_EQ(XQRemoteFile_BuildSaveRequest(&holder, &result, heap, "p", 9, &message, &size), 0xF368E5F3u);
    EXPECT_TRUE(XQRemoteFile_IsRemotePath("%depot/x"));
    EXPECT_FALSE(XQRemoteFile_IsRemotePath("GAME:x"));
}

// With a connected client, the file front end hands "%depot" and "%out" paths to it. The client is
// looked up once per process, so this runs in a fresh process of its own.
void RemotePathsThroughTheFrontEnd() {
    ScriptedConnection connection;
    connection.Put32(XQREMOTEFILE_LOAD_REPLY);
    connection.Put32(kSuccess);
    connection.Put64(5);
    connection.reply += "hello";
    connection.Put32(XQREMOTEFILE_SAVE_REPLY);
    connection.Put32(kSuccess);
    XQREMOTEFILE client;
    client.heap = get_global_heap();
    client.connection = &connection;
    if (XQBOOT::GetGlobalModuleData()->Register(XQREMOTEFILE_KEY, &client) != &client) std::_Exit(2);
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    void* data = nullptr;
    uint64_t size = 0;
    files->Load(&result, "%depot/game/a.bin", nullptr, &data, &size, 0);
    if (result != kSuccess || size != 5 || std::memcmp(data, "hello", 5) != 0) std::_Exit(3);
    XQHeap_Free(data);
    connection.sent.clear();
    files->Save(&result, "%out/b.bin", "abc", 0, 3);
    if (result != kSuccess || connection.sent.substr(connection.sent.size() - 3) != "abc") std::_Exit(4);
    std::_Exit(0);
}

TEST(RemoteFileDeathTest, FrontEndSendsDevelopmentPathsToTheClient) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RemotePathsThroughTheFrontEnd(), ::testing::ExitedWithCode(0), "");
}

TEST(SrwLock, OwnerReacquiresAndSharedHoldersCount) {
    XQSRWLOCK lock;
    XQSRWLock_Init(&lock, "test");
    EXPECT_EQ(XQSRWLock_AcquireExclusive(&lock), 1);
    EXPECT_EQ(XQSRWLock_AcquireExclusive(&lock), 1);  // recursive for the owner
    EXPECT_EQ(lock.recursion, 2u);
    EXPECT_EQ(XQSRWLock_Release(&lock), 1);
    EXPECT_NE(lock.exclusiveOwner.load(), 0xFFFFFFFFu);  // one more release needed
    EXPECT_EQ(XQSRWLock_Release(&lock), 1);
    EXPECT_EQ(lock.exclusiveOwner.load(), 0xFFFFFFFFu);

    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            for (int k = 0; k < 1000; ++k) {
                XQSRWLock_AcquireShared(&lock);
                XQSRWLock_Release(&lock);
            }
        });
    for (int k = 0; k < 200; ++k) {
        XQSRWLock_AcquireExclusive(&lock);
        EXPECT_EQ(lock.sharedCount.load(), 0);
        XQSRWLock_Release(&lock);
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(lock.sharedCount.load(), 0);
    EXPECT_EQ(XQSRWLock_Release(&lock), 0);  // not held
}

}  // namespace
