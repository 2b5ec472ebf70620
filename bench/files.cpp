// Whole-file loads: XQFILE::Load of 2,000 small files (a few hundred bytes each, as settings and
// small data files are) against plain open/read/close of the same files. One iteration loads all
// 2,000. XQFILE::Load resolves the device, holds its operation lock, opens through a file handle,
// allocates the buffer on the engine heap and closes; the baseline reads into a reused buffer.
// Prints the ratio XQFILE / plain (target <= 1.3).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"

namespace {

namespace fs = std::filesystem;
constexpr int kFiles = 2000;

std::vector<std::string> g_paths;

void MakeFiles(const fs::path& root) {
    fs::create_directories(root);
    for (int i = 0; i < kFiles; ++i) {
        fs::path path = root / ("file" + std::to_string(i) + ".json");
        std::ofstream out(path, std::ios::binary);
        out << std::string(200 + (i * 37) % 600, static_cast<char>('a' + i % 26));
        g_paths.push_back(path.string());
    }
}

void XqLoad(benchmark::State& state) {
    XQFILE* files = XQFILE::Get();
    uint64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : g_paths) {
            uint32_t result = 0;
            void* data = nullptr;
            uint64_t size = 0;
            files->Load(&result, path.c_str(), nullptr, &data, &size, 0);
            if (result != XQFILE_SUCCESS) state.SkipWithError("load failed");
            bytes += size;
            XQHeap_Free(data);
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void PlainLoad(benchmark::State& state) {
    uint64_t bytes = 0;
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        for (const std::string& path : g_paths) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) state.SkipWithError("open failed");
            struct stat st;
            ::fstat(fd, &st);
            ssize_t n = ::read(fd, buffer.data(), static_cast<size_t>(st.st_size));
            bytes += static_cast<uint64_t>(n);
            ::close(fd);
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kFiles);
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
    fs::path root = fs::temp_directory_path() / ("fc_bench_files_" + std::to_string(::getpid()));
    MakeFiles(root);
    XQFILE::Get();  // the storage start-up is not part of the measurement
    benchmark::RegisterBenchmark("xqfile_load", XqLoad)->Repetitions(5);
    benchmark::RegisterBenchmark("plain_open_read_close", PlainLoad)->Repetitions(5);
    // Repetitions of the two sides take turns, so a change in the machine's load hits both alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double xq = reporter.fastest["xqfile_load"];
    double plain = reporter.fastest["plain_open_read_close"];
    if (plain > 0.0)
        std::printf(
            "\nRatio XQFILE::Load / open+read+close, 2,000 small files (target <= 1.3): %.2f (%.1f us vs %.1f us "
            "per file)\n",
            xq / plain, xq / kFiles / 1000.0, plain / kFiles / 1000.0);
    fs::remove_all(root);
    benchmark::Shutdown();
    return 0;
}
