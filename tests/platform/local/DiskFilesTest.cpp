/*
 * Runs file storage against a real temporary folder and checks both what is on disk and what is
 * logged. Failures are brought about for real: a process limit on file size stands for a full
 * disk, a plain file blocks the data folder, and two threads write the same name at once.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/local/DiskFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to 8 bytes. The hard one stays, or the process might not be
        // allowed to raise the limit again.
        const rlimit tiny{8, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes back before the handler, since a write beyond it raises SIGXFSZ, which by
        // default ends the process.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // Initialised before the constructor's body runs, so the signal is already ignored when the
    // limit falls.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct DiskFilesTest : testing::Test {
    LogCapture log;
    TempDir dir;
    DiskFiles files{dir.Path("not/there/yet")};
};

TEST_F(DiskFilesTest, KeepsWhatItIsGiven) {
    // Zero bytes must not end the content, and the size goes well beyond a small buffer.
    const std::string bytes = std::string(200'000, '\0') + "end";
    EXPECT_EQ(files.Read("a"), std::nullopt);
    EXPECT_TRUE(files.Write("a", bytes));
    EXPECT_TRUE(files.Append("a", "!"));
    EXPECT_TRUE(files.Rename("a", "b"));
    EXPECT_FALSE(files.Exists("a"));
    EXPECT_EQ(files.Read("b"), bytes + "!");
    EXPECT_EQ(files.Read(files.WriteTemporary("shot.png", "png").value()), "png");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DiskFilesTest, FindsAssetsBesideTheProgramAndNamesAMissingOne) {
    EXPECT_FALSE(files.ReadAsset("fonts/text.font").empty());
    EXPECT_THAT([&] { files.ReadAsset("lost.png"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("lost.png")));
    EXPECT_THROW(files.ReadAsset("fonts"), AssetError);

    const std::string font = files.ReadAsset("fonts/text.font");
    const auto view = [&](std::string_view name) {
        // The bytes are copied out because the view ends with this call.
        const AssetBytes bytes = files.ViewAsset(name);
        return std::string(bytes.Bytes().begin(), bytes.Bytes().end());
    };
    EXPECT_EQ(view("fonts/text.font"), font);
    {
        // What is forgotten is read again from the file.
        const AssetBytes bytes = files.ViewAsset("fonts/text.font");
        bytes.Forget(bytes.Bytes());
        EXPECT_EQ(std::string(bytes.Bytes().begin(), bytes.Bytes().end()), font);
    }
    EXPECT_THROW(view("lost.png"), AssetError);
    EXPECT_THROW(view("fonts"), AssetError);
}

TEST_F(DiskFilesTest, AFullDiskLeavesTheOldFileAndIsLoggedOnceEachTime) {
    for (int outage = 1; outage <= 2; ++outage) {
        // This success also ends the previous outage, so the next failure is logged again: one
        // line after the first round, two after the second.
        ASSERT_TRUE(files.Write("save", "old"));
        bool succeeded = false;
        {
            const FullDisk full;
            for (int i = 0; i < 3; ++i) succeeded |= files.Write("save", "far too long to fit");
            succeeded |= files.Append("save", "far too long to fit");
        }
        // Checked once the limit is lifted, as it holds for the whole process, including a test
        // report written to a file.
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(files.Read("save"), "old");
        EXPECT_FALSE(files.Exists("save.new"));
        EXPECT_EQ(log.Count("Cannot write"), outage);
    }
}

TEST_F(DiskFilesTest, ADataFolderThatCannotBeMadeOnlyLogsUntilItCan) {
    files.Write("obstacle", "");
    // A plain file stands where a parent folder is needed, so the folder cannot be made until the
    // rename below frees the path.
    DiskFiles blocked(files.DataPath("obstacle/data"));
    EXPECT_TRUE(log.Has("Cannot create the data folder"));
    EXPECT_FALSE(blocked.Write("save", "1"));

    files.Rename("obstacle", "gone");
    EXPECT_TRUE(blocked.Write("save", "1"));
    EXPECT_EQ(blocked.Read("save"), "1");

    // And one taken away while the game runs is made again.
    std::filesystem::remove_all(files.DataPath(""));
    EXPECT_TRUE(files.Write("save", "2"));
    EXPECT_EQ(files.Read("save"), "2");
    EXPECT_TRUE(files.WriteTemporary("shot.png", "png"));
}

TEST_F(DiskFilesTest, WritersOfOneFileNeverMixTheirBytes) {
    const std::string first(50'000, 'a');
    const std::string second(30'000, 'b');
    const auto keepWriting = [&](const std::string& bytes) {
        DiskFiles own(files.DataPath(""), DiskFiles::Durability::SurvivesKill);
        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(own.Write("save", bytes));
            const auto seen = own.Read("save");
            // Each thread has its own DiskFiles, so no shared object keeps them apart. A read may
            // find the other's text, but only in full.
            ASSERT_TRUE(seen == first || seen == second);
        }
    };
    // Declared last, so it is joined before the strings and the lambda it refers to are gone.
    const std::jthread other(keepWriting, first);
    keepWriting(second);
}

}  // namespace
}  // namespace zorvane
