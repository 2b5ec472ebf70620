#include "engine/base/net/send_mail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/servers/smtp_server.h"

namespace {

using testservers::SmtpServer;

XQNETWORKADDRESS Loopback(const SmtpServer& server) { return XQNETWORKADDRESS{0x7F000001u, server.Port(), 0}; }

const char* const kNames[] = {"Ann Example", "Bob"};
const char* const kAddresses[] = {"ann@example.test", "bob@example.test"};

TEST(SendMail, RunsTheDialogueAndSendsHeadersAndBody) {
    SmtpServer server;
    XQSENDMAIL mail;
    XQNETWORKADDRESS address = Loopback(server);
    ASSERT_TRUE(mail.Send("Line one\r\nLine two", "Report", kNames, kAddresses, 2, "noreply@example.test", &address));
    EXPECT_EQ(server.Commands(),
              (std::vector<std::string>{"HELO", "MAIL FROM:<noreply@example.test>", "RCPT TO:<ann@example.test>",
                                        "RCPT TO:<bob@example.test>", "DATA", "QUIT"}));
    ASSERT_EQ(server.Messages().size(), 1u);
    EXPECT_EQ(server.Messages()[0],
              "From: \"XQ Sendmail Daemon\" <noreply@example.test>\r\n"
              "To: \"Ann Example\" <ann@example.test>, \"Bob\" <bob@example.test>\r\n"
              "Subject: Report\r\n\r\nLine one\r\nLine two");

    // No recipients: no RCPT, an empty To header, and the server's DATA reply decides.
    SmtpServer refusing;
    refusing.SetReply("DATA", "554 no valid recipients");
    XQNETWORKADDRESS other = Loopback(refusing);
    EXPECT_FALSE(mail.Send("x", "s", nullptr, nullptr, 0, "a@example.test", &other));
    EXPECT_EQ(refusing.Commands(), (std::vector<std::string>{"HELO", "MAIL FROM:<a@example.test>", "DATA"}));
    ASSERT_TRUE(mail.Send("x", "s", nullptr, nullptr, 0, "a@example.test", &address));
    EXPECT_NE(server.Messages()[1].find("\r\nTo: \r\n"), std::string::npos);
}

TEST(SendMail, BodyLinesCannotEndTheMessageOrInjectCommands) {
    SmtpServer server;
    XQSENDMAIL mail;
    XQNETWORKADDRESS address = Loopback(server);
    const char* body = ".hidden\r\n.\r\nRSET\r\nMAIL FROM:<evil@example.test>\n.\nQUIT\r.\r\nend";
    ASSERT_TRUE(mail.Send(body, "s", kNames, kAddresses, 1, "a@example.test", &address));
    // One message, whole; the only commands are the dialogue's own.
    ASSERT_EQ(server.Messages().size(), 1u);
    std::string text = server.Messages()[0];
    EXPECT_NE(text.find("\r\n\r\n.hidden\r\n.\r\nRSET\r\nMAIL FROM:<evil@example.test>\r\n.\r\nQUIT\r\n.\r\nend"),
              std::string::npos)
        << text;
    EXPECT_EQ(server.Commands().size(), 5u);
    EXPECT_EQ(server.Commands().back(), "QUIT");
}

TEST(SendMail, RefusesLineBreaksInAddressesNamesAndSubject) {
    SmtpServer server;
    XQSENDMAIL mail;
    XQNETWORKADDRESS address = Loopback(server);
    const char* badNames[] = {"Ann\r\nBcc: all@example.test"};
    const char* badAddresses[] = {"ann@example.test>\r\nRCPT TO:<x@example.test"};
    EXPECT_FALSE(mail.Send("b", "s\r\nBcc: x@example.test", kNames, kAddresses, 1, "a@example.test", &address));
    EXPECT_FALSE(mail.Send("b", "s", kNames, kAddresses, 1, "a@example.test>\nRSET", &address));
    EXPECT_FALSE(mail.Send("b", "s", badNames, kAddresses, 1, "a@example.test", &address));
    EXPECT_FALSE(mail.Send("b", "s", kNames, badAddresses, 1, "a@example.test", &address));
    // Nothing was sent: no connection was even made.
    EXPECT_EQ(server.AcceptedConnections(), 0);
}

TEST(SendMail, FailedStepsEndTheCall) {
    struct Case {
        const char* verb;
        const char* reply;
        size_t commands;  // received before the call gave up
    } cases[] = {
        {"HELO", "501 domain required", 1},
        {"MAIL", "550 no", 2},
        {"RCPT", "550 no such user", 3},
        {".", "552 too big", 4},
        {"QUIT", "250 what", 5},  // accepted, yet not ended with 221
        {"HELO", "2", 1},         // a reply cut short agrees with nothing
    };
    for (const Case& c : cases) {
        SmtpServer server;
        server.SetReply(c.verb, c.reply);
        XQSENDMAIL mail;
        XQNETWORKADDRESS address = Loopback(server);
        EXPECT_FALSE(mail.Send("b", "s", kNames, kAddresses, 1, "a@example.test", &address)) << c.verb;
        EXPECT_EQ(server.Commands().size(), c.commands) << c.verb << " " << c.reply;
    }
    // A server slower than the step limit.
    SmtpServer slow;
    slow.SetReplyDelayMs(300);
    XQSENDMAIL mail;
    mail.StepTimeout = 0.1f;
    XQNETWORKADDRESS address = Loopback(slow);
    EXPECT_FALSE(mail.Send("b", "s", kNames, kAddresses, 1, "a@example.test", &address));
    // Nobody listening.
    XQNETWORKADDRESS closed{0x7F000001u, 1, 0};
    EXPECT_FALSE(mail.Send("b", "s", kNames, kAddresses, 1, "a@example.test", &closed));
}

TEST(SendMail, ReplyMatching) {
    struct Case {
        const char* reply;
        const char* expected;
        bool match;
    } cases[] = {
        {"250 OK\r\n", "250", true}, {" \t\r\n250-more\r\n", "250", true},
        {"251 OK", "250", false},    {"25", "250", false},
        {"", "250", false},          {"\r\n", "250", false},
        {"2500", "250", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XQSendMail_ReplyMatches(c.reply, std::strlen(c.reply), c.expected), c.match) << c.reply;
}

}  // namespace
