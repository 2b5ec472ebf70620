#include "tests/servers/test_pki.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/pk.h>
#include <mbedtls/x509_crt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace testservers {

namespace {

struct Random {
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    Random() {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
    }
    ~Random() {
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
    bool Seed() {
        static const char kPersonal[] = "fullcourt test pki";
        return mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy,
                                     reinterpret_cast<const unsigned char*>(kPersonal), sizeof kPersonal - 1) == 0;
    }
};

struct Key {
    mbedtls_pk_context pk;
    Key() { mbedtls_pk_init(&pk); }
    ~Key() { mbedtls_pk_free(&pk); }
    bool Generate(Random& random) {
        if (mbedtls_pk_setup(&pk, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)) != 0) return false;
        return mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(pk), mbedtls_ctr_drbg_random,
                                   &random.drbg) == 0;
    }
    std::string Pem() {
        unsigned char buffer[4096];
        if (mbedtls_pk_write_key_pem(&pk, buffer, sizeof buffer) != 0) return {};
        return reinterpret_cast<const char*>(buffer);
    }
};

// A certificate for subjectKey, named subject, signed by issuerKey as issuer.
std::string MakeCertificate(Random& random, Key& subjectKey, const char* subject, Key& issuerKey, const char* issuer,
                            bool isCa, int serial) {
    mbedtls_x509write_cert cert;
    mbedtls_x509write_crt_init(&cert);
    mbedtls_mpi number;
    mbedtls_mpi_init(&number);
    std::string pem;
    bool ok = mbedtls_mpi_lset(&number, serial) == 0;
    mbedtls_x509write_crt_set_version(&cert, MBEDTLS_X509_CRT_VERSION_3);
    mbedtls_x509write_crt_set_md_alg(&cert, MBEDTLS_MD_SHA256);
    mbedtls_x509write_crt_set_subject_key(&cert, &subjectKey.pk);
    mbedtls_x509write_crt_set_issuer_key(&cert, &issuerKey.pk);
    ok = ok && mbedtls_x509write_crt_set_serial(&cert, &number) == 0;
    ok = ok && mbedtls_x509write_crt_set_subject_name(&cert, subject) == 0;
    ok = ok && mbedtls_x509write_crt_set_issuer_name(&cert, issuer) == 0;
    ok = ok && mbedtls_x509write_crt_set_validity(&cert, "20200101000000", "20991231235959") == 0;
    ok = ok && mbedtls_x509write_crt_set_basic_constraints(&cert, isCa ? 1 : 0, -1) == 0;
    ok = ok && mbedtls_x509write_crt_set_subject_key_identifier(&cert) == 0;
    ok = ok && mbedtls_x509write_crt_set_authority_key_identifier(&cert) == 0;
    if (isCa)
        ok = ok && mbedtls_x509write_crt_set_key_usage(&cert, MBEDTLS_X509_KU_KEY_CERT_SIGN | MBEDTLS_X509_KU_CRL_SIGN) == 0;
    unsigned char buffer[4096];
    if (ok && mbedtls_x509write_crt_pem(&cert, buffer, sizeof buffer, mbedtls_ctr_drbg_random, &random.drbg) == 0)
        pem = reinterpret_cast<const char*>(buffer);
    mbedtls_mpi_free(&number);
    mbedtls_x509write_crt_free(&cert);
    return pem;
}

}  // namespace

TestPki::TestPki(const std::string& serverName) {
    Random random;
    Key caKey, serverKey;
    if (!random.Seed() || !caKey.Generate(random) || !serverKey.Generate(random)) return;
    const char* caName = "CN=Fullcourt Test CA,O=Fullcourt Tests";
    std::string subject = "CN=" + serverName + ",O=Fullcourt Tests";
    caCert_ = MakeCertificate(random, caKey, caName, caKey, caName, true, 1);
    serverCert_ = MakeCertificate(random, serverKey, subject.c_str(), caKey, caName, false, 2);
    serverKey_ = serverKey.Pem();
    if (caCert_.empty() || serverCert_.empty() || serverKey_.empty()) return;
    char path[] = "/tmp/fullcourt-test-ca-XXXXXX";
    int fd = ::mkstemp(path);
    if (fd < 0) return;
    bool written = ::write(fd, caCert_.data(), caCert_.size()) == static_cast<ssize_t>(caCert_.size());
    ::close(fd);
    caFile_ = path;
    ok_ = written;
}

TestPki::~TestPki() {
    if (!caFile_.empty()) std::remove(caFile_.c_str());
}

}  // namespace testservers
