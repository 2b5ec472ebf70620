#include "engine/base/json/json_schema.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_internal.h"
#include "engine/base/json/json_schema_constraints.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/support/text_sink.h"

namespace XQSCHEMA {

const char* const DOCUMENT_KIND_NAMES[8] = {"NULL",       "INT",     "FLOAT",  "STRING",
                                            "STRING_CRC", "BOOLEAN", "OBJECT", "ARRAY"};

namespace {

using CONSTRAINTS =
    XQINTRUSIVE_LIST<XQSCHEMA::CONSTRAINT, &XQSCHEMA::CONSTRAINT::previous, &XQSCHEMA::CONSTRAINT::next>;

constexpr uint32_t kFileHash = 0x5C4E3A77u;
constexpr uint32_t kMaxUris = 32;
constexpr int kMaxCompileDepth = 48;
thread_local int t_compileDepth = 0;
uint64_t g_loads = 0;

XQHEAPINTERFACE* HeapOr(XQHEAPINTERFACE* heap) { return heap ? heap : get_global_heap(); }

char* Duplicate(XQHEAPINTERFACE* heap, const char* text) {
    return text ? XQJson_CopyText(heap, text, std::strlen(text)) : nullptr;
}

template <class T, class... ARGS>
T* New(XQHEAPINTERFACE* heap, ARGS... args) {
    void* block = XQHeap_Allocate(HeapOr(heap), sizeof(T), 16, 0, kFileHash, __LINE__, 0);
    return block ? new (block) T(args...) : nullptr;
}

template <class T>
void Delete(T* object) {
    if (object == nullptr) return;
    object->~T();
    XQHeap_FreeEx(object, kFileHash, __LINE__);
}

// The code of a message: the CRC-32 of its text up to the first blank or up to a ":{" argument.
uint32_t CodeOf(const char* message) {
    int32_t n = 0;
    while (message[n] && message[n] != ' ' && !(message[n] == ':' && message[n + 1] == '{')) ++n;
    return XQHash_String8(message, n);
}

// Writes a message with {0} and {1} replaced by the arguments.
void WriteMessage(XQTEXT_SINK* sink, const char* message, const char* a0, const char* a1) {
    for (const char* p = message; *p; ++p) {
        if (p[0] == '{' && (p[1] == '0' || p[1] == '1') && p[2] == '}') {
            const char* a = p[1] == '0' ? a0 : a1;
            sink->WriteText(a ? a : "");
            p += 2;
            continue;
        }
        sink->WriteChar(*p);
    }
}

const char* NodeKindName(const XQJSON_VALUE* v) { return XQJSON_KIND_NAMES[v->Kind()]; }

// ---------------------------------------------------------------------------------------------
// Caches: chained hash tables that live for the rest of the run.

template <class VALUE>
struct CACHE {
    struct ENTRY {
        uint32_t key;
        ENTRY* next;
        VALUE value;
    };
    static constexpr uint32_t kBuckets = 256;
    ENTRY* buckets[kBuckets] = {};
    uint64_t count = 0;

    VALUE* Find(uint32_t key) {
        for (ENTRY* e = buckets[key % kBuckets]; e != nullptr; e = e->next)
            if (e->key == key) return &e->value;
        return nullptr;
    }
    ENTRY* Add(uint32_t key) {
        void* block = XQHeap_Allocate(get_global_heap(), sizeof(ENTRY), 16, 0, kFileHash, __LINE__, 0);
        if (block == nullptr) return nullptr;
        ENTRY* e = new (block) ENTRY{key, buckets[key % kBuckets], {}};
        buckets[key % kBuckets] = e;
        ++count;
        return e;
    }
    void Reset() {
        for (ENTRY*& head : buckets) {
            while (head) {
                ENTRY* n = head->next;
                head->~ENTRY();
                XQHeap_FreeEx(head, kFileHash, __LINE__);
                head = n;
            }
        }
        count = 0;
    }
};

struct CACHED_DOCUMENT {
    XQJSON_VALUE value;
    CACHED_DOCUMENT() { value.InitEmpty(nullptr); }
    ~CACHED_DOCUMENT() { value.Free(false); }
};

CACHE<SCHEMA>& SchemaCache() {
    static CACHE<SCHEMA> cache;
    return cache;
}
CACHE<CACHED_DOCUMENT>& DocumentCache() {
    static CACHE<CACHED_DOCUMENT> cache;
    return cache;
}

uint32_t UriKey(const char* uri) { return XQCrc32_Compute(uri, std::strlen(uri) + 1); }

// A reference relative to its document ("#/...") is cached under the document's name followed
// by the reference, so equal pointers in different documents stay apart.
void CacheName(XQTEXT_BUFFER* out, const char* baseUri, const char* uri) {
    if (uri[0] == '#' && baseUri != nullptr) {
        const char* hash = std::strchr(baseUri, '#');
        out->Write(baseUri, hash ? static_cast<uint64_t>(hash - baseUri) : std::strlen(baseUri));
    }
    out->WriteText(uri);
}

SCHEMA* FindSchema(const char* baseUri, const char* uri) {
    XQTEXT_BUFFER name;
    CacheName(&name, baseUri, uri);
    return SchemaCache().Find(UriKey(name.Text()));
}

// ---------------------------------------------------------------------------------------------
// Value equality and hashing of enum, const and uniqueItems

uint32_t MapKind(const XQJSON_VALUE* v) {
    switch (v->Kind()) {
        case XQJSON_NONE:
            return KIND_NULL;
        case XQJSON_OBJECT:
            return KIND_OBJECT;
        case XQJSON_ARRAY:
            return KIND_ARRAY;
        case XQJSON_STRING:
        case XQJSON_STRING_CRC:
            return KIND_STRING;
        case XQJSON_FLOAT:
            return KIND_FLOAT;
        case XQJSON_INT:
            return KIND_INT;
        default:
            return KIND_BOOLEAN;
    }
}

bool ValuesEqual(DOCUMENT* d, const XQJSON_VALUE* v) {
    uint32_t kind = d->Kind();
    if (kind == KIND_STRING_CRC) kind = KIND_STRING;
    if (kind != MapKind(v)) return false;
    switch (kind) {
        case KIND_INT:
        case KIND_FLOAT: {
            double a = d->Number(), b = v->AsDouble(0);
            return !(a < b || a > b);
        }
        case KIND_STRING: {
            uint32_t h = 0;
            d->StringHash(&h);
            return h == v->AsStringCrc();
        }
        case KIND_BOOLEAN:
            return (d->Boolean() ? 1 : 0) == (v->AsBool(false) ? 1 : 0);
        case KIND_NULL:
            return true;
        case KIND_OBJECT: {
            uint32_t n = d->ChildCount();
            for (uint32_t i = 0; i < n; ++i) {
                DOCUMENT::POSITION saved;
                d->Save(&saved);
                bool found = false;
                if (d->EnterChild(i)) {
                    for (uint32_t j = 0; j < v->Count() && !found; ++j) found = ValuesEqual(d, v->Child(j));
                }
                d->Restore(&saved);
                if (!found) return false;
            }
            return true;
        }
        case KIND_ARRAY: {
            uint32_t n = d->ChildCount();
            if (n != v->Count()) return false;
            for (uint32_t i = 0; i < n; ++i) {
                DOCUMENT::POSITION saved;
                d->Save(&saved);
                bool equal = d->EnterChild(i) && ValuesEqual(d, v->Child(i));
                d->Restore(&saved);
                if (!equal) return false;
            }
            return true;
        }
        default:
            return false;
    }
}

uint32_t HashValue(DOCUMENT* d) {
    uint32_t reg = 0xFFFFFFFFu;
    switch (d->Kind()) {
        case KIND_NULL:
            return 0;
        case KIND_INT:
        case KIND_FLOAT: {
            double v = d->Number();
            XQCrc32_Update(&reg, &v, 8);
            break;
        }
        case KIND_STRING:
        case KIND_STRING_CRC: {
            uint32_t h = 0;
            d->StringHash(&h);
            XQCrc32_Update(&reg, &h, 4);
            break;
        }
        case KIND_BOOLEAN: {
            uint32_t b = d->Boolean() ? 1 : 0;
            XQCrc32_Update(&reg, &b, 4);
            break;
        }
        default: {
            uint32_t n = d->ChildCount();
            for (uint32_t i = 0; i < n; ++i) {
                DOCUMENT::POSITION saved;
                d->Save(&saved);
                uint32_t h = d->EnterChild(i) ? HashValue(d) : 0;
                d->Restore(&saved);
                XQCrc32_Update(&reg, &h, 4);
            }
            break;
        }
    }
    return ~reg;
}

// Runs a sub-schema on child i of the current position.
uint32_t ValidateChild(SCHEMA* schema, DOCUMENT* d, uint32_t index, uint32_t flags, XQTEXT_SINK* sink) {
    DOCUMENT::POSITION saved;
    d->Save(&saved);
    uint32_t r = d->EnterChild(index) ? schema->ValidateAll(d, flags, sink) : XQJSON_SUCCESS;
    d->Restore(&saved);
    return r;
}

}  // namespace

void ResetCaches() {
    SchemaCache().Reset();
    DocumentCache().Reset();
}

uint64_t LoadCount() { return g_loads; }

// ---------------------------------------------------------------------------------------------
// Documents over JSON values

uint32_t* JSON_DOCUMENT::KeyHash(uint32_t* out) {
    *out = m_node->keyHash;
    return out;
}
uint32_t JSON_DOCUMENT::Kind() {
    return MapKind(m_node) == KIND_STRING && m_node->Kind() == XQJSON_STRING_CRC ? KIND_STRING_CRC : MapKind(m_node);
}
uint32_t* JSON_DOCUMENT::StringHash(uint32_t* out) {
    *out = m_node->AsStringCrc();
    return out;
}
double JSON_DOCUMENT::Number() { return m_node->AsDouble(0); }
const char* JSON_DOCUMENT::Text() { return m_node->String(); }
bool JSON_DOCUMENT::Boolean() { return m_node->AsBool(false); }
uint32_t* JSON_DOCUMENT::KeyHashNoCase(uint32_t* out) {
    *out = m_node->key ? XQHash_StringNoCase8(m_node->key) : m_node->keyHash;
    return out;
}
uint32_t JSON_DOCUMENT::ChildCount() {
    return (m_node->Kind() == XQJSON_OBJECT || m_node->Kind() == XQJSON_ARRAY) ? m_node->Count() : 0;
}
bool JSON_DOCUMENT::EnterChild(uint32_t index) {
    if (index >= ChildCount()) return false;
    m_node = m_node->Child(index);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Resolver

uint32_t RESOLVER::GetDocument(uint32_t* result, const char* name, XQHEAPINTERFACE* heap, const XQJSON_VALUE** out) {
    *out = nullptr;
    uint32_t key = XQHash_String8(name);
    if (CACHED_DOCUMENT* cached = DocumentCache().Find(key)) {
        *out = &cached->value;
        return *result = XQJSON_SUCCESS;
    }
    XQTEXT_BUFFER text(heap);
    ++g_loads;
    if (LoadText(result, name, heap, &text) != XQJSON_SUCCESS) return *result;
    XQJSON_VALUE parsed;
    parsed.InitEmpty(heap);
    parsed.Parse(text.Text(), true, false);
    if (parsed.IsEmpty()) {
        parsed.Free(false);
        return *result = DOCUMENT_DID_NOT_PARSE;
    }
    auto* entry = DocumentCache().Add(key);
    if (entry == nullptr) {
        parsed.Free(false);
        return *result = CACHE_ENTRY_FAILED;
    }
    entry->value.value.CopyFrom(&parsed);
    parsed.Free(false);
    *out = &entry->value.value;
    return *result = XQJSON_SUCCESS;
}

uint32_t FILE_RESOLVER::LoadText(uint32_t* result, const char* name, XQHEAPINTERFACE* heap, XQTEXT_SINK* text) {
    XQTEXT_BUFFER path(heap);
    path.WriteText(prefix ? prefix : "");
    path.WriteText(name ? name : "");
    if (path.Failed()) return *result = XQJSON_OUT_OF_MEMORY;
    XQFILE_DATA data;
    uint32_t code = XQJSON_SUCCESS;
    XQFILE::LoadByPath(&code, &data, path.Text(), heap, 0, -1);
    if (code == XQJSON_SUCCESS && data.Data != nullptr) text->Write(data.Data, data.Size);
    if (data.Data != nullptr) XQHeap_Free(data.Data);
    return *result = code;
}

// ---------------------------------------------------------------------------------------------
// Path

uint32_t PATH::Push(const char* text) {
    if (count >= 5) return PATH_FULL;
    components[count] = Duplicate(heap, text ? text : "");
    if (components[count] == nullptr) return XQJSON_OUT_OF_MEMORY;
    ++count;
    return XQJSON_SUCCESS;
}
void PATH::Pop() {
    if (count == 0) return;
    XQJson_FreeText(components[--count]);
    components[count] = nullptr;
}
void PATH::Write(XQTEXT_SINK* stream) const {
    for (uint32_t i = 0; i < count; ++i) {
        stream->WriteChar('/');
        stream->WriteText(components[i]);
    }
}
void PATH::Clear() {
    while (count) Pop();
}

// ---------------------------------------------------------------------------------------------
// Constraint base

CONSTRAINT::CONSTRAINT() : previous(this), next(this) {}
CONSTRAINT::~CONSTRAINT() {
    Unlink();
    XQJson_FreeText(location);
}
uint32_t CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE*, SCHEMA*, XQTEXT_SINK*) {
    return *result = XQJSON_SUCCESS;
}
uint32_t CONSTRAINT::Validate(uint32_t* result, DOCUMENT*, uint32_t, XQTEXT_SINK*) { return *result = XQJSON_SUCCESS; }
CONSTRAINT* CONSTRAINT::Clone(XQHEAPINTERFACE*) const { return nullptr; }

void CONSTRAINT::Report(XQTEXT_SINK* sink, const char* message, const char* a0, const char* a1) const {
    if (sink == nullptr) return;
    sink->WriteText("ERROR in ");
    sink->WriteText(location ? location : "");
    sink->WriteText(": ");
    WriteMessage(sink, message, a0, a1);
    sink->WriteChar('\n');
}

uint32_t CONSTRAINT::Fail(XQTEXT_SINK* sink, const char* message, const char* a0, const char* a1) const {
    Report(sink, message, a0, a1);
    return CodeOf(message);
}

void CONSTRAINT::Link(CONSTRAINT* listHead) { CONSTRAINTS::PushBack(listHead, this); }
void CONSTRAINT::Unlink() { CONSTRAINTS::Unlink(this); }
bool CONSTRAINT::SetLocation(XQHEAPINTERFACE* h, const char* text) {
    heap = h;
    XQJson_FreeText(location);
    location = Duplicate(h, text);
    return location != nullptr;
}

template <class T>
T* CONSTRAINT::NewClone(XQHEAPINTERFACE* h) const {
    T* copy = New<T>(h);
    if (copy != nullptr) copy->SetLocation(h, location);
    return copy;
}

// ---------------------------------------------------------------------------------------------
// Schema

SCHEMA::SCHEMA() = default;
SCHEMA::~SCHEMA() { Destroy(); }

bool SCHEMA::SetBaseUri(const char* text) {
    XQJson_FreeText(baseUri);
    baseUri = Duplicate(heap, text);
    return baseUri != nullptr || text == nullptr;
}

void SCHEMA::Destroy() {
    XQJson_FreeText(baseUri);
    baseUri = nullptr;
    while (head.next != &head) {
        CONSTRAINT* c = head.next;
        c->~CONSTRAINT();  // unlinks
        XQHeap_FreeEx(c, kFileHash, __LINE__);
    }
    path.Clear();
}

void SCHEMA::CopyFrom(const SCHEMA* other) {
    Destroy();
    heap = other->heap;
    path.heap = heap;
    idHash = other->idHash;
    titleHash = other->titleHash;
    resolver = other->resolver;
    SetBaseUri(other->baseUri);
    for (CONSTRAINT* c = other->head.next; c != &other->head; c = c->next) {
        CONSTRAINT* copy = c->Clone(heap);
        if (copy) copy->Link(&head);
    }
}

void SCHEMA::WriteLocation(XQTEXT_SINK* stream) const {
    stream->WriteText(baseUri ? baseUri : "");
    if (baseUri == nullptr || std::strchr(baseUri, '#') == nullptr) stream->WriteChar('#');
    path.Write(stream);
}

void SCHEMA::Report(XQTEXT_SINK* sink, const char* message, const char* a0, const char* a1) const {
    if (sink == nullptr) return;
    sink->WriteText("ERROR in ");
    WriteLocation(sink);
    sink->WriteText(": ");
    WriteMessage(sink, message, a0, a1);
    sink->WriteChar('\n');
}

uint32_t SCHEMA::ValidateAll(DOCUMENT* document, uint32_t flags, XQTEXT_SINK* sink) {
    for (CONSTRAINT* c = head.next; c != &head; c = c->next) {
        uint32_t r;
        if (c->Validate(&r, document, flags, sink) != XQJSON_SUCCESS) return r;
    }
    return XQJSON_SUCCESS;
}

uint32_t SCHEMA::ResolveJSONPointer(uint32_t* result, const XQJSON_VALUE* root, const char* pointer,
                                    const XQJSON_VALUE** out, XQTEXT_SINK* sink) {
    *out = nullptr;
    const XQJSON_VALUE* node = root;
    const char* p = pointer ? pointer : "";
    if (*p != 0) {
        for (;;) {
            const char* slash = std::strchr(p, '/');
            uint64_t length = slash ? static_cast<uint64_t>(slash - p) : std::strlen(p);
            char segment[1024];
            if (length > 1023) {
                char shown[64];
                std::snprintf(shown, sizeof(shown), "%.40s...", p);
                Report(sink, "FAILED:ResolveJSONPointer:UnresolvedJSONPointer ({0})", shown);
                return *result = UNRESOLVED_POINTER;
            }
            std::memcpy(segment, p, length);
            segment[length] = 0;
            if (segment[0] == '#') {
                if (node != root) {
                    Report(sink, "FAILED:ResolveJSONPointer:MalformedJSONPointer");
                    return *result = MALFORMED_POINTER;
                }
            } else if (node->Kind() == XQJSON_ARRAY) {
                if (!(segment[0] >= '0' && segment[0] <= '9')) {
                    Report(sink, "FAILED:ResolveJSONPointer:BadArrayIndexInJSONPointer ({0})", segment);
                    return *result = BAD_ARRAY_INDEX;
                }
                uint64_t index = 0;
                for (const char* d = segment; *d >= '0' && *d <= '9' && index < 0xFFFFFFFFu; ++d)
                    index = index * 10 + static_cast<uint64_t>(*d - '0');
                if (index >= node->Count()) {
                    Report(sink, "FAILED:ResolveJSONPointer:OutOfRangeArrayIndexInJSONPointer ({0})", segment);
                    return *result = ARRAY_INDEX_OUT_OF_RANGE;
                }
                node = node->Child(static_cast<uint32_t>(index));
            } else {
                const XQJSON_VALUE* member = node->FindMemberNode(XQHash_String8(segment));
                if (member == nullptr) {
                    Report(sink, "FAILED:ResolveJSONPointer:UnresolvedJSONPointer ({0})", segment);
                    return *result = UNRESOLVED_POINTER;
                }
                node = member;
            }
            if (slash == nullptr) break;
            p = slash + 1;
        }
    }
    *out = node;
    return *result = XQJSON_SUCCESS;
}

uint32_t SCHEMA::ResolveJSONReference(uint32_t* result, const char* reference, const XQJSON_VALUE** out,
                                      XQTEXT_SINK* documentUri, XQTEXT_SINK* sink) {
    *out = nullptr;
    if (reference == nullptr || *reference == 0) {
        Report(sink, "FAILED:ResolveJSONReference:EmptyJSONReference");
        return *result = EMPTY_REFERENCE;
    }
    const char* hash = std::strchr(reference, '#');
    uint64_t documentLength = hash ? static_cast<uint64_t>(hash - reference) : std::strlen(reference);
    const XQJSON_VALUE* document = nullptr;
    XQTEXT_BUFFER name(heap);
    if (documentLength == 0) {
        const char* base = baseUri ? baseUri : "";
        const char* baseHash = std::strchr(base, '#');
        name.Write(base, baseHash ? static_cast<uint64_t>(baseHash - base) : std::strlen(base));
        CACHED_DOCUMENT* cached = DocumentCache().Find(XQHash_String8(name.Text()));
        if (cached == nullptr) {
            Report(sink, "FAILED:ResolveJSONReference:CouldNotFetchCurrentDocument ({0})", base);
            return *result = NO_CURRENT_DOCUMENT;
        }
        document = &cached->value;
    } else {
        name.Write(reference, documentLength);
        if (name.Failed()) {
            Report(sink, "FAILED:ResolveJSONReference:OutOfStackMemory");
            return *result = OUT_OF_STACK_MEMORY;
        }
        uint32_t r = XQJSON_SUCCESS;
        if (resolver == nullptr || resolver->GetDocument(&r, name.Text(), heap, &document) != XQJSON_SUCCESS) {
            Report(sink, "FAILED:ResolveJSONReference:CouldNotResolveReference ({0})", name.Text());
            return *result = UNRESOLVED_REFERENCE;
        }
    }
    if (documentUri) documentUri->WriteText(name.Text());
    return ResolveJSONPointer(result, document, hash ? hash : "", out, sink);
}

uint32_t SCHEMA::Compile(uint32_t* result, SCHEMA** out, const char* const* uris, uint32_t uriCount,
                         const XQJSON_VALUE* node, XQTEXT_SINK* sink) {
    *out = nullptr;
    if (t_compileDepth >= kMaxCompileDepth) {
        // A "$ref" chain that leads back into a schema still being compiled.
        Report(sink, "FAILED:ResolveJSONReference:ReferenceCycle ({0})", uriCount ? uris[uriCount - 1] : "");
        return *result = REFERENCE_FAILED;
    }
    struct DEPTH {
        DEPTH() { ++t_compileDepth; }
        ~DEPTH() { --t_compileDepth; }
    } depth;

    const XQJSON_VALUE* ref = node->FindMemberNode(0xE53A00C4u);
    if (ref == nullptr) {
        if (uriCount == 1) {
            if (SCHEMA* cached = FindSchema(baseUri, uris[0])) {
                *out = cached;
                return *result = XQJSON_SUCCESS;
            }
        }
        SCHEMA fresh;
        fresh.heap = heap;
        fresh.path.heap = heap;
        fresh.resolver = resolver;
        XQTEXT_BUFFER base(heap);
        const char* last = uriCount ? uris[uriCount - 1] : (baseUri ? baseUri : "");
        if (last[0] == '#' && baseUri != nullptr) {
            const char* h = std::strchr(baseUri, '#');
            base.Write(baseUri, h ? static_cast<uint64_t>(h - baseUri) : std::strlen(baseUri));
        }
        base.WriteText(last);
        fresh.SetBaseUri(base.Text());
        if (node->Kind() == XQJSON_OBJECT) {
            for (uint32_t i = 0; i < node->Count(); ++i) {
                uint32_t r;
                if (fresh.ParseField(&r, node->Child(i), node, sink) != XQJSON_SUCCESS) return *result = r;
            }
        }
        SCHEMA* first = nullptr;
        for (uint32_t i = 0; i < uriCount || (uriCount == 0 && i == 0); ++i) {
            XQTEXT_BUFFER name(heap);
            CacheName(&name, baseUri, uriCount ? uris[i] : last);
            uint32_t key = UriKey(name.Text());
            SCHEMA* entry = SchemaCache().Find(key);
            if (entry == nullptr) {
                auto* added = SchemaCache().Add(key);
                if (added == nullptr) return *result = CACHE_ENTRY_FAILED;
                added->value.CopyFrom(&fresh);
                entry = &added->value;
            }
            if (first == nullptr) first = entry;
        }
        *out = first;
        return *result = XQJSON_SUCCESS;
    }

    const XQJSON_VALUE* text = ref;
    while (text->Kind() == XQJSON_ARRAY && text->Count() > 0) text = text->Child(0);
    const char* reference = text->String();
    if (reference != nullptr) {
        if (SCHEMA* cached = FindSchema(baseUri, reference)) {
            *out = cached;
            return *result = XQJSON_SUCCESS;
        }
    }
    XQTEXT_BUFFER documentUri(heap);
    const XQJSON_VALUE* target = nullptr;
    uint32_t r;
    if (ResolveJSONReference(&r, reference, &target, &documentUri, sink) != XQJSON_SUCCESS)
        return *result = REFERENCE_FAILED;
    const char* extended[kMaxUris];
    uint32_t n = 0;
    for (; n < uriCount && n < kMaxUris; ++n) extended[n] = uris[n];
    if (n < kMaxUris) extended[n++] = reference;
    char* savedBase = baseUri;
    baseUri = Duplicate(heap, documentUri.Text());
    uint32_t code = Compile(result, out, extended, n, target, sink);
    XQJson_FreeText(baseUri);
    baseUri = savedBase;
    return *result = code;
}

uint32_t SCHEMA::CompileAt(uint32_t* result, SCHEMA** out, const XQJSON_VALUE* node, XQTEXT_SINK* sink) {
    XQTEXT_BUFFER uri(heap);
    WriteLocation(&uri);
    const char* text = uri.Text();
    return Compile(result, out, &text, 1, node, sink);
}

namespace {

struct KEYWORD {
    uint32_t hash;
    CONSTRAINT* (*create)(XQHEAPINTERFACE*);
};

template <class T>
CONSTRAINT* Create(XQHEAPINTERFACE* heap) {
    return New<T>(heap);
}

constexpr uint32_t H(const char* text) { return XQHash_Const8(text); }

const KEYWORD kKeywords[] = {
    {H("type"), Create<TYPE_CONSTRAINT>},
    {H("enum"), Create<ENUM_CONSTRAINT>},
    {H("const"), Create<CONST_CONSTRAINT>},
    {H("uniqueItems"), Create<UNIQUE_ITEMS_CONSTRAINT>},
    {H("minItems"), Create<MIN_ITEMS_CONSTRAINT>},
    {H("maxItems"), Create<MAX_ITEMS_CONSTRAINT>},
    {H("minLength"), Create<MIN_LENGTH_CONSTRAINT>},
    {H("maxLength"), Create<MAX_LENGTH_CONSTRAINT>},
    {H("minProperties"), Create<MIN_PROPERTIES_CONSTRAINT>},
    {H("maxProperties"), Create<MAX_PROPERTIES_CONSTRAINT>},
    {H("minimum"), Create<MIN_CONSTRAINT>},
    {H("maximum"), Create<MAX_CONSTRAINT>},
    {H("exclusiveMinimum"), Create<EXCLUSIVE_MIN_CONSTRAINT>},
    {H("exclusiveMaximum"), Create<EXCLUSIVE_MAX_CONSTRAINT>},
    {H("multipleOf"), Create<MULTIPLE_OF_CONSTRAINT>},
    {H("contains"), Create<CONTAINS_CONSTRAINT>},
    {H("properties"), Create<PROPERTIES_CONSTRAINT>},
    {H("required"), Create<REQUIRED_CONSTRAINT>},
    {H("allOf"), Create<ALL_OF_CONSTRAINT>},
    {H("anyOf"), Create<ANY_OF_CONSTRAINT>},
    {H("oneOf"), Create<ONE_OF_CONSTRAINT>},
    {H("not"), Create<NOT_CONSTRAINT>},
    {H("if"), Create<IF_CONSTRAINT>},
};

const uint32_t kPassedOver[] = {
    H("$schema"),  H("$comment"), H("definitions"), H("description"),          H("default"),
    H("examples"), H("then"),     H("else"),        H("additionalProperties"), H("additionalItems")};

}  // namespace

uint32_t SCHEMA::ParseField(uint32_t* result, const XQJSON_VALUE* member, const XQJSON_VALUE* schemaNode,
                            XQTEXT_SINK* sink) {
    uint32_t hash = member->keyHash;
    bool pushed = path.Push(member->key ? member->key : "") == XQJSON_SUCCESS;
    struct POP {
        PATH* path;
        bool pushed;
        ~POP() {
            if (pushed) path->Pop();
        }
    } pop{&path, pushed};

    for (uint32_t passed : kPassedOver)
        if (hash == passed) return *result = XQJSON_SUCCESS;
    if (hash == H("$id")) {
        idHash = member->AsStringCrc();
        return *result = XQJSON_SUCCESS;
    }
    if (hash == H("title")) {
        titleHash = member->AsStringCrc();
        return *result = XQJSON_SUCCESS;
    }
    XQTEXT_BUFFER location(heap);
    WriteLocation(&location);
    // Compiles a constraint read from a sibling member ("additionalItems" beside "items",
    // "additionalProperties" beside "properties", "then" and "else" beside "if"): its location
    // and the path name the sibling while it is parsed.
    auto compileBeside = [&](CONSTRAINT* attached, const char* name, const XQJSON_VALUE* node) {
        XQTEXT_BUFFER attachedLocation(heap);
        attachedLocation.WriteText(location.Text());
        attachedLocation.WriteChar('/');
        attachedLocation.WriteText(name);
        attached->SetLocation(heap, attachedLocation.Text());
        if (pushed) {
            path.Pop();
            path.Push(name);
        }
        uint32_t r;
        uint32_t code = attached->Parse(&r, node, this, sink);
        if (pushed) {
            path.Pop();
            path.Push(member->key ? member->key : "");
        }
        return code;
    };

    CONSTRAINT* constraint = nullptr;
    if (hash == H("items")) {
        if (member->Kind() == XQJSON_OBJECT) {
            constraint = New<ITEMS_SINGLE_CONSTRAINT>(heap);
        } else if (member->Kind() == XQJSON_ARRAY) {
            auto* multi = New<ITEMS_MULTI_CONSTRAINT>(heap);
            const XQJSON_VALUE* extra = schemaNode->FindMemberNode(H("additionalItems"));
            if (multi != nullptr && extra != nullptr) {
                auto* additional = New<ADDITIONAL_ITEMS_CONSTRAINT>(heap);
                if (additional == nullptr) {
                    Delete(multi);
                    Report(sink, "FAILED:ParseField:OutOfMemory");
                    return *result = PARSE_OUT_OF_MEMORY;
                }
                uint32_t code = compileBeside(additional, "additionalItems", extra);
                if (code != XQJSON_SUCCESS) {
                    Delete(additional);
                    Delete(multi);
                    return *result = code;
                }
                multi->additional = additional;
            }
            constraint = multi;
        } else {
            // Neither a schema nor a list of schemas: compilation fails with its own message.
            Report(sink, "FAILED:ItemsConstraint:WrongValueType ({0} != OBJECT,ARRAY)", NodeKindName(member));
            return *result = CodeOf("FAILED:ItemsConstraint:WrongValueType");
        }
    } else if (hash == H("enum") && member->Kind() != XQJSON_ARRAY) {
        constraint = New<CONST_CONSTRAINT>(heap);
    } else {
        const KEYWORD* keyword = nullptr;
        for (const KEYWORD& k : kKeywords)
            if (k.hash == hash) keyword = &k;
        if (keyword == nullptr) {
            Report(sink, "FAILED:ParseField:UnrecognizedConstraintName ({0})", member->key ? member->key : "");
            return *result = UNRECOGNIZED_KEYWORD;
        }
        constraint = keyword->create(heap);
    }
    if (constraint == nullptr) {
        Report(sink, "FAILED:ParseField:OutOfMemory");
        return *result = PARSE_OUT_OF_MEMORY;
    }
    // "additionalProperties" is compiled with "properties", "then" and "else" with "if".
    struct COMPANION {
        const char* name;
        CONSTRAINT** slot;
        CONSTRAINT* (*create)(XQHEAPINTERFACE*);
    } companions[2] = {};
    if (hash == H("properties")) {
        companions[0] = {"additionalProperties",
                         reinterpret_cast<CONSTRAINT**>(&static_cast<PROPERTIES_CONSTRAINT*>(constraint)->additional),
                         Create<ADDITIONAL_PROPERTIES_CONSTRAINT>};
    } else if (hash == H("if")) {
        auto* ifConstraint = static_cast<IF_CONSTRAINT*>(constraint);
        companions[0] = {"then", reinterpret_cast<CONSTRAINT**>(&ifConstraint->thenConstraint),
                         Create<THEN_CONSTRAINT>};
        companions[1] = {"else", reinterpret_cast<CONSTRAINT**>(&ifConstraint->elseConstraint),
                         Create<ELSE_CONSTRAINT>};
    }
    for (const COMPANION& companion : companions) {
        if (companion.name == nullptr) continue;
        const XQJSON_VALUE* extra = schemaNode->FindMemberNode(XQHash_String8(companion.name));
        if (extra == nullptr) continue;
        CONSTRAINT* attached = companion.create(heap);
        if (attached == nullptr) {
            Delete(constraint);
            Report(sink, "FAILED:ParseField:OutOfMemory");
            return *result = PARSE_OUT_OF_MEMORY;
        }
        uint32_t code = compileBeside(attached, companion.name, extra);
        if (code != XQJSON_SUCCESS) {
            Delete(attached);
            Delete(constraint);
            return *result = code;
        }
        *companion.slot = attached;
    }
    constraint->SetLocation(heap, location.Text());
    uint32_t code = constraint->Parse(result, member, this, sink);
    if (code != XQJSON_SUCCESS) {
        constraint->~CONSTRAINT();
        XQHeap_FreeEx(constraint, kFileHash, __LINE__);
        return *result = code;
    }
    constraint->Link(&head);
    return *result = XQJSON_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Constraints

namespace {

uint32_t KindFromName(const char* name, uint32_t* kinds, uint32_t* count) {
    struct {
        const char* name;
        uint32_t kind;
    } static const table[] = {
        {"null", KIND_NULL},       {"integer", KIND_INT},   {"string", KIND_STRING}, {"string_crc", KIND_STRING_CRC},
        {"boolean", KIND_BOOLEAN}, {"object", KIND_OBJECT}, {"array", KIND_ARRAY}};
    if (name != nullptr && std::strcmp(name, "number") == 0) {
        if (*count > 6) return 2;
        kinds[(*count)++] = KIND_FLOAT;
        kinds[(*count)++] = KIND_INT;
        return 0;
    }
    for (const auto& t : table) {
        if (name != nullptr && std::strcmp(name, t.name) == 0) {
            if (*count >= 8) return 2;
            kinds[(*count)++] = t.kind;
            return 0;
        }
    }
    return 1;
}

// Sub-schema compile helper: compiles `value` at the schema's current path.
uint32_t CompileSub(SCHEMA* schema, const XQJSON_VALUE* value, SCHEMA** out, XQTEXT_SINK* sink) {
    uint32_t r;
    return schema->CompileAt(&r, out, value, sink);
}

}  // namespace

uint32_t TYPE_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) {
    count = 0;
    if (value->Kind() == XQJSON_STRING) {
        uint32_t r = KindFromName(value->String(), kinds, &count);
        if (r == 1) return *result = Fail(sink, "FAILED:TypeConstraint:InvalidType ({0})", value->String());
        if (r == 2) return *result = Fail(sink, "FAILED:TypeConstraint:TooManyTypes");
        return *result = XQJSON_SUCCESS;
    }
    if (value->Kind() != XQJSON_ARRAY)
        return *result = Fail(sink, "FAILED:TypeConstraint:BadTypeList ({0} != ARRAY)", NodeKindName(value));
    for (uint32_t i = 0; i < value->Count(); ++i) {
        const XQJSON_VALUE* e = value->Child(i);
        if (e->Kind() != XQJSON_STRING) {
            count = 0;
            return *result = Fail(sink, "FAILED:TypeConstraint:BadTypeList");
        }
        uint32_t r = KindFromName(e->String(), kinds, &count);
        if (r == 1) return *result = Fail(sink, "FAILED:TypeConstraint:InvalidType ({0})", e->String());
        if (r == 2) return *result = Fail(sink, "FAILED:TypeConstraint:TooManyTypes");
    }
    return *result = XQJSON_SUCCESS;
}
uint32_t TYPE_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t, XQTEXT_SINK* sink) {
    uint32_t kind = d->Kind();
    for (uint32_t i = 0; i < count; ++i)
        if (kinds[i] == kind) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:TypeConstraint:WrongNodeType");
}
CONSTRAINT* TYPE_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<TYPE_CONSTRAINT>(h);
    if (c) {
        std::memcpy(c->kinds, kinds, sizeof(kinds));
        c->count = count;
    }
    return c;
}

ENUM_CONSTRAINT::ENUM_CONSTRAINT() { values.InitEmpty(nullptr); }
ENUM_CONSTRAINT::~ENUM_CONSTRAINT() { values.Free(false); }
uint32_t ENUM_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) {
    if (value->Kind() != XQJSON_ARRAY)
        return *result = Fail(sink, "FAILED:EnumConstraint:InvalidValueList ({0} != ARRAY)", NodeKindName(value));
    values.heap = heap;
    values.CopyFrom(value);
    return *result = XQJSON_SUCCESS;
}
uint32_t ENUM_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t, XQTEXT_SINK* sink) {
    for (uint32_t i = 0; i < values.Count(); ++i)
        if (ValuesEqual(d, values.Child(i))) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:EnumConstraint:ValueNotInEnum");
}
CONSTRAINT* ENUM_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    // A CONST_CONSTRAINT clones as itself: the payload is the same array.
    ENUM_CONSTRAINT* c =
        TypeId() == CONST_CONSTRAINT::TYPE_ID ? NewClone<CONST_CONSTRAINT>(h) : NewClone<ENUM_CONSTRAINT>(h);
    if (c) {
        c->values.heap = h;
        c->values.CopyFrom(&values);
    }
    return c;
}

uint32_t CONST_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) {
    values.heap = heap;
    values.Free(false);
    XQJSON_VALUE* e = values.AppendElement();
    if (e == nullptr) return *result = XQJSON_OUT_OF_MEMORY;
    switch (value->Kind()) {
        case XQJSON_NONE:
            break;
        case XQJSON_STRING:
            e->SetString(value->String());
            break;
        case XQJSON_FLOAT:
            e->SetFloat(static_cast<float>(value->payload.number));
            break;
        case XQJSON_INT:
            e->SetInt(static_cast<int32_t>(value->payload.integer));
            break;
        case XQJSON_BOOL:
            e->SetBool(value->payload.bits != 0);
            break;
        default:
            values.Free(false);
            return *result =
                       Fail(sink, "FAILED:ConstConstraint:InvalidValueType ({0} != <SCALAR>)", NodeKindName(value));
    }
    return *result = XQJSON_SUCCESS;
}

uint32_t UNIQUE_ITEMS_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) {
    if (value->Kind() != XQJSON_BOOL)
        return *result = Fail(sink, "FAILED:UniqueItemsConstraint:WrongValueType ({0} != BOOL)", NodeKindName(value));
    flag = value->payload.bits ? 1 : 0;
    return *result = XQJSON_SUCCESS;
}
uint32_t UNIQUE_ITEMS_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t, XQTEXT_SINK* sink) {
    if (!flag || d->Kind() != KIND_ARRAY) return *result = XQJSON_SUCCESS;
    uint32_t n = d->ChildCount();
    uint32_t local[64];
    uint32_t* hashes =
        n <= 64
            ? local
            : static_cast<uint32_t*>(XQHeap_Allocate(get_global_heap(), uint64_t(n) * 4, 4, 0, kFileHash, __LINE__, 0));
    if (hashes == nullptr) return *result = XQJSON_OUT_OF_MEMORY;
    uint32_t code = XQJSON_SUCCESS;
    for (uint32_t i = 0; i < n && code == XQJSON_SUCCESS; ++i) {
        DOCUMENT::POSITION saved;
        d->Save(&saved);
        hashes[i] = d->EnterChild(i) ? HashValue(d) : 0;
        d->Restore(&saved);
        for (uint32_t j = 0; j < i; ++j) {
            if (hashes[j] == hashes[i]) {
                char a[16], b[16];
                std::snprintf(a, sizeof(a), "%u", j);
                std::snprintf(b, sizeof(b), "%u", i);
                code = Fail(sink, "FAILED:UniqueItemsConstraint ([{0}] == [{1}])", a, b);
                break;
            }
        }
    }
    if (hashes != local) XQHeap_FreeEx(hashes, kFileHash, __LINE__);
    return *result = code;
}
CONSTRAINT* UNIQUE_ITEMS_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<UNIQUE_ITEMS_CONSTRAINT>(h);
    if (c) c->flag = flag;
    return c;
}

#define FC_COUNT_IMPL(Name, ParseText, DocKind, Measure, Compare, FailText)                           \
    uint32_t Name::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) {   \
        if (value->Kind() != XQJSON_INT) return *result = Fail(sink, ParseText, NodeKindName(value)); \
        limit = value->AsInt(0);                                                                      \
        return *result = XQJSON_SUCCESS;                                                              \
    }                                                                                                 \
    uint32_t Name::Validate(uint32_t* result, DOCUMENT* d, uint32_t, XQTEXT_SINK* sink) {             \
        if (d->Kind() != (DocKind)) return *result = XQJSON_SUCCESS;                                  \
        int64_t n = (Measure);                                                                        \
        if (!(n Compare limit)) return *result = XQJSON_SUCCESS;                                      \
        char a[24], b[24];                                                                            \
        std::snprintf(a, sizeof(a), "%lld", static_cast<long long>(n));                               \
        std::snprintf(b, sizeof(b), "%d", limit);                                                     \
        return *result = Fail(sink, FailText, a, b);                                                  \
    }                                                                                                 \
    CONSTRAINT* Name::Clone(XQHEAPINTERFACE* h) const {                                               \
        auto* c = NewClone<Name>(h);                                                                  \
        if (c) c->limit = limit;                                                                      \
        return c;                                                                                     \
    }

static int64_t TextLength(DOCUMENT* d) {
    const char* t = d->Text();
    return t ? static_cast<int64_t>(std::strlen(t)) : 0;
}

FC_COUNT_IMPL(MIN_ITEMS_CONSTRAINT, "FAILED:MinItemsConstraint:WrongValueType ({0} != INT)", KIND_ARRAY,
              d->ChildCount(), <, "FAILED:MinItemsConstraint ({0} < {1})")
FC_COUNT_IMPL(MAX_ITEMS_CONSTRAINT, "FAILED:MaxItemsConstraint:WrongValueType ({0} != INT)", KIND_ARRAY,
              d->ChildCount(), >, "FAILED:MaxItemsConstraint ({0} > {1})")
FC_COUNT_IMPL(MIN_LENGTH_CONSTRAINT, "FAILED:MinLengthConstraint:WrongValueType ({0} != INT)", KIND_STRING,
              TextLength(d), <, "FAILED:MinLengthConstraint:OutOfRange ({0} < {1})")
FC_COUNT_IMPL(MAX_LENGTH_CONSTRAINT, "FAILED:MaxLengthConstraint:WrongValueType ({0} != INT)", KIND_STRING,
              TextLength(d), >, "FAILED:MaxLengthConstraint:OutOfRange ({0} > {1})")
FC_COUNT_IMPL(MIN_PROPERTIES_CONSTRAINT, "FAILED:MinPropertiesConstraint:WrongValueType ({0} != INT)", KIND_OBJECT,
              d->ChildCount(), <, "FAILED:MinPropertiesConstraint:OutOfRange ({0} < {1})")
FC_COUNT_IMPL(MAX_PROPERTIES_CONSTRAINT, "FAILED:MaxPropertiesConstraint:WrongValueType ({0} != INT)", KIND_OBJECT,
              d->ChildCount(), >, "FAILED:MaxPropertiesConstraint:OutOfRange ({0} > {1})")

// `Fails` is true when the value breaks the limit. NaN breaks every bound: it is neither at
// least a minimum nor at most a maximum.
#define FC_LIMIT_IMPL(Name, ParseText, Fails, FailText)                                             \
    uint32_t Name::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) { \
        if (value->Kind() != XQJSON_INT && value->Kind() != XQJSON_FLOAT)                           \
            return *result = Fail(sink, ParseText, NodeKindName(value));                            \
        limit = value->AsDouble(0);                                                                 \
        return *result = XQJSON_SUCCESS;                                                            \
    }                                                                                               \
    uint32_t Name::Validate(uint32_t* result, DOCUMENT* d, uint32_t, XQTEXT_SINK* sink) {           \
        uint32_t kind = d->Kind();                                                                  \
        if (kind != KIND_INT && kind != KIND_FLOAT) return *result = XQJSON_SUCCESS;                \
        double value = d->Number();                                                                 \
        if (!(Fails)) return *result = XQJSON_SUCCESS;                                              \
        char a[48], b[48];                                                                          \
        XQJson_FormatNumber(a, sizeof(a), value, 0);                                                \
        XQJson_FormatNumber(b, sizeof(b), limit, 0);                                                \
        return *result = Fail(sink, FailText, a, b);                                                \
    }                                                                                               \
    CONSTRAINT* Name::Clone(XQHEAPINTERFACE* h) const {                                             \
        auto* c = NewClone<Name>(h);                                                                \
        if (c) c->limit = limit;                                                                    \
        return c;                                                                                   \
    }

FC_LIMIT_IMPL(MIN_CONSTRAINT, "FAILED:MinConstraint:WrongValueType ({0} != INT,FLOAT)", !(value >= limit),
              "FAILED:MinConstraint:OutOfRange ({0} < {1})")
FC_LIMIT_IMPL(MAX_CONSTRAINT, "FAILED:MaxConstraint:WrongValueType ({0} != INT,FLOAT)", !(value <= limit),
              "FAILED:MaxConstraint:OutOfRange ({0} > {1})")
FC_LIMIT_IMPL(EXCLUSIVE_MIN_CONSTRAINT, "FAILED:ExclusiveMinConstraint:WrongValueType ({0} != INT,FLOAT)",
              !(value > limit), "FAILED:ExclusiveMinConstraint:OutOfRange ({0} <= {1})")
FC_LIMIT_IMPL(EXCLUSIVE_MAX_CONSTRAINT, "FAILED:ExclusiveMaxConstraint:WrongValueType ({0} != INT,FLOAT)",
              !(value < limit), "FAILED:ExclusiveMaxConstraint:OutOfRange ({0} >= {1})")
FC_LIMIT_IMPL(MULTIPLE_OF_CONSTRAINT, "FAILED:MultipleOfConstraint:WrongValueType ({0} != INT,FLOAT)",
              (std::fmod(value, limit) < 0 || std::fmod(value, limit) > 0),
              "FAILED:MultipleOfConstraint:NotAMultiple ({0} % {1} != 0)")

#define FC_SUB_PARSE(Name, WrongText, InvalidText)                                                               \
    uint32_t Name::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner, XQTEXT_SINK* sink) {        \
        if (value->Kind() != XQJSON_OBJECT) return *result = Fail(sink, WrongText, NodeKindName(value));         \
        if (CompileSub(owner, value, &schema, sink) != XQJSON_SUCCESS) return *result = Fail(sink, InvalidText); \
        return *result = XQJSON_SUCCESS;                                                                         \
    }                                                                                                            \
    CONSTRAINT* Name::Clone(XQHEAPINTERFACE* h) const {                                                          \
        auto* c = NewClone<Name>(h);                                                                             \
        if (c) c->schema = schema;                                                                               \
        return c;                                                                                                \
    }

FC_SUB_PARSE(CONTAINS_CONSTRAINT, "FAILED:ContainsConstraint:WrongValueType ({0} != OBJECT)",
             "FAILED:ContainsConstraint:InvalidSchema")
FC_SUB_PARSE(ITEMS_SINGLE_CONSTRAINT, "FAILED:ItemsSingleConstraint:WrongValueType ({0} != OBJECT)",
             "FAILED:ItemsSingleConstraint:InvalidSchema")
FC_SUB_PARSE(NOT_CONSTRAINT, "FAILED:NotConstraint:WrongValueType ({0} != OBJECT)",
             "FAILED:NotConstraint:InvalidSchema")
FC_SUB_PARSE(THEN_CONSTRAINT, "FAILED:ThenConstraint:WrongValueType ({0} != OBJECT)",
             "FAILED:ThenConstraint:InvalidSchema")
FC_SUB_PARSE(ELSE_CONSTRAINT, "FAILED:ElseConstraint:WrongValueType ({0} != OBJECT)",
             "FAILED:ElseConstraint:InvalidSchema")

uint32_t CONTAINS_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_ARRAY) return *result = XQJSON_SUCCESS;
    for (uint32_t i = 0; i < d->ChildCount(); ++i)
        if (ValidateChild(schema, d, i, flags, sink) == XQJSON_SUCCESS) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:ContainsConstraint:NoMatchingElementFound");
}
uint32_t ITEMS_SINGLE_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_ARRAY) return *result = XQJSON_SUCCESS;
    for (uint32_t i = 0; i < d->ChildCount(); ++i)
        if (ValidateChild(schema, d, i, flags, sink) != XQJSON_SUCCESS)
            return *result = Fail(sink, "FAILED:ItemsSingleConstraint:InvalidElement");
    return *result = XQJSON_SUCCESS;
}
uint32_t NOT_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (schema->ValidateAll(d, flags, sink) != XQJSON_SUCCESS) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:NotConstraint");
}
uint32_t THEN_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (schema->ValidateAll(d, flags, sink) == XQJSON_SUCCESS) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:ThenConstraint");
}
uint32_t ELSE_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (schema->ValidateAll(d, flags, sink) == XQJSON_SUCCESS) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:ElseConstraint");
}

IF_CONSTRAINT::~IF_CONSTRAINT() {
    Delete(thenConstraint);
    Delete(elseConstraint);
}
uint32_t IF_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner, XQTEXT_SINK* sink) {
    if (value->Kind() != XQJSON_OBJECT)
        return *result = Fail(sink, "FAILED:IfConstraint:WrongValueType ({0} != OBJECT)", NodeKindName(value));
    if (CompileSub(owner, value, &schema, sink) != XQJSON_SUCCESS)
        return *result = Fail(sink, "FAILED:IfConstraint:InvalidSchema");
    return *result = XQJSON_SUCCESS;
}
uint32_t IF_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    uint32_t r = XQJSON_SUCCESS;
    if (schema->ValidateAll(d, flags, sink) == XQJSON_SUCCESS) {
        if (thenConstraint) thenConstraint->Validate(&r, d, flags, sink);
    } else if (elseConstraint) {
        elseConstraint->Validate(&r, d, flags, sink);
    }
    return *result = r;
}
CONSTRAINT* IF_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<IF_CONSTRAINT>(h);
    if (c) {
        c->schema = schema;
        if (thenConstraint) c->thenConstraint = static_cast<THEN_CONSTRAINT*>(thenConstraint->Clone(h));
        if (elseConstraint) c->elseConstraint = static_cast<ELSE_CONSTRAINT*>(elseConstraint->Clone(h));
    }
    return c;
}

uint32_t ADDITIONAL_ITEMS_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner,
                                            XQTEXT_SINK* sink) {
    if (value->Kind() == XQJSON_BOOL) {
        allowed = value->payload.bits ? 1 : 0;
        return *result = XQJSON_SUCCESS;
    }
    if (value->Kind() != XQJSON_OBJECT)
        return *result =
                   Fail(sink, "FAILED:AdditionalItemsConstraint:WrongType ({0} != BOOL,OBJECT)", NodeKindName(value));
    allowed = 0;
    if (CompileSub(owner, value, &schema, sink) != XQJSON_SUCCESS)
        return *result = Fail(sink, "FAILED:AdditionalItemsConstraint:InvalidSchema");
    return *result = XQJSON_SUCCESS;
}
uint32_t ADDITIONAL_ITEMS_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_OBJECT) {
        Report(sink, "FAILED:AdditionalItemsConstraint:WrongValueType ({0} != OBJECT)",
               DOCUMENT_KIND_NAMES[d->Kind() & 7]);
        return *result = 0x1B3CAB1Fu;
    }
    if (allowed || (schema && schema->ValidateAll(d, flags, sink) == XQJSON_SUCCESS)) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:AdditionalItemsConstraint:DidNotMatch");
}
CONSTRAINT* ADDITIONAL_ITEMS_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<ADDITIONAL_ITEMS_CONSTRAINT>(h);
    if (c) c->schema = schema, c->allowed = allowed;
    return c;
}

uint32_t ADDITIONAL_PROPERTIES_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner,
                                                 XQTEXT_SINK* sink) {
    if (value->Kind() == XQJSON_BOOL) {
        allowed = value->payload.bits ? 1 : 0;
        return *result = XQJSON_SUCCESS;
    }
    if (value->Kind() != XQJSON_OBJECT)
        return *result = Fail(sink, "FAILED:AdditionalPropertiesConstraint:WrongType ({0})", NodeKindName(value));
    allowed = 0;
    if (CompileSub(owner, value, &schema, sink) != XQJSON_SUCCESS)
        return *result = Fail(sink, "FAILED:AdditionalPropertiesConstraint:InvalidSchema");
    return *result = XQJSON_SUCCESS;
}
uint32_t ADDITIONAL_PROPERTIES_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_OBJECT)
        return *result = Fail(sink, "FAILED:AdditionalPropertiesConstraint:WrongType ({0} != OBJECT)",
                              DOCUMENT_KIND_NAMES[d->Kind() & 7]);
    if (allowed || (schema && schema->ValidateAll(d, flags, sink) == XQJSON_SUCCESS)) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:AdditionalPropertiesConstraint:DidNotMatch");
}
CONSTRAINT* ADDITIONAL_PROPERTIES_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<ADDITIONAL_PROPERTIES_CONSTRAINT>(h);
    if (c) c->schema = schema, c->allowed = allowed;
    return c;
}

ITEMS_MULTI_CONSTRAINT::~ITEMS_MULTI_CONSTRAINT() { Delete(additional); }
uint32_t ITEMS_MULTI_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner, XQTEXT_SINK* sink) {
    if (value->Kind() != XQJSON_ARRAY)
        return *result = Fail(sink, "FAILED:ItemsMultiConstraint:WrongValueType ({0} != ARRAY)", NodeKindName(value));
    count = 0;
    for (uint32_t i = 0; i < value->Count(); ++i) {
        if (i >= 8) {
            char a[16];
            std::snprintf(a, sizeof(a), "%u", value->Count());
            return *result = Fail(sink, "FAILED:ItemsMultiConstraint:TooManySchemas ({0} >= {1})", a, "8");
        }
        char index[4] = {static_cast<char>('0' + i), 0};
        bool pushed = owner->path.Push(index) == XQJSON_SUCCESS;
        uint32_t r = CompileSub(owner, value->Child(i), &schemas[i], sink);
        if (pushed) owner->path.Pop();
        if (r != XQJSON_SUCCESS) return *result = Fail(sink, "FAILED:ItemsMultiConstraint:InvalidSchema");
        ++count;
    }
    return *result = XQJSON_SUCCESS;
}
uint32_t ITEMS_MULTI_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_ARRAY) return *result = XQJSON_SUCCESS;
    for (uint32_t i = 0; i < d->ChildCount(); ++i) {
        uint32_t r = XQJSON_SUCCESS;
        if (i < count) {
            r = ValidateChild(schemas[i], d, i, flags, sink);
        } else if (additional) {
            DOCUMENT::POSITION saved;
            d->Save(&saved);
            if (d->EnterChild(i)) additional->Validate(&r, d, flags, sink);
            d->Restore(&saved);
        }
        if (r != XQJSON_SUCCESS) return *result = Fail(sink, "FAILED:ItemsMultiConstraint:DidNotMatch");
    }
    return *result = XQJSON_SUCCESS;
}
CONSTRAINT* ITEMS_MULTI_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<ITEMS_MULTI_CONSTRAINT>(h);
    if (c) {
        std::memcpy(c->schemas, schemas, sizeof(schemas));
        c->count = count;
        if (additional) c->additional = static_cast<ADDITIONAL_ITEMS_CONSTRAINT*>(additional->Clone(h));
    }
    return c;
}

PROPERTIES_CONSTRAINT::~PROPERTIES_CONSTRAINT() {
    if (entries) XQHeap_FreeEx(entries, kFileHash, __LINE__);
    Delete(additional);
}
uint32_t PROPERTIES_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner, XQTEXT_SINK* sink) {
    if (value->Kind() != XQJSON_OBJECT)
        return *result = Fail(sink, "FAILED:PropertiesConstraint:WrongValueType ({0} != OBJECT)", NodeKindName(value));
    count = 0;
    if (value->Count() > 0) {
        entries = static_cast<ENTRY*>(
            XQHeap_Allocate(HeapOr(heap), uint64_t(value->Count()) * sizeof(ENTRY), 8, 0, kFileHash, __LINE__, 0));
        if (entries == nullptr) return *result = Fail(sink, "FAILED:PropertiesConstraint:OutOfMemory");
    }
    for (uint32_t i = 0; i < value->Count(); ++i) {
        const XQJSON_VALUE* m = value->Child(i);
        bool pushed = owner->path.Push(m->key ? m->key : "") == XQJSON_SUCCESS;
        SCHEMA* sub = nullptr;
        uint32_t r = CompileSub(owner, m, &sub, sink);
        if (pushed) owner->path.Pop();
        if (r != XQJSON_SUCCESS) return *result = Fail(sink, "FAILED:PropertiesConstraint:InvalidSchema");
        entries[count++] = {sub, m->keyHash, m->key ? XQHash_StringNoCase8(m->key) : m->keyHash};
    }
    return *result = XQJSON_SUCCESS;
}
uint32_t PROPERTIES_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_OBJECT) return *result = XQJSON_SUCCESS;
    for (uint32_t i = 0; i < d->ChildCount(); ++i) {
        DOCUMENT::POSITION saved;
        d->Save(&saved);
        if (!d->EnterChild(i)) {
            d->Restore(&saved);
            continue;
        }
        uint32_t key = 0;
        if (flags & FLAG_IGNORE_CASE)
            d->KeyHashNoCase(&key);
        else
            d->KeyHash(&key);
        const ENTRY* entry = nullptr;
        for (uint32_t e = 0; e < count && entry == nullptr; ++e)
            if (((flags & FLAG_IGNORE_CASE) ? entries[e].nameHashNoCase : entries[e].nameHash) == key)
                entry = &entries[e];
        uint32_t code = XQJSON_SUCCESS;
        if (entry != nullptr) {
            if (entry->schema->ValidateAll(d, flags, sink) != XQJSON_SUCCESS) {
                char name[32];
                std::snprintf(name, sizeof(name), "<crc>%08x</crc>", entry->nameHash);
                code = Fail(sink, "FAILED:PropertiesConstraint:PropertySchemaValidationFailed:{0}", name);
            }
        } else if (additional != nullptr) {
            uint32_t r;
            if (additional->Validate(&r, d, flags, sink) != XQJSON_SUCCESS)
                code = Fail(sink, "FAILED:PropertiesConstraint:InvalidProperty");
        }
        d->Restore(&saved);
        if (code != XQJSON_SUCCESS) return *result = code;
    }
    return *result = XQJSON_SUCCESS;
}
CONSTRAINT* PROPERTIES_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<PROPERTIES_CONSTRAINT>(h);
    if (c == nullptr) return nullptr;
    if (count > 0) {
        c->entries = static_cast<ENTRY*>(
            XQHeap_Allocate(HeapOr(h), uint64_t(count) * sizeof(ENTRY), 8, 0, kFileHash, __LINE__, 0));
        if (c->entries) {
            std::memcpy(c->entries, entries, uint64_t(count) * sizeof(ENTRY));
            c->count = count;
        }
    }
    if (additional) c->additional = static_cast<ADDITIONAL_PROPERTIES_CONSTRAINT*>(additional->Clone(h));
    return c;
}

REQUIRED_CONSTRAINT::~REQUIRED_CONSTRAINT() {
    for (uint32_t i = 0; i < count; ++i) XQJson_FreeText(entries[i].name);
    if (entries) XQHeap_FreeEx(entries, kFileHash, __LINE__);
}
uint32_t REQUIRED_CONSTRAINT::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA*, XQTEXT_SINK* sink) {
    if (value->Kind() != XQJSON_ARRAY)
        return *result = Fail(sink, "FAILED:RequiredConstraint:WrongValueListType ({0} != ARRAY)", NodeKindName(value));
    count = 0;
    if (value->Count() > 0) {
        entries = static_cast<ENTRY*>(
            XQHeap_Allocate(HeapOr(heap), uint64_t(value->Count()) * sizeof(ENTRY), 8, 0, kFileHash, __LINE__, 0));
        if (entries == nullptr) return *result = Fail(sink, "FAILED:RequiredConstraint:OutOfMemory");
    }
    for (uint32_t i = 0; i < value->Count(); ++i) {
        const XQJSON_VALUE* e = value->Child(i);
        if (e->Kind() != XQJSON_STRING)
            return *result = Fail(sink, "FAILED:RequiredConstraint:WrongValueType ({0} != STRING)", NodeKindName(e));
        const char* name = e->String() ? e->String() : "";
        entries[count++] = {e->AsStringCrc(), XQHash_StringNoCase8(name), Duplicate(heap, name)};
    }
    return *result = XQJSON_SUCCESS;
}
uint32_t REQUIRED_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    if (d->Kind() != KIND_OBJECT || count == 0) return *result = XQJSON_SUCCESS;
    bool local[64] = {};
    bool* seen = count <= 64 ? local
                             : static_cast<bool*>(XQHeap_Allocate(get_global_heap(), count, 1, XQHEAP_FLAG_ZERO,
                                                                  kFileHash, __LINE__, 0));
    if (seen == nullptr) return *result = XQJSON_OUT_OF_MEMORY;
    uint32_t matched = 0;
    for (uint32_t i = 0; i < d->ChildCount(); ++i) {
        DOCUMENT::POSITION saved;
        d->Save(&saved);
        if (d->EnterChild(i)) {
            uint32_t key = 0;
            if (flags & FLAG_IGNORE_CASE)
                d->KeyHashNoCase(&key);
            else
                d->KeyHash(&key);
            for (uint32_t e = 0; e < count; ++e) {
                if (((flags & FLAG_IGNORE_CASE) ? entries[e].nameHashNoCase : entries[e].nameHash) == key) {
                    seen[e] = true;
                    ++matched;
                    break;
                }
            }
        }
        d->Restore(&saved);
    }
    uint32_t code = XQJSON_SUCCESS;
    if (matched != count) {
        for (uint32_t e = 0; e < count; ++e) {
            if (seen[e]) continue;
            char quoted[300];
            std::snprintf(quoted, sizeof(quoted), "\"%.280s\"", entries[e].name ? entries[e].name : "");
            Report(sink, "FAILED:RequiredConstraint:PropertyNotFound {0}", quoted);
        }
        code = PROPERTY_NOT_FOUND;
    }
    if (seen != local) XQHeap_FreeEx(seen, kFileHash, __LINE__);
    return *result = code;
}
CONSTRAINT* REQUIRED_CONSTRAINT::Clone(XQHEAPINTERFACE* h) const {
    auto* c = NewClone<REQUIRED_CONSTRAINT>(h);
    if (c == nullptr || count == 0) return c;
    c->entries =
        static_cast<ENTRY*>(XQHeap_Allocate(HeapOr(h), uint64_t(count) * sizeof(ENTRY), 8, 0, kFileHash, __LINE__, 0));
    if (c->entries == nullptr) return c;
    for (uint32_t i = 0; i < count; ++i)
        c->entries[i] = {entries[i].nameHash, entries[i].nameHashNoCase, Duplicate(h, entries[i].name)};
    c->count = count;
    return c;
}

#define FC_LIST_IMPL(Name, Short)                                                                               \
    uint32_t Name::Parse(uint32_t* result, const XQJSON_VALUE* value, SCHEMA* owner, XQTEXT_SINK* sink) {       \
        if (value->Kind() != XQJSON_ARRAY)                                                                      \
            return *result = Fail(sink, "FAILED:" Short ":WrongValueType ({0} != ARRAY)", NodeKindName(value)); \
        count = 0;                                                                                              \
        for (uint32_t i = 0; i < value->Count(); ++i) {                                                         \
            if (i >= 8) return *result = Fail(sink, "FAILED:" Short ":TooManySchemas ({0} >= {1})", "8", "8");  \
            char index[4] = {static_cast<char>('0' + i), 0};                                                    \
            bool pushed = owner->path.Push(index) == XQJSON_SUCCESS;                                            \
            uint32_t r = CompileSub(owner, value->Child(i), &schemas[i], sink);                                 \
            if (pushed) owner->path.Pop();                                                                      \
            if (r != XQJSON_SUCCESS) return *result = Fail(sink, "FAILED:" Short ":InvalidSchema");             \
            ++count;                                                                                            \
        }                                                                                                       \
        return *result = XQJSON_SUCCESS;                                                                        \
    }                                                                                                           \
    CONSTRAINT* Name::Clone(XQHEAPINTERFACE* h) const {                                                         \
        auto* c = NewClone<Name>(h);                                                                            \
        if (c) {                                                                                                \
            std::memcpy(c->schemas, schemas, sizeof(schemas));                                                  \
            c->count = count;                                                                                   \
        }                                                                                                       \
        return c;                                                                                               \
    }

FC_LIST_IMPL(ALL_OF_CONSTRAINT, "AllOfConstraint")
FC_LIST_IMPL(ANY_OF_CONSTRAINT, "AnyOfConstraint")
FC_LIST_IMPL(ONE_OF_CONSTRAINT, "OneOfConstraint")

uint32_t ALL_OF_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    for (uint32_t i = 0; i < count; ++i)
        if (schemas[i]->ValidateAll(d, flags, sink) != XQJSON_SUCCESS)
            return *result = Fail(sink, "FAILED:AllOfConstraint");
    return *result = XQJSON_SUCCESS;
}
uint32_t ANY_OF_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    for (uint32_t i = 0; i < count; ++i)
        if (schemas[i]->ValidateAll(d, flags, sink) == XQJSON_SUCCESS) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:AnyOfConstraint");
}
uint32_t ONE_OF_CONSTRAINT::Validate(uint32_t* result, DOCUMENT* d, uint32_t flags, XQTEXT_SINK* sink) {
    uint32_t passing = 0;
    for (uint32_t i = 0; i < count && passing < 2; ++i)
        if (schemas[i]->ValidateAll(d, flags, sink) == XQJSON_SUCCESS) ++passing;
    if (passing == 1) return *result = XQJSON_SUCCESS;
    return *result = Fail(sink, "FAILED:OneOfConstraint");
}

}  // namespace XQSCHEMA

uint32_t XQSchema_Validate(const char* schemaName, XQSCHEMA::DOCUMENT* document, uint32_t flags, XQHEAPINTERFACE* heap,
                           XQSCHEMA::RESOLVER* resolver, XQTEXT_SINK* sink) {
    using namespace XQSCHEMA;
    SCHEMA working;
    working.heap = heap;
    working.path.heap = heap;
    working.resolver = resolver;
    uint32_t code = XQJSON_SUCCESS;
    if (SCHEMA* cached = SchemaCache().Find(UriKey(schemaName ? schemaName : ""))) {
        working.CopyFrom(cached);
    } else {
        working.SetBaseUri(schemaName ? schemaName : "");
        XQJSON_VALUE reference;
        reference.InitEmpty(heap);
        XQJSON_VALUE* member = reference.AddMember("$ref");
        if (member) member->SetString(schemaName ? schemaName : "");
        SCHEMA* compiled = nullptr;
        uint32_t r;
        code = working.Compile(&r, &compiled, nullptr, 0, &reference, sink);
        reference.Free(false);
        if (code != XQJSON_SUCCESS || compiled == nullptr) {
            char hex[32];
            std::snprintf(hex, sizeof(hex), "<crc>%08x</crc>", code);
            working.Report(sink, "FAILED:Load:{1} ({0})", hex, schemaName ? schemaName : "");
            return code ? code : REFERENCE_FAILED;
        }
        working.CopyFrom(compiled);
        // The schema is found by its name the next time.
        if (SchemaCache().Find(UriKey(working.baseUri ? working.baseUri : "")) == nullptr) {
            if (auto* entry = SchemaCache().Add(UriKey(schemaName ? schemaName : ""))) entry->value.CopyFrom(compiled);
        }
    }
    return working.ValidateAll(document, flags, sink);
}
