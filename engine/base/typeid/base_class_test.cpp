#include "engine/base/typeid/base_class.h"

#include <gtest/gtest.h>

#include <new>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection_tables.h"

namespace {

class ANIMAL : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x11111111u;
    XQBASECLASS_TYPE_OPERATIONS(ANIMAL, XQBASECLASS);
    int legs = 4;
};

class DOG : public ANIMAL {
public:
    static constexpr uint32_t TYPE_ID = 0x22222222u;
    explicit DOG(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~DOG() override {
        if (destroyed_) ++*destroyed_;
    }
    XQBASECLASS_TYPE_OPERATIONS(DOG, ANIMAL);
    int* destroyed_;
    double weight = 0;
};

TEST(BaseClass, TypeIdSizeAndCastFollowTheClassChain) {
    DOG dog;
    XQBASECLASS* root = &dog;
    EXPECT_EQ(root->TypeId(), DOG::TYPE_ID);
    EXPECT_EQ(root->GetObjectSize(), sizeof(DOG));
    EXPECT_EQ(XQTypeCast<DOG>(root), &dog);
    EXPECT_EQ(XQTypeCast<ANIMAL>(root), static_cast<ANIMAL*>(&dog));
    EXPECT_EQ(root->CastByTypeId(XQBASECLASS::TYPE_ID), root);
    EXPECT_EQ(root->CastByTypeId(0xDEADBEEFu), nullptr);

    ANIMAL animal;
    EXPECT_EQ(XQTypeCast<DOG>(static_cast<XQBASECLASS*>(&animal)), nullptr);
    EXPECT_EQ(XQTypeCast<ANIMAL>(static_cast<XQBASECLASS*>(nullptr)), nullptr);
    XQBASECLASS plain;
    EXPECT_EQ(plain.TypeId(), 0x0AC7B71Du);
}

// A registered class names its descriptor; a class that names none answers as its base.
class CAT : public ANIMAL {
public:
    static constexpr uint32_t TYPE_ID = 0x33333333u;
    XQBASECLASS_TYPE_OPERATIONS(CAT, ANIMAL, "TEST_BC_CAT");
    int lives = 9;
};
class KITTEN : public CAT {
public:
    static constexpr uint32_t TYPE_ID = 0x44444444u;
    XQBASECLASS_TYPE_OPERATIONS(KITTEN, CAT);
};

XQREFLECTIONDATA::MEMBER kCatMembers[] = {XQReflect::Base("XQBASECLASS", 0, 8),
                                          XQReflect::Member("legs", "int", 8, 4, XQREFLECTIONDATA::INT),
                                          XQReflect::Member("lives", "int", 12, 4, XQREFLECTIONDATA::INT)};
XQREFLECTION_TYPE_REGISTRATION kCat =
    XQReflect::Type("TEST_BC_CAT\0legs\0lives\0", sizeof(CAT), alignof(CAT), XQReflect::C | XQReflect::P, kCatMembers);

TEST(BaseClass, ReflectionQueryNamesTheMostDerivedRegisteredClass) {
    XQReflection_RunRegistrations();
    XQREFLECTIONDATA* cat = kCat.Register();
    ASSERT_NE(cat, nullptr);
    XQBASECLASS plain;
    DOG dog;
    CAT tom;
    KITTEN kit;
    EXPECT_EQ(plain.GetReflectionData(), nullptr);
    EXPECT_EQ(static_cast<XQBASECLASS&>(dog).GetReflectionData(), nullptr);
    EXPECT_EQ(static_cast<XQBASECLASS&>(tom).GetReflectionData(), cat);
    EXPECT_EQ(static_cast<ANIMAL&>(kit).GetReflectionData(), cat);
}

TEST(BaseClass, DeleteRunsDestructorAndFreesOnlyWhenAsked) {
    int destroyed = 0;
    void* memory = XQHeap_AllocateDefault(sizeof(DOG), 0, __LINE__, 0, 1);
    ASSERT_NE(memory, nullptr);
    XQBaseClass_Delete(new (memory) DOG(&destroyed), XQBASECLASS_DELETE_FREE | XQBASECLASS_DELETE_KEEP);
    EXPECT_EQ(destroyed, 1);
    // The memory was kept: it can hold a new object and then be freed.
    XQBaseClass_Delete(new (memory) DOG(&destroyed), XQBASECLASS_DELETE_FREE);
    EXPECT_EQ(destroyed, 2);
    XQBaseClass_Delete(nullptr, XQBASECLASS_DELETE_FREE);
}

}  // namespace
