#include "platform/services/FileStringTableSource.h"

#include "platform/engine/World.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Services::FileStringTableSource;
using Services::StringTableLoad;

class FileStringTableSourceTest : public ::testing::Test {
protected:
    FileStringTableSourceTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("pounce-strings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    ~FileStringTableSourceTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
};

TEST_F(FileStringTableSourceTest, ReadsTheTableOfALocaleFromItsFile) {
    Write("fr.json", R"({"play": "Jouer", "title": "Choisis un niveau \u2014 vite", "count": 3})");
    FileStringTableSource source(folder);
    StringTableLoad load;
    source.Load("fr", [&](StringTableLoad loaded) { load = std::move(loaded); });
    ASSERT_TRUE(load.found) << load.error;
    EXPECT_EQ(load.entries.at("play"), "Jouer");
    EXPECT_EQ(load.entries.at("title"), "Choisis un niveau \xE2\x80\x94 vite");
    EXPECT_EQ(load.entries.count("count"), 0u) << "only texts are strings";
}

TEST_F(FileStringTableSourceTest, AMissingBrokenOrOddlyNamedTableIsNotFound) {
    Write("de.json", R"({"play": )");
    Write("list.json", R"(["play"])");
    std::filesystem::create_directories(folder / "sub");
    Write("sub/it.json", R"({})");
    FileStringTableSource source(folder);
    for (const char* code : {"es", "de", "list", "sub/it", "../strings", ""}) {
        StringTableLoad load{true, {}, {}};
        source.Load(code, [&](StringTableLoad loaded) { load = std::move(loaded); });
        EXPECT_FALSE(load.found) << code;
        EXPECT_FALSE(load.error.empty()) << code;
    }
}

TEST_F(FileStringTableSourceTest, InTheBackgroundTheTableArrivesOnTheMainThreadAtAFrameStart) {
    Write("en.json", R"({"play": "Play"})");
    Engine::World world;
    std::thread::id deliveredOn;
    StringTableLoad load;
    bool delivered = false;
    {
        FileStringTableSource source(folder, world.MainThread());
        source.Load("en", [&](StringTableLoad loaded) {
            load = std::move(loaded);
            delivered = true;
            deliveredOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(delivered) << "not inside the call";
        for (int frame = 0; frame < 500 && !delivered; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.RunFrame(1.0f / 60.0f);
        }
    }
    ASSERT_TRUE(delivered);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(load.entries.at("play"), "Play");
}

TEST_F(FileStringTableSourceTest, LettingGoWithALoadPendingStopsTheWorkerCleanly) {
    Engine::World world;
    {
        FileStringTableSource source(folder, world.MainThread());
        for (int i = 0; i < 20; ++i) {
            source.Load("en", [](StringTableLoad) {});
        }
    }
    world.RunFrame(1.0f / 60.0f); // whatever was posted meanwhile still runs safely
    SUCCEED();
}

} // namespace
