#include "tests/servers/debug_servers.h"

#include <cstring>

namespace testservers {

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;
constexpr uint32_t kNotFound = 0x4B5E8527u;
constexpr uint32_t kFailed = 0x6E7364F1u;
constexpr uint32_t kCreateNewAlways = 0x5E230DBAu;

uint32_t Get32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint64_t Get64(const uint8_t* p) { return (uint64_t(Get32(p)) << 32) | Get32(p + 4); }
void Put32(std::string* s, uint32_t v) {
    for (int i = 3; i >= 0; --i) *s += static_cast<char>(v >> (8 * i));
}
void Put64(std::string* s, uint64_t v) {
    Put32(s, static_cast<uint32_t>(v >> 32));
    Put32(s, static_cast<uint32_t>(v));
}

}  // namespace

FakeDebugServer::FakeDebugServer() : server_([this](Connection& c) { Serve(c); }) {}

void FakeDebugServer::AddService(const std::string& name, uint16_t port) {
    std::lock_guard<std::mutex> guard(lock_);
    services_[name] = port;
}

std::vector<std::string> FakeDebugServer::Asked() const {
    std::lock_guard<std::mutex> guard(lock_);
    return asked_;
}

void FakeDebugServer::Serve(Connection& c) {
    uint8_t head[20];
    if (!c.ReadExactly(head, 20)) return;
    std::string texts[4];
    for (int i = 0; i < 4; ++i) {
        uint32_t n = Get32(head + 4 + 4 * i);
        if (n > 4096) return;
        texts[i].assign(n, '\0');
        if (n > 0 && !c.ReadExactly(texts[i].data(), n)) return;
        if (!texts[i].empty()) texts[i].pop_back();  // the NUL
    }
    std::string reply;
    std::lock_guard<std::mutex> guard(lock_);
    asked_.push_back(texts[3]);
    auto it = services_.find(texts[3]);
    Put32(&reply, it != services_.end() ? kSuccess : kFailed);
    uint16_t port = it != services_.end() ? it->second : 0;
    reply += static_cast<char>(port >> 8);
    reply += static_cast<char>(port);
    reply += std::string(2, '\0');
    c.Write(reply);
}

FakeNetworkFileServer::FakeNetworkFileServer() : server_([this](Connection& c) { Serve(c); }) {}

void FakeNetworkFileServer::SetFile(const std::string& path, const std::string& data) {
    std::lock_guard<std::mutex> guard(lock_);
    files_[path] = data;
}

std::string FakeNetworkFileServer::File(const std::string& path) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = files_.find(path);
    return it != files_.end() ? it->second : std::string();
}

bool FakeNetworkFileServer::HasFile(const std::string& path) const {
    std::lock_guard<std::mutex> guard(lock_);
    return files_.count(path) != 0;
}

void FakeNetworkFileServer::SetFolder(const std::string& path, const std::vector<std::string>& names) {
    std::lock_guard<std::mutex> guard(lock_);
    folders_[path] = names;
}

void FakeNetworkFileServer::ForceResult(uint32_t op, uint32_t result) {
    std::lock_guard<std::mutex> guard(lock_);
    forced_[op] = result;
}

std::vector<std::string> FakeNetworkFileServer::Requests() const {
    std::lock_guard<std::mutex> guard(lock_);
    return requests_;
}

void FakeNetworkFileServer::Serve(Connection& c) {
    for (;;) {
        uint8_t head[8];
        if (!c.ReadExactly(head, 8, 10000)) return;
        uint32_t op = Get32(head), headerLength = Get32(head + 4);
        if (headerLength < 12 || headerLength > 32) return;
        std::string header(reinterpret_cast<char*>(head), 8);
        header.resize(headerLength);
        if (!c.ReadExactly(header.data() + 8, headerLength - 8)) return;
        const uint8_t* h = reinterpret_cast<const uint8_t*>(header.data());
        uint32_t first = Get32(h + 8);
        uint32_t second = (op == 0x296593C8u || op == 0xC1446436u) ? Get32(h + 12) : 0;
        if (first > 4096 || second > 4096) return;
        std::string a(first, '\0'), b(second, '\0');
        if (first > 0 && !c.ReadExactly(a.data(), first)) return;
        if (second > 0 && !c.ReadExactly(b.data(), second)) return;
        std::string request = header + a + b;
        if (!a.empty()) a.pop_back();
        if (!b.empty()) b.pop_back();
        uint64_t offset = headerLength == 32 ? Get64(h + 16) : 0;
        uint64_t size = headerLength == 32 ? Get64(h + 24) : 0;
        std::string data;
        if (op == 0x8A3FB8EFu) {  // WRITE carries its data
            if (size > (64u << 20)) return;
            data.assign(size, '\0');
            if (size > 0 && !c.ReadExactly(data.data(), size)) return;
        }
        std::string reply;
        std::unique_lock<std::mutex> guard(lock_);
        requests_.push_back(request);
        auto forced = forced_.find(op);
        if (forced != forced_.end()) {
            Put32(&reply, forced->second);
        } else if (op == 0xC1446436u) {  // HELLO
            Put32(&reply, kSuccess);
        } else if (op == 0xCAEABB01u) {  // DELETE
            Put32(&reply, files_.erase(a) ? kSuccess : kNotFound);
        } else if (op == 0x296593C8u) {  // RENAME
            auto it = files_.find(a);
            if (it == files_.end()) {
                Put32(&reply, kNotFound);
            } else {
                files_[b] = it->second;
                files_.erase(a);
                Put32(&reply, kSuccess);
            }
        } else if (op == 0xC64D1E8Eu) {  // GET_FILE_INFO
            auto it = files_.find(a);
            if (it != files_.end()) {
                Put32(&reply, kSuccess);
                Put32(&reply, 0xBA0ADBA4u);
                Put64(&reply, it->second.size());
                Put64(&reply, 1234567);
            } else if (folders_.count(a) != 0) {
                Put32(&reply, kSuccess);
                Put32(&reply, 0x1C5ACE4Bu);
                Put64(&reply, 0);
                Put64(&reply, 7);
            } else {
                Put32(&reply, kNotFound);
            }
        } else if (op == 0x31BC6DC4u) {  // GET_FOLDER_INFO
            auto it = folders_.find(a);
            if (it == folders_.end()) {
                Put32(&reply, kNotFound);
            } else {
                Put32(&reply, kSuccess);
                Put32(&reply, static_cast<uint32_t>(it->second.size()));
                for (const std::string& name : it->second) {
                    auto file = files_.find(a + "/" + name);
                    Put64(&reply, 99);
                    Put64(&reply, file != files_.end() ? file->second.size() : 0);
                    Put32(&reply, 0x92);
                    Put32(&reply, 0);
                    Put32(&reply, 0);
                    Put32(&reply, 0xFFFFFFFFu);  // reserved: the device clears it
                    std::string field = name.substr(0, 256);
                    field.resize(256, '\0');
                    reply += field;
                }
            }
        } else if (op == 0x92E56E10u) {  // OPEN
            uint32_t createWord = Get32(h + 20);
            auto it = files_.find(a);
            if (createWord == 0x68A1D194u && it == files_.end()) files_[a] = "";  // CREATE_IF_NOT_EXIST
            if (createWord == kCreateNewAlways) files_[a] = "";
            it = files_.find(a);
            if (it == files_.end()) {
                Put32(&reply, kNotFound);
            } else {
                Put32(&reply, kSuccess);
                Put32(&reply, 0);
                Put64(&reply, it->second.size());
            }
        } else if (op == 0xAEC2ACD3u) {  // READ
            auto it = files_.find(a);
            if (it == files_.end() || offset + size > it->second.size()) {
                Put32(&reply, kNotFound);
            } else {
                Put32(&reply, kSuccess);
                reply += it->second.substr(offset, size);
            }
        } else if (op == 0x8A3FB8EFu) {  // WRITE
            std::string& file = files_[a];
            if (file.size() < offset + size) file.resize(offset + size, '\0');
            file.replace(offset, size, data);
            Put32(&reply, kSuccess);
        } else {
            Put32(&reply, 0xDF7F513Eu);
        }
        guard.unlock();
        if (!c.Write(reply)) return;
    }
}

FakeLogServer::FakeLogServer()
    : server_([this](Connection& c) {
          char buffer[4096];
          for (;;) {
              long n = c.Read(buffer, sizeof buffer, 10000);
              if (n <= 0) return;
              std::lock_guard<std::mutex> guard(lock_);
              received_.append(buffer, static_cast<size_t>(n));
          }
      }) {}

std::string FakeLogServer::Received() const {
    std::lock_guard<std::mutex> guard(lock_);
    return received_;
}

}  // namespace testservers
