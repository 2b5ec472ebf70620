#include "engine/base/net/send_mail.h"

#include <cstring>

#include "engine/base/net/socket.h"

namespace {

constexpr uint64_t kBufferSize = 8192;

bool IsSafeText(const char* text) {
    if (text == nullptr) return false;
    for (const char* p = text; *p != 0; ++p)
        if (*p == '\r' || *p == '\n') return false;
    return true;
}

// Builds one line out of pieces into a fixed buffer; false when it does not fit.
class Line {
public:
    Line& operator<<(const char* text) {
        uint64_t n = std::strlen(text);
        if (length_ + n >= kBufferSize) {
            fits_ = false;
            return *this;
        }
        std::memcpy(text_ + length_, text, n);
        length_ += n;
        text_[length_] = 0;
        return *this;
    }
    bool Fits() const { return fits_; }
    const char* Text() const { return text_; }
    uint64_t Length() const { return length_; }

private:
    char text_[kBufferSize] = {};
    uint64_t length_ = 0;
    bool fits_ = true;
};

bool SendText(XQSOCKET* socket, const char* text, uint64_t length, float timeout) {
    return socket->SendAll(text, length, timeout) == XQSOCKET_SUCCESS;
}

// Sends the body with CRLF line ends and every line that begins with "." given one more.
bool SendBody(XQSOCKET* socket, const char* body, float timeout) {
    char out[kBufferSize];
    uint64_t used = 0;
    bool lineStart = true;
    auto put = [&](char c) -> bool {
        if (used == sizeof out) {
            if (!SendText(socket, out, used, timeout)) return false;
            used = 0;
        }
        out[used++] = c;
        return true;
    };
    for (const char* p = body; *p != 0; ++p) {
        char c = *p;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && p[1] == '\n') ++p;
            if (!put('\r') || !put('\n')) return false;
            lineStart = true;
            continue;
        }
        if (lineStart && c == '.' && !put('.')) return false;
        if (!put(c)) return false;
        lineStart = false;
    }
    return used == 0 || SendText(socket, out, used, timeout);
}

}  // namespace

bool XQSendMail_ReplyMatches(const char* reply, uint64_t length, const char* expected) {
    uint64_t i = 0;
    while (i < length && (reply[i] == '\t' || reply[i] == '\n' || reply[i] == '\r' || reply[i] == ' ')) ++i;
    uint64_t n = std::strlen(expected);
    // The whole code must be there: a reply cut short agrees with nothing.
    if (length - i < n) return false;
    return std::memcmp(reply + i, expected, n) == 0;
}

bool XQSendMail_Command(XQSOCKET* socket, const char* command, const char* expected, float timeout) {
    if (socket == nullptr || command == nullptr || expected == nullptr) return false;
    if (!SendText(socket, command, std::strlen(command), timeout)) return false;
    char reply[kBufferSize] = {};
    uint64_t received = 0;
    if (socket->Receive(reply, kBufferSize - 1, &received, timeout) != XQSOCKET_SUCCESS) return false;
    return XQSendMail_ReplyMatches(reply, received, expected);
}

bool XQSENDMAIL::Send(const char* body, const char* subject, const char* const* names, const char* const* addresses,
                      int32_t count, const char* sender, const XQNETWORKADDRESS* server) {
    if (body == nullptr || server == nullptr || count < 0 || (count > 0 && (names == nullptr || addresses == nullptr)))
        return false;
    // Nothing that could end a command or header line early goes out.
    if (!IsSafeText(subject) || !IsSafeText(sender)) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!IsSafeText(names[i]) || !IsSafeText(addresses[i])) return false;

    const float t = StepTimeout;
    XQSOCKET socket("XQSENDMAIL::Send");
    XQNETWORKADDRESS any{0, 0, 0};
    if (socket.Connect(&any, server, t) != XQSOCKET_SUCCESS) return false;
    auto fail = [&socket]() {
        socket.Close();
        return false;
    };
    char greeting[kBufferSize] = {};
    uint64_t received = 0;
    if (socket.Receive(greeting, kBufferSize - 1, &received, t) != XQSOCKET_SUCCESS || received < 3) return fail();

    if (!XQSendMail_Command(&socket, "HELO\r\n", "250", t)) return fail();
    {
        Line line;
        line << "MAIL FROM:<" << sender << ">\r\n";
        if (!line.Fits() || !XQSendMail_Command(&socket, line.Text(), "250", t)) return fail();
    }
    for (int32_t i = 0; i < count; ++i) {
        Line line;
        line << "RCPT TO:<" << addresses[i] << ">\r\n";
        if (!line.Fits() || !XQSendMail_Command(&socket, line.Text(), "250", t)) return fail();
    }
    if (!XQSendMail_Command(&socket, "DATA\r\n", "354", t)) return fail();
    {
        Line from;
        from << "From: \"XQ Sendmail Daemon\" <" << sender << ">\r\n";
        if (!from.Fits() || !SendText(&socket, from.Text(), from.Length(), t)) return fail();
        Line to;
        to << "To: ";
        for (int32_t i = 0; i < count; ++i) {
            if (i > 0) to << ", ";
            to << "\"" << names[i] << "\" <" << addresses[i] << ">";
        }
        to << "\r\n";
        if (!to.Fits() || !SendText(&socket, to.Text(), to.Length(), t)) return fail();
        Line subjectLine;
        subjectLine << "Subject: " << subject << "\r\n\r\n";
        if (!subjectLine.Fits() || !SendText(&socket, subjectLine.Text(), subjectLine.Length(), t)) return fail();
    }
    if (!SendBody(&socket, body, t)) return fail();
    if (!XQSendMail_Command(&socket, "\r\n.\r\n", "250", t)) return fail();
    if (!XQSendMail_Command(&socket, "QUIT\r\n", "221", t)) return fail();
    socket.Close();
    return true;
}
