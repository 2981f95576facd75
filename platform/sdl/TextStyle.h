#pragma once

#include "platform/sdl/Colour.h"

#include <string>

namespace Engine::Sdl {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// How a text is set: everything that changes its picture.
struct TextStyle {
    /// A fontconfig family ("Noto Sans") or a font file under the assets
    /// folder ("fonts/Title.ttf"). Characters the font lacks, and every
    /// character when this is empty, take the Noto face of their script.
    std::string font;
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

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine::Sdl
