/*
 * Flattens the world's canvases into a back-to-front list of elements, and finds the topmost
 * graphic under a point. Both jobs share the same two walks: VisitCanvases finds the canvases that
 * draw, and VisitElements goes through one canvas while handing placement and clip down from
 * parent to child. Because hit testing uses the walk that drawing uses, a change to what is
 * visited, or in which order, affects what is seen and what can be tapped alike.
 */
#include "platform/ui/DrawList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {
namespace {

using Tints = std::vector<std::pair<const Graphic*, Color>>;

/// Calls visit(canvas) for every canvas that draws, in hierarchy order.
template <class Visit>
void VisitCanvases(const GameObject& object, Visit& visit) {
    for (const auto& component : object.Components()) {
        const auto* canvas = ComponentAs<const Canvas>(component.get());
        if (canvas && canvas->IsEnabled() && !object.IsDestroying()) {
            visit(*canvas);
        }
    }
    // The descent goes on below a canvas, enabled or not, so nested canvases are found as well,
    // each after the one that contains it.
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->GetGameObject().ActiveSelf()) {
            VisitCanvases(child->GetGameObject(), visit);
        }
    }
}

template <class Visit>
void VisitCanvases(const World& world, Visit&& visit) {
    world.VisitRootObjects([&](const GameObject& root) {
        if (root.ActiveSelf() && !root.IsDestroying()) {
            VisitCanvases(root, visit);
        }
    });
}

/// Calls visit(graphic, image, text, placement, clip) for every picture and
/// label a canvas draws, in drawing order: depth-first, a parent before its
/// children; exactly one of image and text is set. Below a scroll view,
/// `clip` is the part of the screen they are seen through.
template <class Visit>
void VisitElements(const GameObject& object, const Placement& placement, const std::optional<Rect>& clip,
                   Visit& visit) {
    // Several graphics on one object are visited in component order, so a later one is drawn over
    // an earlier one.
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) {
            const auto* image = ComponentAs<const Image>(graphic);
            const auto* text = ComponentAs<const Text>(graphic);
            if (image || text) {
                visit(*graphic, image, text, placement, clip);
            }
        }
    }
    std::optional<Rect> childClip = clip;
    if (const auto* view = object.GetComponent<ScrollRect>(); view && view->IsEnabled()) {
        const Rect seen = placement.ScreenRect();
        // Nested views narrow the clip step by step. Only the children get the narrowed clip;
        // graphics on the view's own object were visited above with the outer one.
        childClip = clip ? Intersection(*clip, seen) : seen;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const GameObject& childObject = child->GetGameObject();
        // Having a Canvas component is enough to stop here, even a disabled one. VisitCanvases
        // does not report a disabled canvas, so its own elements are then not visited at all.
        if (!childObject.ActiveSelf() || childObject.IsDestroying() || childObject.GetComponent<Canvas>()) {
            continue; // hidden, going, or drawn as a canvas of its own
        }
        VisitElements(childObject, PlaceChild(childObject, placement), childClip, visit);
    }
}

// Appends the elements of one canvas to a list that the caller owns and shares between canvases.
// Walk must gather the tints before it visits the elements, since Add looks them up for each
// graphic.
class DrawListBuilder {
public:
    DrawListBuilder(std::vector<UiElement>& into, int sortOrder) : into_(into), sortOrder_(sortOrder) {}

    void Walk(const GameObject& canvasObject, const Placement& canvasPlacement) {
        tints_.clear();
        // A control may tint a graphic on another object, so the pairs are collected first and
        // matched by address in Add. The pointers are only used during this walk.
        for (const Selectable* control : canvasObject.GetComponentsInChildren<Selectable>()) {
            if (const Graphic* target = control->TargetGraphic()) {
                tints_.emplace_back(target, control->StateTint());
            }
        }
        auto add = [this](const Graphic& graphic, const Image* image, const Text* text, const Placement& placement,
                          const std::optional<Rect>& clip) { Add(graphic, image, text, placement, clip); };
        VisitElements(canvasObject, canvasPlacement, std::nullopt, add);
    }

private:
    void Add(const Graphic& graphic, const Image* image, const Text* text, const Placement& placement,
             const std::optional<Rect>& clip) {
        UiElement element;
        element.graphic = &graphic;
        element.image = image;
        element.text = text;
        element.rect = placement.ScreenRect();
        if (clip) {
            // The intersection only decides whether the element is listed. The element keeps its
            // full rectangle and the view's clip, so the cutting itself is left to whoever draws
            // it. Without a clip, even an empty rectangle goes on to the list.
            const Rect seen = Intersection(*clip, element.rect);
            if (seen.width <= 0.0f || seen.height <= 0.0f) {
                return; // scrolled out of its view
            }
            element.clip = clip;
        }
        element.visibleRect = element.rect;
        if (element.image) {
            element.visibleRect.width *= element.image->VisibleFraction();
            if (placement.mirrored) {
                // Moves the visible part to the right edge. For a rectangle at x 100, 200 wide,
                // with a fraction of 0.25, the visible width is 50 and x becomes 300 - 50 = 250.
                element.visibleRect.x = element.rect.XMax() - element.visibleRect.width;
            }
        }
        // The absolute value keeps the size positive where a negative scale flips the element.
        element.pixelScale = std::fabs(placement.scale.y);
        element.color = graphic.color;
        for (const auto& [target, tint] : tints_) {
            if (target == &graphic) {
                element.color = element.color * tint;
                // The first match wins: if two controls name the same graphic, only the tint of
                // the one collected first is applied.
                break;
            }
        }
        element.sortOrder = sortOrder_;
        element.mirrored = placement.mirrored;
        element.landscape = placement.landscape;
        if (image && image->type == Image::Type::Stamped) {
            // The stamps stand in for the image itself, so an image without stamps adds nothing.
            // Clip, colour and sort order are already set and carry over to each stamp.
            AddStamps(*image, element);
            return;
        }
        into_.push_back(element);
    }

    /// The image's picture at each of its stamps, in its own places however
    /// the canvas is laid out.
    void AddStamps(const Image& image, UiElement element) {
        // Taken before the loop, which overwrites the element's rectangle and alpha for each
        // stamp. Reading alpha back from the element would multiply the opacities: two stamps of
        // 0.5 would come out at 0.5 and 0.25.
        const Rect whole = element.rect;
        const float side = whole.width * image.stampSize;
        const float alpha = element.color.a;
        for (const Image::Stamp& stamp : image.stamps) {
            // The side comes from the width alone, so stamps are square, and each is centred on
            // its point. For a 200 by 100 image at the origin with stampSize 0.1, the side is 20
            // and a stamp at (0.5, 0.5) covers (90, 40) to (110, 60).
            element.rect = {whole.x + whole.width * stamp.at.x - side * 0.5f,
                            whole.y + whole.height * stamp.at.y - side * 0.5f, side, side};
            element.visibleRect = element.rect;
            element.color.a = alpha * std::clamp(stamp.opacity, 0.0f, 1.0f);
            into_.push_back(element);
        }
    }

    std::vector<UiElement>& into_;
    int sortOrder_;
    Tints tints_;
};

} // namespace

std::vector<UiElement> CollectDrawList(const World& world) {
    std::vector<const Canvas*> canvases;
    VisitCanvases(world, [&](const Canvas& canvas) { canvases.push_back(&canvas); });
    // The sort has to be stable, so that canvases of equal order stay in the hierarchy order they
    // were collected in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<UiElement> elements;
    for (const Canvas* canvas : canvases) {
        DrawListBuilder builder(elements, canvas->sortOrder);
        builder.Walk(canvas->GetGameObject(), CanvasPlacement(*canvas));
    }
    return elements;
}

const Graphic* TopmostRaycastTarget(const World& world, Vector2 point) {
    // The last hit in drawing order: of the canvases hit, the last of the
    // highest sort order; inside one, the last element drawn.
    const Graphic* topmost = nullptr;
    int topmostOrder = 0;
    VisitCanvases(world, [&](const Canvas& canvas) {
        // Only a strictly lower order is skipped, so on a tie the later canvas wins, as it does in
        // drawing. If canvases of order 0, 5, 5 and 3 all contain the point, the second 5 is the
        // result.
        if (topmost && canvas.sortOrder < topmostOrder) {
            return;
        }
        const Graphic* hit = nullptr;
        auto test = [&](const Graphic& graphic, const Image*, const Text*, const Placement& placement,
                        const std::optional<Rect>& clip) {
            const Rect rect = placement.ScreenRect();
            const bool inside = graphic.roundHitArea ? ContainsRound(rect, point) : Contains(rect, point);
            // The test uses the whole rectangle rather than the filled part, so the empty end of a
            // filled image catches taps too. Each hit replaces the one before, because the walk
            // runs back to front.
            if (graphic.raycastTarget && inside && (!clip || Contains(*clip, point))) {
                hit = &graphic;
            }
        };
        VisitElements(canvas.GetGameObject(), CanvasPlacement(canvas), std::nullopt, test);
        if (hit) {
            topmost = hit;
            topmostOrder = canvas.sortOrder;
        }
    });
    return topmost;
}

} // namespace Engine::UI
