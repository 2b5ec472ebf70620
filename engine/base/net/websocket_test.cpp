#include "engine/base/net/websocket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "host/crypto/crypto.h"
#include "tests/servers/loopback_server.h"
#include "tests/servers/test_pki.h"
#include "tests/servers/websocket_server.h"

namespace {

using testservers::WebSocketFrame;
using testservers::WebSocketServer;

constexpr float kForever = 3.402823466e38f;

std::string Part(const char* begin, const char* end) { return std::string(begin, static_cast<size_t>(end - begin)); }

TEST(WebSocketUrl, SplitsWithoutValidating) {
    struct Case {
        const char* url;
        const char *scheme, *host, *port, *path, *query;
        uint32_t portNumber;
    } cases[] = {
        {"ws://host", "ws:", "host", "", "", "", 0},
        {"ws://host:8080/chat?room=1", "ws:", "host", "8080", "/chat", "?room=1", 8080},
        {"host:8080/x", "", "host", "8080", "/x", "", 8080},
        {"wss:///a:1x/p", "wss:", "a", "1", "x/p", "", 1},
        {"a_b://h/p?q", "a_b:", "h", "", "/p", "?q", 0},
        {"ws:/h", "", "ws", "", "/h", "", 0},
        {"", "", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        XQURL_PARTS p;
        XQUrl_Split(&p, c.url);
        EXPECT_EQ(Part(p.SchemeBegin, p.SchemeEnd), c.scheme) << c.url;
        EXPECT_EQ(Part(p.HostBegin, p.HostEnd), c.host) << c.url;
        EXPECT_EQ(Part(p.PortBegin, p.PortEnd), c.port) << c.url;
        EXPECT_EQ(Part(p.PathBegin, p.PathEnd), c.path) << c.url;
        EXPECT_STREQ(p.QueryBegin, c.query) << c.url;
        EXPECT_EQ(XQUrl_GetPort(&p), c.portNumber) << c.url;
    }
    EXPECT_EQ(XQNet_LookupHostIPv4("127.0.0.1").address, 0x7F000001u);
    EXPECT_EQ(XQNet_LookupHostIPv4("no-such-host.invalid").address, 0u);
}

// Replies the test scripts: chunks handed out in order, an empty chunk is one time-out; what the
// client sends is kept write by write.
class ScriptedPeer : public XQWEBSOCKET_PEER {
public:
    uint32_t Receive(void* buffer, uint64_t size, uint64_t* count, float) override {
        *count = 0;
        if (chunks.empty()) return XQWEBSOCKET_TIMEOUT;
        std::string& front = chunks.front();
        if (front.empty()) {
            chunks.pop_front();
            return XQWEBSOCKET_TIMEOUT;
        }
        uint64_t n = size < front.size() ? size : front.size();
        std::memcpy(buffer, front.data(), n);
        front.erase(0, n);
        if (front.empty()) chunks.pop_front();
        *count = n;
        return XQWEBSOCKET_SUCCESS;
    }
    uint32_t Send(const void* data, uint64_t length) override {
        writes.emplace_back(static_cast<const char*>(data), length);
        return XQWEBSOCKET_SUCCESS;
    }
    std::deque<std::string> chunks;
    std::vector<std::string> writes;
};

// Unmasks one client frame (header and payload in one text).
std::string Unmask(const std::string& frame, size_t headerLength) {
    std::string payload = frame.substr(headerLength);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= frame[headerLength - 4 + (i & 3)];
    return payload;
}

TEST(WebSocket, SendFramesSmallMessagesInOneWriteAndLargeOnesInMaskedPieces) {
    struct Case {
        uint64_t length;
        std::vector<size_t> writes;
    } cases[] = {
        {125, {131}},
        {1391, {1399}},
        {1392, {8, 1392}},
        {70000, {14, 32768, 32768, 4464}},
    };
    for (const Case& c : cases) {
        XQWEBSOCKET ws(get_global_heap(), nullptr);
        ScriptedPeer peer;
        ASSERT_EQ(XQWebSocket_ConnectPeer(&ws, &peer), XQWEBSOCKET_SUCCESS);
        std::string message(c.length, '\0');
        for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<char>(i * 7 + 3);
        ASSERT_EQ(XQWebSocket_Send(&ws, message.data(), message.size()), XQWEBSOCKET_SUCCESS);
        ASSERT_EQ(peer.writes.size(), c.writes.size()) << c.length;
        std::string all;
        for (size_t i = 0; i < c.writes.size(); ++i) {
            EXPECT_EQ(peer.writes[i].size(), c.writes[i]) << c.length;
            all += peer.writes[i];
        }
        EXPECT_EQ(static_cast<uint8_t>(all[0]), 0x82);
        EXPECT_NE(static_cast<uint8_t>(all[1]) & 0x80, 0);
        // One mask runs over the whole message, across pieces.
        EXPECT_EQ(Unmask(all, c.writes.size() == 1 ? all.size() - c.length : c.writes[0]), message) << c.length;
    }
}

TEST(WebSocket, ReceiveResumesAcrossTimeoutsAndReadsLongFramesInParts) {
    XQWEBSOCKET ws(get_global_heap(), nullptr);
    ScriptedPeer peer;
    ASSERT_EQ(XQWebSocket_ConnectPeer(&ws, &peer), XQWEBSOCKET_SUCCESS);
    std::string big(70000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
    std::string frame = WebSocketFrame(0x82, big);
    // First header byte, a time-out, the rest of the header in two parts, the payload in pieces.
    peer.chunks = {frame.substr(0, 1), "", frame.substr(1, 4), "", frame.substr(5, 40000), "", frame.substr(40005)};
    uint64_t size = 99;
    EXPECT_EQ(XQWebSocket_WaitForMessage(&ws, &size, 0.0f), XQWEBSOCKET_TIMEOUT);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(XQWebSocket_WaitForMessage(&ws, &size, 0.0f), XQWEBSOCKET_TIMEOUT);
    ASSERT_EQ(XQWebSocket_WaitForMessage(&ws, &size, 0.0f), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(size, 70000u);
    // Reported again until read.
    ASSERT_EQ(XQWebSocket_WaitForMessage(&ws, &size, 0.0f), XQWEBSOCKET_SUCCESS);
    std::string got;
    char buffer[30000];
    uint64_t count = 0;
    while (got.size() < big.size()) {
        uint32_t r = XQWebSocket_Read(&ws, buffer, sizeof buffer, &count, 0.0f);
        ASSERT_TRUE(r == XQWEBSOCKET_SUCCESS || r == XQWEBSOCKET_TIMEOUT);
        got.append(buffer, count);
    }
    EXPECT_EQ(got, big);
    EXPECT_EQ(XQWebSocket_Read(&ws, buffer, 1, &count, 0.0f), XQWEBSOCKET_NO_DATA_FRAME);
    EXPECT_EQ(ws.State, XQWEBSOCKET_CONNECTED);
}

TEST(WebSocket, ControlFramesEmptyFramesAndFragments) {
    XQWEBSOCKET ws(get_global_heap(), nullptr);
    ScriptedPeer peer;
    ASSERT_EQ(XQWebSocket_ConnectPeer(&ws, &peer), XQWEBSOCKET_SUCCESS);
    peer.chunks = {WebSocketFrame(0x82, "one") + WebSocketFrame(0x89, "are you there") + WebSocketFrame(0x8A, "pong") +
                   WebSocketFrame(0x82, "") + WebSocketFrame(0x02, "fr") + WebSocketFrame(0x80, "ag") +
                   WebSocketFrame(0x88, std::string("\x03\xE8", 2))};
    std::vector<std::string> messages;
    for (;;) {
        uint64_t size = 0;
        uint32_t r = XQWebSocket_WaitForMessage(&ws, &size, 0.0f);
        if (r != XQWEBSOCKET_SUCCESS) {
            EXPECT_EQ(r, XQWEBSOCKET_TERMINATE);
            break;
        }
        std::string m(size, '\0');
        uint64_t count = 0;
        if (size > 0) {
            ASSERT_EQ(XQWebSocket_Read(&ws, m.data(), size, &count, 0.0f), XQWEBSOCKET_SUCCESS);
        }
        messages.push_back(m);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"one", "", "fr", "ag"}));
    // The ping was answered by one masked pong echoing its payload; the pong went unanswered.
    ASSERT_EQ(peer.writes.size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(peer.writes[0][0]), 0x8A);
    EXPECT_EQ(static_cast<uint8_t>(peer.writes[0][1]), 0x80 | 13);
    EXPECT_EQ(Unmask(peer.writes[0], 6), "are you there");
    EXPECT_EQ(ws.State, XQWEBSOCKET_DISCONNECTED);
    EXPECT_EQ(ws.LastError, XQWEBSOCKET_TERMINATE);
    EXPECT_EQ(ws.Transport, nullptr);
}

TEST(WebSocket, MalformedFramesFailTheConnection) {
    std::string tooLong = WebSocketFrame(0x82, std::string(2000, 'x'));
    struct Case {
        std::string bytes;
        uint32_t result, detail;
    } cases[] = {
        {WebSocketFrame(0x83, "abc"), XQWEBSOCKET_RESERVED_OPCODE, 3},
        {std::string("\x82\x83\x01\x02\x03\x04xyz", 9), XQWEBSOCKET_PROTOCOL_ERROR, 1002},  // masked
        {WebSocketFrame(0x89, std::string(126, 'p')), XQWEBSOCKET_PROTOCOL_ERROR, 1002},    // control over 125
        {tooLong, XQWEBSOCKET_FRAME_TOO_LARGE, 1009},
    };
    for (const Case& c : cases) {
        XQWEBSOCKET ws(get_global_heap(), nullptr);
        ws.MaxFrameLength = 1000;
        ScriptedPeer peer;
        ASSERT_EQ(XQWebSocket_ConnectPeer(&ws, &peer), XQWEBSOCKET_SUCCESS);
        peer.chunks = {c.bytes};
        uint64_t size = 0;
        EXPECT_EQ(XQWebSocket_WaitForMessage(&ws, &size, 0.0f), c.result);
        EXPECT_EQ(ws.LastDetail, c.detail);
        EXPECT_EQ(ws.State, XQWEBSOCKET_DISCONNECTED);
        // Afterwards every operation reports the missing connection.
        EXPECT_EQ(XQWebSocket_Send(&ws, "x", 1), XQWEBSOCKET_DISCONNECTED);
    }
}

TEST(WebSocket, UpgradeRepliesAreJudgedOnStatusConnectionAndAcceptKey) {
    XQWEBSOCKET ws(get_global_heap(), nullptr);
    XQURL_PARTS url;
    XQUrl_Split(&url, "ws://example.test:8080/chat?room=1");
    char request[1024];
    ASSERT_GT(XQWebSocket_BuildUpgradeRequest(&ws, &url, request, sizeof request), 0u);
    EXPECT_EQ(std::strlen(ws.Key), 344u);
    std::string expected = std::string("GET /chat?room=1 HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n") +
                           "Sec-WebSocket-Key: " + ws.Key +
                           "\r\nSec-WebSocket-Protocol: chat, superchat\r\nSec-WebSocket-Version: 13\r\n"
                           "Host: example.test:8080\r\nOrigin: localhost\r\n\r\n";
    EXPECT_EQ(std::string(request), expected);

    std::string accept = WebSocketServer::AcceptFor(ws.Key);
    char own[29];
    XQWebSocket_AcceptKey(ws.Key, own);
    EXPECT_EQ(accept, own);
    struct Case {
        std::string reply;
        uint32_t result, detail;
    } cases[] = {
        {"HTTP/1.1 101 OK\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + accept + "\r\n\r\n", XQWEBSOCKET_SUCCESS,
         0},
        {"HTTP/1.1 200 OK\r\nConnection: Upgrade\r\n\r\n", XQWEBSOCKET_HTTP_RESULT_CODE, 200},
        {"HTTP/1.1 101 OK\r\nConnection: keep-alive, Upgrade\r\n\r\n", XQWEBSOCKET_EXPECTED_UPGRADE, 0},
        {"HTTP/1.0 101 OK\r\nconnection: upgrade\r\nsec-websocket-accept: " + accept + "\r\n\r\n", XQWEBSOCKET_SUCCESS,
         0},
        {"HTTP/1.1 101 OK\r\nConnection: Upgrade\r\n\r\n", XQWEBSOCKET_BAD_ACCEPT_KEY, 0},
        {"HTTP/1.1 101 OK\r\nSec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\n\r\n", XQWEBSOCKET_BAD_ACCEPT_KEY,
         0},
        // The last line the text cut off is not judged.
        {"HTTP/1.1 101 OK\r\nSec-WebSocket-Accept: " + accept + "\r\nConnection: clo", XQWEBSOCKET_SUCCESS, 0},
    };
    for (const Case& c : cases) {
        uint32_t detail = 77;
        EXPECT_EQ(XQWebSocket_ParseUpgradeReply(&ws, c.reply.c_str(), &detail), c.result) << c.reply;
        EXPECT_EQ(detail, c.detail) << c.reply;
    }
}

class WebSocketEndToEnd : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            pki_ = std::make_unique<testservers::TestPki>();
            ASSERT_TRUE(pki_->Ok());
            host::CryptoSetCaFile(pki_->CaFile().c_str());
        }
        server_ = std::make_unique<WebSocketServer>(pki_.get());
    }
    void TearDown() override {
        server_.reset();
        host::CryptoSetCaFile(nullptr);
    }
    std::string Receive(XQWEBSOCKET* ws) {
        uint64_t size = 0;
        uint32_t r = XQWebSocket_WaitForMessage(ws, &size, 5.0f);
        if (r != XQWEBSOCKET_SUCCESS) return "<error>";
        std::string m(size, '\0');
        uint64_t done = 0;
        while (done < size) {
            uint64_t count = 0;
            r = XQWebSocket_Read(ws, m.data() + done, size - done, &count, 1.0f / 60);
            if (r != XQWEBSOCKET_SUCCESS && r != XQWEBSOCKET_TIMEOUT) return "<error>";
            done += count;
        }
        return m;
    }
    std::unique_ptr<testservers::TestPki> pki_;
    std::unique_ptr<WebSocketServer> server_;
};

TEST_P(WebSocketEndToEnd, EchoesPingsFragmentsAndCloses) {
    XQWEBSOCKET ws(get_global_heap(), nullptr);
    std::string url = server_->Url(GetParam() ? "localhost" : "127.0.0.1", "/chat?room=1");
    ASSERT_EQ(XQWebSocket_Connect(&ws, nullptr, url.c_str(), 5.0f), XQWEBSOCKET_SUCCESS)
        << std::hex << ws.LastError << " " << ws.LastDetail;
    EXPECT_EQ(ws.State, XQWEBSOCKET_CONNECTED);
    EXPECT_EQ(ws.HttpStatus, 101);
    std::string request = server_->LastRequest();
    EXPECT_EQ(request.rfind("GET /chat?room=1 HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(request.find("\r\nHost: " + std::string(GetParam() ? "localhost" : "127.0.0.1") + ":" +
                           std::to_string(server_->Port()) + "\r\n"),
              std::string::npos);

    ASSERT_EQ(XQWebSocket_Send(&ws, "hello", 5), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(Receive(&ws), "hello");
    std::string large(100000, 'L');
    ASSERT_EQ(XQWebSocket_Send(&ws, large.data(), large.size()), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(Receive(&ws), large);
    ASSERT_EQ(XQWebSocket_Send(&ws, "ping:knock", 10), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(Receive(&ws), "ping:knock");
    EXPECT_EQ(server_->Pongs(), std::vector<std::string>{"knock"});
    ASSERT_EQ(XQWebSocket_Send(&ws, "frag:abcd", 9), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(Receive(&ws), "ab");
    EXPECT_EQ(Receive(&ws), "cd");
    ASSERT_EQ(XQWebSocket_Send(&ws, "big:70000", 9), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(Receive(&ws).size(), 70000u);
    ASSERT_EQ(XQWebSocket_Send(&ws, "close", 5), XQWEBSOCKET_SUCCESS);
    uint64_t size = 0;
    EXPECT_EQ(XQWebSocket_WaitForMessage(&ws, &size, 5.0f), XQWEBSOCKET_TERMINATE);
    EXPECT_EQ(ws.State, XQWEBSOCKET_DISCONNECTED);

    // The object connects again after a failure; Close keeps the first reason.
    ASSERT_EQ(XQWebSocket_Connect(&ws, nullptr, url.c_str(), 5.0f), XQWEBSOCKET_SUCCESS);
    EXPECT_EQ(XQWebSocket_Close(&ws, XQWEBSOCKET_CLOSE_REASON), XQWEBSOCKET_CLOSE_REASON);
    EXPECT_EQ(XQWebSocket_Close(&ws, 1), XQWEBSOCKET_CLOSE_REASON);
    EXPECT_EQ(ws.FirstError, XQWEBSOCKET_TERMINATE);
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, WebSocketEndToEnd, ::testing::Values(false, true));

TEST(WebSocket, ConnectFailures) {
    XQWEBSOCKET ws(get_global_heap(), nullptr);
    EXPECT_EQ(XQWebSocket_Connect(nullptr, nullptr, "ws://x", 1.0f), XQWEBSOCKET_NULL);
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, nullptr, 1.0f), XQWEBSOCKET_BAD_PARAMETER);
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, "WS://127.0.0.1:1/", 1.0f), XQWEBSOCKET_INVALID_PROTOCOL);
    EXPECT_EQ(ws.State, XQWEBSOCKET_NOT_CONNECTED);
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, "ws://no-such-host.invalid:80/", 1.0f), XQWEBSOCKET_HOST_NOT_FOUND);
    EXPECT_EQ(ws.State, XQWEBSOCKET_DISCONNECTED);

    // A reply that is not an upgrade, and one with a wrong accept key.
    WebSocketServer refusing(nullptr, "HTTP/1.1 403 Forbidden\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, refusing.Url().c_str(), 5.0f), XQWEBSOCKET_HTTP_RESULT_CODE);
    EXPECT_EQ(ws.LastDetail, 403u);
    WebSocketServer forged(nullptr,
                           "HTTP/1.1 101 OK\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
                           "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n");
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, forged.Url().c_str(), 5.0f), XQWEBSOCKET_BAD_ACCEPT_KEY);

    // A server that never answers the upgrade: the connect time-out ends the wait.
    testservers::LoopbackServer silent([](testservers::Connection& c) {
        std::string line;
        while (c.ReadLine(&line, 3000)) {
        }
    });
    std::string silentUrl = "ws://127.0.0.1:" + std::to_string(silent.Port()) + "/";
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, silentUrl.c_str(), 0.2f), XQWEBSOCKET_TIMEOUT);
    EXPECT_EQ(ws.State, XQWEBSOCKET_DISCONNECTED);

    // A TLS server whose certificate the client cannot verify.
    testservers::TestPki pki;
    WebSocketServer tls(&pki);
    host::CryptoSetCaFile(pki.CaFile().c_str());
    EXPECT_EQ(XQWebSocket_Connect(&ws, nullptr, tls.Url("127.0.0.1").c_str(), 5.0f), 0x7CC41E52u);
    host::CryptoSetCaFile(nullptr);
    EXPECT_EQ(ws.Transport, nullptr);
}

}  // namespace
