/*
 * Stores preferences in a real file and checks what survives a restart, when a flush writes, and
 * what happens to damaged content. A restart is played by emplacing the optional again, which
 * destroys the old object before the new one reads the file. The last test works on the text
 * format alone, without files.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "platform/local/DiskFiles.h"
#include "platform/local/FilePreferences.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

using Floats = std::numeric_limits<float>;

struct FilePreferencesTest : testing::Test {
    /// Whether a flush writes the file.
    bool FlushWrites() {
        // With the file removed first, finding it afterwards means that this flush wrote it.
        std::filesystem::remove(path);
        preferences->Flush();
        return files.Exists(FilePreferences::FileName);
    }

    LogCapture log;
    TempDir dir;
    DiskFiles files{dir.Path(), DiskFiles::Durability::SurvivesKill};
    std::string path = dir.Path(FilePreferences::FileName);
    std::optional<FilePreferences> preferences{files};
};

TEST_F(FilePreferencesTest, AnyValueSurvivesARestart) {
    // Filled with the values 0 to 255, so line breaks and zeros must survive both as key and as
    // value.
    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    const float floats[] = {
        0.1f, -1e-20f, 16777216.f, Floats::max(), Floats::denorm_min(), -Floats::infinity()};

    preferences->SetString(everyByte, everyByte);
    preferences->SetString("", "");
    preferences->SetInt("int", std::numeric_limits<int>::min());
    preferences->SetFloat("nan", Floats::quiet_NaN());
    for (const float value : floats) preferences->SetFloat(fmt::format("{}", value), value);
    preferences->Flush();
    preferences.emplace(files);

    EXPECT_EQ(preferences->GetString(everyByte), everyByte);
    EXPECT_EQ(preferences->GetString("", "absent"), "");
    EXPECT_EQ(preferences->GetInt("int"), std::numeric_limits<int>::min());
    // NaN differs from itself, so the inequality shows that it came back.
    EXPECT_NE(preferences->GetFloat("nan"), preferences->GetFloat("nan"));
    for (const float value : floats) EXPECT_EQ(preferences->GetFloat(fmt::format("{}", value)), value);
    EXPECT_EQ(preferences->GetFloat("int", 7), 7) << "another type gives the fallback";
}

TEST_F(FilePreferencesTest, OnlyAChangeIsWritten) {
    const auto setAll = [&] {
        preferences->SetInt("int", 1);
        // A plain comparison would take NaN for a change every time and write on each flush.
        preferences->SetFloat("float", Floats::quiet_NaN());
        preferences->SetString("string", "text");
    };
    setAll();
    EXPECT_TRUE(FlushWrites());

    setAll();
    preferences->DeleteKey("absent");
    EXPECT_FALSE(FlushWrites());

    preferences->DeleteKey("int");
    EXPECT_TRUE(FlushWrites());
    EXPECT_FALSE(FilePreferences(files).HasKey("int"));
}

TEST_F(FilePreferencesTest, AFailedWriteIsTriedAgainAfterAWhileAndAtTheEnd) {
    const auto failToStore = [&](int score) {
        // A folder in the place of the file that is written first makes the write fail.
        std::filesystem::create_directory(path + ".new");
        preferences->SetInt("score", score);
        EXPECT_FALSE(FlushWrites());
        std::filesystem::remove(path + ".new");
    };

    failToStore(1);
    // The obstacle is gone by now, so these flushes write nothing only because of the delay, which
    // is counted in flushes. The one after them tries again.
    for (int i = 0; i < FilePreferences::RetryDelay; ++i) ASSERT_FALSE(FlushWrites());
    EXPECT_TRUE(FlushWrites());

    failToStore(2);
    // Destroying the old object writes at once, without sitting out the delay, and the new one
    // then reads the 2.
    preferences.emplace(files);
    EXPECT_EQ(preferences->GetInt("score"), 2);
}

TEST_F(FilePreferencesTest, ADamagedFileIsSetAside) {
    files.Write(FilePreferences::FileName, "rubbish");
    preferences.emplace(files);

    EXPECT_TRUE(log.Has("is damaged"));
    EXPECT_EQ(files.Read(FilePreferences::DamagedFileName), "rubbish");
    EXPECT_FALSE(files.Exists(FilePreferences::FileName));
}

TEST(PreferencesText, RejectsEveryTruncationAndMalformedEntries) {
    const std::string whole = FormatPreferences({{"a", 1}, {"b", "end\n"}, {"c", "end"}});
    ASSERT_TRUE(ParsePreferences(whole));
    // Even a text that lacks just its last byte must be refused.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(ParsePreferences(whole.substr(0, size))) << size;
    }

    // Each entry breaks one rule: 2147483648 is one more than an int holds, %4 is half an escape,
    // and the last repeats the key a. Each goes in front of a valid entry, so the rest stays
    // whole.
    for (const char* entry : {"int z=", "int z=1x", "int z=2147483648", "float z=one", "long z=1", "int z",
                              "string z=%4", "string z=%GG", "string z=\x01", "int a=2"}) {
        std::string text = whole;
        text.insert(text.find("int a"), fmt::format("{}\n", entry));
        EXPECT_FALSE(ParsePreferences(text)) << entry;
    }
}

}  // namespace
}  // namespace zorvane
