#include "engine/base/sort/mem_swap.h"

#include <cstring>

namespace {

template <class Word>
void SwapWords(unsigned char*& a, unsigned char*& b, uint64_t& length) {
    // Bytes until the first address is aligned to the word size; both addresses share the
    // remainder, so the second one is aligned as well.
    while (length != 0 && (reinterpret_cast<uintptr_t>(a) & (sizeof(Word) - 1)) != 0) {
        unsigned char t = *a;
        *a++ = *b;
        *b++ = t;
        --length;
    }
    for (; length >= sizeof(Word); length -= sizeof(Word), a += sizeof(Word), b += sizeof(Word)) {
        Word x;
        Word y;
        std::memcpy(&x, a, sizeof(Word));
        std::memcpy(&y, b, sizeof(Word));
        std::memcpy(a, &y, sizeof(Word));
        std::memcpy(b, &x, sizeof(Word));
    }
}

}  // namespace

void XQMem_Swap(void* first, void* second, uint64_t length) {
    // A null second address would be written through; it is refused like a null first one.
    if (first == nullptr || second == nullptr || length == 0) return;
    auto* a = static_cast<unsigned char*>(first);
    auto* b = static_cast<unsigned char*>(second);
    uintptr_t difference = reinterpret_cast<uintptr_t>(a) ^ reinterpret_cast<uintptr_t>(b);
    if ((difference & 7) == 0) {
        SwapWords<uint64_t>(a, b, length);
    } else if ((difference & 3) == 0) {
        SwapWords<uint32_t>(a, b, length);
    }
    for (; length != 0; --length) {
        unsigned char t = *a;
        *a++ = *b;
        *b++ = t;
    }
}
