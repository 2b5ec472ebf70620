#include "engine/graphics/device/send_mail_to_host.h"

#include <gtest/gtest.h>

#include "engine/base/net/send_mail.h"
#include "tests/servers/smtp_server.h"

namespace {

TEST(SendMailToHost, ResolvesTheHostAndRefusesNamesThatDoNot) {
    testservers::SmtpServer server;
    XQSENDMAIL mail;
    const char* names[] = {"Ann"};
    const char* addresses[] = {"ann@example.test"};
    EXPECT_TRUE(
        XQSendMail_SendToHost(&mail, "body", "s", names, addresses, 1, "a@example.test", "localhost", server.Port()));
    EXPECT_EQ(server.Messages().size(), 1u);
    EXPECT_FALSE(XQSendMail_SendToHost(&mail, "body", "s", names, addresses, 1, "a@example.test",
                                       "no-such-host.invalid", server.Port()));
    EXPECT_EQ(server.AcceptedConnections(), 1);
}

}  // namespace
