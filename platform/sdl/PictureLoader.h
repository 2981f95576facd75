#pragma once

#include "platform/sdl/PictureFile.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Sdl {

/// Decodes pictures on a worker thread, in the order they were asked for,
/// so that the main thread only has to upload them. A picture is read from
/// its baked QOI file (`<baked folder>/<path>.qoi`, made by the build) when
/// there is one, else from its own file under the assets folder.
class PictureLoader {
public:
    /// `bakedFolder` may be empty: every picture is then decoded from its
    /// own file (SVGs rasterised on the spot).
    PictureLoader(std::filesystem::path assetsFolder, std::filesystem::path bakedFolder);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    /// Queues `path` behind the pictures asked for before, unless it is
    /// queued, being decoded or decoded already.
    void Request(const std::string& path);
    /// The picture, now: the worker's when it has decoded it (waited for
    /// while it is decoding it), else decoded on the calling thread. Each
    /// decoded picture is handed over once.
    PictureRead Take(const std::string& path);
    /// The worker's picture when it has decoded it or is decoding it (waited
    /// for); nothing when it never started on it (it then forgets it: the
    /// caller reads the file itself).
    std::optional<PictureRead> TakeIfStarted(const std::string& path);
    /// Every picture the worker has decoded and nobody has taken yet.
    std::vector<std::pair<std::string, PictureRead>> TakeDecoded();
    /// Whether a picture asked for is still queued, being decoded, or
    /// decoded and not yet taken.
    bool HasPending();

    /// The file `path` is read from.
    std::filesystem::path FileOf(const std::string& path) const;

private:
    enum class Stage { Waiting, Decoding, Decoded };
    struct Job {
        Stage stage = Stage::Waiting;
        PictureRead picture = Services::Error{"not decoded yet"};
    };

    void Work();

    const std::filesystem::path assets_;
    const std::filesystem::path baked_;
    std::mutex mutex_;
    std::condition_variable wake_;     // the worker: something queued, or stop
    std::condition_variable finished_; // a caller of Take: a picture decoded
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Job> jobs_;
    bool stopping_ = false;
    std::thread worker_; // last: starts once everything above is ready
};

} // namespace Engine::Sdl
