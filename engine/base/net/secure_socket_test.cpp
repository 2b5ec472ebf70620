#include "engine/base/net/secure_socket.h"

#include <gtest/gtest.h>
#include <mbedtls/ssl.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/base/heap/heap.h"
#include "host/crypto/crypto.h"
#include "tests/servers/loopback_server.h"
#include "tests/servers/test_pki.h"

namespace {

using testservers::Connection;
using testservers::LoopbackServer;
using testservers::TestPki;

class SecureSocket : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pki_.Ok());
        host::CryptoSetCaFile(pki_.CaFile().c_str());
    }
    void TearDown() override { host::CryptoSetCaFile(nullptr); }
    std::string Url(const LoopbackServer& server, const char* host = "localhost") {
        return std::string("wss://") + host + ":" + std::to_string(server.Port()) + "/x";
    }
    TestPki pki_;
};

// Echoes whatever arrives; a line "quiet" first makes it wait before echoing.
void Echo(Connection& c) {
    char buffer[4096];
    for (;;) {
        long n = c.Read(buffer, sizeof buffer, 5000);
        if (n <= 0) return;
        if (std::string(buffer, static_cast<size_t>(n)) == "late")
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (!c.Write(buffer, static_cast<size_t>(n))) return;
    }
}

TEST_F(SecureSocket, ExchangesDataAndResumesAfterReceiveTimeouts) {
    LoopbackServer server(Echo, &pki_);
    XQSECURE_SOCKET s(get_global_heap(), nullptr);
    ASSERT_EQ(s.Connect(Url(server).c_str(), 3.402823466e38f), XQSECURE_SOCKET_SUCCESS) << std::hex << s.LastDetail;
    EXPECT_EQ(s.ReadTimeoutMs(), 0x100000u);

    uint64_t count = 99;
    char buffer[64] = {};
    ASSERT_EQ(s.Send("late", 4), XQSECURE_SOCKET_SUCCESS);
    // Nothing within the time-out: TIMEOUT, nothing torn down; the next read continues.
    EXPECT_EQ(s.Receive(buffer, sizeof buffer, &count, 0.0f), XQSECURE_SOCKET_TIMEOUT);
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(s.IsConnected());
    EXPECT_EQ(s.Receive(buffer, sizeof buffer, &count, 5.0f), XQSECURE_SOCKET_SUCCESS);
    EXPECT_EQ(s.ReadTimeoutMs(), 5000u);
    EXPECT_EQ(std::string(buffer, count), "late");

    // A message larger than one record round-trips whole.
    std::string big(100000, 'x');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    ASSERT_EQ(s.Send(big.data(), big.size()), XQSECURE_SOCKET_SUCCESS);
    std::string back;
    while (back.size() < big.size()) {
        char chunk[8192];
        ASSERT_EQ(s.Receive(chunk, sizeof chunk, &count, 5.0f), XQSECURE_SOCKET_SUCCESS);
        back.append(chunk, count);
    }
    EXPECT_EQ(back, big);
    EXPECT_EQ(s.Close(XQSECURE_SOCKET_CLOSE_REASON), XQSECURE_SOCKET_CLOSE_REASON);
    EXPECT_FALSE(s.IsConnected());
    EXPECT_EQ(s.FirstError, XQSECURE_SOCKET_CLOSE_REASON);
}

TEST_F(SecureSocket, HandshakeFailsForAnUnknownCaOrAnotherName) {
    LoopbackServer server(Echo, &pki_);
    // The server's name is "localhost": the address text does not match it.
    XQSECURE_SOCKET wrongName(get_global_heap(), nullptr);
    EXPECT_EQ(wrongName.Connect(Url(server, "127.0.0.1").c_str(), 5.0f), XQSECURE_SOCKET_HANDSHAKE_FAILED);
    EXPECT_FALSE(wrongName.IsConnected());
    EXPECT_EQ(wrongName.LastError, XQSECURE_SOCKET_HANDSHAKE_FAILED);

    // A CA the server's certificate does not chain to.
    TestPki other;
    ASSERT_TRUE(other.Ok());
    host::CryptoSetCaFile(other.CaFile().c_str());
    XQSECURE_SOCKET unknownCa(get_global_heap(), nullptr);
    EXPECT_EQ(unknownCa.Connect(Url(server).c_str(), 5.0f), XQSECURE_SOCKET_HANDSHAKE_FAILED);
    EXPECT_EQ(static_cast<int32_t>(unknownCa.LastDetail), MBEDTLS_ERR_X509_CERT_VERIFY_FAILED);

    // No CA data at all verifies nothing either.
    host::CryptoSetCaFile("/nonexistent/ca.pem");
    XQSECURE_SOCKET noCa(get_global_heap(), nullptr);
    uint32_t r = noCa.Connect(Url(server).c_str(), 5.0f);
    EXPECT_TRUE(r == XQSECURE_SOCKET_CA_PARSE_FAILED || r == XQSECURE_SOCKET_HANDSHAKE_FAILED);
    EXPECT_FALSE(noCa.IsConnected());
}

TEST_F(SecureSocket, ServerEndsTheSessionAndCloseSendsCloseNotify) {
    std::atomic<int> sawCloseNotify{-1};
    LoopbackServer server(
        [&](Connection& c) {
            char buffer[16];
            long n = c.Read(buffer, sizeof buffer, 5000);
            if (n > 0 && buffer[0] == 'q') {
                c.Close();  // close-notify, then the TCP end
                return;
            }
            // The client's Close: a clean close-notify reads as 0, a bare TCP end as a failure.
            sawCloseNotify = static_cast<int>(c.Read(buffer, sizeof buffer, 5000) == 0);
        },
        &pki_);

    XQSECURE_SOCKET a(get_global_heap(), nullptr);
    ASSERT_EQ(a.Connect(Url(server).c_str(), 5.0f), XQSECURE_SOCKET_SUCCESS);
    ASSERT_EQ(a.Send("q", 1), XQSECURE_SOCKET_SUCCESS);
    char buffer[16];
    uint64_t count = 0;
    uint32_t r = a.Receive(buffer, sizeof buffer, &count, 5.0f);
    EXPECT_TRUE(r == XQSECURE_SOCKET_SERVER_DISCONNECT || r == XQSECURE_SOCKET_READ_FAILED) << std::hex << r;
    EXPECT_FALSE(a.IsConnected());
    // Close after the failure records only the reason.
    EXPECT_EQ(a.Close(0x1234u), 0x1234u);
    EXPECT_EQ(a.CloseReason, 0x1234u);
    EXPECT_EQ(a.FirstError, r);

    XQSECURE_SOCKET b(get_global_heap(), nullptr);
    ASSERT_EQ(b.Connect(Url(server).c_str(), 5.0f), XQSECURE_SOCKET_SUCCESS);
    ASSERT_EQ(b.Send("x", 1), XQSECURE_SOCKET_SUCCESS);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    b.Close(XQSECURE_SOCKET_CLOSE_REASON);
    server.Stop();
    EXPECT_EQ(sawCloseNotify.load(), 1);
}

TEST_F(SecureSocket, ArgumentAndLookupFailures) {
    XQSECURE_SOCKET noHeap(nullptr, nullptr);
    EXPECT_EQ(noHeap.Connect("wss://localhost/", 1.0f), XQSECURE_SOCKET_BAD_PARAMETER);
    EXPECT_EQ(noHeap.FirstError, 0u);
    XQSECURE_SOCKET s(get_global_heap(), nullptr);
    EXPECT_EQ(s.Connect(nullptr, 1.0f), XQSECURE_SOCKET_BAD_PARAMETER);
    EXPECT_EQ(s.Connect("wss://no-such-host.invalid/", 1.0f), XQSECURE_SOCKET_HOST_NOT_FOUND);
    EXPECT_EQ(s.LastDetail, 0u);
    // Nothing listens on the port: the TCP connect fails.
    LoopbackServer server(Echo, &pki_);
    std::string url = Url(server);
    server.Stop();
    EXPECT_EQ(s.Connect(url.c_str(), 1.0f), XQSECURE_SOCKET_CONNECT_FAILED);
    EXPECT_EQ(XQSecureSocket_ReadTimeoutMs(0.5f), 500u);
    EXPECT_EQ(XQSecureSocket_ReadTimeoutMs(3.402823466e38f), 0x100000u);
}

}  // namespace
