#pragma once

#include <filesystem>
#include <string>

namespace Services {

/// Marks a data folder as in use by this process for as long as it lives,
/// so that two copies of the game never write over each other's coins: an
/// advisory lock (flock) on the file "pounce.lock" in the folder, which the
/// system lets go when the process ends, however it ends.
class DataFolderLock {
public:
    enum class State {
        /// This process holds the folder.
        Held,
        /// Another process holds it.
        HeldElsewhere,
        /// No lock could be taken (a read-only folder, ...): `Problem` says why.
        Unavailable,
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    const std::string& Problem() const { return problem_; }

private:
    int descriptor_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

} // namespace Services
