// Start-up cost of the reflection registry at the program's scale: 4,100 types with 26,000
// members registered through registration records, the one index build, the consistency check,
// and lookups by name hash. Baseline: building and querying a std::map from name hash to the same
// descriptors. Prints the ratios registry time / map time (below 1.0: the registry is faster).
#include "engine/base/reflection/reflection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/reflection/reflection_tables.h"

namespace {

constexpr int kTypes = 4100;
constexpr int kMembersPerType = 6;  // plus one enumeration member in every tenth type

struct SYNTHETIC {
    std::vector<std::string> blocks;
    std::vector<std::vector<XQREFLECTIONDATA::MEMBER>> members;
    std::vector<XQREFLECTION_TYPE_REGISTRATION> registrations;
    std::vector<uint32_t> names;
};

SYNTHETIC* Build() {
    auto* s = new SYNTHETIC;
    s->blocks.resize(kTypes);
    s->members.resize(kTypes);
    s->registrations.reserve(kTypes);
    for (int t = 0; t < kTypes; ++t) {
        std::string name = "BENCH_TYPE_" + std::to_string(t);
        std::string& block = s->blocks[t];
        block = name;
        block.push_back('\0');
        for (int m = 0; m < kMembersPerType; ++m) {
            std::string member = "member" + std::to_string(m);
            block += member;
            block.push_back('\0');
            s->members[t].push_back(XQReflect::Member(member.c_str(), m % 2 ? "float" : "u32", m * 4, 4,
                                                      m % 2 ? XQREFLECTIONDATA::FLOAT : XQREFLECTIONDATA::INT,
                                                      m % 2 ? 0 : XQReflect::UNSIGNED));
        }
        if (t % 10 == 0 && t > 0) {
            // An embedded member of an earlier type.
            std::string inner = "BENCH_TYPE_" + std::to_string(t - 1);
            block += "inner";
            block.push_back('\0');
            s->members[t].push_back(XQReflect::Member("inner", inner.c_str(), kMembersPerType * 4, kMembersPerType * 4,
                                                      XQREFLECTIONDATA::STRUCT));
        }
        block.push_back('\0');
        uint32_t size = static_cast<uint32_t>(s->members[t].size() * 4 + (t % 10 == 0 && t > 0 ? 20 : 0));
        XQREFLECTION_TYPE_REGISTRATION r{};
        r.Header = XQReflect::Header(block.c_str(), XQREFLECTIONDATA::STRUCT, size, 4, XQReflect::C,
                                     static_cast<uint32_t>(s->members[t].size()));
        r.Members = s->members[t].data();
        r.Names = block.c_str();
        s->registrations.push_back(r);
        s->names.push_back(r.Header.TypeName);
    }
    return s;
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace

int main() {
    SYNTHETIC* s = Build();
    XQReflection_RunRegistrations();  // the engine base group first

    auto t0 = std::chrono::steady_clock::now();
    for (auto& r : s->registrations) r.Register();
    XQREFLECTION_GetRegistry()->BuildIndex(nullptr);
    auto t1 = std::chrono::steady_clock::now();
    int problems = XQReflection_CheckRegistry();
    auto t2 = std::chrono::steady_clock::now();

    std::map<uint32_t, const XQREFLECTION_TYPE_REGISTRATION*> baseline;
    auto b0 = std::chrono::steady_clock::now();
    for (auto& r : s->registrations) baseline.emplace(r.Header.TypeName, &r);
    auto b1 = std::chrono::steady_clock::now();

    constexpr int kLookups = 1000000;
    uint64_t found = 0;
    auto l0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kLookups; ++i)
        found += XQREFLECTION_Find(s->names[(static_cast<uint64_t>(i) * 7919u) % kTypes]) != nullptr;
    auto l1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kLookups; ++i) found += baseline.count(s->names[(static_cast<uint64_t>(i) * 7919u) % kTypes]);
    auto l2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(found);

    std::printf("registration of %d types and index build: %.3f ms (std::map build %.3f ms, ratio %.2f)\n", kTypes,
                Seconds(t0, t1) * 1e3, Seconds(b0, b1) * 1e3, Seconds(t0, t1) / Seconds(b0, b1));
    std::printf("consistency check: %.3f ms, %d problems\n", Seconds(t1, t2) * 1e3, problems);
    std::printf("lookup by name hash: %.1f ns (std::map %.1f ns, ratio %.2f)\n", Seconds(l0, l1) * 1e9 / kLookups,
                Seconds(l1, l2) * 1e9 / kLookups, Seconds(l0, l1) / Seconds(l1, l2));
    return 0;
}
