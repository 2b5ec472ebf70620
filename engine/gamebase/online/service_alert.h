#pragma once
// The service-failure alert mail: where it goes is configured, and nothing is mailed until a
// host, a sender and at least one recipient are set.

#include <cstdint>

#include "engine/base/fieldlist/field_list.h"

class XQSTRING;

struct XQONLINE_ALERT_MAIL_SETTINGS {
    static constexpr int32_t kRecipients = 5;
    const char* Names[kRecipients] = {};
    const char* Addresses[kRecipients] = {};
    const char* Sender = nullptr;
    XQNETWORKADDRESS Host{};  // port 25 when the port is 0; address 0: not configured
};

// The settings the requests read (empty by default).
XQONLINE_ALERT_MAIL_SETTINGS* XQOnline_AlertMailSettings();
// Mails the alert text (first line: the subject) when configured; false when nothing was sent.
bool XQOnline_SendAlertMail(const XQSTRING* text, uint32_t service);
