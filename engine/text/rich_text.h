#pragma once
// Text with [b], [i] and [color=#rrggbb] markup: parsing into styled spans, and a
// box that lays them out to a width, reports the content height and scrolls.
//
// Tags nest; a closing tag also closes the tags opened after its own, a tag never
// closed runs to the end, and a stray closing tag is dropped. Anything else in
// brackets is not markup and shows as written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace engine {

std::vector<TextSpan> parse_rich_text(std::string_view markup, const RunStyle& base);

class RichTextBox {
  public:
    void set_text(std::string_view markup);
    const std::string& text() const { return markup_; }
    void set_base_style(const RunStyle& style);
    void set_size(Vec2 size);
    Vec2 size() const { return size_; }
    void set_options(const LayoutOptions& options);

    // Lays out again only after a change.
    const TextLayout& layout(TextMeasurer& measurer);
    float content_height(TextMeasurer& measurer) { return layout(measurer).size.y; }

    // Kept between 0 and how far the content reaches below the box.
    void set_scroll_offset(float offset, TextMeasurer& measurer);
    float scroll_offset() const { return scroll_; }
    float max_scroll(TextMeasurer& measurer);

  private:
    std::string markup_;
    RunStyle base_;
    Vec2 size_;
    LayoutOptions options_;
    std::vector<TextSpan> spans_;
    TextLayout layout_;
    float scroll_ = 0.0f;
    bool dirty_ = true;
};

}  // namespace engine
