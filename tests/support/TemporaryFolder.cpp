/*
 * Creates a randomly numbered folder on construction and deletes it with its contents on
 * destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <random>
#include <string>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("pounce-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, a failed removal is reported here instead of thrown out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Testing
