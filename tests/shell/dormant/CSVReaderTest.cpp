/*
 * Feeds a table of small texts to CSVReader::Read and compares the rows that come back. The first
 * line of a text supplies the keys, and the lines after it become one row each unless they are
 * skipped. Each case names its rule in `why`, which is printed when the comparison fails.
 */
#include <gmock/gmock.h>

#include "shell/dormant/CSVReader.h"

namespace zorvane {
namespace {

using Row = CSVReader::Row;

TEST(CSVReader, ReadsRowsKeyedByTheHeader) {
    const struct {
        const char* why;
        const char* text;
        // A field that the line lacks has no key at all: under the header "a,b" the line "4" gives
        // a row with only a.
        std::vector<Row> rows;
    } cases[] = {
        {"no rows below the header", "id,name", {}},
        {"nothing at all", "", {}},
        {"numbers become numbers, the rest stays text",
         "id,ratio,name\n12,1.5,bar\n-3,2e3,\"quoted\"",
         {{{"id", 12}, {"ratio", 1.5f}, {"name", "bar"}},
          {{"id", -3}, {"ratio", 2000.0f}, {"name", "quoted"}}}},
        {"every kind of line break", "a\r\n1\n\r2\n3\r4", {{{"a", 1}}, {{"a", 2}}, {{"a", 3}}, {{"a", 4}}}},
        {"extra fields are ignored, missing ones left out",
         "a,b\n1,2,3\n4",
         {{{"a", 1}, {"b", 2}}, {{"a", 4}}}},
        {"a line with an empty first field is skipped", "a,b\n,2\n\n3,x", {{{"a", 3}, {"b", "x"}}}},
        {"backslashes go, quotes only at the ends", "a\n\"sa\\y \"\"hi\"\"\"", {{{"a", "say \"\"hi"}}}},
        {"too big for an int is a float", "a\n3000000000", {{{"a", 3e9f}}}},
        {"not quite a number", "a\n12abc", {{{"a", "12abc"}}}},
    };
    for (const auto& test : cases) EXPECT_EQ(CSVReader::Read(test.text), test.rows) << test.why;
}

}  // namespace
}  // namespace zorvane
