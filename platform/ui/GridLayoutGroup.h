#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/TextAnchor.h"

#include <optional>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

/// Inner margins of a rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Lays the children of its object out in a grid of equal cells, row by
/// row from the upper left, in child order. Only active children with a
/// RectTransform (and not being destroyed) take a cell. A laid-out child's
/// anchors and size delta are ignored: it fills its cell, about its pivot,
/// and its own local position and scale still move it (a shaking tile
/// shakes in its cell). The block of cells sits in the padded rectangle as
/// `childAlignment` says. On a landscape screen, `landscape` cells (when
/// set) take the place of the portrait ones. A grid that `shrinksToFit`
/// scales its cells and the room between them down, evenly, when the
/// block would not fit its padded rectangle (a short screen, a notch).
class GridLayoutGroup final : public Component {
public:
    /// The cells' size, the room between them and how many make a row.
    struct Cells {
        Vector2 cellSize{100.0f, 100.0f};
        Vector2 spacing{0.0f, 0.0f};
        /// Cells per row; at least 1.
        int constraintCount = 2;
    };

    // Authored.
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    RectOffset padding;
    /// Cells per row; at least 1.
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperCenter;
    std::optional<Cells> landscape;
    bool shrinksToFit = false;

    /// The cell of `child` in a parent rectangle `parentRect` (canvas units,
    /// in this object's own space) on a landscape screen or not, or nothing
    /// when it takes no cell.
    std::optional<Rect> CellOf(const GameObject& child, Rect parentRect, bool onLandscape = false) const;

    /// Whether the grid places `child` (a child of this object).
    static bool TakesACell(const GameObject& child);
};

} // namespace Engine::UI
