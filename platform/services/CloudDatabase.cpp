/*
 * Checks database keys one at a time and turns operations on a reference into calls on its
 * database. A path grows only by an accepted key; a refused key gives a reference that carries the
 * error and a null database pointer. The read, write and remove calls therefore test for the error
 * first and only then follow the pointer.
 */
#include "platform/services/CloudDatabase.h"

#include "platform/engine/StringFormat.h"

namespace Services {
namespace {

constexpr std::string_view kForbidden = "/.#$[]";

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

std::optional<std::string> DatabasePath::SegmentError(std::string_view segment) {
    if (segment.empty()) {
        return std::string("a database key cannot be empty");
    }
    for (std::size_t i = 0; i < segment.size(); ++i) {
        // Made unsigned first: where char is signed, UTF-8 bytes from 0x80 up would be negative,
        // fall below 0x20 and pass for control characters.
        const auto c = static_cast<unsigned char>(segment[i]);
        if (IsControl(c)) {
            return Engine::Format("a database key cannot hold a control character (U+%04X at byte %zu)",
                                  static_cast<unsigned>(c), i);
        }
        if (kForbidden.find(static_cast<char>(c)) != std::string_view::npos) {
            return Engine::Format("a database key cannot hold '%c' (at byte %zu)", static_cast<char>(c), i);
        }
    }
    return std::nullopt;
}

std::optional<DatabasePath> DatabasePath::Child(std::string_view segment) const {
    if (SegmentError(segment)) {
        return std::nullopt;
    }
    DatabasePath child = *this;
    child.segments_.emplace_back(segment);
    return child;
}

std::string DatabasePath::ToString() const {
    if (segments_.empty()) {
        return "/";
    }
    std::string text;
    for (const std::string& segment : segments_) {
        text += '/';
        text += segment;
    }
    return text;
}

DatabaseReference DatabaseReference::Child(std::string_view segment) const {
    // Keeps the first error: further keys appended to an invalid reference are not even checked.
    if (!IsValid()) {
        return *this;
    }
    if (auto error = DatabasePath::SegmentError(segment)) {
        return Invalid(std::move(*error));
    }
    // The key passed the same check just above, so the optional from Child holds a path and may be
    // dereferenced.
    return DatabaseReference(database_, *path_.Child(segment), std::nullopt);
}

template <class TaskType>
TaskType DatabaseReference::Refused() const {
    // Reads the error without a test, so call it only on an invalid reference.
    return TaskType::FromFault({DatabaseError{DatabaseErrorCode::InvalidPath, *error_}, *error_});
}

DatabaseTask DatabaseReference::SetValueAsync(nlohmann::json value) const {
    if (!IsValid()) {
        return Refused<DatabaseTask>();
    }
    return database_->Set(path_, value);
}

DatabaseReadTask DatabaseReference::GetValueAsync() const {
    if (!IsValid()) {
        return Refused<DatabaseReadTask>();
    }
    return database_->Get(path_);
}

DatabaseTask DatabaseReference::RemoveValueAsync() const {
    if (!IsValid()) {
        return Refused<DatabaseTask>();
    }
    return database_->Remove(path_);
}

} // namespace Services
