#include "app/Desktop/LogFile.h"

#include "tests/support/ReadText.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Game::LogFile;

unsigned ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 0777;
}

TEST(LogFileTest, BothLogsAreTheUsersAloneWhateverTheUmaskAndAnOlderVersionLeftThem) {
    const Testing::TempFolder folder;
    std::ofstream(folder / LogFile::kName) << "an older version's run\n";
    ASSERT_EQ(::chmod((folder / LogFile::kName).c_str(), 0644), 0);
    const mode_t umask = ::umask(022);
    {
        LogFile log;
        Engine::Log::Info("a line of this run");
        EXPECT_TRUE(log.OpenIn(folder.Path()));
    }
    ::umask(umask);
    EXPECT_EQ(ModeOf(folder / LogFile::kName), 0600u);
    EXPECT_EQ(ModeOf(folder / LogFile::kPreviousName), 0600u);
    EXPECT_EQ(Testing::ReadText(folder / LogFile::kName), "a line of this run\n");
    EXPECT_EQ(Testing::ReadText(folder / LogFile::kPreviousName), "an older version's run\n");
}

} // namespace
