#pragma once
// Random bytes and certificate settings of the system.
//
// The CA data that TLS peers are verified against is a PEM file: the system bundle unless a
// setting names another file (tests name one they make at run time). The client certificate is
// a setting naming a PKCS#12 file; there is none by default, and then connections go without one.

#include <cstddef>

namespace host {

// Fills the buffer with random bytes from the system's generator; false when it cannot.
bool CryptoRandom(void* buffer, size_t size);

// The system's CA bundle.
inline constexpr const char* kCryptoSystemCaFile = "/etc/ssl/certs/ca-certificates.crt";

// Names the CA file (PEM); null or empty goes back to the system bundle.
void CryptoSetCaFile(const char* path);
// The CA file in use: the one named by the setting, else the system bundle. The pointer stays
// valid until the setting changes.
const char* CryptoCaFile();

// Names the client certificate (a PKCS#12 file) and its password; null path: none.
void CryptoSetClientCertificate(const char* path, const char* password);
// The client certificate file, or null when none is set; the password (empty when none).
const char* CryptoClientCertificateFile();
const char* CryptoClientCertificatePassword();

}  // namespace host
