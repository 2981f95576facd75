#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// How the text renderer reads a text before it lays it out: what it admits,
/// its paragraphs, the language its Han characters want, and its spaces.
namespace Engine::Sdl::TextReading {

/// A space a line may end on and not ink: space, tab, ideographic space.
bool IsSpace(char32_t c);

/// The text's language, or the one its kana or hangul say its Han
/// characters want when the given language is not a CJK one.
std::string EffectiveLanguage(std::string_view text, const std::string& language);

/// The text's paragraphs, split at line feeds (a CR before one dropped).
std::vector<std::string_view> Paragraphs(std::string_view text);

/// What any text becomes before it is read: at most `mostBytes` bytes,
/// ending on a whole character, and well-formed UTF-8, which FriBidi,
/// libunibreak, libthai and HarfBuzz all expect (libunibreak asserts on less).
std::string Admitted(std::string_view text, std::size_t mostBytes);

} // namespace Engine::Sdl::TextReading
