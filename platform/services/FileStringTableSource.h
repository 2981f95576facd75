#pragma once

#include "platform/services/StringTableSource.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>

namespace Engine {
class MainThreadQueue;
}

namespace Services {

/// String tables from `<folder>/<code>.json`: one JSON object of key to
/// text per locale, a regular file of at most 1 MiB. A text longer than kMostTextBytes is left out with an
/// error line naming the file, the key and the limit (the key then shows
/// the English text): no label needs so much, and setting one costs time
/// and memory in proportion to its length.
class FileStringTableSource final : public StringTableSource {
public:
    static constexpr std::size_t kMostTextBytes = 4096;

    /// Reads on the calling thread: `done` runs before Load returns.
    explicit FileStringTableSource(std::filesystem::path folder);
    /// Reads on a worker thread of its own and delivers through
    /// `mainThread`, which must outlive this source.
    FileStringTableSource(std::filesystem::path folder, Engine::MainThreadQueue& mainThread);
    ~FileStringTableSource() override;
    FileStringTableSource(const FileStringTableSource&) = delete;
    FileStringTableSource& operator=(const FileStringTableSource&) = delete;

    void Load(const std::string& localeCode, std::function<void(StringTableLoad)> done) override;

    [[nodiscard]] static StringTableLoad ReadFile(const std::filesystem::path& file);
    /// `source` names the table in error lines.
    [[nodiscard]] static StringTableLoad Parse(std::string_view json, std::string_view source = "a string table");

private:
    struct Job {
        std::string localeCode;
        std::function<void(StringTableLoad)> done;
    };

    [[nodiscard]] StringTableLoad Read(const std::string& localeCode) const;
    void Work();

    std::filesystem::path folder_;
    Engine::MainThreadQueue* mainThread_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace Services
