#include "engine/gamebase/online/service_alert.h"

#include <cstring>
#include <string>

#include "engine/base/net/send_mail.h"
#include "engine/base/stream/string_builder.h"

XQONLINE_ALERT_MAIL_SETTINGS* XQOnline_AlertMailSettings() {
    static XQONLINE_ALERT_MAIL_SETTINGS settings;
    return &settings;
}

bool XQOnline_SendAlertMail(const XQSTRING* text, uint32_t) {
    XQONLINE_ALERT_MAIL_SETTINGS* s = XQOnline_AlertMailSettings();
    if (text == nullptr || s->Host.address == 0 || s->Sender == nullptr || s->Sender[0] == 0) return false;
    const char* names[XQONLINE_ALERT_MAIL_SETTINGS::kRecipients];
    const char* addresses[XQONLINE_ALERT_MAIL_SETTINGS::kRecipients];
    int32_t count = 0;
    for (int32_t i = 0; i < XQONLINE_ALERT_MAIL_SETTINGS::kRecipients; ++i) {
        if (s->Addresses[i] == nullptr || s->Addresses[i][0] == 0) continue;
        names[count] = s->Names[i] != nullptr ? s->Names[i] : "";
        addresses[count] = s->Addresses[i];
        ++count;
    }
    if (count == 0) return false;
    const char* body = const_cast<XQSTRING*>(text)->GetText8();
    if (body == nullptr) return false;
    const char* end = std::strstr(body, "\r\n");
    std::string subject = end != nullptr ? std::string(body, static_cast<size_t>(end - body)) : std::string(body);
    XQNETWORKADDRESS server = s->Host;
    if (server.port == 0) server.port = 25;
    XQSENDMAIL mail;
    return mail.Send(body, subject.c_str(), names, addresses, count, s->Sender, &server);
}
