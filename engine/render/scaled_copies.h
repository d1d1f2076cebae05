#pragma once
// Pictures enlarged ahead by whole factors, for the software renderer: its
// blits are several times faster unscaled, and pixel art is drawn at whole
// scales. A copy belongs to one part of one texture at one factor pair; it is
// stale once the texture is gone or its pixels change. When the copies pass
// their pixel budget they are all dropped and made again as needed.

#include <compare>
#include <map>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

class ScaledCopies {
  public:
    static constexpr long BUDGET_PIXELS = 2048L * 2048L * 4L;
    static constexpr int MAX_FACTOR = 8;

    struct Key {
        const Texture* texture;
        int x, y, w, h;  // the part, in texture pixels
        int fx, fy;      // whole factors
        auto operator<=>(const Key&) const = default;
    };

    // The copy, or null when there is none or it is stale.
    const Texture* find(const Key& key, const std::shared_ptr<Texture>& source) const;
    void add(const Key& key, const std::shared_ptr<Texture>& source, std::shared_ptr<Texture> copy);
    void clear();
    long pixels() const { return pixels_; }

  private:
    struct Entry {
        std::weak_ptr<Texture> source;
        unsigned version = 0;
        std::shared_ptr<Texture> copy;
    };

    std::map<Key, Entry> entries_;
    long pixels_ = 0;
};

}  // namespace engine
