/*
 * Keeps, places, hit-tests and paints a modal panel with two buttons over the game's picture. Show
 * or ShowFile fills the contents and opens it; touches then go from TakeTouches through PartAt to
 * Act, which closes the sheet and calls links_. No rectangle is stored: input and drawing both
 * derive them from screen_ and labels_, so a new size or language moves what is seen and what is
 * touched together. pressed_ is shared as well, written by the touches and read by Draw for the
 * button colours.
 */
#include "platform/sdl/ShareSheetOverlay.h"

#include "platform/sdl/Colour.h"
#include "platform/sdl/LinkActions.h"
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <tuple>

namespace Engine::Sdl {
namespace {

// Sizes on the portrait reference screen, scaled to the game's own.
constexpr struct {
    // Portrait sizes; Unit swaps the two when the screen is wider than high.
    float width = 1080.0f;
    float height = 1920.0f;
} kReference;
constexpr float kPanelHeight = 560.0f;
constexpr float kMargin = 60.0f;
constexpr float kButtonHeight = 150.0f;
constexpr Colour kShade{0, 0, 0, 140};
constexpr Colour kPanel{248, 247, 244, 255};
constexpr Colour kInk{40, 40, 48, 255};
constexpr Colour kFaint{110, 110, 120, 255};
constexpr Colour kButton{46, 108, 223, 255};
constexpr Colour kButtonPressed{28, 72, 160, 255};

// All four edges count as inside, so a touch exactly on a border still hits.
bool Inside(Rect rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.XMax() && point.y >= rect.y && point.y <= rect.YMax();
}

} // namespace

// Opening over an open sheet replaces its contents and forgets the fingers held on it. Clearing
// file_ is what makes "Open" take the link path in Act.
void ShareSheetOverlay::Show(std::string message, std::string link) {
    message_ = std::move(message);
    link_ = std::move(link);
    file_.clear();
    open_ = true;
    pressed_.clear();
}

void ShareSheetOverlay::ShowFile(std::string message, const std::filesystem::path& file) {
    Show(std::move(message), file.string());
    // Set after Show, which clears file_; the other way round the file would be opened as a link.
    file_ = file;
}

void ShareSheetOverlay::Close() {
    open_ = false;
    pressed_.clear();
}

// The smaller of the two ratios, so the reference screen fits whole. At 2560x1080 the ratios are
// 2560/1920 = 1.33 and 1080/1080 = 1, and the unit is 1. A square screen counts as portrait.
float ShareSheetOverlay::Unit() const {
    const bool landscape = screen_.width > screen_.height;
    return std::min(static_cast<float>(screen_.width) / (landscape ? kReference.height : kReference.width),
                    static_cast<float>(screen_.height) / (landscape ? kReference.width : kReference.height));
}

// The panel is never wider than the portrait reference, and is centred. At 1920x1080 the unit is
// 1, the width 1080 and x = (1920 - 1080) / 2 = 420. The y of 0 is the screen's bottom edge: y
// grows upwards here.
Rect ShareSheetOverlay::Panel() const {
    const float width = std::min(static_cast<float>(screen_.width), kReference.width * Unit());
    return {(static_cast<float>(screen_.width) - width) * 0.5f, 0.0f, width, kPanelHeight * Unit()};
}

// Three margins are shared out: left, between the buttons, and right. At unit 1 and a panel 1080
// wide, each button is (1080 - 180) / 2 = 450 wide, and they start 60 and 570 from the panel's
// left edge.
Rect ShareSheetOverlay::ButtonPlace(int side) const {
    const Rect panel = Panel();
    const float margin = kMargin * Unit();
    const float width = (panel.width - 3.0f * margin) * 0.5f;
    return {panel.x + margin + static_cast<float>(side) * (width + margin), panel.y + margin, width,
            kButtonHeight * Unit()};
}

Rect ShareSheetOverlay::CopyButton() const {
    return ButtonPlace(labels_.rightToLeft ? 1 : 0);
}

Rect ShareSheetOverlay::OpenButton() const {
    return ButtonPlace(labels_.rightToLeft ? 0 : 1);
}

// The buttons lie within the panel, so they are tested first; asked first, the panel would claim
// their touches.
ShareSheetOverlay::Part ShareSheetOverlay::PartAt(Vector2 position) const {
    if (Inside(CopyButton(), position)) {
        return Part::Copy;
    }
    if (Inside(OpenButton(), position)) {
        return Part::Open;
    }
    return Inside(Panel(), position) ? Part::Panel : Part::Outside;
}

void ShareSheetOverlay::Act(Part part) {
    // Copies, so that the calls on links_ keep their values even if one of them led back to Show,
    // which overwrites the members.
    const std::string link = link_;
    const std::filesystem::path file = file_;
    switch (part) {
    case Part::Copy:
        // Closed before the call, so that links_ already finds the sheet shut and a sheet opened
        // during the call would stay open.
        Close();
        links_.CopyToClipboard(link);
        break;
    case Part::Open:
        Close();
        if (file.empty()) {
            links_.OpenUrl(link);
        } else {
            links_.OpenFile(file);
        }
        break;
    case Part::Outside:
        Close();
        break;
    case Part::Panel:
        break;
    }
}

void ShareSheetOverlay::TakeTouches(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        // Asked again for each touch: an earlier one in the same batch may have closed the sheet,
        // and the rest are then dropped.
        if (!open_) {
            return;
        }
        if (touch.phase == TouchPhase::Began) {
            // The part is fixed at the start. A finger that begins on one button and ends on the
            // other does nothing; one that slides off and comes back still acts.
            pressed_[touch.fingerId] = PartAt(touch.position);
            continue;
        }
        const auto pressed = pressed_.find(touch.fingerId);
        if (touch.phase != TouchPhase::Ended || pressed == pressed_.end()) {
            continue; // fingers already down when the sheet opened do nothing
        }
        const Part began = pressed->second;
        // Erased before Act, whose Close clears the map and would leave this iterator dangling;
        // the part was copied out for the same reason.
        pressed_.erase(pressed);
        if (PartAt(touch.position) == began) {
            Act(began);
        }
    }
}

// Later fills cover earlier ones: shade, panel, buttons, then texts.
void ShareSheetOverlay::Draw(Painter& painter, World&) {
    if (!open_) {
        return;
    }
    painter.FillRect({0.0f, 0.0f, static_cast<float>(screen_.width), static_cast<float>(screen_.height)}, kShade);
    const Rect panel = Panel();
    painter.FillRect(panel, kPanel);

    // Looks at where each finger began, not where it is now, so a button stays dark while a finger
    // that slid off it is still down.
    auto isPressed = [this](Part part) {
        return std::any_of(pressed_.begin(), pressed_.end(),
                           [part](const auto& entry) { return entry.second == part; });
    };
    painter.FillRect(CopyButton(), isPressed(Part::Copy) ? kButtonPressed : kButton);
    painter.FillRect(OpenButton(), isPressed(Part::Open) ? kButtonPressed : kButton);
    for (const PlacedText& placed : Texts()) {
        painter.DrawText(placed.text, placed.style, placed.area);
    }
}

// Builds texts and styles afresh from the current geometry; a label follows its button when
// rightToLeft swaps the places.
std::vector<ShareSheetOverlay::PlacedText> ShareSheetOverlay::Texts() const {
    const Rect panel = Panel();
    const float unit = Unit();
    const float margin = kMargin * unit;
    auto pixels = [unit](float size) { return static_cast<int>(size * unit); };
    // Every text fits its area: it wraps at the area's width and shrinks
    // when even that is too big.
    auto inArea = [](TextStyle style, Rect area) {
        // The style comes in by value, so the title's box does not leak into the body and label
        // styles copied from it.
        style.wrapWidth = static_cast<int>(area.width);
        style.boxWidth = static_cast<int>(area.width);
        style.boxHeight = static_cast<int>(area.height);
        return style;
    };
    TextStyle title;
    title.language = labels_.language;
    title.size = pixels(56.0f);
    title.bold = true;
    title.colour = kInk;
    title.alignment = TextAlignment::Center;
    const float textWidth = panel.width - 2.0f * margin;
    // With unit 1 the panel's top is 560, so the title spans y 430 to 520.
    const Rect titleArea{panel.x + margin, panel.YMax() - 130.0f * unit, textWidth, 90.0f * unit};

    TextStyle body = title;
    body.size = pixels(36.0f);
    body.bold = false;
    body.colour = kFaint;
    // The body takes what is left between the title and the buttons: with unit 1 from 210 + 20 =
    // 230 up to 560 - 150 = 410, a height of 180.
    const float bodyTop = panel.YMax() - 150.0f * unit;
    const float bodyBottom = CopyButton().YMax() + 20.0f * unit;
    const Rect bodyArea{panel.x + margin, bodyBottom, textWidth, bodyTop - bodyBottom};

    TextStyle label = title;
    label.size = pixels(44.0f);
    label.colour = Colour::White();
    // With no message the link stands alone, without an empty line above it.
    return {{labels_.title, inArea(title, titleArea), titleArea},
            {message_.empty() ? link_ : message_ + "\n" + link_, inArea(body, bodyArea), bodyArea},
            {labels_.copyLink, inArea(label, CopyButton()), CopyButton()},
            {labels_.open, inArea(label, OpenButton()), OpenButton()}};
}

} // namespace Engine::Sdl
