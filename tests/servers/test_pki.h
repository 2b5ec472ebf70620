#pragma once
// A certificate authority and a server certificate made at run time with Mbed TLS, so that no
// key is ever committed. The CA certificate is also written to a temporary PEM file that clients
// can be told to trust (the file goes when the object does).

#include <string>

namespace testservers {

class TestPki {
public:
    // A new CA and a server certificate for serverName (its common name), signed by that CA.
    explicit TestPki(const std::string& serverName = "localhost");
    ~TestPki();
    TestPki(const TestPki&) = delete;
    TestPki& operator=(const TestPki&) = delete;

    bool Ok() const { return ok_; }
    const std::string& CaCertificatePem() const { return caCert_; }
    const std::string& ServerCertificatePem() const { return serverCert_; }
    const std::string& ServerKeyPem() const { return serverKey_; }
    // The CA certificate as a PEM file.
    const std::string& CaFile() const { return caFile_; }

private:
    bool ok_ = false;
    std::string caCert_, serverCert_, serverKey_, caFile_;
};

}  // namespace testservers
