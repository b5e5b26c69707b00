/*
 * Pins how configuration text becomes typed values and what bad input does. A line that cannot be
 * parsed is logged and leaves nothing loaded, while a repeated section or key, a failed lookup and
 * a failed conversion throw ConfigError.
 */
#include <gmock/gmock.h>

#include "ops/config/AppConfigs.h"
#include "support/LogCapture.h"

namespace zorvane {
namespace {

TEST(AppConfigsTest, ReadsKeysAndValuesAsTheyAreMeant) {
    // A line is a comment only if it starts with ';', so "#k" is a key and ";c" stays in its
    // value. The first '=' splits the line, and spaces inside the brackets belong to the section's
    // name.
    AppConfigs configs;
    configs.Load(
        "\xEF\xBB\xBF; note\r\n[A]\r \t \n\t key one \t= \ta=b ;c \nempty=\n#k=TRUE\n[ B "
        "]\nn=+12\nx=1.5\nlist=a;b");
    EXPECT_EQ(configs.GetValue("key one", "A").StringValue(), "a=b ;c");
    EXPECT_EQ(configs.GetValue("empty", "A").StringValue(), "");
    EXPECT_TRUE(configs.GetValue("#k", "A").BooleanValue());
    EXPECT_EQ(configs.GetValue("n", " B ").LongValue(), 12);
    EXPECT_EQ(configs.GetValue("x", " B ").DoubleValue(), 1.5);
    EXPECT_THAT(configs.GetValue("list", " B ").ListValue(), testing::ElementsAre("a", "b"));

    EXPECT_THROW(configs.GetValue("n", "B"), ConfigError);
    EXPECT_THROW(configs.GetValue("Empty", "A"), ConfigError);
    EXPECT_THROW(configs.GetValue("n", " B ").BooleanValue(), ConfigError);
    EXPECT_THROW(configs.GetValue("x", " B ").LongValue(), ConfigError);
    EXPECT_THROW(configs.GetValue("empty", "A").DoubleValue(), ConfigError);
}

TEST(AppConfigsTest, ABadLineIsLoggedByItsNumberAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"[A]\r\nk=1\r\n\r\n;\n[B", "Parse configs failed at line 5. Expect ']'!"},
        {"[A]\nk=1\n[", "Parse configs failed at line 3. Expect ']'!"},
        {"k=1\n[A]\nk=1", "Parse configs failed at line 1. Section not found!"},
        {"[A]\rk=1\r# note", "Parse configs failed at line 3. Key and value not found!"},
        {"[A]\nk=1\n = 2", "Parse configs failed at line 3. Key and value not found!"},
    };
    for (const auto& [text, error] : cases) {
        const LogCapture log;
        AppConfigs configs;
        configs.Load(text);
        EXPECT_TRUE(log.Has(error)) << text;
        EXPECT_THROW(configs.GetValue("k", "A"), ConfigError) << text;
    }
    for (const char* repeated : {"[A]\n[A]", "[A]\nk=1\nk=2"})
        EXPECT_THROW(AppConfigs().Load(repeated), ConfigError);
}

}  // namespace
}  // namespace zorvane
