#pragma once
// JSON Schema (draft-7 keyword set) validation. A schema is found by name through a resolver,
// compiled once into a list of constraint objects and kept in a process-wide cache together
// with the documents it was loaded from; "$ref" references and JSON pointers are resolved
// between documents. Failures reach the caller's error sink as "ERROR in <location>: <message>"
// lines with fixed texts; each has a 32-bit result code.

#include <cstdint>

#include "engine/base/json/json_value.h"
#include "engine/base/typeid/base_class.h"

class XQTEXT_SINK;

namespace XQSCHEMA {

class SCHEMA;

// Document kinds (the names printed in messages).
enum DOCUMENT_KIND : uint32_t {
    KIND_NULL = 0,
    KIND_INT,
    KIND_FLOAT,
    KIND_STRING,
    KIND_STRING_CRC,
    KIND_BOOLEAN,
    KIND_OBJECT,
    KIND_ARRAY
};
extern const char* const DOCUMENT_KIND_NAMES[8];

// The document being validated, seen as a cursor over a tree.
class DOCUMENT {
public:
    struct POSITION {
        const void* node;
        uint64_t extra;
    };
    virtual uint32_t* KeyHash(uint32_t* out) = 0;
    virtual uint32_t Kind() = 0;
    virtual uint32_t* StringHash(uint32_t* out) = 0;
    virtual double Number() = 0;
    virtual const char* Text() = 0;
    virtual bool Boolean() = 0;
    virtual uint32_t* KeyHashNoCase(uint32_t* out) = 0;
    virtual uint32_t ChildCount() = 0;
    virtual bool EnterChild(uint32_t index) = 0;
    virtual void Save(POSITION* position) = 0;
    virtual void Restore(const POSITION* position) = 0;

protected:
    ~DOCUMENT() = default;
};

// DOCUMENT over an XQJSON_VALUE tree.
class JSON_DOCUMENT : public DOCUMENT {
public:
    explicit JSON_DOCUMENT(const XQJSON_VALUE* root) : m_node(root) {}
    virtual ~JSON_DOCUMENT() = default;
    uint32_t* KeyHash(uint32_t* out) override;
    uint32_t Kind() override;
    uint32_t* StringHash(uint32_t* out) override;
    double Number() override;
    const char* Text() override;
    bool Boolean() override;
    uint32_t* KeyHashNoCase(uint32_t* out) override;
    uint32_t ChildCount() override;
    bool EnterChild(uint32_t index) override;
    void Save(POSITION* position) override { position->node = m_node; }
    void Restore(const POSITION* position) override { m_node = static_cast<const XQJSON_VALUE*>(position->node); }

private:
    const XQJSON_VALUE* m_node;
};

// Turns a document name into JSON text.
class RESOLVER : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x7E2D9A41u;
    XQBASECLASS_TYPE_OPERATIONS(RESOLVER, XQBASECLASS);
    // Loads the named document as text into `text`; writes and returns a result code.
    virtual uint32_t LoadText(uint32_t* result, const char* name, XQHEAPINTERFACE* heap, XQTEXT_SINK* text) = 0;
    // The parsed document of that name from the document cache, loading and caching it first.
    uint32_t GetDocument(uint32_t* result, const char* name, XQHEAPINTERFACE* heap, const XQJSON_VALUE** out);
};

// Loads schema documents as files: the folder prefix followed by the name ("{0}{1}").
class FILE_RESOLVER : public RESOLVER {
public:
    static constexpr uint32_t TYPE_ID = 0x4C0B8F12u;
    XQBASECLASS_TYPE_OPERATIONS(FILE_RESOLVER, RESOLVER);
    // The telemetry schemas live in "DEBUG:metrics_schemas/".
    explicit FILE_RESOLVER(const char* folderPrefix = "DEBUG:metrics_schemas/") : prefix(folderPrefix) {}
    uint32_t LoadText(uint32_t* result, const char* name, XQHEAPINTERFACE* heap, XQTEXT_SINK* text) override;
    const char* prefix;
};

// Path of the keyword being compiled: at most five components.
struct PATH {
    char* components[5] = {};
    XQHEAPINTERFACE* heap = nullptr;
    uint32_t count = 0;
    uint32_t Push(const char* text);
    void Pop();
    void Write(XQTEXT_SINK* stream) const;
    void Clear();
};

class CONSTRAINT : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x172FFD01u;
    XQBASECLASS_TYPE_OPERATIONS(CONSTRAINT, XQBASECLASS);
    CONSTRAINT();
    ~CONSTRAINT() override;
    CONSTRAINT(const CONSTRAINT&) = delete;
    CONSTRAINT& operator=(const CONSTRAINT&) = delete;

    virtual uint32_t Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* schema, XQTEXT_SINK* sink);
    virtual uint32_t Validate(uint32_t* result, DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink);
    virtual CONSTRAINT* Clone(XQHEAPINTERFACE* heap) const;
    // Writes "ERROR in <location>: " and the message with {0}/{1} replaced, then a line feed.
    void Report(XQTEXT_SINK* sink, const char* message, const char* argument0 = nullptr,
                const char* argument1 = nullptr) const;
    // Reports and returns the message's code.
    uint32_t Fail(XQTEXT_SINK* sink, const char* message, const char* argument0 = nullptr,
                  const char* argument1 = nullptr) const;

    void Link(CONSTRAINT* head);
    void Unlink();
    bool SetLocation(XQHEAPINTERFACE* heap, const char* text);

    char* location = nullptr;
    CONSTRAINT* previous;
    CONSTRAINT* next;
    XQHEAPINTERFACE* heap = nullptr;

protected:
    // Copies the location into a clone.
    template <class T>
    T* NewClone(XQHEAPINTERFACE* heap) const;
};

class SCHEMA {
public:
    SCHEMA();
    ~SCHEMA();
    SCHEMA(const SCHEMA&) = delete;
    SCHEMA& operator=(const SCHEMA&) = delete;

    uint32_t Compile(uint32_t* result, SCHEMA** out, const char* const* uris, uint32_t uriCount,
                     const XQJSON_VALUE* node, XQTEXT_SINK* sink);
    uint32_t CompileAt(uint32_t* result, SCHEMA** out, const XQJSON_VALUE* node, XQTEXT_SINK* sink);
    uint32_t ParseField(uint32_t* result, const XQJSON_VALUE* member, const XQJSON_VALUE* schemaNode,
                        XQTEXT_SINK* sink);
    uint32_t ResolveJSONReference(uint32_t* result, const char* reference, const XQJSON_VALUE** out,
                                  XQTEXT_SINK* documentUri, XQTEXT_SINK* sink);
    uint32_t ResolveJSONPointer(uint32_t* result, const XQJSON_VALUE* root, const char* pointer,
                                const XQJSON_VALUE** out, XQTEXT_SINK* sink);
    void WriteLocation(XQTEXT_SINK* stream) const;
    void Report(XQTEXT_SINK* sink, const char* message, const char* argument0 = nullptr,
                const char* argument1 = nullptr) const;
    // Runs every constraint on the document's current position; the first failure's code.
    uint32_t ValidateAll(DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink);
    void CopyFrom(const SCHEMA* other);
    void Destroy();
    bool SetBaseUri(const char* text);
    bool HasConstraints() const { return head.next != &head; }

    XQHEAPINTERFACE* heap = nullptr;
    CONSTRAINT head;
    char* baseUri = nullptr;
    uint32_t idHash = 0;
    uint32_t titleHash = 0;
    RESOLVER* resolver = nullptr;
    PATH path;
};

// Result codes of loading and references.
inline constexpr uint32_t NO_CACHE = 0x8F763374u;
inline constexpr uint32_t CACHE_ENTRY_FAILED = 0x23E321AFu;
inline constexpr uint32_t DOCUMENT_DID_NOT_PARSE = 0x5D9BCF33u;
inline constexpr uint32_t REFERENCE_FAILED = 0x3046F486u;
inline constexpr uint32_t PATH_FULL = 0xB0EE929Cu;
inline constexpr uint32_t EMPTY_REFERENCE = 0x8E9448ABu;
inline constexpr uint32_t NO_CURRENT_DOCUMENT = 0x947D5A83u;
inline constexpr uint32_t OUT_OF_STACK_MEMORY = 0xC39680CFu;
inline constexpr uint32_t UNRESOLVED_REFERENCE = 0xAC9ACAC7u;
inline constexpr uint32_t MALFORMED_POINTER = 0xACFA3B66u;
inline constexpr uint32_t BAD_ARRAY_INDEX = 0xAA7B1917u;
inline constexpr uint32_t ARRAY_INDEX_OUT_OF_RANGE = 0xDA3D9E2Du;
inline constexpr uint32_t UNRESOLVED_POINTER = 0xDE2C78B7u;
inline constexpr uint32_t UNRECOGNIZED_KEYWORD = 0x309E7522u;
inline constexpr uint32_t PARSE_OUT_OF_MEMORY = 0x8F763374u;
inline constexpr uint32_t PROPERTY_NOT_FOUND = 0x2A0F902Du;

// Flags of XQSchema_Validate.
inline constexpr uint32_t FLAG_IGNORE_CASE = 1;

// Empties both caches (tools and tests; the running game keeps them for the whole run).
void ResetCaches();
// Number of documents loaded through resolvers so far (diagnostics and tests).
uint64_t LoadCount();

}  // namespace XQSCHEMA

uint32_t XQSchema_Validate(const char* schemaName, XQSCHEMA::DOCUMENT* document, uint32_t flags, XQHEAPINTERFACE* heap,
                           XQSCHEMA::RESOLVER* resolver, XQTEXT_SINK* sink);
