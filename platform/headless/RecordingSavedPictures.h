#pragma once

#include "platform/services/SavedPictures.h"

#include <string>
#include <vector>

namespace Engine::Headless {

/// Remembers every picture it was asked to save or share, and answers as
/// a desktop would: saved into "~/Pictures" under the name asked for (or,
/// while `failing`, not saved).
class RecordingSavedPictures final : public Services::SavedPictures {
public:
    struct Passed {
        bool shared = false;
        Services::StampedPicture picture;
        std::string name;
    };
    std::vector<Passed> passed;
    bool failing = false;

    Outcome Save(const Services::StampedPicture& picture, const std::string& name) override {
        return Record(false, picture, name);
    }
    Outcome Share(const Services::StampedPicture& picture, const std::string& name) override {
        return Record(true, picture, name);
    }

private:
    Outcome Record(bool shared, const Services::StampedPicture& picture, const std::string& name) {
        passed.push_back({shared, picture, name});
        if (failing) {
            return {};
        }
        return {Outcome::Kind::Saved, "~/Pictures/" + name + ".png"};
    }
};

} // namespace Engine::Headless
