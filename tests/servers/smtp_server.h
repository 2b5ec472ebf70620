#pragma once
// A scripted SMTP server for end-to-end tests on 127.0.0.1, port 0: it greets, answers each
// command by its verb (replies can be replaced per verb and delayed), collects the message text
// of DATA up to the line ".", and records every command line and message it received.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/servers/loopback_server.h"

namespace testservers {

class SmtpServer {
public:
    SmtpServer();

    // The reply to a verb ("HELO", "MAIL", "RCPT", "DATA", "QUIT", and "." for the end of the
    // message text), with its CRLF added.
    void SetReply(const std::string& verb, const std::string& reply);
    // Waits this long before every reply.
    void SetReplyDelayMs(int ms) { delayMs_ = ms; }

    uint16_t Port() const { return server_.Port(); }
    // Command lines received (without CRLF), message texts received (dot-stuffing undone,
    // lines joined with CRLF).
    std::vector<std::string> Commands() const;
    std::vector<std::string> Messages() const;
    int AcceptedConnections() const { return server_.AcceptedConnections(); }

private:
    void Serve(Connection& c);
    std::string ReplyFor(const std::string& verb) const;

    mutable std::mutex lock_;
    std::map<std::string, std::string> replies_;
    std::vector<std::string> commands_;
    std::vector<std::string> messages_;
    int delayMs_ = 0;
    LoopbackServer server_;
};

}  // namespace testservers
