// Fuzz target: resource packages arrive from the content-delivery service. The input is parsed
// and every object decoded, read whole or entry by entry, serially or on job-pool workers, with
// a "shared/" companion file beside it. Whatever the bytes, the load ends with a result and
// leaves nothing loaded when it fails.
//
// Input: one selector byte, two bytes (little-endian) giving the companion's length, the
// companion's bytes, then the package. Selector bit 0: serial; bit 1: read entry by entry;
// bit 2: objects without a handler keep their bytes; bit 3: the companion is named after the
// package's first shared entry "x.0123456789abcdef.bin" (else no companion is written); bit 4:
// the package is opened as a streaming context instead, and every object is requested through one
// slot in turn.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a few seed inputs there at start-up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/compression/compression.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/threads/job_pool.h"
#include "engine/graphics/resource/package_writer.h"
#include "engine/graphics/resource/resource.h"
#include "engine/graphics/resource/streaming_context.h"

namespace {

constexpr const char* kSharedName = "x.0123456789abcdef.bin";
std::string g_root;

class FUZZ_HANDLER : public XQRESOURCEHANDLER {
public:
    XQBASECLASS_DECLARE(FUZZ_HANDLER, "ResourceFuzzHandler", XQ_UNREFLECTED, XQRESOURCEHANDLER);
    FUZZ_HANDLER(uint32_t type, bool parallel) : XQRESOURCEHANDLER(type), parallel_(parallel) {}
    bool InitOnJobThreads() override { return parallel_; }
    uint32_t* Init2(uint32_t* result, XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT*) override {
        // Touch the first and last decoded byte.
        uint64_t size = XQResourceObject_GetDataSize(object);
        if (object->Data != nullptr && size != 0) {
            volatile uint8_t a = static_cast<uint8_t*>(object->Data)[0];
            volatile uint8_t b = static_cast<uint8_t*>(object->Data)[size - 1];
            (void)a;
            (void)b;
        }
        *result = XQRESOURCE_SUCCESS;
        return result;
    }

private:
    bool parallel_;
};

FUZZ_HANDLER g_bin(XQHash_Const8("bin"), true);
FUZZ_HANDLER g_json(XQHash_Const8("json"), false);
XQRESOURCEHANDLER_LIST g_handlers;

void WriteFile(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void WriteSeeds(const char* directory) {
    const char text[] = "{\"a\":1,\"b\":[1,2,3]}";
    for (int selector = 0; selector < 32; selector += 3) {
        XQRESOURCE_PACKAGE_WRITER writer;
        writer.AddEntry("a.json", text, sizeof(text) - 1, 8, "src/a.json");
        writer.AddEntry("b.bin", text, sizeof(text) - 1, 14, nullptr);
        writer.AddEntry("c.txt", text, sizeof(text) - 1, 0, nullptr);
        writer.AddEntry(kSharedName, "", 0, 0, nullptr);
        writer.SetBudget("Nothing");
        writer.SetStringTable((selector & 1) != 0);
        XQSTRING package;
        writer.Save(&package);
        XQTEXT_BUFFER gzip;
        XQGzip_CompressBuffer(&gzip, nullptr, text, sizeof(text) - 1, 8, 9, nullptr, nullptr, 0, 0);
        std::string bytes(1, static_cast<char>(selector | 8));
        bytes.push_back(static_cast<char>(gzip.Length() & 0xFF));
        bytes.push_back(static_cast<char>(gzip.Length() >> 8));
        bytes.append(gzip.Text(), gzip.Length());
        bytes.append(static_cast<const char*>(package.GetBuffer()), package.GetSize());
        XQFuzz_WriteSeed(directory, selector, bytes.data(), bytes.size());
    }
}

int g_reported = 0;
void Reported(void*, uint32_t, XQSTREAMINGCONTEXT*, XQRESOURCE_OBJECT*, void*) { ++g_reported; }

// Opens the package as a streaming context and loads each object through its one slot.
void StreamObjects() {
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = XQHash_Const8("FUZZSTREAM");
    desc.FileName = "FUZZ:p.iff";
    desc.LocalHandlerList = &g_handlers;
    XQSTREAMINGCONTEXT context;
    context.SlotCount = 1;
    if (context.Create(&desc, nullptr) != 1) {
        if (context.ContextFileHeader != nullptr) std::abort();
        return;
    }
    int32_t count = context.GetObjectCount();
    for (int32_t i = 0; i < count && i < 8; ++i) {
        XQRESOURCE_OBJECT* o = context.GetObjectByOrdinal(static_cast<uint32_t>(i));
        g_reported = 0;
        XQSTREAMINGCONTEXT::RequestObject(&context, o, static_cast<uint32_t>(i), Reported, nullptr);
        for (int spin = 0; spin < 20000 && g_reported == 0; ++spin) {
            context.Update();
            if (g_reported == 0) usleep(50);
        }
        if (g_reported == 0) std::abort();  // a request must always be answered
    }
    context.Destroy(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    g_root = "/tmp/fc_resource_fuzz_" + std::to_string(::getpid()) + "/";
    std::string command = "mkdir -p " + g_root + "shared";
    if (std::system(command.c_str()) != 0) std::abort();
    auto* device = new XQFILE_FOLDER_DEVICE(g_root.c_str());
    device->SetNamePrefix("FUZZ:");
    XQFILE::Get()->RegisterDevice(device);
    g_handlers.Add(&g_bin);
    g_handlers.Add(&g_json);
    XQJob_AcquirePool();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    uint8_t selector = data[0];
    size_t companion = static_cast<size_t>(data[1] | (data[2] << 8));
    if (companion > size - 3) companion = size - 3;
    const uint8_t* shared = data + 3;
    const uint8_t* package = shared + companion;
    size_t packageSize = size - 3 - companion;
    WriteFile(g_root + "p.iff", package, packageSize);
    std::string sharedPath = g_root + "shared/" + kSharedName;
    if (selector & 8)
        WriteFile(sharedPath, shared, companion);
    else
        std::remove(sharedPath.c_str());

    if (selector & 16) {
        StreamObjects();
        return 0;
    }
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = XQHash_Const8("FUZZ");
    desc.FileName = "FUZZ:p.iff";
    desc.LocalHandlerList = &g_handlers;
    desc.Serial = (selector & 1) != 0;
    desc.PreferWholeFile = (selector & 2) == 0;
    desc.AllowMissingHandler = (selector & 4) != 0;
    XQRESOURCECONTEXT context;
    int created = context.Create(&desc, nullptr);
    if (created == 0 && (context.ContextFileHeader != nullptr || context.CreateRequest != nullptr)) std::abort();
    if (created == 1) {
        for (int32_t i = 0; i < context.GetObjectCount(); ++i) {
            XQRESOURCE_OBJECT* o = context.GetObjectByOrdinal(static_cast<uint32_t>(i));
            if (o == nullptr || context.FindObject(o->Name, o->Type, false, false) == nullptr) std::abort();
        }
    }
    context.Destroy(0);
    return 0;
}
