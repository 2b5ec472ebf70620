// Compression front ends against the libraries they call. A 16 MiB game-like buffer (records of
// text, animation curves as floats, index tables and some noise, as packed game data is) is
// deflated and inflated through the whole-buffer calls (XQZlib_CompressBuffer, XQZlib_Uncompress)
// and through the zlib streams (XQZLIB_ENCODER in 1 MiB writes, XQZLIB_DECODER), each against
// zlib called directly the same way; and an LZMA container of kind 0 is decoded through
// XQLzma_Decompress against liblzma's own decoder of that format. Every output buffer is made
// once, outside the timing, for both sides.
// Prints the ratio front end / library for each pair (target <= 1.05).
#include <benchmark/benchmark.h>
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/base/compression/lzma_front.h"
#include "engine/base/compression/zlib_front.h"
#include "engine/base/compression/zlib_streams.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr size_t kSize = 16u << 20;
constexpr size_t kChunk = 1u << 20;
constexpr int kLevel = 6;

std::vector<uint8_t> g_data;
std::vector<uint8_t> g_zlib;  // zlib format, level 6
std::vector<uint8_t> g_lzma;  // kind 0 container, level 5
std::vector<uint8_t> g_out;   // decode target, sized for the data
std::vector<uint8_t> g_packed;

// Records of four kinds in turn, each a few KiB: JSON-like text, smooth float curves, ascending
// index tables and random bytes.
std::vector<uint8_t> GameLikeBytes(size_t size) {
    std::vector<uint8_t> v;
    v.reserve(size + 8192);
    uint32_t x = 12345;
    auto next = [&x] { return x = x * 1103515245u + 12345u; };
    static const char* const kNames[] = {"player", "team", "arena", "coach", "ball", "court", "shot", "pass"};
    for (int record = 0; v.size() < size; ++record) {
        switch (record % 4) {
            case 0:
                for (int i = 0; i < 40; ++i) {
                    char line[128];
                    int n = std::snprintf(line, sizeof line, "{\"%s\":%u,\"rating\":%u,\"flags\":\"%c%c\"},\n",
                                          kNames[next() >> 29], (next() >> 20) & 1023, (next() >> 25) & 127,
                                          'A' + (next() >> 28), 'a' + (next() >> 28));
                    v.insert(v.end(), line, line + n);
                }
                break;
            case 1: {
                float value = static_cast<float>(next() >> 16) / 1000.0f;
                for (int i = 0; i < 1024; ++i) {
                    value += static_cast<float>(static_cast<int>(next() >> 24) - 128) / 4096.0f;
                    uint8_t bytes[4];
                    std::memcpy(bytes, &value, 4);
                    v.insert(v.end(), bytes, bytes + 4);
                }
                break;
            }
            case 2: {
                uint16_t index = static_cast<uint16_t>(next() >> 16);
                for (int i = 0; i < 1536; ++i) {
                    index = static_cast<uint16_t>(index + (next() >> 30));
                    v.push_back(static_cast<uint8_t>(index));
                    v.push_back(static_cast<uint8_t>(index >> 8));
                }
                break;
            }
            default:
                for (int i = 0; i < 1024; ++i) v.push_back(static_cast<uint8_t>(next() >> 24));
                break;
        }
    }
    v.resize(size);
    return v;
}

void Fail(benchmark::State& state, const char* what) { state.SkipWithError(what); }

void XqDeflateBuffer(benchmark::State& state) {
    for (auto _ : state) {
        void* out = g_packed.data();
        uint64_t count = g_packed.size();
        if (!XQZlib_CompressBuffer(&out, &count, g_data.data(), g_data.size(), kLevel, nullptr, 0, 0, __LINE__))
            Fail(state, "XQZlib_CompressBuffer failed");
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void ZlibDeflateBuffer(benchmark::State& state) {
    for (auto _ : state) {
        uLongf count = g_packed.size();
        if (compress2(g_packed.data(), &count, g_data.data(), g_data.size(), kLevel) != Z_OK)
            Fail(state, "compress2 failed");
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void XqDeflateStream(benchmark::State& state) {
    for (auto _ : state) {
        XQZLIB_ENCODER encoder;
        void* out = g_packed.data();
        uint64_t count = g_packed.size();
        if (encoder.OpenBuffer(&out, &count, kLevel, XQCOMPRESSION_FORMAT_ZLIB, 0, 0, __LINE__) != 1)
            Fail(state, "encoder open failed");
        for (size_t at = 0; at < kSize; at += kChunk) encoder.Compress(g_data.data() + at, kChunk, false);
        if (encoder.Finish() == 0) Fail(state, "encoder failed");
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void ZlibDeflateStream(benchmark::State& state) {
    for (auto _ : state) {
        z_stream z{};
        deflateInit(&z, kLevel);
        z.next_out = g_packed.data();
        z.avail_out = static_cast<uInt>(g_packed.size());
        for (size_t at = 0; at < kSize; at += kChunk) {
            z.next_in = g_data.data() + at;
            z.avail_in = kChunk;
            deflate(&z, at + kChunk == kSize ? Z_FINISH : Z_NO_FLUSH);
        }
        if (z.avail_in != 0) Fail(state, "deflate failed");
        benchmark::DoNotOptimize(z.total_out);
        deflateEnd(&z);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void XqInflateBuffer(benchmark::State& state) {
    for (auto _ : state) {
        uint64_t count = g_out.size();
        if (!XQZlib_Uncompress(g_out.data(), &count, g_zlib.data(), g_zlib.size(), 0) || count != kSize)
            Fail(state, "XQZlib_Uncompress failed");
        benchmark::DoNotOptimize(g_out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void ZlibInflateBuffer(benchmark::State& state) {
    for (auto _ : state) {
        uLongf count = g_out.size();
        if (uncompress(g_out.data(), &count, g_zlib.data(), g_zlib.size()) != Z_OK || count != kSize)
            Fail(state, "uncompress failed");
        benchmark::DoNotOptimize(g_out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void XqInflateStream(benchmark::State& state) {
    for (auto _ : state) {
        XQZLIB_DECODER decoder;
        void* out = g_out.data();
        uint64_t count = g_out.size();
        if (decoder.DecompressBuffer(&out, &count, g_zlib.data(), g_zlib.size(), XQCOMPRESSION_FORMAT_ZLIB, 0, false) !=
            kSize)
            Fail(state, "decoder failed");
        benchmark::DoNotOptimize(g_out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void ZlibInflateStream(benchmark::State& state) {
    for (auto _ : state) {
        z_stream z{};
        inflateInit(&z);
        z.next_in = g_zlib.data();
        z.avail_in = static_cast<uInt>(g_zlib.size());
        z.next_out = g_out.data();
        z.avail_out = static_cast<uInt>(g_out.size());
        if (inflate(&z, Z_FINISH) != Z_STREAM_END || z.total_out != kSize) Fail(state, "inflate failed");
        inflateEnd(&z);
        benchmark::DoNotOptimize(g_out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void XqLzmaDecode(benchmark::State& state) {
    for (auto _ : state) {
        void* out = g_out.data();
        uint64_t count = g_out.size();
        uint64_t consumed = g_lzma.size();
        if (XQLzma_Decompress(&out, &count, g_lzma.data(), &consumed, 0, get_global_heap(), false) !=
                XQLzma_ResultName(XQLZMA_SZ_OK) ||
            count != kSize)
            Fail(state, "XQLzma_Decompress failed");
        benchmark::DoNotOptimize(g_out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void LiblzmaDecode(benchmark::State& state) {
    for (auto _ : state) {
        lzma_stream s = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&s, UINT64_MAX) != LZMA_OK) Fail(state, "lzma_alone_decoder failed");
        s.next_in = g_lzma.data();
        s.avail_in = g_lzma.size();
        s.next_out = g_out.data();
        s.avail_out = g_out.size();
        lzma_ret ret = LZMA_OK;
        while (ret == LZMA_OK && s.avail_out > 0 && s.avail_in > 0) ret = lzma_code(&s, LZMA_RUN);
        if ((ret != LZMA_OK && ret != LZMA_STREAM_END) || s.total_out != kSize) Fail(state, "lzma_code failed");
        lzma_end(&s);
        benchmark::DoNotOptimize(g_out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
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
    g_data = GameLikeBytes(kSize);
    g_out.resize(kSize);
    g_packed.resize(compressBound(kSize));
    {
        uLongf n = g_packed.size();
        compress2(g_packed.data(), &n, g_data.data(), g_data.size(), kLevel);
        g_zlib.assign(g_packed.begin(), g_packed.begin() + static_cast<std::ptrdiff_t>(n));
        void* lzma = nullptr;
        uint64_t lzmaSize = 0;
        if (XQLzma_CompressLevel(&lzma, &lzmaSize, g_data.data(), g_data.size(), 0, 5, 0, get_global_heap()) !=
            XQLzma_ResultName(XQLZMA_SZ_OK)) {
            std::fprintf(stderr, "LZMA compression failed\n");
            return 1;
        }
        g_lzma.assign(static_cast<uint8_t*>(lzma), static_cast<uint8_t*>(lzma) + lzmaSize);
        XQHeap_Free(lzma);
        std::printf("16 MiB input: zlib level 6 %zu bytes, LZMA level 5 %zu bytes\n", g_zlib.size(), g_lzma.size());
    }
    const std::pair<const char*, const char*> pairs[] = {
        {"xq_deflate_buffer", "zlib_compress2"},    {"xq_deflate_stream", "zlib_deflate_stream"},
        {"xq_inflate_buffer", "zlib_uncompress"},   {"xq_inflate_stream", "zlib_inflate_stream"},
        {"xq_lzma_decode", "liblzma_alone_decode"},
    };
    benchmark::RegisterBenchmark(pairs[0].first, XqDeflateBuffer)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[0].second, ZlibDeflateBuffer)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[1].first, XqDeflateStream)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[1].second, ZlibDeflateStream)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[2].first, XqInflateBuffer)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[2].second, ZlibInflateBuffer)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[3].first, XqInflateStream)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[3].second, ZlibInflateStream)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[4].first, XqLzmaDecode)->Repetitions(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(pairs[4].second, LiblzmaDecode)->Repetitions(5)->Unit(benchmark::kMillisecond);
    // Repetitions of the two sides take turns, so a change in the machine's load hits both alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios front end / library (target <= 1.05):\n");
    for (const auto& pair : pairs) {
        double xq = reporter.fastest[pair.first];
        double library = reporter.fastest[pair.second];
        if (xq > 0.0 && library > 0.0)
            std::printf("  %-20s / %-22s %.3f (%.1f ms vs %.1f ms)\n", pair.first, pair.second, xq / library, xq,
                        library);
    }
    benchmark::Shutdown();
    return 0;
}
