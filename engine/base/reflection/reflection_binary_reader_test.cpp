#include "engine/base/reflection/reflection_binary_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/support/fuzz_heaps.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;
using READER = XQREFLECTION_BINARY_READER;

namespace {

struct BR_SAMPLE {
    uint32_t count;
    int32_t* values;
    float speed;
    uint16_t bits;  // a:4, b:12
    int16_t small;
};

R::MEMBER kSampleMembers[] = {
    XQR_FIELD(BR_SAMPLE, count, COUNTED),
    XQR_FIELD(BR_SAMPLE, values, COUNTED),
    XQR_FIELD(BR_SAMPLE, speed),
    Member("a", "u16", offsetof(BR_SAMPLE, bits), 2, R::INT, UNSIGNED | BITS(4, 0)),
    Member("b", "u16", offsetof(BR_SAMPLE, bits), 2, R::INT, UNSIGNED | BITS(12, 4)),
    XQR_FIELD(BR_SAMPLE, small),
};
XQREFLECTION_TYPE_REGISTRATION kSample = Type("TEST_BR_SAMPLE\0count\0values\0speed\0a\0b\0small\0", sizeof(BR_SAMPLE),
                                              alignof(BR_SAMPLE), C | H, kSampleMembers);
R::MEMBER kOtherMembers[] = {Member("v", "int", 0, 4, R::INT)};
XQREFLECTION_TYPE_REGISTRATION kOther = Type("TEST_BR_OTHER\0v\0", 4, 4, C, kOtherMembers);

R* SampleType() {
    static bool done = false;
    if (!done) {
        done = true;
        XQReflection_RunRegistrations();
        kSample.Register();
        kOther.Register();
    }
    return XQREFLECTION_Find(xqreflection_hash::NameHash("TEST_BR_SAMPLE"));
}

// Builds a stream in either byte order.
struct BYTES {
    bool big = false;
    std::vector<uint8_t> data;
    void Put(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) data.push_back(static_cast<uint8_t>(v >> (8 * (big ? n - 1 - i : i))));
    }
    void Header(uint32_t typeName, uint64_t layout, int32_t version) {
        Put(READER::MAGIC, 4);
        Put(typeName, 4);
        Put(layout, 8);
        Put(0, 4);
        Put(0, 4);
        Put(0, 4);
        Put(static_cast<uint32_t>(version), 4);
    }
    void Body(uint64_t arrayCount, const std::vector<int32_t>& values) {
        Put(static_cast<uint32_t>(arrayCount), 4);
        Put(arrayCount, 8);
        for (int32_t v : values) Put(static_cast<uint32_t>(v), 4);
        uint32_t speed;
        float f = 2.5f;
        std::memcpy(&speed, &f, 4);
        Put(speed, 4);
        data.push_back(0x3A);  // a = 0xA, b low bits 3
        data.push_back(0x12);  // b = 0x123
        Put(static_cast<uint16_t>(-7), 2);
    }
};

void FreeSample(BR_SAMPLE* s) {
    if (s == nullptr) return;
    XQHeap_Free(s->values);
    XQHeap_Free(s);
}

}  // namespace

TEST(ReflectionBinaryReader, ReadsBothByteOrders) {
    R* type = SampleType();
    for (bool big : {false, true}) {
        BYTES b;
        b.big = big;
        b.Header(type->TypeName(), type->GetLayoutHash64(false), 0);
        b.Body(3, {10, -20, 30});
        READER reader;
        void* target = nullptr;
        uint32_t result = 0;
        EXPECT_EQ(reader.ReadFromMemory(&result, nullptr, &target, b.data.data(), b.data.size(), 0, 0, 0),
                  READER::SUCCESS);
        EXPECT_EQ(reader.ByteSwap, big ? 1 : 0);
        auto* s = static_cast<BR_SAMPLE*>(target);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->count, 3u);
        ASSERT_NE(s->values, nullptr);
        EXPECT_EQ(s->values[1], -20);
        EXPECT_EQ(s->speed, 2.5f);
        EXPECT_EQ(s->bits & 0xF, 0xA);
        EXPECT_EQ(s->bits >> 4, 0x123);
        EXPECT_EQ(s->small, -7);
        FreeSample(s);
    }
}

TEST(ReflectionBinaryReader, NoHeaderModesAndEmptyArrays) {
    R* type = SampleType();
    BYTES b;
    b.Body(0, {});
    BR_SAMPLE s{};
    void* target = &s;
    READER reader;
    EXPECT_EQ(reader.ReadFromMemory(nullptr, type, &target, b.data.data(), b.data.size(), 2, 0, 0), READER::SUCCESS);
    EXPECT_EQ(s.values, nullptr);  // a count of 0 leaves the pointer alone
    EXPECT_EQ(s.small, -7);
    BYTES big;
    big.big = true;
    big.Body(0, {});
    EXPECT_EQ(reader.ReadFromMemory(nullptr, type, &target, big.data.data(), big.data.size(), 3, 0, 0),
              READER::SUCCESS);
    EXPECT_EQ(s.speed, 2.5f);
}

TEST(ReflectionBinaryReader, RefusesBadHeadersAndCounts) {
    R* type = SampleType();
    const uint64_t good = type->GetLayoutHash64(false);
    const uint32_t other = xqreflection_hash::NameHash("TEST_BR_OTHER");
    struct CASE {
        const char* what;
        uint32_t typeName;
        uint64_t layout;
        int32_t version;
        uint64_t count;
        bool truncate;
        uint32_t expected;
    } cases[] = {
        {"layout differs", type->TypeName(), good ^ 1, 0, 1, false, READER::LAYOUT_MISMATCH},
        {"negative version still checks the layout", type->TypeName(), good ^ 1, -1, 1, false, READER::LAYOUT_MISMATCH},
        {"newer version", type->TypeName(), good, 1, 1, false, READER::BAD_VERSION},
        {"stream names another type", other, 0, 0, 1, false, READER::UNKNOWN_TYPE},
        {"count times size overflows", type->TypeName(), good, 0, 1ull << 62, false, READER::BAD_COUNT},
        {"count beyond the data", type->TypeName(), good, 0, 1000, false, READER::BAD_COUNT},
        {"short stream", type->TypeName(), good, 0, 2, true, 0x0E6ED8ACu},
    };
    for (const CASE& c : cases) {
        BYTES b;
        b.Header(c.typeName, c.layout, c.version);
        b.Body(c.count, {1, 2});
        if (c.truncate) b.data.resize(b.data.size() - 6);
        READER reader;
        void* target = nullptr;
        uint32_t result = 0;
        reader.ReadFromMemory(&result, type, &target, b.data.data(), b.data.size(), 0, 0, 0);
        EXPECT_EQ(result, c.expected) << c.what;
        FreeSample(static_cast<BR_SAMPLE*>(target));
    }
    uint8_t junk[32] = {1, 2, 3, 4};
    READER reader;
    void* target = nullptr;
    EXPECT_EQ(reader.ReadFromMemory(nullptr, type, &target, junk, sizeof(junk), 0, 0, 0), READER::BAD_MAGIC);
    EXPECT_EQ(reader.ReadFromMemory(nullptr, type, nullptr, junk, sizeof(junk), 0, 0, 0), READER::MISSING_TARGET);
}

namespace {

// Ends in an open array counted by `count`.
struct BR_TAIL {
    uint32_t count;
    int32_t data[1];
};
R::ARRAY kTailDims[] = {Dim(0)};
R::MEMBER kTailMembers[] = {
    XQR_FIELD(BR_TAIL, count, COUNTED),
    Member("data", "int", offsetof(BR_TAIL, data), 4, R::INT, COUNTED, kTailDims),
};
XQREFLECTION_TYPE_REGISTRATION kTail =
    Type("TEST_BR_TAIL\0count\0data\0", offsetof(BR_TAIL, data), 4, C | ZSA, kTailMembers);

}  // namespace

// The trailing count sizes the object; an open array that claims more elements than that once
// wrote past the allocation (found by fuzzing).
TEST(ReflectionBinaryReader, OpenArrayNeverOutgrowsItsObject) {
    SampleType();
    static XQREFLECTIONDATA* type = kTail.Register();
    for (uint64_t trailing : {3u, 1u, 0u}) {
        BYTES b;
        b.Header(type->TypeName(), type->GetLayoutHash64(false), 0);
        b.Put(trailing, 8);
        b.Put(3, 4);  // count
        b.Put(3, 8);  // the open array's own count
        for (int v = 0; v < 3; ++v) b.Put(static_cast<uint32_t>(10 + v), 4);
        READER reader;
        reader.Heap = XQFuzz_RedZoneHeap();
        void* target = nullptr;
        uint32_t result = 0;
        reader.ReadFromMemory(&result, nullptr, &target, b.data.data(), b.data.size(), 0, 0, 0);
        EXPECT_EQ(result, trailing == 3 ? READER::SUCCESS : READER::BAD_COUNT) << trailing;
        if (trailing == 3) {
            EXPECT_EQ(static_cast<BR_TAIL*>(target)->data[2], 12);
        }
        XQHeap_Free(target);
    }
}
