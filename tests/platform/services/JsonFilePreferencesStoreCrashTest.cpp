#include "platform/engine/Log.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Services::JsonFilePreferencesStore;

constexpr int kKills = 120;
constexpr int kLongestLifeMicroseconds = 3000;

/// The child: adds a coin after coin for ever, telling the parent each
/// balance once SetFloat has returned.
[[noreturn]] void AddCoinsUntilKilled(const std::filesystem::path& file, int tell) {
    JsonFilePreferencesStore store(file);
    for (;;) {
        const float next = store.GetFloat("coins") + 1.0f;
        store.SetFloat("coins", next);
        if (::write(tell, &next, sizeof next) != static_cast<ssize_t>(sizeof next)) {
            ::_exit(2);
        }
    }
}

float CoinsIn(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return nlohmann::json::parse(stream).at("coins").get<float>();
}

TEST(JsonFilePreferencesStoreCrashTest, AWriterKilledAtAnyMomentLeavesAWrittenBalanceNeverADamagedOne) {
    Testing::TempFolder folder;
    const std::filesystem::path file = folder / "preferences.json";
    std::mt19937 random(20261201);
    std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
    float onDisk = 0.0f;
    int killsMidWrite = 0; // a temporary file was left: the kill cut a write short

    for (int kill = 0; kill < kKills; ++kill) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            AddCoinsUntilKilled(file, channel[1]);
        }
        ::close(channel[1]);
        // Every other writer is first let write once, so that the balance
        // grows whatever the machine's load; the others may die anywhere,
        // opening the store included.
        float acknowledged = onDisk;
        float told = 0.0f;
        if (kill % 2 == 0) {
            ASSERT_EQ(::read(channel[0], &told, sizeof told), static_cast<ssize_t>(sizeof told));
            acknowledged = told;
        }
        ::usleep(static_cast<useconds_t>(life(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        while (::read(channel[0], &told, sizeof told) == static_cast<ssize_t>(sizeof told)) {
            acknowledged = told;
        }
        ::close(channel[0]);

        for (const std::string& name : folder.Names()) {
            if (name.find(".tmp-") != std::string::npos) {
                ++killsMidWrite;
                break;
            }
        }
        // Both copies are whole; the backup trails by at most the write in flight.
        // (Only the very first write can have no backup yet.)
        const std::filesystem::path backup = folder / "preferences.json.bak";
        if (std::filesystem::exists(file)) {
            const float mainCoins = CoinsIn(file);
            const float backupCoins = std::filesystem::exists(backup) ? CoinsIn(backup) : 0.0f;
            EXPECT_TRUE(backupCoins == mainCoins || backupCoins + 1.0f == mainCoins)
                << "main " << mainCoins << ", backup " << backupCoins;
        }

        Engine::LogCapture log;
        const float readBack = JsonFilePreferencesStore(file).GetFloat("coins");
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        ASSERT_TRUE(readBack == acknowledged || readBack == acknowledged + 1.0f)
            << "kill " << kill << ": told " << acknowledged << ", read back " << readBack;
        onDisk = readBack;
    }
    EXPECT_GE(onDisk, static_cast<float>(kKills / 2));
    EXPECT_GT(killsMidWrite, 0) << "no kill landed inside a write";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"preferences.json", "preferences.json.bak"}));
    RecordProperty("killsMidWrite", killsMidWrite);
    RecordProperty("coins", static_cast<int>(onDisk));
}

} // namespace
