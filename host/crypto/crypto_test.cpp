#include "host/crypto/crypto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(HostCrypto, RandomBytesDifferBetweenCalls) {
    unsigned char a[32] = {}, b[32] = {};
    ASSERT_TRUE(host::CryptoRandom(a, sizeof a));
    ASSERT_TRUE(host::CryptoRandom(b, sizeof b));
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
    EXPECT_TRUE(host::CryptoRandom(nullptr, 0));
}

TEST(HostCrypto, CaFileSettingFallsBackToTheSystemBundle) {
    EXPECT_STREQ(host::CryptoCaFile(), host::kCryptoSystemCaFile);
    host::CryptoSetCaFile("/tmp/test-ca.pem");
    EXPECT_STREQ(host::CryptoCaFile(), "/tmp/test-ca.pem");
    host::CryptoSetCaFile(nullptr);
    EXPECT_STREQ(host::CryptoCaFile(), host::kCryptoSystemCaFile);
}

TEST(HostCrypto, NoClientCertificateUnlessOneIsNamed) {
    EXPECT_EQ(host::CryptoClientCertificateFile(), nullptr);
    host::CryptoSetClientCertificate("/tmp/client.p12", "pw");
    EXPECT_STREQ(host::CryptoClientCertificateFile(), "/tmp/client.p12");
    EXPECT_STREQ(host::CryptoClientCertificatePassword(), "pw");
    host::CryptoSetClientCertificate(nullptr, nullptr);
    EXPECT_EQ(host::CryptoClientCertificateFile(), nullptr);
    EXPECT_STREQ(host::CryptoClientCertificatePassword(), "");
}

}  // namespace
