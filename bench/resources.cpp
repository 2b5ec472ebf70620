// Package loading: a package of about 200 MB with 10,000 deflated entries, loaded into a resource
// context (whole-file read, decoding on job-pool workers, finishing on the handler thread),
// against a single loop that reads the file and inflates every entry with zlib directly. The
// package is generated at start-up in a temporary folder. Prints entries/s, MB/s and the ratio
// context / plain loop (target <= 1.0).
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/threads/job_pool.h"
#include "engine/graphics/resource/package_writer.h"
#include "engine/graphics/resource/resource.h"

namespace {

namespace fs = std::filesystem;
constexpr int kEntries = 10000;
constexpr size_t kEntrySize = 34 * 1024;

std::string g_path;
uint64_t g_fileSize = 0;
uint64_t g_decodedBytes = 0;

// Bytes that deflate to a little over half their size: random letters from a 16-letter alphabet.
void MakeEntry(std::vector<unsigned char>* out, uint32_t seed) {
    out->resize(kEntrySize);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < kEntrySize; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        (*out)[i] = static_cast<unsigned char>('a' + (x >> 7) % 16);
    }
}

void MakePackage(const fs::path& root) {
    fs::create_directories(root);
    g_path = (root / "bench.iff").string();
    XQRESOURCE_PACKAGE_WRITER writer;
    std::vector<unsigned char> entry;
    for (int i = 0; i < kEntries; ++i) {
        MakeEntry(&entry, static_cast<uint32_t>(i));
        std::string name = "entry" + std::to_string(i) + ".bin";
        writer.AddEntry(name.c_str(), entry.data(), entry.size(), 8, nullptr);
        g_decodedBytes += entry.size();
    }
    if (writer.SaveToPath(g_path.c_str()) != XQRESOURCE_SUCCESS) {
        std::fprintf(stderr, "could not write the package\n");
        std::exit(1);
    }
    g_fileSize = fs::file_size(g_path);
}

void ContextLoad(benchmark::State& state) {
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = XQHash_Const8("BENCH");
    desc.FileName = g_path.c_str();
    for (auto _ : state) {
        XQRESOURCECONTEXT context;
        if (context.Create(&desc, nullptr) != 1 || context.GetObjectCount() != kEntries)
            state.SkipWithError("load failed");
        context.Destroy(0);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_fileSize));
}

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void PlainLoop(benchmark::State& state) {
    for (auto _ : state) {
        FILE* f = std::fopen(g_path.c_str(), "rb");
        std::vector<unsigned char> file(g_fileSize);
        if (std::fread(file.data(), 1, file.size(), f) != file.size()) state.SkipWithError("read failed");
        std::fclose(f);
        const unsigned char* end = file.data() + file.size() - 22;
        uint32_t count = Le16(end + 10);
        const unsigned char* central = file.data() + Le32(end + 16);
        std::vector<std::vector<unsigned char>> outputs(count);
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t compressed = Le32(central + 20), size = Le32(central + 24);
            const unsigned char* local = file.data() + Le32(central + 42);
            const unsigned char* data = local + 30 + Le16(local + 26) + Le16(local + 28);
            outputs[i].resize(size);
            uint16_t method = Le16(central + 10);
            if (method == 0) {
                std::memcpy(outputs[i].data(), data, size);
                central += 46 + Le16(central + 28) + Le16(central + 30) + Le16(central + 32);
                continue;
            }
            z_stream z{};
            inflateInit2(&z, -15);
            z.next_in = const_cast<unsigned char*>(data);
            z.avail_in = compressed;
            z.next_out = outputs[i].data();
            z.avail_out = size;
            if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate failed");
            inflateEnd(&z);
            central += 46 + Le16(central + 28) + Le16(central + 30) + Le16(central + 32);
        }
        benchmark::DoNotOptimize(outputs.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g_fileSize));
}

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            // Seconds per iteration, whatever unit the run reports in.
            const double time = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto found = fastest.find(name);
            if (found == fastest.end() || time < found->second) fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;
};

}  // namespace

int main(int argc, char** argv) {
    fs::path root = fs::temp_directory_path() / ("fc_bench_resources_" + std::to_string(::getpid()));
    MakePackage(root);
    XQJob_AcquirePool();
    benchmark::RegisterBenchmark("context_load", ContextLoad)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plain_read_inflate", PlainLoop)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ours = reporter.fastest["context_load"];
    double plain = reporter.fastest["plain_read_inflate"];
    if (ours > 0.0 && plain > 0.0) {
        double mb = static_cast<double>(g_fileSize) / 1e6;
        std::printf("\nPackage: %.1f MB on disk, %d deflated entries, %.1f MB decoded\n", mb, kEntries,
                    static_cast<double>(g_decodedBytes) / 1e6);
        std::printf("context load:       %.0f entries/s, %.1f MB/s\n", kEntries / ours, mb / ours);
        std::printf("plain read+inflate: %.0f entries/s, %.1f MB/s\n", kEntries / plain, mb / plain);
        std::printf("Ratio context / plain loop (target <= 1.0): %.2f\n", ours / plain);
    }
    XQJob_ReleasePool();
    fs::remove_all(root);
    benchmark::Shutdown();
    return 0;
}
