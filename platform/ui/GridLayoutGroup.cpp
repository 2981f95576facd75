/*
 * Computes where one child of a grid sits, from the child's place among its siblings and the
 * parent's rectangle. No layout is stored: each call counts the children again, sizes the whole
 * block of cells, aligns it inside the padding and picks out one cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

bool GridLayoutGroup::TakesACell(const GameObject& child) {
    return child.ActiveSelf() && !child.IsDestroying() && child.GetComponent<RectTransform>() != nullptr;
}

std::optional<Rect> GridLayoutGroup::CellOf(const GameObject& child, Rect parentRect, bool onLandscape) const {
    int index = -1;
    int count = 0;
    // The index counts only children that take a cell, so a hidden sibling leaves no gap.
    for (const Transform* sibling : GetTransform().Children()) {
        const GameObject& object = sibling->GetGameObject();
        if (!TakesACell(object)) {
            continue;
        }
        if (&object == &child) {
            index = count;
        }
        ++count;
    }
    if (index < 0) {
        return std::nullopt;
    }
    const Cells cells = onLandscape && landscape ? *landscape : Cells{cellSize, spacing, constraintCount};
    Vector2 cell = cells.cellSize;
    Vector2 gap = cells.spacing;
    const int perRow = std::max(1, cells.constraintCount);
    // A single short row narrows the block, so alignment acts on the cells really there. Rows
    // round up: 7 children at 3 per row give (7 + 2) / 3 = 3.
    const int columns = std::min(perRow, count);
    const int rows = (count + perRow - 1) / perRow;
    float blockWidth = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap.x;
    float blockHeight = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap.y;

    const float innerLeft = parentRect.x + padding.left;
    const float innerTop = parentRect.YMax() - padding.top;
    const float innerWidth = parentRect.width - padding.left - padding.right;
    const float innerHeight = parentRect.height - padding.top - padding.bottom;
    if (shrinksToFit && blockWidth > 0.0f && blockHeight > 0.0f &&
        (blockWidth > innerWidth || blockHeight > innerHeight)) {
        // A 400 by 200 block in a 200 by 150 space shrinks by min(0.5, 0.75) = 0.5. The lower
        // bound of 0 covers padding larger than the parent.
        const float fit = std::max(0.0f, std::min(innerWidth / blockWidth, innerHeight / blockHeight));
        cell = {cell.x * fit, cell.y * fit};
        gap = {gap.x * fit, gap.y * fit};
        blockWidth *= fit;
        blockHeight *= fit;
    }
    const Vector2 align = AnchorFractions(childAlignment);
    const float blockLeft = innerLeft + (innerWidth - blockWidth) * align.x;
    const float blockTop = innerTop - (innerHeight - blockHeight) * (1.0f - align.y);

    const int column = index % perRow;
    const int row = index / perRow;
    const float left = blockLeft + static_cast<float>(column) * (cell.x + gap.x);
    const float top = blockTop - static_cast<float>(row) * (cell.y + gap.y);
    // Rows were counted down from the top, but a Rect starts at its bottom edge, hence the
    // subtraction.
    return Rect{left, top - cell.y, cell.x, cell.y};
}

} // namespace Engine::UI
