#include "host/crypto/crypto.h"

#include <sys/random.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace host {

namespace {

struct Settings {
    std::mutex lock;
    std::string caFile;
    std::string clientFile;
    std::string clientPassword;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

}  // namespace

bool CryptoRandom(void* buffer, size_t size) {
    unsigned char* out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        ssize_t n = ::getrandom(out, size, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void CryptoSetCaFile(const char* path) {
    Settings& s = TheSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    s.caFile = path != nullptr ? path : "";
}

const char* CryptoCaFile() {
    Settings& s = TheSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.caFile.empty() ? kCryptoSystemCaFile : s.caFile.c_str();
}

void CryptoSetClientCertificate(const char* path, const char* password) {
    Settings& s = TheSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    s.clientFile = path != nullptr ? path : "";
    s.clientPassword = password != nullptr ? password : "";
}

const char* CryptoClientCertificateFile() {
    Settings& s = TheSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.clientFile.empty() ? nullptr : s.clientFile.c_str();
}

const char* CryptoClientCertificatePassword() {
    Settings& s = TheSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.clientPassword.c_str();
}

}  // namespace host
