/*
 * Splits markup into styled spans and keeps a scrollable box laid out from them. The parser
 * collects plain characters and a stack of open tags; at each tag it closes the collected text
 * into a span styled by the stack as it stood. The box's setters only mark it dirty, and the next
 * call that needs the layout parses and lays out again. Scroll limits come from that layout, which
 * is why the scroll methods take a measurer.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine {

namespace {

enum class Tag { BOLD, ITALIC, COLOR };

struct OpenTag {
    Tag tag;
    Color color;
};

bool is_hex_color(std::string_view text) {
    // The lengths are "#" plus six hex digits, or plus eight.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Reads the tag `body` (what stands between the brackets); false when it is not markup.
bool read_tag(std::string_view body, bool& closing, OpenTag& tag) {
    closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    if (body == "b") {
        tag = {Tag::BOLD, {}};
    } else if (body == "i") {
        tag = {Tag::ITALIC, {}};
    } else if (closing && body == "color") {
        // A closing colour tag carries no value, so "[/color=#ff0000]" is not markup.
        tag = {Tag::COLOR, {}};
    } else if (!closing && body.substr(0, 6) == "color=" && is_hex_color(body.substr(6))) {
        tag = {Tag::COLOR, Color::from_hex(std::string(body.substr(6)).c_str())};
    } else {
        return false;
    }
    return true;
}

RunStyle style_of(const std::vector<OpenTag>& stack, const RunStyle& base) {
    RunStyle style = base;
    // Runs from the outermost tag to the innermost, so the last colour opened wins. Tags only
    // switch bold and italic on; a base style that is already bold stays bold.
    for (const OpenTag& open : stack) {
        if (open.tag == Tag::BOLD) style.bold = true;
        if (open.tag == Tag::ITALIC) style.italic = true;
        if (open.tag == Tag::COLOR) style.color = open.color;
    }
    return style;
}

}  // namespace

std::vector<TextSpan> parse_rich_text(std::string_view markup, const RunStyle& base) {
    std::vector<TextSpan> spans;
    std::vector<OpenTag> stack;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        RunStyle style = style_of(stack, base);
        // Equal neighbours are joined: "a[b][/b]c" gives the single span "ac", because the empty
        // bold part leaves nothing to flush.
        if (!spans.empty() && spans.back().style == style) {
            spans.back().text += pending;
        } else {
            spans.push_back({pending, style});
        }
        pending.clear();
    };

    size_t i = 0;
    while (i < markup.size()) {
        const size_t close = markup[i] == '[' ? markup.find(']', i + 1) : std::string_view::npos;
        bool closing = false;
        OpenTag tag{};
        if (close == std::string_view::npos ||
            !read_tag(markup.substr(i + 1, close - i - 1), closing, tag)) {
            // Only this one character is taken as text, and scanning goes on right behind it. In
            // "[[b]" the first bracket yields the body "[b", which is no tag, so it is written out
            // and "[b]" is then read as bold.
            pending.push_back(markup[i]);
            ++i;
            continue;
        }
        // Must come before the stack changes, since the collected text belongs to the old style.
        flush();
        if (!closing) {
            stack.push_back(tag);
        } else {
            auto it = std::find_if(stack.rbegin(), stack.rend(),
                                   [&](const OpenTag& open) { return open.tag == tag.tag; });
            // The search runs from the innermost tag outwards, and std::prev(it.base()) is the
            // forward iterator to the tag found. In "[b]x[i]y[/b]z" it finds the bold tag and
            // erases it with the italic one above it, so "z" is plain.
            if (it != stack.rend()) stack.erase(std::prev(it.base()), stack.end());
        }
        i = close + 1;
    }
    flush();
    return spans;
}

void RichTextBox::set_text(std::string_view markup) {
    if (markup == markup_) return;
    markup_ = std::string(markup);
    dirty_ = true;
}

void RichTextBox::set_base_style(const RunStyle& style) {
    base_ = style;
    dirty_ = true;
}

void RichTextBox::set_size(Vec2 size) {
    // Line breaks depend on the width alone, so a new height keeps the layout.
    if (size.x != size_.x) dirty_ = true;
    size_ = size;
}

void RichTextBox::set_options(const LayoutOptions& options) {
    options_ = options;
    dirty_ = true;
}

const TextLayout& RichTextBox::layout(TextMeasurer& measurer) {
    if (dirty_) {
        spans_ = parse_rich_text(markup_, base_);
        LayoutOptions options = options_;
        // The box's width replaces whatever max_width the caller's options had.
        options.max_width = size_.x;
        layout_ = layout_text(spans_, options, measurer);
        dirty_ = false;
        // Shorter content pulls the offset back: at 180, with content now 150 high in a box of
        // 100, it becomes 50.
        scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, layout_.size.y - size_.y));
    }
    return layout_;
}

float RichTextBox::max_scroll(TextMeasurer& measurer) {
    return std::max(0.0f, content_height(measurer) - size_.y);
}

void RichTextBox::set_scroll_offset(float offset, TextMeasurer& measurer) {
    scroll_ = std::clamp(offset, 0.0f, max_scroll(measurer));
}

}  // namespace engine
