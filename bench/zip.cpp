// ZIP reading: open a 10,000-entry deflated archive on disk and load every entry (inflated, CRC
// checked), through XQZIP against libzip. The archive is written once by XQZIP::SaveToPath; its
// entries are game-like files of 200 bytes to 12 KiB (settings text, tables, curves). One
// iteration opens the archive, loads and releases each entry in directory order and closes it.
// Prints the ratio XQZIP / libzip (target <= 1.2).
#include "engine/base/compression/zip.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"

namespace {

namespace fs = std::filesystem;
constexpr int kEntries = 10000;
constexpr uint32_t kDeflate = 8 | (0x1Fu << 8) | (0x3Fu << 13);  // deflate, default level and parameter

std::string g_path;
uint64_t g_totalBytes = 0;

std::string EntryBytes(int index) {
    uint32_t x = static_cast<uint32_t>(index) * 2654435761u + 1;
    auto next = [&x] { return x = x * 1103515245u + 12345u; };
    size_t size = 200 + next() % 12000;
    std::string s;
    s.reserve(size + 64);
    while (s.size() < size) {
        switch (next() % 3) {
            case 0:
                s += "\"speed\": " + std::to_string(next() % 1000) + ", \"name\": \"entry" + std::to_string(index) +
                     "\",\n";
                break;
            case 1:
                for (int i = 0; i < 16; ++i) s.push_back(static_cast<char>('0' + (next() >> 28) % 10));
                s.push_back('\n');
                break;
            default:
                for (int i = 0; i < 24; ++i) s.push_back(static_cast<char>(next() >> 24));
                break;
        }
    }
    s.resize(size);
    return s;
}

bool MakeArchive(const std::string& path) {
    XQZIP zip;
    uint32_t r = 0;
    for (int i = 0; i < kEntries; ++i) {
        std::string name = "data/folder" + std::to_string(i % 50) + "/file" + std::to_string(i) + ".json";
        std::string body = EntryBytes(i);
        g_totalBytes += body.size();
        zip.AddFile(&r, name.c_str(), body.data(), body.size(), kDeflate, nullptr);
        if (r != XQZIP_RESULT_SUCCESS) return false;
    }
    zip.SaveToPath(&r, path.c_str(), kDeflate, 0);
    return r == XQZIP_RESULT_SUCCESS;
}

void XqZipLoadAll(benchmark::State& state) {
    for (auto _ : state) {
        XQZIP zip;
        uint32_t r = 0;
        zip.OpenForRead(&r, g_path.c_str(), 0, nullptr);
        if (r != XQZIP_RESULT_SUCCESS || zip.EntryCount != kEntries) state.SkipWithError("open failed");
        uint64_t bytes = 0;
        for (uint32_t i = 0; i < zip.EntryCount; ++i) {
            XQZIP::FILE* entry = zip.Entries[i];
            if (entry->GetData(0, 0, __LINE__) == nullptr) state.SkipWithError("load failed");
            bytes += entry->UncompressedSize;
            entry->FreeData();
        }
        if (bytes != g_totalBytes) state.SkipWithError("wrong byte count");
        zip.Close();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void LibzipLoadAll(benchmark::State& state) {
    for (auto _ : state) {
        int error = 0;
        zip_t* archive = zip_open(g_path.c_str(), ZIP_RDONLY, &error);
        if (archive == nullptr || zip_get_num_entries(archive, 0) != kEntries) state.SkipWithError("open failed");
        uint64_t bytes = 0;
        for (zip_int64_t i = 0; i < kEntries; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
                state.SkipWithError("stat failed");
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            if (file == nullptr) state.SkipWithError("fopen failed");
            void* buffer = std::malloc(stat.size ? stat.size : 1);
            zip_int64_t n = zip_fread(file, buffer, stat.size);
            if (n != static_cast<zip_int64_t>(stat.size)) state.SkipWithError("read failed");
            bytes += static_cast<uint64_t>(n);
            zip_fclose(file);
            std::free(buffer);
        }
        if (bytes != g_totalBytes) state.SkipWithError("wrong byte count");
        zip_discard(archive);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            auto found = fastest.find(name);
            if (found == fastest.end() || time < found->second) fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;
};

}  // namespace

int main(int argc, char** argv) {
    fs::path root = fs::temp_directory_path() / ("fc_bench_zip_" + std::to_string(::getpid()));
    fs::create_directories(root);
    g_path = (root / "archive.zip").string();
    XQFILE::Get();  // the storage start-up is not part of the measurement
    if (!MakeArchive(g_path)) {
        std::fprintf(stderr, "writing the archive failed\n");
        fs::remove_all(root);
        return 1;
    }
    std::printf("Archive: %d entries, %llu bytes expanded, %llu bytes on disk\n", kEntries,
                static_cast<unsigned long long>(g_totalBytes), static_cast<unsigned long long>(fs::file_size(g_path)));
    benchmark::RegisterBenchmark("xqzip_open_load_all", XqZipLoadAll)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("libzip_open_load_all", LibzipLoadAll)->Repetitions(5)->Unit(benchmark::kMillisecond);
    // Repetitions of the two sides take turns, so a change in the machine's load hits both alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double xq = reporter.fastest["xqzip_open_load_all"];
    double libzip = reporter.fastest["libzip_open_load_all"];
    if (libzip > 0.0)
        std::printf(
            "\nRatio XQZIP / libzip, open and load 10,000 deflated entries (target <= 1.2): %.3f (%.1f ms vs "
            "%.1f ms)\n",
            xq / libzip, xq, libzip);
    fs::remove_all(root);
    benchmark::Shutdown();
    return 0;
}
