#include "engine/base/platform/socket_wrappers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/net/network_address.h"
#include "engine/base/net/socket.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"

namespace {

XQNETWORKADDRESS Loopback(uint16_t port) {
    XQNETWORKADDRESS a{};
    XQNetworkAddress_Parse(&a, "127.0.0.1");
    a.port = port;
    return a;
}

TEST(SocketWrappers, StreamConversationOverLoopback) {
    int sockets = XQSystem()->OpenSockets.load();
    alignas(XQSOCKET) unsigned char listenMemory[sizeof(XQSOCKET)], clientMemory[sizeof(XQSOCKET)],
        serverMemory[sizeof(XQSOCKET)];
    XQSOCKET* listener = XQSocket_Construct(listenMemory, "listener");
    XQSOCKET* client = XQSocket_Construct(clientMemory, "client");
    XQSOCKET* server = XQSocket_Construct(serverMemory, "server");

    ASSERT_EQ(XQSocket_Listen(listener, 0), XQSOCKET_RESULT_SUCCESS);
    XQNETWORKADDRESS bound = listener->LocalAddress;
    XQNETWORKADDRESS peer = Loopback(bound.port);
    ASSERT_EQ(XQSocket_Open(client, nullptr, &peer, 1, 0, 2.0f), XQSOCKET_RESULT_SUCCESS);
    ASSERT_EQ(XQSocket_Accept(listener, server, 2.0f), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(XQSocket_GetMaxPayload(client), 1460);
    EXPECT_EQ(XQSocket_GetOpenState(client), 2);

    uint32_t sent = 0;
    ASSERT_EQ(XQSocket_SendAll(client, "0123456789", 10, &sent, 0.0f), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(sent, 10u);
    char buffer[16] = {};
    ASSERT_EQ(XQSocket_ReceiveAll(server, buffer, 10, 2.0f), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(std::memcmp(buffer, "0123456789", 10), 0);
    uint32_t available = 7;
    EXPECT_EQ(XQSocket_GetAvailable(server, &available), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(available, 0u);
    uint32_t received = 9;
    EXPECT_EQ(XQSocket_Receive(server, buffer, sizeof(buffer), &received, 0.02f), XQSOCKET_RESULT_TIMEOUT);
    EXPECT_EQ(received, 0u);

    EXPECT_EQ(XQSocket_Close(client), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(XQSocket_GetOpenState(client), 0);
    // Reading from a connection the peer closed is a failure of the unknown kind.
    EXPECT_EQ(XQSocket_Receive(server, buffer, sizeof(buffer), &received, 2.0f), XQSOCKET_RESULT_UNKNOWN_ERROR);
    EXPECT_EQ(server->LastResult, XQSOCKET_PEER_CLOSED);
    XQSocket_Destroy(server);
    XQSocket_Destroy(client);
    XQSocket_Destroy(listener);
    EXPECT_EQ(XQSystem()->OpenSockets.load(), sockets);
}

TEST(SocketWrappers, RefusedConnectAndFailedAccept) {
    XQSOCKET probe("probe");
    ASSERT_EQ(XQSocket_Listen(&probe, 0), XQSOCKET_RESULT_SUCCESS);
    XQNETWORKADDRESS bound = probe.LocalAddress;
    XQSocket_Close(&probe);  // nobody listens on the port now
    XQSOCKET client("client");
    XQNETWORKADDRESS peer = Loopback(bound.port);
    EXPECT_EQ(XQSocket_Open(&client, nullptr, &peer, 1, 0, 1.0f), XQSOCKET_RESULT_CONNECT_FAILED);
    XQSOCKET notListening("idle"), accepted("accepted");
    EXPECT_EQ(XQSocket_Accept(&notListening, &accepted, 0.01f), XQSOCKET_RESULT_LISTEN_FAILED);
}

TEST(SocketWrappers, DatagramsBetweenTwoSockets) {
    XQSOCKET a("a"), b("b");
    XQNETWORKADDRESS any = Loopback(0);
    ASSERT_EQ(XQSocket_Open(&a, &any, nullptr, 0, 0, 0.0f), XQSOCKET_RESULT_SUCCESS);
    ASSERT_EQ(XQSocket_Open(&b, &any, nullptr, 0, 0, 0.0f), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(XQSocket_GetMaxPayload(&a), 1472);
    EXPECT_EQ(XQSocket_GetOpenState(&a), 2);
    XQNETWORKADDRESS addressA = a.LocalAddress, addressB = b.LocalAddress;
    uint32_t sent = 0;
    ASSERT_EQ(XQSocket_SendTo(&a, &addressB, "ping", 4, &sent, 1.0f), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(sent, 4u);
    char buffer[8];
    uint32_t received = 0;
    XQNETWORKADDRESS from{};
    ASSERT_EQ(XQSocket_ReceiveFrom(&b, &from, buffer, sizeof(buffer), &received, 1.0f), XQSOCKET_RESULT_SUCCESS);
    EXPECT_EQ(received, 4u);
    EXPECT_EQ(from.address, addressA.address);
    EXPECT_EQ(from.port, addressA.port);
}

TEST(SocketWrappers, ResultNames) {
    XQSTRING text;
    int32_t value = XQSOCKET_RESULT_CLIENT_DISCONNECTED;
    XQSocketResult_ToText(&text, &value, nullptr);
    EXPECT_STREQ(text.GetText8(), "CLIENT_DISCONNECTED");
    EXPECT_EQ(XQSocketResult_Name(14), nullptr);

}

TEST(Timer, SecondsBetweenTicks) {
    int64_t f = static_cast<int64_t>(XQTime_GetTickFrequency());
    EXPECT_FLOAT_EQ(XQTimer_SecondsBetween(nullptr, 3 * f, f), 2.0f);
    EXPECT_FLOAT_EQ(XQTimer_SecondsBetween(nullptr, f, 3 * f), -2.0f);  // end before start
    EXPECT_GE(XQTimer_SecondsSince(nullptr, XQTimer_Now(nullptr)), 0.0f);
    EXPECT_EQ(XQTimer_SecondsToTicks(nullptr, 0.5f), static_cast<uint64_t>(f / 2));
    EXPECT_EQ(XQTimer_SecondsToTicks(nullptr, -1.0f), 0u);
    EXPECT_EQ(XQTimer_SecondsToTicks(nullptr, NAN), 0u);
    EXPECT_EQ(XQTimer_SecondsToTicks(nullptr, 1.0e30f), ~0ull);
    EXPECT_EQ(XQTimer_SecondsToTicks(nullptr, 1.0e10f), static_cast<uint64_t>(1.0e10 * static_cast<double>(f)));
}

}  // namespace
