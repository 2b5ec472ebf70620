#include "tests/servers/loopback_server.h"

#include <gtest/gtest.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <string>

#include "host/net/socket.h"
#include "tests/servers/test_pki.h"

namespace {

using testservers::Connection;
using testservers::LoopbackServer;
using testservers::TestPki;

void Echo(Connection& c) {
    std::string line;
    while (c.ReadLine(&line)) c.Write(line + "\n");
}

int ConnectTo(const LoopbackServer& server) {
    int s = host::SocketCreate(true);
    EXPECT_EQ(host::SocketConnect(s, host::SocketLoopbackAddress(), server.Port(), 2000000), host::SocketStatus::kOk);
    return s;
}

TEST(LoopbackServer, EchoesLinesAndCountsConnections) {
    LoopbackServer server(Echo);
    ASSERT_NE(server.Port(), 0);
    for (int i = 0; i < 2; ++i) {
        int s = ConnectTo(server);
        size_t n = 0;
        ASSERT_EQ(host::SocketSend(s, "hi\r\n", 4, &n, 1000000), host::SocketStatus::kOk);
        char buffer[8] = {};
        ASSERT_EQ(host::SocketReceive(s, buffer, sizeof buffer, &n, 2000000), host::SocketStatus::kOk);
        EXPECT_EQ(std::string(buffer, n), "hi\n");
        host::SocketClose(s);
    }
    server.Stop();
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

// A TLS client that trusts caFile and expects serverName; the handshake's result.
int Handshake(const LoopbackServer& server, const std::string& caFile, const char* serverName) {
    int s = ConnectTo(server);
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    mbedtls_x509_crt ca;
    mbedtls_ssl_config config;
    mbedtls_ssl_context ssl;
    mbedtls_entropy_init(&entropy);
    mbedtls_ctr_drbg_init(&drbg);
    mbedtls_x509_crt_init(&ca);
    mbedtls_ssl_config_init(&config);
    mbedtls_ssl_init(&ssl);
    EXPECT_EQ(mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0), 0);
    EXPECT_EQ(mbedtls_x509_crt_parse_file(&ca, caFile.c_str()), 0);
    mbedtls_ssl_config_defaults(&config, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                MBEDTLS_SSL_PRESET_DEFAULT);
    mbedtls_ssl_conf_authmode(&config, MBEDTLS_SSL_VERIFY_REQUIRED);
    mbedtls_ssl_conf_ca_chain(&config, &ca, nullptr);
    mbedtls_ssl_conf_rng(&config, mbedtls_ctr_drbg_random, &drbg);
    mbedtls_ssl_setup(&ssl, &config);
    mbedtls_ssl_set_hostname(&ssl, serverName);
    mbedtls_ssl_set_bio(
        &ssl, &s,
        [](void* c, const unsigned char* d, size_t n) -> int {
            size_t sent = 0;
            host::SocketSend(*static_cast<int*>(c), d, n, &sent, 2000000);
            return static_cast<int>(sent);
        },
        [](void* c, unsigned char* d, size_t n) -> int {
            size_t got = 0;
            host::SocketStatus st = host::SocketReceive(*static_cast<int*>(c), d, n, &got, 2000000);
            return st == host::SocketStatus::kOk ? static_cast<int>(got) : (st == host::SocketStatus::kClosed ? 0 : -1);
        },
        nullptr);
    int rc = mbedtls_ssl_handshake(&ssl);
    if (rc == 0) {
        const unsigned char line[] = "secure\n";
        EXPECT_EQ(mbedtls_ssl_write(&ssl, line, 7), 7);
        unsigned char buffer[16] = {};
        EXPECT_EQ(mbedtls_ssl_read(&ssl, buffer, sizeof buffer), 7);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 7), "secure\n");
        mbedtls_ssl_close_notify(&ssl);
    }
    mbedtls_ssl_free(&ssl);
    mbedtls_ssl_config_free(&config);
    mbedtls_x509_crt_free(&ca);
    mbedtls_ctr_drbg_free(&drbg);
    mbedtls_entropy_free(&entropy);
    host::SocketClose(s);
    return rc;
}

TEST(LoopbackServer, TlsServerIsTrustedOnlyThroughItsOwnCaAndName) {
    TestPki pki;
    TestPki stranger;
    ASSERT_TRUE(pki.Ok());
    ASSERT_TRUE(stranger.Ok());
    LoopbackServer server(Echo, &pki);
    EXPECT_EQ(Handshake(server, pki.CaFile(), "localhost"), 0);
    EXPECT_NE(Handshake(server, stranger.CaFile(), "localhost"), 0);  // unknown CA
    EXPECT_NE(Handshake(server, pki.CaFile(), "elsewhere.test"), 0);  // wrong name
    server.Stop();
    EXPECT_EQ(server.AcceptedConnections(), 3);
}

}  // namespace
