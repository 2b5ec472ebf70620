#include "engine/base/reflection/reflection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/reflection/reflection_tables.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;
using xqreflection_hash::NameHash;

namespace {

R::MEMBER MakeMember(uint32_t size, uint8_t bits, uint8_t offset, bool isUnsigned, bool bigEndian = false) {
    R::MEMBER m{};
    m.ElementSize = size;
    m.BitSize = bits;
    m.BitOffset = offset;
    m.DataType = R::INT;
    m.Unsigned = isUnsigned;
    m.BigEndian = bigEndian;
    return m;
}

void EnsureBaseTypes() { XQReflection_RunRegistrations(); }

}  // namespace

TEST(ReflectionWidths, IndexAndValueWidths) {
    const struct {
        uint64_t n;
        int index, value;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {3, 2, 2}, {4, 2, 3}, {5, 3, 3}, {256, 8, 9}, {257, 9, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(XQReflection_IndexWidth(c.n), c.index) << c.n;
        EXPECT_EQ(XQReflection_ValueWidth(c.n), c.value) << c.n;
    }
}

TEST(ReflectionValues, BitFieldReadWriteKeepsNeighbours) {
    uint8_t unit[2] = {0x0F, 0x00};  // the low 4 bits belong to another field
    R::MEMBER m = MakeMember(2, 12, 4, false);
    m.SetValue(unit, 0xABC);
    EXPECT_EQ(unit[0] & 0x0F, 0x0F);
    EXPECT_EQ(m.GetSignedValue(unit), static_cast<int64_t>(0xFFFFFFFFFFFFFABCull));
    m.SetValue(unit, 0xFFF);
    EXPECT_EQ(m.GetSignedValue(unit), -1);
    EXPECT_EQ(m.GetValue(unit), ~0ull);
    m.Unsigned = 1;
    EXPECT_EQ(m.GetValue(unit), 4095u);
    EXPECT_EQ(unit[0] & 0x0F, 0x0F);
}

TEST(ReflectionValues, BigEndianHalfAnd128Bit) {
    uint8_t be[4] = {0, 0, 1, 2};
    R::MEMBER m = MakeMember(4, 32, 0, true, true);
    EXPECT_EQ(m.GetValue(be), 258u);
    m.SetValue(be, 0x01020304);
    EXPECT_EQ(be[0], 1);
    EXPECT_EQ(be[3], 4);

    uint16_t half = 0;
    R::MEMBER h = MakeMember(2, 16, 0, false);
    h.DataType = R::FLOAT;
    h.SetFloat(&half, 1.5);
    EXPECT_EQ(half, 0x3E00);
    EXPECT_EQ(h.GetFloat(&half), 1.5);

    uint8_t wide[16];
    std::memset(wide, 0xFF, 16);
    R::MEMBER w = MakeMember(16, 0, 0, false);
    EXPECT_EQ(w.GetSignedValue128(wide), static_cast<XQREFLECTION_INT128>(-1));
    w.Unsigned = 1;
    w.SetValue128(wide, static_cast<XQREFLECTION_UINT128>(5) << 70);
    EXPECT_EQ(w.GetValue128(wide), static_cast<XQREFLECTION_UINT128>(5) << 70);
}

TEST(ReflectionParse, BuiltinNames) {
    const struct {
        const char* text;
        bool ok;
        int kind;
        uint32_t size;
        bool isUnsigned;
        const char* canonical;
    } cases[] = {
        {"bool", true, R::INT, 4, true, "u32"},
        {"u32", true, R::INT, 4, true, "u32"},
        {"f128", true, R::FLOAT, 16, false, "f128"},
        {"u24", false, 0, 0, false, nullptr},
        {"u4", false, 0, 0, false, nullptr},
        {"u1024", false, 0, 0, false, nullptr},
        {"s16x", false, 0, 0, false, nullptr},
        {"", false, 0, 0, false, nullptr},
        {"unsigned int", true, R::INT, 4, false, "int"},
        {"double", true, R::FLOAT, 8, false, "f64"},
        {"bool8", true, R::BOOL, 1, true, "bool8"},
        {"char16", true, R::CHAR, 2, true, "char16"},
        {"char", true, R::INT, 2, true, "u16"},
        {"float", true, R::FLOAT, 4, false, "float"},
        {"s64", true, R::INT, 8, false, "s64"},
        {"u128", true, R::INT, 16, true, "u128"},
    };
    for (const auto& c : cases) {
        R::MEMBER m{};
        m.TypeName = 77;
        EXPECT_EQ(m.ParseBuiltinTypeName(c.text), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(m.TypeName, 77u);
            continue;
        }
        EXPECT_EQ(m.DataType, c.kind) << c.text;
        EXPECT_EQ(m.ElementSize, c.size) << c.text;
        EXPECT_EQ(m.Unsigned != 0, c.isUnsigned) << c.text;
        EXPECT_EQ(m.TypeName, NameHash(c.canonical)) << c.text;
    }
}

// ---- registry ---------------------------------------------------------------------------------

namespace {

struct SAMPLE {
    uint32_t count;
    int32_t* values;
    const char* text;
    uint16_t grid[3][5];
    float speed;
    int32_t hidden;
    int32_t hidden2;
};

R::ARRAY kSampleGrid[] = {Dim(3), Dim(5)};
R::MEMBER kSampleMembers[] = {
    XQR_FIELD(SAMPLE, count, COUNTED),
    XQR_FIELD(SAMPLE, values, COUNTED),
    XQR_FIELD(SAMPLE, text),
    XQR_FIELD(SAMPLE, grid, 0, nullptr, kSampleGrid),
    Member("speed", "uint", offsetof(SAMPLE, speed), 4, R::INT, UNSIGNED),
    XQR_FIELD(SAMPLE, hidden, NONSERIAL),
    XQR_FIELD(SAMPLE, hidden2, NONSERIAL),
};
XQREFLECTION_TYPE_REGISTRATION kSample = Type("TEST_SAMPLE\0count\0values\0text\0grid\0speed\0hidden\0hidden2\0",
                                              sizeof(SAMPLE), alignof(SAMPLE), C | H, kSampleMembers);

R::ENUMVALUE kColorValues[] = {Value("RED", 0), Value("GREEN", 1), Value("BLUE", 2), Value("GOLD", 3)};
XQREFLECTION_TYPE_REGISTRATION kColor = Enum("TEST_COLOR\0RED\0GREEN\0BLUE\0GOLD\0", 4, kColorValues);

R::ENUMVALUE kShapeValues[] = {Value("CIRCLE", 10), Value("SQUARE", -3), Value("TRIANGLE", 7)};
XQREFLECTION_TYPE_REGISTRATION kShape = Enum("TEST_SHAPE\0CIRCLE\0SQUARE\0TRIANGLE\0", 4, kShapeValues);

// A union selected by an enumeration whose enumerators are in another order than its members.
struct CHOICE {
    uint32_t kind;
    union {
        int32_t a;
        float b;
        uint8_t c;
    } u;
};
R::ENUMVALUE kChoiceKindValues[] = {Value("c", 0), Value("a", 1), Value("b", 2)};
XQREFLECTION_TYPE_REGISTRATION kChoiceKind = Enum("TEST_CHOICE_KIND\0c\0a\0b\0", 4, kChoiceKindValues);
R::MEMBER kChoiceUnionMembers[] = {
    Member("a", "int", 0, 4, R::INT),
    Member("b", "float", 0, 4, R::FLOAT),
    Member("c", "u8", 0, 1, R::INT, UNSIGNED),
};
XQREFLECTION_TYPE_REGISTRATION kChoiceUnion =
    Type("TEST_CHOICE::__t\0a\0b\0c\0", 4, 4, C, kChoiceUnionMembers, nullptr, R::UNION);
R::MEMBER kChoiceMembers[] = {
    Member("kind", "TEST_CHOICE_KIND", 0, 4, R::ENUM, UNSIGNED | SELECTOR),
    Member("u", "TEST_CHOICE::__t", 4, 4, R::UNION, SELECTOR),
};
XQREFLECTION_TYPE_REGISTRATION kChoice = Type("TEST_CHOICE\0kind\0u\0", 8, 4, C, kChoiceMembers);

struct BASE_A {
    int32_t x;
};
struct DERIVED {
    int32_t pad;
    BASE_A a;
    int32_t secret;
};
R::MEMBER kBaseAMembers[] = {XQR_FIELD(BASE_A, x)};
XQREFLECTION_TYPE_REGISTRATION kBaseA = Type("TEST_BASE_A\0x\0", 4, 4, C, kBaseAMembers);
R::MEMBER kMidMembers[] = {Base("TEST_BASE_A", 4, 4)};
XQREFLECTION_TYPE_REGISTRATION kMid = Type("TEST_MID\0", 8, 4, C, kMidMembers);
R::MEMBER kDerivedMembers[] = {Base("TEST_MID", 0, 8), Member("secret", "int", 8, 4, R::INT, NONSERIAL)};
XQREFLECTION_TYPE_REGISTRATION kDerived = Type("TEST_DERIVED\0secret\0", 12, 4, C, kDerivedMembers);

void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    EnsureBaseTypes();
    for (XQREFLECTION_TYPE_REGISTRATION* r :
         {&kSample, &kColor, &kShape, &kChoiceKind, &kChoiceUnion, &kChoice, &kBaseA, &kMid, &kDerived})
        r->Register();
}

}  // namespace

TEST(ReflectionRegistry, EmptyRegistryFindsNothing) {
    XQREFLECTION_REGISTRY empty{};
    empty.BuildIndex(nullptr);
    EXPECT_EQ(empty.Find(NameHash("XQBASECLASS")), nullptr);
    EXPECT_EQ(empty.Find(0), nullptr);
}

TEST(ReflectionRegistry, RegistrationAfterIndexBuildIsFound) {
    RegisterTestTypes();
    EXPECT_NE(XQREFLECTION_Find(NameHash("XQBASECLASS")), nullptr);
    static R::MEMBER late[] = {Member("v", "int", 0, 4, R::INT)};
    static XQREFLECTION_TYPE_REGISTRATION lateType = Type("TEST_LATE\0v\0", 4, 4, C, late);
    lateType.Register();
    EXPECT_EQ(XQREFLECTION_Find(NameHash("TEST_LATE")), &lateType.Node);
}

TEST(ReflectionRegistry, DuplicateNamesKeepOneEntry) {
    RegisterTestTypes();
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    registry->Find(1);
    int before = registry->DuplicateCount;
    uint64_t bytesBefore = registry->DuplicateBytes;
    static R::MEMBER twice[] = {Member("v", "int", 0, 4, R::INT)};
    static XQREFLECTION_TYPE_REGISTRATION first = Type("TEST_TWICE\0v\0", 4, 4, C, twice);
    static XQREFLECTION_TYPE_REGISTRATION second = Type("TEST_TWICE\0v\0", 4, 4, C, twice);
    first.Register();
    second.Register();
    EXPECT_EQ(XQREFLECTION_Find(NameHash("TEST_TWICE")), &first.Node);  // the earlier registration
    EXPECT_EQ(registry->DuplicateCount, before + 1);
    EXPECT_EQ(registry->DuplicateBytes - bytesBefore, 40u + 104u);
    // Leave the registry consistent for the other tests: the duplicate is reported by the check.
    EXPECT_GE(XQReflection_CheckRegistry(), 1);
}

TEST(ReflectionRegistry, BuildFixesNamesStridesAndMemberBits) {
    RegisterTestTypes();
    R* sample = XQREFLECTION_Find(NameHash("TEST_SAMPLE"));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->Members[4].TypeName, NameHash("u32"));  // declared "uint"
    EXPECT_EQ(sample->Members[0].TypeName, NameHash("u32"));
    EXPECT_EQ(sample->Members[3].Array[0].Stride, 10u);  // u16 [3][5]
    EXPECT_EQ(sample->Members[3].Array[1].Stride, 2u);
    // 7 members, the last two NonSerializable: width of 5 indices.
    EXPECT_EQ(sample->Header->MemberBits, 3u);
    EXPECT_EQ(XQREFLECTION_Find(NameHash("TEST_CHOICE::__t"))->Header->MemberBits, 0u);
    EXPECT_EQ(XQREFLECTION_Find(NameHash("TEST_COLOR"))->Header->MemberBits, 2u);
    EXPECT_EQ(XQREFLECTION_Find(NameHash("XQBUDGET"))->Header->MemberBits, 7u);

    R::MEMBER m{};
    R::ARRAY dims[] = {Dim(3), Dim(5)};
    m.ElementSize = 4;
    m.Dimensions = 2;
    m.Array = dims;
    m.FixStrides();
    EXPECT_EQ(dims[0].Stride, 20u);
    EXPECT_EQ(dims[1].Stride, 4u);
}

TEST(ReflectionRegistry, LayoutHashFollowsMemberTypes) {
    RegisterTestTypes();
    R* derived = XQREFLECTION_Find(NameHash("TEST_DERIVED"));
    R* baseA = XQREFLECTION_Find(NameHash("TEST_BASE_A"));
    uint32_t before = derived->GetLayoutHash32(false);
    uint64_t before64 = derived->GetLayoutHash64(false);
    EXPECT_EQ(before, derived->GetLayoutHash32(false));
    uint32_t saved = baseA->Header->TypeHash32;
    uint64_t saved64 = baseA->Header->TypeHash64;
    baseA->Header->TypeHash32 ^= 1;
    baseA->Header->TypeHash64 ^= 1;
    EXPECT_NE(before, derived->GetLayoutHash32(false));
    EXPECT_NE(before64, derived->GetLayoutHash64(false));
    baseA->Header->TypeHash32 = saved;
    baseA->Header->TypeHash64 = saved64;
}

TEST(ReflectionQueries, CountsStridesAndTerminators) {
    RegisterTestTypes();
    R* sample = XQREFLECTION_Find(NameHash("TEST_SAMPLE"));
    int32_t five[5] = {1, 2, 3, 4, 5};
    SAMPLE s{};
    s.count = 5;
    s.values = five;
    s.text = "abc";
    R::MEMBER& values = sample->Members[1];
    EXPECT_EQ(values.GetCountMember(), &sample->Members[0]);
    EXPECT_EQ(values.GetCount(&s.values, &s.values, 0), 5u);
    EXPECT_EQ(values.GetCount(&s.values, &s.values, 1), 1u);
    R::MEMBER& text = sample->Members[2];
    EXPECT_EQ(text.GetCount(&s.text, &s.text, 1), 3u);
    s.text = nullptr;
    EXPECT_EQ(text.GetCount(&s.text, &s.text, 1), 0u);
    R::MEMBER& grid = sample->Members[3];
    EXPECT_EQ(grid.GetTotalCount(&s.grid), 15u);
    EXPECT_EQ(grid.GetLevelStride(0), 10u);
    EXPECT_EQ(grid.GetLevelStride(2), 2u);
    EXPECT_EQ(grid.GetLevelStride(3), 0u);
    EXPECT_EQ(values.GetLevelStride(0), 8u);
}

TEST(ReflectionQueries, EnumeratorLookup) {
    RegisterTestTypes();
    R* color = XQREFLECTION_Find(NameHash("TEST_COLOR"));
    EXPECT_EQ(color->GetEnumIndexByValue(3), 3);
    EXPECT_EQ(color->GetEnumIndexByValue(4), -1);
    EXPECT_EQ(color->GetEnumIndexByValue(-1), -1);
    EXPECT_EQ(color->GetEnumIndexByName(NameHash("BLUE")), 2);
    EXPECT_EQ(color->GetEnumIndexByName(0), -1);
    R* shape = XQREFLECTION_Find(NameHash("TEST_SHAPE"));
    EXPECT_FALSE(shape->Header->SequentialEnum);
    EXPECT_FALSE(shape->Header->Unsigned);
    EXPECT_EQ(shape->GetEnumIndexByValue(-3), 1);
    int32_t v = -3;
    EXPECT_EQ(shape->GetEnumValue(&v), -3);
}

TEST(ReflectionQueries, UnionSelectedByEnumeratorName) {
    RegisterTestTypes();
    R* choice = XQREFLECTION_Find(NameHash("TEST_CHOICE"));
    CHOICE c{};
    c.kind = 0;  // enumerator "c" is the union's third member
    EXPECT_EQ(choice->Members[1].GetSelectedAlternative(&c.u), 2);
    c.kind = 2;  // "b"
    EXPECT_EQ(choice->Members[1].GetSelectedAlternative(&c.u), 1);
    c.kind = 9;
    EXPECT_EQ(choice->Members[1].GetSelectedAlternative(&c.u), -1);
    c.kind = 1;
    EXPECT_EQ(choice->Members[0].GetSelectorName(&c.kind), NameHash("a"));
}

TEST(ReflectionQueries, BaseClassOffsetAndZeroTests) {
    RegisterTestTypes();
    R* derived = XQREFLECTION_Find(NameHash("TEST_DERIVED"));
    EXPECT_EQ(derived->GetBaseClassOffset(NameHash("TEST_BASE_A")), 4);
    EXPECT_EQ(derived->GetBaseClassOffset(NameHash("TEST_MID")), 0);
    EXPECT_EQ(derived->GetBaseClassOffset(NameHash("TEST_COLOR")), -1);
    DERIVED d{};
    d.secret = 7;
    EXPECT_TRUE(derived->IsZero(&d, true));
    EXPECT_FALSE(derived->IsZero(&d, false));
    EXPECT_EQ(derived->GetSerializableMemberCount(), 1);
    EXPECT_EQ(derived->GetTrailingEmptyMemberCount(), 1);
}

TEST(ReflectionTables, EngineBaseTypesAreConsistent) {
    EnsureBaseTypes();
    const char* names[] = {"XQBASECLASS",
                           "float<4>",
                           "u8<4>",
                           "matrix",
                           "string_crc",
                           "XQREFLECTIONDATA::MEMBER",
                           "XQSERIALIZE::FILEHEADER",
                           "XQRESOURCECONTEXT",
                           "XQBUDGET",
                           "SCHEDULEDATE"};
    for (const char* n : names) EXPECT_NE(XQREFLECTION_Find(NameHash(n)), nullptr) << n;
    int baseTypes = 0;
    for (R* node = XQREFLECTION_GetRegistry()->Head; node != nullptr; node = node->Next) {
        if (std::strncmp(node->Names, "TEST_", 5) == 0) continue;
        ++baseTypes;
        EXPECT_EQ(XQReflection_CheckType(node), 0) << node->Names;
    }
    EXPECT_EQ(baseTypes, 45);
    R* base = XQREFLECTION_Find(NameHash("XQBASECLASS"));
    EXPECT_EQ(base->MemberCount, 1);
    EXPECT_TRUE(base->Members[0].IsEmpty());
    EXPECT_TRUE(XQREFLECTION_Find(NameHash("string_crc"))->IsNameHashWrapper());
    EXPECT_EQ(XQREFLECTION_Find(NameHash("XQREFLECTIONDATA::HEADER"))->MemberCount, 17);
    EXPECT_EQ(XQREFLECTION_Find(NameHash("XQREFLECTIONDATA::MEMBER"))->MemberCount, 24);
    EXPECT_EQ(XQREFLECTION_Find(NameHash("XQRESOURCECONTEXT"))->MemberCount, 33);
    EXPECT_EQ(XQREFLECTION_Find(NameHash("XQBUDGET"))->ValueCount, 73);

    // A SCHEDULEDATE of DECEMBER 31 at 1,439 minutes fits its word.
    R* date = XQREFLECTION_Find(NameHash("SCHEDULEDATE"));
    uint32_t word = 0;
    date->FindMember(NameHash("Month"))->SetValue(&word, 11);
    date->FindMember(NameHash("Day"))->SetValue(&word, 31);
    date->FindMember(NameHash("MinutesSinceMidnight"))->SetValue(&word, 1439);
    EXPECT_EQ(date->FindMember(NameHash("Month"))->GetValue(&word), 11u);
    EXPECT_EQ(date->FindMember(NameHash("Day"))->GetValue(&word), 31u);
    EXPECT_EQ(date->FindMember(NameHash("MinutesSinceMidnight"))->GetValue(&word), 1439u);

    // The records describe their own C++ layout.
    R* member = XQREFLECTION_Find(NameHash("XQREFLECTIONDATA::MEMBER"));
    R::MEMBER probe{};
    probe.Indirections = 5;
    probe.DataType = R::UNION;
    auto at = [&](const char* name) {
        R::MEMBER* m = member->FindMember(NameHash(name));
        return m->GetValue(reinterpret_cast<uint8_t*>(&probe) + m->Offset);
    };
    EXPECT_EQ(at("Indirections"), 5u);
    EXPECT_EQ(at("DataType"), static_cast<uint64_t>(R::UNION));

    // Every constructed sentinel points at itself; the ordered list gets its defaults.
    R* list = XQREFLECTION_Find(NameHash("ORDERED_LIST"));
    alignas(8) uint8_t storage[56] = {};
    list->ConstructObject(storage);
    EXPECT_EQ(list->FindMember(NameHash("m_IncreaseSize"))->GetValue(storage + 16), 10u);
}

namespace {
// A dimension table passed by name keeps all its dimensions; a pointer needs its count.
R::ARRAY kOneDim[] = {Dim(4)};
R::ARRAY kTwoDims[] = {Dim(3), Dim(5, "TEST_COLOR")};
constexpr R::MEMBER kArrayByTable = Member("a", "float", 0, 4, R::FLOAT, 0, kOneDim);
constexpr R::MEMBER kGridByTable = Member("g", "u16", 0, 2, R::INT, UNSIGNED, kTwoDims);
constexpr R::MEMBER kGridByCount = Member("g", "u16", 0, 2, R::INT, UNSIGNED, kTwoDims, 1);
static_assert(kArrayByTable.Dimensions == 1 && kGridByTable.Dimensions == 2 && kGridByCount.Dimensions == 1);
}  // namespace

TEST(ReflectionTables, ArrayMembersKeepTheirDimensions) {
    EXPECT_EQ(kArrayByTable.Array, kOneDim);
    EXPECT_EQ(kGridByTable.Array, kTwoDims);

    EnsureBaseTypes();
    struct CASE {
        const char* type;
        uint32_t element;
        uint32_t size;
    } cases[] = {{"float<4>", NameHash("float"), 16}, {"u8<4>", NameHash("u8"), 4}};
    for (const CASE& c : cases) {
        R* node = XQREFLECTION_Find(NameHash(c.type));
        ASSERT_NE(node, nullptr) << c.type;
        ASSERT_EQ(node->MemberCount, 1) << c.type;
        R::MEMBER& v = node->Members[0];
        EXPECT_EQ(v.Name, 0u) << c.type;
        EXPECT_EQ(v.TypeName, c.element) << c.type;
        ASSERT_EQ(v.Dimensions, 1) << c.type;
        EXPECT_EQ(v.Array[0].Count, 4u) << c.type;
        EXPECT_EQ(v.Array[0].Stride, v.ElementSize) << c.type;
        EXPECT_EQ(v.ElementSize * v.Array[0].Count, c.size) << c.type;
        EXPECT_EQ(node->Size(), c.size) << c.type;
    }
}

TEST(ReflectionTables, ConsistencyCheckFindsBrokenTables) {
    EnsureBaseTypes();
    static R::MEMBER wrongName[] = {Member("alpha", "int", 0, 4, R::INT), Member("beta", "int", 4, 4, R::INT)};
    static XQREFLECTION_TYPE_REGISTRATION broken = Type("TEST_BROKEN\0alpha\0gamma\0", 8, 4, C, wrongName);
    static R::MEMBER outside[] = {Member("v", "int", 8, 4, R::INT)};
    static XQREFLECTION_TYPE_REGISTRATION overflow = Type("TEST_OVERFLOW\0v\0", 8, 4, C, outside);
    int before = XQReflection_CheckRegistry();
    broken.Register();
    overflow.Register();
    EXPECT_EQ(XQReflection_CheckRegistry(), before + 2);
}

namespace {
char g_GroupTrace[8];
int g_GroupTraceLength = 0;
void GroupA() { g_GroupTrace[g_GroupTraceLength++] = 'a'; }
void GroupB() { g_GroupTrace[g_GroupTraceLength++] = 'b'; }
void GroupC() { g_GroupTrace[g_GroupTraceLength++] = 'c'; }
}  // namespace

TEST(ReflectionTables, GroupsRunOnceInDeclaredOrder) {
    static XQREFLECTION_REGISTRATION_GROUP c{"C", 300, GroupC, nullptr, 0};
    static XQREFLECTION_REGISTRATION_GROUP a{"A", 100, GroupA, nullptr, 0};
    static XQREFLECTION_REGISTRATION_GROUP b{"B", 200, GroupB, nullptr, 0};
    XQReflection_AddRegistrationGroup(&c);
    XQReflection_AddRegistrationGroup(&a);
    XQReflection_AddRegistrationGroup(&b);
    XQReflection_AddRegistrationGroup(&a);
    XQReflection_RunRegistrations();
    XQReflection_RunRegistrations();
    EXPECT_EQ(std::string(g_GroupTrace, g_GroupTraceLength), "abc");
}

TEST(ReflectionTables, CountedEnumRegistersWhatItsSpelledOutTablesWould) {
    // Twelve enumerators: the generated names cross from one digit to two.
    static R::ENUMVALUE spelled[] = {Value("VALUE_0", 0), Value("VALUE_1", 1),   Value("VALUE_2", 2),
                                     Value("VALUE_3", 3), Value("VALUE_4", 4),   Value("VALUE_5", 5),
                                     Value("VALUE_6", 6), Value("VALUE_7", 7),   Value("VALUE_8", 8),
                                     Value("VALUE_9", 9), Value("VALUE_10", 10), Value("VALUE_11", 11)};
    static const char kBlock[] =
        "TEST_COUNTED\0VALUE_0\0VALUE_1\0VALUE_2\0VALUE_3\0VALUE_4\0VALUE_5\0VALUE_6\0VALUE_7\0VALUE_8\0VALUE_9\0"
        "VALUE_10\0VALUE_11\0";
    const XQREFLECTION_TYPE_REGISTRATION expected = Enum(kBlock, 2, spelled);
    static XQREFLECTION_TYPE_REGISTRATION counted = CountedEnum<"TEST_COUNTED", 12>(2);

    ASSERT_EQ(sizeof(COUNTED_ENUM_NAMES<"TEST_COUNTED", 12>::Block), sizeof(kBlock));
    EXPECT_EQ(std::memcmp(counted.Names, kBlock, sizeof(kBlock)), 0);
    EXPECT_EQ(std::memcmp(counted.Values, spelled, sizeof(spelled)), 0);
    EXPECT_EQ(counted.Header.TypeName, expected.Header.TypeName);
    EXPECT_EQ(counted.Header.DataType, expected.Header.DataType);
    EXPECT_EQ(counted.Header.AlignLog2, expected.Header.AlignLog2);
    EXPECT_EQ(counted.Header.Constructable, expected.Header.Constructable);
    EXPECT_EQ(counted.Header.SequentialEnum, expected.Header.SequentialEnum);
    EXPECT_EQ(counted.Header.Unsigned, expected.Header.Unsigned);
    EXPECT_EQ(counted.Header.MemberCount, expected.Header.MemberCount);
    EXPECT_EQ(counted.Header.Size, expected.Header.Size);
    EXPECT_EQ(counted.Members, nullptr);
    EXPECT_EQ(counted.Construct, nullptr);

    EnsureBaseTypes();
    R* node = counted.Register();
    ASSERT_EQ(XQREFLECTION_Find(NameHash("TEST_COUNTED")), node);
    EXPECT_EQ(XQReflection_CheckType(node), 0);
    EXPECT_EQ(node->ValueCount, 12);
    EXPECT_EQ(node->Header->MemberBits, 4u);
    EXPECT_EQ(XQReflection_NodeBytes(node), 104u + 12u * 12u);

    // Value <-> name for the first and last enumerators; the shared table holds more entries than
    // this enumeration owns, and none of them may be found through it.
    EXPECT_EQ(node->GetEnumIndexByName(NameHash("VALUE_0")), 0);
    EXPECT_EQ(node->GetEnumIndexByName(NameHash("VALUE_11")), 11);
    EXPECT_EQ(node->FindEnumValueByName(NameHash("VALUE_12")), nullptr);
    ASSERT_NE(node->FindEnumValueByValue(0), nullptr);
    EXPECT_EQ(node->FindEnumValueByValue(0)->Name, NameHash("VALUE_0"));
    ASSERT_NE(node->FindEnumValueByValue(11), nullptr);
    EXPECT_EQ(node->FindEnumValueByValue(11)->Name, NameHash("VALUE_11"));
    EXPECT_EQ(node->FindEnumValueByValue(12), nullptr);
    EXPECT_EQ(node->FindEnumValueByValue(-1), nullptr);
}

TEST(ReflectionTables, SequentialEnumRegistersWhatItsSpelledOutTablesWould) {
    // Named enumerators around and between two generated runs.
    static R::ENUMVALUE spelled[] = {Value("BASIC", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),
                                     Value("PRO", 3),     Value("VALUE_4", 4),   Value("VALUE_5", 5),
                                     Value("VALUE_6", 6), Value("VALUE_7", 7),   Value("VALUE_8", 8),
                                     Value("VALUE_9", 9), Value("VALUE_10", 10), Value("NO_CHANGE", 11)};
    static const char kBlock[] =
        "TEST_SEQUENTIAL\0BASIC\0VALUE_1\0VALUE_2\0PRO\0VALUE_4\0VALUE_5\0VALUE_6\0VALUE_7\0VALUE_8\0VALUE_9\0"
        "VALUE_10\0NO_CHANGE\0";
    const XQREFLECTION_TYPE_REGISTRATION expected = Enum(kBlock, 4, spelled);
    static XQREFLECTION_TYPE_REGISTRATION sequential =
        SequentialEnum<"TEST_SEQUENTIAL", "BASIC #2 PRO #7 NO_CHANGE">(4);

    ASSERT_EQ(sizeof(SEQUENTIAL_ENUM_TABLES<"TEST_SEQUENTIAL", "BASIC #2 PRO #7 NO_CHANGE">::Block), sizeof(kBlock));
    EXPECT_EQ(std::memcmp(sequential.Names, kBlock, sizeof(kBlock)), 0);
    EXPECT_EQ(std::memcmp(sequential.Values, spelled, sizeof(spelled)), 0);
    EXPECT_EQ(sequential.Header.TypeName, expected.Header.TypeName);
    EXPECT_EQ(sequential.Header.DataType, expected.Header.DataType);
    EXPECT_EQ(sequential.Header.Constructable, expected.Header.Constructable);
    EXPECT_EQ(sequential.Header.SequentialEnum, expected.Header.SequentialEnum);
    EXPECT_EQ(sequential.Header.Unsigned, expected.Header.Unsigned);
    EXPECT_EQ(sequential.Header.MemberCount, expected.Header.MemberCount);
    EXPECT_EQ(sequential.Header.Size, expected.Header.Size);

    EnsureBaseTypes();
    R* node = sequential.Register();
    ASSERT_EQ(XQREFLECTION_Find(NameHash("TEST_SEQUENTIAL")), node);
    EXPECT_EQ(XQReflection_CheckType(node), 0);
    EXPECT_EQ(node->GetEnumIndexByName(NameHash("NO_CHANGE")), 11);
    EXPECT_EQ(node->FindEnumValueByName(NameHash("VALUE_3")), nullptr);
}

TEST(ReflectionTables, ListedEnumTakesSharedValuesNumberedRunsAndGeneratedNames) {
    // Shared values as in C: a name with =v sets the value, the next names count on from it.
    static XQREFLECTION_TYPE_REGISTRATION zones =
        ListedEnum<"TEST_LISTED_ZONE", "WING CORNER FIRST_STRONG POINT_STRONG=2 HIGH BACK_ALLEY=0 FRONT_ALLEY">(4);
    const struct {
        const char* name;
        int64_t value;
    } zoneCases[] = {{"WING", 0}, {"CORNER", 1},     {"FIRST_STRONG", 2}, {"POINT_STRONG", 2},
                     {"HIGH", 3}, {"BACK_ALLEY", 0}, {"FRONT_ALLEY", 1}};
    ASSERT_EQ(zones.Header.MemberCount, 7u);
    const char* p = zones.Names + std::strlen(zones.Names) + 1;
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(p, zoneCases[i].name) << i;
        EXPECT_EQ(zones.Values[i].Name, NameHash(zoneCases[i].name)) << i;
        EXPECT_EQ(zones.Values[i].Value, zoneCases[i].value) << i;
        p += std::strlen(p) + 1;
    }
    EXPECT_FALSE(zones.Header.SequentialEnum);
    EXPECT_TRUE(zones.Header.Unsigned);

    // Numbered runs keep the width of a zero-padded first number; #m fills with VALUE_k; a
    // negative value clears Unsigned.
    static XQREFLECTION_TYPE_REGISTRATION runs =
        ListedEnum<"TEST_LISTED_RUNS", "NOITEM TATTOO_{0001..0003} MOUSTACHE{9..10}X #2 LAST NONE=-1">(1);
    const char* runNames[] = {"NOITEM",       "TATTOO_0001", "TATTOO_0002", "TATTOO_0003", "MOUSTACHE9X",
                              "MOUSTACHE10X", "VALUE_6",     "VALUE_7",     "LAST",        "NONE"};
    ASSERT_EQ(runs.Header.MemberCount, 10u);
    p = runs.Names + std::strlen(runs.Names) + 1;
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(p, runNames[i]) << i;
        EXPECT_EQ(runs.Values[i].Value, i == 9 ? -1 : i) << i;
        p += std::strlen(p) + 1;
    }
    EXPECT_EQ(*p, 0);
    EXPECT_FALSE(runs.Header.SequentialEnum);
    EXPECT_FALSE(runs.Header.Unsigned);

    EnsureBaseTypes();
    R* node = zones.Register();
    EXPECT_EQ(XQReflection_CheckType(node), 0);
    EXPECT_EQ(node->FindEnumValueByName(NameHash("POINT_STRONG"))->Value, 2);
    EXPECT_EQ(XQReflection_CheckType(runs.Register()), 0);
}

TEST(ReflectionTables, GeneratedEnumerationsCarryTheHashesRegistrationWouldCompute) {
    static XQREFLECTION_TYPE_REGISTRATION listed = ListedEnum<"TEST_HASHED_LISTED", "NONE=-1 FIRST SECOND #3 LAST">(4);
    static XQREFLECTION_TYPE_REGISTRATION counted = CountedEnum<"TEST_HASHED_COUNTED", 40>(1);
    EnsureBaseTypes();
    for (XQREFLECTION_TYPE_REGISTRATION* generated : {&listed, &counted}) {
        ASSERT_NE(generated->Header.TypeHash32, 0u);
        // The same tables without hashes get theirs from registration.
        static XQREFLECTION_TYPE_REGISTRATION copies[2];
        XQREFLECTION_TYPE_REGISTRATION& copy = copies[generated == &listed ? 0 : 1];
        copy = *generated;
        copy.Header.TypeHash32 = 0;
        copy.Header.TypeHash64 = 0;
        copy.Register();
        EXPECT_EQ(copy.Header.TypeHash32, generated->Header.TypeHash32) << generated->Names;
        EXPECT_EQ(copy.Header.TypeHash64, generated->Header.TypeHash64) << generated->Names;
    }
}

TEST(ReflectionTables, CountedEnumNameBlocksAndTheSharedTableMatchTheGeneratedNames) {
    static XQREFLECTION_TYPE_REGISTRATION large = CountedEnum<"TEST_COUNTED_LARGE", 1001>(4);
    std::string name = "TEST_COUNTED_LARGE";
    const char* p = large.Names;
    EXPECT_STREQ(p, name.c_str());
    p += name.size() + 1;
    for (int k = 0; k < 1001; ++k) {
        std::string expected = "VALUE_" + std::to_string(k);
        ASSERT_STREQ(p, expected.c_str()) << k;
        ASSERT_EQ(large.Values[k].Name, NameHash(expected.c_str())) << k;
        ASSERT_EQ(large.Values[k].Value, k);
        p += expected.size() + 1;
    }
    EXPECT_EQ(*p, 0);  // the block ends after the last enumerator
    EXPECT_EQ(p + 1, large.Names + sizeof(COUNTED_ENUM_NAMES<"TEST_COUNTED_LARGE", 1001>::Block));

    // The last entry of the shared table, which the largest allowed enumeration would reach.
    const R::ENUMVALUE& last = kCountedEnumValues.Values[COUNTED_ENUM_LIMIT - 1];
    std::string lastName = "VALUE_" + std::to_string(COUNTED_ENUM_LIMIT - 1);
    EXPECT_EQ(last.Name, NameHash(lastName.c_str()));
    EXPECT_EQ(last.Value, static_cast<int64_t>(COUNTED_ENUM_LIMIT - 1));
}
