/*
 * Keeps pictures as SDL textures within a byte budget and ages them by a frame counter. Get serves
 * a draw: it loads a missing picture or fills a reserved one on the spot, then stamps it with the
 * current frame. Work asked for ahead goes to the loader and comes back through FinishFrame, which
 * trims and then moves the counter on, so it has to run once after each frame's drawing. Textures
 * enter bytes_ in SetUp and leave it in MakeRoom or Clear, and the two sides must stay paired.
 */
#include "platform/sdl/TextureCache.h"

#include "platform/engine/Log.h"
#include "platform/sdl/PictureLoader.h"

#include <optional>

namespace Engine::Sdl {
namespace {

std::size_t BytesOf(ScreenSize size) {
    // Widened before multiplying, so the product is not computed in int. At four bytes a pixel,
    // 1280 by 720 is 3,686,400 bytes.
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4u;
}

ScreenSize SizeOf(const SDL_Surface& surface) {
    return {surface.w, surface.h};
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, PictureLoader& loader, bool smooth, std::size_t budgetBytes)
    : renderer_(renderer), loader_(loader), smooth_(smooth), budget_(budgetBytes) {}

TextureCache::~TextureCache() = default;

const Picture* TextureCache::Get(const std::string& path) {
    auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        Load(path);
        found = pictures_.find(path);
    } else if (!found->second.filled) {
        // Fill may erase this entry and insert another, so `found` is looked up afresh afterwards.
        Fill(path, found->second, loader_.Take(path));
        found = pictures_.find(path);
    }
    Entry& entry = found->second;
    entry.lastDrawn = frame_;
    // A failed load leaves an entry without a texture, so later calls end here with nullptr and
    // neither decode nor log again.
    return entry.texture ? &entry.picture : nullptr;
}

void TextureCache::Preload(const std::vector<std::string>& paths) {
    // What would not be kept is not decoded either: its pixels would only
    // wait in memory beside the textures.
    std::size_t room = budget_ > bytes_ ? budget_ - bytes_ : 0;
    for (const std::string& path : paths) {
        if (pictures_.contains(path)) {
            continue;
        }
        const std::optional<ScreenSize> size = PictureFileSize(loader_.FileOf(path));
        // An unreadable size counts as nothing, so the picture is still requested; FinishFrame
        // checks the real size once it is decoded.
        const std::size_t bytes = size ? BytesOf(*size) : 0;
        // Only this picture is skipped: with 5 MB of room, a 6 MB one is passed over and a 2 MB
        // one after it still goes.
        if (bytes > room) {
            continue;
        }
        room -= bytes;
        loader_.Request(path);
    }
}

void TextureCache::Reserve(const std::vector<std::string>& paths) {
    // Requests come first, because Preload skips paths that already have an entry.
    Preload(paths);
    for (const std::string& path : paths) {
        if (pictures_.contains(path)) {
            continue;
        }
        const std::optional<ScreenSize> size = PictureFileSize(loader_.FileOf(path));
        if (!size) {
            continue;
        }
        Entry entry;
        entry.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size->width, size->height));
        if (entry.texture) {
            entry.picture = {entry.texture.get(), size->width, size->height};
            entry.lastDrawn = frame_;
            // Its `bytes` stays 0 and `filled` false: the texture counts towards the budget only
            // once SetUp has run.
            pictures_.emplace(path, std::move(entry));
        }
    }
}

void TextureCache::FinishFrame() {
    for (auto& [path, decoded] : loader_.TakeDecoded()) {
        const auto found = pictures_.find(path);
        if (found != pictures_.end()) {
            if (!found->second.filled) {
                Fill(path, found->second, std::move(decoded));
            }
        } else if (!decoded || bytes_ + BytesOf(SizeOf(*decoded->surface)) <= budget_) {
            // A failure is kept too, whatever the budget, so that Get finds it and does not try
            // the file again.
            Keep(path, std::move(decoded));
        }
        decoded = DecodedPicture{}; // its pixels go now, not with the others'
    }
    if (bytes_ > budget_) {
        // In frame 10 this passes 11, which keeps what has lastDrawn 10 and lets 9 and older go.
        MakeRoom(0, frame_ + 1);
    }
    ++frame_;
}

void TextureCache::WillDraw(const std::string& path) {
    named_ = frame_;
    if (const auto found = pictures_.find(path); found != pictures_.end()) {
        // Stamped before drawing starts, so loading another picture of this frame cannot push this
        // one out.
        found->second.lastDrawn = frame_;
    }
}

void TextureCache::Clear() {
    pictures_.clear();
    bytesLetGo_ += bytes_;
    bytes_ = 0;
}

void TextureCache::Load(const std::string& path) {
    // Room first, each time: the pictures that go are freed before the new
    // texture is made, so the two never add up.
    std::optional<PictureRead> decoded = loader_.TakeIfStarted(path);
    const std::filesystem::path file = loader_.FileOf(path);
    if (!decoded && IsBakedPicture(file)) {
        const std::optional<ScreenSize> size = PictureFileSize(file);
        MakeRoom(size ? BytesOf(*size) : 0, KeptFrom());
        StreamedPicture streamed = StreamBakedPicture(renderer_, file);
        Adopt(path, std::move(streamed.texture), streamed.size, streamed.opaque, streamed.error);
        return;
    }
    if (!decoded) {
        decoded = DecodePictureFile(file);
    }
    // A failed decode needs no room, so nothing is let go on its account.
    MakeRoom(*decoded ? BytesOf(SizeOf(*(*decoded)->surface)) : 0, KeptFrom());
    Keep(path, std::move(*decoded));
}

void TextureCache::Keep(const std::string& path, PictureRead decoded) {
    if (!decoded) {
        Adopt(path, nullptr, ScreenSize{0, 0}, false, decoded.error().message);
        return;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, decoded->surface.get()));
    // Read at once, before another SDL call can replace the message.
    const std::string error = texture ? std::string() : SDL_GetError();
    Adopt(path, std::move(texture), SizeOf(*decoded->surface), decoded->opaque, error);
}

void TextureCache::Adopt(const std::string& path, TexturePtr texture, ScreenSize size, bool opaque,
                         const std::string& error) {
    Entry entry;
    entry.lastDrawn = frame_;
    entry.filled = true;
    entry.texture = std::move(texture);
    if (entry.texture) {
        SetUp(entry, size, opaque);
    } else {
        Log::Error("Picture " + path + " could not be loaded: " + error);
    }
    // emplace leaves an existing entry alone, so the path must be absent here; otherwise SetUp
    // would have counted bytes for a texture that is dropped.
    pictures_.emplace(path, std::move(entry));
}

void TextureCache::Fill(const std::string& path, Entry& entry, PictureRead decoded) {
    const SDL_Surface* pixels = decoded ? decoded->surface.get() : nullptr;
    const bool fits = pixels && pixels->w == entry.picture.width && pixels->h == entry.picture.height &&
                      pixels->format->format == SDL_PIXELFORMAT_RGBA32;
    if (!fits) {
        // Not the picture its header promised (the file changed meanwhile).
        pictures_.erase(path);
        // The reserved entry had no bytes counted, so erasing it leaves bytes_ right. `entry`
        // dangles from here on.
        Keep(path, std::move(decoded));
        return;
    }
    // Copies the rows without converting them, hence the check above that size and format match
    // the reserved texture.
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels->pixels, pixels->pitch);
    entry.filled = true;
    SetUp(entry, SizeOf(*pixels), decoded->opaque);
}

void TextureCache::SetUp(Entry& entry, ScreenSize size, bool opaque) {
    SDL_SetTextureBlendMode(entry.texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    entry.picture = {entry.texture.get(), size.width, size.height};
    entry.bytes = BytesOf(size);
    bytes_ += entry.bytes;
}

// Frame 7 gives 8 when named, which keeps lastDrawn 7 and later, and 7 when unnamed, which keeps 6
// and later.
std::uint64_t TextureCache::KeptFrom() const {
    // Unnamed, what the last frame drew may come again later in this one.
    return named_ == frame_ ? frame_ + 1 : frame_;
}

void TextureCache::MakeRoom(std::size_t bytes, std::uint64_t keptFrom) {
    // One is added to lastDrawn rather than taken from keptFrom, which is 0 in an unnamed first
    // frame and would wrap round.
    auto kept = [&](const Entry& entry) { return entry.lastDrawn + 1 >= keptFrom; };
    while (bytes_ + bytes > budget_) {
        auto oldest = pictures_.end();
        // Entries without bytes, failed or reserved, are passed over: erasing them would not bring
        // bytes_ down.
        for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
            if (entry->second.bytes > 0 && !kept(entry->second) &&
                (oldest == pictures_.end() || entry->second.lastDrawn < oldest->second.lastDrawn)) {
                oldest = entry;
            }
        }
        if (oldest == pictures_.end()) {
            return; // everything kept is on screen: over the budget for now
        }
        bytes_ -= oldest->second.bytes;
        bytesLetGo_ += oldest->second.bytes;
        pictures_.erase(oldest);
    }
}

} // namespace Engine::Sdl
