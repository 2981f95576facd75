#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// A preferences file and its backup in a folder of their own, and the
/// damaged copies the store sets aside there.
class PreferencesFolderTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "preferences.json"; }
    std::filesystem::path Backup() const { return folder / "preferences.json.bak"; }
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> found;
        for (const std::string& name : folder.Names()) {
            if (name.find(".damaged-") != std::string::npos) {
                found.push_back(name);
            }
        }
        return found;
    }

    Testing::TempFolder folder;
};

} // namespace Testing
