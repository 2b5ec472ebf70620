#include "host/net/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>

namespace host {

uint32_t LocalIPv4Address() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        uint32_t found = 0;
        for (ifaddrs* entry = list; entry != nullptr && found == 0; entry = entry->ifa_next) {
            if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
            if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
            found = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
        }
        freeifaddrs(list);
        if (found != 0) return found;
    }
    char name[256];
    if (gethostname(name, sizeof name) != 0) std::strcpy(name, "localhost");
    name[sizeof name - 1] = 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &result) == 0 && result != nullptr) {
        uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr.s_addr);
        freeaddrinfo(result);
        return address;
    }
    return 0xFFFFFFFFu;
}

}  // namespace host
