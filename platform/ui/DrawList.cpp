/*
 * Flattens the UI tree into one list that serves both drawing and hit testing. CollectDrawList
 * gathers the enabled canvases, sorts them and walks each with a builder that appends to the
 * shared list. Placements are worked out from parent to child on the way down, so a parent's
 * placement must be known before its children are visited. Hit testing reads the same list from
 * the back, which keeps what is tapped in step with what is seen on top.
 */
#include "platform/ui/DrawList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {
namespace {

using Tints = std::vector<std::pair<const Graphic*, Color>>;

class DrawListBuilder {
public:
    DrawListBuilder(std::vector<UiElement>& into, int sortOrder) : into_(into), sortOrder_(sortOrder) {}

    void Walk(const GameObject& canvasObject, const Placement& canvasPlacement) {
        tints_.clear();
        // Tints are gathered before the walk because a control may tint a graphic elsewhere in the
        // tree, which the walk could reach before the control itself.
        for (const Selectable* control : canvasObject.GetComponentsInChildren<Selectable>()) {
            if (const Graphic* target = control->TargetGraphic()) {
                tints_.emplace_back(target, control->StateTint());
            }
        }
        Visit(canvasObject, canvasPlacement);
    }

private:
    void Visit(const GameObject& object, const Placement& placement) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) {
                Add(*graphic, placement);
            }
        }
        for (const Transform* child : object.GetTransform().Children()) {
            const GameObject& childObject = child->GetGameObject();
            // The canvas test applies to children only; applied to the starting object it would
            // stop a canvas from drawing its own content.
            if (!childObject.ActiveSelf() || childObject.IsDestroying() || childObject.GetComponent<Canvas>()) {
                continue; // hidden, going, or drawn as a canvas of its own
            }
            Visit(childObject, PlaceChild(childObject, placement));
        }
    }

    void Add(const Graphic& graphic, const Placement& placement) {
        UiElement element;
        element.graphic = &graphic;
        element.image = dynamic_cast<const Image*>(&graphic);
        element.text = dynamic_cast<const Text*>(&graphic);
        if (!element.image && !element.text) {
            return;
        }
        element.rect = placement.ScreenRect();
        element.visibleRect = element.rect;
        if (element.image) {
            // The left edge stays and only the width shrinks: a 200 pixel wide image with a
            // fraction of 0.25 shows its left 50 pixels.
            element.visibleRect.width *= element.image->VisibleFraction();
        }
        // The absolute value keeps the font scale positive when an element is flipped by a
        // negative scale.
        element.pixelScale = std::fabs(placement.scale.y);
        element.color = graphic.color;
        for (const auto& [target, tint] : tints_) {
            // The first control found for a graphic wins; tints of several controls on one graphic
            // do not multiply.
            if (target == &graphic) {
                element.color = element.color * tint;
                break;
            }
        }
        element.sortOrder = sortOrder_;
        element.mirrored = placement.mirrored;
        into_.push_back(element);
    }

    std::vector<UiElement>& into_;
    int sortOrder_;
    Tints tints_;
};

} // namespace

std::vector<UiElement> CollectDrawList(const World& world) {
    std::vector<const Canvas*> canvases;
    for (const GameObject* root : world.RootObjects()) {
        if (root->IsDestroying()) {
            continue;
        }
        for (const Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            if (canvas->IsEnabled() && !canvas->GetGameObject().IsDestroying()) {
                canvases.push_back(canvas);
            }
        }
    }
    // Stability keeps hierarchy order among equals: sort orders 1, 0, 1 become the second canvas,
    // then the first, then the third.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<UiElement> elements;
    for (const Canvas* canvas : canvases) {
        DrawListBuilder builder(elements, canvas->sortOrder);
        builder.Walk(canvas->GetGameObject(), CanvasPlacement(*canvas, world.Screen()));
    }
    return elements;
}

// Tests the full rectangle, not the visible part, so the unfilled part of an image still catches
// taps. The result points into `drawList` and is valid only while that list lives unchanged.
const UiElement* TopmostRaycastTarget(const std::vector<UiElement>& drawList, Vector2 point) {
    for (auto it = drawList.rbegin(); it != drawList.rend(); ++it) {
        if (it->graphic->raycastTarget && Contains(it->rect, point)) {
            return &*it;
        }
    }
    return nullptr;
}

} // namespace Engine::UI
