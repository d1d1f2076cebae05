#pragma once
// Shelf packing of rectangles into square pages (at most 2048 x 2048, the
// size every WebGL device takes).

#include <optional>
#include <vector>

namespace engine {

class AtlasPacker {
  public:
    static constexpr int MAX_PAGE_SIZE = 2048;

    struct Placement {
        int page = 0;
        int x = 0, y = 0;
    };

    // `padding` pixels are kept free right of and below each rectangle so
    // neighbours never bleed into each other.
    explicit AtlasPacker(int page_size = MAX_PAGE_SIZE, int padding = 1);

    // Nothing for empty sizes or a rectangle larger than a page.
    std::optional<Placement> insert(int width, int height);

    int page_size() const { return page_size_; }
    int page_count() const { return static_cast<int>(pages_.size()); }

  private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // first row below the last shelf
    };

    std::optional<Placement> place_on(int page, int w, int h);

    int page_size_;
    int padding_;
    std::vector<Page> pages_;
};

}  // namespace engine
