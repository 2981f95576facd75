#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Services {

/// The engine's bridge to the Android runtime: reach Java classes and
/// objects by name and call their methods. Only an Android player provides
/// one; elsewhere nothing is provided and the game does without.
///
/// Names are Java's own ("android.os.VibrationEffect", "getSystemService");
/// every argument carries its Java type, since Java picks the overload by it
/// (vibrate(long) is not vibrate(long[], int)).
class AndroidBridge {
public:
    /// A Java class or object kept alive by the bridge; empty is Java's null.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(std::uint64_t id) : id_(id) {}
        std::uint64_t Id() const { return id_; }
        explicit operator bool() const { return id_ != 0; }
        bool operator==(const Handle&) const = default;

    private:
        std::uint64_t id_ = 0;
    };

    /// One argument: a String, a long, an int, a long[] or an object.
    using Argument = std::variant<std::string, std::int64_t, std::int32_t, std::vector<std::int64_t>, Handle>;
    using Arguments = std::vector<Argument>;

    virtual ~AndroidBridge() = default;

    /// The engine's player activity class, whose static "currentActivity"
    /// is the running activity.
    virtual Handle PlayerActivityClass() = 0;
    /// A class by its Java name.
    virtual Handle FindClass(const std::string& javaName) = 0;

    virtual Handle GetStaticObjectField(Handle javaClass, const std::string& field) = 0;
    virtual std::string GetStaticStringField(Handle javaClass, const std::string& field) = 0;

    /// Instance methods, by what they answer.
    virtual Handle CallObjectMethod(Handle object, const std::string& method, const Arguments& arguments) = 0;
    virtual bool CallBooleanMethod(Handle object, const std::string& method, const Arguments& arguments) = 0;
    virtual void CallVoidMethod(Handle object, const std::string& method, const Arguments& arguments) = 0;
    /// A static method that answers an object.
    virtual Handle CallStaticObjectMethod(Handle javaClass, const std::string& method, const Arguments& arguments) = 0;
};

} // namespace Services
