#pragma once
// What every journal page builds with: pictures, labels, chips and hearts in the
// journal's look, the clearing of a page's built content, and the rules of journal_rules.h
// answered from the live services (the met guests, a story's page text, plant stages).

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Content;
class Control;
class HBoxContainer;
class Label;
class Node;
class PanelContainer;
class TextureRect;
}  // namespace engine

namespace game {

class JournalTap;
class Services;
class TouchScroll;

class JournalShared {
  public:
    // --- pictures
    // The picture at a content path, or an invalid region when the path is empty or
    // names no picture. `near` is any control in the tree, whose Gui holds the textures.
    static engine::TextureRegion tex(const engine::Control& near, std::string_view path);
    // A picture box at `pos` under `parent`, sized to the picture × `scale`; empty and of
    // zero size without the picture. It ignores the pointer.
    static engine::TextureRect* art(engine::Control& parent, const std::string& name,
                                    std::string_view path, engine::Vec2 pos, float scale = 0.5f);
    // An item's or node's icon in a square of `side`, kept in aspect and centred, that
    // ignores the pointer; empty when the picture is missing.
    static engine::TextureRect* icon(engine::Control& parent, const std::string& name,
                                     std::string_view path, float side);
    // A page-turn arrow of the story page's art ("story_page_prev.png", ...) at `pos`.
    static JournalTap* arrow(engine::Control& parent, const std::string& name,
                             const TouchScroll& taps, const char* art, engine::Vec2 pos,
                             std::function<void()> action);
    // The first of a guest's silhouette (unmet) and plain head files that exists, or "".
    static std::string avatar_path(const engine::Content* content, std::string_view id, bool met);
    // The head square of that file, or an invalid region.
    static engine::TextureRegion avatar_atlas(const engine::Control& near, std::string_view id,
                                              bool met);
    static bool has_silhouette(const engine::Content* content, std::string_view id);

    // A page half of zero size takes the standard left or right page.
    static void default_page_rects(engine::Control* left, engine::Control* right);

    // --- clearing
    // Removes and frees every child.
    static void clear(engine::Node& container);
    // Marks the node and everything under it as the scene's own, which clear_runtime keeps.
    static void keep_scene_parts(engine::Node& node);
    // Removes and frees the children made at run time; the scene's own stay, and their
    // children are cleared by the same rule.
    static void clear_runtime(engine::Node& node);

    // --- text
    // The font a label of `size` uses: the pixel face at its native size for small
    // text, the theme's face at `size` above that, the style's own at 0.
    struct FontChoice {
        std::string role;
        int size = 0;
    };
    static FontChoice font_for(int size);
    // A label in a theme style that ignores the pointer; its text is shown as given.
    // `max_lines` above 0 cuts it there with an ellipsis.
    static engine::Label* label(engine::Control& parent, const std::string& name,
                                const std::string& text, const char* variation = "CafeSub",
                                int size = 0, int max_lines = 0);
    // A found chip (FavChip) or a still hidden one (Chip), holding its label "Text".
    static engine::PanelContainer* chip(engine::Control& parent, const std::string& name,
                                        const std::string& text, bool unlocked, int font_size = 0);
    // Five hearts for the points, `heart_h` high, 1 apart.
    static engine::HBoxContainer* hearts_row(engine::Control& parent, const std::string& name,
                                             int points, float heart_h = 11);

    // --- rules over the live services
    static bool is_met(Services& services, std::string_view id);
    // The met guests in the guest data's order.
    static std::vector<std::string> met_ids(Services& services);
    // A guest's liked items in its data's order, each named once found in a food served
    // to it and "???" until then.
    struct LikedFood {
        std::string id;
        std::string shown;
        bool known = false;
    };
    static std::vector<LikedFood> liked_foods(Services& services, const std::string& guest);
    // The story's timeline text as the pages' rich text, or the placeholder.
    static std::string read_story_bbcode(Services& services, std::string_view story_id,
                                         std::string_view character_id);
    static std::string story_placeholder(Services& services);
    static int plant_stage_count(const engine::Content* content, std::string_view sprite_id);
    static engine::TextureRegion plant_stage_tex(const engine::Control& near,
                                                 std::string_view sprite_id, int stage);
};

}  // namespace game
