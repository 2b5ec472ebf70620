#pragma once
// The constraint classes of the JSON-schema validator: one per keyword, each with its fixed
// type id; every class derives directly from XQSCHEMA::CONSTRAINT except CONST_CONSTRAINT, which
// derives from ENUM_CONSTRAINT.

#include "engine/base/json/json_schema.h"

namespace XQSCHEMA {

#define XQSCHEMA_CONSTRAINT_CLASS(Name, Id, Base) \
    static constexpr uint32_t TYPE_ID = Id;       \
    XQBASECLASS_TYPE_OPERATIONS(Name, Base);      \
    uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink) override;

#define XQSCHEMA_CONSTRAINT_FULL(Name, Id)                                                               \
    XQSCHEMA_CONSTRAINT_CLASS(Name, Id, CONSTRAINT)                                                      \
    uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) override; \
    CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const override;

// A keyword class of a family that shares its data (count limits, number limits, one sub-schema,
// a list of sub-schemas) and differs only in its type id and its own Parse and Validate.
#define XQSCHEMA_FAMILY_CLASS(Name, Id, Family) \
    class Name : public Family {                \
    public:                                     \
        XQSCHEMA_CONSTRAINT_FULL(Name, Id)      \
    };

class TYPE_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(TYPE_CONSTRAINT, 0x668430A8u)
    uint32_t kinds[8] = {};
    uint32_t count = 0;
};

class ENUM_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(ENUM_CONSTRAINT, 0x8341274Eu)
    ENUM_CONSTRAINT();
    ~ENUM_CONSTRAINT() override;
    XQJSON_VALUE values;
};

class CONST_CONSTRAINT : public ENUM_CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_CLASS(CONST_CONSTRAINT, 0xD90D9E72u, ENUM_CONSTRAINT)
};

class UNIQUE_ITEMS_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(UNIQUE_ITEMS_CONSTRAINT, 0x9DF8D2A3u)
    uint32_t flag = 0;
};

// Count limits: items (arrays), length (string bytes), properties (objects).
class COUNT_CONSTRAINT : public CONSTRAINT {
public:
    int32_t limit = 0;
};

XQSCHEMA_FAMILY_CLASS(MIN_ITEMS_CONSTRAINT, 0x8CA9004Fu, COUNT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MAX_ITEMS_CONSTRAINT, 0xA5D7FD57u, COUNT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MIN_LENGTH_CONSTRAINT, 0xE747C0E7u, COUNT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MAX_LENGTH_CONSTRAINT, 0xF402264Cu, COUNT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MIN_PROPERTIES_CONSTRAINT, 0xC224ACDAu, COUNT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MAX_PROPERTIES_CONSTRAINT, 0xFC916452u, COUNT_CONSTRAINT)

class LIMIT_CONSTRAINT : public CONSTRAINT {
public:
    double limit = 0;
};

XQSCHEMA_FAMILY_CLASS(MIN_CONSTRAINT, 0x252EB97Du, LIMIT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MAX_CONSTRAINT, 0x9C08220Cu, LIMIT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(EXCLUSIVE_MIN_CONSTRAINT, 0x119BAC8Au, LIMIT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(EXCLUSIVE_MAX_CONSTRAINT, 0xA8BD37FBu, LIMIT_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(MULTIPLE_OF_CONSTRAINT, 0x1DFFA08Du, LIMIT_CONSTRAINT)

class SUB_SCHEMA_CONSTRAINT : public CONSTRAINT {
public:
    SCHEMA* schema = nullptr;  // held by the schema cache
};

XQSCHEMA_FAMILY_CLASS(CONTAINS_CONSTRAINT, 0xDE2BB23Au, SUB_SCHEMA_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(ITEMS_SINGLE_CONSTRAINT, 0x6E22C520u, SUB_SCHEMA_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(NOT_CONSTRAINT, 0x1F8546E6u, SUB_SCHEMA_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(THEN_CONSTRAINT, 0x45835C75u, SUB_SCHEMA_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(ELSE_CONSTRAINT, 0xC4C64AC0u, SUB_SCHEMA_CONSTRAINT)

class ADDITIONAL_ITEMS_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(ADDITIONAL_ITEMS_CONSTRAINT, 0xFDE40A78u)
    SCHEMA* schema = nullptr;
    uint32_t allowed = 1;
};

class ADDITIONAL_PROPERTIES_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(ADDITIONAL_PROPERTIES_CONSTRAINT, 0xF0FE7E0Cu)
    uint32_t allowed = 1;
    SCHEMA* schema = nullptr;
};

class ITEMS_MULTI_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(ITEMS_MULTI_CONSTRAINT, 0xC01EC013u)
    ~ITEMS_MULTI_CONSTRAINT() override;
    SCHEMA* schemas[8] = {};
    uint32_t count = 0;
    ADDITIONAL_ITEMS_CONSTRAINT* additional = nullptr;
};

class PROPERTIES_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(PROPERTIES_CONSTRAINT, 0x71DE8B77u)
    ~PROPERTIES_CONSTRAINT() override;
    struct ENTRY {
        SCHEMA* schema;
        uint32_t nameHash;
        uint32_t nameHashNoCase;
    };
    ENTRY* entries = nullptr;
    uint32_t count = 0;
    ADDITIONAL_PROPERTIES_CONSTRAINT* additional = nullptr;
};

class REQUIRED_CONSTRAINT : public CONSTRAINT {
public:
    XQSCHEMA_CONSTRAINT_FULL(REQUIRED_CONSTRAINT, 0x0EFF8708u)
    ~REQUIRED_CONSTRAINT() override;
    struct ENTRY {
        uint32_t nameHash;
        uint32_t nameHashNoCase;
        char* name;  // kept to print the name in messages
    };
    ENTRY* entries = nullptr;
    uint32_t count = 0;
};

class LIST_CONSTRAINT : public CONSTRAINT {
public:
    SCHEMA* schemas[8] = {};
    uint32_t count = 0;
};

XQSCHEMA_FAMILY_CLASS(ALL_OF_CONSTRAINT, 0xB753DF38u, LIST_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(ANY_OF_CONSTRAINT, 0x4716DB9Fu, LIST_CONSTRAINT)
XQSCHEMA_FAMILY_CLASS(ONE_OF_CONSTRAINT, 0x07A515A2u, LIST_CONSTRAINT)

class IF_CONSTRAINT : public SUB_SCHEMA_CONSTRAINT {
public:
    static constexpr uint32_t TYPE_ID = 0xEE882FA2u;
    XQBASECLASS_TYPE_OPERATIONS(IF_CONSTRAINT, CONSTRAINT);
    ~IF_CONSTRAINT() override;
    uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink) override;
    uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) override;
    CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const override;
    THEN_CONSTRAINT* thenConstraint = nullptr;
    ELSE_CONSTRAINT* elseConstraint = nullptr;
};

}  // namespace XQSCHEMA
