// Image codec benchmark: the engine's PNG decoder and encoder against libpng, and its JPEG decoder
// against libjpeg-turbo, on a 1024 x 1024 RGBA picture this program draws (smooth gradients,
// shapes and some noise, so that filters and entropy coding have real work).
//
// PNG decode: XQPNG_IMAGE::ReadMemory + GetPixelsRgba8 vs png_image_begin_read_from_memory +
// png_image_finish_read (RGBA out). PNG encode: SetPixelsRgba8 + Write at zlib level 6 vs
// png_image_write_to_memory (RGBA in, libpng's defaults: level 6, adaptive filters). JPEG decode:
// XQJpeg_Decode vs jpeg_read_scanlines into RGBA, of the same baseline 4:4:4 file (quality 90,
// written by the engine's encoder).
//
// Prints the ratios engine / baseline (targets: PNG <= 1.5, JPEG decode <= 2.5).
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/memory_stream.h"
#include "engine/graphics/dds/jpeg_codec.h"
#include "engine/graphics/dds/png_image.h"

namespace {

constexpr int32_t kSide = 1024;

std::vector<uint8_t> Picture() {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    uint32_t noise = 12345;
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            noise = noise * 1664525u + 1013904223u;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSide + x) * 4];
            const double dx = x - 400.0, dy = y - 600.0;
            const bool disc = dx * dx + dy * dy < 200.0 * 200.0;
            p[0] = static_cast<uint8_t>(disc ? 220 : x / 4);
            p[1] = static_cast<uint8_t>(128 + 100 * std::sin(y / 40.0));
            p[2] = static_cast<uint8_t>(((x ^ y) & 64) != 0 ? 200 : 40 + ((noise >> 24) & 15));
            p[3] = static_cast<uint8_t>(disc ? 255 : 255 - x / 8);
        }
    return rgba;
}

const std::vector<uint8_t>& Pixels() {
    static const std::vector<uint8_t> pixels = Picture();
    return pixels;
}

std::vector<uint8_t> EnginePng() {
    std::vector<uint8_t> out(static_cast<size_t>(kSide) * kSide * 5);
    XQMEMORYSTREAM stream(out.data(), 0, out.size());
    const uint8_t header[13] = {0, 0, kSide >> 8, kSide & 255, 0, 0, kSide >> 8, kSide & 255, 8, 6, 0, 0, 0};
    XQPNG_IMAGE png{};
    png.SetHeader(header);
    png.SetPixelsRgba8(Pixels().data(), kSide * 4);
    png.Write(&stream, 6, 1 << 20);
    png.Clear();
    out.resize(stream.GetSize());
    return out;
}

const std::vector<uint8_t>& PngFile() {
    static const std::vector<uint8_t> file = EnginePng();
    return file;
}

const std::vector<uint8_t>& JpegFile() {
    static const std::vector<uint8_t> file = [] {
        std::vector<uint8_t> out(static_cast<size_t>(kSide) * kSide * 4);
        XQMEMORYSTREAM stream(out.data(), 0, out.size());
        XQJpeg_Encode(&stream, Pixels().data(), kSide, kSide, 90, nullptr);
        out.resize(stream.GetSize());
        return out;
    }();
    return file;
}

void EnginePngDecode(benchmark::State& state) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    for (auto _ : state) {
        XQPNG_IMAGE png{};
        if (png.ReadMemory(PngFile().data(), PngFile().size(), 0) == 0 ||
            png.GetPixelsRgba8(rgba.data(), kSide * 4) == 0)
            state.SkipWithError("decode failed");
        png.Clear();
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rgba.size()));
}

void LibpngDecode(benchmark::State& state) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, PngFile().data(), PngFile().size()))
            state.SkipWithError("libpng");
        image.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&image, nullptr, rgba.data(), kSide * 4, nullptr)) state.SkipWithError("libpng");
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rgba.size()));
}

void EnginePngEncode(benchmark::State& state) {
    std::vector<uint8_t> out(static_cast<size_t>(kSide) * kSide * 5);
    const uint8_t header[13] = {0, 0, kSide >> 8, kSide & 255, 0, 0, kSide >> 8, kSide & 255, 8, 6, 0, 0, 0};
    for (auto _ : state) {
        XQMEMORYSTREAM stream(out.data(), 0, out.size());
        XQPNG_IMAGE png{};
        png.SetHeader(header);
        png.SetPixelsRgba8(Pixels().data(), kSide * 4);
        if (png.Write(&stream, 6, 1 << 20) == 0) state.SkipWithError("encode failed");
        png.Clear();
        state.counters["bytes_out"] = static_cast<double>(stream.GetSize());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Pixels().size()));
}

void LibpngEncode(benchmark::State& state) {
    std::vector<uint8_t> out(static_cast<size_t>(kSide) * kSide * 5);
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        image.width = kSide;
        image.height = kSide;
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = out.size();
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, Pixels().data(), kSide * 4, nullptr))
            state.SkipWithError("libpng");
        state.counters["bytes_out"] = static_cast<double>(size);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Pixels().size()));
}

void EngineJpegDecode(benchmark::State& state) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    for (auto _ : state) {
        uint8_t* pixels = rgba.data();
        int32_t w = 0, h = 0;
        if (XQJpeg_Decode(JpegFile().data(), JpegFile().size(), &pixels, &w, &h, 0, nullptr) !=
            XQHash_Const8("SUCCESS"))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rgba.size()));
}

void TurboJpegDecode(benchmark::State& state) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, JpegFile().data(), JpegFile().size());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = rgba.data() + static_cast<size_t>(info.output_scanline) * kSide * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rgba.size()));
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
    PngFile();
    JpegFile();
    benchmark::RegisterBenchmark("engine_png_decode", EnginePngDecode)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("libpng_decode", LibpngDecode)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("engine_png_encode", EnginePngEncode)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("libpng_encode", LibpngEncode)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("engine_jpeg_decode", EngineJpegDecode)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("libjpeg_turbo_decode", TurboJpegDecode)
        ->Repetitions(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* engine, const char* baseline, const char* what, double target) {
        const double e = reporter.fastest[engine], b = reporter.fastest[baseline];
        if (b > 0.0)
            std::printf("Ratio %s, 1024 x 1024 RGBA (target <= %.1f): %.2f (%.2f ms vs %.2f ms)\n", what, target, e / b,
                        e, b);
    };
    std::printf("\nPNG file %zu bytes, JPEG file %zu bytes\n", PngFile().size(), JpegFile().size());
    ratio("engine_png_decode", "libpng_decode", "PNG decode engine / libpng", 1.5);
    ratio("engine_png_encode", "libpng_encode", "PNG encode engine / libpng", 1.5);
    ratio("engine_jpeg_decode", "libjpeg_turbo_decode", "JPEG decode engine / libjpeg-turbo", 2.5);
    benchmark::Shutdown();
    return 0;
}
