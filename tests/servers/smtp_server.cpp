#include "tests/servers/smtp_server.h"

#include <chrono>
#include <thread>

namespace testservers {

SmtpServer::SmtpServer()
    : replies_{{"GREETING", "220 test ESMTP"}, {"HELO", "250 hello"}, {"MAIL", "250 OK"}, {"RCPT", "250 OK"},
               {"DATA", "354 go ahead"},       {".", "250 queued"},   {"QUIT", "221 bye"}},
      server_([this](Connection& c) { Serve(c); }) {}

void SmtpServer::SetReply(const std::string& verb, const std::string& reply) {
    std::lock_guard<std::mutex> guard(lock_);
    replies_[verb] = reply;
}

std::string SmtpServer::ReplyFor(const std::string& verb) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = replies_.find(verb);
    return (it != replies_.end() ? it->second : std::string("500 unknown command")) + "\r\n";
}

std::vector<std::string> SmtpServer::Commands() const {
    std::lock_guard<std::mutex> guard(lock_);
    return commands_;
}

std::vector<std::string> SmtpServer::Messages() const {
    std::lock_guard<std::mutex> guard(lock_);
    return messages_;
}

void SmtpServer::Serve(Connection& c) {
    auto reply = [&](const std::string& verb) {
        if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
        return c.Write(ReplyFor(verb));
    };
    if (!reply("GREETING")) return;
    std::string line;
    while (c.ReadLine(&line)) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            commands_.push_back(line);
        }
        std::string verb = line.substr(0, line.find_first_of(" :"));
        if (verb == "DATA") {
            if (!reply("DATA")) return;
            std::string text;
            bool first = true;
            while (c.ReadLine(&line) && line != ".") {
                if (!line.empty() && line[0] == '.') line.erase(0, 1);
                if (!first) text += "\r\n";
                text += line;
                first = false;
            }
            {
                std::lock_guard<std::mutex> guard(lock_);
                messages_.push_back(text);
            }
            if (!reply(".")) return;
            continue;
        }
        if (!reply(verb)) return;
        if (verb == "QUIT") return;
    }
}

}  // namespace testservers
