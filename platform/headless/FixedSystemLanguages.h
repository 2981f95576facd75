/*
 * Answers the language query from a public list that a test may change at any time; each query
 * returns a copy of the list as it is then.
 */
#pragma once

#include "platform/services/SystemLanguages.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Headless {

/// The preferred languages a test chooses.
class FixedSystemLanguages final : public Services::SystemLanguages {
public:
    explicit FixedSystemLanguages(std::vector<std::string> languages_ = {"en-US"}) : languages(std::move(languages_)) {}
    std::vector<std::string> languages;
    std::vector<std::string> PreferredLanguages() const override { return languages; }
};

} // namespace Engine::Headless
