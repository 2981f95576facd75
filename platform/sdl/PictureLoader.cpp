/*
 * Decodes pictures ahead of use on one worker thread and hands them over through a table of jobs.
 * Request puts a path into jobs_ and queue_ together; the worker takes it from the queue, decodes
 * it with mutex_ released, and leaves the result in its job. Taking a picture removes its job, so
 * the same path can be asked for again later. Without threads the table stays empty and Take
 * decodes on the calling thread.
 */
#include "platform/sdl/PictureLoader.h"

#include "platform/sdl/Threads.h"

#include <algorithm>
#include <system_error>

namespace Engine::Sdl {

PictureLoader::PictureLoader(std::filesystem::path assetsFolder, std::filesystem::path bakedFolder)
    : assets_(std::move(assetsFolder)), baked_(std::move(bakedFolder)),
      worker_(kHasThreads ? std::thread([this] { Work(); }) : std::thread()) {}

PictureLoader::~PictureLoader() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

std::filesystem::path PictureLoader::FileOf(const std::string& path) const {
    return PictureFileOf(assets_, baked_, path);
}

void PictureLoader::Request(const std::string& path) {
    if (!kHasThreads) {
        return; // decoded when first taken
    }
    {
        const std::lock_guard lock(mutex_);
        // A path already in the table, at whatever stage, is not queued twice.
        if (!jobs_.try_emplace(path).second) {
            return;
        }
        queue_.push_back(path);
    }
    wake_.notify_one();
}

PictureRead PictureLoader::Take(const std::string& path) {
    std::optional<PictureRead> started = TakeIfStarted(path);
    return started ? std::move(*started) : DecodePictureFile(FileOf(path));
}

std::optional<PictureRead> PictureLoader::TakeIfStarted(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto job = jobs_.find(path);
    if (job != jobs_.end() && job->second.stage == Stage::Decoding) {
        // The lock is released while waiting, so another caller may take this job first; the path
        // is therefore looked up afresh, here and after the wait.
        finished_.wait(lock, [&] {
            const auto waited = jobs_.find(path);
            return waited == jobs_.end() || waited->second.stage == Stage::Decoded;
        });
        job = jobs_.find(path);
    }
    if (job != jobs_.end()) {
        if (job->second.stage == Stage::Decoded) {
            PictureRead picture = std::move(job->second.picture);
            jobs_.erase(job);
            return picture;
        }
        // Still queued: quicker to decode it there than to wait for its turn.
        std::erase(queue_, path);
        // The queue entry and the job go together: Work looks up each queued path with at(), which
        // throws when the job is gone.
        jobs_.erase(job);
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, PictureRead>> PictureLoader::TakeDecoded() {
    std::vector<std::pair<std::string, PictureRead>> decoded;
    const std::lock_guard lock(mutex_);
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (job->second.stage == Stage::Decoded) {
            decoded.emplace_back(job->first, std::move(job->second.picture));
            job = jobs_.erase(job);
        } else {
            ++job;
        }
    }
    return decoded;
}

bool PictureLoader::HasPending() {
    const std::lock_guard lock(mutex_);
    return !jobs_.empty();
}

void PictureLoader::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Tested before the queue: pictures still waiting at shutdown are dropped, and only one
        // being decoded is finished.
        if (stopping_) {
            return;
        }
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        jobs_.at(path).stage = Stage::Decoding;
        lock.unlock();
        PictureRead picture = DecodePictureFile(FileOf(path));
        lock.lock();
        // Still in the table: the takes erase only waiting or decoded jobs.
        Job& job = jobs_.at(path);
        job.picture = std::move(picture);
        job.stage = Stage::Decoded;
        finished_.notify_all();
    }
}

} // namespace Engine::Sdl
