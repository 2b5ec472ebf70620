#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/log_server_link.h"
#include "engine/base/net/network_address.h"
#include "engine/base/net/network_file_device.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/thread.h"
#include "tests/servers/debug_servers.h"

namespace {

using testservers::FakeDebugServer;
using testservers::FakeLogServer;
using testservers::FakeNetworkFileServer;

constexpr uint32_t kNotFound = 0x4B5E8527u;

std::string Bytes(const uint8_t* data, uint64_t length) {
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
}

std::string BigEndian32(uint32_t v) {
    std::string s;
    for (int i = 3; i >= 0; --i) s += static_cast<char>(v >> (8 * i));
    return s;
}

TEST(NetworkFileRequests, HaveTheirBigEndianLayouts) {
    uint8_t buffer[128];
    uint64_t n = XQNetworkFile_BuildPathRequest(buffer, sizeof buffer, XQNETWORKFILE_DELETE, "abcde");
    EXPECT_EQ(Bytes(buffer, n),
              BigEndian32(0xCAEABB01u) + BigEndian32(12) + BigEndian32(6) + std::string("abcde\0", 6));
    n = XQNetworkFile_BuildTransferRequest(buffer, sizeof buffer, XQNETWORKFILE_READ, "a", 4096, 100);
    EXPECT_EQ(Bytes(buffer, n), BigEndian32(0xAEC2ACD3u) + BigEndian32(32) + BigEndian32(2) + BigEndian32(0) +
                                    BigEndian32(0) + BigEndian32(4096) + BigEndian32(0) + BigEndian32(100) +
                                    std::string("a\0", 2));
    n = XQNetworkFile_BuildOpenRequest(buffer, sizeof buffer, "f", 1, 5, 3);
    EXPECT_EQ(Bytes(buffer, n), BigEndian32(0x92E56E10u) + BigEndian32(24) + BigEndian32(2) +
                                    BigEndian32(XQHash_Const8("READ")) + BigEndian32(XQHash_Const8("NO_WRITE")) +
                                    BigEndian32(XQHash_Const8("NO_CREATE")) + std::string("f\0", 2));
    n = XQNetworkFile_BuildTwoPathRequest(buffer, sizeof buffer, XQNETWORKFILE_RENAME, "x", "yz");
    EXPECT_EQ(Bytes(buffer, n),
              BigEndian32(0x296593C8u) + BigEndian32(16) + BigEndian32(2) + BigEndian32(3) + std::string("x\0yz\0", 5));
    EXPECT_EQ(XQNetworkFile_ReadModeWord(5), 0u);
    EXPECT_EQ(XQNetworkFile_WriteModeWord(3), XQHash_Const8("APPEND_WRITE"));
    EXPECT_EQ(XQNetworkFile_CreateModeWord(4), 0u);
    // A request that does not fit is not built.
    EXPECT_EQ(XQNetworkFile_BuildPathRequest(buffer, 17, XQNETWORKFILE_DELETE, "abcde"), 0u);
}

// Development run mode and a debug server on loopback that names the fake services.
class DebugLinks : public ::testing::Test {
protected:
    void SetUp() override {
        XQNETWORKADDRESS server{};
        XQNetworkAddress_Parse(&server, "127.0.0.1");
        server.port = debug_.Port();
        XQDEBUGCLIENT::SetServerAddress(&server);
        system_ = XQSystem();
        savedMode_ = system_->OperatingEnvironment;
        system_->OperatingEnvironment = XQSYSTEM_ENVIRONMENT_DEVELOPMENT;
        debug_.AddService("XQNetworkFileServer", files_.Port());
        debug_.AddService("XQLogServer2", log_.Port());
    }
    void TearDown() override {
        system_->OperatingEnvironment = savedMode_;
        XQDEBUGCLIENT::SetServerAddress(nullptr);
    }
    FakeDebugServer debug_;
    FakeNetworkFileServer files_;
    FakeLogServer log_;
    XQSYSTEM* system_ = nullptr;
    uint32_t savedMode_ = 0;
};

TEST_F(DebugLinks, NetworkFileDeviceServesTheFrontEnd) {
    XQFEATURECODE_INSTANCE root(XQNETWORKFILE_ROOT_FEATURE, "devroot");
    XQNETWORKFILEDEVICE device;
    ASSERT_EQ(XQNetworkFileDevice_Mount(&device, XQHash_Const8("xqnfs:")), XQFILE_SUCCESS);
    ASSERT_EQ(files_.Requests().size(), 1u);
    EXPECT_EQ(files_.Requests()[0], BigEndian32(0xC1446436u) + BigEndian32(16) + BigEndian32(8) + BigEndian32(26) +
                                        std::string("devroot\0devroot/xqnetworkfile.dbg\0", 34));
    XQFILE* front = XQFILE::Get();
    ASSERT_EQ(front->RegisterDevice(&device), XQFILE_SUCCESS);

    files_.SetFile("docs/a.txt", "hello network");
    uint32_t result = 0;
    XQFILE_INFO info;
    front->GetFileInfo(&result, &info, "xqnfs:docs/a.txt");
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(info.Size, 13u);
    EXPECT_EQ(info.ModifiedTime, 1234567);
    EXPECT_STREQ(info.Name, "docs/a.txt");
    EXPECT_FALSE(XQFileEntry_IsFolder(&info));
    front->GetFileInfo(&result, &info, "xqnfs:docs/none.txt");
    EXPECT_EQ(result, kNotFound);

    XQSTRING text;
    front->Load(&result, "xqnfs:docs/a.txt", &text, 0, ~0ull);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_STREQ(text.GetText8(), "hello network");
    front->Save(&result, "xqnfs:docs/b.txt", "saved bytes", 0, 11);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(files_.File("docs/b.txt"), "saved bytes");
    front->Rename(&result, "xqnfs:docs/b.txt", "xqnfs:docs/c.txt");
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(files_.File("docs/c.txt"), "saved bytes");
    front->Delete(&result, "xqnfs:docs/c.txt");
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_FALSE(files_.HasFile("docs/c.txt"));
    front->Delete(&result, "xqnfs:docs/c.txt");
    EXPECT_EQ(result, kNotFound);

    files_.SetFolder("docs", {"a.txt", "sub"});
    XQFILE_INFO* entries = nullptr;
    int32_t count = 0;
    device.GetFolderInfo_LowLevel(&result, get_global_heap(), "docs", &entries, &count);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(entries[0].Name, "a.txt");
    EXPECT_EQ(entries[0].Size, 13u);
    EXPECT_EQ(entries[0].ModifiedTime, 99);
    EXPECT_EQ(entries[1].Reserved[2], 0u);
    XQHeap_Free(entries);
    // A name that leaves the folder is refused.
    files_.SetFolder("evil", {"ok", "../../etc/passwd"});
    device.GetFolderInfo_LowLevel(&result, get_global_heap(), "evil", &entries, &count);
    EXPECT_EQ(result, XQNETWORKFILE_BAD_REPLY);
    EXPECT_EQ(entries, nullptr);

    // A result the server gives is the operation's result.
    files_.ForceResult(XQNETWORKFILE_GET_FILE_INFO, kNotFound);
    device.GetFileInfo_LowLevel(&result, &info, "docs/a.txt");
    EXPECT_EQ(result, kNotFound);
    XQFILE::UnregisterDevice(&device);
    EXPECT_EQ(files_.AcceptedConnections(), 1);  // one connection served everything
}

TEST_F(DebugLinks, LinksExistOnlyInDevelopmentRuns) {
    system_->OperatingEnvironment = 0;
    XQNETWORKFILEDEVICE device;
    EXPECT_EQ(XQNetworkFileDevice_Mount(&device, XQHash_Const8("xqnfs:")), XQDEBUGCLIENT_WRONG_RUN_MODE);
    XQLOGSERVER_LINK link;
    EXPECT_EQ(XQLogServerLink_Write(&link, "x", 1), XQDEBUGCLIENT_WRONG_RUN_MODE);
    EXPECT_TRUE(debug_.Asked().empty());
    EXPECT_EQ(files_.AcceptedConnections(), 0);
    EXPECT_EQ(log_.AcceptedConnections(), 0);
}

TEST_F(DebugLinks, LogLinkSendsTextAndReconnectsAfterItsSocketCloses) {
    XQLOGSERVER_LINK link;
    uint32_t result = 0;
    link.WriteText(&result, "first line\n");
    EXPECT_EQ(result, XQSOCKET_SUCCESS);
    EXPECT_EQ(XQLogServerLink_Write(&link, "second\n", 7), XQSOCKET_SUCCESS);
    // The server reads each connection on its own thread: let it take in the first connection's
    // text before the second one starts, so the received text has one order.
    for (int i = 0; i < 200 && log_.Received().size() < 18; ++i) XQThread_SleepMicroseconds(10000);
    link.Socket.Close();
    EXPECT_EQ(XQLogServerLink_Write(&link, "third\n", 6), XQSOCKET_SUCCESS);
    for (int i = 0; i < 200 && log_.Received().size() < 24; ++i) XQThread_SleepMicroseconds(10000);
    EXPECT_EQ(log_.Received(), "first line\nsecond\nthird\n");
    EXPECT_EQ(log_.AcceptedConnections(), 2);
    EXPECT_EQ(debug_.Asked(), (std::vector<std::string>{"XQLogServer2", "XQLogServer2"}));

    // A service that cannot be reached: every try fails, then TIMEOUT.
    log_.Stop();
    link.Socket.Close();
    link.ConnectAttempts = 2;
    link.ConnectTimeout = 0.2f;
    link.RetryPauseMicroseconds = 1000;
    EXPECT_EQ(XQLogServerLink_Write(&link, "lost\n", 5), XQLOGSERVER_TIMEOUT);
}

}  // namespace
