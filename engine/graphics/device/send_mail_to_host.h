#pragma once
// Mail to a server named by host name and port: the name is resolved to its first IPv4 address and
// the mail goes out through XQSENDMAIL::Send.

#include <cstdint>

class XQSENDMAIL;

// The mail object and the six arguments of XQSENDMAIL::Send before the server, then the server's
// host name and port. A host that does not resolve gives false without connecting anywhere.
bool XQSendMail_SendToHost(XQSENDMAIL* mail, const char* body, const char* subject, const char* const* names,
                           const char* const* addresses, int32_t count, const char* sender, const char* host,
                           uint16_t port);
