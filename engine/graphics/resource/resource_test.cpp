#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/compression/compression.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/threads/async_thread.h"
#include "engine/base/threads/job_pool.h"
#include "engine/graphics/resource/package_writer.h"
#include "engine/graphics/resource/resource_database.h"

namespace {

namespace fs = std::filesystem;

uint32_t H(const char* text) { return XQHash_String8(text); }

class AssertCounter : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("ResourceAssertCounter");
    XQBASECLASS_TYPE_OPERATIONS(AssertCounter, XQASSERT_LOG_FUNCTION);
    void Log(int, int, uint64_t, const char*, const char*, const char*, const char*, const char*, int,
             const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[512];
        XQString_FormatToBuffer8(text, sizeof text, message, arguments);
        lines.push_back(text);
    }
    std::vector<std::string> lines;
};

// Keeps assert reports of the code under test away from standard error and counts them.
class WithAsserts : public testing::Test {
protected:
    void SetUp() override {
        XQAssert_GetStandardErrorLog()->Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(&asserts, 0);
    }
    void TearDown() override {
        asserts.Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
    }
    AssertCounter asserts;
};

// ---- the database ----

class Database : public WithAsserts {
protected:
    void TearDown() override {
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) (*it)->Destroy(0);
        for (XQRESOURCECONTEXT* c : owned) delete c;
        XQResource_DestroyHashTables(&db);
        WithAsserts::TearDown();
    }
    XQRESOURCECONTEXT* Context(const char* name, XQRESOURCECONTEXT* parent = nullptr) {
        auto* c = new XQRESOURCECONTEXT();
        EXPECT_EQ(XQResourceContext_CreateEmpty(c, H(name), nullptr, nullptr, 0, 0), 1);
        XQResource_AddContext(&db, c, parent);
        owned.push_back(c);
        return c;
    }
    XQRESOURCE_OBJECT* Object(XQRESOURCECONTEXT* c, const char* name, uint32_t type) {
        XQRESOURCE_OBJECT* o = c->AddObject(H(name), nullptr, true, 0, 0);
        o->Type = type;
        XQResource_AddObjectToHashTable(&db, o);
        return o;
    }
    XQRESOURCE db;
    std::vector<XQRESOURCECONTEXT*> owned;
};

TEST_F(Database, HashTablesNeedPowersOfTwoAndAreMadeOnce) {
    EXPECT_EQ(XQResource_CreateHashTables(&db, 0, 16, nullptr), 0);
    EXPECT_EQ(XQResource_CreateHashTables(&db, 48, 16, nullptr), 0);
    EXPECT_EQ(XQResource_CreateHashTables(&db, 64, 12, nullptr), 0);
    EXPECT_EQ(db.ObjectTable, nullptr);
    EXPECT_EQ(XQResource_CreateHashTables(&db, 262144, 2048, nullptr), 1);
    EXPECT_EQ(XQResource_CreateHashTables(&db, 64, 16, nullptr), 0);
    EXPECT_EQ(db.ObjectBucketCount, 262144u);
}

TEST_F(Database, LookupsWithoutTablesAskTheContexts) {
    XQRESOURCECONTEXT* a = Context("A");
    XQRESOURCECONTEXT* b = Context("B");
    XQRESOURCE_OBJECT* hidden = Object(b, "x", 1);
    hidden->Flags |= XQRESOURCE_OBJECT::HIDDEN;
    XQRESOURCE_OBJECT* inA = Object(a, "x", 1);
    EXPECT_EQ(XQResource_FindObjectRecord(&db, H("A"), H("x"), 1), inA);
    EXPECT_EQ(XQResource_FindObjectRecord(&db, H("B"), H("x"), 1), nullptr);
    // Without a context every top-level context is asked, newest first, hidden records skipped.
    EXPECT_EQ(XQResource_FindObjectRecord(&db, 0, H("x"), 1), inA);
    EXPECT_EQ(XQResource_FindObject(&db, XQRESOURCE_KIND_DRAM, 0, H("missing"), 1, nullptr, nullptr), nullptr);
}

TEST_F(Database, LaterContextWinsAndChildrenAreFoundThroughTheirRoot) {
    for (bool tables : {false, true}) {
        SCOPED_TRACE(tables);
        if (tables) {
            ASSERT_EQ(XQResource_CreateHashTables(&db, 1024, 16, nullptr), 1);
        }
        XQRESOURCECONTEXT* first = Context("SAME");
        XQRESOURCECONTEXT* second = Context("SAME");
        EXPECT_EQ(XQResource_FindContext(&db, H("SAME")), second);
        XQRESOURCECONTEXT* child = Context("CHILD", first);
        EXPECT_EQ(XQResource_FindContext(&db, H("CHILD")), nullptr);
        XQRESOURCE_OBJECT* deep = Object(child, "deep", 7);
        EXPECT_EQ(first->FindObject(H("deep"), 7, false, true), deep);
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) (*it)->Destroy(0);
        for (XQRESOURCECONTEXT* c : owned) delete c;
        owned.clear();
    }
}

TEST_F(Database, TablesBuiltLateIndexWhatIsRegistered) {
    XQRESOURCECONTEXT* root = Context("ROOT");
    XQRESOURCECONTEXT* child = Context("KID", root);
    XQRESOURCE_OBJECT* o = child->AddObject(H("late"), nullptr, true, 0, 0);
    o->Type = 3;
    ASSERT_EQ(XQResource_CreateHashTables(&db, 64, 16, nullptr), 1);
    EXPECT_EQ(XQResource_FindObjectRecord(&db, H("ROOT"), H("late"), 3), o);
    EXPECT_EQ(db.ObjectCount, 1);
}

TEST_F(Database, DuplicatesAcrossSiblingsAssertOnceAndPreferTheLaterContext) {
    ASSERT_EQ(XQResource_CreateHashTables(&db, 1024, 16, nullptr), 1);
    XQRESOURCECONTEXT* root = Context("ROOT");
    XQRESOURCECONTEXT* older = Context("OLDER", root);
    XQRESOURCECONTEXT* newer = Context("NEWER", root);
    Object(newer, "dup", 5);
    Object(older, "dup", 5);
    XQRESOURCE_OBJECT* found = XQResource_FindObjectRecord(&db, 0, H("dup"), 5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Context, newer);
    ASSERT_EQ(asserts.lines.size(), 1u);
    EXPECT_NE(asserts.lines[0].find("Found more than one object"), std::string::npos);
}

TEST_F(Database, SearchRules) {
    ASSERT_EQ(XQResource_CreateHashTables(&db, 1024, 16, nullptr), 1);
    XQRESOURCECONTEXT* root = Context("ROOT");
    XQRESOURCECONTEXT* mid = Context("MID", root);
    XQRESOURCECONTEXT* leaf = Context("LEAF", mid);
    XQRESOURCE_OBJECT* rootObject = Object(root, "shadow", 9);
    XQRESOURCE_OBJECT* leafObject = Object(leaf, "shadow", 9);
    XQRESOURCE_OBJECT* midOnly = Object(mid, "mid", 9);
    XQRESOURCE_OBJECT* first = Object(leaf, "twice", 4);
    XQRESOURCE_OBJECT* second = Object(leaf, "twice", 4);
    XQRESOURCE_OBJECT* hidden = Object(leaf, "hidden", 4);
    hidden->Flags |= XQRESOURCE_OBJECT::HIDDEN;
    // Make the second record of "twice" the one with the smaller table index.
    std::swap(leaf->ContextFileHeader->Items[first->Index], leaf->ContextFileHeader->Items[second->Index]);
    std::swap(first->Index, second->Index);

    struct CASE {
        XQRESOURCECONTEXT* from;
        const char* name;
        uint32_t type;
        bool searchParents;
        XQRESOURCE_OBJECT* expected;
    } cases[] = {
        {leaf, "shadow", 9, true, leafObject},   // the own record wins over an ancestor's
        {leaf, "mid", 9, true, midOnly},         // else the nearest ancestor's
        {leaf, "mid", 0, true, midOnly},         // type 0 matches any type upwards
        {root, "mid", 9, false, midOnly},        // downwards the subtree is searched
        {root, "mid", 0, false, nullptr},        // type 0 matches only type 0 downwards
        {root, "shadow", 9, false, leafObject},  // the deeper context wins
        {leaf, "twice", 4, false, second},       // smaller table index in one context
        {leaf, "twice", 4, true, first},         // searchParents: first linked in the table
        {leaf, "hidden", 4, true, nullptr},     {mid, "shadow", 9, true, rootObject},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(db.GetObjectFromHashTable(c.from, H(c.name), c.type, c.searchParents), c.expected);
    }
    EXPECT_EQ(XQResource_FindObjectRecord(&db, 0, H("twice"), 0), second);
    EXPECT_EQ(XQResource_FindObjectRecord(&db, 0, H("hidden"), 0), nullptr);
}

TEST_F(Database, IteratorsWalkContextsAndTheirTrees) {
    XQRESOURCECONTEXT* first = Context("FIRST");
    XQRESOURCECONTEXT* second = Context("SECOND");
    XQRESOURCECONTEXT* child = Context("CHILD", second);
    Object(first, "f", 1);
    Object(second, "s", 2);
    Object(child, "c", 2);
    std::vector<uint32_t> all;
    XQRESOURCE_ITERATOR it;
    for (XQRESOURCE_OBJECT* o = XQResourceIterator_Begin(&it, &db, 0, 0, 0); o; o = XQResourceIterator_Next(&it))
        all.push_back(o->Name);
    // Newest top-level context first; a context's children before its own objects.
    EXPECT_EQ(all, (std::vector<uint32_t>{H("c"), H("s"), H("f")}));
    std::vector<uint32_t> typed;
    for (XQRESOURCE_OBJECT* o = XQResourceIterator_Begin(&it, &db, H("SECOND"), 0, 2); o;
         o = XQResourceIterator_Next(&it))
        typed.push_back(o->Name);
    EXPECT_EQ(typed, (std::vector<uint32_t>{H("c"), H("s")}));
    EXPECT_EQ(XQResourceIterator_Begin(&it, &db, H("NONE"), 0, 0), nullptr);
}

// ---- packages ----

struct ENTRY {
    std::string name;
    std::string data;
    uint32_t method;
};

std::string Bytes(XQRESOURCE_PACKAGE_WRITER& writer) {
    XQSTRING out;
    EXPECT_EQ(writer.Save(&out), XQRESOURCE_SUCCESS);
    return std::string(static_cast<const char*>(out.GetBuffer()), out.GetSize());
}

std::string Pattern(size_t size, int seed) {
    std::string s(size, 0);
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 31 + seed * 7 + (i >> 5)) % 61 + 'A');
    return s;
}

// A handler that records what it saw.
class RecordingHandler : public XQRESOURCEHANDLER {
public:
    XQBASECLASS_DECLARE(RecordingHandler, "RecordingHandler", XQ_UNREFLECTED, XQRESOURCEHANDLER);
    explicit RecordingHandler(uint32_t type, bool parallel = false) : XQRESOURCEHANDLER(type), parallel(parallel) {}
    bool InitOnJobThreads() override { return parallel; }
    uint32_t* Init2(uint32_t* result, XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT*) override {
        if (block != nullptr) block->wait(false);
        inits.fetch_add(1);
        {
            std::lock_guard<std::mutex> hold(mutex);
            threads.push_back(std::this_thread::get_id());
        }
        *result = fail == object->Name ? 0x12345678u : XQRESOURCE_SUCCESS;
        return result;
    }
    uint32_t* Link(uint32_t* result, XQRESOURCE_OBJECT*, XQRESOURCECONTEXT*) override {
        links.fetch_add(1);
        *result = XQRESOURCE_SUCCESS;
        return result;
    }
    bool Deinit2(XQRESOURCE_OBJECT*, XQRESOURCECONTEXT_FILE_HEADER*, int) override {
        deinits.fetch_add(1);
        return true;
    }
    bool parallel;
    uint32_t fail = 0;
    std::atomic<bool>* block = nullptr;
    std::atomic<int> inits{0}, links{0}, deinits{0};
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

class Packages : public WithAsserts {
protected:
    void SetUp() override {
        WithAsserts::SetUp();
        root = fs::temp_directory_path() / ("fc_resource_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        device = new XQFILE_FOLDER_DEVICE(root.string().c_str());
        device->SetNamePrefix("RESTEST:");
        XQFILE::Get()->RegisterDevice(device);
    }
    void TearDown() override {
        XQFILE::UnregisterDevice(device);
        delete device;
        fs::remove_all(root);
        WithAsserts::TearDown();
    }
    void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories((root / path).parent_path());
        FILE* f = std::fopen((root / path).string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Loads "RESTEST:<path>" into the context; the create's return.
    int Load(XQRESOURCECONTEXT* context, const std::string& path, int mode = 0) {
        XQRESOURCECONTEXT_CREATE_DESC desc;
        desc.ContextName = H("PKG");
        std::string full = "RESTEST:" + path;
        desc.FileName = full.c_str();
        desc.LocalHandlerList = &handlers;
        desc.Serial = mode == 0;
        desc.PreferWholeFile = mode != 2;
        return context->Create(&desc, nullptr);
    }
    fs::path root;
    XQFILE_FOLDER_DEVICE* device = nullptr;
    XQRESOURCEHANDLER_LIST handlers;
};

TEST(ResourceNames, SplitAtTheLastDotAndSharedTags) {
    struct CASE {
        const char* entry;
        const char* name;
        const char* type;
        bool shared;
    } cases[] = {
        {"a.b.c.dds", "a.b.c", "dds", false},
        {"folder/plain", "folder/plain", nullptr, false},
        {"x.0123456789abcdef.dds", "x.0123456789abcdef", "dds", true},
        {"x.0123456789ABCDEF.bin", "x.0123456789ABCDEF", "bin", true},
        {"x.0123456789abcde.dds", "x.0123456789abcde", "dds", false},
        {"0123456789abcdef.dds", "0123456789abcdef", "dds", false},
        {"x.0123456789abcdeg.dds", "x.0123456789abcdeg", "dds", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.entry);
        XQRESOURCE_OBJECT o{};
        XQResourceObject_ParseEntryName(&o, c.entry, static_cast<int32_t>(std::strlen(c.entry)));
        EXPECT_EQ(o.Name, H(c.name));
        EXPECT_EQ(o.Type, c.type ? H(c.type) : 0u);
        EXPECT_EQ(o.Shared != 0, c.shared);
    }
}

TEST(ResourceNames, SharedNamesStayInsideTheirFolder) {
    struct CASE {
        const char* name;
        bool safe;
    } cases[] = {
        {"a/b.0123456789abcdef.dds", true},
        {"../x.dds", false},
        {"a/../x.dds", false},
        {"a/..", false},
        {"/abs.dds", false},
        {"a\\b.dds", false},
        {"C:x.dds", false},
        {"..x.dds", true},
        {"", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XQResource_IsSafeSharedName(c.name, static_cast<int32_t>(std::strlen(c.name))), c.safe);
    }
}

TEST_F(Packages, LoadsEveryMethodSeriallyInParallelAndEntryByEntry) {
    std::vector<ENTRY> entries;
    for (int i = 0; i < 150; ++i) {
        uint32_t method = i % 3 == 0 ? 0 : (i % 3 == 1 ? 8 : 14);
        entries.push_back({"obj" + std::to_string(i) + (i % 2 ? ".json" : ".bin"), Pattern(100 + i * 37, i), method});
    }
    XQRESOURCE_PACKAGE_WRITER writer;
    for (const ENTRY& e : entries)
        ASSERT_EQ(writer.AddEntry(e.name.c_str(), e.data.data(), e.data.size(), e.method, "src/art.psd"),
                  XQRESOURCE_SUCCESS);
    ASSERT_EQ(writer.SetBudget("Nothing"), XQRESOURCE_SUCCESS);
    writer.SetStringTable(true);
    Write("p.iff", Bytes(writer));
    XQJob_AcquirePool();
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        XQRESOURCECONTEXT context;
        ASSERT_EQ(Load(&context, "p.iff", mode), 1) << std::hex << context.LastError;
        EXPECT_EQ(context.LastError, XQRESOURCE_SUCCESS);
        EXPECT_EQ(context.CreateRequest, nullptr);
        ASSERT_NE(context.ContextFileHeader, nullptr);
        // Control entries are not objects.
        EXPECT_EQ(context.GetObjectCount(), static_cast<int32_t>(entries.size()));
        EXPECT_EQ(context.FindObject(H("budget"), H("txt"), false, false), nullptr);
        EXPECT_EQ(context.FindObject(H("stringtable"), H("txt"), false, false), nullptr);
        for (const ENTRY& e : entries) {
            XQRESOURCE_OBJECT o{};
            XQResourceObject_ParseEntryName(&o, e.name.c_str(), static_cast<int32_t>(e.name.size()));
            XQRESOURCE_OBJECT* found = context.FindObject(o.Name, o.Type, false, false);
            ASSERT_NE(found, nullptr) << e.name;
            ASSERT_TRUE(found->Initialised);
            ASSERT_EQ(XQResourceObject_GetDataSize(found), e.data.size()) << e.name;
            EXPECT_EQ(std::memcmp(found->Data, e.data.data(), e.data.size()), 0) << e.name;
            EXPECT_EQ(found->SourceFile, H("src/art.psd"));
            EXPECT_EQ(found->Package, H("RESTEST:p.iff"));
        }
        // Items stay sorted by name hash.
        for (int32_t i = 1; i < context.ContextFileHeader->ItemCount; ++i)
            EXPECT_LE(context.ContextFileHeader->Items[i - 1]->Name, context.ContextFileHeader->Items[i]->Name);
    }
    XQJob_ReleasePool();
}

TEST_F(Packages, NameEndingInADotAtTheEndOfTheDirectory) {
    // Streamed, the directory is a block of its own: the empty type after the dot must not be
    // read past its end.
    XQRESOURCE_PACKAGE_WRITER writer;
    writer.AddEntry("obj.", "abc", 3, 0, nullptr);
    Write("dot.iff", Bytes(writer));
    XQRESOURCECONTEXT context;
    ASSERT_EQ(Load(&context, "dot.iff", 2), 1) << std::hex << context.LastError;
    EXPECT_NE(context.FindObject(H("obj"), 0, false, false), nullptr);
}

TEST_F(Packages, HandlersDataOnlyTypesAndMissingHandlers) {
    XQRESOURCE_PACKAGE_WRITER writer;
    writer.AddEntry("a.json", "{}", 2, 0, nullptr);
    writer.AddEntry("b.foo", "foo", 3, 0, nullptr);
    writer.AddEntry("c.thing", "thing1", 6, 8, nullptr);
    writer.AddEntry("d.thing", "thing2", 6, 8, nullptr);
    Write("h.iff", Bytes(writer));
    RecordingHandler thing(H("thing"));
    handlers.Add(&thing);
    for (bool allowMissing : {false, true}) {
        XQRESOURCECONTEXT context;
        context.AllowMissingResourceHandler = allowMissing ? 1 : 0;
        ASSERT_EQ(Load(&context, "h.iff"), 1);
        XQRESOURCE_OBJECT* json = context.FindObject(H("a"), H("json"), false, false);
        XQRESOURCE_OBJECT* foo = context.FindObject(H("b"), H("foo"), false, false);
        ASSERT_TRUE(json && foo);
        EXPECT_NE(json->Data, nullptr);
        EXPECT_TRUE(foo->Initialised);
        EXPECT_EQ(foo->Data != nullptr, allowMissing);
    }
    // Serial loading runs Init2 and Link on the calling thread.
    EXPECT_EQ(thing.inits.load(), 4);
    EXPECT_EQ(thing.links.load(), 4);
    for (std::thread::id id : thing.threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(thing.deinits.load(), 4);

    // A failing Init2 fails the create and leaves nothing loaded.
    thing.fail = H("d");
    auto* context = new XQRESOURCECONTEXT();
    context->DeleteContextOnDestroy = 0;
    EXPECT_EQ(Load(context, "h.iff"), 0);
    EXPECT_EQ(context->ContextFileHeader, nullptr);
    EXPECT_EQ(context->CreateRequest, nullptr);
    delete context;
}

TEST_F(Packages, ParallelHandlersInitialiseOnJobThreads) {
    XQRESOURCE_PACKAGE_WRITER writer;
    for (int i = 0; i < 200; ++i) writer.AddEntry(("t" + std::to_string(i) + ".par").c_str(), "xyz", 3, 8, nullptr);
    Write("par.iff", Bytes(writer));
    RecordingHandler par(H("par"), true);
    handlers.Add(&par);
    XQJob_AcquirePool();
    {
        XQRESOURCECONTEXT context;
        ASSERT_EQ(Load(&context, "par.iff", 1), 1);
        EXPECT_EQ(par.inits.load(), 200);
        EXPECT_EQ(par.links.load(), 200);
    }
    XQJob_ReleasePool();
    EXPECT_EQ(par.deinits.load(), 200);
}

TEST_F(Packages, StageCallbackFailureEndsTheCreate) {
    XQRESOURCE_PACKAGE_WRITER writer;
    writer.AddEntry("a.bin", "abc", 3, 0, nullptr);
    Write("s.iff", Bytes(writer));
    static std::vector<int32_t> stages;
    stages.clear();
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = H("S");
    desc.FileName = "RESTEST:s.iff";
    desc.Serial = 1;
    desc.StageCallback = [](XQRESOURCECONTEXT*, const XQRESOURCECONTEXT_CREATE_DESC*, int32_t stage) -> uint32_t {
        stages.push_back(stage);
        return XQRESOURCE_SUCCESS;
    };
    XQRESOURCECONTEXT ok;
    ASSERT_EQ(ok.Create(&desc, nullptr), 1);
    EXPECT_EQ(stages, (std::vector<int32_t>{0, 1, 2, 3}));
    desc.StageCallback = [](XQRESOURCECONTEXT*, const XQRESOURCECONTEXT_CREATE_DESC*, int32_t) -> uint32_t {
        return 0xABCD0001u;
    };
    XQRESOURCECONTEXT failed;
    EXPECT_EQ(failed.Create(&desc, nullptr), 0);
    EXPECT_EQ(failed.LastError, 0xABCD0001u);
    EXPECT_EQ(failed.ContextFileHeader, nullptr);
    // Descriptions without a name, or without a file and not empty, are refused.
    desc.FileName = nullptr;
    EXPECT_EQ(failed.Create(&desc, nullptr), 0);
    EXPECT_EQ(failed.LastError, XQRESOURCE_BAD_DESCRIPTION);
    desc.CreateEmpty = 1;
    EXPECT_EQ(failed.Create(&desc, nullptr), 1);
    EXPECT_EQ(failed.LastError, XQRESOURCE_SUCCESS);
    EXPECT_EQ(failed.GetObjectCount(), 0);
}

// Offsets into a package written by the writer.
struct LAYOUT {
    size_t endRecord;
    size_t directory;
};
LAYOUT Locate(const std::string& bytes) {
    LAYOUT l{bytes.size() - 22, 0};
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data()) + l.endRecord + 16;
    l.directory = static_cast<size_t>(p[0] | (p[1] << 8) | (p[2] << 16)) | (static_cast<size_t>(p[3]) << 24);
    return l;
}
void Put32(std::string* s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*s)[at + i] = static_cast<char>(v >> (8 * i));
}
void Put16(std::string* s, size_t at, uint16_t v) {
    for (int i = 0; i < 2; ++i) (*s)[at + i] = static_cast<char>(v >> (8 * i));
}

TEST_F(Packages, BadPackagesGiveTheirResultAndLoadNothing) {
    XQRESOURCE_PACKAGE_WRITER writer;
    writer.AddEntry("a.bin", "stored bytes", 12, 0, nullptr);
    std::string good = Bytes(writer);
    LAYOUT l = Locate(good);
    struct CASE {
        const char* what;
        std::string bytes;
        uint32_t expected;
    };
    std::vector<CASE> cases;
    cases.push_back({"archive comment", good + "x", XQRESOURCE_NOT_A_PACKAGE});
    {
        std::string b = good;
        Put16(&b, l.endRecord + 20, 1);
        b += "x";
        cases.push_back({"comment length", b, XQRESOURCE_NOT_A_PACKAGE});
    }
    {
        std::string b = good;
        Put16(&b, l.endRecord + 8, 1000);
        Put16(&b, l.endRecord + 10, 1000);
        cases.push_back({"more entries than the directory holds", b, XQRESOURCE_BAD_HEADER});
    }
    {
        std::string b = good;
        Put32(&b, l.endRecord + 16, 0x7FFFFFF0u);
        cases.push_back({"directory outside the file", b, XQRESOURCE_BAD_HEADER});
    }
    {
        std::string b = good;
        Put16(&b, l.endRecord + 4, 1);
        cases.push_back({"multi-disk", b, XQRESOURCE_MULTI_DISK});
    }
    {
        std::string b = good;
        Put32(&b, l.directory + 42, 0x10000000u);
        cases.push_back({"local record outside the file", b, XQRESOURCE_BAD_HEADER});
    }
    {
        std::string b = good;
        Put32(&b, l.directory + 24, 0x7FFFFFFFu);
        cases.push_back({"decoded size above the limit", b, XQRESOURCE_BAD_HEADER});
    }
    {
        std::string b = good;
        Put32(&b, l.directory + 16, 0x1234u);
        Put32(&b, 14, 0x1234u);
        cases.push_back({"wrong CRC", b, XQRESOURCE_CRC_MISMATCH});
    }
    {
        std::string b = good;
        Put32(&b, l.directory + 16, 0);
        Put32(&b, 14, 0);
        cases.push_back({"CRC 0 is not checked", b, XQRESOURCE_SUCCESS});
    }
    for (uint16_t method : {uint16_t{20}, uint16_t{3}}) {
        std::string b = good;
        Put16(&b, l.directory + 10, method);
        Put16(&b, 8, method);
        cases.push_back({"method", b, method == 20 ? XQCOMPRESS_CODEC_NOT_AVAILABLE : XQRESOURCE_UNKNOWN_METHOD});
    }
    {
        std::string b = good;
        Put32(&b, 0, 0x11111111u);
        cases.push_back({"local signature", b, XQRESOURCE_BAD_HEADER});
    }
    {
        std::string b = good;
        Put32(&b, l.directory + 20, 0);
        Put32(&b, l.directory + 24, 0);
        Put32(&b, 18, 0);
        Put32(&b, 22, 0);
        cases.push_back({"empty entry that is not shared", b, XQRESOURCE_EMPTY_ENTRY});
    }
    {
        std::string b = good;
        Put32(&b, l.directory + 24, 13);
        Put32(&b, 22, 13);
        cases.push_back({"stored size differs from its data", b, XQRESOURCE_BAD_HEADER});
    }
    for (uint32_t disks : {1u, 2u}) {
        // The same archive with ZIP64 end records: the 56-byte record and its locator before the
        // classic end record, whose fields say "see ZIP64".
        const uint8_t* end = reinterpret_cast<const uint8_t*>(good.data()) + l.endRecord;
        uint64_t entries = end[10] | (end[11] << 8);
        uint64_t directorySize = end[12] | (end[13] << 8) | (end[14] << 16) | (uint64_t(end[15]) << 24);
        std::string b = good.substr(0, l.endRecord);
        std::string record(56, 0), locator(20, 0);
        Put32(&record, 0, 0x06064B50u);
        Put32(&record, 4, 44);
        Put16(&record, 12, 45);
        Put16(&record, 14, 45);
        Put32(&record, 24, static_cast<uint32_t>(entries));
        Put32(&record, 32, static_cast<uint32_t>(entries));
        Put32(&record, 40, static_cast<uint32_t>(directorySize));
        Put32(&record, 48, static_cast<uint32_t>(l.directory));
        Put32(&locator, 0, 0x07064B50u);
        Put32(&locator, 8, static_cast<uint32_t>(b.size()));
        Put32(&locator, 16, disks);
        std::string classic = good.substr(l.endRecord);
        Put16(&classic, 8, 0xFFFF);
        Put16(&classic, 10, 0xFFFF);
        Put32(&classic, 12, 0xFFFFFFFFu);
        Put32(&classic, 16, 0xFFFFFFFFu);
        b += record + locator + classic;
        cases.push_back({"ZIP64 end records", b, disks == 1 ? XQRESOURCE_SUCCESS : XQRESOURCE_MULTI_DISK});
    }
    for (int mode : {0, 2}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode ? " streamed" : " whole"));
            Write("bad.iff", c.bytes);
            auto* context = new XQRESOURCECONTEXT();
            int created = Load(context, "bad.iff", mode);
            EXPECT_EQ(context->LastError, c.expected) << std::hex << context->LastError;
            EXPECT_EQ(created, c.expected == XQRESOURCE_SUCCESS ? 1 : 0);
            if (c.expected != XQRESOURCE_SUCCESS) {
                EXPECT_EQ(context->ContextFileHeader, nullptr);
                EXPECT_EQ(context->CreateRequest, nullptr);
            }
            delete context;
        }
    }
}

TEST_F(Packages, SharedEntriesComeFromCompanionsUpTheFolders) {
    const std::string payload = Pattern(5000, 3);
    XQRESOURCE_PACKAGE_WRITER writer;
    char name[128];
    ASSERT_EQ(writer.AddSharedEntry("tex", "bin", payload.data(), payload.size(), name), XQRESOURCE_SUCCESS);
    writer.AddEntry("own.bin", "own", 3, 0, nullptr);
    std::string package = Bytes(writer);
    Write("a/b/pkg.iff", package);
    XQRESOURCE_OBJECT parsed{};
    XQResourceObject_ParseEntryName(&parsed, name, static_cast<int32_t>(std::strlen(name)));
    ASSERT_TRUE(parsed.Shared);

    // Missing everywhere: NOT_FOUND, reported once through an assert.
    {
        XQRESOURCECONTEXT context;
        EXPECT_EQ(Load(&context, "a/b/pkg.iff"), 0);
        EXPECT_EQ(context.LastError, XQRESOURCE_NOT_FOUND);
        EXPECT_EQ(asserts.lines.size(), 1u);
    }
    // Found in a parent folder's shared/ (a/shared/), as a gzip member.
    ASSERT_EQ(writer.SaveSharedFiles((root / "a" / "").string().c_str()), XQRESOURCE_SUCCESS);
    for (int mode : {0, 2}) {
        XQRESOURCECONTEXT context;
        ASSERT_EQ(Load(&context, "a/b/pkg.iff", mode), 1) << std::hex << context.LastError;
        // Shared records are loaded for the package's objects but are not objects themselves.
        EXPECT_EQ(context.GetObjectCount(), 1);
        EXPECT_EQ(context.FindObject(parsed.Name, parsed.Type, false, false), nullptr);
    }
    // A companion that is neither gzip nor a local record.
    Write(std::string("a/b/shared/") + name, "not a member");
    {
        XQRESOURCECONTEXT context;
        EXPECT_EQ(Load(&context, "a/b/pkg.iff"), 0);
        EXPECT_EQ(context.LastError, XQRESOURCE_BAD_SHARED_FILE);
    }
    // A shared name that climbs out of its folder is refused before any path is built.
    {
        std::string bad = package;
        size_t at = bad.find(name, Locate(bad).directory);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, 3, "../");
        bad.replace(bad.find(name), 3, "../");
        Write("a/b/evil.iff", bad);
        XQRESOURCECONTEXT context;
        EXPECT_EQ(Load(&context, "a/b/evil.iff"), 0);
        EXPECT_EQ(context.LastError, XQRESOURCE_INVALID_NAME);
    }
}

TEST_F(Packages, DatabaseCreatesFindsAndDestroysContextsByName) {
    XQRESOURCE_PACKAGE_WRITER writer;
    writer.AddEntry("x.bin", "xx", 2, 0, nullptr);
    Write("db.iff", Bytes(writer));
    XQRESOURCE db;
    ASSERT_EQ(XQResource_CreateEmptyContext(&db, nullptr, H("PARENT"), 0, nullptr, 0, 0), 1);
    ASSERT_EQ(
        XQResource_CreateContext(&db, nullptr, H("KID"), "RESTEST:db.iff", H("PARENT"), nullptr, nullptr, 0, 0, 0), 1);
    XQRESOURCECONTEXT* parent = XQResource_FindContext(&db, H("PARENT"));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(XQResource_FindContext(&db, H("KID")), nullptr);
    EXPECT_NE(XQResource_FindObjectRecord(&db, H("PARENT"), H("x"), H("bin")), nullptr);
    EXPECT_EQ(XQResource_CreateContext(&db, nullptr, H("BAD"), "RESTEST:none.iff", 0, nullptr, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(XQResource_FindContext(&db, H("BAD")), nullptr);
    EXPECT_EQ(XQResource_DestroyContext(&db, H("PARENT")), 1);
    EXPECT_EQ(db.Contexts, nullptr);
    EXPECT_EQ(XQResource_DestroyContext(&db, H("PARENT")), 0);
    XQResource_Shutdown(&db);
}

// A temporary heap too small for the whole file: the package is read entry by entry instead.
void* CappedAlloc(uint64_t size) { return std::malloc(size); }
void* CappedRealloc(void* block, uint64_t size) { return std::realloc(block, size); }
void CappedFree(void* block) { std::free(block); }
uint64_t CappedFreeMemory() { return 1ull << 30; }

TEST_F(Packages, WholeFileThatDoesNotFitIsReadEntryByEntry) {
    XQRESOURCE_PACKAGE_WRITER writer;
    std::vector<std::string> bodies;
    for (int i = 0; i < 8; ++i) {
        bodies.push_back(Pattern(8000, i));
        writer.AddEntry(("big" + std::to_string(i) + ".bin").c_str(), bodies.back().data(), bodies.back().size(), 0,
                        nullptr);
    }
    Write("big.iff", Bytes(writer));
    XQHEAP_CALLBACK small(&CappedAlloc, &CappedRealloc, &CappedFree, &CappedFreeMemory, 16 * 1024);
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = H("BIG");
    desc.FileName = "RESTEST:big.iff";
    desc.TempDramHeap = &small;
    desc.Serial = 1;
    XQRESOURCECONTEXT context;
    ASSERT_EQ(context.Create(&desc, nullptr), 1) << std::hex << context.LastError;
    XQRESOURCE_OBJECT* o = context.FindObject(H("big7"), H("bin"), false, false);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(std::memcmp(o->Data, bodies[7].data(), bodies[7].size()), 0);
    // Without entry-by-entry reading there is nothing to parse.
    desc.AllowPartialRead = 0;
    XQRESOURCECONTEXT whole;
    EXPECT_EQ(whole.Create(&desc, nullptr), 0);
    EXPECT_EQ(whole.LastError, XQRESOURCE_NOTHING_TO_PARSE);
    context.Destroy(0);
}

std::string TinyPng() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr("\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 4 + 4 + 13);
    uint32_t crc = XQCrc32_Compute(ihdr.data() + 4, 17);
    for (int i = 3; i >= 0; --i) ihdr.push_back(static_cast<char>(crc >> (8 * i)));
    return png + ihdr;
}

TEST_F(Packages, SingleImagesAreOneTextureObject) {
    RecordingHandler texture(XQRESOURCE_TYPE_TXTR);
    handlers.Add(&texture);
    Write("folder/tex.png", TinyPng());
    XQRESOURCECONTEXT context;
    ASSERT_EQ(Load(&context, "folder/tex.png"), 1) << std::hex << context.LastError;
    ASSERT_EQ(context.GetObjectCount(), 1);
    XQRESOURCE_OBJECT* o = context.GetObjectByOrdinal(0);
    EXPECT_EQ(o->Name, H("tex.png"));
    EXPECT_EQ(o->Type, XQRESOURCE_TYPE_TXTR);
    EXPECT_TRUE(o->Initialised);
    EXPECT_EQ(texture.inits.load(), 1);

    // A lone gzip member decodes to its bytes: a 4x4 RGBA DDS image.
    XQTEXT_BUFFER gz;
    std::string text("DDS ", 4);
    uint32_t header[31] = {124, 0x100F, 4, 4, 16, 0, 1};
    header[18] = 32;          // pixel format size
    header[19] = 0x41;        // RGB with alpha
    header[21] = 32;          // bits per pixel
    header[22] = 0x00FF0000;  // masks
    header[23] = 0x0000FF00;
    header[24] = 0x000000FF;
    header[25] = 0xFF000000;
    header[26] = 0x1000;  // texture
    text.append(reinterpret_cast<const char*>(header), sizeof(header));
    text += Pattern(64, 9);
    ASSERT_EQ(XQGzip_CompressBuffer(&gz, nullptr, text.data(), text.size(), 8, 9, nullptr, nullptr, 0, 0),
              XQCOMPRESS_SUCCESS);
    Write("x.gz", std::string(gz.Text(), gz.Length()));
    XQRESOURCECONTEXT gzipContext;
    ASSERT_EQ(Load(&gzipContext, "x.gz", 2), 1) << std::hex << gzipContext.LastError;
    XQRESOURCE_OBJECT* g = gzipContext.GetObjectByOrdinal(0);
    ASSERT_EQ(XQResourceObject_GetDataSize(g), text.size());
    EXPECT_EQ(std::memcmp(g->Data, text.data(), text.size()), 0);

    // A gzip file too short for its header is refused.
    Write("short.gz", std::string("\x1f\x8b\x08", 3));
    for (int mode : {0, 1, 2}) {
        XQRESOURCECONTEXT shortContext;
        EXPECT_EQ(Load(&shortContext, "short.gz", mode), 0);
        EXPECT_EQ(shortContext.LastError, XQRESOURCE_BAD_GZIP);
    }

    // Anything else is not a package.
    Write("plain.txt", "hello, this is no package at all");
    XQRESOURCECONTEXT plain;
    EXPECT_EQ(Load(&plain, "plain.txt", 2), 0);
    EXPECT_EQ(plain.LastError, XQRESOURCE_NOT_A_PACKAGE);
}

class Completion : public XQASYNCTHREAD_REQUEST {
public:
    XQBASECLASS_DECLARE(Completion, "ResourceTestCompletion", XQ_UNREFLECTED, XQASYNCTHREAD_REQUEST);
    Completion() : XQASYNCTHREAD_REQUEST(SELF_COMPLETING) {}
    void Execute() override {
        started.store(true);
        int created = context->Create(desc, this);
        createdResult.store(created);
    }
    void Finish() override { finished.store(true); }
    XQRESOURCECONTEXT* context = nullptr;
    const XQRESOURCECONTEXT_CREATE_DESC* desc = nullptr;
    std::atomic<bool> started{false}, finished{false};
    std::atomic<int> createdResult{-1};
};

TEST_F(Packages, DestroyDuringAnAsynchronousLoadEndsWithAbortAfterFinish) {
    XQRESOURCE_PACKAGE_WRITER writer;
    for (int i = 0; i < 8; ++i) writer.AddEntry(("b" + std::to_string(i) + ".blk").c_str(), "data", 4, 8, nullptr);
    Write("slow.iff", Bytes(writer));
    std::atomic<bool> release{false};
    RecordingHandler slow(H("blk"));
    slow.block = &release;
    handlers.Add(&slow);
    XQJob_AcquirePool();
    XQASYNCTHREAD thread;
    thread.Start("ResourceTestThread", 0, 0x10000, ~0ull);

    XQRESOURCECONTEXT context;
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = H("SLOW");
    desc.FileName = "RESTEST:slow.iff";
    desc.LocalHandlerList = &handlers;
    Completion completion;
    completion.context = &context;
    completion.desc = &desc;
    ASSERT_NE(thread.Queue(&completion, 1, XQASYNCTHREAD::NORMAL), -1);
    while (completion.createdResult.load() == -1) std::this_thread::yield();
    EXPECT_EQ(completion.createdResult.load(), 1);
    // A second create while the first runs is refused and changes nothing.
    EXPECT_EQ(context.Create(&desc, nullptr), 0);
    EXPECT_EQ(context.LastError, XQRESOURCE_CREATE_RUNNING);
    ASSERT_NE(context.CreateRequest, nullptr);

    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.store(true);
        release.notify_all();
    });
    EXPECT_EQ(context.Destroy(0), 1);
    releaser.join();
    EXPECT_EQ(completion.Result, XQRESOURCE_ABORT);
    EXPECT_EQ(context.ContextFileHeader, nullptr);
    EXPECT_EQ(context.CreateRequest, nullptr);
    thread.Wait(completion.Id, 10.0f, 1);
    thread.Stop();
    XQJob_ReleasePool();
}

}  // namespace
