#include "engine/base/net/socket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine/base/system/system.h"

namespace {

XQNETWORKADDRESS Loopback(uint16_t port) { return XQNETWORKADDRESS{0x7F000001u, port, 0}; }

// A listener, a connected client and the accepted server end.
struct Pair {
    XQSOCKET listener{"listener"}, client{"client"}, server{"server"};
    Pair() {
        XQNETWORKADDRESS local = Loopback(0);
        EXPECT_EQ(listener.Listen(&local, 0), XQSOCKET_SUCCESS);
        XQNETWORKADDRESS peer = Loopback(listener.LocalAddress.port);
        EXPECT_EQ(client.Connect(nullptr, &peer, 2.0f), XQSOCKET_SUCCESS);
        EXPECT_EQ(server.Accept(&listener, 2.0f), XQSOCKET_SUCCESS);
    }
};

uint16_t FreePort() {
    XQSOCKET probe("probe");
    XQNETWORKADDRESS local = Loopback(0);
    probe.Listen(&local, 0);
    return probe.LocalAddress.port;  // closed again when the probe goes
}

TEST(Socket, ResultWordsAreTheNameHashesOfTheirWords) {
    static_assert(XQSOCKET_KIND_TCP == 0x24CB124Cu && XQSOCKET_KIND_LISTEN == 0x32DCA07Bu &&
                  XQSOCKET_KIND_UDP == 0x6A48EEBCu);
    static_assert(XQSOCKET_NOT_CONNECTED == 0x32EC928Fu && XQSOCKET_ALREADY_CONNECTED == 0xD9B85E36u &&
                  XQSOCKET_ERROR == 0xAA897EC1u && XQSOCKET_INVALID_ADDRESS == 0xFD338471u &&
                  XQSOCKET_UNKNOWN_SOCKET_ERROR == 0x627368D1u);
    struct Case {
        int32_t error;
        uint32_t code;
    } cases[] = {{0, XQSOCKET_PEER_CLOSED},
                 {-1, XQSOCKET_GENERIC_FAILURE},
                 {10035, XQHash_Const8("WSAEWOULDBLOCK")},
                 {10054, XQHash_Const8("WSAECONNRESET")},
                 {-10060, XQHash_Const8("WSAETIMEDOUT")},
                 {10093, XQHash_Const8("WSANOTINITIALISED")},
                 {10112, XQHash_Const8("WSAEREFUSED")},
                 {112, XQHash_Const8("WSAEREFUSED")},
                 {10113, XQSOCKET_UNKNOWN_SOCKET_ERROR},
                 {11001, XQSOCKET_UNKNOWN_SOCKET_ERROR}};
    for (const Case& c : cases) EXPECT_EQ(XQSocket_ErrorCode(c.error), c.code) << c.error;
}

TEST(Socket, StreamConversationAndOpenSocketCount) {
    int before = XQSystem()->OpenSockets.load();
    {
        Pair p;
        EXPECT_EQ(XQSystem()->OpenSockets.load(), before + 3);
        EXPECT_EQ(p.client.Kind, XQSOCKET_KIND_TCP);
        EXPECT_EQ(p.server.RemoteAddress.port, p.client.LocalAddress.port);
        EXPECT_EQ(p.server.RemoteAddress.address, 0x7F000001u);
        EXPECT_EQ(p.client.Connect(nullptr, &p.client.RemoteAddress, 1.0f), XQSOCKET_ALREADY_CONNECTED);

        // The stream face moves the same bytes.
        uint32_t result = 0;
        uint64_t done = 0;
        p.client.Write(&result, "hello", 0, 5, &done, 1.0f);
        EXPECT_EQ(result, XQSOCKET_SUCCESS);
        char buffer[8] = {};
        ASSERT_EQ(p.server.ReceiveAll(buffer, 5, 2.0f), XQSOCKET_SUCCESS);
        EXPECT_EQ(std::memcmp(buffer, "hello", 5), 0);

        // Idle with time-out 0: "TIMEOUT", nothing recorded, still open.
        uint64_t got = 7;
        EXPECT_EQ(p.server.Receive(buffer, sizeof buffer, &got, 0.0f), XQSOCKET_TIMEOUT);
        EXPECT_EQ(got, 0u);
        EXPECT_EQ(p.server.LastResult, 0u);
        EXPECT_TRUE(p.server.IsOpen());

        // The peer closing is recorded as such and closes this end.
        p.client.Close();
        EXPECT_EQ(p.server.Receive(buffer, sizeof buffer, &got, 2.0f), XQSOCKET_PEER_CLOSED);
        EXPECT_FALSE(p.server.IsOpen());
        EXPECT_EQ(p.server.FirstResult, XQSOCKET_PEER_CLOSED);
        EXPECT_EQ(p.server.Receive(buffer, 1, &got, 0.0f), XQSOCKET_NOT_CONNECTED);
        EXPECT_EQ(p.server.FirstResult, XQSOCKET_PEER_CLOSED);  // the first failure stays
        EXPECT_EQ(p.server.LastResult, XQSOCKET_NOT_CONNECTED);
    }
    EXPECT_EQ(XQSystem()->OpenSockets.load(), before);
}

TEST(Socket, FailedConnectsCloseAndReturnTheirError) {
    XQSOCKET a("a");
    XQNETWORKADDRESS nowhere = Loopback(FreePort());
    // A time-out of 0 never creates the socket.
    EXPECT_EQ(a.Connect(nullptr, &nowhere, 0.0f), XQSOCKET_PEER_CLOSED);
    EXPECT_FALSE(a.IsOpen());
    // Nobody listening: the refusal's code, never success, and the socket closed.
    XQSOCKET b("b");
    EXPECT_EQ(b.Connect(nullptr, &nowhere, 2.0f), XQHash_Const8("WSAECONNREFUSED"));
    EXPECT_FALSE(b.IsOpen());
    EXPECT_EQ(b.LastDetail, 10061);
    EXPECT_EQ(b.Connected, 0u);
}

TEST(Socket, ReceiveAllAfterPartialDataTimesOutAsIncomplete) {
    Pair p;
    char buffer[100];
    // Nothing at all within the time-out is a plain "TIMEOUT".
    EXPECT_EQ(p.client.ReceiveAll(buffer, 1, 0.02f), XQSOCKET_TIMEOUT);
    EXPECT_TRUE(p.client.IsOpen());
    char data[40] = {};
    ASSERT_EQ(p.client.SendAll(data, sizeof data, 1.0f), XQSOCKET_SUCCESS);
    EXPECT_EQ(p.server.ReceiveAll(buffer, sizeof buffer, 0.1f), XQSOCKET_RECEIVE_INCOMPLETE);
    EXPECT_FALSE(p.server.IsOpen());
}

TEST(Socket, SendAllMovesMoreThanTheBuffersHold) {
    Pair p;
    const size_t size = 8u << 20;
    std::string data(size, 'x');
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>(i * 7);
    std::string got(size, 0);
    std::thread reader([&] { EXPECT_EQ(p.server.ReceiveAll(got.data(), size, 5.0f), XQSOCKET_SUCCESS); });
    EXPECT_EQ(p.client.SendAll(data.data(), size, 5.0f), XQSOCKET_SUCCESS);
    reader.join();
    EXPECT_EQ(got, data);
}

TEST(Socket, AcceptChecksBothSockets) {
    XQSOCKET idle("idle"), closed("closed"), accepted("accepted");
    EXPECT_EQ(accepted.Accept(&closed, 0.0f), XQSOCKET_NOT_CONNECTED);
    XQNETWORKADDRESS any = Loopback(0);
    ASSERT_EQ(idle.OpenUdp(&any, nullptr, false), XQSOCKET_SUCCESS);
    EXPECT_EQ(accepted.Accept(&idle, 0.0f), XQSOCKET_NOT_LISTENING);
    XQSOCKET listener("listener");
    ASSERT_EQ(listener.Listen(&any, 0), XQSOCKET_SUCCESS);
    EXPECT_EQ(accepted.Accept(&listener, 0.01f), XQSOCKET_TIMEOUT);
}

TEST(Socket, DatagramsHaveALimitAndAPeer) {
    XQSOCKET a("a"), b("b"), tcp("tcp");
    XQNETWORKADDRESS any = Loopback(0);
    ASSERT_EQ(a.OpenUdp(&any, nullptr, false), XQSOCKET_SUCCESS);
    ASSERT_EQ(b.OpenUdp(&any, nullptr, false), XQSOCKET_SUCCESS);
    EXPECT_EQ(a.Kind, XQSOCKET_KIND_UDP);
    static char data[1473];
    EXPECT_EQ(a.SendTo(&b.LocalAddress, data, 1472, 1.0f), XQSOCKET_SUCCESS);
    EXPECT_EQ(a.SendTo(&b.LocalAddress, data, 1473, 1.0f), XQSOCKET_DATAGRAM_TOO_LARGE);
    char buffer[1500];
    uint64_t got = 0;
    XQNETWORKADDRESS from{};
    ASSERT_EQ(b.ReceiveFrom(&from, buffer, sizeof buffer, &got, 2.0f), XQSOCKET_SUCCESS);
    EXPECT_EQ(got, 1472u);
    EXPECT_EQ(from.port, a.LocalAddress.port);
    EXPECT_EQ(tcp.SendTo(&b.LocalAddress, data, 1, 0.0f), XQSOCKET_NOT_CONNECTED);

    // A connected datagram socket talks to its peer only.
    XQSOCKET c("c");
    ASSERT_EQ(c.OpenUdp(&any, &b.LocalAddress, false), XQSOCKET_SUCCESS);
    EXPECT_EQ(c.SendTo(&a.LocalAddress, data, 1, 0.0f), XQSOCKET_INVALID_ADDRESS);
    EXPECT_EQ(c.ReceiveFrom(&a.LocalAddress, buffer, 1, &got, 0.0f), XQSOCKET_WRONG_PEER);
    EXPECT_EQ(c.SendTo(nullptr, data, 3, 1.0f), XQSOCKET_SUCCESS);
    from = XQNETWORKADDRESS{};
    ASSERT_EQ(b.ReceiveFrom(&from, buffer, sizeof buffer, &got, 2.0f), XQSOCKET_SUCCESS);
    EXPECT_EQ(got, 3u);

    Pair p;
    EXPECT_EQ(p.client.SendTo(nullptr, data, 1, 0.0f), XQSOCKET_NOT_DATAGRAM);
}

TEST(Socket, AddressTextForBuffers) {
    XQNETWORKADDRESS a{0xC0A80114u, 8080, 7};
    char buffer[28];
    EXPECT_STREQ(XQNetAddress_Format(&a, buffer, sizeof buffer, 1, 1), "192.168.1.20:8080:7");
    EXPECT_STREQ(XQNetAddress_Format(&a, buffer, sizeof buffer, 0, 0), "192.168.1.20");
    XQNETWORKADDRESS longest{0xFFFFFFFFu, 65535, 65535};
    EXPECT_STREQ(XQNetAddress_Format(&longest, buffer, 28, 1, 1), "255.255.255.255:65535:65535");
    EXPECT_STREQ(XQNetAddress_Format(&a, buffer, 8, 1, 0), "");  // too small: empty
}

}  // namespace
