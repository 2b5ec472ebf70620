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

#define XQSCHEMA_COUNT_CLASS(Name, Id)                                                                           \
    class Name : public COUNT_CONSTRAINT {                                                                       \
    public:                                                                                                      \
        static constexpr uint32_t TYPE_ID = Id;                                                                  \
        XQBASECLASS_TYPE_OPERATIONS(Name, CONSTRAINT);                                                           \
        uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink) override; \
        uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) override;     \
        CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const override;                                                 \
    };

XQSCHEMA_COUNT_CLASS(MIN_ITEMS_CONSTRAINT, 0x8CA9004Fu)
XQSCHEMA_COUNT_CLASS(MAX_ITEMS_CONSTRAINT, 0xA5D7FD57u)
XQSCHEMA_COUNT_CLASS(MIN_LENGTH_CONSTRAINT, 0xE747C0E7u)
XQSCHEMA_COUNT_CLASS(MAX_LENGTH_CONSTRAINT, 0xF402264Cu)
XQSCHEMA_COUNT_CLASS(MIN_PROPERTIES_CONSTRAINT, 0xC224ACDAu)
XQSCHEMA_COUNT_CLASS(MAX_PROPERTIES_CONSTRAINT, 0xFC916452u)

class LIMIT_CONSTRAINT : public CONSTRAINT {
public:
    double limit = 0;
};

#define XQSCHEMA_LIMIT_CLASS(Name, Id)                                                                           \
    class Name : public LIMIT_CONSTRAINT {                                                                       \
    public:                                                                                                      \
        static constexpr uint32_t TYPE_ID = Id;                                                                  \
        XQBASECLASS_TYPE_OPERATIONS(Name, CONSTRAINT);                                                           \
        uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink) override; \
        uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) override;     \
        CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const override;                                                 \
    };

XQSCHEMA_LIMIT_CLASS(MIN_CONSTRAINT, 0x252EB97Du)
XQSCHEMA_LIMIT_CLASS(MAX_CONSTRAINT, 0x9C08220Cu)
XQSCHEMA_LIMIT_CLASS(EXCLUSIVE_MIN_CONSTRAINT, 0x119BAC8Au)
XQSCHEMA_LIMIT_CLASS(EXCLUSIVE_MAX_CONSTRAINT, 0xA8BD37FBu)
XQSCHEMA_LIMIT_CLASS(MULTIPLE_OF_CONSTRAINT, 0x1DFFA08Du)

class SUB_SCHEMA_CONSTRAINT : public CONSTRAINT {
public:
    SCHEMA* schema = nullptr;  // held by the schema cache
};

#define XQSCHEMA_SUB_CLASS(Name, Id)                                                                             \
    class Name : public SUB_SCHEMA_CONSTRAINT {                                                                  \
    public:                                                                                                      \
        static constexpr uint32_t TYPE_ID = Id;                                                                  \
        XQBASECLASS_TYPE_OPERATIONS(Name, CONSTRAINT);                                                           \
        uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink) override; \
        uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) override;     \
        CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const override;                                                 \
    };

XQSCHEMA_SUB_CLASS(CONTAINS_CONSTRAINT, 0xDE2BB23Au)
XQSCHEMA_SUB_CLASS(ITEMS_SINGLE_CONSTRAINT, 0x6E22C520u)
XQSCHEMA_SUB_CLASS(NOT_CONSTRAINT, 0x1F8546E6u)
XQSCHEMA_SUB_CLASS(THEN_CONSTRAINT, 0x45835C75u)
XQSCHEMA_SUB_CLASS(ELSE_CONSTRAINT, 0xC4C64AC0u)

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

#define XQSCHEMA_LIST_CLASS(Name, Id)                                                                            \
    class Name : public LIST_CONSTRAINT {                                                                        \
    public:                                                                                                      \
        static constexpr uint32_t TYPE_ID = Id;                                                                  \
        XQBASECLASS_TYPE_OPERATIONS(Name, CONSTRAINT);                                                           \
        uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink) override; \
        uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) override;     \
        CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const override;                                                 \
    };

XQSCHEMA_LIST_CLASS(ALL_OF_CONSTRAINT, 0xB753DF38u)
XQSCHEMA_LIST_CLASS(ANY_OF_CONSTRAINT, 0x4716DB9Fu)
XQSCHEMA_LIST_CLASS(ONE_OF_CONSTRAINT, 0x07A515A2u)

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
