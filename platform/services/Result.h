#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Services {

/// Why reading, writing or parsing something failed, in words for the log
/// line of whoever can act on it. `missing`: there was nothing there at all
/// (a file never written), which most readers take as an empty start rather
/// than a fault.
struct Error {
    std::string message;
    bool missing = false;
};

/// What a file read or write, or a parse, gives: its value, or the Error
/// that says why there is none. Every reader and writer of files and stored
/// text answers with one, so that a failure is never an empty value, a
/// thrown exception or a flag beside an out-parameter, and never goes
/// unnoticed ([[nodiscard]]).
///
/// Its members are std::expected's (C++23), so that it can become an alias
/// of std::expected<T, Error> once every compiler of the build has
/// <expected>: gcc 12 has it only in C++23 mode, and neither clang 14 (the
/// fuzz targets) nor emscripten 3.1.6's libc++ has it.
///
/// The network's answers stay Task and RestOutcome: they arrive later, on
/// another thread, and carry a status (cancelled, faulted) a Result has no
/// room for.
template <class T>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<T, Error>, "a Result of an Error could not tell the two apart");

public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return *Held(); }
    const T& value() const& { return *Held(); }
    T&& value() && { return std::move(*Held()); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return Held(); }
    const T* operator->() const { return Held(); }

    /// The value, or `otherwise` when there is none.
    template <class U>
    T value_or(U&& otherwise) const& {
        return has_value() ? value() : static_cast<T>(std::forward<U>(otherwise));
    }
    template <class U>
    T value_or(U&& otherwise) && {
        return has_value() ? std::move(*this).value() : static_cast<T>(std::forward<U>(otherwise));
    }

    /// Only when there is no value.
    const Error& error() const {
        assert(!has_value());
        return std::get<1>(state_);
    }

private:
    T* Held() {
        assert(has_value());
        return std::get_if<0>(&state_);
    }
    const T* Held() const {
        assert(has_value());
        return std::get_if<0>(&state_);
    }

    std::variant<T, Error> state_;
};

/// Done, or the Error that says why not.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)), failed_(true) {}

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }

    /// Only when it failed.
    const Error& error() const {
        assert(failed_);
        return error_;
    }

private:
    Error error_;
    bool failed_ = false;
};

} // namespace Services
