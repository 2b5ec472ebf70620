#include "host/net/socket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(HostSocket, StreamRoundTripOverLoopback) {
    uint32_t loopback = host::SocketLoopbackAddress();
    int listener = host::SocketCreate(true);
    ASSERT_NE(listener, host::kInvalidSocket);
    ASSERT_EQ(host::SocketBind(listener, loopback, 0), host::SocketStatus::kOk);
    ASSERT_EQ(host::SocketListen(listener, 4), host::SocketStatus::kOk);
    uint16_t port = 0;
    ASSERT_EQ(host::SocketLocalAddress(listener, nullptr, &port), host::SocketStatus::kOk);

    int client = host::SocketCreate(true);
    ASSERT_EQ(host::SocketConnect(client, loopback, port, 1000000), host::SocketStatus::kOk);
    int server = host::kInvalidSocket;
    ASSERT_EQ(host::SocketAccept(listener, &server, 1000000), host::SocketStatus::kOk);

    size_t sent = 0;
    ASSERT_EQ(host::SocketSend(client, "hello", 5, &sent, 1000000), host::SocketStatus::kOk);
    EXPECT_EQ(sent, 5u);
    char buffer[16] = {};
    size_t got = 0;
    ASSERT_EQ(host::SocketReceive(server, buffer, sizeof(buffer), &got, 1000000), host::SocketStatus::kOk);
    EXPECT_EQ(got, 5u);
    EXPECT_EQ(std::memcmp(buffer, "hello", 5), 0);

    // Nothing more to read: the receive times out; after the peer closes it reports kClosed.
    EXPECT_EQ(host::SocketReceive(server, buffer, sizeof(buffer), &got, 10000), host::SocketStatus::kTimeout);
    host::SocketShutdown(client);
    host::SocketClose(client);
    EXPECT_EQ(host::SocketReceive(server, buffer, sizeof(buffer), &got, 1000000), host::SocketStatus::kClosed);
    host::SocketClose(server);
    host::SocketClose(listener);
}

TEST(HostSocket, ConnectToAClosedPortIsRefused) {
    uint32_t loopback = host::SocketLoopbackAddress();
    int probe = host::SocketCreate(true);
    ASSERT_EQ(host::SocketBind(probe, loopback, 0), host::SocketStatus::kOk);
    uint16_t port = 0;
    host::SocketLocalAddress(probe, nullptr, &port);
    host::SocketClose(probe);  // the port is now free and nobody listens on it
    int client = host::SocketCreate(true);
    EXPECT_EQ(host::SocketConnect(client, loopback, port, 1000000), host::SocketStatus::kRefused);
    host::SocketClose(client);
}

TEST(HostSocket, DatagramsCarryTheSenderAddress) {
    uint32_t loopback = host::SocketLoopbackAddress();
    int a = host::SocketCreate(false);
    int b = host::SocketCreate(false);
    ASSERT_EQ(host::SocketBind(a, loopback, 0), host::SocketStatus::kOk);
    ASSERT_EQ(host::SocketBind(b, loopback, 0), host::SocketStatus::kOk);
    uint16_t portA = 0, portB = 0;
    host::SocketLocalAddress(a, nullptr, &portA);
    host::SocketLocalAddress(b, nullptr, &portB);
    size_t sent = 0;
    ASSERT_EQ(host::SocketSendTo(a, loopback, portB, "ping", 4, &sent, 1000000), host::SocketStatus::kOk);
    size_t waiting = 0;
    for (int i = 0; i < 100 && waiting == 0; ++i) host::SocketAvailable(b, &waiting);
    char buffer[8];
    size_t got = 0;
    uint32_t from = 0;
    uint16_t fromPort = 0;
    ASSERT_EQ(host::SocketReceiveFrom(b, &from, &fromPort, buffer, sizeof(buffer), &got, 1000000),
              host::SocketStatus::kOk);
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(from, loopback);
    EXPECT_EQ(fromPort, portA);
    host::SocketClose(a);
    host::SocketClose(b);
}

TEST(HostSocket, SystemErrorsMapToWinsockNumbers) {
    struct Case {
        int system;
        int winsock;
    } cases[] = {{0, 0},         {EAGAIN, 10035},       {EINPROGRESS, 10035}, {ECONNRESET, 10054},
                 {EPIPE, 10054}, {ETIMEDOUT, 10060},    {ECONNREFUSED, 10061}, {ENOBUFS, 10055},
                 {ENOTCONN, 10057}, {EADDRINUSE, 10048}, {ENOENT, -1}};
    for (const Case& c : cases) EXPECT_EQ(host::SocketWinsockError(c.system), c.winsock) << c.system;
}

TEST(HostSocket, LookupResolvesDottedTextAndLocalhostButNotNonsense) {
    uint32_t address = 0;
    ASSERT_TRUE(host::SocketLookupIPv4("127.0.0.1", &address));
    EXPECT_EQ(address, host::SocketLoopbackAddress());
    ASSERT_TRUE(host::SocketLookupIPv4("localhost", &address));
    EXPECT_EQ(address, host::SocketLoopbackAddress());
    EXPECT_FALSE(host::SocketLookupIPv4("no-such-host.invalid", &address));
    EXPECT_EQ(address, 0u);
    EXPECT_FALSE(host::SocketLookupIPv4("", &address));
}

TEST(HostSocket, NonBlockingConnectReportsWouldBlockThenThePendingError) {
    uint32_t loopback = host::SocketLoopbackAddress();
    int probe = host::SocketCreate(true);
    ASSERT_EQ(host::SocketBind(probe, loopback, 0), host::SocketStatus::kOk);
    uint16_t port = 0;
    host::SocketLocalAddress(probe, nullptr, &port);
    host::SocketClose(probe);
    int client = host::SocketCreate(true);
    ASSERT_TRUE(host::SocketSetOption(client, host::SocketOption::kNonBlocking, 1));
    if (!host::SocketConnectNow(client, loopback, port)) {
        int error = host::SocketLastWinsockError();
        if (error == 10035) {
            EXPECT_NE(host::SocketWait(client, true, 1000000), host::SocketWaitResult::kTimeout);
            ASSERT_TRUE(host::SocketPendingError(client, &error));
        }
        EXPECT_EQ(error, 10061);
    } else {
        ADD_FAILURE() << "connect to a closed port succeeded";
    }
    host::SocketClose(client);
}

}  // namespace
