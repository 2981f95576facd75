#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"

namespace Engine::UI {

/// How a canvas turns its reference resolution into a scale for the screen.
enum class ScreenMatchMode {
    /// Blend between matching the width (0) and the height (1), as
    /// `matchWidthOrHeight` says.
    MatchWidthOrHeight,
    /// The whole reference area always fits: the canvas grows in the other
    /// direction (a portrait layout on a landscape screen gets wider).
    Expand,
    /// The reference area always covers the screen: the canvas shrinks in
    /// the other direction, cropping.
    Shrink,
};

/// The root of a UI: covers the whole screen, wherever it sits in the
/// hierarchy, and lays its descendants out in canvas units that the screen
/// scales from the reference resolution.
///
/// Canvases draw in the order of `sortOrder` (ties: the order in which the
/// hierarchy lists them); a canvas below another draws as its own canvas.
class Canvas final : public Component {
public:
    // Authored.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;
    int sortOrder = 0;
    /// On a screen of the other shape than the reference resolution's
    /// (landscape for a portrait reference), the reference is taken turned
    /// (its width and height swapped): a layout then keeps its size across
    /// a turn of the device instead of shrinking to fit its long side into
    /// the short one, and its elements take their landscape places.
    bool turnsWithScreen = false;
    /// Lays the canvas out mirrored, for a language read from the right:
    /// every element's horizontal place (anchors, pivot, position, grid
    /// cells) and text alignment swap left and right, and sliders and
    /// filled bars run from the right.
    bool rightToLeft = false;

    /// The reference resolution as this screen takes it (turned or not).
    Vector2 ReferenceFor(ScreenSize screen) const;
    /// Screen pixels per canvas unit on a screen of this size.
    float ScaleFactor(ScreenSize screen) const;
    float ScaleFactor() const;
};

} // namespace Engine::UI
