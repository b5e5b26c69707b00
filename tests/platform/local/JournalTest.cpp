/*
 * Writes journal entries to real files and checks their exact text and their size limit.
 */
#include <gtest/gtest.h>

#include "platform/headless/FixedClock.h"
#include "platform/local/DiskFiles.h"
#include "platform/local/Journal.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

TEST(JournalTest, KeepsTheLatestLinesOfJsonWithinItsBound) {
    const TempDir folder;
    DiskFiles files(folder.Path(), DiskFiles::Durability::SurvivesKill);
    const FixedClock clock(MakeDateTime(1970, 1, 1, 0, 1));
    Journal journal(files, clock, "log");

    // The clock stands one minute after the start of 1970, hence time 60. The byte FF is not valid
    // UTF-8 and becomes the replacement character.
    journal.Record("first", {{"z", 5}, {"a", 0.5}, {"text", "two\nlines \xFF"}});
    EXPECT_EQ(files.Read("log"), R"({"time":60,"name":"first","params":{"z":5,"a":0.5,"text":"two\nlines )"
                                 "\uFFFD\"}}\n");

    for (int i = 0; i < 100; ++i) journal.Record(std::to_string(i), {{"filler", std::string(10'000, 'x')}});
    // Reading log.old would throw if the million bytes had not spilled over into it.
    for (const char* name : {"log", "log.old"}) EXPECT_LE(files.Read(name).value().size(), Journal::MaxBytes);
    EXPECT_NE(files.Read("log")->find(R"("name":"99")"), std::string::npos);
}

}  // namespace
}  // namespace zorvane
