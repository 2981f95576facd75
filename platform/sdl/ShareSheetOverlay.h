#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/ScreenSize.h"
#include "platform/sdl/Overlay.h"
#include "platform/sdl/TextStyle.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Sdl {

class LinkActions;

/// The words of the share sheet, for the interface language to replace.
struct ShareSheetLabels {
    std::string title = "Share";
    std::string copyLink = "Copy link";
    std::string open = "Open";
    std::string language = "en";
    /// The language is read from the right: "Copy link" (the first choice)
    /// sits on the right, where that reader starts.
    bool rightToLeft = false;
};

/// The desktop's stand-in for a phone's share sheet: a panel at the bottom
/// of the game's screen with the message, the link, "Copy link" and
/// "Open", sized as the screens are (a portrait reference, turned with the
/// screen). A button acts when a touch that began on it ends on it, then the
/// sheet closes; a tap outside the panel closes it without acting. The
/// game's share service reaches it through Show.
class ShareSheetOverlay final : public Overlay {
public:
    ShareSheetOverlay(ScreenSize screen, LinkActions& links) : screen_(screen), links_(links) {}

    void Show(std::string message, std::string link);
    /// Offers a file the game wrote (a saved picture): "Copy link" copies
    /// its place, "Open" opens it.
    void ShowFile(std::string message, const std::filesystem::path& file);
    void Close();
    void SetLabels(ShareSheetLabels labels) { labels_ = std::move(labels); }
    /// The game's screen changed size.
    void SetScreen(ScreenSize screen) { screen_ = screen; }

    bool IsOpen() const override { return open_; }
    void TakeTouches(const std::vector<Touch>& touches) override;
    void Draw(Painter& painter, World& world) override;

    /// One text of the sheet as it is drawn: set in `style`, fitted into
    /// `area` (game pixels).
    struct PlacedText {
        std::string text;
        TextStyle style;
        Rect area;
    };
    /// The title, the message with the link, and the two buttons' words.
    std::vector<PlacedText> Texts() const;

    // Where things are, in game pixels.
    Rect Panel() const;
    Rect CopyButton() const;
    Rect OpenButton() const;

private:
    enum class Part { Outside, Panel, Copy, Open };
    Part PartAt(Vector2 position) const;
    float Unit() const; // game pixels per pixel of the reference screen
    /// The left (0) or right (1) place of a button.
    Rect ButtonPlace(int side) const;
    void Act(Part part);

    ScreenSize screen_;
    LinkActions& links_;
    ShareSheetLabels labels_;
    std::string message_;
    std::string link_;
    std::filesystem::path file_; // empty: a link
    bool open_ = false;
    std::unordered_map<int, Part> pressed_; // by finger, from its first touch while open
};

} // namespace Engine::Sdl
