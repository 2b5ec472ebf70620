#include "tests/servers/websocket_server.h"

#include <mbedtls/base64.h>
#include <mbedtls/sha1.h>

#include <cstring>

namespace testservers {

std::string WebSocketFrame(uint8_t firstByte, const std::string& payload) {
    std::string f(1, static_cast<char>(firstByte));
    uint64_t n = payload.size();
    if (n <= 125) {
        f += static_cast<char>(n);
    } else if (n <= 0xFFFF) {
        f += static_cast<char>(126);
        f += static_cast<char>(n >> 8);
        f += static_cast<char>(n);
    } else {
        f += static_cast<char>(127);
        for (int i = 7; i >= 0; --i) f += static_cast<char>(n >> (8 * i));
    }
    return f + payload;
}

std::string WebSocketServer::AcceptFor(const std::string& key) {
    std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[20];
    mbedtls_sha1_ret(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    unsigned char out[64];
    size_t written = 0;
    mbedtls_base64_encode(out, sizeof out, &written, digest, sizeof digest);
    return std::string(reinterpret_cast<char*>(out), written);
}

WebSocketServer::WebSocketServer(const TestPki* tls, std::string replyOverride)
    : tls_(tls), replyOverride_(std::move(replyOverride)), server_([this](Connection& c) { Serve(c); }, tls) {}

std::string WebSocketServer::Url(const std::string& host, const std::string& path) const {
    return std::string(tls_ != nullptr ? "wss://" : "ws://") + host + ":" + std::to_string(Port()) + path;
}

std::string WebSocketServer::LastRequest() const {
    std::lock_guard<std::mutex> guard(lock_);
    return lastRequest_;
}

std::vector<std::string> WebSocketServer::Pongs() const {
    std::lock_guard<std::mutex> guard(lock_);
    return pongs_;
}

bool WebSocketServer::ReadFrame(Connection& c, uint8_t* opcode, std::string* payload) {
    uint8_t head[2];
    if (!c.ReadExactly(head, 2)) return false;
    *opcode = head[0] & 0x0F;
    uint64_t n = head[1] & 0x7F;
    if (n >= 126) {
        uint8_t ext[8];
        int count = n == 126 ? 2 : 8;
        if (!c.ReadExactly(ext, static_cast<size_t>(count))) return false;
        n = 0;
        for (int i = 0; i < count; ++i) n = (n << 8) | ext[i];
    }
    uint8_t mask[4] = {};
    bool masked = (head[1] & 0x80) != 0;
    if (masked && !c.ReadExactly(mask, 4)) return false;
    payload->assign(n, '\0');
    if (n > 0 && !c.ReadExactly(payload->data(), n)) return false;
    for (uint64_t i = 0; i < n; ++i) (*payload)[i] = static_cast<char>((*payload)[i] ^ mask[i & 3]);
    return masked;  // client frames must be masked
}

void WebSocketServer::Serve(Connection& c) {
    std::string request, line, key;
    while (c.ReadLine(&line)) {
        request += line + "\r\n";
        if (line.empty()) break;
        if (line.rfind("Sec-WebSocket-Key: ", 0) == 0) key = line.substr(19);
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        lastRequest_ = request;
    }
    std::string accept = AcceptFor(key);
    std::string reply = replyOverride_;
    if (reply.empty()) {
        reply =
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: {accept}\r\n\r\n";
    }
    size_t at = reply.find("{accept}");
    if (at != std::string::npos) reply.replace(at, 8, accept);
    if (!c.Write(reply)) return;

    uint8_t opcode = 0;
    std::string payload;
    while (ReadFrame(c, &opcode, &payload)) {
        if (opcode == 0x0A) {
            std::lock_guard<std::mutex> guard(lock_);
            pongs_.push_back(payload);
            continue;
        }
        if (opcode == 0x08) return;
        if (payload.rfind("ping:", 0) == 0) {
            if (!c.Write(WebSocketFrame(0x89, payload.substr(5)))) return;
            std::string pong;
            if (!ReadFrame(c, &opcode, &pong) || opcode != 0x0A) return;
            std::lock_guard<std::mutex> guard(lock_);
            pongs_.push_back(pong);
        } else if (payload.rfind("frag:", 0) == 0) {
            std::string text = payload.substr(5);
            size_t half = text.size() / 2;
            if (!c.Write(WebSocketFrame(0x02, text.substr(0, half)) + WebSocketFrame(0x80, text.substr(half)))) return;
            continue;
        } else if (payload.rfind("empty:", 0) == 0) {
            if (!c.Write(WebSocketFrame(0x82, "") + WebSocketFrame(0x82, payload.substr(6)))) return;
            continue;
        } else if (payload.rfind("big:", 0) == 0) {
            std::string big(std::stoul(payload.substr(4)), '\0');
            for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
            std::string frame = WebSocketFrame(0x82, big);
            if (big.size() <= 0xFFFF) {
                // Always the 64-bit length form.
                std::string head = "\x82\x7F";
                for (int i = 7; i >= 0; --i) head += static_cast<char>(static_cast<uint64_t>(big.size()) >> (8 * i));
                frame = head + big;
            }
            if (!c.Write(frame)) return;
            continue;
        } else if (payload == "close") {
            c.Write(WebSocketFrame(0x88, std::string("\x03\xE8", 2)));
            return;
        }
        if (!c.Write(WebSocketFrame(0x82, payload))) return;
    }
}

}  // namespace testservers
