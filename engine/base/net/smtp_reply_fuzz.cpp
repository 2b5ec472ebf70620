// Fuzz target: SMTP replies come from the mail server. Matching any reply against any expected
// code must agree with the rule: after leading tabs, line feeds, carriage returns and blanks, the
// reply begins with the whole code.
//
// Input: the expected code, a zero byte, then the reply bytes.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes seeds there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/net/send_mail.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        std::string a = std::string("250") + '\0' + " \r\n250-mail.example.test\r\n250 OK\r\n";
        std::string b = std::string("354") + '\0' + "354 End data with <CR><LF>.<CR><LF>\r\n";
        XQFuzz_WriteSeed(seeds, 0, a.data(), a.size());
        XQFuzz_WriteSeed(seeds, 1, b.data(), b.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string parts[2];
    XQFuzz_SplitAtZeros(data, size, parts, 2);
    const std::string& expected = parts[0];
    // The reply is handed over without a terminator, as a receive leaves it.
    std::string reply = parts[1];
    char* copy = static_cast<char*>(std::malloc(reply.size() + 1));
    std::memcpy(copy, reply.data(), reply.size());
    bool match = XQSendMail_ReplyMatches(copy, reply.size(), expected.c_str());
    size_t i = 0;
    while (i < reply.size() && (reply[i] == ' ' || reply[i] == '\t' || reply[i] == '\r' || reply[i] == '\n')) ++i;
    bool model = reply.size() - i >= expected.size() && reply.compare(i, expected.size(), expected) == 0;
    std::free(copy);
    if (match != model) __builtin_trap();
    return 0;
}
