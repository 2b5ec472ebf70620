#include "engine/graphics/device/send_mail_to_host.h"

#include "engine/base/net/send_mail.h"
#include "engine/base/net/url.h"

bool XQSendMail_SendToHost(XQSENDMAIL* mail, const char* body, const char* subject, const char* const* names,
                           const char* const* addresses, int32_t count, const char* sender, const char* host,
                           uint16_t port) {
    if (mail == nullptr) return false;
    XQNETWORKADDRESS server = XQNet_LookupHostIPv4(host);
    // Address 0 would reach this machine: a name that does not resolve sends nothing.
    if (server.address == 0) return false;
    server.port = port;
    server.second = 0;
    return mail->Send(body, subject, names, addresses, count, sender, &server);
}
