#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/TextStyle.h"

#include <string>
#include <vector>

namespace Engine::Sdl {

/// The faces one text is set in, at one size, and which serves each
/// character: the text's own face when it has the glyph, else the next of
/// the chain that has it: the Noto face of the character's script, Noto
/// Sans, then the symbol faces (FontLibrary::SymbolFamilies). A face is
/// opened only when the chain reaches it.
class FaceChain {
public:
    FaceChain(FontLibrary& fonts, const TextStyle& style, std::string language);

    /// The face that serves `character` (a number for Font), or -1 when no
    /// face of its chain has it.
    int FaceFor(char32_t character, Script script);
    /// The face that stands in where none has the glyph, or sets lines'
    /// heights: the text's own, else Noto Sans; -1 when neither opens.
    int MainFace();
    TTF_Font* Font(int face) const { return faces_[static_cast<std::size_t>(face)]; }
    int Size() const { return style_.size; }

private:
    int IdOf(TTF_Font* font);
    TTF_Font* ScriptFace(Script script);
    TTF_Font* SymbolFace(std::size_t index);

    FontLibrary& fonts_;
    TextStyle style_;
    std::string language_;
    std::vector<TTF_Font*> faces_; // every face used so far, by number
    struct TriedScript {
        Script script;
        TTF_Font* font = nullptr; // nullptr: tried, and it did not open
    };
    std::vector<TriedScript> scriptFaces_; // the scripts tried so far
    std::vector<TTF_Font*> symbolFaces_ = std::vector<TTF_Font*>(FontLibrary::SymbolFamilies().size());
    std::vector<bool> symbolTried_ = std::vector<bool>(FontLibrary::SymbolFamilies().size());
    TTF_Font* own_ = nullptr;
    bool ownTried_ = false;
};

/// Direction marks, joiners, variation selectors and control characters
/// shape the text but draw nothing: no face needs a glyph for them.
bool IsInvisibleControl(char32_t character);

} // namespace Engine::Sdl
