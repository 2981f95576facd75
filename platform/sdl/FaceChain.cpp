/*
 * Finds a face for each character by walking a fallback chain, and remembers each face tried,
 * including those that did not open, so none is asked for twice. A face's number is its position
 * in faces_, which only grows, so numbers stay good while the chain lives. The fonts belong to the
 * FontLibrary, so a chain must not be used past its Trim.
 */
#include "platform/sdl/FaceChain.h"

#include "platform/sdl/FontLibrary.h"

#include <algorithm>

namespace Engine::Sdl {
namespace {

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

} // namespace

bool IsInvisibleControl(char32_t c) {
    return c < 0x20 || In(c, 0x200B, 0x200F) || In(c, 0x202A, 0x202E) || In(c, 0x2060, 0x2069) ||
           In(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

FaceChain::FaceChain(FontLibrary& fonts, const TextStyle& style, std::string language)
    : fonts_(fonts), style_(style), language_(std::move(language)) {}

int FaceChain::IdOf(TTF_Font* font) {
    // Two scripts may share a family and so get the same font from the library; the search gives
    // them one number.
    const auto found = std::find(faces_.begin(), faces_.end(), font);
    if (found != faces_.end()) {
        return static_cast<int>(found - faces_.begin());
    }
    faces_.push_back(font);
    return static_cast<int>(faces_.size() - 1);
}

TTF_Font* FaceChain::ScriptFace(Script script) {
    const auto tried = std::find_if(scriptFaces_.begin(), scriptFaces_.end(),
                                    [&](const TriedScript& face) { return face.script == script; });
    if (tried != scriptFaces_.end()) {
        return tried->font;
    }
    FontChoice choice;
    choice.family = FontLibrary::FamilyFor(script, language_);
    // A null font is stored as well: it marks the script as tried.
    scriptFaces_.push_back({script, fonts_.Open(choice, style_.size, style_.bold, style_.italic)});
    return scriptFaces_.back().font;
}

TTF_Font* FaceChain::SymbolFace(std::size_t index) {
    if (!symbolTried_[index]) {
        symbolTried_[index] = true;
        symbolFaces_[index] =
            fonts_.OpenInstalled(FontLibrary::SymbolFamilies()[index].c_str(), style_.size, style_.bold, style_.italic);
    }
    return symbolFaces_[index];
}

int FaceChain::MainFace() {
    if (!ownTried_) {
        ownTried_ = true;
        own_ = style_.font.IsEmpty() ? nullptr : fonts_.Open(style_.font, style_.size, style_.bold, style_.italic);
    }
    // A text's own face that is unset or does not open gives way to the Latin one.
    TTF_Font* main = own_ ? own_ : ScriptFace(Script("Latn"));
    return main ? IdOf(main) : -1;
}

int FaceChain::FaceFor(char32_t character, Script script) {
    // This call comes first because it also opens own_, which the next test reads.
    const int main = MainFace();
    if (own_ && TTF_GlyphIsProvided32(own_, character)) {
        return main;
    }
    // For a Latin character the second round asks the same remembered face again, which costs no
    // new opening.
    for (const Script tried : {script, Script("Latn")}) {
        if (TTF_Font* face = ScriptFace(tried); face && TTF_GlyphIsProvided32(face, character)) {
            return IdOf(face);
        }
    }
    for (std::size_t i = 0; i < symbolFaces_.size(); ++i) {
        if (TTF_Font* face = SymbolFace(i); face && TTF_GlyphIsProvided32(face, character)) {
            return IdOf(face);
        }
    }
    return -1;
}

} // namespace Engine::Sdl
