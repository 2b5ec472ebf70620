#include "engine/base/typeid/base_class.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <set>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection_tables.h"

namespace {

// A small tree with every kind of base: a primary chain, a second root-derived base, a plain
// base without a table, and a class with five root parts behind kilobytes of members.
class ANIMAL : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(ANIMAL, "TT::ANIMAL", XQ_UNREFLECTED, XQBASECLASS);
    int legs = 4;
};
class DOG : public ANIMAL {
public:
    XQBASECLASS_DECLARE(DOG, "TT::DOG", XQ_UNREFLECTED, ANIMAL);
    explicit DOG(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~DOG() override {
        if (destroyed_) ++*destroyed_;
    }
    int* destroyed_;
};
class LISTENER : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(LISTENER, "TT::LISTENER", XQ_UNREFLECTED, XQBASECLASS);
    int heard = 0;
};
struct CHECKPOINTABLE {
    XQBASECLASS_PLAIN("TT::CHECKPOINTABLE");
};
class GUARD_DOG : public DOG, public LISTENER, public CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(GUARD_DOG, "TT::GUARD_DOG", XQ_UNREFLECTED, DOG, LISTENER, CHECKPOINTABLE);
    explicit GUARD_DOG(int* destroyed = nullptr) : DOG(destroyed) {}
    int bark = 7;
};
// Only further base is a plain one: a single root part.
class PET : public ANIMAL, public CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(PET, "TT::PET", XQ_UNREFLECTED, ANIMAL, CHECKPOINTABLE);
    int name = 0;
};

struct SUB_A : XQBASECLASS {
    XQBASECLASS_DECLARE(SUB_A, "TT::SUB_A", XQ_UNREFLECTED, XQBASECLASS);
};
struct SUB_B : XQBASECLASS {
    XQBASECLASS_DECLARE(SUB_B, "TT::SUB_B", XQ_UNREFLECTED, XQBASECLASS);
};
struct SUB_C : XQBASECLASS {
    XQBASECLASS_DECLARE(SUB_C, "TT::SUB_C", XQ_UNREFLECTED, XQBASECLASS);
};
struct SUB_D : XQBASECLASS {
    XQBASECLASS_DECLARE(SUB_D, "TT::SUB_D", XQ_UNREFLECTED, XQBASECLASS);
};
struct BULKY : XQBASECLASS {
    XQBASECLASS_DECLARE(BULKY, "TT::BULKY", XQ_UNREFLECTED, XQBASECLASS);
    uint8_t state[4096] = {};
};
class PLAYER : public BULKY, public SUB_A, public SUB_B, public SUB_C, public SUB_D {
public:
    XQBASECLASS_DECLARE(PLAYER, "TT::PLAYER", XQ_UNREFLECTED, BULKY, SUB_A, SUB_B, SUB_C, SUB_D);
    int member = 0;
};

namespace ONE {
struct THING : XQBASECLASS {
    XQBASECLASS_DECLARE(THING, "ONE::THING", XQ_UNREFLECTED, XQBASECLASS);
};
}  // namespace ONE
namespace TWO {
struct THING : XQBASECLASS {
    XQBASECLASS_DECLARE(THING, "TWO::THING", XQ_UNREFLECTED, XQBASECLASS);
};
}  // namespace TWO

constexpr uint32_t kRoot = XQBASECLASS::TYPE_ID;
const char* Byte(const void* p, ptrdiff_t offset = 0) { return static_cast<const char*>(p) + offset; }

TEST(BaseClass, IdsAreNameHashesOfQualifiedNamesAndTheRootKeepsItsId) {
    EXPECT_EQ(kRoot, 0x0AC7B71Du);
    EXPECT_EQ(XQBASECLASS().TypeId(), kRoot);
    EXPECT_EQ(DOG::TYPE_ID, XQHash_String8("TT::DOG"));
    EXPECT_NE(ONE::THING::TYPE_ID, TWO::THING::TYPE_ID);
    EXPECT_EQ(TWO::THING().TypeId(), XQHash_String8("TWO::THING"));
}

TEST(BaseClass, CastFollowsThePrimaryChainOtherBasesAndTheRootRule) {
    GUARD_DOG g;
    const void* start = &g;
    LISTENER* listener = &g;
    // The empty plain part lies right behind the last base part before it.
    const void* plain = Byte(listener, sizeof(LISTENER));
    const void* listenerTable = listener;
    ASSERT_NE(static_cast<const void*>(listener), start);
    struct Case {
        uint32_t id;
        const void* address;
        const void* expected;
    } cases[] = {
        {GUARD_DOG::TYPE_ID, start, start},
        {DOG::TYPE_ID, start, start},
        {ANIMAL::TYPE_ID, start, start},
        {LISTENER::TYPE_ID, start, listener},
        {CHECKPOINTABLE::TYPE_ID, start, plain},
        // Two root parts: the address picks the one whose table pointer it lies in.
        {kRoot, start, start},
        {kRoot, Byte(start, sizeof(void*) - 1), start},
        {kRoot, listenerTable, listener},
        {kRoot, Byte(listenerTable, sizeof(void*) - 1), listener},
        {kRoot, &g.legs, nullptr},
        {kRoot, &g.bark, nullptr},
        {kRoot, Byte(listenerTable, sizeof(void*)), nullptr},
        {kRoot, nullptr, nullptr},
        {PET::TYPE_ID, start, nullptr},
        {0, start, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.Cast(c.id, c.address), c.expected) << std::hex << c.id << " at " << c.address;
        // The same answers through the second part's table (adjustor entries).
        EXPECT_EQ(static_cast<XQBASECLASS*>(listener)->Cast(c.id, c.address), c.expected) << std::hex << c.id;
    }
    // A null object: null for every id.
    for (uint32_t id : {GUARD_DOG::TYPE_ID, DOG::TYPE_ID, LISTENER::TYPE_ID, CHECKPOINTABLE::TYPE_ID, kRoot})
        EXPECT_EQ(GUARD_DOG::CastObject(nullptr, id, nullptr), nullptr) << std::hex << id;
    // The callers' form: the pointer they hold is the address.
    EXPECT_EQ(XQTypeCast<XQBASECLASS>(static_cast<XQBASECLASS*>(listener)), static_cast<XQBASECLASS*>(listener));
    EXPECT_EQ(XQTypeCast<GUARD_DOG>(static_cast<XQBASECLASS*>(listener)), &g);
}

TEST(BaseClass, PlainBaseNeverSelectedByTheRootAndSingleRootIgnoresTheAddress) {
    PET pet;
    const void* plain = Byte(&pet, sizeof(ANIMAL));
    EXPECT_EQ(pet.Cast(CHECKPOINTABLE::TYPE_ID, &pet), plain);
    for (const void* address : {static_cast<const void*>(&pet), plain, static_cast<const void*>(&pet.name),
                                static_cast<const void*>(nullptr)})
        EXPECT_EQ(pet.Cast(kRoot, address), &pet);
}

TEST(BaseClass, FiveRootPartsAnswerTheRootThroughEachPart) {
    auto* player = new PLAYER;
    XQBASECLASS* parts[] = {static_cast<BULKY*>(player), static_cast<SUB_A*>(player), static_cast<SUB_B*>(player),
                            static_cast<SUB_C*>(player), static_cast<SUB_D*>(player)};
    EXPECT_GE(reinterpret_cast<const char*>(parts[1]) - reinterpret_cast<const char*>(player), 4096);
    for (XQBASECLASS* part : parts) {
        EXPECT_EQ(part->Cast(kRoot, part), part);
        EXPECT_EQ(part->TypeId(), PLAYER::TYPE_ID);
        EXPECT_EQ(part->GetSize(), sizeof(PLAYER));
        EXPECT_EQ(part->Cast(PLAYER::TYPE_ID, part), player);
        EXPECT_EQ(part->Cast(SUB_D::TYPE_ID, part), parts[4]);
    }
    EXPECT_EQ(parts[4]->Cast(kRoot, &player->member), nullptr);
    EXPECT_EQ(parts[4]->Cast(kRoot, &player->state[100]), nullptr);
    XQTYPEID_CLASS_INFO const* info = nullptr;
    for (auto* link = XQTypeId_FirstClass(); link != nullptr; link = link->Next)
        if (link->Info()->TypeId == PLAYER::TYPE_ID) info = link->Info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->RootCount, 5);
    delete player;
}

TEST(BaseClass, SecondaryPointerAnswersForTheCompleteObject) {
    GUARD_DOG g;
    LISTENER* listener = &g;
    uint32_t word = 0;
    EXPECT_EQ(listener->GetTypeId(&word), &word);
    EXPECT_EQ(word, GUARD_DOG::TYPE_ID);
    EXPECT_EQ(listener->GetSize(), sizeof(GUARD_DOG));
    EXPECT_EQ(listener->Cast(GUARD_DOG::TYPE_ID, listener), &g);
    EXPECT_TRUE(XQBaseClass_SameClass(listener, static_cast<DOG*>(&g)));
    DOG d;
    EXPECT_FALSE(XQBaseClass_SameClass(&d, listener));
}

TEST(BaseClass, DefaultsAnswerZeroAndDescribeNothing) {
    GUARD_DOG g;
    XQBASECLASS* p = static_cast<LISTENER*>(&g);
    uint32_t word = 5;
    EXPECT_EQ(p->GetNameHash(&word), &word);
    EXPECT_EQ(word, 0u);
    word = 5;
    EXPECT_EQ(*p->QueryWord0(&word), 0u);
    word = 5;
    EXPECT_EQ(*p->QueryWord1(&word), 0u);
    EXPECT_EQ(p->QueryPointer0(), nullptr);
    EXPECT_EQ(p->QueryPointer1(), nullptr);
    EXPECT_EQ(p->QueryZero0(), 0u);
    EXPECT_EQ(p->QueryZero1(), 0u);
    p->Describe(nullptr, 5);  // writes nothing, so needs no builder
}

// A reflected class answers the node registered under its qualified name; others null.
class CAT : public ANIMAL {
public:
    XQBASECLASS_DECLARE(CAT, "TEST_BC_CAT", XQ_REFLECTED, ANIMAL);
    int lives = 9;
};
class KITTEN : public CAT {
public:
    XQBASECLASS_DECLARE(KITTEN, "TEST_BC_KITTEN", XQ_UNREFLECTED, CAT);
};

XQREFLECTIONDATA::MEMBER kCatMembers[] = {XQReflect::Base("TT::ANIMAL", 0, 16),
                                          XQReflect::Member("lives", "int", 12, 4, XQREFLECTIONDATA::INT)};
XQREFLECTION_TYPE_REGISTRATION kCat =
    XQReflect::Type("TEST_BC_CAT\0lives\0", sizeof(CAT), alignof(CAT), XQReflect::C | XQReflect::P, kCatMembers);

TEST(BaseClass, ReflectionNodeOnlyForReflectedClasses) {
    XQReflection_RunRegistrations();
    XQREFLECTIONDATA* cat = kCat.Register();
    ASSERT_NE(cat, nullptr);
    XQBASECLASS plain;
    CAT tom;
    KITTEN kit;
    EXPECT_EQ(plain.GetReflectionNode(), nullptr);
    EXPECT_EQ(static_cast<XQBASECLASS&>(tom).GetReflectionNode(), cat);
    EXPECT_EQ(cat->TypeName(), CAT::TYPE_ID);
    EXPECT_EQ(cat->Size(), static_cast<XQBASECLASS&>(tom).GetSize());
    EXPECT_EQ(static_cast<ANIMAL&>(kit).GetReflectionNode(), nullptr);
}

TEST(BaseClass, DeleteFreesTheCompleteObjectOnlyWhenAsked) {
    int destroyed = 0;
    void* memory = XQHeap_AllocateDefault(sizeof(GUARD_DOG), 0, __LINE__, 0, 1);
    ASSERT_NE(memory, nullptr);
    XQBaseClass_Delete(static_cast<DOG*>(new (memory) GUARD_DOG(&destroyed)),
                       XQBASECLASS_DELETE_FREE | XQBASECLASS_DELETE_KEEP);
    EXPECT_EQ(destroyed, 1);
    // The memory was kept; deleting through the second part frees the block at the object's start.
    auto* again = new (memory) GUARD_DOG(&destroyed);
    XQBaseClass_Delete(static_cast<LISTENER*>(again), XQBASECLASS_DELETE_FREE);
    EXPECT_EQ(destroyed, 2);
    XQBaseClass_Delete(nullptr, XQBASECLASS_DELETE_FREE);
}

}  // namespace
