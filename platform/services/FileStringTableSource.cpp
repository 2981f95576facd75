/*
 * Turns a locale code into a table of texts read from a JSON file, either on the caller's thread
 * or on a worker thread. Load queues a job, Work takes jobs in order of arrival, and Read checks
 * the code before a path is built from it, then reads and parses the file. The mutex guards the
 * queue and the stop flag, and is released during file reading. Failures come back inside the
 * result, as found being false with an error text.
 */
#include "platform/services/FileStringTableSource.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/StringFormat.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/HomeRelativePath.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Services {
namespace {

// A locale code names a file: letters, digits and '-' only, so that no code
// can reach outside the folder.
bool IsPlainCode(const std::string& code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

} // namespace

FileStringTableSource::FileStringTableSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

// worker_ is declared last in the class, so the mutex, condition, queue and stop flag it uses
// exist before the thread starts.
FileStringTableSource::FileStringTableSource(std::filesystem::path folder, Engine::MainThreadQueue& mainThread)
    : folder_(std::move(folder)), mainThread_(&mainThread), worker_([this] { Work(); }) {}

FileStringTableSource::~FileStringTableSource() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, since a change between Work's test and its sleep would lose the
        // wake-up and leave join waiting.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void FileStringTableSource::Load(const std::string& localeCode, std::function<void(StringTableLoad)> done) {
    if (!mainThread_) {
        done(Read(localeCode));
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({localeCode, std::move(done)});
    }
    wake_.notify_one();
}

void FileStringTableSource::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs: those still queued are dropped without a call to
            // done, and the destructor waits only for the job in hand.
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        StringTableLoad load = Read(job.localeCode);
        // The posted call owns the callback and the table and does not capture this source.
        mainThread_->Post([done = std::move(job.done), load = std::move(load)]() mutable { done(std::move(load)); });
    }
}

StringTableLoad FileStringTableSource::Read(const std::string& localeCode) const {
    if (!IsPlainCode(localeCode)) {
        return {false, {}, "\"" + localeCode + "\" is not a locale code"};
    }
    return ReadFile(folder_ / (localeCode + ".json"));
}

StringTableLoad FileStringTableSource::ReadFile(const std::filesystem::path& file) {
    // A regular file of a sensible size: not a FIFO, not /dev/zero.
    const Result<std::string> read = ReadWholeFile(file);
    if (!read) {
        return {false, {}, file.string() + (read.error().missing ? " is missing" : ": " + read.error().message)};
    }
    StringTableLoad load = Parse(*read, HomeRelativePath(file));
    if (!load.found) {
        load.error = file.string() + ": " + load.error;
    }
    return load;
}

StringTableLoad FileStringTableSource::Parse(std::string_view json, std::string_view source) {
    // With false as the third argument, malformed JSON gives a discarded value instead of an
    // exception.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return {false, {}, "not a JSON object of texts"};
    }
    StringTableLoad load{true, {}, {}};
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            continue;
        }
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() > kMostTextBytes) {
            // A string_view need not end in a null byte, so its length is passed along.
            Engine::Log::Error(Engine::Format("%.*s: the text of \"%.60s\" is %zu bytes long, more than the limit of "
                                              "%zu: left out",
                                              static_cast<int>(source.size()), source.data(), key.c_str(), text.size(),
                                              kMostTextBytes));
            continue;
        }
        load.entries.emplace(key, text);
    }
    return load;
}

} // namespace Services
