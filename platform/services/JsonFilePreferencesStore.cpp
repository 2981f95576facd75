/*
 * Holds the preferences in memory and mirrors them to a JSON file and a backup. Opening takes the
 * main copy if it decodes, else the backup, else starts empty. Later a change goes through Update
 * under valuesMutex_, then Changed picks a write at once, a write soon, or one left to the group's
 * end. The writer fetches the text through a callback that locks the same mutex, so it must be
 * called with that mutex released.
 */
#include "platform/services/JsonFilePreferencesStore.h"

#include "platform/engine/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/HomeRelativePath.h"
#include "platform/services/PreferencesFile.h"
#include "platform/services/PrivateFolder.h"
#include "platform/services/QuotedList.h"

#include <ctime>
#include <system_error>
#include <utility>

namespace Services {
namespace {

using Values = MemoryPreferencesStore::Values;

/// One of the two copies as found on the disk.
struct Copy {
    enum class State { Missing, Good, Damaged };
    State state = State::Missing;
    PreferencesFile::Decoded decoded;
    std::string text;
    std::string problem; // what a damaged copy is instead
};

Copy ReadCopy(const std::filesystem::path& file) {
    Copy copy;
    Result<std::string> read = ReadWholeFile(file);
    if (!read && read.error().missing) {
        return copy;
    }
    // From here the file exists, so both early returns below report it as damaged; only a full
    // decode makes it good.
    copy.state = Copy::State::Damaged;
    if (!read) {
        copy.problem = "unreadable: " + read.error().message;
        return copy;
    }
    Result<PreferencesFile::Decoded> decoded = PreferencesFile::Decode(*read);
    if (!decoded) {
        copy.problem = decoded.error().message;
        return copy;
    }
    copy.state = Copy::State::Good;
    copy.decoded = std::move(*decoded);
    copy.text = std::move(*read);
    return copy;
}

const char* KindOf(const PreferenceValue& value) {
    if (std::holds_alternative<std::int32_t>(value)) {
        return "an integer";
    }
    return std::holds_alternative<float>(value) ? "a float" : "a string";
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

/// A free "<file>.damaged-<time>[-n]" name beside `file`.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code error;
    // A link with no target does not count as existing, so links are tested separately. If the
    // plain name is taken, \"-2\" is tried, then \"-3\". An error in the tests ends the search
    // with the current name.
    for (int n = 2; std::filesystem::exists(aside, error) || std::filesystem::is_symlink(aside, error); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
}

/// Renames a damaged copy aside; says where it went, or why it could not be moved.
std::string KeepAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = AsideName(file);
    std::error_code error;
    // A rename can replace an existing file, which is why AsideName looks for a free name first.
    std::filesystem::rename(file, aside, error);
    if (error) {
        return "could not be kept aside (" + error.message() + ")";
    }
    return "kept as " + HomeRelativePath(aside);
}

/// Copies a file that stays in use aside, before the next write drops what
/// the store cannot keep; says where the copy went.
std::string KeepCopyAside(const std::filesystem::path& file) {
    const Result<std::string> read = ReadWholeFile(file);
    if (!read) {
        return "its copy could not be kept (" + read.error().message + ")";
    }
    const std::filesystem::path aside = AsideName(file);
    if (const Result<void> copied = WriteFileAtomically(aside, *read); !copied) {
        return "its copy could not be kept (" + copied.error().message + ")";
    }
    return "a copy is kept as " + HomeRelativePath(aside);
}

} // namespace

// Member order matters. backup_ is built from file_ because the parameter has been moved from by
// then, and writer_ comes after the mutex, values and group count its callback reads, so it is
// also destroyed before them.
JsonFilePreferencesStore::JsonFilePreferencesStore(std::filesystem::path file, Access access,
                                                   PreferencesWriter::Disk disk)
    : file_(std::move(file)), backup_(file_.string() + ".bak"), access_(access),
      writer_(
          disk ? std::move(disk) : PreferencesWriter::FileAndBackup(file_, backup_),
          [this]() -> std::optional<std::string> {
              const std::lock_guard lock(valuesMutex_);
              if (groups_ > 0) {
                  return std::nullopt; // half a group must never reach the disk
              }
              return PreferencesFile::Encode(values_.AllValues());
          },
          HomeRelativePath(file_)) {
    Open();
}

// Runs while all members are still alive, so the writer's callback can still encode the values.
JsonFilePreferencesStore::~JsonFilePreferencesStore() {
    // The last chance for a write that failed (a disk that was full may
    // have room again by now).
    Save();
}

void JsonFilePreferencesStore::Open() {
    const bool owner = access_ == Access::ReadWrite;
    if (owner) {
        if (file_.has_parent_path()) {
            // A folder that cannot be made is said by the first write that needs it.
            static_cast<void>(MakePrivateFolder(file_.parent_path()));
        }
        // Only the owner clears these: with read-only access they may belong to a write another
        // process has under way.
        RemoveLeftoverTemporaryFiles();
    }
    const std::string shownFile = HomeRelativePath(file_);
    const std::string shownBackup = HomeRelativePath(backup_);

    Copy main = ReadCopy(file_);
    if (main.state == Copy::State::Good) {
        if (!main.decoded.skipped.empty()) {
            Engine::Log::Error("Preferences file " + shownFile + ": values of no known kind under " +
                               QuotedList(main.decoded.skipped) + " are left out; " +
                               (owner ? KeepCopyAside(file_) : std::string("the file is left as it is")));
        }
        Update([&](MemoryPreferencesStore& values) { values.ReplaceAll(std::move(main.decoded.values)); });
        // Keep the backup in step with the file that was just found good.
        if (owner && ReadWholeFile(backup_).value_or(std::string()) != main.text) {
            if (const Result<void> written = WriteFileAtomically(backup_, main.text); !written) {
                Engine::Log::Error("Preferences backup could not be written: " + written.error().message);
            }
        }
        return;
    }

    Copy backup = ReadCopy(backup_);
    std::string mainStory;
    if (main.state == Copy::State::Damaged) {
        // The damaged file must be moved before Persist below writes to the same name, or its
        // contents would be overwritten.
        mainStory = "Preferences file " + shownFile + " is damaged (" + main.problem + ") and " +
                    (owner ? KeepAside(file_) : std::string("left as it is"));
    } else if (backup.state != Copy::State::Missing) {
        // When both copies are missing, as on a first start, the story stays empty and nothing is
        // logged.
        mainStory = "Preferences file " + shownFile + " is missing";
    }

    if (backup.state == Copy::State::Good) {
        Update([&](MemoryPreferencesStore& values) { values.ReplaceAll(std::move(backup.decoded.values)); });
        Engine::Log::Error(mainStory + "; started from the last good copy " + shownBackup);
        if (owner) {
            Persist();
        }
        return;
    }
    if (backup.state == Copy::State::Damaged) {
        mainStory += "; its backup " + shownBackup + " is damaged too (" + backup.problem + ") and " +
                     (owner ? KeepAside(backup_) : std::string("left as it is"));
    }
    if (!mainStory.empty()) {
        Engine::Log::Error(mainStory + "; no good copy is left, so the preferences start empty");
    }
}

void JsonFilePreferencesStore::RemoveLeftoverTemporaryFiles() const {
    // A bare file name has an empty parent path, which cannot be listed, so the current folder is
    // named instead.
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    const std::string prefixes[] = {TemporaryFilePrefix(file_), TemporaryFilePrefix(backup_)};
    std::error_code error;
    // The error_code forms end the loop on a failure, such as a missing folder, instead of
    // throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (name.compare(0, prefix.size(), prefix) == 0) {
                std::error_code ignored;
                std::filesystem::remove(it->path(), ignored);
            }
        }
    }
}

void JsonFilePreferencesStore::ReportOtherKind(const std::string& key, const char* kindName) const {
    // Getters may ask for the same key many times; the set limits each key to one copy and one log
    // line while the store lives. Example: GetInt on a key holding text logs \"holds a string, not
    // an integer\".
    if (!reportedKeys_.insert(key).second) {
        return;
    }
    const char* held = KindOf(values_.AllValues().at(key));
    const std::string kept = access_ == Access::ReadWrite ? KeepCopyAside(file_) : "the file is left as it is";
    Engine::Log::Error("Preferences file " + HomeRelativePath(file_) + ": \"" + key + "\" holds " + held + ", not " +
                       kindName + ", so the game reads the default; " + kept);
}

void JsonFilePreferencesStore::Change(const Edit& edit, Persisting persisting) {
    // Update releases the mutex on return, before Changed can start a write whose callback takes
    // it again.
    Update([&](MemoryPreferencesStore& values) { edit(values); });
    Changed(persisting);
}

void JsonFilePreferencesStore::Changed(Persisting persisting) {
    if (access_ != Access::ReadWrite) {
        return;
    }
    if (groups_ > 0) {
        changedInGroup_ = true;
        return;
    }
    if (persisting == Persisting::Soon) {
        writer_.WriteSoon();
    } else {
        Persist();
    }
}

void JsonFilePreferencesStore::Persist() {
    writer_.Write();
}

void JsonFilePreferencesStore::BeginGroup() {
    const std::lock_guard lock(valuesMutex_);
    ++groups_;
}

void JsonFilePreferencesStore::EndGroup() {
    {
        const std::lock_guard lock(valuesMutex_);
        // Groups nest: after two BeginGroup calls, the first EndGroup goes from 2 to 1 and
        // returns, the second reaches 0 and goes on. An EndGroup without a group returns before
        // the count can go below zero.
        if (groups_ == 0 || --groups_ > 0) {
            return;
        }
    }
    // Done after the lock is released, since the write needs it. However many changes the group
    // made, they lead to one immediate write, even if each asked for Soon; a group without changes
    // writes nothing.
    if (std::exchange(changedInGroup_, false)) {
        Changed(Persisting::AtOnce);
    }
}

void JsonFilePreferencesStore::Save() {
    // Finish comes first so that Failed also covers a write that was still waiting.
    writer_.Finish();
    // Within a group, its end writes.
    if (writer_.Failed() && access_ == Access::ReadWrite && groups_ == 0) {
        Persist();
    }
}

} // namespace Services
