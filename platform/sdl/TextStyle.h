#pragma once

#include "platform/sdl/Colour.h"

#include <string>

namespace Engine::Sdl {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// The typeface a text asks for: an installed family, found through
/// fontconfig; else (or when the family is not installed) a font file under
/// the assets folder, `faceIndex` picking one face of a collection (.ttc).
struct FontChoice {
    std::string family;
    std::string file;
    int faceIndex = 0;

    bool IsEmpty() const { return family.empty() && file.empty(); }
    bool operator==(const FontChoice&) const = default;
};

/// How a text is set: everything that changes its picture.
struct TextStyle {
    /// The first face tried for every character. A character it lacks (and
    /// every character when it is empty) takes the first face that has it
    /// of: the Noto face of its script, Noto Sans, the symbol faces.
    FontChoice font;
    /// The text's language (BCP 47, "ja", "zh-TW"): picks the face for Han
    /// characters, which differ between Chinese, Japanese and Korean.
    std::string language;
    int size = 32; // pixels
    bool bold = false;
    bool italic = false;
    Colour colour = Colour::White();
    TextAlignment alignment = TextAlignment::Left;
    /// Lines wrap to this many pixels; 0 breaks lines only at line feeds.
    int wrapWidth = 0;
    /// The box the text must fit in, in pixels (0 by 0: no box). A text too
    /// big for it at `size` is set smaller, down to half its size, never
    /// cutting a word: it wraps first where it may (`wrapWidth`), then
    /// shrinks. One line fits by its width alone; more lines by their
    /// height too.
    int boxWidth = 0;
    int boxHeight = 0;

    bool HasBox() const { return boxWidth > 0 && boxHeight > 0; }

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine::Sdl
