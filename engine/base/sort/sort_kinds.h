#pragma once
// The fourteen instance kinds of the sort library. Every algorithm is a template over a kind;
// the kind says how an element is addressed, exchanged and copied and how a comparison test is
// answered, so that comparator calls and element moves are direct in every instantiation.
//
// The comparison tests, on elements x and y with x passed first (the descending kinds call the
// comparator with the two exchanged):
//   After(x, y)     x belongs after y              three-way: c(x, y) > 0   predicate: !p(x, y)
//   NotAfter(x, y)  x may stand before y           three-way: c(x, y) <= 0  predicate:  p(x, y)
//   Before(x, y)    x belongs strictly before y    three-way: c(x, y) < 0   predicate:  p(x, y) && !p(y, x)
//   Equal(x, y)     neither belongs before         three-way: c(x, y) == 0  predicate:  p(x, y) == p(y, x)
//   Value(x, y)     sign of the order, -1, 0, 1    three-way: sign c(x, y)  predicate: !p(x, y) - !p(y, x)
// After and NotAfter cost one comparator call in every kind; the other three cost two calls in
// the predicate kinds.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/sort/mem_swap.h"

inline constexpr uint32_t XQSORT_KINDS_FILE_HASH = XQHash_Const8("sort_kinds.h");

// Records of a size given at run time, addressed by byte pointer.
struct XQSORT_RECORDS {
    using Ptr = unsigned char*;

    uint64_t size;

    Ptr At(Ptr base, int64_t index) const { return base + static_cast<int64_t>(size) * index; }
    uint64_t ElementSize() const { return size; }
    static const void* Argument(Ptr element) { return element; }

    void Swap(Ptr a, Ptr b) const {
        // Common sizes exchange in registers; the bytes exchanged are the same as XQMem_Swap's.
        switch (size) {
            case 4:
                SwapFixed<4>(a, b);
                return;
            case 8:
                SwapFixed<8>(a, b);
                return;
            case 16:
                SwapFixed<16>(a, b);
                return;
            case 32:
                SwapFixed<32>(a, b);
                return;
            default:
                XQMem_Swap(a, b, size);
                return;
        }
    }
    void Copy(Ptr destination, const unsigned char* source) const {
        switch (size) {
            case 4:
                std::memcpy(destination, source, 4);
                return;
            case 8:
                std::memcpy(destination, source, 8);
                return;
            case 16:
                std::memcpy(destination, source, 16);
                return;
            case 32:
                std::memcpy(destination, source, 32);
                return;
            default:
                std::memcpy(destination, source, size);
                return;
        }
    }
    // Copies count elements between non-overlapping ranges.
    void CopyRange(Ptr destination, const unsigned char* source, int64_t count) const {
        if (count > 0) std::memcpy(destination, source, static_cast<uint64_t>(count) * size);
    }

    // One element held aside (insertion sort). Small records live in the holder; larger ones
    // take a block of the temporary-memory heap. When that fails, `element` is null and the
    // caller moves elements by exchanges instead.
    class Holder {
    public:
        explicit Holder(const XQSORT_RECORDS& kind) {
            if (kind.size <= sizeof(local_)) {
                element = local_;
            } else {
                heap_ = static_cast<Ptr>(
                    XQHeap_Allocate(GetTempHeap(), kind.size, 16, 0, XQSORT_KINDS_FILE_HASH, __LINE__, 0));
                element = heap_;
            }
        }
        ~Holder() {
            if (heap_ != nullptr) XQHeap_FreeIn(GetTempHeap(), heap_, XQSORT_KINDS_FILE_HASH, __LINE__);
        }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        Ptr element = nullptr;

    private:
        alignas(16) unsigned char local_[256];
        Ptr heap_ = nullptr;
    };

private:
    template <int N>
    static void SwapFixed(Ptr a, Ptr b) {
        unsigned char x[N];
        unsigned char y[N];
        std::memcpy(x, a, N);
        std::memcpy(y, b, N);
        std::memcpy(a, y, N);
        std::memcpy(b, x, N);
    }
};

// Records of a size fixed at compile time: the same elements and moves as XQSORT_RECORDS of that
// size, with addressing and exchanges the compiler can see through. The library runs its default
// sort on these for the most common record sizes.
template <uint32_t N>
struct XQSORT_FIXED_RECORDS {
    using Ptr = unsigned char*;

    static Ptr At(Ptr base, int64_t index) { return base + static_cast<int64_t>(N) * index; }
    static uint64_t ElementSize() { return N; }
    static const void* Argument(Ptr element) { return element; }

    static void Swap(Ptr a, Ptr b) {
        unsigned char x[N];
        unsigned char y[N];
        std::memcpy(x, a, N);
        std::memcpy(y, b, N);
        std::memcpy(a, y, N);
        std::memcpy(b, x, N);
    }
    static void Copy(Ptr destination, const unsigned char* source) { std::memcpy(destination, source, N); }
    static void CopyRange(Ptr destination, const unsigned char* source, int64_t count) {
        if (count > 0) std::memcpy(destination, source, static_cast<uint64_t>(count) * N);
    }

    class Holder {
    public:
        explicit Holder(const XQSORT_FIXED_RECORDS&) {}
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        alignas(16) unsigned char local[N];
        Ptr element = local;
    };
};

// 8-byte pointer values, addressed by slot; the comparator receives the values.
struct XQSORT_POINTERS {
    using Ptr = void**;

    static Ptr At(Ptr base, int64_t index) { return base + index; }
    static uint64_t ElementSize() { return sizeof(void*); }
    static const void* Argument(Ptr element) { return *element; }

    static void Swap(Ptr a, Ptr b) {
        void* t = *a;
        *a = *b;
        *b = t;
    }
    static void Copy(Ptr destination, void* const* source) { *destination = *source; }
    static void CopyRange(Ptr destination, void* const* source, int64_t count) {
        for (int64_t i = 0; i < count; ++i) destination[i] = source[i];
    }

    class Holder {
    public:
        explicit Holder(const XQSORT_POINTERS&) {}
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        void* value = nullptr;
        Ptr element = &value;
    };
};

// An instance kind: element kind, comparator form, context and direction.
template <class Elements, bool kPredicate, bool kContext, bool kDescending>
struct XQSORT_KIND : Elements {
    using Ptr = typename Elements::Ptr;
    using Function =
        std::conditional_t<kContext, int (*)(const void*, const void*, void*), int (*)(const void*, const void*)>;
    static constexpr bool kIsPredicate = kPredicate;
    static constexpr bool kIsDescending = kDescending;

    Function function;
    void* context;

    int Call(Ptr x, Ptr y) const {
        const void* a = Elements::Argument(x);
        const void* b = Elements::Argument(y);
        if constexpr (kDescending) {
            const void* t = a;
            a = b;
            b = t;
        }
        if constexpr (kContext) {
            return function(a, b, context);
        } else {
            return function(a, b);
        }
    }

    bool After(Ptr x, Ptr y) const {
        if constexpr (kPredicate) {
            return Call(x, y) == 0;
        } else {
            return Call(x, y) > 0;
        }
    }
    bool NotAfter(Ptr x, Ptr y) const {
        if constexpr (kPredicate) {
            return Call(x, y) != 0;
        } else {
            return Call(x, y) <= 0;
        }
    }
    bool Before(Ptr x, Ptr y) const {
        if constexpr (kPredicate) {
            bool forward = Call(x, y) != 0;
            bool backward = Call(y, x) != 0;
            return forward && !backward;
        } else {
            return Call(x, y) < 0;
        }
    }
    bool Equal(Ptr x, Ptr y) const {
        if constexpr (kPredicate) {
            bool forward = Call(x, y) != 0;
            bool backward = Call(y, x) != 0;
            return forward == backward;
        } else {
            return Call(x, y) == 0;
        }
    }
    int Value(Ptr x, Ptr y) const {
        if constexpr (kPredicate) {
            int forward = Call(x, y) == 0 ? 1 : 0;
            int backward = Call(y, x) == 0 ? 1 : 0;
            return forward - backward;
        } else {
            int c = Call(x, y);
            return (c > 0) - (c < 0);
        }
    }
};

// The fourteen kinds, numbered as the library numbers them.
using XQSORT_KIND_0 = XQSORT_KIND<XQSORT_RECORDS, false, false, false>;
using XQSORT_KIND_1 = XQSORT_KIND<XQSORT_RECORDS, false, true, false>;
using XQSORT_KIND_2 = XQSORT_KIND<XQSORT_RECORDS, false, false, true>;
using XQSORT_KIND_3 = XQSORT_KIND<XQSORT_RECORDS, false, true, true>;
using XQSORT_KIND_4 = XQSORT_KIND<XQSORT_POINTERS, false, false, false>;
using XQSORT_KIND_5 = XQSORT_KIND<XQSORT_POINTERS, false, true, false>;
using XQSORT_KIND_6 = XQSORT_KIND<XQSORT_POINTERS, false, false, true>;
using XQSORT_KIND_7 = XQSORT_KIND<XQSORT_POINTERS, false, true, true>;
using XQSORT_KIND_8 = XQSORT_KIND<XQSORT_POINTERS, true, true, false>;
using XQSORT_KIND_9 = XQSORT_KIND<XQSORT_POINTERS, true, true, true>;
using XQSORT_KIND_10 = XQSORT_KIND<XQSORT_RECORDS, true, false, false>;
using XQSORT_KIND_11 = XQSORT_KIND<XQSORT_RECORDS, true, true, false>;
using XQSORT_KIND_12 = XQSORT_KIND<XQSORT_RECORDS, true, false, true>;
using XQSORT_KIND_13 = XQSORT_KIND<XQSORT_RECORDS, true, true, true>;

// Index of the highest set bit of a positive count: floor(log2(count)).
inline int32_t XQSort_Log2(int32_t count) {
    int32_t bit = 0;
    for (uint32_t v = static_cast<uint32_t>(count); v > 1; v >>= 1) ++bit;
    return bit;
}
