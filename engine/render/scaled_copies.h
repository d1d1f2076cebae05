#pragma once
// Pictures scaled ahead, for the software renderer: its blits are several
// times faster unscaled. Pixel art is drawn at whole factors; a nine-slice's
// edges and middle stretch by any. A copy belongs to one part of one texture at
// one size; it is stale once the texture is gone or its pixels change. When the
// copies pass their pixel budget they are all dropped and made again as needed.

#include <compare>
#include <map>
#include <memory>
#include <set>

#include "engine/render/texture.h"

namespace engine {

class ScaledCopies {
  public:
    static constexpr long BUDGET_PIXELS = 2048L * 2048L * 4L;
    static constexpr int MAX_FACTOR = 8;

    struct Key {
        const Texture* texture;
        int x, y, w, h;    // the part, in texture pixels
        int out_w, out_h;  // the copy's size
        auto operator<=>(const Key&) const = default;
    };

    // The copy, or null when there is none or it is stale.
    const Texture* find(const Key& key, const std::shared_ptr<Texture>& source) const;
    void add(const Key& key, const std::shared_ptr<Texture>& source, std::shared_ptr<Texture> copy);
    // Whether `key` was asked for before; remembers it for next time. A size asked for
    // once only (a box growing frame by frame) is not worth a copy.
    bool asked_before(const Key& key);
    void clear();
    long pixels() const { return pixels_; }

  private:
    struct Entry {
        std::weak_ptr<Texture> source;
        unsigned version = 0;
        std::shared_ptr<Texture> copy;
    };

    static constexpr size_t MAX_ASKED = 4096;

    std::map<Key, Entry> entries_;
    std::set<Key> asked_;
    long pixels_ = 0;
};

}  // namespace engine
