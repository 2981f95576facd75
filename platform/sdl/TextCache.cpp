/*
 * Finds set texts by a hash of text and style and drops them in order of last use. Entries live in
 * the list order_, and byHash_ holds iterators into it, so both must change together. Find and
 * Insert move an entry to the front and stamp it with frame_, which keeps the stamps falling
 * towards the back; the evicting loops rely on that. A returned Picture pointer is good until its
 * entry is evicted or the cache cleared.
 */
#include "platform/sdl/TextCache.h"

#include <functional>

namespace Engine::Sdl {
namespace {

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
    // The boost hash_combine step, widened to 64 bits.
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

} // namespace

TextCache::TextCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

// Equal hashes prove nothing, so Find and Holds compare text and style as well. Two keys with one
// hash cannot both stay: inserting one evicts the other.
std::uint64_t TextCache::Hash(std::string_view text, const TextStyle& style) {
    const std::hash<std::string_view> hashText;
    std::uint64_t hash = hashText(text);
    hash = Mix(hash, hashText(style.font.family));
    hash = Mix(hash, hashText(style.font.file));
    hash = Mix(hash, static_cast<std::uint64_t>(style.font.faceIndex));
    hash = Mix(hash, hashText(style.language));
    hash = Mix(hash, static_cast<std::uint64_t>(style.size));
    hash = Mix(hash, static_cast<std::uint64_t>(style.wrapWidth));
    // Width in the upper 32 bits, height in the lower; the 32-bit cast keeps a negative height
    // from spilling over the width.
    hash = Mix(hash, static_cast<std::uint64_t>(style.boxWidth) << 32 | static_cast<std::uint32_t>(style.boxHeight));
    // Bold is bit 0, italic bit 1, and the alignment starts at bit 2: bold with alignment 1 gives
    // 5.
    hash = Mix(hash, (style.bold ? 1u : 0u) | (style.italic ? 2u : 0u) | (static_cast<unsigned>(style.alignment) << 2));
    hash =
        Mix(hash, static_cast<std::uint64_t>(style.colour.r) << 24 | static_cast<std::uint64_t>(style.colour.g) << 16 |
                      static_cast<std::uint64_t>(style.colour.b) << 8 | style.colour.a);
    return hash;
}

const Picture* TextCache::Find(std::string_view text, const TextStyle& style) {
    const auto found = byHash_.find(Hash(text, style));
    if (found == byHash_.end() || found->second->text != text || !(found->second->style == style)) {
        ++stats_.misses;
        return nullptr;
    }
    ++stats_.hits;
    // splice relinks the node without copying it, so the iterator in byHash_ and pointers handed
    // out earlier stay valid.
    order_.splice(order_.begin(), order_, found->second);
    order_.front().drawnInFrame = frame_;
    return &order_.front().picture;
}

bool TextCache::Holds(std::string_view text, const TextStyle& style) const {
    const auto found = byHash_.find(Hash(text, style));
    return found != byHash_.end() && found->second->text == text && found->second->style == style;
}

const Picture* TextCache::Insert(std::string_view text, const TextStyle& style, TexturePtr texture, int width,
                                 int height) {
    const std::uint64_t hash = Hash(text, style);
    if (const auto same = byHash_.find(hash); same != byHash_.end()) {
        Evict(same->second); // the same text set again, or a hash collision
    }
    // Reckoned at four bytes a pixel: 200x50 counts as 40000.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    // Taken before the move below empties `texture`; the entry then owns it.
    SDL_Texture* raw = texture.get();
    order_.push_front(
        Entry{hash, std::string(text), style, std::move(texture), Picture{raw, width, height}, bytes, frame_});
    byHash_[hash] = order_.begin();
    stats_.bytes += bytes;
    // The oldest first; once it was drawn in this frame, so was every other.
    while (order_.size() > 1 && (order_.size() > maxEntries_ || stats_.bytes > maxBytes_) &&
           !(frame_ > 0 && order_.back().drawnInFrame == frame_)) {
        // The new entry always survives, even when it alone passes maxBytes_, since the loop stops
        // at one.
        Evict(std::prev(order_.end()));
    }
    return &order_.front().picture;
}

// The list node goes last, because its hash and size are still read before that.
void TextCache::Evict(Order::iterator entry) {
    stats_.bytes -= entry->bytes;
    stats_.bytesLetGo += entry->bytes;
    byHash_.erase(entry->hash);
    order_.erase(entry);
}

void TextCache::Clear() {
    order_.clear();
    byHash_.clear();
    // Hits and misses are left running; only the bytes held move over to those let go.
    stats_.bytesLetGo += stats_.bytes;
    stats_.bytes = 0;
}

void TextCache::NextFrame() {
    // The back holds the oldest stamp, so the first entry young enough ends the search. One drawn
    // in frame 10 goes once frame_ is 131, as 10 + 120 < 131.
    while (!order_.empty() && order_.back().drawnInFrame + kUnusedFrames < frame_) {
        Evict(std::prev(order_.end()));
    }
    ++frame_;
}

TextCache::Stats TextCache::Statistics() const {
    Stats stats = stats_;
    stats.entries = order_.size();
    return stats;
}

} // namespace Engine::Sdl
