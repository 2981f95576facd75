#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/Picture.h"
#include "platform/sdl/PictureFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Sdl {

class PictureLoader;

/// Pictures as textures, by their path relative to the assets folder. A
/// picture is decoded when first drawn (a baked one straight into its
/// texture, a band of rows at a time), unless it was asked for ahead
/// (Preload): the loader then decodes it on its worker thread and it is
/// uploaded between frames. A picture that cannot be loaded is logged once
/// and then reads as absent; the frame goes on without it.
///
/// An opaque picture (known from its file, never scanned) is copied rather
/// than blended: on the software renderer that is most of a frame's time.
///
/// The textures kept are bounded by their bytes: when a picture drawn goes
/// over the budget, the least recently drawn ones go, never one drawn in
/// this frame or the last (a screen that needs more than the budget stays
/// over it rather than load its pictures again every frame), and a frame
/// that ends over the budget lets go of what it did not draw. A frame that
/// named what it draws before drawing (WillDraw) keeps only those: a new
/// screen's background never waits beside the old screen's pictures. A
/// picture decoded ahead is only kept while it fits: it never pushes
/// another out.
class TextureCache {
public:
    /// A screen's worth: one full-screen picture and the UI's pieces.
    static constexpr std::size_t kBudgetBytes = 12u << 20;

    /// `smooth` filters scaled pictures (costly on the software renderer).
    TextureCache(SDL_Renderer* renderer, PictureLoader& loader, bool smooth, std::size_t budgetBytes = kBudgetBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture, or nullptr when it cannot be loaded.
    const Picture* Get(const std::string& path);
    /// Before drawing: this frame draws `path`.
    void WillDraw(const std::string& path);
    /// Has these pictures decoded on the worker, in this order, unless kept.
    void Preload(const std::vector<std::string>& paths);
    /// Preload, and makes the textures of those whose size their file tells
    /// at once, empty: drawing them then only fills them. For what the first
    /// frame shows, so that the texture is made while its picture decodes.
    void Reserve(const std::vector<std::string>& paths);
    /// Between frames: uploads what the worker has decoded since, lets go
    /// of what this frame did not draw while over the budget, then counts
    /// the next frame.
    void FinishFrame();
    /// The bytes of the textures let go so far.
    std::size_t BytesLetGo() const { return bytesLetGo_; }
    void Clear();
    /// The bytes of the textures kept.
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        TexturePtr texture;
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
        bool filled = false; // a reserved texture waits for its picture
    };

    /// A picture drawn before it was kept: the worker's if it started on
    /// it, else a baked one decoded straight into its texture, else decoded
    /// here.
    void Load(const std::string& path);
    void Keep(const std::string& path, PictureRead decoded);
    /// Keeps `texture`, filled; logs `error` when there is none.
    void Adopt(const std::string& path, TexturePtr texture, ScreenSize size, bool opaque, const std::string& error);
    void Fill(const std::string& path, Entry& entry, PictureRead decoded);
    /// Blending, filtering, size and bytes of a texture once filled.
    void SetUp(Entry& entry, ScreenSize size, bool opaque);
    /// Lets the least recently drawn pictures go until `bytes` more fit,
    /// keeping those drawn in the frame before `keptFrom` and since.
    void MakeRoom(std::size_t bytes, std::uint64_t keptFrom);
    /// What a picture loaded now keeps: drawn in this frame or the last,
    /// or in this frame alone when it named its pictures.
    std::uint64_t KeptFrom() const;

    SDL_Renderer* renderer_;
    PictureLoader& loader_;
    bool smooth_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t bytesLetGo_ = 0;
    std::uint64_t frame_ = 0;
    /// The last frame that named what it draws.
    std::uint64_t named_ = UINT64_MAX;
    std::unordered_map<std::string, Entry> pictures_;
};

} // namespace Engine::Sdl
