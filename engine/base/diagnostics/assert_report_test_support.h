#pragma once
// Test helpers: loopback stand-ins for the debug server and the report service it points to, a
// reader of the report-message log and a reader of report members.

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/diagnostics/gzip_test_support.h"
#include "engine/base/reportmessage/report_message.h"
#include "host/net/socket.h"

// Collects what reaches the process's report-message log. Take() flushes the log and returns the
// lines that arrived since the last Take, cut by their length fields.
struct XQTEST_REPORT_LOG : XQREPORTMESSAGE_GLOBAL::HANDLER {
    XQTEST_REPORT_LOG() {
        uint32_t result = 0;
        XQREPORTMESSAGE_GLOBAL::Get()->AddHandler(&result, this);
        Take();
    }
    ~XQTEST_REPORT_LOG() override { Unlink(); }
    void OnReport(uint32_t* result, const void* data, uint64_t size) override {
        std::lock_guard<std::mutex> hold(mutex);
        batches.emplace_back(static_cast<const char*>(data), size);
        *result = 0x504521A8u;
    }
    // Empty strings stand for batches or lines that are not well formed.
    std::vector<std::string> Take() {
        XQREPORTMESSAGE_GLOBAL::Get()->Flush();
        std::string all;
        {
            std::lock_guard<std::mutex> hold(mutex);
            for (const std::string& batch : batches) {
                std::string part;
                if (!XQTest_Gunzip(batch, &part)) return {std::string()};
                all += part;
            }
            batches.clear();
        }
        std::vector<std::string> lines;
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find("@@", at);
            if (end == std::string::npos) return {std::string()};
            size_t length = std::strtoull(all.substr(at, end - at).c_str(), nullptr, 16);
            if (length == 0 || at + length > all.size()) return {std::string()};
            lines.push_back(all.substr(at, length));
            at += length;
        }
        return lines;
    }
    std::mutex mutex;
    std::vector<std::string> batches;
};

// The text of a JSON member's value as written (an object with its braces), or "" when absent.
inline std::string XQTest_JsonMember(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return std::string();
    at += key.size() + 4;
    size_t end = at;
    if (json[at] == '{') {
        end = json.find('}', at);
        return end == std::string::npos ? std::string() : json.substr(at, end + 1 - at);
    }
    while (end < json.size() && json[end] != ',' && json[end] != '\n' && json[end] != '}') ++end;
    return json.substr(at, end - at);
}

inline uint32_t XQTest_ReadBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Two loopback listeners: the debug server and the report service it points to.
struct XQTEST_REPORT_SERVERS {
    int debugServer = host::kInvalidSocket;
    int service = host::kInvalidSocket;
    uint16_t debugPort = 0, servicePort = 0;
    std::vector<uint8_t> request;
    std::string report;
    std::thread worker;

    bool Listen(int* socket, uint16_t* port) {
        *socket = host::SocketCreate(true);
        if (*socket == host::kInvalidSocket) return false;
        uint32_t address = 0;
        return host::SocketBind(*socket, host::SocketLoopbackAddress(), 0) == host::SocketStatus::kOk &&
               host::SocketListen(*socket, 4) == host::SocketStatus::kOk &&
               host::SocketLocalAddress(*socket, &address, port) == host::SocketStatus::kOk;
    }
    static bool ReadExactly(int socket, void* buffer, size_t size) {
        uint8_t* at = static_cast<uint8_t*>(buffer);
        while (size != 0) {
            size_t got = 0;
            if (host::SocketReceive(socket, at, size, &got, 5000000) != host::SocketStatus::kOk || got == 0)
                return false;
            at += got;
            size -= got;
        }
        return true;
    }
    void Serve() {
        int client = host::kInvalidSocket;
        if (host::SocketAccept(debugServer, &client, 10000000) == host::SocketStatus::kOk) {
            uint8_t header[20];
            if (ReadExactly(client, header, 20)) {
                uint32_t textBytes = 0;
                for (int i = 0; i < 4; ++i) textBytes += XQTest_ReadBigEndian32(header + 4 + 4 * i);
                request.assign(header, header + 20);
                if (textBytes < 4096) {
                    std::vector<uint8_t> texts(textBytes);
                    if (ReadExactly(client, texts.data(), textBytes))
                        request.insert(request.end(), texts.begin(), texts.end());
                }
                uint8_t reply[8] = {
                    0x50, 0x45, 0x21, 0xA8, static_cast<uint8_t>(servicePort >> 8), static_cast<uint8_t>(servicePort),
                    0,    0};
                size_t sent = 0;
                host::SocketSend(client, reply, 8, &sent, 5000000);
            }
            host::SocketClose(client);
        }
        if (host::SocketAccept(service, &client, 10000000) == host::SocketStatus::kOk) {
            uint8_t size[4];
            if (ReadExactly(client, size, 4)) {
                uint32_t length = XQTest_ReadBigEndian32(size);
                if (length < (1u << 20)) {
                    report.resize(length);
                    if (!ReadExactly(client, report.data(), length)) report.clear();
                }
                uint8_t answer = 1;
                size_t sent = 0;
                host::SocketSend(client, &answer, 1, &sent, 5000000);
            }
            host::SocketClose(client);
        }
    }
    ~XQTEST_REPORT_SERVERS() {
        if (worker.joinable()) worker.join();
        host::SocketClose(debugServer);
        host::SocketClose(service);
    }
};
