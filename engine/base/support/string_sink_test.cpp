#include "engine/base/support/string_sink.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/json/json_value.h"
#include "engine/base/stream/string_builder.h"

namespace {

TEST(StringSink, JsonTextGoesIntoABuilder) {
    XQSTRING builder;
    XQSTRING_SINK sink(&builder);
    XQJSON_VALUE v;
    v.InitEmpty(nullptr);
    v.Parse("{\"a\": [1, 2]}", true, false);
    v.ToText(&sink, XQJSON_FORMAT_COMPACT);
    v.Free(false);
    EXPECT_EQ(std::memcmp(builder.GetBuffer(), "{\"a\":[1,2]}", 12), 0);
    EXPECT_FALSE(sink.Failed());
}

}  // namespace
