#include "engine/base/boot/processor_info.h"

#include <cstring>

#include "host/os/cpu.h"

namespace {

void HostCpuId(uint32_t leaf, uint32_t subleaf, uint32_t out[4]) { host::CpuId(leaf, subleaf, out); }

}  // namespace

void XQProcessorInfo_ReadFrom(XQPROCESSOR_INFO* info, XQCPUID_FUNCTION cpuid) {
    std::memset(info, 0, sizeof(*info));
    uint32_t words[4];
    cpuid(0x80000000u, 0, words);
    uint32_t highestExtended = words[0] & 0x7FFFFFFFu;
    if (highestExtended >= 4) {
        uint32_t count = highestExtended < 9 ? highestExtended - 1 : 8;
        for (uint32_t i = 0; i < count; ++i) cpuid(0x80000002u + i, 0, info->extended[i]);
    }
    info->brandTerminator = 0;

    cpuid(0, 0, words);
    info->highestBasicLeaf = words[0];
    std::memcpy(info->vendor + 0, &words[1], 4);
    std::memcpy(info->vendor + 4, &words[3], 4);
    std::memcpy(info->vendor + 8, &words[2], 4);
    info->vendorTerminator = 0;
    if (info->highestBasicLeaf >= 1) cpuid(1, 0, info->leaf1);
    if (info->highestBasicLeaf >= 7) cpuid(7, 0, info->leaf7);
}

void XQProcessorInfo_Read(XQPROCESSOR_INFO* info) { XQProcessorInfo_ReadFrom(info, &HostCpuId); }

uint32_t XQProcessorInfo_CopyBrand(const XQPROCESSOR_INFO* info, char* buffer, uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    const char* brand = reinterpret_cast<const char*>(info->extended);
    uint32_t n = 0;
    while (n < 48 && n + 1 < capacity && brand[n] != 0) {
        buffer[n] = brand[n];
        ++n;
    }
    buffer[n] = 0;
    return n;
}
