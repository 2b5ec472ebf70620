// packagebuilder: writes a resource package from the files of a folder.
//
//   packagebuilder [options] <folder> <package.iff>
//     --method stored|deflate|lzma   compression of the entries (default deflate)
//     --shared <name>                store this entry (a path relative to the folder) as a shared
//                                    entry: empty in the package, its bytes in shared/ beside it
//     --budget <tag>                 add budget.txt naming the memory budget
//     --string-table                 add stringtable.txt with the entry names
//     --source-files                 give every entry a SourceFile comment (its path in the folder)
//
// Entry names are the files' paths relative to the folder with '/' separators; files are taken
// in name order so that the same folder always gives the same package.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/resource/package_writer.h"
#include "engine/graphics/resource/resource.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::printf(
        "usage: packagebuilder [--method stored|deflate|lzma] [--shared <name>]... [--budget <tag>]\n"
        "                      [--string-table] [--source-files] <folder> <package.iff>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t method = 8;
    std::set<std::string> shared;
    std::string budget;
    bool stringTable = false, sourceFiles = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return Usage() == 2 ? 0 : 0;
        if (a == "--method" && i + 1 < argc) {
            std::string m = argv[++i];
            if (m == "stored")
                method = 0;
            else if (m == "deflate")
                method = 8;
            else if (m == "lzma")
                method = 14;
            else
                return Usage();
        } else if (a == "--shared" && i + 1 < argc) {
            shared.insert(argv[++i]);
        } else if (a == "--budget" && i + 1 < argc) {
            budget = argv[++i];
        } else if (a == "--string-table") {
            stringTable = true;
        } else if (a == "--source-files") {
            sourceFiles = true;
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return Usage();
    const fs::path folder = positional[0];
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "packagebuilder: %s is not a folder\n", folder.string().c_str());
        return 1;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).generic_string());
    std::sort(names.begin(), names.end());

    XQRESOURCE_PACKAGE_WRITER writer;
    writer.SetStringTable(stringTable);
    if (!budget.empty() && writer.SetBudget(budget.c_str()) != XQRESOURCE_SUCCESS) {
        std::fprintf(stderr, "packagebuilder: could not add budget.txt\n");
        return 1;
    }
    for (const std::string& name : names) {
        std::ifstream in(folder / name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        uint32_t result = 0;
        if (shared.count(name) != 0) {
            std::string base = name, type;
            size_t dot = name.rfind('.');
            if (dot != std::string::npos) {
                base = name.substr(0, dot);
                type = name.substr(dot + 1);
            }
            char full[512];
            result = writer.AddSharedEntry(base.c_str(), type.c_str(), bytes.data(), bytes.size(), full);
            if (result == XQRESOURCE_SUCCESS) std::printf("shared %s as %s\n", name.c_str(), full);
        } else {
            result =
                writer.AddEntry(name.c_str(), bytes.data(), bytes.size(), method, sourceFiles ? name.c_str() : nullptr);
        }
        if (result != XQRESOURCE_SUCCESS) {
            std::fprintf(stderr, "packagebuilder: could not add %s (0x%08X)\n", name.c_str(), result);
            return 1;
        }
    }
    fs::path out = fs::absolute(positional[1]);
    uint32_t result = writer.SaveToPath(out.string().c_str());
    if (result != XQRESOURCE_SUCCESS) {
        std::fprintf(stderr, "packagebuilder: could not write %s (0x%08X)\n", out.string().c_str(), result);
        return 1;
    }
    std::printf("wrote %s: %zu entries\n", out.string().c_str(), names.size());
    return 0;
}
