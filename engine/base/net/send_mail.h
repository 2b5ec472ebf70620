#pragma once
// XQSENDMAIL: one plain-text mail over SMTP in one blocking call, with a fixed dialogue (HELO,
// MAIL FROM, RCPT TO per recipient, DATA, QUIT) and a time limit on every step. Texts that would
// break a command or header line (CR or LF in the sender, a recipient, a display name or the
// subject) are refused before anything is sent; body lines that begin with "." are dot-stuffed and
// bare CR or LF line ends become CRLF, so the body can never end the message early.

#include <cstdint>

#include "engine/base/fieldlist/field_list.h"

class XQSOCKET;

class XQSENDMAIL {
public:
    // True when the server accepted the mail and the dialogue ended with "221".
    bool Send(const char* body, const char* subject, const char* const* names, const char* const* addresses,
              int32_t count, const char* sender, const XQNETWORKADDRESS* server);

    float StepTimeout = 1.0f;  // seconds for the connect and for every send and receive
};

// Sends a command line whole and reads one reply (up to 8191 bytes); true when the reply, after
// leading tabs, line feeds, carriage returns and blanks, begins with the expected code.
bool XQSendMail_Command(XQSOCKET* socket, const char* command, const char* expected, float timeout = 1.0f);
// The reply test of XQSendMail_Command.
bool XQSendMail_ReplyMatches(const char* reply, uint64_t length, const char* expected);
