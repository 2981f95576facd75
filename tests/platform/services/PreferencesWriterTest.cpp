/*
 * Holds the first write on a disk that stands still, asks for four more, and checks that they end
 * as one write of the newest value.
 */
#include "platform/services/PreferencesWriter.h"

#include "tests/platform/services/support/HeldDisk.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Services::PreferencesWriter;

TEST(PreferencesWriterTest, WritesSoonReturnWhileTheDiskIsBusyAndThoseAskedMeanwhileBecomeOneWriteOfTheNewest) {
    Testing::HeldDisk disk;
    std::mutex valueMutex;
    int value = 0;
    auto set = [&](int to) {
        const std::lock_guard lock(valueMutex);
        value = to;
    };
    PreferencesWriter writer(
        disk.Disk(),
        [&] {
            const std::lock_guard lock(valueMutex);
            return std::to_string(value);
        },
        "~/preferences.json");

    set(1);
    writer.WriteSoon();
    // The held write already has its text, "1". Without this wait a later value could get into it.
    disk.WaitUntilHeld();
    for (int catches = 2; catches <= 5; ++catches) { // each returns though the disk holds the first write
        set(catches);
        writer.WriteSoon();
    }
    // Finish could not complete while the disk still holds the first write.
    disk.Release();
    writer.Finish();
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "5"}));
    EXPECT_FALSE(writer.Failed());
}

} // namespace
