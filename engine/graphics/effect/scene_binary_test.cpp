#include "engine/graphics/effect/scene_binary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/compression/zip.h"
#include "engine/base/stream/string_builder.h"
#include "engine/graphics/effect/effect_description.h"

namespace {

std::vector<uint8_t> Zip(const std::vector<std::pair<std::string, std::string>>& files) {
    XQZIP zip;
    for (const auto& [name, data] : files) {
        uint32_t r = 0;
        zip.AddFile(&r, name.c_str(), data.data(), data.size(), 0, nullptr);
        EXPECT_EQ(r, XQZIP_RESULT_SUCCESS) << name;
    }
    XQSTRING out;
    uint32_t r = 0;
    zip.Save(&r, &out, 0);
    EXPECT_EQ(r, XQZIP_RESULT_SUCCESS);
    const auto* bytes = static_cast<const uint8_t*>(out.GetBuffer());
    return std::vector<uint8_t>(bytes, bytes + out.GetSize());
}

TEST(SceneBinary, TextsAreTrimmedAndParsed) {
    struct CASE {
        std::string data;
        int result;
        uint32_t code;
        const char* text;
    };
    const CASE cases[] = {
        {"{\"a\": 1}\r\n\t  ", 1, XQSCENE_RESULT_SUCCESS, "{\"a\": 1}"},
        {"{}", 1, XQSCENE_RESULT_SUCCESS, "{}"},
        {"    ", 0, XQSCENE_RESULT_EMPTY_TEXT, ""},
        {std::string("\0{}", 3), 0, XQSCENE_RESULT_EMPTY_TEXT, ""},
        {"{\"a\": ", 0, 0, ""},  // the parser's own code
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.data);
        XQSCENE_BINARY binary;
        EXPECT_EQ(binary.SetFileData(c.data.data(), c.data.size()), c.result);
        if (c.code != 0) {
            EXPECT_EQ(binary.firstFailure, c.code);
        } else {
            EXPECT_NE(binary.firstFailure, XQSCENE_RESULT_SUCCESS);
        }
        if (c.result != 0) {
            EXPECT_EQ(binary.Text(), c.text);
            EXPECT_EQ(binary.tree.Kind(), XQJSON_OBJECT);
        }
    }
    XQSCENE_BINARY binary;
    EXPECT_EQ(binary.SetFileData(nullptr, 4), 0);
    EXPECT_EQ(binary.firstFailure, XQSCENE_RESULT_NO_DATA);
    EXPECT_EQ(binary.SetFileData("{}", 0), 0);
    EXPECT_EQ(binary.firstFailure, XQSCENE_RESULT_NO_DATA);  // the first failure is kept
    EXPECT_EQ(binary.lastResult, XQSCENE_RESULT_EMPTY_DATA);
    XQSCENE_MEMBER member{};
    EXPECT_EQ(binary.ReadMember("metadata.json", &member), 0);  // no archive
}

TEST(SceneBinary, ArchivesGiveTheirMetadataAndMembers) {
    const std::vector<uint8_t> noMetadata = Zip({{"other.json", "{}"}});
    XQSCENE_BINARY empty;
    EXPECT_EQ(empty.SetFileData(noMetadata.data(), noMetadata.size()), 0);
    EXPECT_EQ(empty.firstFailure, XQSCENE_RESULT_EMPTY_TEXT);

    std::vector<uint8_t> broken = noMetadata;
    broken.resize(broken.size() / 2);
    XQSCENE_BINARY truncated;
    EXPECT_EQ(truncated.SetFileData(broken.data(), broken.size()), 0);
    EXPECT_NE(truncated.firstFailure, XQSCENE_RESULT_SUCCESS);

    // An effect binary: the description and its shaders in one archive, read by the real reader.
    const std::vector<uint8_t> bytes = Zip({
        {"metadata.json",
         R"({"Version": 2, "Parameter": {"Tint": {"Type": "float4"}},
             "Technique": {"Main": {"Pass": {"P": {"VS": {"Binary": "vs_1a", "Profile": "vs_5_0"},
                                                   "PS": {"Binary": "ps_2b", "Cbuffer": [0, -13]}}}}}})"
         "\n\n"},
        {"vs_1a", "vertex code"},
        {"ps_2b", "pixel code"},
    });
    XQSCENE_BINARY binary;
    ASSERT_EQ(binary.SetFileData(bytes.data(), bytes.size()), 1);
    XQSCENE_MEMBER member{};
    ASSERT_EQ(binary.ReadMember("ps_2b", &member), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(member.data), member.size), "pixel code");
    EXPECT_EQ(binary.ReadMember("absent", &member), 0);
    EXPECT_EQ(member.data, nullptr);
    EXPECT_EQ(binary.ReadMember("", &member), 0);

    binary.tree.SetKey("Tinted");
    XQEFFECT effect;
    ASSERT_EQ(XQEffect_ReadDescription(&effect, &binary.tree, &binary, 0, 0), 1);
    EXPECT_EQ(binary.firstFailure, XQSCENE_RESULT_SUCCESS);
    const XQEFFECT_PASS& pass = effect.variants.at(0).passes.at(0);
    ASSERT_NE(pass.shaders[XQEFFECT_STAGE_VERTEX], nullptr);
    EXPECT_EQ(pass.shaders[XQEFFECT_STAGE_VERTEX]->shaderHash, 0x1Au);
    EXPECT_EQ(pass.shaders[XQEFFECT_STAGE_PIXEL]->binarySize, 10);
    EXPECT_EQ(pass.shaders[XQEFFECT_STAGE_PIXEL]->constantBufferMask, 1u);

    binary.Deinit();
    EXPECT_EQ(binary.ReadMember("ps_2b", &member), 0);
    EXPECT_EQ(binary.tree.Kind(), XQJSON_NONE);
}

}  // namespace
