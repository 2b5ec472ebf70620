#pragma once
// The member walk that the serialiser's binary writer and reader share, so that both visit the
// same members in the same order and agree bit for bit on what each element takes: which members
// of an object are visited (the writing rule's skips; a union type only its first member), which
// alternative a union member's selector chooses, how an element is told apart (an embedded object,
// an enumeration value, a scalar of how many bits, or nothing), and where array levels end in
// pointer slots. The writer and the reader supply the steps that move bits, and each its own
// bounds for an array level.

#include <cstdint>

#include "engine/base/reflection/serialize_internal.h"

namespace xqserialize {

// VISITOR supplies:
//   void Error(uint32_t code);                              records an error of the operation
//   bool Stopped();                                         ends every loop (a reader past its stream)
//   void NonConstructable();                                an object whose type lacks Constructable
//   void OnElement();                                       before each element
//   void EnumValue(XQREFLECTIONDATA* type, MEMBER* m, uint8_t* address);
//   void Scalar(MEMBER* m, uint8_t* address, uint32_t bits);  1 to 128 bits
//   void ArrayLevel(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level);  level < Dimensions;
//        visits its elements through Next()
//   void Pointer(MEMBER* m, uint8_t* slot, int level);
template <class VISITOR>
struct XQSERIALIZE_MEMBER_WALK {
    using R = XQREFLECTIONDATA;
    using MEMBER = XQREFLECTIONDATA::MEMBER;

    VISITOR* v;

    void Object(R* type, uint8_t* object) {
        if (type == nullptr) {
            v->Error(XQSERIALIZE::TYPE_NOT_FOUND);
            return;
        }
        if (type->IsEnum()) {
            v->EnumValue(type, nullptr, object);
            return;
        }
        if (!type->Header->Constructable) v->NonConstructable();
        int last = LastWritableMember(type);
        if (type->IsUnion() && last > 0) last = 0;
        for (int i = 0; i <= last && !v->Stopped(); ++i) {
            MEMBER* m = &type->Members[i];
            Member(m, static_cast<uint8_t*>(m->AddressIn(object)));
        }
    }

    void Member(MEMBER* m, uint8_t* address) {
        if (Skipped(m)) return;
        if (m->DataType == R::UNION && m->Indirections == 0 && m->Dimensions == 0) {
            R* u = m->ResolveType();
            if (u == nullptr || u->MemberCount == 0) {
                v->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                return;
            }
            int alternative = m->TypeSelector ? m->GetSelectedAlternative(address) : 0;
            if (alternative < 0 || alternative >= u->MemberCount) {
                v->Error(XQSERIALIZE::MISSING_MEMBER);
                alternative = 0;
            }
            MEMBER* chosen = &u->Members[alternative];
            Member(chosen, address + chosen->Offset);
            return;
        }
        if (m->Dimensions + m->Indirections == 0) {
            Element(m, address);
            return;
        }
        Level(m, address, address, 0);
    }

    // An array level, or past the dimensions a pointer slot.
    void Level(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level) {
        if (level >= m->Dimensions) {
            v->Pointer(m, address, level);
            return;
        }
        v->ArrayLevel(m, memberAddress, address, level);
    }

    // Whether an element of `level` is itself an element (rather than a further level).
    static bool IsInnermost(const MEMBER* m, int level) { return level + 1 == m->Dimensions && m->Indirections == 0; }

    // One element of array level `level`: the next level, or the element itself.
    void Next(MEMBER* m, uint8_t* memberAddress, uint8_t* element, int level) {
        if (IsInnermost(m, level))
            Element(m, element);
        else
            Level(m, memberAddress, element, level + 1);
    }

    void Element(MEMBER* m, uint8_t* address) {
        v->OnElement();
        switch (m->DataType) {
            case R::STRUCT:
            case R::UNION:
                Object(m->ResolveType(), address);
                return;
            case R::ENUM: {
                R* e = m->ResolveType();
                if (e == nullptr) {
                    v->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                    return;
                }
                v->EnumValue(e, m, address);
                return;
            }
            case R::FLOAT:
            case R::INT:
            case R::BOOL:
            case R::CHAR:
                break;
            default:
                return;
        }
        // Full-width scalars travel at their size (a boolean as one bit), others at their bit size.
        uint32_t bits;
        if (IsFullWidthScalar(m))
            bits = m->DataType == R::BOOL ? 1 : m->ElementSize * 8;
        else
            bits = m->BitSize ? m->BitSize : m->ElementSize * 8;
        if (bits > 128) bits = 128;
        v->Scalar(m, address, bits);
    }
};

}  // namespace xqserialize
