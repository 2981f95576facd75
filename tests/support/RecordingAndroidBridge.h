/*
 * Answers Java calls without a Java runtime and keeps a text line for each. A call is first
 * written to `calls`, with its target and arguments spelled out through names_, and then answered.
 * Object answers are new handles that Named registers, so a later call on such a handle, or with
 * it as an argument, can be printed by name. String and boolean answers come from the public
 * fields, which a test can change beforehand.
 */
#pragma once

#include "platform/services/AndroidBridge.h"

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// An Android runtime that answers every call and writes it down, so a test
/// can read what the game asked of Android, e.g.
///   currentActivity.getSystemService("vibrator")
///   android.os.VibrationEffect.createOneShot(50L, -1)
///   vibrator.vibrate(createOneShot)
/// Objects are named after the field or method that produced them
/// (getSystemService after its service name); longs carry an L.
class RecordingAndroidBridge final : public Services::AndroidBridge {
public:
    std::vector<std::string> calls;
    /// What VIBRATOR_SERVICE and hasVibrator answer.
    std::string vibratorService = "vibrator";
    bool hasVibrator = true;

    Handle PlayerActivityClass() override {
        calls.push_back("PlayerActivityClass()");
        return Named("PlayerActivity");
    }
    Handle FindClass(const std::string& javaName) override {
        calls.push_back("FindClass(" + javaName + ")");
        return Named(javaName);
    }
    Handle GetStaticObjectField(Handle javaClass, const std::string& field) override {
        calls.push_back(NameOf(javaClass) + "." + field);
        return Named(field);
    }
    // The answer is vibratorService whichever field is asked for; only the record tells fields
    // apart.
    std::string GetStaticStringField(Handle javaClass, const std::string& field) override {
        calls.push_back(NameOf(javaClass) + "." + field);
        return vibratorService;
    }
    Handle CallObjectMethod(Handle object, const std::string& method, const Arguments& arguments) override {
        calls.push_back(Call(object, method, arguments));
        // Null when there is no first argument or it is not a string; the handle is then named
        // after the method. getSystemService("vibrator") gives a handle named vibrator, so a later
        // call on it reads vibrator.vibrate(...).
        const auto* service = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
        return Named(method == "getSystemService" && service ? *service : method);
    }
    bool CallBooleanMethod(Handle object, const std::string& method, const Arguments& arguments) override {
        calls.push_back(Call(object, method, arguments));
        return hasVibrator;
    }
    void CallVoidMethod(Handle object, const std::string& method, const Arguments& arguments) override {
        calls.push_back(Call(object, method, arguments));
    }
    Handle CallStaticObjectMethod(Handle javaClass, const std::string& method, const Arguments& arguments) override {
        calls.push_back(Call(javaClass, method, arguments));
        return Named(method);
    }

    // Compares the whole recorded text, so `call` must match it exactly, arguments and L suffixes
    // included.
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& made : calls) {
            count += made == call ? 1 : 0;
        }
        return count;
    }

private:
    Handle Named(const std::string& name) {
        // Names are never removed, so ids run 1, 2, 3 and stay unique, and 0 is never handed out.
        // Producing the same name twice gives two handles that print alike.
        const Handle handle(static_cast<std::uint64_t>(names_.size() + 1));
        names_[handle.Id()] = name;
        return handle;
    }
    // A handle whose id was not given out by Named, such as id 0, prints as null.
    std::string NameOf(Handle handle) const {
        const auto it = names_.find(handle.Id());
        return it == names_.end() ? "null" : it->second;
    }
    std::string Text(const Argument& argument) const {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            return "\"" + *text + "\"";
        }
        // The suffix keeps the two integer widths apart in the record: 50 prints as 50L when
        // 64-bit and as 50 when 32-bit.
        if (const auto* number = std::get_if<std::int64_t>(&argument)) {
            return std::to_string(*number) + "L";
        }
        if (const auto* number = std::get_if<std::int32_t>(&argument)) {
            return std::to_string(*number);
        }
        if (const auto* pattern = std::get_if<std::vector<std::int64_t>>(&argument)) {
            std::string list;
            for (std::int64_t value : *pattern) {
                // The values 0 and 50 become [0L, 50L]; an empty pattern becomes [].
                list += (list.empty() ? "" : ", ") + std::to_string(value) + "L";
            }
            return "[" + list + "]";
        }
        // What is left must be a Handle: std::get throws on anything else, so a new alternative in
        // Argument needs its own branch above.
        return NameOf(std::get<Handle>(argument));
    }
    std::string Call(Handle target, const std::string& method, const Arguments& arguments) const {
        std::string list;
        for (const Argument& argument : arguments) {
            list += (list.empty() ? "" : ", ") + Text(argument);
        }
        return NameOf(target) + "." + method + "(" + list + ")";
    }

    std::map<std::uint64_t, std::string> names_;
};

} // namespace Testing
