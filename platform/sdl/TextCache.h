#pragma once

#include "platform/sdl/Handles.h"
#include "platform/sdl/Picture.h"
#include "platform/sdl/TextStyle.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Sdl {

/// Set texts kept as textures, so a label drawn every frame is set once.
/// Bounded by a number of entries and of pixel bytes; the least recently
/// drawn go first. A label whose text changes every frame (a counter)
/// leaves a trail of old entries: once frames are counted (NextFrame),
/// those not drawn for kUnusedFrames go, rather than fill the cache up to
/// its bound.
///
/// And what the current frame drew stays whatever the bounds: a screen
/// whose texts pass them would otherwise push its own labels out, one by
/// the next, and set every one of them again in every frame.
class TextCache {
public:
    struct Stats {
        std::size_t hits = 0;
        std::size_t misses = 0;
        std::size_t entries = 0;
        std::size_t bytes = 0;
        /// The bytes of the textures let go so far.
        std::size_t bytesLetGo = 0;
    };

    /// Two seconds of frames: a screen left a moment ago keeps its texts.
    static constexpr std::uint64_t kUnusedFrames = 120;

    TextCache(std::size_t maxEntries, std::size_t maxBytes);

    /// The cached picture of this text in this style, or nullptr.
    const Picture* Find(std::string_view text, const TextStyle& style);
    /// Whether this text in this style is cached; counts as no use of it.
    bool Holds(std::string_view text, const TextStyle& style) const;
    /// Keeps `texture` as the picture of this text in this style.
    const Picture* Insert(std::string_view text, const TextStyle& style, TexturePtr texture, int width, int height);
    void Clear();
    Stats Statistics() const;
    /// A new frame begins: the texts not drawn for kUnusedFrames go, and
    /// the entries the last frame drew may go again.
    void NextFrame();

private:
    struct Entry {
        std::uint64_t hash;
        std::string text;
        TextStyle style;
        TexturePtr texture;
        Picture picture;
        std::size_t bytes;
        std::uint64_t drawnInFrame;
    };
    using Order = std::list<Entry>;

    static std::uint64_t Hash(std::string_view text, const TextStyle& style);
    void Evict(Order::iterator entry);

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    /// 0 until frames are counted: then the bounds alone hold.
    std::uint64_t frame_ = 0;
    Order order_; // most recently used first
    std::unordered_map<std::uint64_t, Order::iterator> byHash_;
    Stats stats_;
};

} // namespace Engine::Sdl
